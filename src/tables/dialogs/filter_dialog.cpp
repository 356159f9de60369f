// filter_dialog.cpp - the filter dialogs' frame: their widgets, the
// condition rows and their value controls, the deferred row rebuilds, the
// controls' callback and "OK".
#include "tables/dialogs/filter_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/image.h"
#include "platform/input.h"
#include "tables/dialogs/player_filter_attributes.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Edits a working copy of a table's filter, one grid row for each condition. Each row control
// carries a base number plus its row, and the shared callback splits that sum to find the
// condition to change. Changes that alter the look of rows just note a range, which monitor
// rebuilds on its next call, so rows are not cleared while one of their controls is still inside
// its callback. The table receives the filter in action_changes; until then the edits stay in the
// copy.
constexpr int16_t GRID_WEIGHTS[] = {1, 3, 6, 4, 8, 1, 1};
// The weights add up to 12, which is why a control of a pair is sized as 5 shares of 12 elsewhere;
// change them together.
constexpr int16_t FILTER_BETWEEN_WEIGHTS[] = {5, 2, 5};
constexpr int TEXT_LENGTH = 255, FILTER_NUMBER_LENGTH = 8;
constexpr int CONTROL_WIDTH = 60, FILTER_CONTROL_HEIGHT = 20;

WM_STYLE_SET *filter_style(const char *name)
{
    return get_style_set(nullptr, name);
}

int filter_gap(int spacing)
{
    // A negative spacing counts as 0, so setup does not push neighbouring widgets into each other.
    return std::max(0, spacing);
}

}  // namespace

TABLE_FILTER_CONDITION blank_filter_condition()
{
    // Id -1 stands for no attribute, and the unset values show as empty fields. The condition
    // starts disabled and joined with "And".
    TABLE_FILTER_CONDITION blank;
    blank.id = -1;
    blank.type = CONDITION_NONE;
    blank.value = blank.secondary_value = CONDITION_VALUE_UNSET;
    blank.enabled = 0;
    blank.logical_or = 0;
    return blank;
}

namespace {

bool is_three_decimal(int32_t id)
{
    // The ids listed here and in is_two_decimal affect the displayed text; the stored value keeps
    // its full precision.
    return id == 526 || id == 527 || id == 528 || id == 533;
}

bool is_two_decimal(int32_t id)
{
    return id == 536 || id == 634 || id == 648 || id == 651;
}

// An unset value shows nothing; rates keep their decimals, counts show
// their integer part.
std::string filter_number_text(int32_t id, double value)
{
    if (value == CONDITION_VALUE_UNSET)
        return "";
    if (is_three_decimal(id))
        return double_to_string(value, 3).c_str();
    if (is_two_decimal(id))
        return double_to_string(value, 2).c_str();
    char text[32];
    // The cast cuts towards zero, so 12.7 shows as 12. Showing it does not change the condition,
    // which keeps 12.7 until the field is edited.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return text;
}

const char *readout_style(bool highlighted, bool with_icon)
{
    if (with_icon)
        return highlighted ? "DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED"
                           : "DIALOG_LIST_BOX_READOUT_WITH_ICON";
    return highlighted ? "DIALOG_LIST_BOX_READOUT_HIGHLIGHTED" : "DIALOG_LIST_BOX_READOUT";
}

// A control made at the size of its cell shows its text uncut from the
// first frame; the grid fits it to the cell anyway.
struct CELL_SIZE {
    int width = CONTROL_WIDTH, height = FILTER_CONTROL_HEIGHT;
};

CELL_SIZE cell_size(WM_GRID *grid, int column, int row, int share = 1, int of = 1)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    CELL_SIZE size;
    // The corners are inclusive: x from 100 to 159 is 60 wide, and 5 shares of 12 make that 25. A
    // rectangle without an extent keeps the default 60 x 20, and the share is then not applied.
    if (x2 > x1 && y2 > y1) {
        size.width = (x2 - x1 + 1) * share / of;
        size.height = y2 - y1 + 1;
    }
    return size;
}

}  // namespace

