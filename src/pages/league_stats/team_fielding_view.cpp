// team_fielding_view.cpp - the season fielding lines of one sub-league's
// teams, division by division in standings order, with their defensive
// efficiency and zone ratings, and their sum.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "reports/league/league_page_values.h"
#include "ui/game/fatal_exit.h"
#include "utilities/number_text.h"

namespace {

// Team rows and a total row are built from the same cell function, fed with one team's lines or
// with running sums. The lines object keeps fielding, pitching and zone rating sums side by side,
// because defensive efficiency needs both pitching and fielding counts. The table builder calls it
// team by team and then for the total, in that order. As the cells carry no names, their order has
// to match the headings.
const char *const TEAM_FIELDING_HEADINGS[15] = {"G",   "IP",  "PO", "A",       "DP", "TP",  "E", "PCT",
                                                "RNG", "DEF", "ZR", "SB Att.", "CS", "CS%", "PB"};
// Two leading columns and the 15 headed ones make the 17 passed to the table.
const int16_t TEAM_FIELDING_WIDTHS[17] = {-24, -140, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The zone rating arrives as finished text because its format differs: team rows use the signed
// one, the total a plain decimal.
std::vector<std::string> team_fielding_cells(const FIELDING_STATS &line, double defensive_efficiency,
                                             const std::string &zone_rating)
{
    std::vector<std::string> cells = {int_text_ring(line.g).c_str(), innings_text(line.ip, line.ipf)};
    for (const int32_t value : {line.po, line.a, line.dp, line.tp, line.e})
        cells.emplace_back(int_text_ring(value).c_str());
    cells.emplace_back(double_to_string(line.pct, 3).c_str());
    cells.emplace_back(double_to_string(line.range, 2).c_str());
    cells.emplace_back(double_to_string(defensive_efficiency, 3).c_str());
    cells.push_back(zone_rating);
    cells.emplace_back(int_text_ring(line.sba).c_str());
    cells.emplace_back(int_text_ring(line.rto).c_str());
    // The rate is held as a fraction and shown as a percentage: 0.285 becomes "28.5".
    cells.emplace_back(double_to_string(line.rtop * 100, 1).c_str());
    cells.emplace_back(int_text_ring(line.pb).c_str());
    return cells;
}

class TEAM_FIELDING_LINES : public TEAM_TABLE_LINES {
public:
    std::vector<std::string> add_team(TEAM &team) override
    {
        const FIELDING_STATS &fielding = team.season_stats.fielding;
        const PITCHING_STATS &pitching = team.season_stats.pitching;
        // Worked out once, so the cell and the sum are sure to use the same value.
        const double zone_rating = team.sum_player_defense();
        fielding_sum.add_stats(fielding);
        pitching_sum.add_stats(pitching);
        zone_rating_sum += zone_rating;
        return team_fielding_cells(fielding, team_defensive_efficiency(pitching, fielding),
                                   leaders_value_text(LEADERS_FORMAT::SIGNED_1, zone_rating));
    }
    std::vector<std::string> total() const override
    {
        // Efficiency is worked out anew from the summed counts and not averaged over the teams, so
        // a team with more balls in play weighs more.
        return team_fielding_cells(fielding_sum, team_defensive_efficiency(pitching_sum, fielding_sum),
                                   double_to_string(zone_rating_sum, 1).c_str());
    }

private:
    FIELDING_STATS fielding_sum;
    PITCHING_STATS pitching_sum;
    double zone_rating_sum = 0;
};

}  // namespace

double team_defensive_efficiency(const PITCHING_STATS &pitching, const FIELDING_STATS &fielding)
{
    // Batters faced less those who were hit, walked, struck out or homered. With 1000 faced, 10
    // hit, 80 walks, 200 strikeouts and 30 home runs, 680 remain; 230 hits and 8 on errors then
    // give 1 - 208 / 680, about 0.694.
    const double in_play = pitching.bf - pitching.hp - pitching.bb - pitching.k - pitching.hra;
    // A team that has not yet pitched has nothing in play; it gets 0 instead of a division by
    // zero.
    if (in_play < 1)
        return 0;
    return 1 - (fielding.roe + pitching.ha - pitching.hra) / in_play;
}

void LEAGUE_STATS_PAGE::create_team_fielding_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_team_fielding_view - invalid league id");
    add_sub_league_menu(*this, *league);
    // The sums start empty with each build and last only for this call, so a rebuilt view does not
    // count teams twice.
    TEAM_FIELDING_LINES lines;
    add_team_table(*this, *league, 17, TEAM_FIELDING_WIDTHS, TEAM_FIELDING_HEADINGS, lines);
}
