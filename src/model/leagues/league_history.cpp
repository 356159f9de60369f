// league_history.cpp - a season archive and its copy of the league's structure.
#include "model/leagues/league_history.h"

#include "model/leagues/league.h"

LEAGUE_HISTORY::LEAGUE_HISTORY(const LEAGUE &league) : league_id(league.league_id)
{
    copy_league_structure(league);
}

void LEAGUE_HISTORY::copy_league_structure(const LEAGUE &league)
{
    for (int32_t i = 0; i < league.sub_league_count(); ++i)
        sub_leagues.add(league.get_sub_league(i)->copy());
}
