// engine_bench.cpp - the game driver's speed: steps per second of
// background games after their first inning, between two teams of 26
// players, with the engine's outcome, pitch sequence, batted balls and play
// processing and the simple plays of the parts not built yet; the plate
// appearances per second of the outcome and its pitches; the balls in play
// per second; an out's credits per second; the foul balls per second, in a background game and on the
// live screen (the plate appearance's ball drawn again after each); the
// manager's decisions before a pitch and the questions around it that are
// nearly always answered no; both sides' substitution passes past a turn's
// first pitch; the odds-ratio rule that makes each outcome's
// chance; and the allocations of each (which should be none once the
// game's stores have grown and the players have their season lines).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "bench_league.h"
#include "app/app_state.h"
#include "engine/between_pitch.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_lifecycle.h"
#include "engine/foul_balls.h"
#include "engine/game_parts.h"
#include "engine/game_records.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "engine/manager.h"
#include "engine/model/pa_outcome.h"
#include "engine/model/matchup_rates.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_framework.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/odds_ratio.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Posting a finished game keeps its results and streaks and may allocate;
// the steps' own allocations are counted without it.
int64_t posting_allocations = 0;

void post_result_apart(GAME *game)
{
    const int64_t before = allocations_so_far();
    default_game_parts().post_game_result(game);
    posting_allocations += allocations_so_far() - before;
}

void post_statistics_apart(GAME *game)
{
    const int64_t before = allocations_so_far();
    default_game_parts().post_game_statistics(game);
    posting_allocations += allocations_so_far() - before;
}

// The pitches of every pitcher the game used.
int64_t pitches_thrown(const GAME &game)
{
    int64_t pitches = 0;
    for (int side = 0; side < GAME_SIDES; ++side)
        for (int32_t i = 0; i < game.pitchers_used[side].count(); ++i)
            pitches += game.pitchers_used[side].get_as<PLAYER>(i)->game_block.pitches_today;
    return pitches;
}

void BM_GameSteps(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(2026);
    GAME_OPTIONS options;
    GAME_PARTS parts = default_game_parts();
    parts.post_game_result = post_result_apart;
    parts.post_game_statistics = post_statistics_apart;
    set_game_parts(parts);
    posting_allocations = 0;
    int64_t steps = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench.start_replay(&options);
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
    set_game_parts(default_game_parts());
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["allocations_after_first_inning"] = static_cast<double>(allocations - posting_allocations);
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
        auto game = bench.play_replay(&options);
        pitches += pitches_thrown(*game);
        finish_game(game.get());
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pitches_per_second"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond);

// sim_a_game as the day's games call it: a regular-season game of a top
// league with no box score, log or replay, at the league's statistics
// detail (the argument): games and pitches per second on one core.
int64_t sim_pitches = 0;

void count_pitches_and_post(GAME *game)
{
    sim_pitches += pitches_thrown(*game);
    default_game_parts().post_game_statistics(game);
}

void BM_SimAGame(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    get_loaded_league(1)->stats_detail = static_cast<int32_t>(state.range(0));
    set_game_random_seed(1885);
    GAME_PARTS parts = default_game_parts();
    parts.post_game_statistics = count_pitches_and_post;
    set_game_parts(parts);
    sim_pitches = 0;
    for (auto _ : state) {
        bench.scheduled->clear_result();
        sim_a_game(bench.scheduled);
    }
    set_game_parts(default_game_parts());
    const int64_t pitches = sim_pitches;
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pitches_per_second"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimAGame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A single game of the bench league, started, for the benches that time
// one piece of a plate appearance rather than whole games.
std::unique_ptr<GAME> started_game(BENCH_LEAGUE &bench, GAME_OPTIONS *options, uint32_t seed)
{
    set_game_random_seed(seed);
    auto game = std::make_unique<GAME>(bench.scheduled, options);
    prepare_game(game.get());
    start_game(game.get());
    return game;
}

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
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 81);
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
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 82);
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

