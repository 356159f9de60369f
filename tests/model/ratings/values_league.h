// values_league.h - the loaded league of the values, grades and fatigue
// tests: the shared loaded-league fixture with its world dated 10 June 2020
// and leagues of a given id, level and parent in that regular season.
#pragma once

#include "support/loaded_league.h"

class ValuesLeague : public LoadedLeagueFixture {
protected:
    ValuesLeague() { world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10)); }

    WORLD &world() { return *loaded.world; }

    // Leagues are added in id order, from 1.
    LEAGUE &add_league(uint8_t level, int32_t parent_league_id = 0)
    {
        LEAGUE &league = *LoadedLeagueFixture::add_league();
        league.league_level = level;
        league.parent_league_id = parent_league_id;
        league.season_year = 2020;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.rules_schedule_games_per_team = 162;
        return league;
    }
    // Teams are added in id order, from 1.
    TEAM &add_team(int32_t league_id)
    {
        TEAM &team = *add_loose_team();
        team.league_id = league_id;
        return team;
    }
};
