// league_history_queries.cpp - what the history pages ask of a league: the
// totals of a sub league in a year, the champions of a year, and the first
// year of its history.
#include "model/leagues/league.h"

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// The team of a final-round fixture that played in the sub league that year.
int32_t final_team_of_sub_league(const PLAYOFF_FIXTURE &fixture, int32_t year, int32_t sub_league_index)
{
    // Without a database no team can be looked up, and the result is 0, as when neither team
    // matches.
    const DATABASE *database = app_state.database;
    for (int32_t team_id : {fixture.team_id0, fixture.team_id1}) {
        const TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
        // Asks for the sub league of that year, not today's, because a team may have changed sub
        // leagues since.
        if (team && team->get_sub_league_id_in_year(year) == sub_league_index)
            return team_id;
    }
    return 0;
}

} // namespace

// The result is left in the league's work_ members, where the next call overwrites it. They are
// blanked first, so a year or sub league that matches nothing yields empty totals instead of those
// of an earlier call.
void LEAGUE::compute_sub_league_totals(int32_t year, int32_t sub_league_index)
{
    work_batting_stats = BATTING_STATS();
    work_pitching_stats[0] = PITCHING_STATS();
    work_fielding_stats = FIELDING_STATS();
    // The running season is summed from the teams' own season lines; other years come from the
    // archives.
    if (year == season_year) {
        PTRARRAY teams;
        get_sub_league_teams(&teams, sub_league_index);
        for (int32_t i = 0; i < teams.count(); ++i) {
            const TEAM *team = teams.get_as<TEAM>(i);
            work_batting_stats.add_stats(team->season_stats.batting);
            work_pitching_stats[0].add_stats(team->season_stats.pitching);
            work_fielding_stats.add_stats(team->season_stats.fielding);
        }
        return;
    }
    // The archive arrays have two entries, so another index must stop here, with the totals
    // already blank.
    if (sub_league_index < 0 || sub_league_index >= LEAGUE_HISTORY_SUB_LEAGUES)
        return;
    // The loop does not stop at the first match: two archives of the same year would be added
    // together.
    for (int32_t i = 0; i < histories.count(); ++i) {
        const LEAGUE_HISTORY *history = histories.get(i);
        if (!history || history->year != year)
            continue;
        work_batting_stats.add_stats(history->batting_stats[sub_league_index]);
        work_pitching_stats[0].add_stats(history->pitching_stats[sub_league_index]);
        work_fielding_stats.add_stats(history->fielding_stats[sub_league_index]);
    }
}

// 0 stands both for a year without an archive and for an archive without a champion.
int32_t LEAGUE::get_champion(int32_t year) const
{
    const LEAGUE_HISTORY *history = find_league_history(year);
    return history ? history->winner : 0;
}

int32_t LEAGUE::get_sub_league_champion(int32_t year, int32_t sub_league_index) const
{
    // With a single sub league its champion is the league's, so the fixtures need not be searched.
    if (sub_league_count() == 1)
        return get_champion(year);
    for (int32_t i = 0; i < histories.count(); ++i) {
        const LEAGUE_HISTORY *history = histories.get(i);
        if (!history || history->year != year)
            continue;
        // Searches from the last fixture back. Rounds count from 0 and max_round from 1: with
        // max_round 4 the final is the fixture whose round is 3.
        for (int32_t f = history->fixtures.count() - 1; f >= 0; --f) {
            const PLAYOFF_FIXTURE *fixture = history->fixtures.get(f);
            if (!fixture || fixture->round + 1 != history->max_round)
                continue;
            // Reaching the final is enough; whether the team won it is not asked. An id of 0 fails
            // the condition, and the search goes on.
            if (const int32_t team_id = final_team_of_sub_league(*fixture, year, sub_league_index))
                return team_id;
        }
    }
    return 0;
}

// Takes the first archive without comparing years, so it relies on the list being kept oldest
// first. Without one, history starts with the running season.
int32_t LEAGUE::get_first_history_year() const
{
    const LEAGUE_HISTORY *first = histories.count() > 0 ? histories.get(0) : nullptr;
    return first ? first->year : season_year;
}
