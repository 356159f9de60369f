// player_values_bench.cpp - what a player's value block costs a hitter and a
// pitcher (with valid stats caches, as on most days) and a pitcher's block
// computed afresh, what the engine pays for a fatigue state, and what the
// value upkeep of a 1st of the month (both caches refreshed) costs 8,000
// players, of three seasons each or of long careers half of them ended
// (then also on another day), and the day's upkeep after the main league's
// stuff average moved, a plain or shown block asked for elsewhere, and 30
// evaluators' views of each of 800 players; with the allocations of each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int PLAYER_COUNT = 8000;

// One major league of 162 games with its value averages, one team, the
// world on the 1st of June 2020; published as the loaded league.
struct BENCH_LEAGUE {
    DATABASE database{"Bench.lg"};

    BENCH_LEAGUE()
    {
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(1));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        league->avg_rating_stuff = 100;
        league->avg_rating_overall = 100;
        league->strategy.strategy_pitcher_stamina = 0;
        for (int16_t &average : league->value_grade_table)
            average = 1000;
        database.world->leagues.add(std::move(league));
        auto team = std::make_unique<TEAM>("Bench", "BEN", "Sitters");
        team->league_id = 1;
        database.add_team(std::move(team));
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }
};

void add_seasons(PLAYER *player, int seed)
{
    for (int16_t year = 2018; year <= 2020; ++year) {
        if (player->position == POSITION_PITCHER) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = year;
            line->league_id = 1;
            line->team_id = 1;
            line->split_id = 1;
            line->level_id = 1;
            line->ip = static_cast<int16_t>(60 + seed % 140);
            line->er = static_cast<int16_t>(line->ip / 2);
            line->ha = line->ip;
            line->bb = static_cast<int16_t>(line->ip / 3);
            line->k = line->ip;
            line->bf = static_cast<int16_t>(line->ip * 4);
            line->w = static_cast<uint8_t>(seed % 15);
            line->l = static_cast<uint8_t>(seed % 11);
            player->pitching_lines.add(std::move(line));
        } else {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->league_id = 1;
            line->team_id = 1;
            line->split_id = 1;
            line->level_id = 1;
            line->pa = static_cast<int16_t>(200 + seed % 450);
            line->ab = static_cast<int16_t>(line->pa * 9 / 10);
            line->h = static_cast<int16_t>(line->ab / 4);
            line->hr = static_cast<uint8_t>(seed % 40);
            line->bb = static_cast<int16_t>(line->pa - line->ab);
            player->batting_lines.add(std::move(line));
        }
    }
}

std::unique_ptr<PLAYER> make_player(int seed, bool pitcher)
{
    auto player = std::make_unique<PLAYER>();
    player->league_id = 1;
    player->team_id = 1;
    player->age = static_cast<int16_t>(20 + seed % 18);
    player->throws = static_cast<uint8_t>(1 + seed % 2);
    player->bats = static_cast<uint8_t>(1 + seed % 3);
    player->height = static_cast<int16_t>(175 + seed % 20);
    const uint8_t base = static_cast<uint8_t>(40 + seed % 150);
    player->running_ratings = RUNNING_RATING_SET{base, base, base};
    player->true_fielding_ratings = FIELDING_RATING_SET{base, base, base, base, base, base, base, base, base};
    const BATTING_RATING_SET batting{base, base, base, base, 5, base, base};
    player->true_batting_ratings.overall = player->true_batting_ratings.vsl = batting;
    player->true_batting_ratings.vsr = player->true_batting_ratings.talent = batting;
    if (pitcher) {
        player->position = POSITION_PITCHER;
        player->role = static_cast<uint8_t>(11 + seed % 3);
        PITCHING_RATINGS &ratings = player->true_pitching_ratings;
        ratings.overall = ratings.vsl = ratings.vsr = ratings.talent = PITCHING_RATING_SET{base, base, base, 2, 4, 4};
        ratings.misc = PITCHING_MISC_RATINGS{static_cast<uint8_t>(8 + seed % 10), static_cast<uint8_t>(30 + seed % 120),
                                             54, 80};
        ratings.pitches[PITCH::FASTBALL] = ratings.pitches[PITCH::SLIDER] = base;
        ratings.pitches[PITCH::CHANGEUP] = static_cast<uint8_t>(base / 2 + 10);
        ratings.pitches_talent = ratings.pitches;
        player->fatigue_pitches[2] = static_cast<uint16_t>(seed % 110);
        player->fatigue_pitches[4] = static_cast<uint16_t>(seed % 30);
    } else {
        player->position = static_cast<uint8_t>(2 + seed % 8);
    }
    add_seasons(player.get(), seed);
    player->show_true_ratings(true);
    return player;
}