// Does not call setup: the derived constructor must do that, because virtual calls made from here
// would not reach the derived class.
FILTER_DIALOG::FILTER_DIALOG(const FILTER_DIALOG_KIND &dialog_kind, const char *title, int width,
                             int height, intptr_t ok_owner, intptr_t cancel_owner,
                             WM_CALLBACK owner_callback)
    : DIALOG_BASE(-1, -1, width, height, title), kind(dialog_kind)
{
    add_button({"OK", ok_owner, FILTER_DIALOG_OK, DIALOG_BUTTON_POSITIVE}, owner_callback);
    add_button({"Cancel", cancel_owner, FILTER_DIALOG_CANCEL, DIALOG_BUTTON_SECOND_NEGATIVE},
               owner_callback);
    layout(width, height);
    // Centring needs the final size, so it follows layout. Without a target image the dialog stays
    // where it is.
    if (const IMAGE *screen = widget_target_image())
        move_to((screen->width - this->width) / 2, (screen->height - this->height) / 2);
}

FILTER_DIALOG::~FILTER_DIALOG() = default;

std::string FILTER_DIALOG::message(const char *text) const
{
    return std::string(kind.class_name) + "::" + text;
}

// Callers go on as if this does not return: build_row, for one, uses its "+" button right after
// the check.
void FILTER_DIALOG::cannot_create(const char *what) const
{
    fatal_exit_with_message("%s::create_condition_controls - unable to create %s",
                            kind.class_name, what);
}

// Text that is no number gives 0; a dialog of whole numbers drops the fraction.
double FILTER_DIALOG::number_of(const char *text) const
{
    if (!text)
        return 0.0;
    // Both parsers stop at the first character that does not fit, so "15x" gives 15. "12.9" gives
    // 12 in a dialog of whole numbers and 12.9 in the others.
    return kind.whole_numbers ? static_cast<double>(std::strtol(text, nullptr, 10))
                              : std::strtod(text, nullptr);
}

