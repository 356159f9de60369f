// check_database_bench.cpp - the consistency pass on a large league: 210
// teams whose roster and active roster are full, 8,000 players each listed
// by about five teams. The search for players of two teams is timed through
// its index and as the plain scan (teams x 200 x teams x 400 comparisons),
// and the whole pass through the index.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/literal_roster_scan.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/roster_holders.h"
#include "model/world/world.h"

namespace {

// By the header's figures of 200 and 400 slots, the plain scan makes 210 x 200 x 210 x 400, about
// 3.5 billion, comparisons.
constexpr int32_t TEAM_COUNT = 210;
constexpr int32_t PLAYER_COUNT = 8000;

std::unique_ptr<DATABASE> make_league()
{
    auto database = std::make_unique<DATABASE>("Bench.lg");
    database->world = std::make_unique<WORLD>(database.get());
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->league_level = 1;
    league->world = database->world.get();
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    league->sub_leagues.add(std::move(sub_league));
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and
    // the team loop still needs the league.
    LEAGUE *added = league.get();
    database->world->leagues.add(std::move(league));
    for (int32_t i = 0; i < PLAYER_COUNT; ++i)
        database->add_player(std::make_unique<PLAYER>());
    for (int32_t t = 0; t < TEAM_COUNT; ++t) {
        auto team = std::make_unique<TEAM>();
        team->league_id = 1;
        team->level = 1;
        team->owner = 1;
        team->human_team = t % 7 == 0 ? 1 : 0;
        for (int32_t entry = 0; entry < TEAM_ROSTER_SLOTS; ++entry) {
            // The slots of all teams are numbered in one run and wrapped at PLAYER_COUNT, so
            // rosters overlap in a regular way. With 200 slots, team 0 lists players 1 to 200,
            // team 39 lists 7,801 to 8,000, and team 40 starts again at player 1. This relies on
            // player ids running from 1 in the order of adding.
            const int32_t player_id = (t * TEAM_ROSTER_SLOTS + entry) % PLAYER_COUNT + 1;
            team->roster.set(entry, player_id);
            team->active_roster[entry] = player_id;
        }
        TEAM *team_added = team.get();
        database->add_team(std::move(team));
        // The id is read only after add_team has taken the team, through the pointer saved before
        // the move.
        added->get_division(0, 0)->add_team_id(team_added->team_id);
    }
    for (int32_t id = 1; id <= PLAYER_COUNT; ++id) {
        PLAYER *player = database->get_player(id);
        // A player belongs to the first team that listed him: with 200 slots, ids 1 to 200 go to
        // team 1 and id 8,000 to team 40. The teams after that hold only players who belong
        // elsewhere, which gives the search its work.
        player->team_id = (id - 1) / TEAM_ROSTER_SLOTS + 1;
        player->league_id = 1;
    }
    return database;
}

// Builds a new league for each iteration, so no pass meets rosters that an earlier one has already
// settled. Building and freeing happen while the timer is paused. The global database pointer is
// set before the pass and cleared before the league is freed, so it does not dangle between
// iterations.
template <typename PASS> void run_on_fresh_league(benchmark::State &state, PASS pass)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DATABASE> database = make_league();
        app_state.database = database.get();
        state.ResumeTiming();
        pass(database.get());
        state.PauseTiming();
        app_state.database = nullptr;
        database.reset();
        state.ResumeTiming();
    }
}

void indexed_search(benchmark::State &state)
{
    run_on_fresh_league(state, [](DATABASE *database) {
        // The index is built inside the timed part, so its cost counts in the comparison with the
        // plain scan.
        ROSTER_HOLDER_INDEX holders(*database);
        for (int32_t slot = 0; slot < database->teams.count(); ++slot)
            holders.settle_players_on_two_teams(database, database->teams.get(slot));
        benchmark::DoNotOptimize(database->teams.get(0)->roster[0]);
    });
}

void literal_scan(benchmark::State &state)
{
    run_on_fresh_league(state, [](DATABASE *database) {
        literal_roster_scan::settle_all_teams(database);
        benchmark::DoNotOptimize(database->teams.get(0)->roster[0]);
    });
}

void whole_pass(benchmark::State &state)
{
    run_on_fresh_league(state, [](DATABASE *database) { database->check_database(); });
}

}   // namespace

BENCHMARK(indexed_search)->Unit(benchmark::kMillisecond)->Iterations(5);
// The iteration counts are fixed so that the library does not search for its own; the slow scan
// runs just once.
BENCHMARK(literal_scan)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(whole_pass)->Unit(benchmark::kMillisecond)->Iterations(5);