void bench_compute_values(benchmark::State &state, bool pitcher)
{
    BENCH_LEAGUE league;
    std::unique_ptr<PLAYER> player = make_player(17, pitcher);
    player->compute_values();   // fills both caches, as the 1st of the month does

    const int64_t before = allocations_so_far();
    player->compute_values();
    const double allocations_per_call = static_cast<double>(allocations_so_far() - before);

    for (auto _ : state) {
        player->compute_values();
        benchmark::DoNotOptimize(player->values.overall_value);
    }
    state.counters["compute_values_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_call"] = allocations_per_call;
}

void BM_ComputeValuesHitter(benchmark::State &state)
{
    bench_compute_values(state, false);
}
BENCHMARK(BM_ComputeValuesHitter);

void BM_ComputeValuesPitcher(benchmark::State &state)
{
    bench_compute_values(state, true);
}
BENCHMARK(BM_ComputeValuesPitcher);

// A pitcher's own block computed afresh, as the day step does after his
// development moved a rating: a pitch of his goes up or down by one before
// each call, so his held inputs never stand.
void BM_ComputeValuesPitcherAfresh(benchmark::State &state)
{
    BENCH_LEAGUE league;
    std::unique_ptr<PLAYER> player = make_player(17, true);
    player->compute_values();
    uint8_t &changeup = player->true_pitching_ratings.pitches[PITCH::CHANGEUP];
    for (auto _ : state) {
        changeup ^= 1;
        player->compute_values();
        benchmark::DoNotOptimize(player->values.overall_value);
    }
    state.counters["compute_values_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeValuesPitcherAfresh);

// A plain or shown block into another place (the ability ratings' and
// tiers'), his own block standing, hitters and pitchers in turn over 8,000
// players.
void bench_block_elsewhere(benchmark::State &state, bool shown)
{
    BENCH_LEAGUE league;
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYER_COUNT; ++i)
        players.push_back(make_player(i, i % 2 == 1));
    for (const std::unique_ptr<PLAYER> &player : players)
        player->update_values();
    for (auto _ : state)
        for (const std::unique_ptr<PLAYER> &player : players) {
            PLAYER_VALUES block = player->values;
            player->compute_values(nullptr, &block, shown);
            benchmark::DoNotOptimize(block.overall_value);
        }
    state.counters["players_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}

void BM_PlainBlockElsewhere(benchmark::State &state)
{
    bench_block_elsewhere(state, false);
}
BENCHMARK(BM_PlainBlockElsewhere)->Unit(benchmark::kMillisecond);

void BM_ShownBlockElsewhere(benchmark::State &state)
{
    bench_block_elsewhere(state, true);
}
BENCHMARK(BM_ShownBlockElsewhere)->Unit(benchmark::kMillisecond);

// Each of 30 evaluators of drawn leanings values 800 players, hitters and
// pitchers in turn, each player's own block standing: as the claiming
// teams of a waiver pass value a candidate one after another.
void BM_EvaluatorsViews(benchmark::State &state)
{
    constexpr int PLAYERS = PLAYER_COUNT / 10;
    constexpr int EVALUATORS = 30;
    BENCH_LEAGUE league;
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYERS; ++i)
        players.push_back(make_player(i, i % 2 == 1));
    for (const std::unique_ptr<PLAYER> &player : players)
        player->update_values();
    std::vector<COACH> evaluators(EVALUATORS);
    for (int i = 0; i < EVALUATORS; ++i) {
        COACH &evaluator = evaluators[i];
        evaluator.favor_speed_to_power = i % 21 - 10;
        evaluator.favor_avg_to_obp = (i * 7) % 11 - 5;
        evaluator.favor_defense_to_offense = (i * 3) % 11 - 5;
        evaluator.favor_pitching_to_hitting = (i * 5) % 21 - 10;
        evaluator.favor_veterans_to_prospects = (i * 4) % 11 - 5;
    }
    for (auto _ : state)
        for (const std::unique_ptr<PLAYER> &player : players)
            for (const COACH &evaluator : evaluators) {
                player->compute_values(&evaluator, &player->gm_values);
                benchmark::DoNotOptimize(player->gm_values.overall_value);
            }
    state.counters["views_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYERS * EVALUATORS, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluatorsViews)->Unit(benchmark::kMillisecond);

void BM_FatigueState(benchmark::State &state)
{
    BENCH_LEAGUE league;
    std::unique_ptr<PLAYER> pitcher = make_player(23, true);
    FATIGUE_STATE fatigue;
    const int64_t before = allocations_so_far();
    pitcher->get_fatigue_state(&fatigue, false);
    const double allocations_per_call = static_cast<double>(allocations_so_far() - before);

    for (auto _ : state)
        benchmark::DoNotOptimize(pitcher->get_fatigue_state(&fatigue, false)->pitches_available);
    state.counters["allocations_per_call"] = allocations_per_call;
}
BENCHMARK(BM_FatigueState);

// The value upkeep of every player, once to warm the caches and then once
// an iteration, with its allocations; the daily update clears a fielder's
// best position before it where the caller says so.
void measure_upkeep(benchmark::State &state, const std::vector<std::unique_ptr<PLAYER>> &players,
                    bool clear_best_position)
{
    for (const std::unique_ptr<PLAYER> &player : players)
        player->update_values();

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = allocations_so_far();
        for (const std::unique_ptr<PLAYER> &player : players) {
            if (clear_best_position)
                player->best_position_cache = 0;
            player->update_values();
        }
        allocations = allocations_so_far() - before;
    }
    const auto count = static_cast<double>(players.size());
    state.counters["players"] = count;
    state.counters["players_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
    state.counters["allocations_per_upkeep"] = static_cast<double>(allocations);
}

void BM_FirstOfMonthValueUpkeep(benchmark::State &state)
{
    BENCH_LEAGUE league;
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYER_COUNT; ++i)
        players.push_back(make_player(i, i % 2 == 1));
    measure_upkeep(state, players, false);
}
BENCHMARK(BM_FirstOfMonthValueUpkeep)->Unit(benchmark::kMillisecond);

// A long career: the seasons before the three the blend reads, each with
// its lines vs left and right beside the overall one, as the years leave
// them.
void add_career(PLAYER *player, int seed, int16_t last_year)
{
    for (int16_t year = 2008; year <= last_year; ++year)
        for (uint8_t split = 1; split <= 3; ++split) {
            if (player->position == POSITION_PITCHER) {
                auto line = std::make_unique<BASIC_PITCHING_STATS>();
                line->year = year;
                line->league_id = 1;
                line->team_id = 1;
                line->split_id = split;
                line->level_id = static_cast<uint8_t>(1 + (year + seed) % 3);
                line->ip = static_cast<int16_t>(40 + (seed + year) % 120);
                line->er = static_cast<int16_t>(line->ip / 2);
                line->ha = line->ip;
                line->bf = static_cast<int16_t>(line->ip * 4);
                player->pitching_lines.add(std::move(line));
            } else {
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->year = year;
                line->league_id = 1;
                line->team_id = 1;
                line->split_id = split;
                line->level_id = static_cast<uint8_t>(1 + (year + seed) % 3);
                line->pa = static_cast<int16_t>(150 + (seed + year) % 400);
                line->ab = static_cast<int16_t>(line->pa * 9 / 10);
                line->h = static_cast<int16_t>(line->ab / 4);
                line->bb = static_cast<int16_t>(line->pa - line->ab);
                player->batting_lines.add(std::move(line));
            }
        }
}

// The world's players as the day step finds them: a long career for each,
// every other one's ending before last season (the retired, the released,
// the unsigned), then each day the daily update's clearing of the best
// position and the value upkeep, on the 1st of the month (the blend of both
// caches) or on another day (the season performance and the block).
void bench_career_upkeep(benchmark::State &state, int day)
{
    BENCH_LEAGUE league;
    league.database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(day));
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        auto player = make_player(i, i % 2 == 1);
        player->batting_lines.clear();
        player->pitching_lines.clear();
        add_career(player.get(), i, i % 4 < 2 ? 2020 : 2017);
        players.push_back(std::move(player));
    }
    measure_upkeep(state, players, true);
}

void BM_CareerValueUpkeepFirstOfMonth(benchmark::State &state)
{
    bench_career_upkeep(state, 1);
}
BENCHMARK(BM_CareerValueUpkeepFirstOfMonth)->Unit(benchmark::kMillisecond);

void BM_CareerValueUpkeepOtherDay(benchmark::State &state)
{
    bench_career_upkeep(state, 2);
}
BENCHMARK(BM_CareerValueUpkeepOtherDay)->Unit(benchmark::kMillisecond);

// An ordinary day's upkeep after the main league's stuff average moved, as
// the averages pass moves it: each iteration moves it by one and back, the
// starter grades read it, and only the blocks that read a grade are valued
// anew (half the players are pitchers).
void BM_ValueUpkeepAfterTheStuffAverageMoved(benchmark::State &state)
{
    BENCH_LEAGUE league;
    league.database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(2));
    LEAGUE &main_league = *league.database.world->leagues.get(0);
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYER_COUNT; ++i)
        players.push_back(make_player(i, i % 2 == 1));
    for (const std::unique_ptr<PLAYER> &player : players)
        player->update_values();
    for (auto _ : state) {
        main_league.avg_rating_stuff = main_league.avg_rating_stuff == 100 ? 101 : 100;
        for (const std::unique_ptr<PLAYER> &player : players)
            player->update_values();
    }
    state.counters["players_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ValueUpkeepAfterTheStuffAverageMoved)->Unit(benchmark::kMillisecond);

}   // namespace
