// stats_table.h - what the season-by-season statistics views of both player
// screens share: which of the player's line lists a view shows, its column
// sets, the beige table under the menus, and what differs between the two
// screens.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/player_views/stats_view_menus.h"

class WM_GRID;
class WM_MENU;
class WM_SCREEN_OBJECT;

// The player's own lines, his real-life (imported) lines or their
// park-neutralized copies (the player page's third kind).
enum class STATS_LINES { OWN, REAL_LIFE, NEUTRALIZED };

// The fixed text columns: room for "162 Game AVG" and "HOM (AA)".
constexpr int16_t STATS_SPLIT_WIDTH = -80, STATS_TEAM_WIDTH = -58;

struct STATS_COLUMN {
    const char *heading;
    int16_t width;   // negative: pixels; positive: a share of the rest
};

struct STATS_VIEW_CONTEXT {
    STATS_MENU_TARGET menus;
    // The page's menu slots, filled with the menus made (may be null).
    WM_MENU **menu_slots = nullptr;
    int menu_slot_count = 0;
    // The game screen clears the team of its year totals and "TOTAL" (the
    // team cell then reads "-" or nothing); the player page's keep the team
    // of the last line added.
    bool totals_without_team = true;
};

// The beige table from (x, top) to holder's right and bottom edges, its
// first columns_shown columns laid out and headed in row 0 ("Split",
// "Team", "Year" and "Pos" in GRID_TITLE_BEIGE, the rest small and right).
// Null when the grid cannot be made.
WM_GRID *create_stats_table(WM_SCREEN_OBJECT *holder, int x, int top, const std::vector<STATS_COLUMN> &columns,
                            size_t columns_shown);
