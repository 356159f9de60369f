// attribute_filter_dialog.cpp - the attribute filter dialogs: the boxes,
// the condition row, its callback and the pass that applies the boxes.
#include "tables/dialogs/attribute_filter_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/image.h"
#include "tables/dialogs/coach_filter_attributes.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"

// Lets the user tick attributes, set one comparison with its number or numbers, and turn that into
// conditions of a table filter. A derived constructor runs the shared constructor and then
// setup(), which builds the two grids and fills them through populate() and
// create_condition_controls(). While the dialog is open, handle_callback() passes widget events to
// handle(), which records them in the member condition; the filter itself is not touched.
// action_changes() then takes the dialog from one of these global pointers and apply_boxes()
// compares each box with its state at opening, adding or removing conditions.
DIALOG_BASE *open_attribute_player_filter_dialog = nullptr;
// Both pointers start null, and this code only reads them: whoever opens a dialog must store it
// here before action_changes() is used.
DIALOG_BASE *open_attribute_coach_filter_dialog = nullptr;

namespace {

constexpr int DEFAULT_WIDTH = 800, DEFAULT_HEIGHT = 500, DEFAULT_COLUMNS = 4, DEFAULT_ROWS = 15;
constexpr int NUMBER_LENGTH = 8, CONTROL_HEIGHT = 20;
// Relative widths of the condition row: label, comparison list, number field.
constexpr int16_t CONDITION_WEIGHTS[] = {3, 2, 4};
// Relative widths of the "Is Between" cell: number, "and", number. They add up to 12, which is
// where the width * 5 / 12 for each number field comes from; change both together.
constexpr int16_t BETWEEN_WEIGHTS[] = {5, 2, 5};
// Upper limit for the column count a caller may ask for; setup() allocates one weight per column.
constexpr int MAX_COLUMNS = 64;
constexpr intptr_t OK_VALUE = 2200, CANCEL_VALUE = 2100;

// Gives the order in the list box and also defines which condition types count as valid when the
// row is built.
constexpr FILTER_CHOICE COMPARISONS[] = {{"Is At Least", CONDITION_IS_AT_LEAST},
                                         {"Is Below", CONDITION_IS_BELOW},
                                         {"Is Between", CONDITION_IS_BETWEEN},
                                         {"Is", CONDITION_IS},
                                         {"Is Not", CONDITION_IS_NOT}};

// The name prefixes error messages, the attributes become the check boxes, and the last value
// selects whole-number parsing: off for players, on for coaches.
const ATTRIBUTE_FILTER_KIND PLAYER_KIND = {"ATTRIBUTE_PLAYER_FILTER_DIALOG",
                                           player_filter_attributes, false};
const ATTRIBUTE_FILTER_KIND COACH_KIND = {"ATTRIBUTE_COACH_FILTER_DIALOG",
                                          coach_filter_attributes, true};

WM_STYLE_SET *style(const char *name)
{
    return get_style_set(nullptr, name);
}

// A negative spacing counts as 0, so it cannot make neighbouring controls overlap.
int gap(int spacing)
{
    return std::max(0, spacing);
}

int positive_or(int value, int fallback)
{
    return value > 0 ? value : fallback;
}

// An unset number shows nothing; the rest show their integer part.
std::string number_text(double value)
{
    char text[32];
    // The cast cuts off the fraction: 15.0 shows as "15" and 12.7 as "12".
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return static_cast<long>(value) == -1 ? "" : text;
}

// Applies the boxes of the dialog its opener created last.
bool apply_open_dialog(DIALOG_BASE *open, const char *class_name)
{
    // The cast gives null both for a null pointer and for a dialog of another type, so one test
    // covers the two.
    auto *dialog = dynamic_cast<ATTRIBUTE_FILTER_DIALOG *>(open);
    if (!dialog) {
        error_msgbox((std::string(class_name) + "::action_changes - invalid attribute grid").c_str());
        return false;
    }
    return dialog->apply_boxes();
}

}  // namespace

