// team_foreigners.cpp - the team's counts of foreign hitters and pitchers
// on its active and playoff rosters, by its league's domestic rule.
#include "model/teams/team.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"

namespace {

// Answers how many foreign hitters or pitchers a team has by passing one of its roster arrays to
// its league, which applies the rule and returns both figures together. Each public method picks a
// roster and keeps one figure. Nothing is cached, and without a database or league the counts are
// those of an empty FOREIGNER_COUNTS.
FOREIGNER_COUNTS count_foreigners(const TEAM &team, const int32_t *list)
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(team.league_id) : nullptr;
    return league ? league->count_foreign_players(list, TEAM_ROSTER_SLOTS, &team) : FOREIGNER_COUNTS{};
}

}   // namespace

int16_t TEAM::count_foreign_hitters_active() const
{
    return static_cast<int16_t>(count_foreigners(*this, active_roster).foreign_hitters);
}

int16_t TEAM::count_foreign_pitchers_active() const
{
    return static_cast<int16_t>(count_foreigners(*this, active_roster).foreign_pitchers);
}

int16_t TEAM::count_foreign_hitters_playoff() const
{
    return static_cast<int16_t>(count_foreigners(*this, playoff_roster).foreign_hitters);
}

int16_t TEAM::count_foreign_pitchers_playoff() const
{
    return static_cast<int16_t>(count_foreigners(*this, playoff_roster).foreign_pitchers);
}
