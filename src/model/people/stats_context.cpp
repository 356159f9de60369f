// stats_context.cpp - the loaded league's further answers for the
// recording, totals and WAR code.
#include "model/people/stats_context.h"

#include "model/leagues/league.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Answers level, park and sub-league questions by finding the league or team through
// stats_league.h and giving a neutral value when that lookup returns null.
constexpr int32_t NO_TEAM = -2;

} // namespace

uint8_t stats_league_level(int32_t league_id)
{
    const LEAGUE *league = stats_league(league_id);
    return league ? league->league_level : 0;
}

PARK *stats_park_of(const TEAM *team)
{
    DATABASE *database = stats_database();
    // The team is read only after both pointers pass, so either may be null and the result is then
    // null.
    return database && team ? database->get_park(team->park_id) : nullptr;
}

int32_t stats_team_sub_league(int32_t team_id)
{
    const TEAM *team = stats_team(team_id);
    return team ? team->sub_league_id : NO_TEAM;
}

int32_t stats_team_sub_league_in_year(int32_t team_id, int32_t year)
{
    const TEAM *team = stats_team(team_id);
    return team ? team->get_sub_league_id_in_year(year) : NO_TEAM;
}
