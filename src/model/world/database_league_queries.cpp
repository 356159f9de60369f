// database_league_queries.cpp - the league answers the statistics code asks
// of the loaded league: the sub-league a team plays in (the main league, a
// league's year and level are in database_texts.cpp).
#include "model/world/database.h"

#include "model/leagues/league.h"
#include "model/teams/team.h"

int32_t DATABASE::get_team_sub_league_index(int32_t team_id) const
{
    const TEAM *team = get_team(team_id);
    const LEAGUE *league = team ? get_league(team->league_id) : nullptr;
    if (!league)
        return 0;
    for (int32_t index = 0; index < league->sub_league_count(); ++index) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(index);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d)
            if (sub_league->get_division(d)->has_team(team_id))
                return index;
    }
    return 0;
}
