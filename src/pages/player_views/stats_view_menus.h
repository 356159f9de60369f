// stats_view_menus.h - the selection menus above the statistics tables of
// both player screens: "View" (the table's form), "League Scope" and
// "Splits". Every item hands its code to the screen's callback (the game
// page's or the player page's handle_callback), which stores the choice and
// rebuilds the page.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/toolkit/screen_object.h"

class WM_MENU;

enum class STATS_MENU { BATTING_VIEW, PITCHING_VIEW, LEAGUE_SCOPE, SPLITS };

struct STATS_MENU_ITEM {
    const char *caption;
    int32_t code;
    bool separator_before;
};

// Where the items report and what a menu that cannot be made says.
struct STATS_MENU_TARGET {
    WM_CALLBACK callback = nullptr;   // (item, user_data, code)
    intptr_t user_data = 0;
    const char *failure = "GAME_PAGE:: undable to create view menu";
};

const char *stats_menu_caption(STATS_MENU menu);
std::vector<STATS_MENU_ITEM> stats_menu_items(STATS_MENU menu);

// The menus in one row from (x, 0) of holder, each the previous one's width
// and the skin's menu gap further on; a menu that cannot be made ends the
// program with the target's failure text. The made menus go into menus (up
// to count of them); the result is the height of the last menu.
int add_stats_menu_row(WM_SCREEN_OBJECT *holder, int x, const std::vector<STATS_MENU> &row,
                       const STATS_MENU_TARGET &target, WM_MENU **menus, int count);
