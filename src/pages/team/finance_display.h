// finance_display.h - how the front office tabs show money: the money text,
// the sign colours, the "None" rule, the operator cells, the column width
// lists, the league ranks with ties, and rows of cells that a grid is then
// filled from, so the figures can be checked without a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The column width lists: a positive entry a share of the free width, a
// negative one a fixed width in pixels. RANK is the advanced info's
// [3, -40, 2].
enum class FINANCE_WIDTHS { A, B, C, D, E, F, G, RANK };
const int16_t *finance_widths(FINANCE_WIDTHS list, int *count);

// One cell after the label: its text and style set name.
struct FINANCE_CELL {
    std::string text;
    const char *style = "GRID_ENTRY_RIGHT";
};

// One grid row: the label in column 0 (a title's text already upper-cased,
// or a player's link caption), then the cells; an unused row stays empty.
struct FINANCE_ROW {
    FINANCE_WIDTHS widths = FINANCE_WIDTHS::A;
    std::string label;
    const char *label_style = "PANEL_PROFILE_LABEL";
    std::vector<FINANCE_CELL> cells;
    int height = 20;               // 8 for a spacer row
    bool rule_below = false;       // a grey sum rule under the value half
    PLAYER *player = nullptr;      // the label links to him
    bool used = false;
};
using FINANCE_ROWS = std::vector<FINANCE_ROW>;

// The money text of DATABASE::format_money, the amount kept within 32 bits.
std::string finance_money_text(int64_t amount);
// Red below zero, green above, plain at zero.
FINANCE_CELL signed_money_cell(int64_t amount);
// "None" at zero (and below), green money above.
FINANCE_CELL none_rule_cell(int64_t amount);
FINANCE_CELL money_cell(int64_t amount, const char *style = "GRID_ENTRY_RIGHT");
FINANCE_CELL plus_cell();
FINANCE_CELL minus_cell();
FINANCE_CELL equals_cell(const char *style = "GRID_ENTRY");
// The three narrow cells "+", "/", "-": the amount may add or subtract.
void add_three_sign_cells(std::vector<FINANCE_CELL> *cells);

// Rows set at index, the rows before it made empty.
FINANCE_ROW &finance_row_at(FINANCE_ROWS *rows, size_t index);
FINANCE_ROW &title_row_at(FINANCE_ROWS *rows, size_t index, const std::string &title);
// The text of the row's cell, "" when it has none (tests and checks).
std::string finance_cell_text(const FINANCE_ROWS &rows, size_t row, size_t cell);

// Fills the grid, already added to parent, from row 0: widths, heights,
// labels, cells and player links; then each sum rule as a grey strip two
// pixels high in parent from rule_left to rule_right at its row's bottom.
void fill_finance_grid(WM_GRID *grid, const FINANCE_ROWS &rows, WM_SCREEN_OBJECT *parent, int rule_left,
                       int rule_right);

// A team's place among the league's teams by one value: equal values share
// the better rank (1, 2, 2, 4); tied when another team has the same value.
struct TEAM_VALUE {
    int32_t team_id = 0;
    double value = 0;
};
struct TEAM_RANK {
    int rank = 0;   // 0 when the team is not in the list
    bool tied = false;
};
TEAM_RANK rank_team_value(const std::vector<TEAM_VALUE> &values, int32_t team_id, bool largest_first);
// "1st", "t-4th"; "" for rank 0.
std::string team_rank_text(const TEAM_RANK &rank);

// Rounding half away from zero, as every shown average and share.
int64_t round_money(double amount);
// The league's teams as its sub leagues and divisions list them.
std::vector<TEAM *> finance_league_teams(const LEAGUE &league);
// The player's salary as the payroll counts it: his major-league contract's
// salary for the year being played, 0 without one or on a minor-league one.
int32_t player_salary_now(const PLAYER &player);
