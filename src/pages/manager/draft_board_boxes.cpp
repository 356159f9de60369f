// draft_board_boxes.cpp - the draft boards' boxes and their grids of labels
// and values.
#include "pages/manager/draft_board_boxes.h"

#include "app/app_framework.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/text_routines.h"

// Builds the pieces of a draft board: a styled box, a title strip and a two-column grid. The box
// comes first, because the title attaches to it and the grid takes its size from it. After that,
// line and link each write at the grid's current row and move it down by one, so the order of
// calls is the order on screen. The names are indexed directly by code, which is why the two
// unused leading slots stay empty.
const char *const DRAFT_BOARD_POSITION_NAMES[14] = {
    "",           "",           "Catcher",      "First Base",  "Second Base",       "Third Base",       "Shortstop",
    "Left Field", "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher", "Reliever", "Closer"};

WM_SCRIPT *add_draft_board_box(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right,
                               int bottom)
{
    auto *box = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, "");
    parent->add_child(box, true);
    return box;
}

void add_draft_board_box_title(WM_SCRIPT *box, const char *text, const DRAFT_BOARD_LAYOUT &layout)
{
    auto *title = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), layout.title_left, 0, -1, 20,
                                upper_cased_latin1(text).c_str());
    // Both side flags are cleared before left is set, so a style's right alignment cannot survive
    // beside it.
    title->label_flags = (title->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title, true);
}

DRAFT_BOARD_GRID::DRAFT_BOARD_GRID(WM_SCRIPT *box, const DRAFT_BOARD_LAYOUT &layout, int16_t left_share,
                                   int16_t right_share)
{
    const int16_t both[] = {left_share, right_share};
    // The grid is inset to clear the title strip: a box of 400 by 200 gets a grid from 8, 24 to
    // 392, 196.
    grid = new WM_GRID(8, 24, box->width - 8, box->height - 4, layout.row_height, 2, both,
                       skin_style_set("GRID_BLANK"), skin_style_set("BLANK"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
}

void DRAFT_BOARD_GRID::shares(int16_t left_share, int16_t right_share)
{
    const int16_t both[] = {left_share, right_share};
    grid->set_column_widths(2, both);
}

WM_SCRIPT *DRAFT_BOARD_GRID::line(const char *label, const std::string &value, const char *style,
                                  const char *label_style)
{
    grid->set_cell_text(0, row, label, skin_style_set(label_style));
    // An empty value still uses up the row, so the next label goes below this one; callers must
    // check the returned cell before using it.
    WM_SCRIPT *cell = value.empty() ? nullptr : grid->set_cell_text(1, row, value.c_str(), skin_style_set(style));
    ++row;
    return cell;
}

void DRAFT_BOARD_GRID::link(const char *label, const std::string &caption, intptr_t command, intptr_t id)
{
    grid->set_cell_text(0, row, label, skin_style_set("VERDANA_BLACK_BOLD"));
    grid->set_cell_button(1, row, caption.c_str(), skin_style_set("VERDANA_BLUE_BOLD"),
                          APP_FRAMEWORK::global_handle_callback, command, id, BUTTON_ON_RELEASE);
    ++row;
}
