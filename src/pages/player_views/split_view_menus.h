// split_view_menus.h - what the split views of both player screens share:
// the four choices they are built for, the row of selection menus above
// the grid, the "Selected View" title line and the layout they leave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class DATABASE;
class PLAYER;
class WM_GRID;
class WM_MENU;

// The selections a split view reads. A view may turn view_mode back to
// basic; the caller keeps what it finds there afterwards.
struct SPLIT_VIEW_CHOICES {
    int32_t view_mode = 0;      // the table kind, 1000 + n
    int32_t level_scope = 0;    // 0 all levels, 2000 + n
    int32_t versus_team = 0;    // 0 all teams, 10000 + team id
    int32_t double_split = 1;   // 1 or less none, 4000 + split
};

// What differs between the game screen and the player page.
struct SPLIT_VIEW_SCREEN {
    const DATABASE *database = nullptr;
    // Every menu item calls this with menu_data and its selection code as
    // the extra word.
    WM_CALLBACK menu_callback = nullptr;
    intptr_t menu_data = 0;
    const char *menu_failure = "GAME_PAGE:: undable to create view menu";
    // The code after 4000 of the batting views' "Overall" double split.
    int32_t batting_overall_double_split = 1;
};

// The layout cursor of the view (the frame's layout values): the left edge
// right of the header, the top below menus and title, the header column's
// new width and rows, and the menus made.
struct SPLIT_VIEW_LAYOUT {
    int view_x = 0, view_y = 0;
    int header_width = 0, header_rows = 0;
    WM_MENU *menus[4] = {};
};

enum class SPLIT_VIEW_KIND { BATTING, PITCHING, OPPONENTS };

// "Selected View : Batting at All Levels", "... Pitching against <team>",
// with " - Double Split: <split>" for a double split above 1.
std::string split_view_title(const DATABASE &database, const char *verb, const SPLIT_VIEW_CHOICES &choices);

// The four menus of the kind in one row from layout->view_x at the top of
// holder; the kind's "View" items come from its own table. With a null
// player only "View" and "League Scope" are made (and, for the pitching
// view, the empty team menu is not shown). layout->view_x is left where
// the row started; view_y is the last menu's height + 2.
void create_split_view_menus(WM_SCREEN_OBJECT *holder, SPLIT_VIEW_KIND kind, const PLAYER *player,
                             const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout);

// The title line from layout->view_x to holder's right edge, 21 pixels
// high at layout->view_y, which then moves below it.
void create_split_view_title(WM_SCREEN_OBJECT *holder, const std::string &title, SPLIT_VIEW_LAYOUT *layout);

// One heading of a split view's grid and its width (negative: pixels).
struct SPLIT_VIEW_COLUMN {
    const char *heading;
    int16_t width;
};

// The beige grid from (layout->view_x, layout->view_y) to holder's right
// edge and bottom - 1, in rows of 20, its headings in row 0 ("Split" in
// "GRID_TITLE_BEIGE", the rest small and right-aligned). Not yet added to
// holder; null when it cannot be made.
WM_GRID *create_split_view_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout,
                                const SPLIT_VIEW_COLUMN *columns, size_t column_count);
