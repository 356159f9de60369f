// engine_bench.cpp - the game driver's speed: steps per second of
// background games after their first inning, between two teams of 26
// players, with the engine's outcome, pitch sequence, batted balls and play
// processing and the simple plays of the parts not built yet; the plate
// appearances per second of the outcome and its pitches; the balls in play
// per second; and the allocations of each (which should be none once the
// game's stores have grown and the players have their season lines).
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
#include "engine/model/pa_outcome.h"
#include "engine/model/pitch_sequence.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t SEASON = 2026;
constexpr int ROSTER = 26;
constexpr int PITCHERS = 13;
constexpr uint8_t AVERAGE = 50;
constexpr uint8_t FIELDING = 100;
constexpr uint8_t STAMINA = 200;
constexpr uint8_t GROUND_BALL_PERCENT = 45;

struct BENCH_LEAGUE {
    BENCH_LEAGUE()
    {
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->season_year = SEASON;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->stats_detail = 1;   // plate appearances are not kept
        league->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
        database.world->leagues.add(std::move(league));
        database.world->save_game_logs_from = 5;
        database.world->save_replays_from = 5;
        auto park = std::make_unique<PARK>();
        for (double *factor : {&park->avg, &park->avg_l, &park->avg_r, &park->d, &park->t, &park->hr, &park->hr_l,
                               &park->hr_r})
            *factor = 1.0;
        database.add_park(std::move(park));
        for (int t = 0; t < 2; ++t) {
            auto team = std::make_unique<TEAM>("Bench", "BEN", "Club");
            team->league_id = 1;
            team->park_id = 1;
            TEAM *kept = team.get();
            database.add_team(std::move(team));
            fill(kept);
        }
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 15;
        game->month = 6;
        game->year = SEASON;
        game->time = 1905;
        scheduled = database.world->add_scheduled_game(std::move(game));
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }

    void fill(TEAM *team)
    {
        for (int slot = 0; slot < ROSTER; ++slot) {
            auto player = std::make_unique<PLAYER>();
            player->team_id = team->team_id;
            player->league_id = 1;
            player->position = static_cast<uint8_t>(slot < PITCHERS ? 1 : 2 + (slot - PITCHERS) % 8);
            player->throws = 1;
            player->bats = 1;
            player->true_batting_ratings.overall = BATTING_RATING_SET{AVERAGE, AVERAGE, AVERAGE, AVERAGE,
                                                                      AVERAGE, AVERAGE, AVERAGE};
            // Average fielders, and starters who last a game.
            player->true_fielding_ratings = FIELDING_RATING_SET{FIELDING, FIELDING, FIELDING, FIELDING, FIELDING,
                                                                FIELDING, FIELDING, FIELDING, FIELDING};
            for (uint8_t &experience : player->fielding_experience)
                experience = FIELDING;
            player->true_pitching_ratings.misc.stamina = STAMINA;
            player->true_pitching_ratings.misc.ground_fly = GROUND_BALL_PERCENT;
            PLAYER *kept = player.get();
            database.add_player(std::move(player));
            team->roster[slot] = kept->player_id;
            team->active_roster[slot] = kept->player_id;
            if (slot < 5)
                team->pitching_staff.rotation[slot] = kept->player_id;
            const int order = slot - PITCHERS;
            if (order >= 0 && order < 8)
                team->lineups[0][order] = LINEUP_SPOT{kept->player_id, static_cast<uint8_t>(2 + order)};
        }
        team->lineups[0][8] = LINEUP_SPOT{0, 1};
        team->pitching_staff.rotation_size = 5;
        team->pitching_staff.next_starter = 1;
    }

    DATABASE database{"Bench.lg"};
    SCHEDULED_GAME *scheduled = nullptr;
};

void BM_GameSteps(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(2026);
    GAME_OPTIONS options;
    int64_t steps = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.scheduled->clear_result();
        auto game = std::make_unique<GAME>(bench.scheduled, &options);
        prepare_game(game.get());
        start_game(game.get());
        while (!game->game_over && bench.scheduled->innings < 2)
            step_game(game.get(), 0);
        const int64_t before = allocations_so_far();
        state.ResumeTiming();
        while (!game->game_over) {
            step_game(game.get(), 0);
            ++steps;
        }
        state.PauseTiming();
        allocations += allocations_so_far() - before;
        finish_game(game.get());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["allocations_after_first_inning"] = static_cast<double>(allocations);
}
BENCHMARK(BM_GameSteps)->Unit(benchmark::kMicrosecond);

// Whole background games, prepared, played and finished: games and
// pitches per second.
void BM_WholeGames(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(1884);
    GAME_OPTIONS options;
    int64_t pitches = 0;
    for (auto _ : state) {
        bench.scheduled->clear_result();
        auto game = std::make_unique<GAME>(bench.scheduled, &options);
        prepare_game(game.get());
        start_game(game.get());
        while (!game->game_over)
            step_game(game.get(), 0);
        for (int side = 0; side < GAME_SIDES; ++side)
            for (int32_t i = 0; i < game->pitchers_used[side].count(); ++i)
                pitches += game->pitchers_used[side].get_as<PLAYER>(i)->game_block.pitches_today;
        finish_game(game.get());
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pitches_per_second"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond);

// Whether a pitch ends the plate appearance of its outcome.
bool ends_appearance(const GAME &game, int result)
{
    if (result == PR_IN_PLAY)
        return true;
    if (result == PR_BALL)
        return game.balls == 3;
    return result != PR_FOUL && game.strikes == 2;
}

// One plate appearance: the outcome, then its pitches.
void BM_PlateAppearances(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(81);
    GAME_OPTIONS options;
    auto game = std::make_unique<GAME>(bench.scheduled, &options);
    prepare_game(game.get());
    start_game(game.get());
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        game->balls = game->strikes = 0;
        decide_pa_outcome(game.get());
        for (bool over = false; !over;) {
            build_next_pitch(game.get());
            over = ends_appearance(*game, game->pitch_result);
            count_pitch(game.get());
        }
        free_pa_pitches(game.get());
    }
    state.counters["plate_appearances_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_PlateAppearances)->Unit(benchmark::kMicrosecond);

// One ball in play: its type and zone, fielder, speed, range, backup and
// the defence's conversion, over the outcomes in play in turn.
void BM_BallsInPlay(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(82);
    GAME_OPTIONS options;
    auto game = std::make_unique<GAME>(bench.scheduled, &options);
    prepare_game(game.get());
    start_game(game.get());
    constexpr int32_t OUTCOMES[] = {PA_OUT_IN_PLAY, PA_OUT_IN_PLAY, PA_OUT_IN_PLAY, PA_SINGLE, PA_DOUBLE, PA_HOME_RUN};
    size_t next = 0;
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        game->pa_outcome = OUTCOMES[next];
        next = (next + 1) % std::size(OUTCOMES);
        resolve_batted_ball(game.get());
        benchmark::DoNotOptimize(convert_fielding_play(game.get()));
    }
    state.counters["balls_in_play_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_BallsInPlay)->Unit(benchmark::kMicrosecond);

}   // namespace
