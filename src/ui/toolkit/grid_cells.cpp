// grid_cells.cpp - the WM_GRID helpers that make their own cell objects
// (labels and buttons) and the blank row of the value styles.
#include <memory>

#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"

WM_SCRIPT *WM_GRID::set_cell_text(int column, int row, const char *text, const WM_STYLE_SET *style)
{
    int x1, y1, x2, y2;
    get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    auto label = std::make_unique<WM_SCRIPT>(style, x1, y1, x2, y2, text);
    if (!set_cell(column, row, label.get()))
        return nullptr;   // refused: the label goes
    return label.release();
}

WM_BUTTON *WM_GRID::set_cell_button(int column, int row, const char *caption,
                                    const WM_STYLE_SET *style, WM_CALLBACK callback,
                                    intptr_t data, intptr_t extra_word, int callback_mode)
{
    int x1, y1, x2, y2;
    get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    auto button = std::make_unique<WM_BUTTON>(data, callback, x1, y1, x2, y2, style, caption,
                                              nullptr, extra_word,
                                              static_cast<uint8_t>(callback_mode));
    if (!set_cell(column, row, button.get()))
        return nullptr;
    return button.release();
}

WM_BUTTON *WM_GRID::set_cell_image_button(int column, int row, const char *caption,
                                          uint32_t background_colour, uint32_t text_colour,
                                          uint32_t button_flags, WM_CALLBACK callback,
                                          intptr_t data, intptr_t extra_word, uint8_t flag_byte)
{
    int x1, y1, x2, y2;
    get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    std::unique_ptr<WM_BUTTON> button = WM_BUTTON::WM_BUTTON_with_attributes(
        x1, y1, x2, y2, background_colour, text_colour, caption, cell_style.font_id,
        cell_style.font_x_sz, cell_style.font_y_sz, CLICK_NORMAL, button_flags, 0, callback, data,
        extra_word, true, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    if (!button)
        return nullptr;
    if (button->visible)
        button->redraw();
    button->down_background_colour = 0;   // invisible when pressed
    button->reserved_2 = flag_byte;
    if (!set_cell(column, row, button.get()))
        return nullptr;
    return button.release();
}

void fill_grid_row_with_blank_cells(WM_GRID *grid, int row)
{
    if (!grid)
        return;
    const WM_STYLE_SET *style = find_toolkit_style("GRID_ENTRY_SMALL_RIGHT");
    for (int c = 0; c < grid->get_column_count(); ++c) {
        auto label = std::make_unique<WM_SCRIPT>(style, 0, 0, 0, 0, " ");
        if (grid->set_cell(c, row, label.get()))
            label.release();
    }
}
