// setup_dialog_parts.cpp - the style, grid-cell, row-height, typed-number
// and bottom-button helpers of the dialogs.
#include "dialogs/league_setup/setup_dialog_parts.h"

#include <algorithm>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "ui/toolkit/wm_manager.h"

// Gives the dialogs their shared building pieces, with sizes taken from the skin where it has
// them. Styles are looked up by name and passed straight to the widgets, and list_row_height is
// the one caller that checks for a null style itself. An object handed to place_in_grid belongs to
// the grid on success and is gone on failure, so callers keep the pointer only when the result is
// true.
const WM_STYLE_SET *dialog_style(const char *name)
{
    return get_style_set(nullptr, name);
}

bool place_in_grid(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (grid->set_cell(column, row, object))
        return true;
    delete object;
    return false;
}

WM_LIST_BOX *place_list_in_grid(WM_GRID *grid, int column, int row, WM_CALLBACK callback, intptr_t data,
                                intptr_t code)
{
    // The list gets its size from the cell, which must have its column width and row height by
    // now. An empty cell still gives a list of one pixel by one.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                 dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(1, x2 - x1),
                                 std::max(1, y2 - y1), callback, data, code,
                                 dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    return place_in_grid(grid, column, row, list) ? list : nullptr;
}

int control_row_height()
{
    return style_constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", 24);
}

int list_row_height(int least)
{
    // The sample text has a capital and three descenders, so its height covers a full line of the
    // font.
    int text_width = 0, text_height = 0;
    measure_text(dialog_style("DIALOG_LIST_ITEM"), "Xgjy", &text_width, &text_height);
    const WM_STYLE_SET *grid_style = dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT");
    const int cell_gaps = grid_style ? grid_gap(grid_style->y_spacing) + grid_gap(grid_style->cell_top_gap)
                                           + grid_gap(grid_style->cell_bottom_gap)
                                     : 0;
    return std::max(least, text_height + cell_gaps);
}

int32_t leading_integer(const char *text)
{
    if (!text)
        return 0;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    // A digit is added only while the value is below 100000000, so the result has at most nine
    // digits and fits 32 bits: "12345678901" gives 123456789 and "-12abc" gives -12.
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < 100000000)
            value = value * 10 + (*text - '0');
    return static_cast<int32_t>(negative ? -value : value);
}

BOTTOM_BUTTONS add_bottom_buttons(WM_MANAGER *holder, intptr_t owner, WM_CALLBACK callback, int gap,
                                  const char *left_caption, intptr_t left_value, const char *right_caption,
                                  intptr_t right_value)
{
    constexpr int BUTTON_HEIGHT = 24;
    // Both ends of a button are inclusive. A holder 300 wide with a gap of 4 gives a width of 100,
    // the left button at 4 to 103 and the right one at 196 to 295.
    const int width = holder->width / 3;
    const int top = holder->height - BUTTON_HEIGHT - 4;
    const int right = holder->width - 1 - gap;
    BOTTOM_BUTTONS made;
    made.left = new WM_BUTTON(owner, callback, gap, top, gap + width - 1, top + BUTTON_HEIGHT - 1,
                              dialog_style("DIALOG_BUTTON"), left_caption, nullptr, left_value);
    holder->add_child(made.left, true);
    made.right = new WM_BUTTON(owner, callback, right - width + 1, top, right, top + BUTTON_HEIGHT - 1,
                               dialog_style("DIALOG_BUTTON"), right_caption, nullptr, right_value);
    holder->add_child(made.right, true);
    return made;
}
