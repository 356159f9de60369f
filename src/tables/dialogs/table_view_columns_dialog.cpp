// table_view_columns_dialog.cpp - the Customize View dialog: its size class,
// the category tabs with their check boxes, "Clear" and the repeat list.
#include "tables/dialogs/table_view_columns_dialog.h"

#include <algorithm>

#include "platform/image.h"
#include "tables/menus/table_commands.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Lets the user choose which columns of a view are shown and, if allowed, how often they repeat,
// working on the dialog's own copy in view. The constructor picks a size from the fullest tab,
// chooses the opening tab, adds the repeat list and only then calls build_column_list, which
// depends on all three. Check boxes, tabs, "Clear" and the repeat list report to handle_callback,
// which updates view at once. A tab change just sets rebuild_pending, and monitor then builds the
// new page from view, so ticks on other tabs are kept.
constexpr int MEDIUM_FROM = 11, LARGE_FROM = 22;
// Added to every dialog height in size_and_centre, and used again to raise the repeat label above
// the top of its list.
constexpr int EXTRA_HEIGHT = 8;
constexpr int DEFAULT_CONTROL_WIDTH = 140, VIEW_COLUMNS_DEFAULT_CONTROL_HEIGHT = 22;

struct REPEAT_ITEM {
    const char *caption;
    int value;
};
constexpr REPEAT_ITEM REPEAT_ITEMS[] = {{"Once", 1},       {"Twice", 2},       {"Three Times", 3},
                                        {"Four Times", 4}, {"Five Times", 5},  {"Six Times", 6},
                                        {"Seven Times", 7}, {"Eight Times", 8}};

// A negative spacing counts as no gap, so it cannot make controls overlap.
int gap_of(int16_t spacing)
{
    return std::max<int>(0, spacing);
}

}  // namespace

