// draft_board_boxes.h - the boxes the draft boards stand their player, team
// and draft facts in (the first-year, inaugural and expansion drafts' board
// and the Rule 5 draft's): a styled box, its title and its two-column grid
// of labels and values.
#pragma once

#include <cstdint>
#include <string>

class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// How a board lays its boxes out.
struct DRAFT_BOARD_LAYOUT {
    int title_left;   // the title's offset from the box's left edge
    int row_height;   // of a grid's rows
};

// Role and position names by the player's position-or-role code (2 to 13).
extern const char *const DRAFT_BOARD_POSITION_NAMES[14];

// A box of the style from left, top to right, bottom, added to parent.
WM_SCRIPT *add_draft_board_box(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right,
                               int bottom);
// The box's title in capitals along its top edge.
void add_draft_board_box_title(WM_SCRIPT *box, const char *text, const DRAFT_BOARD_LAYOUT &layout);

// A box's grid of labels and values, filled a row at a time from row; its
// column shares may change row by row.
struct DRAFT_BOARD_GRID {
    WM_GRID *grid = nullptr;
    int row = 0;

    DRAFT_BOARD_GRID(WM_SCRIPT *box, const DRAFT_BOARD_LAYOUT &layout, int16_t left_share, int16_t right_share);

    void shares(int16_t left_share, int16_t right_share);
    // The label and its value; the value's cell, nullptr when the value is
    // empty (no cell is made for it).
    WM_SCRIPT *line(const char *label, const std::string &value, const char *style = "VERDANA_BLUE_BOLD",
                    const char *label_style = "VERDANA_BLACK_BOLD");
    // The label and a caption that runs the global command with id.
    void link(const char *label, const std::string &caption, intptr_t command, intptr_t id);
};
