// loaded_league_fixture.h - a small loaded league for the values, grades and
// fatigue tests: a world dated 10 June 2020, leagues, teams and coaches added
// by the test, published as the application's database while it lives.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

class LoadedLeagueFixture : public ::testing::Test {
protected:
    LoadedLeagueFixture()
    {
        database.world = std::make_unique<WORLD>(&database);
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10));
        app_state.database = &database;
    }
    ~LoadedLeagueFixture() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }

    // A league of that id and level, in the regular season of 2020.
    LEAGUE &add_league(int32_t league_id, uint8_t level, int32_t parent_league_id = 0)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = league_id;
        league->league_level = level;
        league->parent_league_id = parent_league_id;
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        LEAGUE &added = *league;
        world().leagues.add(std::move(league));
        return added;
    }

    // Team ids follow the order of adding, from 1.
    TEAM &add_team(int32_t league_id)
    {
        auto team = std::make_unique<TEAM>("Team", "Nick", "TEA");
        team->league_id = league_id;
        TEAM &added = *team;
        database.add_team(std::move(team));
        return added;
    }

    DATABASE database{"Values.lg"};
};