// Zero or negative sizes and counts fall back to 800 by 500 with 4 columns of 15 rows. The
// condition set here is just a neutral start; setup() gives it the values the user sees.
ATTRIBUTE_FILTER_DIALOG::ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_KIND &dialog_kind,
                                                 int width, int height, int column_count,
                                                 int row_count, intptr_t ok_owner,
                                                 intptr_t cancel_owner,
                                                 WM_CALLBACK opener_callback)
    : DIALOG_BASE(-1, -1, positive_or(width, DEFAULT_WIDTH), positive_or(height, DEFAULT_HEIGHT),
                  "Attribute Filter"),
      kind(dialog_kind), columns(std::min(MAX_COLUMNS, positive_or(column_count, DEFAULT_COLUMNS))),
      rows(positive_or(row_count, DEFAULT_ROWS))
{
    condition.id = -1;
    condition.type = 0;
    condition.value = condition.secondary_value = CONDITION_VALUE_UNSET;
    condition.enabled = condition.logical_or = 0;
    add_button({"OK", ok_owner, OK_VALUE, DIALOG_BUTTON_POSITIVE}, opener_callback);
    add_button({"Cancel", cancel_owner, CANCEL_VALUE, DIALOG_BUTTON_NEGATIVE}, opener_callback);
    // this-> is needed: the parameters of the same name hide the members and may still hold the
    // zero or negative request.
    layout(this->width, this->height);
    // Centres the dialog: on a 1024 by 768 target an 800 by 500 dialog goes to 112, 134. Without a
    // target image it is not moved.
    if (const IMAGE *screen = widget_target_image())
        move_to((screen->width - this->width) / 2, (screen->height - this->height) / 2);
}

ATTRIBUTE_FILTER_DIALOG::~ATTRIBUTE_FILTER_DIALOG() = default;

// Puts the kind's name in front, so shared code reports, for example,
// "ATTRIBUTE_COACH_FILTER_DIALOG::populate - ...".
std::string ATTRIBUTE_FILTER_DIALOG::message(const char *text) const
{
    return std::string(kind.class_name) + "::" + text;
}

// "12.5" becomes 12.5 for players but 12 for coaches. Null text, and text that does not start with
// a number, gives 0, not the unset value.
double ATTRIBUTE_FILTER_DIALOG::number_of(const char *text) const
{
    if (!text)
        return 0.0;
    return kind.whole_numbers ? static_cast<double>(std::strtol(text, nullptr, 10))
                              : std::strtod(text, nullptr);
}

// Keeps the filter pointer without copying it, so the filter must outlive the dialog's use of it.
// A null filter is accepted here and leaves each box unticked; apply_boxes() is where it is
// refused.
bool ATTRIBUTE_FILTER_DIALOG::setup(TABLE_FILTER *filter)
{
    table_filter = filter;
    condition.id = -1;
    condition.type = CONDITION_IS_AT_LEAST;
    set_condition_text("", &condition);
    // The number field first shows "15", next to "Is At Least".
    condition.value = 15.0;
    condition.secondary_value = CONDITION_VALUE_UNSET;
    condition.enabled = condition.logical_or = 0;

    const WM_STYLE_SET *background = style("DIALOG_BACKGROUND");
    const int gap_x = gap(background->x_spacing), gap_y = gap(background->y_spacing);
    WM_MANAGER *holder = content();
    // The callback casts this integer back to ATTRIBUTE_FILTER_DIALOG *, so it must be made from a
    // pointer of exactly that type.
    const auto data = reinterpret_cast<intptr_t>(this);

    auto *label = new WM_SCRIPT(style("DIALOG_LABEL"), 0, 0, -1, -1, "Select Attributes");
    label->draw_background = false;
    clear_button = new WM_BUTTON(data, handle_callback, 0, 0, -1, -1, style("DIALOG_BUTTON"),
                                 "Clear", nullptr, 0, BUTTON_ON_RELEASE);
    // The layout works upwards from the bottom edge: with a content height of 400 and a button 24
    // high, the button starts at 375, and the attribute grid gets what is left between it and the
    // label.
    const int clear_y = holder->height - clear_button->height - 1;
    clear_button->move_to(0, clear_y);

    std::vector<int16_t> weights(static_cast<size_t>(columns), 1);
    // release() ends the smart pointer's ownership; the raw pointer is kept as a member and joins
    // the content with the other widgets below.
    attribute_grid = WM_GRID::WM_GRID_simple(style("DIALOG_LIST_GRID_BIG_BORDER"), 0,
                                             label->height + gap_y, holder->width - 2,
                                             clear_y - gap_y - 1, columns, weights.data(), rows,
                                             style("DIALOG_LIST_SCROLLBAR"))
                         .release();
    condition_grid = WM_GRID::WM_GRID_simple(style("DIALOG_LAYOUT_GRID"),
                                             clear_button->width + gap_x, clear_y,
                                             holder->width - 2, holder->height - 2, 3,
                                             CONDITION_WEIGHTS, 1, style("BLANK"))
                         .release();
    holder->add_child(label, true);
    holder->add_child(attribute_grid, true);
    holder->add_child(clear_button, true);
    holder->add_child(condition_grid, true);
    // Must come last, as it fills both grids.
    return populate();
}