// One out's credits, as a ground out to the shortstop gives them: his
// assist, the first baseman's putout and the third of an inning to the
// nine fielders' lines and the pitcher's.
void BM_OutsCredited(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 82);
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        credit_assist(game.get(), 6);
        credit_putout(game.get(), 3);
        record_out(game.get());
        game->outs = static_cast<decltype(game->outs)>(game->outs % 3);
    }
    state.counters["outs_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_OutsCredited)->Unit(benchmark::kMicrosecond);

// One ground out's close in a regular-season game: its record, the batter's
// and the pitcher's lines and the league's totals; kind 0 leaves the game
// records out. The store and the batter's list of the game's appearances
// are emptied every block, so that the close stays in one block.
void BM_PlateAppearancesClosed(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 83);
    game->stats_detail = 1;
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_GROUND_OUT;
    close.ground_ball_out = true;
    close.record_kind = 0;
    int32_t closed = 0;
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        close_plate_appearance(game.get(), close);
        if (++closed == APPEARANCE_STORE::BLOCK_SIZE) {
            closed = 0;
            game->appearance_store.reset();
            if (game->batter)
                game->batter->game_at_bat_lines.clear();
        }
    }
    state.counters["closes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_PlateAppearancesClosed)->Unit(benchmark::kMicrosecond);

// One single's counts credited in a regular-season game: the batter's and
// the pitcher's lines and the league's totals.
void BM_OutcomesCredited(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 84);
    const int64_t before = allocations_so_far();
    for (auto _ : state)
        credit_outcome_counts(game.get(), PA_SINGLE);
    state.counters["outcomes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_OutcomesCredited)->Unit(benchmark::kMicrosecond);

// A batter's first season-record check of a game, after a single: his
// record bases taken from his season's and career's lines, then his hits
// lists asked.
void BM_FirstSeasonRecordChecks(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 85);
    credit_outcome_counts(game.get(), PA_SINGLE);
    PLAYER *batter = game->batter;
    for (auto _ : state) {
        batter->game_block.record_bases_taken = 0;
        check_season_records(batter, game.get(), RK_SINGLE);
    }
    state.counters["checks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FirstSeasonRecordChecks)->Unit(benchmark::kMicrosecond);

// One foul pitch placed: argument 0 a background game, 1 a watched one
// (one in five shown in flight, the others placed where the commentary
// says). A ball is already drawn for the plate appearance, so it is drawn
// again after every foul; argument 2 is a background game's foul before the
// plate appearance's ball is drawn, which puts the foul behind the plate.
void BM_FoulBalls(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 159);
    game->pa_outcome = PA_OUT_IN_PLAY;
    resolve_batted_ball(game.get());
    if (state.range(0) == 1) {
        game->automatic = 0;
        game->auto_decide = 1;
    }
    build_next_pitch(game.get());
    const int64_t before = allocations_so_far();
    const bool before_the_ball = state.range(0) == 2;
    for (auto _ : state) {
        if (before_the_ball)
            game->hit_zone = -1;
        play_foul_ball(game.get());
    }
    state.counters["fouls_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}
BENCHMARK(BM_FoulBalls)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One situation set on the game: the inning, the score, the batter of the
// slot, the runners of the bases' bits (the hitters before him) and the outs.
void set_situation(GAME *made, int inning, const int (&score)[2], int slot, int bases, int16_t outs)
{
    made->scheduled_game->innings = static_cast<uint8_t>(inning);
    made->scheduled_game->runs0 = static_cast<uint8_t>(score[0]);
    made->scheduled_game->runs1 = static_cast<uint8_t>(score[1]);
    made->batting_order_pos[made->batting_side] = static_cast<int16_t>(slot);
    made->batter = lineup_player(made, made->batting_side, slot);
    for (int base = 0; base < GAME_BASES; ++base)
        made->runner[base] =
            (bases >> base) & 1 ? lineup_player(made, made->batting_side, (slot + 8 - base) % 9) : nullptr;
    made->outs = outs;
}

// Each situation of the decisions benches in turn, set on the game: both
// halves of the game (innings 3 and 8), three scores, every slot of the
// order, every set of runners, count and number of outs.
template <typename BODY> void for_each_situation(GAME *made, BODY body)
{
    constexpr int SCORES[][2] = {{0, 0}, {2, 1}, {1, 5}};
    for (int inning : {3, 8})
        for (const auto &score : SCORES)
            for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
                for (int bases = 0; bases < 8; ++bases)
                    for (int count = 0; count < 12; ++count)
                        for (int16_t outs = 0; outs < 3; ++outs) {
                            set_situation(made, inning, score, slot, bases, outs);
                            made->balls = static_cast<int16_t>(count / 3);
                            made->strikes = static_cast<int16_t>(count % 3);
                            body();
                        }
}

// The computer manager's calls before a pitch, as a step makes them in a
// background game (the pitching order, the alignment, the bench search's
// batting call and the step's own, which keeps the first where it drew
// nothing), over every arrangement of the bases, count and outs for each
// slot of the order, two innings and three scores: situations per second.
void BM_PrePitchDecisions(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 83);
    GAME *made = game.get();
    int64_t situations = 0;
    for (auto _ : state)
        for_each_situation(made, [&] {
            decide_pitching_order(made);
            decide_alignment(made);
            decide_batting_order_before_changes(made);
            if (!take_kept_batting_call(made))
                decide_batting_order(made);
            ++situations;
        });
    state.counters["situations_per_second"] =
        benchmark::Counter(static_cast<double>(situations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrePitchDecisions)->Unit(benchmark::kMicrosecond);

// Each pitch of a plate appearance, the count going 0-0 to 3-2 with the
// rest of the situation standing, over both halves of two innings, three
// scores, every slot, the sets of runners from first_bases and the numbers
// out below outs_below: at_pitch asked at each; the pitches asked.
template <typename AT_PITCH>
int64_t over_plate_appearance_pitches(GAME *made, int first_bases, int16_t outs_below, AT_PITCH at_pitch)
{
    constexpr int SCORES[][2] = {{0, 0}, {2, 1}, {1, 5}};
    int64_t pitches = 0;
    for (int inning : {3, 8})
        for (const auto &score : SCORES)
            for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
                for (int bases = first_bases; bases < 8; ++bases)
                    for (int16_t outs = 0; outs < outs_below; ++outs) {
                        set_situation(made, inning, score, slot, bases, outs);
                        for (int count = 0; count < 12; ++count) {
                            made->balls = static_cast<int16_t>(count / 3);
                            made->strikes = static_cast<int16_t>(count % 3);
                            at_pitch();
                            ++pitches;
                        }
                    }
    return pitches;
}

// The fielding side's alignment before each pitch of a plate appearance,
// every set of runners and one or none out: pitches per second; with the
// argument 1 in a game played to its end, which keeps the answer while its
// situation stands.
void BM_AlignmentOverAPlateAppearance(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 85);
    GAME *made = game.get();
    made->playing_to_the_end = static_cast<uint8_t>(state.range(0));
    int64_t pitches = 0;
    for (auto _ : state)
        pitches += over_plate_appearance_pitches(made, 0, 2, [made] {
            decide_alignment(made);
            benchmark::DoNotOptimize(made->infield_alignment);
        });
    made->playing_to_the_end = 0;
    state.counters["pitches_per_second"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AlignmentOverAPlateAppearance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The batting side's call before each pitch of a plate appearance, with a
// runner on and any number out: pitches per second; with the argument 1 in
// a game played to its end, which keeps the steals' chances before the
// count while the runners stand.
void BM_BattingCallOverAPlateAppearance(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 87);
    GAME *made = game.get();
    made->playing_to_the_end = static_cast<uint8_t>(state.range(0));
    int64_t pitches = 0;
    for (auto _ : state)
        pitches += over_plate_appearance_pitches(made, 1, 3, [made] {
            decide_batting_order(made);
            benchmark::DoNotOptimize(made->batting_order_call);
        });
    made->playing_to_the_end = 0;
    state.counters["pitches_per_second"] = benchmark::Counter(static_cast<double>(pitches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattingCallOverAPlateAppearance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The questions a step asks before and after every pitch whose answer is
// nearly always no, over the same situations: the fielding side's pitching
// change and lineup hole, the batting side's pinch hitter and runner, a
// balk or pick-off with the order to pitch, steals and a wild pitch of a
// called ball with nobody going, an event nobody hears, runs with nobody
// scored: situations per second.
void BM_BetweenPitchQuestions(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 84);
    GAME *made = game.get();
    GAME_PITCH ball;
    ball.result = PR_BALL;
    int64_t situations = 0;
    int64_t yes = 0;
    for (auto _ : state)
        for_each_situation(made, [&] {
            made->pitching_order = PO_PITCH;
            made->pitch = &ball;
            yes += pitching_change_wanted(made, made->fielding_side);
            yes += lineup_has_hole(made, made->fielding_side, false);
            yes += pinch_hit_wanted(made, made->batting_side);
            yes += pinch_run(made, made->batting_side);
            yes += check_balk_and_pickoff(made);
            yes += attempt_steals(made, false);
            yes += check_wild_pitch(made);
            write_commentary_event(made, CC_BALL);
            score_runners(made);
            made->planned_substitute = nullptr;
            made->pitch = nullptr;
            ++situations;
        });
    state.counters["situations_per_second"] =
        benchmark::Counter(static_cast<double>(situations), benchmark::Counter::kIsRate);
    state.counters["yes_per_situation"] = static_cast<double>(yes) / static_cast<double>(std::max<int64_t>(1, situations));
}
BENCHMARK(BM_BetweenPitchQuestions)->Unit(benchmark::kMicrosecond);

// Both sides' substitution passes as a step makes them past a turn's first
// pitch, with the batting side's kept call taken as the step takes it, over
// the same situations but those at a fresh count (where a pass may change a
// lineup, so that the situations would not stay the same): situations per
// second.
void BM_SubstitutionPassesPastTheFirstPitch(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 85);
    GAME *made = game.get();
    made->half_inning_start = 0;   // cleared by a half-inning's first pitch
    int64_t situations = 0;
    for (auto _ : state)
        for_each_situation(made, [&] {
            if (made->balls == 0 && made->strikes == 0)
                return;
            fielding_side_substitutions(made);
            batting_side_substitutions(made);
            if (!take_kept_batting_call(made))
                decide_batting_order(made);
            ++situations;
        });
    state.counters["situations_per_second"] =
        benchmark::Counter(static_cast<double>(situations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SubstitutionPassesPastTheFirstPitch)->Unit(benchmark::kMicrosecond);

// The matchup's ratings and rates of a plate appearance, as the outcome's
// draw asks for them: each batter of the batting side's order in turn
// against the pitcher on the mound, from either side of the plate by turns,
// with his pitches of the day counted on
// by one a batter (his form fading past his allowance): matchups per second.
void BM_MatchupRates(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    GAME_OPTIONS options;
    auto game = started_game(bench, &options, 85);
    GAME *made = game.get();
    PLAYER_GAME_BLOCK &pitcher = made->pitcher->game_block;
    const int16_t pitches = pitcher.pitches_today;
    int64_t matchups = 0;
    double sum = 0;
    for (auto _ : state) {
        pitcher.pitches_today = pitches;
        for (int pass = 0; pass < 12; ++pass)
            for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
                made->batter = lineup_player(made, made->batting_side, slot);
                made->batter_bats_left = static_cast<uint8_t>(slot % 2);   // both sides of the plate
                prepare_matchup_rates(made);
                sum += made->pitcher_rates.strikeouts + made->batter_rates.hits;
                ++pitcher.pitches_today;
                ++matchups;
            }
    }
    pitcher.pitches_today = pitches;
    benchmark::DoNotOptimize(sum);
    state.counters["matchups_per_second"] = benchmark::Counter(static_cast<double>(matchups), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchupRates)->Unit(benchmark::kMicrosecond);

// The odds-ratio rule over batter, pitcher and league rates of the range a
// plate appearance's events take (0.005..0.4): chances per second.
void BM_OddsRatioChance(benchmark::State &state)
{
    std::vector<double> rates;
    for (double rate = 0.005; rate < 0.4; rate += 0.0137)
        rates.push_back(rate);
    int64_t chances = 0;
    int64_t sum = 0;
    for (auto _ : state)
        for (const double a : rates)
            for (const double b : rates)
                for (const double c : {0.0826, 0.17, 0.3}) {
                    sum += odds_ratio_chance(a, b, c);
                    ++chances;
                }
    benchmark::DoNotOptimize(sum);
    state.counters["chances_per_second"] = benchmark::Counter(static_cast<double>(chances), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OddsRatioChance)->Unit(benchmark::kMicrosecond);

}   // namespace
