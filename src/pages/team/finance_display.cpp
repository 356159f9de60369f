// finance_display.cpp - the money cells, width lists, ranks and grid rows
// the front office tabs share.
#include "pages/team/finance_display.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_home_layout.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// Each list starts with the label column; the entries after it size the value cells. In {3, -46,
// 2} on a grid 346 pixels wide, 46 are taken first and the other 300 split 3 to 2, giving 180, 46
// and 120. Keeping 3 and 2 at the ends holds the label and money columns in the same proportion
// when the middle changes.
constexpr int16_t FINANCE_LIST_A[] = {1};
constexpr int16_t FINANCE_LIST_B[] = {1, 1};
constexpr int16_t FINANCE_LIST_C[] = {1, 1, 1};
constexpr int16_t FINANCE_LIST_D[] = {5, 3};
constexpr int16_t FINANCE_LIST_E[] = {3, -16, 2};
constexpr int16_t FINANCE_LIST_F[] = {3, -46, 2};
// The three signs need 16 pixels each to be read beside their cell gaps.
constexpr int16_t FINANCE_LIST_G[] = {3, -16, -16, -16, 2};
constexpr int16_t FINANCE_LIST_RANK[] = {3, -40, 2};
constexpr int FINANCE_RULE_HEIGHT = 2;