// Creates a box for each attribute whose rating is 1, ticked if the filter already has a condition
// for its id, and then builds the condition row.
bool ATTRIBUTE_FILTER_DIALOG::populate()
{
    int index = 0;
    for (const FILTER_ATTRIBUTE &attribute : kind.attributes) {
        if (attribute.rating != 1)
            continue;
        const bool ticked = table_filter &&
                            table_filter->find_condition_index(static_cast<int16_t>(attribute.id)) >= 0;
        // The box carries what apply_boxes() needs later: the attribute id, read back as
        // user_data, and its opening state, read back as extra. The extra stays as it is when the
        // user clicks.
        auto *box = new WM_CHECK_BOX(attribute.id, nullptr, 0, 0, style("DIALOG_CHECK_BOX"),
                                     attribute.name, ticked ? 1 : 0);
        box->set_checked(ticked);
        // Fills column by column: with 15 rows, index 17 lands in column 1, row 2. A refused box
        // is not in the grid, so it is deleted here.
        if (!attribute_grid->set_cell(index / rows, index % rows, box)) {
            delete box;
            fatal_exit_with_message("%s::populate - unable to create attribute check box",
                                    kind.class_name);
        }
        // Counts placed boxes, not attributes, so skipped attributes leave no empty cells.
        ++index;
    }
    if (!create_condition_controls()) {
        error_msgbox(message("populate - unable to create condition control").c_str());
        return false;
    }
    return true;
}

// Builds the row from the member condition, at setup and again after each choice in the comparison
// list. Numbers already entered survive because they live in condition, not in the widgets.
bool ATTRIBUTE_FILTER_DIALOG::create_condition_controls()
{
    if (!condition_grid) {
        error_msgbox(message("create_condition_control - invalid condition grid").c_str());
        return false;
    }
    // Empties the row first; pointers to its former widgets must not be used after this.
    condition_grid->clear_rows(true);
    const auto data = reinterpret_cast<intptr_t>(this);
    // The cell's edges are both inclusive, so 100 to 219 is 120 wide. The minimum of 1 covers a
    // cell without a usable rectangle.
    auto cell_width = [this](int column) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        condition_grid->get_cell_rectangle(column, 0, &x1, &y1, &x2, &y2);
        return std::max(1, x2 - x1 + 1);
    };
    // Puts a widget into row 0 of a grid. One the grid refuses has no owner, so it is deleted
    // before the program stops with a message.
    auto place = [this](WM_GRID *grid, int column, WM_SCREEN_OBJECT *object, const char *what) {
        if (!grid->set_cell(column, 0, object)) {
            delete object;
            fatal_exit_with_message("%s::create_condition_controls - unable to create %s",
                                    kind.class_name, what);
        }
    };

    auto *label = new WM_SCRIPT(style("DIALOG_LABEL"), 0, 0, -1, -1, "Attribute Value");
    label->draw_background = false;
    place(condition_grid, 0, label, "attribute value script");

    auto *type = new WM_LIST_BOX(style("DIALOG_LIST_BOX_ITEM"), style("DIALOG_LIST_BOX_POPUP"),
                                 style("DIALOG_LIST_BOX_READOUT"), 0, 0, cell_width(1) - 1,
                                 CONTROL_HEIGHT - 1, handle_callback, data, ATTRIBUTE_FILTER_TYPE,
                                 style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 style("DIALOG_LIST_BOX_SCROLL_UP"),
                                 style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    append_filter_choices(type, COMPARISONS);
    // An unknown type falls back to "Is At Least", so the selection below finds its entry. This
    // relies on the choices having been appended already.
    if (std::none_of(std::begin(COMPARISONS), std::end(COMPARISONS),
                     [this](const FILTER_CHOICE &c) { return c.value == condition.type; }))
        condition.type = CONDITION_IS_AT_LEAST;
    type->select_item_by_value(condition.type, true);
    place(condition_grid, 1, type, "condition type list box");

    // Both number fields share one callback; the extra value tells handle() which of the two
    // numbers has changed.
    auto edit = [data](intptr_t extra, double value, int width) {
        auto *field = new WM_TEXT_EDIT(data, handle_callback, style("DIALOG_TEXT_EDIT"), 0, 0,
                                       width, NUMBER_LENGTH, number_text(value).c_str(), extra);
        // handle() is the one place that stores the numbers, so each edit has to be reported for
        // condition to be current when the boxes are applied.
        field->notify_on_change = true;
        return field;
    };
    if (condition.type == CONDITION_IS_BETWEEN) {
        const int width = cell_width(2);
        // A local copy, so that the extra flag does not reach the shared "BLANK" style.
        WM_STYLE_SET blank;
        blank.copy_from(*style("BLANK"));
        blank.extended_flags |= SSEF_GRID_NO_SCROLLBAR;
        auto *pair = new WM_GRID(0, 0, width - 1, CONTROL_HEIGHT - 1, CONTROL_HEIGHT, 3,
                                 BETWEEN_WEIGHTS, &blank, &blank);
        place(condition_grid, 2, pair, "control grid");
        // Five of the twelve weight parts: a cell 120 wide gives each number field 50.
        place(pair, 0, edit(ATTRIBUTE_FILTER_NUMBER, condition.value, width * 5 / 12),
              "condition value text edit");
        auto *and_label = new WM_SCRIPT(style("DIALOG_LABEL_CENTRE_ALIGNED"), 0, 0, -1, -1, "and");
        and_label->draw_background = false;
        place(pair, 1, and_label, "between script");
        place(pair, 2, edit(ATTRIBUTE_FILTER_SECOND_NUMBER, condition.secondary_value, width * 5 / 12),
              "condition secondary value text edit");
    } else {
        // The second number has no field here but stays in condition, and it shows again if "Is
        // Between" is chosen later.
        place(condition_grid, 2, edit(ATTRIBUTE_FILTER_NUMBER, condition.value, cell_width(2)),
              "condition value text edit");
    }
    condition_grid->show(true);
    return true;
}

