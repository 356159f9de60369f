// purge_bench.cpp - the purge of a 20,000-player league with 5,000 players
// deleted: 300 teams, every player with two seasons of lines, a contract
// and a roster place. Every reference goes through the id change
// table, so this is the table's lookup by old id at scale. The league is a
// game being created, so that the records alone are timed (no files, no
// save).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "export/maintenance/purge.h"
#include "model/links/id_change_table.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/bench_world.h"

namespace {

constexpr int32_t PLAYER_COUNT = 20000;
constexpr int32_t DELETED_EVERY = 4;   // 5,000 of 20,000

// The day benches' world, its players given lines, contracts and roster
// places.
std::unique_ptr<BENCH_WORLD> make_league()
{
    auto bench = std::make_unique<BENCH_WORLD>(PLAYER_COUNT, LEAGUE_STATE_REGULAR_SEASON);
    DATABASE &database = bench->database;
    database.is_new_game_database = 1;
    std::vector<int32_t> filled(static_cast<size_t>(database.teams.count()) + 1, 0);
    for (int32_t id = 1; id <= PLAYER_COUNT; ++id) {
        PLAYER *player = database.get_player(id);
        player->contract.contract_team_id = player->team_id;
        player->contract.player_id = id;
        for (int16_t year = 2010; year < 2012; ++year) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = player->team_id;
            line->league_id = player->league_id;
            player->batting_lines.add(std::move(line));
        }
        TEAM *team = database.get_team(player->team_id);
        int32_t &entry = filled[static_cast<size_t>(player->team_id)];
        team->roster.set(entry, id);
        team->active_roster[entry] = id;
        ++entry;
        if (id % DELETED_EVERY == 0)
            player->deleted = 1;
    }
    return bench;
}

void BM_PurgeOf5000Of20000Players(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<BENCH_WORLD> league = make_league();
        state.ResumeTiming();
        const PURGE_RESULT result = purge(&league->database);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        if (result.players_removed != PLAYER_COUNT / DELETED_EVERY)
            state.SkipWithError("the purge did not remove the deleted players");
        league.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PurgeOf5000Of20000Players)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lookup every reference takes, by the table's index and as the walk of
// the list from its start that it replaced: 20,000 player pairs, every old
// id looked up once.
ID_CHANGE_TABLE player_pairs()
{
    ID_CHANGE_TABLE table;
    int32_t next = 0;
    for (int32_t old_id = 1; old_id <= PLAYER_COUNT; ++old_id)
        table.add(ID_KIND::PLAYER, old_id % DELETED_EVERY == 0 ? 0 : ++next, old_id);
    return table;
}

void BM_LookupByIndex(benchmark::State &state)
{
    const ID_CHANGE_TABLE table = player_pairs();
    for (auto _ : state)
        for (int32_t id = 1; id <= PLAYER_COUNT; ++id)
            benchmark::DoNotOptimize(get_changed_id(id, ID_KIND::PLAYER, &table));
    state.SetItemsProcessed(state.iterations() * PLAYER_COUNT);
}
BENCHMARK(BM_LookupByIndex)->Unit(benchmark::kMillisecond);

void BM_LookupByWalk(benchmark::State &state)
{
    const ID_CHANGE_TABLE table = player_pairs();
    const std::vector<ID_CHANGE> &pairs = *table.changes(static_cast<int>(ID_KIND::PLAYER));
    for (auto _ : state)
        for (int32_t id = 1; id <= PLAYER_COUNT; ++id)
            for (const ID_CHANGE &change : pairs)
                if (change.old_id == id) {
                    benchmark::DoNotOptimize(change.new_id);
                    break;
                }
    state.SetItemsProcessed(state.iterations() * PLAYER_COUNT);
}
BENCHMARK(BM_LookupByWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