bool FILTER_DIALOG::setup(TABLE *filtered_table, uint8_t dialog_flags)
{
    set_usage_id(kind.usage_id);
    table = filtered_table;
    // Everything the dialog edits is this copy, so "Cancel" has nothing to undo in the table.
    if (table)
        filter.copy_from(table->current_filter);
    // Follows the copy, so the working filter starts with an icon of size 0 whatever the table's
    // filter had.
    filter.icon.create(0, 0);
    flags = dialog_flags;
    // The pointers are cleared before any widget exists, as later code tests them:
    // attributes_button stays null when the flag is missing, and create_condition_controls refuses
    // a null grid.
    import_menu = template_menu = nullptr;
    grid = nullptr;
    clear_button = attributes_button = nullptr;
    show_filtering_check_box = nullptr;
    // A first row of -1 means that no rebuild is waiting; monitor tests for 0 or more.
    rebuild_first_row = rebuild_last_row = -1;
    rebuild_clear_rest = 0;
    attribute_count = static_cast<uint16_t>(kind.attributes.size());

    const WM_STYLE_SET *background = filter_style("DIALOG_BACKGROUND");
    const int gap_x = filter_gap(background->x_spacing), gap_y = filter_gap(background->y_spacing);
    WM_MANAGER *holder = content();
    const auto data = reinterpret_cast<intptr_t>(this);

    auto *label = new WM_SCRIPT(filter_style("DIALOG_LABEL"), 0, 0, -1, -1, "Specify Conditions");
    label->draw_background = false;
    const int label_height = label->height;
    holder->add_child(label, true);

    auto make_menu = [](const char *caption, bool with_icons) {
        return new WM_MENU(0, 0, -1, -1, filter_style("DIALOG_MENU_BUTTON"), caption, MENU_BELOW,
                           filter_style("DIALOG_MENU_POPUP"),
                           filter_style(with_icons ? "DIALOG_MENU_ITEM_WITH_ICON" : "DIALOG_MENU_ITEM"),
                           filter_style(with_icons ? "DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON"
                                            : "DIALOG_MENU_ITEM_ALTERNATE"),
                           filter_style("FLOATING_MENU_SEPARATOR"), filter_style("DIALOG_LIST_BOX_SCROLL_UP"),
                           filter_style("DIALOG_LIST_BOX_SCROLL_DOWN"), nullptr);
    };
    import_menu = make_menu("Import", table && table->filters_have_icons());
    // The cap matches the range of import values that handle accepts, so each item offered here
    // can also be chosen.
    const int32_t saved = table ? std::min<int32_t>(table->saved_filters.count(), FILTER_DIALOG_MAX_ROWS) : 0;
    for (int32_t i = 0; i < saved; ++i) {
        const TABLE_FILTER *saved_filter = get_table_saved_filter(i, table);
        WM_BUTTON *item = import_menu->add_command_item(saved_filter->name, handle_callback, data,
                                                        FILTER_DIALOG_IMPORT + i, i == 0);
        if (item && saved_filter->icon.width > 0)
            item->set_image(&saved_filter->icon);
    }
    if (saved == 0)
        import_menu->set_enabled(false);
    const int import_x = holder->width - 1 - import_menu->width;
    const int menu_height = import_menu->height;
    import_menu->move_to(import_x, 0);

    template_menu = make_menu("Template", false);
    for (const FILTER_CHOICE &entry : kind.templates)
        template_menu->add_command_item(entry.caption, handle_callback, data, entry.value, false);
    template_menu->move_to(import_x - gap_x - template_menu->width, 0);
    holder->add_child(import_menu, true);
    holder->add_child(template_menu, true);

    clear_button = new WM_BUTTON(data, handle_callback, 0, 0, -1, -1, filter_style("DIALOG_BUTTON"),
                                 "Clear", nullptr, 0, BUTTON_ON_RELEASE);
    // The layout runs from the bottom up: first "Clear", then the check box above it, and the grid
    // gets what is left below the label and the menus. The grid therefore has to be made after all
    // of them.
    const int clear_y = holder->height - 1 - clear_button->height;
    clear_button->move_to(0, clear_y);

    show_filtering_check_box = new WM_CHECK_BOX(data, handle_callback, 0, 0,
                                                filter_style("DIALOG_CHECK_BOX"), "Show Filter Columns");
    const int box_y = clear_y - gap_y - show_filtering_check_box->height;
    show_filtering_check_box->move_to(0, box_y);

    // The button shares the check box's line at the right edge, so leaving it out does not change
    // the grid's height.
    if (flags & FILTER_DIALOG_WITH_ATTRIBUTES) {
        attributes_button = new WM_BUTTON(data, handle_callback, 0, 0, -1, -1,
                                          filter_style("DIALOG_BUTTON"), "Attributes...", nullptr, 0,
                                          BUTTON_ON_RELEASE);
        attributes_button->move_to(holder->width - 1 - attributes_button->width, box_y);
        holder->add_child(attributes_button, true);
    }

    // A kind with 0 or fewer visible rows takes the number from the style constants, and the
    // result is at least 1. This sets how many rows fit on screen, not how many conditions there
    // may be.
    const int rows = std::max<int>(1, kind.visible_rows > 0
                                          ? kind.visible_rows
                                          : kvrn_style_constants().player_filter_dialog_number_of_rows);
    grid = WM_GRID::WM_GRID_simple(filter_style("DIALOG_LIST_GRID_BIG_BORDER"), 0,
                                   std::max(label_height, menu_height) + gap_y, holder->width - 2,
                                   box_y - gap_y - 1, 7, GRID_WEIGHTS, rows,
                                   filter_style("DIALOG_LIST_SCROLLBAR"))
               .release();
    holder->add_child(grid, true);
    holder->add_child(clear_button, true);
    holder->add_child(show_filtering_check_box, true);

    // The dialog keeps at least one condition, since the "+" button and the attribute list exist
    // only inside rows. Clearing, removing and the attribute dialog's "OK" restore the same rule.
    if (filter.conditions.count() == 0)
        filter.add_condition(blank_filter_condition());
    if (!create_condition_controls(0, shown_row_count() - 1, false)) {
        error_msgbox(message("setup - unable to create condition controls").c_str());
        return false;
    }
    return true;
}

int FILTER_DIALOG::shown_row_count() const
{
    // Conditions beyond the limit stay in the filter and are applied with it, but get no row.
    return std::min<int>(filter.conditions.count(), FILTER_DIALOG_MAX_ROWS);
}