TABLE_VIEW_COLUMNS_DIALOG::TABLE_VIEW_COLUMNS_DIALOG(intptr_t table, WM_DLX_APP_INFO *dialog_skin,
                                                     const TABLE_VIEW &current,
                                                     uint8_t repeat_flags)
    : DIALOG_BASE(-1, -1, -1, -1, "Customize View")
{
    // "Clear" acts on this dialog and carries its pointer; the other two buttons carry the table
    // and are handled there.
    add_button({"Clear", reinterpret_cast<intptr_t>(this), TABLE_VIEW_COLUMNS_CLEAR,
                DIALOG_BUTTON_OTHER},
               handle_callback);
    add_button({"Cancel", table, TABLE_CMD_CUSTOMIZE_VIEW_CANCEL, DIALOG_BUTTON_NEGATIVE},
               TABLE::handle_callback);
    add_button({"OK", table, TABLE_CMD_CUSTOMIZE_VIEW_OK, DIALOG_BUTTON_POSITIVE},
               TABLE::handle_callback);
    set_usage_id(4);
    size_and_centre("TABLE_VIEW_COLUMNS_DIALOG_WIDTH", "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT", 480, 360);
    skin = dialog_skin;
    // Comes before the counting below, because tab_count and count_listed_under read view.
    view.copy_from(current);
    repeat_allowed = repeat_flags;

    int32_t most = 0;
    // At least one round is made, so a view without categories is measured too; its single page
    // holds every column.
    for (int tab = 0; tab < std::max(1, tab_count()); ++tab)
        most = std::max(most, count_listed_under(tab));
    // The fullest tab decides, so the size does not change between tabs. A maximum of 10 keeps the
    // basic size, 11 to 21 gives three grid columns, and 22 or more gives four.
    if (most >= LARGE_FROM) {
        size_and_centre("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE",
                        "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE", 760, 520);
        grid_columns = 4;
    } else if (most >= MEDIUM_FROM) {
        size_and_centre("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM",
                        "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM", 620, 440);
        grid_columns = 3;
    }
    view.icon.create(0, 0);
    // Both tests are needed: without categories tab_of_category returns -1, and without columns
    // there is no first one to read.
    if (view.categories.count() > 0 && view.columns.count() > 0) {
        // The page of the first column; one beyond the tabs opens the last tab.
        const int tab = tab_of_category(view.columns.get(0)->category);
        selected_category = view.categories.get(tab)->id;
    }

    // Only bit 0 is tested. When it is clear, neither label nor list is made and the column frame
    // gets the full height.
    if (repeat_allowed & 0x1) {
        auto style = [this](const char *name) { return get_style_set(nullptr, name, skin); };
        WM_MANAGER *holder = content();
        repeat_label = new WM_SCRIPT(style("DIALOG_LABEL"), 0, 0, -1, -1, "Repeat Columns");
        repeat_label->draw_background = false;
        // The label and the list are placed with the holder's x and y included and added with
        // false, while the column frame starts at 0, 0 and is added with true. Position and flag
        // belong together.
        repeat_label->move_to(holder->x, holder->y + holder->height - 1 - repeat_label->height - EXTRA_HEIGHT);
        holder->add_child(repeat_label, false);
        const int list_left = holder->x + repeat_label->width +
                              gap_of(style("DIALOG_BACKGROUND")->x_spacing);
        const int list_top = holder->y + holder->height - 1 - repeat_label->height;
        // The constructor takes edges, not sizes, hence the - 1 on the right. With a label 20
        // high, the bottom is list_top + 18; the max keeps it from rising above the top for a very
        // low label.
        repeat_list = new WM_LIST_BOX(
            style("DIALOG_LIST_BOX_ITEM"), style("DIALOG_LIST_BOX_POPUP"),
            style("DIALOG_LIST_BOX_READOUT"), list_left, list_top,
            list_left + style_constant_or("DIALOG_DEFAULT_CONTROL_WIDTH", DEFAULT_CONTROL_WIDTH) - 1,
            list_top + std::max(1, repeat_label->height - 1) - 1, handle_callback,
            reinterpret_cast<intptr_t>(this), 0, style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
            style("DIALOG_LIST_BOX_SCROLL_UP"), style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        for (const REPEAT_ITEM &item : REPEAT_ITEMS)
            repeat_list->append_item(item.caption, item.value);
        repeat_list->select_item_by_value(view.repeat_count, false);
        holder->add_child(repeat_list, false);
    }
    // Has to come last: it uses grid_columns, selected_category and the height of repeat_label.
    build_column_list();
}

TABLE_VIEW_COLUMNS_DIALOG::~TABLE_VIEW_COLUMNS_DIALOG() = default;

void TABLE_VIEW_COLUMNS_DIALOG::size_and_centre(const char *width_name, const char *height_name,
                                                int fallback_width, int fallback_height)
{
    // layout runs first because the centring below uses the resulting width and height. A fallback
    // of 360 becomes 368 with the extra height.
    layout(style_constant_or(width_name, fallback_width),
           style_constant_or(height_name, fallback_height) + EXTRA_HEIGHT);
    if (const IMAGE *screen = widget_target_image())
        move_to((screen->width - width) / 2, (screen->height - height) / 2);
}

int TABLE_VIEW_COLUMNS_DIALOG::tab_count() const
{
    // The cap also protects build_column_list, whose tabs array has exactly
    // TABLE_VIEW_COLUMNS_TABS entries.
    return std::min<int>(view.categories.count(), TABLE_VIEW_COLUMNS_TABS);
}

// The tab a category's columns are listed under: its own among the first
// tabs, the last tab for the categories after them (and unknown ones).
int TABLE_VIEW_COLUMNS_DIALOG::tab_of_category(int32_t category_id) const
{
    // The loop can stop before the last tab, since that tab is the answer for everything left
    // over. With three tabs for ids 5, 7 and 9, id 7 gives 1, while 9, 12 or an unknown id gives
    // 2. Without categories the result is -1, so callers check for that first.
    const int last = tab_count() - 1;
    for (int i = 0; i < last; ++i)
        if (view.categories.get(i)->id == category_id)
            return i;
    return last;
}

bool TABLE_VIEW_COLUMNS_DIALOG::is_listed(const TABLE_VIEW_COLUMN &column) const
{
    if (tab_count() == 0)
        return true;   // one page of every column
    // Compares the id of the tab's category and not the column's own, so columns of later
    // categories appear when the last tab is selected.
    return view.categories.get(tab_of_category(column.category))->id == selected_category;
}

int32_t TABLE_VIEW_COLUMNS_DIALOG::count_listed_under(int tab) const
{
    int32_t count = 0;
    // Each true comparison adds 1. Without tabs every column counts, whichever tab is asked for.
    for (int32_t i = 0; i < view.columns.count(); ++i)
        count += tab_count() == 0 || tab_of_category(view.columns.get(i)->category) == tab;
    return count;
}

void TABLE_VIEW_COLUMNS_DIALOG::build_column_list()
{
    // The grid sits inside the frame and goes with it, so both pointers are cleared. The ticks are
    // not lost, as view holds them.
    if (category_frame) {
        content()->remove_child(category_frame, true, false);
        category_frame = nullptr;
        check_grid = nullptr;
    }
    const int tabs_shown = tab_count();
    PANEL_FRAME_TAB tabs[TABLE_VIEW_COLUMNS_TABS];
    for (int i = 0; i < tabs_shown; ++i)
        init_panel_frame_tab(&tabs[i], view.categories.get(i)->name, 0, view.categories.get(i)->id);

    WM_MANAGER *holder = content();
    int frame_height = holder->height - 2;
    // Leaves a strip at the bottom for the repeat controls, which are not rebuilt with the page.
    if (repeat_label)
        frame_height -= gap_of(get_style_set(nullptr, "DIALOG_BACKGROUND", skin)->y_spacing) +
                        repeat_label->height;
    category_frame = new PANEL_FRAME(skin, 0, 0, holder->width - 2, std::max(1, frame_height),
                                     "Select Columns To Display", tabs_shown ? tabs : nullptr,
                                     tabs_shown, tabs_shown ? selected_category : -1, 0, "DIALOG",
                                     handle_callback, reinterpret_cast<intptr_t>(this));
    holder->add_child(category_frame, true);

    WM_SCREEN_OBJECT *area = category_frame->content();
    const int row_height = style_constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", VIEW_COLUMNS_DEFAULT_CONTROL_HEIGHT);
    check_grid = new WM_GRID(0, 0, area->width - 1, area->height - 1, row_height, grid_columns,
                             nullptr, get_style_set(nullptr, "DIALOG_LAYOUT_GRID", skin),
                             get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR", skin));
    area->add_child(check_grid, true);

    // The columns are counted before any box is made, because the number of rows decides where
    // each box goes.
    int32_t listed = 0;
    for (int32_t i = 0; i < view.columns.count(); ++i)
        listed += is_listed(*view.columns.get(i));
    // Rounds up. Ten listed columns in a grid of three give (10 + 2) / 3 = 4 rows, filled
    // downwards as 4, 4 and 2.
    const int32_t rows = (listed + grid_columns - 1) / grid_columns;
    const WM_STYLE_SET *box_style = get_style_set(nullptr, "DIALOG_CHECK_BOX", skin);
    int g = 0, r = 0;
    for (int32_t i = 0; i < view.columns.count(); ++i) {
        const TABLE_VIEW_COLUMN &column = *view.columns.get(i);
        if (!is_listed(column))
            continue;
        // The column id is the box's user value: a click passes it to handle_callback, and "Clear"
        // reads it from extra.
        auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                     box_style, column.name, column.id);
        box->set_checked(column.shown != 0);
        if (column.flags & 0x2)
            box->set_enabled(false);   // a fixed column
        // A box that the grid refuses has no owner and is deleted here.
        if (!check_grid->set_cell(g, r, box))
            delete box;
        if (++r == rows) {
            r = 0;
            ++g;
        }
    }
    refresh_ok_button();
}

void TABLE_VIEW_COLUMNS_DIALOG::refresh_ok_button()
{
    // Counts shown columns of the whole view, not just of the open tab, so "OK" can stay enabled
    // on a page with no ticks.
    set_button_enabled(view.shown_count() > 0, DIALOG_BUTTON_POSITIVE);
}

int TABLE_VIEW_COLUMNS_DIALOG::monitor()
{
    if (rebuild_pending) {
        // Reset before the rebuild, so one tab change leads to one rebuild.
        rebuild_pending = 0;
        build_column_list();
    }
    return DIALOG_BASE::monitor();
}

int TABLE_VIEW_COLUMNS_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data,
                                               intptr_t value)
{
    auto *dialog = reinterpret_cast<TABLE_VIEW_COLUMNS_DIALOG *>(data);
    if (!dialog)
        return PMC_NOTHING;
    if (source != nullptr && source == dialog->category_frame) {
        // The frame that calls is replaced on the next pass, not under it.
        dialog->selected_category = dialog->category_frame->get_selected_item_id();
        dialog->rebuild_pending = 1;
        return PMC_NOTHING;
    }
    if (source != nullptr && source == dialog->repeat_list) {
        // Returns without touching "OK", which depends only on the shown columns.
        dialog->view.repeat_count = static_cast<uint16_t>(dialog->repeat_list->get_selected_value());
        return PMC_NOTHING;
    }
    // Tested by value, so no column id may equal this code. Only boxes of the open tab are in the
    // grid, so columns on other tabs keep their state.
    if (value == TABLE_VIEW_COLUMNS_CLEAR) {
        for (int row = 0; row < dialog->check_grid->get_row_count(); ++row)
            for (int column = 0; column < dialog->grid_columns; ++column) {
                // The row comes first here, while set_cell above takes the grid column first.
                // Cells after the last box are empty: ten boxes in a 4 by 3 grid leave two, hence
                // the null test.
                auto *box = static_cast<WM_CHECK_BOX *>(dialog->check_grid->get_cell_object(row, column));
                if (!box || !box->is_checked())
                    continue;
                box->set_checked(false);
                // The view is updated along with the box, because a later rebuild takes the ticks
                // from view.
                dialog->view.set_column_shown(static_cast<int16_t>(box->extra), false);
            }
    } else if (auto *box = static_cast<WM_CHECK_BOX *>(source)) {
        // Any source that reaches this point is treated as a check box, so a new kind of control
        // using this callback needs its own test further up.
        dialog->view.set_column_shown(static_cast<int16_t>(value), box->is_checked());
    }
    // Reached after "Clear" and after each tick, the two actions that can change whether any
    // column is shown.
    dialog->refresh_ok_button();
    return PMC_NOTHING;
}
