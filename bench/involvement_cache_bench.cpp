// involvement_cache_bench.cpp - building the player involvement caches for
// 8,000 players with ten seasons of lines (pairs per second), and one
// team-membership question answered through the cache and by scanning.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Measures how fast the involvement caches of a whole database are built, and what one membership
// question costs with and without them. The three benchmarks share one league of made-up data,
// built at the first call and reached by the model through app_state. The build benchmark makes
// the caches anew in each pass. The two question benchmarks first build or free the caches
// themselves, so neither depends on which benchmark ran before it.
constexpr int PLAYER_COUNT = 8000;
constexpr int SEASONS = 10;
constexpr int LEAGUE_COUNT = 4;
constexpr int TEAMS_PER_LEAGUE = 30;
constexpr int32_t FIRST_SEASON = 2000;

// Four leagues of thirty teams; each player moves on a team every few
// seasons, and every fifth is a pitcher with pitching lines as well.
class BENCH_LEAGUE {
public:
    BENCH_LEAGUE() : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        for (int32_t league_id = 1; league_id <= LEAGUE_COUNT; ++league_id) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = league_id;
            league->season_year = FIRST_SEASON + SEASONS;
            league->world = database.world.get();
            database.world->leagues.add(std::move(league));
            // No id is set on the teams here: make_player counts on their being numbered 1 to 120
            // in the order they are added, thirty to a league.
            for (int t = 0; t < TEAMS_PER_LEAGUE; ++t) {
                auto team = std::make_unique<TEAM>();
                team->league_id = league_id;
                database.add_team(std::move(team));
            }
        }
        for (int p = 0; p < PLAYER_COUNT; ++p)
            database.add_player(make_player(p));
        app_state.database = &database;
        app_state.config.set_for_run("use_player_involvement_caches", 1);
    }
    ~BENCH_LEAGUE()
    {
        // The call is given no database, so it comes while app_state still points at this one; the
        // pointer is cleared after it so that it does not outlive the database.
        free_player_involvement_caches();
        app_state.database = nullptr;
    }
    // The world, the leagues and app_state hold addresses inside this object; a copy's would still
    // lead to the first one.
    BENCH_LEAGUE(const BENCH_LEAGUE &) = delete;
    BENCH_LEAGUE &operator=(const BENCH_LEAGUE &) = delete;

    int64_t count_pairs() const
    {
        // Counts what the teams' caches hold at this moment, so it gives 0 after a free; the
        // leagues' share is left out.
        int64_t pairs = 0;
        for (int32_t i = 0; i < database.teams.count(); ++i)
            if (const TEAM *team = database.teams.get(i); team && team->player_involvement_cache)
                pairs += static_cast<int64_t>(team->player_involvement_cache->entries.size());
        return pairs;
    }

    DATABASE database;

private:
    static std::unique_ptr<PLAYER> make_player(int seed)
    {
        auto player = std::make_unique<PLAYER>();
        const int team_count = LEAGUE_COUNT * TEAMS_PER_LEAGUE;
        for (int season = 0; season < SEASONS; ++season) {
            // The integer division keeps a player three seasons with a team and then moves him on
            // by seven: seed 0 has team 1 three times, 8 three times, 15 three times and 22 once.
            // The remainder wraps past team 120, so seed 110 goes from 118 to 5.
            const int32_t team_id = 1 + (seed + season / 3 * 7) % team_count;
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = static_cast<int16_t>(FIRST_SEASON + season);
            line->team_id = team_id;
            // Turns a team id into its league: 1 to 30 give 1, and 31 starts league 2. It must
            // match the order in which the constructor adds the teams.
            line->league_id = 1 + (team_id - 1) / TEAMS_PER_LEAGUE;
            line->split_id = 1;
            if (seed % 5 == 0) {
                auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
                pitching->year = line->year;
                pitching->team_id = team_id;
                pitching->league_id = line->league_id;
                pitching->split_id = 1;
                player->pitching_lines.add(std::move(pitching));
            }
            player->batting_lines.add(std::move(line));
        }
        player->team_id = 1 + seed % team_count;
        player->league_id = 1 + (player->team_id - 1) / TEAMS_PER_LEAGUE;
        return player;
    }
};

BENCH_LEAGUE &bench_league()
{
    static BENCH_LEAGUE league;
    return league;
}

void BM_BuildInvolvementCaches(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    // SEASONS / 5 below is the average number of pitching lines, since one player in five has ten.
    // A build thus counts for 8,000 * (10 + 2 + 1) * 2 = 208,000 pairs.
    int64_t pairs_added = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(build_player_involvement_caches());
        // Every line and each player's current team, for his league and team.
        pairs_added += PLAYER_COUNT * (SEASONS + SEASONS / 5 + 1) * 2;
    }
    state.counters["pairs_per_second"] =
        benchmark::Counter(static_cast<double>(pairs_added), benchmark::Counter::kIsRate);
    state.counters["team_pairs_kept"] = static_cast<double>(league.count_pairs());
}
BENCHMARK(BM_BuildInvolvementCaches)->Unit(benchmark::kMillisecond);

void BM_TeamMembershipByCache(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    build_player_involvement_caches();
    const TEAM *team = league.database.get_team(17);
    int32_t id = 0;
    for (auto _ : state) {
        // Runs 1, 2 and so on to 8,000 and then 1 again; 0 is never asked for, as the player found
        // is used without a check.
        id = id % PLAYER_COUNT + 1;
        benchmark::DoNotOptimize(league.database.get_player(id)->played_for_team_in_year_cached(2005, team));
    }
}
BENCHMARK(BM_TeamMembershipByCache);

void BM_TeamMembershipByScan(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    // The loop makes the same call as the benchmark above, so only the absence of the caches makes
    // it scan.
    free_player_involvement_caches();
    const TEAM *team = league.database.get_team(17);
    int32_t id = 0;
    for (auto _ : state) {
        id = id % PLAYER_COUNT + 1;
        benchmark::DoNotOptimize(league.database.get_player(id)->played_for_team_in_year_cached(2005, team));
    }
}
BENCHMARK(BM_TeamMembershipByScan);

} // namespace
