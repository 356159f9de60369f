// build_lineups_bench.cpp - what a team's four depth charts, batting
// orders and pitching staff cost, over the 30 teams of a generated league
// (microseconds per team), and the worst case of the alignment search:
// eight positions where every player may play everywhere.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/teams/alignment_search.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int TEAM_COUNT = 30;
constexpr int32_t SEASON = 2026;
// Eleven pitchers and fourteen position players of every position.
constexpr uint8_t ROSTER_REQUESTS[] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 13, 2, 2,
                                       3,  4,  5,  6,  6,  7,  8,  9,  9,  4,  10, 7};

class GENERATED_LEAGUE {
public:
    GENERATED_LEAGUE() : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
        app_state.database = &database;
        auto added = std::make_unique<LEAGUE>();
        added->league_id = 1;
        added->season_year = SEASON;
        added->league_level = LEAGUE_LEVEL_MAJOR;
        added->league_state = LEAGUE_STATE_REGULAR_SEASON;
        added->world = database.world.get();
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->designated_hitter = 1;
        auto division = std::make_unique<DIVISION>();
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            database.add_team(std::move(team));
            division->add_team_id(team_id);
        }
        sub_league->divisions.add(std::move(division));
        added->sub_leagues.add(std::move(sub_league));
        league = added.get();
        database.world->leagues.add(std::move(added));
        set_game_random_seed(30);
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            TEAM *team = database.get_team(team_id);
            int slot = 0;
            for (uint8_t request : ROSTER_REQUESTS) {
                std::unique_ptr<PLAYER> made =
                    create_player(request, &database, CREATED_PRO, league, nullptr, false, false, false, false);
                made->set_team(team_id, team_id, 1);
                PLAYER *player = made.get();
                database.add_player(std::move(made));
                player->compute_values();
                team->active_roster[slot++] = player->player_id;
            }
            team->get_active_roster(false);
        }
    }
    ~GENERATED_LEAGUE() { app_state.database = nullptr; }
    GENERATED_LEAGUE(const GENERATED_LEAGUE &) = delete;
    GENERATED_LEAGUE &operator=(const GENERATED_LEAGUE &) = delete;

    DATABASE database;
    LEAGUE *league = nullptr;
};

void BM_BuildLineupsForEveryTeam(benchmark::State &state)
{
    static GENERATED_LEAGUE bench;
    int built = 0;
    for (auto _ : state) {
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            TEAM *team = bench.database.get_team(team_id);
            for (int kind = 0; kind < LINEUP_KINDS; ++kind)
                team->compute_best_lineup(kind, false, nullptr, nullptr);
            built += team->build_lineups();
        }
    }
    benchmark::DoNotOptimize(built);
    state.counters["microseconds_per_team"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * TEAM_COUNT, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
    state.counters["all_built_share"] = static_cast<double>(built) / (static_cast<double>(state.iterations()) * TEAM_COUNT);
}
BENCHMARK(BM_BuildLineupsForEveryTeam)->Unit(benchmark::kMillisecond);

// The four depth charts alone, the daily lineup refresh's largest part;
// with the argument 1 every team is built as another's affiliate (ratings
// where experienced, talent order), as most refreshes of a day are.
void depth_charts_for_every_team(benchmark::State &state, bool at_once)
{
    static GENERATED_LEAGUE bench;
    const bool as_affiliates = state.range(0) != 0;
    for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id)
        bench.database.get_team(team_id)->parent_team_id = as_affiliates ? team_id % TEAM_COUNT + 1 : 0;
    int32_t starters = 0;
    for (auto _ : state)
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            TEAM *team = bench.database.get_team(team_id);
            if (at_once) {
                team->compute_best_lineups();
            } else {
                for (int kind = 0; kind < LINEUP_KINDS; ++kind)
                    team->compute_best_lineup(kind, false, nullptr, nullptr);
            }
            starters += team->depth_chart[0][2].starter;
        }
    for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id)
        bench.database.get_team(team_id)->parent_team_id = 0;
    benchmark::DoNotOptimize(starters);
    state.counters["microseconds_per_team"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * TEAM_COUNT, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
void BM_DepthChartsForEveryTeam(benchmark::State &state) { depth_charts_for_every_team(state, false); }
BENCHMARK(BM_DepthChartsForEveryTeam)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same four charts as the refresh builds them, the candidates
// gathered once for the four.
void BM_DepthChartsAtOnceForEveryTeam(benchmark::State &state) { depth_charts_for_every_team(state, true); }
BENCHMARK(BM_DepthChartsAtOnceForEveryTeam)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every team's pitching staff as the computer sets it, the refresh's last
// part: the grades, the value sorts and the rotation and bullpen filled.
void BM_PitchingStaffsForEveryTeam(benchmark::State &state)
{
    static GENERATED_LEAGUE bench;
    int32_t closers = 0;
    for (auto _ : state)
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            TEAM *team = bench.database.get_team(team_id);
            team->set_auto_pitching_staff();
            closers += team->pitching_staff.closers[0] != 0;
        }
    benchmark::DoNotOptimize(closers);
    state.counters["microseconds_per_team"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * TEAM_COUNT, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PitchingStaffsForEveryTeam)->Unit(benchmark::kMillisecond);

// Every player may play all eight positions and every one is best at the
// same position, so the bound on what is left overestimates most and cuts
// least: the search's worst case.
void BM_FullEightPositionSearch(benchmark::State &state)
{
    ALIGNMENT_TABLE table;
    table.count = ALIGNMENT_MAX_PLAYERS;
    for (int i = 0; i < ALIGNMENT_MAX_PLAYERS; ++i)
        for (int j = 0; j < ALIGNMENT_MAX_PLAYERS; ++j)
            table.scores[i][j] = static_cast<int16_t>(j == 0 ? 300 : (i * j) % 7 + 1);
    int8_t positions[ALIGNMENT_MAX_PLAYERS] = {};
    const int64_t allocations_before = allocations_so_far();
    for (auto _ : state)
        benchmark::DoNotOptimize(find_best_alignment(table, positions));
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - allocations_before);
}
BENCHMARK(BM_FullEightPositionSearch)->Unit(benchmark::kMicrosecond);

} // namespace
