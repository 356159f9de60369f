// purge_bench.cpp - the purge of a 20,000-player league with 5,000 players
// deleted: 100 teams, every player with two seasons of lines and a contract,
// the teams' rosters full. Every reference goes through the id change
// table, so this is the table's lookup by old id at scale. The league is a
// game being created, so that the records alone are timed (no files, no
// save).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "export/maintenance/purge.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int32_t TEAM_COUNT = 100;
constexpr int32_t PLAYER_COUNT = 20000;
constexpr int32_t DELETED_EVERY = 4;   // 5,000 of 20,000

std::unique_ptr<DATABASE> make_league()
{
    auto database = std::make_unique<DATABASE>("PurgeBench.lg");
    database->is_new_game_database = 1;
    database->world = std::make_unique<WORLD>(database.get());
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->league_level = 1;
    league->world = database->world.get();
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    league->sub_leagues.add(std::move(sub_league));
    LEAGUE *added = league.get();
    database->world->leagues.add(std::move(league));
    for (int32_t t = 0; t < TEAM_COUNT; ++t) {
        auto team = std::make_unique<TEAM>();
        team->league_id = 1;
        TEAM *team_added = team.get();
        database->add_team(std::move(team));
        added->get_division(0, 0)->add_team_id(team_added->team_id);
    }
    for (int32_t i = 0; i < PLAYER_COUNT; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->team_id = i % TEAM_COUNT + 1;
        player->organization_id = player->team_id;
        player->league_id = 1;
        player->contract.contract_team_id = player->team_id;
        player->contract.player_id = i + 1;
        for (int16_t year = 2010; year < 2012; ++year) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = player->team_id;
            line->league_id = 1;
            player->batting_lines.add(std::move(line));
        }
        database->add_player(std::move(player));
    }
    for (int32_t id = 1; id <= PLAYER_COUNT; ++id) {
        TEAM *team = database->get_team((id - 1) % TEAM_COUNT + 1);
        const int32_t entry = (id - 1) / TEAM_COUNT % TEAM_ROSTER_SLOTS;
        team->roster[entry] = id;
        team->active_roster[entry] = id;
    }
    for (int32_t id = DELETED_EVERY; id <= PLAYER_COUNT; id += DELETED_EVERY)
        database->get_player(id)->deleted = 1;
    return database;
}

void BM_PurgeOf5000Of20000Players(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DATABASE> database = make_league();
        app_state.database = database.get();
        state.ResumeTiming();
        const PURGE_RESULT result = purge(database.get());
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        if (result.players_removed != PLAYER_COUNT / DELETED_EVERY)
            state.SkipWithError("the purge did not remove the deleted players");
        app_state.database = nullptr;
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PurgeOf5000Of20000Players)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