// Narrowing an out-of-range int64_t directly would change the amount, even its sign. Clamping
// first turns 3,000,000,000 into 2,147,483,647 instead.
int32_t finance_clamp_to_int32(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The count written here must equal the length of the returned array, since fill_finance_grid
// passes both to the grid and uses the count to decide how many cells fit. The arrays are static,
// so the caller must not free them.
const int16_t *finance_widths(FINANCE_WIDTHS list, int *count)
{
    switch (list) {
    case FINANCE_WIDTHS::A: *count = 1; return FINANCE_LIST_A;
    case FINANCE_WIDTHS::B: *count = 2; return FINANCE_LIST_B;
    case FINANCE_WIDTHS::C: *count = 3; return FINANCE_LIST_C;
    case FINANCE_WIDTHS::D: *count = 2; return FINANCE_LIST_D;
    case FINANCE_WIDTHS::E: *count = 3; return FINANCE_LIST_E;
    case FINANCE_WIDTHS::F: *count = 3; return FINANCE_LIST_F;
    case FINANCE_WIDTHS::G: *count = 5; return FINANCE_LIST_G;
    case FINANCE_WIDTHS::RANK: *count = 3; return FINANCE_LIST_RANK;
    }
    *count = 1;
    // Reached for a value outside the enum, which then gets the one-column layout.
    return FINANCE_LIST_A;
}

std::string finance_money_text(int64_t amount)
{
    const DATABASE *database = app_state.database;
    // Without a database there is no money format, so the plain digits are returned, and they are
    // not clamped.
    if (!database)
        return std::to_string(amount);
    return database->format_money(finance_clamp_to_int32(amount)).c_str();
}

// The cell keeps the style pointer itself, not a copy of the name, so the string must outlive the
// cell. String literals meet this.
FINANCE_CELL money_cell(int64_t amount, const char *style)
{
    return {finance_money_text(amount), style};
}

FINANCE_CELL signed_money_cell(int64_t amount)
{
    // The colour follows the full 64-bit amount, before finance_money_text clamps it for display.
    return money_cell(amount, amount < 0 ? "GRID_ENTRY_RED_RIGHT" : amount > 0 ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RIGHT");
}

FINANCE_CELL none_rule_cell(int64_t amount)
{
    if (amount <= 0)
        return {"None", "GRID_ENTRY_RIGHT"};
    return money_cell(amount, "GRID_ENTRY_GREEN_RIGHT");
}

FINANCE_CELL plus_cell()
{
    return {"+", "GRID_ENTRY_GREEN_RIGHT"};
}

FINANCE_CELL minus_cell()
{
    return {"-", "GRID_ENTRY_RED_RIGHT"};
}

FINANCE_CELL equals_cell(const char *style)
{
    return {"=", style};
}

void add_three_sign_cells(std::vector<FINANCE_CELL> *cells)
{
    cells->push_back(plus_cell());
    cells->push_back({"/", "GRID_ENTRY_RIGHT"});
    cells->push_back(minus_cell());
}

// Grows the list when needed, so index 4 on an empty list creates rows 0 to 4 and marks just row 4
// as used. The returned reference is valid until the list grows again: finish filling one row
// before asking for a higher one, or the reference may dangle.
FINANCE_ROW &finance_row_at(FINANCE_ROWS *rows, size_t index)
{
    if (rows->size() <= index)
        rows->resize(index + 1);
    FINANCE_ROW &row = (*rows)[index];
    row.used = true;
    return row;
}

// List A has a single column, so any cells added to a title row are not written by
// fill_finance_grid. Cells already in a reused row are left in place.
FINANCE_ROW &title_row_at(FINANCE_ROWS *rows, size_t index, const std::string &title)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = FINANCE_WIDTHS::A;
    row.label = upper_case_text(title);
    row.label_style = "GRID_TITLE_LEFT";
    return row;
}

// The cell index leaves out the label, so cell 0 is what the grid shows in column 1.
std::string finance_cell_text(const FINANCE_ROWS &rows, size_t row, size_t cell)
{
    if (row >= rows.size() || cell >= rows[row].cells.size())
        return "";
    return rows[row].cells[cell].text;
}

// Works in two passes: the first writes the rows and notes which need a rule, the second places
// the rules from the rectangles of the filled grid.
void fill_finance_grid(WM_GRID *grid, const FINANCE_ROWS &rows, WM_SCREEN_OBJECT *parent, int rule_left,
                       int rule_right)
{
    std::vector<int> ruled_rows;
    for (size_t index = 0; index < rows.size(); ++index) {
        const FINANCE_ROW &row = rows[index];
        const int row_number = static_cast<int>(index);
        int count = 0;
        // An unused row falls back to one column and still gets its empty label written, which
        // keeps row numbers equal to list indices.
        const int16_t *widths = finance_widths(row.used ? row.widths : FINANCE_WIDTHS::A, &count);
        grid->set_column_widths(count, widths);
        grid->set_row_height(row.height);
        if (row.player)
            set_player_link_cell(grid, 0, row_number, *row.player, row.label);
        else
            grid->set_cell_text(0, row_number, row.label.c_str(), team_style(row.label_style));
        // The row's own height is in force while its label is written; the standard 20 is back
        // before its value cells.
        grid->set_row_height(20);
        // Cells beyond the width list are dropped. With list D the count is 2, so just cells[0] is
        // written, to column 1.
        for (size_t column = 0; column < row.cells.size() && static_cast<int>(column) + 1 < count; ++column)
            grid->set_cell_text(static_cast<int>(column) + 1, row_number, row.cells[column].text.c_str(),
                                team_style(row.cells[column].style));
        if (row.rule_below)
            ruled_rows.push_back(row_number);
    }
    for (int row : ruled_rows) {
        // The grid's rectangles are the screen's; the rule is placed in the parent.
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rectangle(0, row, &x1, &y1, &x2, &y2);
        // The strip's ends are inclusive, hence the minus 1 below. With y2 at 530 and the parent
        // at 100, it covers 430 and 431.
        const int bottom = y2 - parent->y;
        auto *rule = new (std::nothrow) WM_SCRIPT(get_style_set(nullptr, "GREY_BACKGROUND"), rule_left, bottom,
                                                  rule_right, bottom + FINANCE_RULE_HEIGHT - 1, "");
        if (rule)
            parent->add_child(rule, true);
    }
}

// Counts the strictly better teams and adds one. For 100, 80, 80, 60 with the largest first,
// either 80 has one team above it and ranks 2, tied; the 60 has three and ranks 4. With
// largest_first false the smallest value ranks first.
TEAM_RANK rank_team_value(const std::vector<TEAM_VALUE> &values, int32_t team_id, bool largest_first)
{
    TEAM_RANK rank;
    const auto own = std::find_if(values.begin(), values.end(),
                                  [team_id](const TEAM_VALUE &entry) { return entry.team_id == team_id; });
    // A team missing from the list keeps rank 0, which team_rank_text shows as empty text.
    if (own == values.end())
        return rank;
    int better = 0;
    for (const TEAM_VALUE &entry : values) {
        if (entry.team_id == team_id)
            continue;
        if (entry.value == own->value)
            rank.tied = true;
        else if (largest_first ? entry.value > own->value : entry.value < own->value)
            ++better;
    }
    rank.rank = better + 1;
    return rank;
}

std::string team_rank_text(const TEAM_RANK &rank)
{
    return rank.rank > 0 ? team_home_rank_text(rank.rank, rank.tied) : "";
}

// NaN and infinities become 0. Other values are clamped to 9.0e18 either way before the cast,
// because converting a double outside the int64_t range is undefined.
int64_t round_money(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    return static_cast<int64_t>(std::round(std::clamp(amount, -9.0e18, 9.0e18)));
}

int32_t player_salary_now(const PLAYER &player)
{
    // What the payroll counts: a running major-league contract's salary;
    // a minor-league contract costs the organisation nothing here.
    const PLAYER_CONTRACT &contract = player.contract;
    return contract.years > 0 ? contract.current_salary() : 0;
}

// Null entries are left out, so callers may dereference each team; the order of the league's own
// list is kept.
std::vector<TEAM *> finance_league_teams(const LEAGUE &league)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    return teams;
}
