// roster_lists_layout.h - the roster tabs' panel grids, their kept list
// choices, the legend strip's text and the drop rule that turns a dragged
// player into a roster move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;
struct SMALL_PLAYER_LIST_STATE;

// The strip along the bottom edge: the legend and the release drop zone.
constexpr int ROSTER_STRIP_HEIGHT = 38;
constexpr int ROSTER_PANELS = 9;

struct ROSTER_GRID {
    int count = 0, columns = 1, rows = 1;
};
struct ROSTER_RECT {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The count and grid of the lists that fit a W by H content area; the
// Overview widens at 1361 pixels, the Minor Leagues tab at 1401.
ROSTER_GRID fit_roster_grid(int count, int width, int height, int width_threshold);
// The Overview's count before fitting: two for an affiliate or a team of a
// feeding league, else 5 with a waiver period (3 without) and one more for
// each affiliate.
int overview_list_count(const TEAM &team, const LEAGUE *rules);
// Each panel's inclusive corners in the content area, row by row.
std::vector<ROSTER_RECT> roster_panel_rects(const ROSTER_GRID &grid, int width, int height);
// The Overview's default list kinds for its positions, at most count.
std::vector<int16_t> overview_default_kinds(const TEAM &team, const LEAGUE *rules, int count);

// The kept list choices of a roster tab (5 Overview with its count, 6, 7,
// 8, 9, 41), the same for every team and page for the whole run; null for
// another tab.
SMALL_PLAYER_LIST_STATE *roster_list_states(int32_t tab, int count);

// The strip's text: "LEGEND: " and the items the rules league and the
// team call for, then the drop hint.
std::string roster_legend_text(const TEAM &team, const LEAGUE *rules);
// The playoff roster rules box text.
std::string playoff_rules_text(const TEAM &team, const LEAGUE &rules);
// Whether the team has a playoff roster now.
bool playoff_roster_applies(const TEAM &team, const LEAGUE *rules);

// A drop from a list of kind source on a list of kind target (0: no list,
// the strip or anywhere else) is a player action, a message or nothing.
constexpr int32_t ROSTER_DROP_NOTHING = 0;
constexpr int32_t ROSTER_DROP_OFF_WAIVERS_FIRST = -1;
constexpr int32_t ROSTER_DROP_OFF_SECONDARY_FIRST = -2;
constexpr int32_t ROSTER_DROP_INVALID = -3;
int32_t roster_drop_move(int source, int target);