bool FILTER_DIALOG::create_condition_controls(int first, int last, bool clear_rest)
{
    if (!grid) {
        error_msgbox(message("create_condition_controls - invalid grid").c_str());
        return false;
    }
    // Conditions past the last permitted row must not get controls, because their row number would
    // run outside the ranges that handle tests.
    last = std::min(last, FILTER_DIALOG_MAX_ROWS - 1);
    if (clear_rest && first <= 0)
        grid->clear_rows(true);   // no row left over to scroll to
    else
        grid->clear_rows_range(first, clear_rest ? grid->get_row_count() - 1 : last);
    for (int row = std::max(0, first); row <= last; ++row)
        if (!build_row(row))
            return false;
    grid->show(true);
    return true;
}

bool FILTER_DIALOG::build_row(int row)
{
    const auto data = reinterpret_cast<intptr_t>(this);
    // Works on a copy, since the type and the values may be corrected below; the result is stored
    // once the value controls exist.
    TABLE_FILTER_CONDITION condition = blank_filter_condition();
    if (const TABLE_FILTER_CONDITION *stored = filter.get_condition(row))
        condition.copy_from(*stored);
    const TABLE_FILTER_CONDITION *next = filter.get_condition(row + 1);
    // A row is highlighted when it belongs to an "Or" group, joined to the row above or by the row
    // below. With "Or" on row 1 alone, rows 0 and 1 are highlighted and row 2 is not.
    const bool highlighted = condition.logical_or || (next && next->logical_or);
    auto place = [this, row](int column, WM_SCREEN_OBJECT *object, const char *what) {
        // A cell that refuses the object has not taken it over, so it is deleted here before the
        // error is raised.
        if (!grid->set_cell(column, row, object)) {
            delete object;
            cannot_create(what);
        }
    };
    auto list_box = [this, data, row](intptr_t extra, bool is_highlighted, bool with_icon, int column) {
        const CELL_SIZE size = cell_size(grid, column, row);
        return new WM_LIST_BOX(
            filter_style(with_icon ? "DIALOG_LIST_BOX_ITEM_WITH_ICON" : "DIALOG_LIST_BOX_ITEM"),
            filter_style("DIALOG_LIST_BOX_POPUP"), filter_style(readout_style(is_highlighted, with_icon)), 0, 0,
            size.width - 1, size.height - 1, handle_callback, data, extra,
            filter_style(with_icon ? "DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"
                            : "DIALOG_LIST_BOX_ITEM_ALTERNATE"),
            filter_style("DIALOG_LIST_BOX_SCROLL_UP"), filter_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    };

    auto *enabled = new WM_CHECK_BOX(data, handle_callback, 0, 0, filter_style("DIALOG_CHECK_BOX"), "",
                                     FILTER_DIALOG_ENABLED + row);
    enabled->set_checked(condition.enabled != 0);
    place(0, enabled, "condition enabled check box");

    // The first row has nothing above it to join, so its cell stays empty.
    if (row >= 1) {
        WM_LIST_BOX *join = list_box(FILTER_DIALOG_JOIN + row, condition.logical_or != 0, false, 1);
        join->append_item("And", 0);
        join->append_item("Or", 1);
        join->select_index(condition.logical_or ? 1 : 0, true);
        place(1, join, "condition logical or list box");
    }

    WM_LIST_BOX *attribute = list_box(FILTER_DIALOG_ATTRIBUTE + row, highlighted, false, 2);
    for (const FILTER_ATTRIBUTE &entry : kind.attributes)
        attribute->append_item(entry.name, entry.id);
    // The first entry is the fallback for an id that the list does not have.
    attribute->select_index(0, true);
    attribute->select_item_by_value(condition.id, true);
    place(2, attribute, "condition id list box");

    // Without an attribute, the type and value columns stay empty.
    if (const FILTER_ATTRIBUTE *found = kind.find_attribute(condition.id)) {
        const auto types = filter_condition_types(found->kind);
        // A type that this kind of attribute does not offer gives way to the attribute's default.
        // Choosing another attribute resets the type to CONDITION_NONE, so a new attribute gets
        // its first usable type here.
        if (std::none_of(types.begin(), types.end(),
                         [&](const FILTER_CHOICE &c) { return c.value == condition.type; }))
            condition.type = default_filter_condition_type(*found);
        WM_LIST_BOX *type = list_box(FILTER_DIALOG_TYPE + row, highlighted, false, 3);
        append_filter_choices(type, types);
        type->select_index(0, true);
        type->select_item_by_value(condition.type, true);
        place(3, type, "condition type list box");
        if (!build_value_controls(row, &condition, highlighted))
            return false;
    }

    // Stores the corrected type and any value taken from a list, so the filter tests what the row
    // shows. The bound keeps a row without a condition from being written.
    if (row < filter.conditions.count())
        filter.set_condition(row, condition);

    WM_BUTTON *remove = grid->set_cell_button(5, row, "-", filter_style("DIALOG_BUTTON_NO_BORDER"),
                                              handle_callback, data, FILTER_DIALOG_REMOVE + row,
                                              BUTTON_ON_RELEASE);
    if (!remove)
        cannot_create("condition delete button");
    WM_BUTTON *add = grid->set_cell_button(6, row, "+", filter_style("DIALOG_BUTTON_NO_BORDER"),
                                           handle_callback, data, FILTER_DIALOG_ADD + row,
                                           BUTTON_ON_RELEASE);
    if (!add)
        cannot_create("condition add button");
    // At the limit the button is disabled; handle checks the count again before it inserts.
    add->set_enabled(filter.conditions.count() < FILTER_DIALOG_MAX_ROWS);
    return true;
}

// Returns the list empty and not yet in the grid: make_value_lists fills it, and
// build_value_controls puts it into the cell, alone or as half of a pair.
WM_LIST_BOX *FILTER_DIALOG::new_value_list(int row, intptr_t extra, bool with_icon, bool half,
                                           bool highlighted)
{
    // One control fills the cell; a pair's two take 5 of its 12 shares each.
    const CELL_SIZE size = half ? cell_size(grid, 4, row, 5, 12) : cell_size(grid, 4, row);
    return new WM_LIST_BOX(
        filter_style(with_icon ? "DIALOG_LIST_BOX_ITEM_WITH_ICON" : "DIALOG_LIST_BOX_ITEM"),
        filter_style("DIALOG_LIST_BOX_POPUP"), filter_style(readout_style(highlighted, with_icon)), 0, 0,
        size.width - 1, size.height - 1, handle_callback, reinterpret_cast<intptr_t>(this), extra,
        filter_style(with_icon ? "DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"
                        : "DIALOG_LIST_BOX_ITEM_ALTERNATE"),
        filter_style("DIALOG_LIST_BOX_SCROLL_UP"), filter_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Column 4: the control(s) that suit the attribute and the condition type;
// "Is Between" puts two of them, with "and" between, in a nested grid.
bool FILTER_DIALOG::build_value_controls(int row, TABLE_FILTER_CONDITION *condition,
                                         bool highlighted)
{
    const auto data = reinterpret_cast<intptr_t>(this);
    const int32_t id = condition->id;
    const FILTER_ATTRIBUTE *attribute = kind.find_attribute(id);
    const bool between = condition->type == CONDITION_IS_BETWEEN;

    const CELL_SIZE single = cell_size(grid, 4, row);
    const CELL_SIZE half = cell_size(grid, 4, row, 5, 12);
    // A value no entry carries leaves the list on its first entry, silently;
    // a found one is reported as a choice would be.
    auto show_value = [](WM_LIST_BOX *list, double value) {
        // Selecting by value goes through an integer, so list values have to be whole numbers.
        list->select_index(0, true);
        list->select_item_by_value(static_cast<intptr_t>(value), false);
    };
    auto edit = [data, highlighted](intptr_t extra, int length, const std::string &text,
                                    CELL_SIZE size) {
        auto *field = new WM_TEXT_EDIT(data, handle_callback,
                                       filter_style(highlighted ? "DIALOG_TEXT_EDIT_HIGHLIGHTED"
                                                         : "DIALOG_TEXT_EDIT"),
                                       0, 0, size.width, length, text.c_str(), extra);
        // Each edit is reported and stored at once. Nothing reads the fields on "OK", so without
        // this the typed text would be lost.
        field->notify_on_change = true;
        return field;
    };
    auto place = [this, row](WM_SCREEN_OBJECT *object, const char *what) {
        if (!grid->set_cell(4, row, object)) {
            delete object;
            cannot_create(what);
        }
    };
    // Two controls in a nested grid of the cell's size.
    auto place_pair = [&](WM_SCREEN_OBJECT *first, WM_SCREEN_OBJECT *second) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rectangle(4, row, &x1, &y1, &x2, &y2);
        const int cell_height = std::max(FILTER_CONTROL_HEIGHT, y2 - y1 + 1);
        // The pair fills its cell exactly: no scroll bar.
        WM_STYLE_SET blank;
        // The flag is set on a local copy, because the "BLANK" style set is looked up by name and
        // other widgets may use it.
        blank.copy_from(*filter_style("BLANK"));
        blank.extended_flags |= SSEF_GRID_NO_SCROLLBAR;
        auto *pair = new WM_GRID(0, 0, std::max(CONTROL_WIDTH, x2 - x1), cell_height - 1,
                                 cell_height, 3, FILTER_BETWEEN_WEIGHTS, &blank, &blank);
        auto *label = new WM_SCRIPT(filter_style("DIALOG_LABEL_CENTRE_ALIGNED"), 0, 0, -1, -1, "and");
        label->draw_background = false;
        // The label goes into the narrow middle column between the two controls. The nested grid
        // is filled before it is placed in the cell of the main grid.
        if (!pair->set_cell(0, 0, first) || !pair->set_cell(2, 0, second) ||
            !pair->set_cell(1, 0, label)) {
            cannot_create("between script");
        }
        place(pair, "control grid");
    };

    VALUE_LISTS lists;
    // The derived class chooses first. It may also write a value into the condition, so the lists
    // are set from the condition after this call.
    if (!make_value_lists(row, condition, highlighted, &lists))
        return false;
    if (lists.first) {
        show_value(lists.first, condition->value);
        if (lists.second) {
            show_value(lists.second, condition->secondary_value);
            place_pair(lists.first, lists.second);
        } else {
            place(lists.first, "condition value list box");
        }
        return true;
    }
    // A nationality reaches this point when the derived class made no list for it, and is then
    // typed as text.
    if (attribute && (attribute->kind == FILTER_KIND_TEXT ||
                      attribute->kind == FILTER_KIND_NATIONALITY)) {
        place(edit(FILTER_DIALOG_TEXT + row, TEXT_LENGTH, condition->text, single),
              "condition string text_edit");
        return true;
    }
    // "Is Between" makes two half-width fields, for value and secondary_value; any other type
    // makes one field across the cell. An attribute of another kind without a list leaves the cell
    // empty, which is not a failure.
    if (attribute && attribute->kind == FILTER_KIND_NUMBER) {
        WM_TEXT_EDIT *first = edit(FILTER_DIALOG_NUMBER + row, FILTER_NUMBER_LENGTH,
                                   filter_number_text(id, condition->value), between ? half : single);
        if (between)
            place_pair(first, edit(FILTER_DIALOG_SECOND_NUMBER + row, FILTER_NUMBER_LENGTH,
                                   filter_number_text(id, condition->secondary_value), half));
        else
            place(first, "condition value text edit");
    }
    return true;
}

int FILTER_DIALOG::monitor()
{
    // Runs before the base class handles input, so the controls that receive it already match the
    // filter.
    if (rebuild_first_row >= 0) {
        const bool built = create_condition_controls(rebuild_first_row, rebuild_last_row,
                                                     rebuild_clear_rest != 0);
        // Dropped either way: a request that cannot be built would report
        // its errors again on every frame.
        rebuild_first_row = rebuild_last_row = -1;
        rebuild_clear_rest = 0;
        if (!built) {
            error_msgbox(message("monitor - unable to create condition controls").c_str());
            return 0;
        }
    }
    acquire_key_buffer();
    int code = 0;
    if (last_key == VK_F1) {
        // Clears the key, so that F1 opens the help page once. The base class is skipped for this
        // call, and the key buffer is still released below.
        last_key = -1;
        open_help_page(this, FILTER_DIALOG_HELP_MODE, kind.usage_id);
    } else {
        code = DIALOG_BASE::monitor();
    }
    release_key_buffer();
    return code;
}

void FILTER_DIALOG::request_rebuild(int first, int last, bool clear_rest)
{
    // One range is held, so a second request before the next monitor call replaces the first.
    // Clamping lets callers pass row - 1 freely: removing row 0 asks for row -1 and gets 0.
    rebuild_first_row = static_cast<int16_t>(std::max(0, first));
    rebuild_last_row = static_cast<int16_t>(std::min(last, FILTER_DIALOG_MAX_ROWS - 1));
    rebuild_clear_rest = clear_rest ? 1 : 0;
}

void FILTER_DIALOG::request_rebuild_from(int first)
{
    // Clearing the rest removes the controls of rows that no longer have a condition after the
    // filter has become shorter.
    request_rebuild(first, shown_row_count() - 1, true);
}

int FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t extra)
{
    auto *dialog = reinterpret_cast<FILTER_DIALOG *>(data);
    if (!dialog) {
        error_msgbox("FILTER_DIALOG::handle_callback - invalid filter dialog");
        return 0;
    }
    // Without a table no control has any effect, because the saved filters and the final result
    // both depend on it.
    if (!dialog->table) {
        error_msgbox(dialog->message("handle_callback - invalid table").c_str());
        return 0;
    }
    return dialog->handle(source, extra);
}

int FILTER_DIALOG::handle(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    // The fixed widgets are told apart by pointer, before any number is looked at. The null test
    // on source matters, as attributes_button is null in a dialog without attributes.
    if (source && source == clear_button) {
        filter.clear();
        filter.add_condition(blank_filter_condition());
        request_rebuild(0, 0, true);
        return 0;
    }
    if (source && source == show_filtering_check_box)
        return 0;   // read by action_changes
    if (source && source == attributes_button) {
        open_attribute_dialog();
        return 0;
    }
    if (extra == FILTER_DIALOG_ATTRIBUTES_CANCEL)
        return 4;
    if (extra == FILTER_DIALOG_ATTRIBUTES_OK) {
        // The attribute dialog changes this filter directly, and unticking boxes may leave it with
        // no condition at all, hence the blank one below.
        if (!action_attribute_changes()) {
            error_msgbox(message("handle_callback - unable to action changes").c_str());
            return 0;
        }
        if (filter.conditions.count() == 0)
            filter.add_condition(blank_filter_condition());
        request_rebuild_from(0);
        return 4;
    }
    // The bounds cover all row controls, so the other bases must lie between these two. Bases are
    // multiples of 100 and rows stay below 100: FILTER_DIALOG_ADD + 7 splits into row 7 and
    // FILTER_DIALOG_ADD.
    if (extra >= FILTER_DIALOG_ENABLED && extra < FILTER_DIALOG_ADD + FILTER_DIALOG_MAX_ROWS) {
        const int row = static_cast<int>(extra % 100);
        const intptr_t base = extra - row;
        if (base == FILTER_DIALOG_ADD) {
            if (filter.conditions.count() >= FILTER_DIALOG_MAX_ROWS)
                return 0;
            TABLE_FILTER_CONDITION blank = blank_filter_condition();
            // The blank goes below the clicked row and moves the later conditions down by one, so
            // all rows from there on need new controls with new row numbers.
            filter.insert_condition(row + 1, &blank);
            request_rebuild_from(row + 1);
            return 0;
        }
        if (base == FILTER_DIALOG_REMOVE) {
            // The last condition is blanked and not removed, so one row remains to edit.
            if (filter.conditions.count() <= 1) {
                filter.set_condition(0, blank_filter_condition());
                request_rebuild_from(0);
            } else {
                filter.remove_condition(row);
                // The row above may leave an "Or" group: its look changes.
                request_rebuild_from(row - 1);
            }
            return 0;
        }
        store_row_value(extra, source);
        return 0;
    }
    const auto templates = static_cast<intptr_t>(kind.templates.size());
    // The value's distance from the base is the index into kind.templates, so the entries need
    // consecutive values in table order.
    if (extra >= FILTER_DIALOG_TEMPLATE && extra < FILTER_DIALOG_TEMPLATE + templates) {
        apply_template(static_cast<int>(extra - FILTER_DIALOG_TEMPLATE));
        request_rebuild_from(0);
        return 0;
    }
    if (extra >= FILTER_DIALOG_IMPORT && extra < FILTER_DIALOG_IMPORT + FILTER_DIALOG_MAX_ROWS) {
        if (const TABLE_FILTER *saved = get_table_saved_filter(
                static_cast<int32_t>(extra - FILTER_DIALOG_IMPORT), table)) {
            // Replaces the whole working filter with a copy; later edits do not touch the saved
            // one.
            filter.copy_from(*saved);
            request_rebuild_from(0);
        }
        return 0;
    }
    return 0;
}

// The controls of a row that change its condition in place ("store"); the
// attribute, type and join also ask for the rows whose look they change.
bool FILTER_DIALOG::store_row_value(intptr_t extra, WM_SCREEN_OBJECT *source)
{
    const int row = static_cast<int>(extra % 100);
    const intptr_t base = extra - row;
    const TABLE_FILTER_CONDITION *stored = filter.get_condition(row);
    if (!stored)
        return false;
    TABLE_FILTER_CONDITION condition;
    condition.copy_from(*stored);
    // The base tells which kind of control to expect, and the casts that do not match give null.
    // The code below treats a null as 0, no text or not ticked.
    auto *list = dynamic_cast<WM_LIST_BOX *>(source);
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
    const intptr_t selected = list ? list->get_selected_value() : 0;
    switch (base) {
    case FILTER_DIALOG_SECOND_CHOICE:
        // A condition holds either a text or numbers, so storing a number empties the text, and
        // storing a text unsets both numbers.
        set_condition_text("", &condition);
        condition.secondary_value = static_cast<double>(selected);
        break;
    case FILTER_DIALOG_CHOICE:
        set_condition_text("", &condition);
        condition.value = static_cast<double>(selected);
        break;
    case FILTER_DIALOG_SECOND_NUMBER:
        set_condition_text("", &condition);
        condition.secondary_value = number_of(edit ? edit->get_text() : nullptr);
        break;
    case FILTER_DIALOG_NUMBER:
        set_condition_text("", &condition);
        condition.value = number_of(edit ? edit->get_text() : nullptr);
        break;
    case FILTER_DIALOG_TEXT:
        set_condition_text(edit ? edit->get_text() : nullptr, &condition);
        condition.value = condition.secondary_value = CONDITION_VALUE_UNSET;
        break;
    case FILTER_DIALOG_TYPE:
        condition.type = static_cast<uint8_t>(selected);
        // Choosing a type also ticks the row, and CONDITION_NONE unticks it. The row is rebuilt
        // because its value controls depend on the type.
        condition.enabled = condition.type != CONDITION_NONE;
        request_rebuild(row, row, false);
        break;
    case FILTER_DIALOG_ATTRIBUTE:
        condition.id = static_cast<int16_t>(selected);
        // Nothing of the old test fits the new attribute, so type, text and values all start
        // afresh. Unset values also let make_value_lists fill in the first entry of a new list.
        condition.type = CONDITION_NONE;
        set_condition_text("", &condition);
        condition.value = condition.secondary_value = CONDITION_VALUE_UNSET;
        condition.enabled = condition.id != -1;
        request_rebuild(row, row, false);
        break;
    case FILTER_DIALOG_JOIN:
        condition.logical_or = selected ? 1 : 0;
        // The row above is rebuilt too, as its highlighting depends on this row's join.
        request_rebuild(row - 1, row, false);
        break;
    case FILTER_DIALOG_ENABLED:
        condition.enabled = box && box->is_checked();
        break;
    default:
        return false;
    }
    // The rebuilds requested above run later from the stored condition, so storing it after the
    // request is early enough.
    filter.set_condition(row, condition);
    return true;
}

bool FILTER_DIALOG::action_changes()
{
    if (!table) {
        error_msgbox(message("action_changes - invalid table").c_str());
        return false;
    }
    if (!show_filtering_check_box) {
        error_msgbox(message("action_changes - invalid show filtering check box").c_str());
        return false;
    }
    // Hands over the working copy as it stands, including blank or disabled conditions.
    table->set_filter(filter);
    // The box is read just here. The filter's columns are added to a copy of the current view,
    // which then goes through set_view; with the box unticked the view stays as it is.
    if (show_filtering_check_box->is_checked()) {
        TABLE_VIEW view;
        view.copy_from(table->current_view);
        view.show_filter_columns(filter);
        table->set_view(view);
    }
    return true;
}
