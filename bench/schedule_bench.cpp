// schedule_bench.cpp - generating one 30-team league's 162-game schedule in
// a world whose list already holds the games of other such leagues (the
// argument: how many); twice the world's games must not cost four times.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_generator.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Times SCHEDULE_GENERATOR2 for league 1 in a world where the other leagues have already been
// through it. The constructor adds the leagues one at a time and generates all but the first,
// which is left for the measured loop. Every generation uses the same start date and number of
// games.
constexpr int SUB_LEAGUES = 2;
constexpr int TEAMS_PER_SUB_LEAGUE = 15;

class BENCH_WORLD {
public:
    explicit BENCH_WORLD(int league_count) : database("Schedules.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2026), CALENDAR_DAY(5));
        // Must be set before the loop below, because generate() passes it to the generator.
        start.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(2));
        app_state.database = &database;
        // A 30-team league plays 30 * 162 / 2 = 2,430 games. With 6 leagues, five full schedules
        // make 12,150 games; with 12, eleven make 26,730.
        for (int32_t league_id = 1; league_id <= league_count; ++league_id) {
            add_league(league_id);
            if (league_id > 1)
                generate(league_id);
        }
    }
    ~BENCH_WORLD() { app_state.database = nullptr; }
    BENCH_WORLD(const BENCH_WORLD &) = delete;
    BENCH_WORLD &operator=(const BENCH_WORLD &) = delete;

    bool generate(int32_t league_id)
    {
        SCHEDULE_GENERATOR2 generator(league_id, 162, start, 3, GT_REGULAR);
        return generator.generate();
    }

private:
    void add_league(int32_t league_id)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = league_id;
        league->world = database.world.get();
        league->allstar_game = 1;
        for (int s = 0; s < SUB_LEAGUES; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            auto division = std::make_unique<DIVISION>();
            for (int t = 0; t < TEAMS_PER_SUB_LEAGUE; ++t) {
                auto team = std::make_unique<TEAM>();
                team->league_id = league_id;
                database.add_team(std::move(team));
                // The count right after the add serves as the new team's id, which relies on ids
                // running 1, 2, 3 and so on: league 2 gets 31 to 60.
                division->add_team_id(database.teams.count());
            }
            sub_league->divisions.add(std::move(division));
            league->sub_leagues.add(std::move(sub_league));
        }
        database.world->leagues.add(std::move(league));
    }

    DATABASE database;
    CALENDAR_DATE start;
};

void BM_GenerateOneLeague(benchmark::State &state)
{
    BENCH_WORLD world(static_cast<int>(state.range(0)));
    // Seeded after the world is built, so the timed work starts from the same random state however
    // many leagues were generated before it.
    set_game_random_seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.generate(1));
}
// Compare the two times: growth in step with the world's games roughly doubles the figure,
// quadratic growth would bring it to four times or more.
BENCHMARK(BM_GenerateOneLeague)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