// Carries out the rebuild that handle() asked for. It has to wait until here because it clears the
// row holding the very list box whose callback made the request.
int ATTRIBUTE_FILTER_DIALOG::monitor()
{
    if (rebuild_condition_controls) {
        // Cleared before the attempt, so a failed rebuild is reported once and not on each pass.
        rebuild_condition_controls = 0;
        if (!create_condition_controls()) {
            error_msgbox(message("monitor - unable to create condition control").c_str());
            return 0;
        }
    }
    return DIALOG_BASE::monitor();
}

// Static entry point of the dialog's widgets. It checks the source, the dialog and the grid in
// turn and passes on to handle() when they are present; otherwise it reports the problem and
// returns 0.
int ATTRIBUTE_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data,
                                             intptr_t extra)
{
    auto *dialog = reinterpret_cast<ATTRIBUTE_FILTER_DIALOG *>(data);
    // The dialog has not been checked yet at this point, hence the fixed text for a null one.
    if (!source) {
        error_msgbox(dialog ? dialog->message("handle_callback - invalid attribute check box").c_str()
                            : "ATTRIBUTE_FILTER_DIALOG::handle_callback - invalid attribute check box");
        return 0;
    }
    if (!dialog) {
        error_msgbox("ATTRIBUTE_FILTER_DIALOG::handle_callback - invalid attribute filter dialog");
        return 0;
    }
    if (!dialog->attribute_grid) {
        error_msgbox(dialog->message("handle_callback - invalid attribute grid").c_str());
        return 0;
    }
    return dialog->handle(source, extra);
}

int ATTRIBUTE_FILTER_DIALOG::handle(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    // Recognised by its pointer, before any extra value is looked at. The condition row keeps its
    // comparison and numbers.
    if (source == clear_button) {
        // The extras (ticked at opening) stay: "OK" removes those conditions.
        for (int column = 0; column < attribute_grid->get_column_count(); ++column)
            for (int row = 0; row < attribute_grid->get_row_count(); ++row)
                if (auto *box = dynamic_cast<WM_CHECK_BOX *>(attribute_grid->get_cell_object(row, column)))
                    box->set_checked(false);
        return 0;
    }
    // Null for the list box, so an extra value that does not fit its source changes nothing.
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    if (extra == ATTRIBUTE_FILTER_SECOND_NUMBER && edit)
        condition.secondary_value = number_of(edit->get_text());
    else if (extra == ATTRIBUTE_FILTER_NUMBER && edit)
        condition.value = number_of(edit->get_text());
    else if (extra == ATTRIBUTE_FILTER_TYPE) {
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(source)) {
            condition.type = static_cast<uint8_t>(list->get_selected_value());
            // Asks monitor() for a new row, since "Is Between" needs two fields and the other
            // comparisons one.
            rebuild_condition_controls = 1;
        }
    }
    return 0;
}

