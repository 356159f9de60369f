// single_league_world.h - the saving benches' world: one top league with
// one sub-league of one division, on the first of July of the year, and
// its numbered teams.
#pragma once

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/teams/team.h"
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

// Teams "Team 1" .. "Team <count>" in the world's division.
inline void add_single_league_teams(DATABASE &database, int32_t count)
{
    LEAGUE *league = database.world->leagues.get(0);
    for (int32_t t = 0; t < count; ++t) {
        const std::string name = "Team " + std::to_string(t + 1);
        auto team = std::make_unique<TEAM>(name.c_str(), "TM", "Nine");
        team->league_id = 1;
        team->level = 1;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        league->get_division(0, 0)->add_team_id(added->team_id);
    }
}
