// league_averages_bench.cpp - a league's average ratings and value tables
// over 30 organizations of 100 players each (players counted per second).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Times the averaging of a league's ratings over 3,000 made-up players. The fixture builds the
// world, the league and the players once and puts its database in app_state; the benchmark then
// recomputes the averages of that same league in each pass. Every value of a player comes from his
// seed by remainders, so each run measures the same data.
constexpr int TEAM_COUNT = 30;
constexpr int PLAYERS_PER_ORGANIZATION = 100;
constexpr int PLAYER_COUNT = TEAM_COUNT * PLAYERS_PER_ORGANIZATION;
constexpr int32_t SEASON = 2026;

// One major league of 30 teams in one division; each organization holds a
// hundred players of every position, two in five of them pitchers.
class BENCH_LEAGUE {
public:
    BENCH_LEAGUE() : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
        auto added = std::make_unique<LEAGUE>();
        added->league_id = 1;
        added->season_year = SEASON;
        added->league_level = LEAGUE_LEVEL_MAJOR;
        added->world = database.world.get();
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        auto division = std::make_unique<DIVISION>();
        // The division lists the ids 1 to 30, which the teams are expected to get in the order
        // they are added, as none is set here.
        for (int32_t team_id = 1; team_id <= TEAM_COUNT; ++team_id) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            database.add_team(std::move(team));
            division->add_team_id(team_id);
        }
        sub_league->divisions.add(std::move(division));
        added->sub_leagues.add(std::move(sub_league));
        // Taken before the move below empties the unique_ptr; the league itself stays at this
        // address, now owned by the world.
        league = added.get();
        database.world->leagues.add(std::move(added));
        for (int p = 0; p < PLAYER_COUNT; ++p)
            database.add_player(make_player(p));
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }
    BENCH_LEAGUE(const BENCH_LEAGUE &) = delete;
    BENCH_LEAGUE &operator=(const BENCH_LEAGUE &) = delete;

    DATABASE database;
    LEAGUE *league = nullptr;

private:
    static std::unique_ptr<PLAYER> make_player(int seed)
    {
        auto player = std::make_unique<PLAYER>();
        player->team_id = 1 + seed % TEAM_COUNT;
        player->league_id = 1;
        player->age = static_cast<int16_t>(19 + seed % 18);
        // The year follows from the age set just above, so that line must come first. Days stop at
        // 28, which every month has.
        player->date_of_birth.set_date(CALENDAR_MONTH(1 + seed % 12), CALENDAR_YEAR(SEASON - player->age),
                                       CALENDAR_DAY(1 + seed % 28));
        const bool pitcher = seed % 5 < 2;
        // Fielders get 2 to 10: seed 13 has 13 % 9 = 4 and so position 6.
        player->position = pitcher ? 1 : static_cast<uint8_t>(2 + seed % 9);
        player->role = pitcher ? static_cast<uint8_t>(11 + seed % 3) : 0;
        BATTING_RATING_SET &batting = player->true_batting_ratings.overall;
        // Ratings run from 20 to 169, which fits a uint8_t. The different factors keep them from
        // rising together: seed 40 gets contact 60, gap 20 + 280 % 150 = 150 and power 20 + 440 %
        // 150 = 160.
        batting.contact = static_cast<uint8_t>(20 + seed % 150);
        batting.gap = static_cast<uint8_t>(20 + seed * 7 % 150);
        batting.power = static_cast<int16_t>(20 + seed * 11 % 150);
        batting.eye = static_cast<uint8_t>(20 + seed * 13 % 150);
        batting.strikeouts = static_cast<uint8_t>(20 + seed * 17 % 150);
        // Copies the ratings as they are now, so it has to follow the last of them; talent and
        // overall are then equal.
        player->true_batting_ratings.talent = batting;
        PITCHING_RATINGS &pitching = player->true_pitching_ratings;
        pitching.overall.stuff = static_cast<uint8_t>(20 + seed * 3 % 150);
        pitching.overall.movement = static_cast<uint8_t>(20 + seed * 5 % 150);
        pitching.overall.control = static_cast<uint8_t>(20 + seed * 9 % 150);
        pitching.talent = pitching.overall;
        // The pitchers with stamina 80 are those given role 11 above, as both rest on seed % 3
        // being 0.
        pitching.misc.stamina = static_cast<uint8_t>(pitcher && seed % 3 == 0 ? 80 : 30);
        pitching.misc.velocity = 10;
        // Each pitch is rated 30 to 89, for fielders as well.
        pitching.pitches[PITCH::FASTBALL] = static_cast<uint8_t>(30 + seed % 60);
        pitching.pitches[PITCH::SLIDER] = static_cast<uint8_t>(30 + seed * 7 % 60);
        pitching.pitches[PITCH::CHANGEUP] = static_cast<uint8_t>(30 + seed * 11 % 60);
        return player;
    }
};

void BM_ComputeAverageRatings(benchmark::State &state)
{
    // Static, because the library may call this function several times while it looks for an
    // iteration count; the league is built only at the first call, outside the timed loop.
    static BENCH_LEAGUE bench;
    for (auto _ : state) {
        bench.league->compute_average_ratings();
        benchmark::DoNotOptimize(bench.league->avg_rating_overall);
    }
    state.counters["values_kept"] = bench.league->league_values.count();
    // A rate counter is divided by the time measured, so the total of players over all passes is
    // given, not a figure per pass.
    state.counters["players_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeAverageRatings)->Unit(benchmark::kMillisecond);

} // namespace