// Column by column, top to bottom: table order. A column listed twice has
// one condition for its boxes, so unticking either or both removes it once.
bool ATTRIBUTE_FILTER_DIALOG::apply_boxes()
{
    // Both checks come before the first change, so these failures leave the filter as it was.
    if (!attribute_grid) {
        error_msgbox(message("action_changes - invalid attribute grid").c_str());
        return false;
    }
    if (!table_filter) {
        error_msgbox(message("action_changes - invalid table filter").c_str());
        return false;
    }
    std::set<intptr_t> removed;
    for (int column = 0; column < attribute_grid->get_column_count(); ++column) {
        for (int row = 0; row < attribute_grid->get_row_count(); ++row) {
            // get_cell_object() takes the row first, while set_cell() takes the column first.
            // Cells without a check box give null and are skipped.
            auto *box = dynamic_cast<WM_CHECK_BOX *>(attribute_grid->get_cell_object(row, column));
            if (!box)
                continue;
            // Comparing with the opening state gives three cases: newly ticked adds a condition,
            // newly unticked removes one, and unchanged leaves the filter alone. An attribute that
            // already had a condition therefore keeps its old comparison and numbers, even if the
            // row now says something else. The extras are not refreshed here, so one call per
            // opened dialog is assumed.
            const bool was_ticked = box->extra != 0;
            const auto id = static_cast<int16_t>(box->user_data);
            if (box->is_checked() && !was_ticked) {
                // Each new condition is its own copy of the row, so ticking three boxes gives
                // three conditions with the same comparison and numbers but different ids.
                TABLE_FILTER_CONDITION added;
                added.copy_from(condition);
                added.id = id;
                set_condition_text("", &added);
                added.enabled = 1;
                added.logical_or = 0;
                table_filter->add_condition(added);
            } else if (!box->is_checked() && was_ticked && removed.insert(id).second) {
                // Looked up right before the removal, because earlier additions and removals can
                // change positions.
                const int32_t index = table_filter->find_condition_index(id);
                if (index < 0) {
                    // Stops at once; changes made for earlier boxes stay in the filter.
                    error_msgbox(message("action_changes - unable to find condition").c_str());
                    return false;
                }
                table_filter->remove_condition(index);
            }
        }
    }
    return true;
}

ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_PLAYER_FILTER_DIALOG(intptr_t ok_owner,
                                                               TABLE_FILTER *filter,
                                                               intptr_t cancel_owner,
                                                               WM_CALLBACK opener_callback)
    : ATTRIBUTE_FILTER_DIALOG(PLAYER_KIND, DEFAULT_WIDTH, DEFAULT_HEIGHT, DEFAULT_COLUMNS,
                              DEFAULT_ROWS, ok_owner, cancel_owner, opener_callback)
{
    // A failed setup is reported, but the dialog object still exists.
    if (!setup(filter))
        error_msgbox(message("ATTRIBUTE_PLAYER_FILTER_DIALOG - unable to setup").c_str());
}

// Works on the dialog in the global pointer and returns false, after a message, if there is none
// of the right type.
bool ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes()
{
    return apply_open_dialog(open_attribute_player_filter_dialog, PLAYER_KIND.class_name);
}

// Sizes and counts come from the style constants, and those that are zero or negative take the
// defaults of the shared constructor.
ATTRIBUTE_COACH_FILTER_DIALOG::ATTRIBUTE_COACH_FILTER_DIALOG(intptr_t ok_owner,
                                                             TABLE_FILTER *filter,
                                                             intptr_t cancel_owner,
                                                             WM_CALLBACK opener_callback)
    : ATTRIBUTE_FILTER_DIALOG(COACH_KIND, kvrn_style_constants().attribute_player_filter_dialog_width,
                              kvrn_style_constants().attribute_player_filter_dialog_height,
                              kvrn_style_constants().attribute_coach_filter_dialog_number_of_columns,
                              kvrn_style_constants().attribute_coach_filter_dialog_number_of_rows,
                              ok_owner, cancel_owner, opener_callback)
{
    if (!setup(filter))
        error_msgbox(message("ATTRIBUTE_COACH_FILTER_DIALOG - unable to setup").c_str());
}

// Same path as for players, with the coach pointer and the coach name in its messages.
bool ATTRIBUTE_COACH_FILTER_DIALOG::action_changes()
{
    return apply_open_dialog(open_attribute_coach_filter_dialog, COACH_KIND.class_name);
}
