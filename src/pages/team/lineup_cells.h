// lineup_cells.h - what the lineup, depth chart and pitching staff tabs of
// the team page share: the lineup kinds' texts, their command ids, the
// draggable name cells, the "Starts" lists and the holder menus.
#pragma once

#include <cstdint>
#include <string>

class PLAYER;
class TEAM_PAGE;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCREEN_OBJECT;

// Commands of the three tabs' menus and controls; k is a lineup kind.
enum LINEUP_TAB_COMMAND : int32_t {
    LC_ASK_MANAGER_FOR_LINEUP = 54,          // + k
    LC_ASK_MANAGER_FOR_ALL_CHARTS = 59,
    LC_ASK_MANAGER_FOR_CHART = 60,           // + k
    LC_ASK_MANAGER_FOR_STAFF = 70,
    LC_CLEAR_LINEUP = 90,                    // + k
    LC_CLEAR_ALL_LINEUPS = 95,
    LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS = 96,
    LC_ASK_BENCH_COACH_FOR_LINEUP = 100,     // + k
    LC_CLEAR_DEPTH_CHART = 110,              // + k
    LC_CLEAR_ALL_DEPTH_CHARTS = 115,
    LC_ASK_BENCH_COACH_FOR_ALL_CHARTS = 116,
    LC_ASK_BENCH_COACH_FOR_CHART = 120,      // + k
    LC_CLEAR_PITCHING_STAFF = 130,
    LC_ASK_BENCH_COACH_FOR_STAFF = 140,
    LC_ROTATION_SIZE = 150,
    LC_ROTATION_MODE = 151,
    LC_NEXT_STARTER = 152,
    LC_SPOT_STARTER_PERCENTAGE = 175,        // extra: the spot starter 0 or 1
    LC_GENERATE_DEPTH_CHART = 191,           // value k
    LC_GENERATE_ALL_DEPTH_CHARTS = 192,
    LC_COPY_LINEUP = 194,                    // value k
    LC_PASTE_LINEUP = 195,
    LC_COPY_DEPTH_CHART = 198,
    LC_PASTE_DEPTH_CHART = 199,
    LC_STARTS = 300,                         // + position; extra: the sub
    LC_ASK_MANAGER_FOR_ALL_LINEUPS = 410,
};

constexpr int LINEUP_TAB_KINDS = 4;
constexpr int LINEUP_TAB_SLOTS = 9;
constexpr int FIRST_FIELD_POSITION = 2;   // catcher
constexpr int DH_POSITION = 10;
// A dragged name's third value, whatever its source.
constexpr intptr_t LINEUP_DRAG_MARK = 255;

// "versus RHP" .. "versus LHP + DH", and the lineup grid's heading form
// "vs. RHP+DH".
const char *lineup_kind_text(int kind);
const char *lineup_kind_heading(int kind);
// The last position a kind's depth chart shows: right field, or the
// designated hitter with kinds 2 and 3.
int last_chart_position(int kind);

// The player an id names, when he exists and is not deleted.
PLAYER *lineup_tab_player(int32_t player_id);

// A name button in the cell that opens the player's page, his action menu
// on a right-click, and drags him with the source code.
WM_BUTTON *set_dragged_player_cell(WM_GRID *grid, int column, int row, const PLAYER &player,
                                   const std::string &caption, const char *style, intptr_t source_code);
// An empty cell of the style; the object the grid holds there.
WM_SCREEN_OBJECT *set_empty_lineup_cell(WM_GRID *grid, int column, int row, const char *style);
// The lineup tab's headings: GRID_TITLE, or its small form where the
// content is too narrow for "Lineup versus RHP" and "Depth Starter".
const char *lineup_title_style(int content_width);
// A centred text cell.
void set_lineup_text_cell(WM_GRID *grid, int column, int row, const std::string &text, const char *style);

// A "Starts" list of the depth chart's position and sub, its code
// selected without firing; null when it cannot be made.
WM_LIST_BOX *make_starts_list(int position, int sub, int16_t starts_code);
// A drop-down list of the dialog styles reporting to the page with the
// command and extra, 18 pixels high.
WM_LIST_BOX *make_lineup_tab_list(int32_t command, intptr_t extra, int width);

// The holder area's "Action" or "Clear" menu; the program ends when it
// cannot be made. The message names the class the menus once lived in.
WM_MENU *make_lineup_holder_menu(const char *caption, const char *fatal_text);
void add_lineup_menu_item(WM_MENU *menu, const std::string &caption, int32_t command, intptr_t value,
                          bool separator, bool enabled = true);
