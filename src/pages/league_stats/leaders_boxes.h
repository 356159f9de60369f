// leaders_boxes.h - the leaders boards' layout, shared by the batting,
// pitching and fielding leaders views and the spring and team boards: the
// filter menus, the box geometry, the slot frame and box panel, the leader
// block with picture and name, the ranked list rows and the name buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PLAYER;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The boxes of a board: W and H are the right and bottom of a box relative
// to its corner (a box is W + 1 by H + 1), N the rows of a box (the leader
// block and N - 1 list rows; 0 or less shows titles only).
struct LEADERS_GEOMETRY {
    int box_right = 0;
    int box_bottom = 0;
    int rows = 0;
    int first_top = 24;   // y of the first line of boxes
};

// Three rows of six boxes share the height less 32, two rows less 30.
LEADERS_GEOMETRY leaders_geometry(int content_width, int content_height, int box_rows);

struct LEADERS_RECT {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Box index from 0, six to a row, from the first top; boxes stand one pixel
// apart.
LEADERS_RECT leaders_box_rect(const LEADERS_GEOMETRY &geometry, int box_index);

// The rank a row shows: equal values share the number of the first of
// them, the next different value takes its own row number. The leader
// always takes rank 1, whatever its value. Innings rank on the whole
// innings only.
class LEADERS_RUNNING_RANK {
public:
    LEADERS_RUNNING_RANK(bool ascending, bool whole_only) : ascending_order(ascending), whole_only_values(whole_only) {}
    // Row from 1.
    int next(int row, double value);

private:
    bool ascending_order;
    bool whole_only_values;
    double running_value = 0;
    int running_rank = 0;
};

// How a value is written.
enum class LEADERS_FORMAT { INTEGER, DECIMALS_1, DECIMALS_2, DECIMALS_3, INNINGS, SIGNED_1 };
// INNINGS writes the whole innings and the thirds (245.2); SIGNED_1 puts a
// "+" before a value that shows above 0.0.
std::string leaders_value_text(LEADERS_FORMAT format, double value, int32_t whole = 0, int32_t thirds = 0);

// One listed player.
struct LEADERS_ROW {
    PLAYER *player = nullptr;
    double value = 0;
    std::string text;
};

// What a box shows beside its rows.
struct LEADERS_BOX_LOOK {
    const char *title = "";
    const char *suffix = "";
    bool ascending = false;
    bool whole_innings = false;
    int value_y = 30;   // the leader's large value text
    int name_y = 50;    // the leader's name button
    // The two summary lines under the leader's name; none when empty.
    std::string summary[2];
    // Whether a name is red by its team alone, a player without a team
    // then red for a manager without one (the leader's and the other rows').
    bool leader_red_without_team = false;
    bool rows_red_without_team = false;
    // The leader's large value text in place of his row text and the
    // suffix; unused when empty.
    std::string leader_value;
    // The list rows' value column, ending 2 pixels inside the box.
    int value_width = 46;
};

// The slot frame of a box, added to the content; returns it.
WM_SCRIPT *add_leaders_slot_frame(WM_SCREEN_OBJECT *content, const LEADERS_RECT &rect);
// The leader's team logo, 67 pixels square at the right of the slot frame,
// for a team that exists; nothing for another.
void add_leaders_team_logo(WM_SCRIPT *slot, const LEADERS_RECT &rect, int32_t team_id);
// The box panel over the slot frame with its title, leader block and list
// rows; returns the panel (owned by the content).
WM_SCRIPT *add_leaders_box(WM_SCREEN_OBJECT *content, const LEADERS_RECT &rect, int rows, const LEADERS_BOX_LOOK &look,
                           const std::vector<LEADERS_ROW> &list);

// "J. Smith, NYY": the team's abbreviation only for a player with a team.
std::string leaders_name_caption(const PLAYER &player);
// The team whose names are red; 0 when the active manager has none.
int32_t leaders_red_team_id();

// A filter menu in slot k (from 0) at y 0 of the content: 300 pixels wide,
// 302 apart. Its items call the page with command LEADERS_FILTER_COMMAND
// and the item id.
constexpr int32_t LEADERS_FILTER_COMMAND = 1;
WM_MENU *make_leaders_filter_menu(int slot, const std::string &caption);
// Adds an item, re-placing the popup.
void add_leaders_menu_item(WM_MENU *menu, const char *caption, int32_t item_id, bool separator_before);
// Stores a leaders menu's item value in the shared statistics choices
// (1-3 league scope, 6-8 pitching split, 10-13 players, 20-30 position);
// false for a value of none of them.
bool apply_leaders_menu_value(intptr_t value);
// The position's short name as the leaders menus spell it ("-" for none).
const char *leaders_position_name(int position);
