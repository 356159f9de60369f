// team_batting_view.cpp - the season batting lines of one sub-league's
// teams, division by division in standings order, with their sum.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "ui/game/fatal_exit.h"
#include "utilities/number_text.h"

namespace {

// The view picks the current league, adds the sub-league menu and lets the shared table builder
// walk the teams. The builder asks a lines object for the cells of each team and for the total,
// and that object adds up the teams as they pass. Headings, widths and cells are matched by
// position alone, so a column has to be changed in all three.
const char *const TEAM_BATTING_HEADINGS[21] = {"G",   "PA", "AB", "H",  "2B", "3B", "HR",  "RBI", "R",   "BB", "IBB",
                                               "HP",  "K",  "SH", "SF", "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
// Two leading columns come before the 21 headed ones, which makes the 23 passed to the table.
const int16_t TEAM_BATTING_WIDTHS[23] = {-24, -140, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Gives 17 counts and then 4 rates with three decimals, 21 cells in the order of the headings.
std::vector<std::string> team_batting_cells(const BATTING_STATS &line)
{
    std::vector<std::string> cells;
    for (const int32_t value : {line.g, line.pa, line.ab, line.h, line.d, line.t, line.hr, line.rbi, line.r, line.bb,
                                line.ibb, line.hp, line.k, line.sh, line.sf, line.sb, line.cs})
        cells.emplace_back(int_text_ring(value).c_str());
    for (const double rate : {line.avg, line.obp, line.slg, line.ops})
        cells.emplace_back(double_to_string(rate, 3).c_str());
    return cells;
}

class TEAM_BATTING_LINES : public TEAM_TABLE_LINES {
public:
    std::vector<std::string> add_team(TEAM &team) override
    {
        // Asking for a team's cells also adds the team to the sum, so each team must be asked for
        // once, and total() after the last.
        sum.add_stats(team.season_stats.batting);
        return team_batting_cells(team.season_stats.batting);
    }
    std::vector<std::string> total() const override { return team_batting_cells(sum); }

private:
    BATTING_STATS sum;
};

}  // namespace

void LEAGUE_STATS_PAGE::create_team_batting_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_team_batting_view - invalid league id");
    add_sub_league_menu(*this, *league);
    TEAM_BATTING_LINES lines;
    add_team_table(*this, *league, 23, TEAM_BATTING_WIDTHS, TEAM_BATTING_HEADINGS, lines);
}
