// money_league.h - the money benches' league: one major league of 162
// games with its salary rules, on the day and in the state a bench needs.
#pragma once

#include <cstdint>
#include <memory>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Gives the database its world, on that day of 2031, and its league 1.
inline LEAGUE *add_money_league(DATABASE *database, int month, int day, uint8_t league_state, int32_t salary_step)
{
    database->world = std::make_unique<WORLD>(database);
    WORLD &world = *database->world;
    world.current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(2031), CALENDAR_DAY(day));
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->season_year = 2031;
    league->league_level = LEAGUE_LEVEL_MAJOR;
    league->league_state = league_state;
    league->rules_schedule_games_per_team = 162;
    league->rules_minimum_salary = 500000;
    league->salary_step = salary_step;
    league->world = &world;
    LEAGUE *added = league.get();
    world.leagues.add(std::move(league));
    return added;
}

}   // namespace
