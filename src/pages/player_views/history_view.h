// history_view.h - a player's history on both player screens: his award
// summary and dated award listing (major leagues, then minor leagues), his
// leaderboard appearances, and his history text under six category tabs.
// The scrolling rich text of the bottom half is shared with the scouting
// reports view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/screen_object.h"

class DATABASE;
class PLAYER;
class WM_SCREEN_OBJECT;

// One row of the awards or leaderboard grid: a title across the grid, or
// one or two texts.
struct HISTORY_ROW {
    bool title = false;
    std::string first, second;
    std::string style;
};

std::vector<HISTORY_ROW> history_award_rows(const DATABASE &database, const PLAYER &player);
std::vector<HISTORY_ROW> history_leaderboard_rows(const PLAYER &player);
// A leader value as the category shows it: whole numbers rounded with
// halves away from zero, else with the category's decimals.
std::string leaderboard_value_text(int category, double value);

// What differs between the two screens.
struct HISTORY_VIEW_CONTEXT {
    // The tab buttons report (command, tab index 0..5) through this.
    WM_CALLBACK tab_callback = nullptr;
    intptr_t tab_command = 262;
    bool beige_tab_row = false;   // the player page's tab row is beige
    // The lower half's box, and a label over all of it (none when null).
    const char *box_style = "BOX_STATS";
    const char *box_backdrop = nullptr;
    // False: the upper half alone; the caller puts its editor below.
    bool reader = true;
    const char *failure = "GAME_PAGE::create_player_history_view - unable to create hyper text";
};

// The whole view over holder from x 0; filter is the tab shown (0 all, 1
// general, 2 accomplishments, 3 awards, 4 injuries, 5 scouting).
void create_history_view(WM_SCREEN_OBJECT *holder, const PLAYER &player, int filter,
                         const HISTORY_VIEW_CONTEXT &context);

// Rich text in style "BLACK" at (4, 24) of box, box's width - 8 wide and
// its height - 28 high; taller text scrolls in a grid there. Ends the
// program with failure when the text area cannot be made. Returns the
// text area.
WM_SCREEN_OBJECT *add_box_rich_text(WM_SCREEN_OBJECT *box, const std::string &text, const char *failure);
