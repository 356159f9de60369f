// team_sub_league.cpp - the sub-league a team played in during a season.
#include "model/teams/team.h"

int32_t TEAM::get_sub_league_id_in_year(int32_t year) const
{
    for (int32_t i = 0; i < history.count(); ++i)
        if (const TEAM_HISTORY *season = history.get(i); season && season->year == year)
            return season->sub_league_id;
    return sub_league_id;
}
