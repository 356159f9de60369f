// family_leaders_board.h - the leaders boards of the spring page and the
// team page: their category tables, box heights and first tops, and one
// builder that lays a board out through the shared leaders boxes, with the
// list of each box from the caller.
#pragma once

#include <cstdint>
#include <functional>

#include "pages/league_stats/leaders_boxes.h"

class PTRARRAY;
class WM_SCREEN_OBJECT;

enum class FAMILY_BOARD { SPRING_BATTING, SPRING_PITCHING, TEAM_BATTING, TEAM_PITCHING, TEAM_FIELDING };

// One category: its title, short label, statistic code, format and order.
struct FAMILY_CATEGORY {
    const char *title;
    const char *suffix;
    int code;
    LEADERS_FORMAT format;
    bool ascending;
};

// The boxes of the board: 18, or 12 for fielding.
int family_box_count(FAMILY_BOARD board);
// Box index from 0; box 5 (index 4) of a pitching board follows the
// players choice, box 18 the board.
FAMILY_CATEGORY family_category(FAMILY_BOARD board, int box_index, int32_t players_choice);
// Spring boards three lines from y 26 sharing the height less 32; the team
// batting board from y 0 sharing the height less 4; the team pitching board
// from y 24, the team fielding board two lines from y 24.
LEADERS_GEOMETRY family_geometry(FAMILY_BOARD board, int content_width, int content_height);

// Fills the list with the box's players for its code, best first.
using FAMILY_LIST_SOURCE = std::function<void(PTRARRAY *list, int code)>;
// Adds the board's boxes to the content; returns how many boxes list a
// player.
int build_family_board(WM_SCREEN_OBJECT *content, FAMILY_BOARD board, int32_t players_choice,
                       const FAMILY_LIST_SOURCE &source);
