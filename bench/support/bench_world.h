// bench_world.h - the day benches' world: 30 leagues of ten teams each on
// a June day, and a number of bare players handed to the teams in turn.
#pragma once

#include <cstdint>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Builds a whole world in one constructor: the leagues, each with its teams, then the players, who
// are dealt round the teams by arithmetic rather than by look-up. The finished database is reached
// through app_state for as long as the object lives, so only one of these should be alive at a
// time.
constexpr int LEAGUE_COUNT = 30;
constexpr int TEAMS_PER_LEAGUE = 10;

class BENCH_WORLD {
public:
    BENCH_WORLD(int player_count, uint8_t league_state) : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        for (int32_t l = 1; l <= LEAGUE_COUNT; ++l) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = l;
            league->league_state = league_state;
            league->world = &world;
            world.leagues.add(std::move(league));
            for (int t = 0; t < TEAMS_PER_LEAGUE; ++t) {
                auto team = std::make_unique<TEAM>();
                team->league_id = l;
                database.add_team(std::move(team));
            }
        }
        const int32_t team_count = LEAGUE_COUNT * TEAMS_PER_LEAGUE;
        for (int p = 0; p < player_count; ++p) {
            auto player = std::make_unique<PLAYER>();
            const int32_t team_id = p % team_count + 1;
            // Counts on teams being numbered from 1 in the order they were added: player 10 goes
            // to team 11, and (11 - 1) / 10 + 1 makes that league 2.
            player->set_team(team_id, team_id, (team_id - 1) / TEAMS_PER_LEAGUE + 1);
            database.add_player(std::move(player));
        }
        app_state.database = &database;
    }
    ~BENCH_WORLD() { app_state.database = nullptr; }
    // app_state holds the address of this object's own database, and a copy's destructor would
    // clear that pointer while the first object still lived.
    BENCH_WORLD(const BENCH_WORLD &) = delete;
    BENCH_WORLD &operator=(const BENCH_WORLD &) = delete;

    DATABASE database;
};

}   // namespace
