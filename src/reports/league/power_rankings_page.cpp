// power_rankings_page.cpp - the power rankings page of a league.
#include "reports/league/power_rankings_page.h"

#include <cmath>
#include <map>
#include <string>

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "news/composers/power_rankings.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// Ranks a league's teams by their power rankings and writes one row per team in ranked order. Last
// week's ranks are copied out first, then the ranking is computed and the list sorted, and only
// then are rows filled from the points and tendency marks now stored in the teams, so these steps
// can't be swapped. The rank shown is the team's position in the sorted list, not a stored field.
std::string rank_text(int rank)
{
    // Rank 0 stands for no rank, so a first place team without a rank last week reads "1st  (-)".
    return rank == 0 ? "-" : get_ordinal_text(rank).c_str();
}

void set_line_tokens(TEMPLATES_ENGINE &line, const TEAM &team, int rank, int rank_last_week)
{
    line.set_token("RankLastWeek", (rank_text(rank) + "  (" + rank_text(rank_last_week) + ")").c_str());
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_text_token("Team_Name", team.get_name_copy(false).c_str());
    line.set_token("Points", std::to_string(std::lround(team.power_ranking_points)).c_str());
    line.set_token("Tendency", team.power_ranking_tendency.c_str());
    line.set_token("Record", won_lost_text(team.w, team.l).c_str());
    line.set_token("PCT", double_to_string(team.pct, 3).c_str());
    line.set_token("AVG", double_to_string(team.season_stats.batting.avg, 3).c_str());
    line.set_token("ERA", double_to_string(team.season_stats.pitching.era, 2).c_str());
    // The expected record rests on runs scored and allowed over the games played. Diff is real
    // wins minus expected ones: 50 wins against 46 expected give 4, and a negative number means
    // fewer wins than the runs suggest.
    const EXPECTED_RECORD expected =
        expected_record(team.g, team.season_stats.batting.r, team.season_stats.pitching.r);
    line.set_token("PytRec", won_lost_text(expected.wins, expected.losses).c_str());
    line.set_token("Diff", std::to_string(team.w - expected.wins).c_str());
    line.set_token("CLASS", rank % 2 == 1 ? "g" : "");
}

}   // namespace

std::string make_team_power_rankings_page(int32_t league_id, bool weekly)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_team_power_rankings_page.html"),
                           "league_team_power_rankings_page.tpl", "Team Power Rankings"};
    return write_league_page(league_id, page, [weekly](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        PTRARRAY teams;
        league.get_teams(&teams, true);
        // The ranks of last week as the page shows them, before a weekly
        // ranking puts this week's in their place.
        std::map<int32_t, int> last_week;
        for (int32_t i = 0; i < teams.count(); ++i)
            last_week[teams.get_as<TEAM>(i)->team_id] = teams.get_as<TEAM>(i)->power_ranking_last_week;
        compute_power_rankings(&league, weekly);
        sort_teams_by_power_ranking(&teams);
        // One template serves every row; set_line_tokens sets its whole set of tokens each time,
        // so nothing of the previous team remains.
        TEMPLATES_ENGINE &line = league_page_template("league_team_power_rankings_line.tpl");
        std::string lines;
        for (int32_t i = 0; i < teams.count(); ++i) {
            const TEAM &team = *teams.get_as<TEAM>(i);
            set_line_tokens(line, team, static_cast<int>(i) + 1, last_week[team.team_id]);
            append_filled_piece(&line, &lines);
        }
        engine.set_token("LINES", lines.c_str());
    });
}
