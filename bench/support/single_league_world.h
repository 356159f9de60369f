// single_league_world.h - the saving benches' world: one top league with
// one sub-league of one division, on the first of July of the year.
#pragma once

#include <memory>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"

inline void add_single_league_world(DATABASE &database, int16_t year)
{
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(year), CALENDAR_DAY(1));
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->league_level = 1;
    league->name.set("Bench League");
    league->world = database.world.get();
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    league->sub_leagues.add(std::move(sub_league));
    database.world->leagues.add(std::move(league));
}
