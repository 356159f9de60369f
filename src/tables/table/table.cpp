// table.cpp - the table's construction, its per-frame pass with the dirty
// bits and wheel paging, the bar space and the title lines.
#include "tables/table/table.h"

#include <algorithm>

#include "platform/input.h"
#include "tables/menus/table_commands.h"
#include "ui/game/page_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

// Lays out the table's children from the top down, then keeps them current once per frame. The
// constructor reads the stored settings first, because the page selector and the grid start from
// them, and it may ask the owner for rows before it returns. After that, changes reach the screen
// through the bits in dirty, which monitor serves, while handle_wheel turns wheel movement into
// page changes. The state methods at the end hand the live scroll and page to TABLE_SETTINGS and
// let the owner keep data of its own in the same file.
TABLE::TABLE(int left, int top, int right, int bottom, const TABLE_VIEW &default_view,
             TABLE_CALLBACK callback, void *data, uint32_t flags_wanted, int row_height_wanted,
             const char *state_key, const char *saved_views_key, const char *saved_filters_key)
    : TABLE_SETTINGS(default_view, state_key, saved_views_key, saved_filters_key),
      WM_SCREEN_OBJECT(true)
{
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    // Both corner pixels belong to the table: left 10 and right 109 give a width of 100.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    skin = current_skin;
    table_callback = callback;
    callback_data = data;
    table_flags = flags_wanted;
    row_height = static_cast<int16_t>(row_height_wanted < 0
                                          ? get_style_constant("TABLE_DEFAULT_ROW_HEIGHT")
                                          : row_height_wanted);
    // The default view joins the view list, so a view menu is out of date.
    if (table_flags & TABLE_FLAG_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;

    // The callback fields must be set by now, since reading the state file calls the owner with
    // TABLE_EVENT_READ_STATE. The owner then sees a table whose background, grid and page selector
    // are still null.
    read_settings_files();

    const WM_STYLE_SET *background_style = get_style_set(nullptr, "TABLE_BACKGROUND", skin);
    const int gap_y = std::max<int>(0, background_style->y_spacing);   // unset is -1
    int bar_height = 0;
    if (table_flags & TABLE_FLAG_PAGE_SELECTOR) {
        page_selector = new PAGE_SELECTOR(x + width - 1, saved_page, saved_page, handle_callback,
                                          reinterpret_cast<intptr_t>(this));
        page_selector->move_to(page_selector->x, y);
        add_child(page_selector, false);
        bar_height = std::max(bar_height, page_selector->height + gap_y);
    }
    // The menus stand at the bar's left end, the filter menu right of the
    // view menu.
    if (table_flags & TABLE_FLAG_VIEW_MENU)
        create_view_menu();
    if (table_flags & TABLE_FLAG_FILTER_MENU)
        create_filter_menu();
    for (WM_MENU *menu : {view_menu, filter_menu})
        if (menu)
            bar_height = std::max(bar_height, menu->get_height() + gap_y);

    background = new WM_SCRIPT((table_flags & TABLE_FLAG_NO_BACKGROUND)
                                   ? get_style_set(nullptr, "BLANK", skin)
                                   : background_style,
                               x, y + bar_height, x + width - 1, y + height - 1, "");
    add_child(background, false);
    const int body_left = background->x + background->left_gap;
    const int body_right = background->x + background->width - background->right_gap - 1;
    if (table_flags & TABLE_FLAG_UPPER_TITLE) {
        upper_title = new WM_SCRIPT(get_style_set(nullptr, "TABLE_UPPER_TITLE", skin), body_left,
                                    background->y + background->top_gap, body_right, -1, "");
        background->add_child(upper_title, false);
    }
    if (table_flags & TABLE_FLAG_LOWER_TITLE) {
        lower_title = new WM_SCRIPT(get_style_set(nullptr, "TABLE_LOWER_TITLE", skin), body_left,
                                    background->y, body_right, -1, "");
        // The title's height is known once it exists, so it is made at the top and then moved.
        // With a background at y 100, height 200, bottom gap 5 and a title 20 high it lands at 275
        // and covers 275 to 294.
        lower_title->move_to(body_left, background->y + background->height -
                                            background->bottom_gap - lower_title->height);
        background->add_child(lower_title, false);
    }
    // The titles must exist before this, because build_grid takes their heights off the room for
    // the grid.
    build_grid();
    if (!(table_flags & TABLE_FLAG_NO_INITIAL_FILL))
        ask_for_rows();
}

TABLE::~TABLE()
{
    close_table_dialogs(this);
    // Done here and not in the base class's destructor, because the writing goes through TABLE's
    // overrides and reads the live grid and page selector.
    write_settings_files();
}

int TABLE::monitor()
{
    // Each bit is cleared before it is served, so work it asks for anew
    // waits for the next frame.
    for (uint8_t bit : {TABLE_DIRTY_VIEW_MENU, TABLE_DIRTY_FILTER_MENU, TABLE_DIRTY_GRID,
                        TABLE_DIRTY_ROWS}) {
        // dirty is read afresh for each bit, so a bit set by an earlier step is still served in
        // this pass if its turn is yet to come. Rows come last because a new grid starts without
        // the owner's cells, and set_cell refuses cells while the grid or rows bit is set.
        if (!(dirty & bit))
            continue;
        dirty = static_cast<uint8_t>(dirty & ~bit);
        if (bit == TABLE_DIRTY_VIEW_MENU && (table_flags & TABLE_FLAG_VIEW_MENU))
            create_view_menu();
        else if (bit == TABLE_DIRTY_FILTER_MENU && (table_flags & TABLE_FLAG_FILTER_MENU))
            create_filter_menu();
        else if (bit == TABLE_DIRTY_GRID)
            build_grid();
        else if (bit == TABLE_DIRTY_ROWS)
            ask_for_rows();
    }
    // A frame in which the wheel turned a page skips the base class's monitor.
    if (page_selector && handle_wheel())
        return PMC_NOTHING;
    return WM_SCREEN_OBJECT::monitor();
}

bool TABLE::handle_wheel()
{
    // A first entry of -1 means the rectangle has not been taken yet. It is taken on the first
    // pass and then kept, so it does not follow a later move of the background.
    if (hover_rect[0] == -1) {
        hover_rect[0] = background->x;
        hover_rect[1] = static_cast<int16_t>(background->x + background->width - 1);
        hover_rect[2] = background->y;
        hover_rect[3] = static_cast<int16_t>(background->y + background->height - 1);
    }
    // The comparisons are strict, so the border pixels count as outside: with edges at 100 and
    // 299, x counts from 101 to 298.
    const bool is_inside = mouse_x > hover_rect[0] && mouse_x < hover_rect[1] &&
                           mouse_y > hover_rect[2] && mouse_y < hover_rect[3];
    if (!is_inside) {
        mouse_inside = false;
        return false;
    }
    if (!mouse_inside) {
        // Notches gathered before the pointer came are someone else's.
        mouse_inside = true;
        reset_wheel_movement();
        return false;
    }
    const int32_t notches = get_wheel_movement();
    if (notches == 0)
        return false;
    // Positive notches lead to earlier pages: 2 notches on page 5 ask for page 3. The counter is
    // then reset so the same notches do not turn another page next frame, and the rows bit set
    // below is served by the next monitor.
    page_selector->set_current_page(page_selector->get_current_page() - notches);
    reset_wheel_movement();
    dirty |= TABLE_DIRTY_ROWS;
    return true;
}

void TABLE::get_bar_space(int16_t *left, int16_t *top, int16_t *right, int16_t *bottom)
{
    // The results are relative to the table's own corner. Menus 80 and 70 wide with a gap of 5
    // give a left of 160; a table 600 wide with a selector 100 wide gives a right of 600 - 5 - 100
    // - 1 = 494.
    const int gap_x = std::max<int>(0, get_style_set(nullptr, "TABLE_BACKGROUND", skin)->x_spacing);
    int menus_width = 0, menu_count = 0, menu_height = 0;
    for (WM_MENU *menu : {view_menu, filter_menu}) {
        if (!menu)
            continue;
        menus_width += menu->get_width();
        menu_height = std::max(menu_height, menu->get_height());
        ++menu_count;
    }
    *left = static_cast<int16_t>(menus_width + menu_count * gap_x);
    *top = 0;
    // Where there is a menu, the menus alone set the height, even beside a taller page selector.
    if (menu_count > 0)
        *bottom = static_cast<int16_t>(menu_height - 1);
    else if (page_selector)
        *bottom = static_cast<int16_t>(page_selector->height - 1);
    else
        *bottom = 0;
    *right = static_cast<int16_t>(page_selector ? width - gap_x - page_selector->width - 1
                                                : width - 1);
}

void TABLE::set_title_text(WM_SCRIPT *title, const char *text)
{
    // A table built without this title ignores the call. No dirty bit is set, so the grid keeps
    // the room it took at its last build.
    if (title)
        title->set_text(text ? text : "");
}

void TABLE::set_upper_title(const char *text)
{
    set_title_text(upper_title, text);
}

void TABLE::set_lower_title(const char *text)
{
    set_title_text(lower_title, text);
}

void TABLE::owner_reads_state(DATA_DEVICE *file)
{
    // The owner's data follows the page number with no length before it, so the owner must read
    // back the same fields in the order it wrote them.
    if (table_callback)
        table_callback(this, TABLE_EVENT_READ_STATE, 0, 0, callback_data, file, nullptr);
}

void TABLE::owner_writes_state(DATA_DEVICE *file)
{
    if (table_callback)
        table_callback(this, TABLE_EVENT_WRITE_STATE, 0, 0, callback_data, file, nullptr);
}

int32_t TABLE::scroll_to_store()
{
    return grid ? grid_scroll() : saved_scroll;
}

uint16_t TABLE::page_to_store()
{
    return page_selector ? page_selector->get_current_page() : 1;
}
