// daily_update_bench.cpp - one day's daily update over 8,000 and 30,000
// players of 30 leagues in season, in microseconds per player, with the
// allocations of that day; and the quiet path alone (no injuries, no
// suspensions, no offers), which must allocate nothing; the day's season
// performance of players with careers on record, and with half of them
// unplayed; the whole day's pass of the world over those players (update,
// development slice, values), walked in the order they were made and in a
// shuffled one; and every team's morale upkeep of a day in season, from
// cold caches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "ai/players/morale.h"
#include "allocation_counter.h"
#include "bench_world.h"
#include "cache_sweep.h"
#include "model/people/batting_lines.h"
#include "model/people/injury.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/value_grades.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

void add_injury(DATABASE &database, const char *name, int kind_column, int32_t category)
{
    auto injury = std::make_unique<INJURY>();
    injury->value_1 = 1;
    injury->value_2 = 400;
    injury->value_10 = category;
    injury->value_13 = 1;
    injury->flag_column_6 = kind_column == 6;
    injury->flag_column_9 = kind_column == 9;
    injury->name.set(name);
    injury->injury_record_id = database.injury_types.count() + 1;
    database.injury_types.add(std::move(injury));
}

// The day benches' world in mid-season, with two kinds of injury to draw
// and players of every position, age and character.
class DAILY_WORLD : public BENCH_WORLD {
public:
    explicit DAILY_WORLD(int player_count) : BENCH_WORLD(player_count, LEAGUE_STATE_REGULAR_SEASON)
    {
        for (int32_t l = 0; l < database.world->leagues.count(); ++l)
            database.world->leagues.get(l)->rules_schedule_games_per_team = 162;
        add_injury(database, "flu", 9, 4);
        add_injury(database, "sprained ankle", 6, 2);
        int p = 0;
        for (PLAYER *player : database.active_players) {
            player->position = static_cast<uint8_t>(p % 9 + 1);
            player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1990 + p % 20), CALENDAR_DAY(4));
            player->personality_work_ethic = static_cast<uint8_t>(40 + p % 80);
            player->personality_leader = static_cast<uint8_t>(40 + p % 70);
            ++p;
        }
        set_game_random_seed(17);
    }

    void run_day()
    {
        for (PLAYER *player : database.active_players)
            player->daily_update();
    }
};

// Plain numbers: microseconds of the timed days per player, and allocations a day.
void report(benchmark::State &state, double elapsed_us, int64_t allocations)
{
    const double players = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
    state.SetItemsProcessed(static_cast<int64_t>(players));
    state.counters["us_per_player"] = players > 0 ? elapsed_us / players : 0;
    state.counters["allocations_per_day"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// One run of the day's pass an iteration, its time and allocations added
// up: the one way these benches time a day.
template <typename PASS> void time_days(benchmark::State &state, PASS pass)
{
    double elapsed_us = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = allocations_so_far();
        const auto start = std::chrono::steady_clock::now();
        pass();
        elapsed_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations += allocations_so_far() - before;
    }
    report(state, elapsed_us, allocations);
}

void BM_DailyUpdate(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    time_days(state, [&bench] { bench.run_day(); });
}
BENCHMARK(BM_DailyUpdate)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_DailyUpdateQuietPath(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    bench.database.world->injuries_enabled = 0;
    bench.database.world->drug_suspensions_enabled = 0;
    time_days(state, [&bench] { bench.run_day(); });
}
BENCHMARK(BM_DailyUpdateQuietPath)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Eight seasons of lines for every player, this one's included, each
// season's overall line with its lines against left- and right-handers as
// a season's games leave them; made a season at a time across the players,
// so that one player's lines lie apart in memory as a year's play leaves
// them.
void add_careers(DAILY_WORLD &bench)
{
    for (int32_t l = 0; l < bench.database.world->leagues.count(); ++l) {
        LEAGUE *league = bench.database.world->leagues.get(l);
        league->season_year = 2031;
        for (BATTING_STATS &line : league->league_batting_stats)
            line.ops = 0.72;
        league->league_pitching_stats.era = 4.1;
    }
    for (int16_t year = 2024; year <= 2031; ++year)
        for (uint8_t split = 1; split <= 3; ++split) {
            int p = 0;
            for (PLAYER *player : bench.database.active_players) {
                const int seed = p++ + year;
                if (player->position == POSITION_PITCHER) {
                    auto line = std::make_unique<BASIC_PITCHING_STATS>();
                    line->year = year;
                    line->team_id = player->team_id;
                    line->league_id = player->league_id;
                    line->split_id = split;
                    line->level_id = 1;
                    line->ip = static_cast<int16_t>(20 + seed % 150);
                    line->bf = static_cast<int16_t>(line->ip * 4);
                    line->ab = static_cast<int16_t>(line->ip * 3);
                    line->ha = static_cast<int16_t>(line->ip - 5 + seed % 20);
                    line->k = static_cast<int16_t>(line->ip * 7 / 9);
                    line->bb = static_cast<int16_t>(line->ip / 3);
                    line->w = static_cast<uint8_t>(seed % 15);
                    line->l = static_cast<uint8_t>(seed % 11);
                    player->pitching_lines.add(std::move(line));
                } else {
                    auto line = std::make_unique<BASIC_BATTING_STATS>();
                    line->year = year;
                    line->team_id = player->team_id;
                    line->league_id = player->league_id;
                    line->split_id = split;
                    line->level_id = 1;
                    line->pa = static_cast<int16_t>(50 + seed % 550);
                    line->ab = static_cast<int16_t>(line->pa * 9 / 10);
                    line->h = static_cast<int16_t>(line->ab / 4 + seed % 30);
                    line->hr = static_cast<uint8_t>(seed % 35);
                    line->bb = static_cast<int16_t>(line->pa - line->ab);
                    player->batting_lines.add(std::move(line));
                }
            }
        }
}

// Half the players pitchers, the others at the field positions in turn,
// each with his career.
void add_careers_half_pitchers(DAILY_WORLD &bench)
{
    int p = 0;
    for (PLAYER *player : bench.database.active_players) {
        player->position = static_cast<uint8_t>(p % 2 == 0 ? POSITION_PITCHER : p / 2 % 8 + 2);
        ++p;
    }
    add_careers(bench);
}

// Every player's season performance, as the day step judges it each day,
// in microseconds per player.
void BM_SeasonPerformance(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    add_careers_half_pitchers(bench);
    time_days(state, [&bench] {
        for (PLAYER *player : bench.database.active_players)
            player->update_season_performance();
    });
}
BENCHMARK(BM_SeasonPerformance)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The same with every second player's lines gone, as about half the
// players a day's pass judges have no line of their kind.
void BM_SeasonPerformanceHalfUnplayed(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    add_careers_half_pitchers(bench);
    int p = 0;
    for (PLAYER *player : bench.database.active_players)
        if (p++ / 2 % 2 == 1) {
            player->batting_lines.clear();
            player->pitching_lines.clear();
        }
    time_days(state, [&bench] {
        for (PLAYER *player : bench.database.active_players)
            player->update_season_performance();
    });
}
BENCHMARK(BM_SeasonPerformanceHalfUnplayed)->Arg(30000)->Unit(benchmark::kMillisecond);

// WORLD::develop_players as the day step runs it: each player's daily
// update, the weekday's development slice and the value upkeep, over
// players with careers on record, in microseconds per player; on the 11th
// of June, and on the 15th, when the upkeep blends both kinds of the
// statistics parts again. The players are made one after another, so the
// pass walks them in the order they lie in memory; with scattered 1 it
// walks them in a shuffled order, as a league's years of signings,
// releases and trades leave the list.
void BM_DayDevelopmentPass(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    add_careers_half_pitchers(bench);
    if (state.range(2) != 0) {
        std::mt19937 order(1901);
        std::shuffle(bench.database.active_players.begin(), bench.database.active_players.end(), order);
    }
    WORLD &world = *bench.database.world;
    world.current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(state.range(1)));
    time_days(state, [&world] { world.develop_players(); });
}
BENCHMARK(BM_DayDevelopmentPass)
    ->ArgNames({"players", "day", "scattered"})
    ->Args({30000, 11, 0})
    ->Args({30000, 11, 1})
    ->Args({30000, 15, 0})
    ->Args({30000, 15, 1})
    ->Unit(benchmark::kMillisecond);

// Every team's morale upkeep of a June day (update_player_morale, as the
// teams' daily update calls it), its players on its roster and active list
// with the field and staff expectations in turn and half of the hitters in
// its lineups; the caches swept before each day, as the day's earlier
// passes leave them. Microseconds a player.
void BM_TeamMoraleInSeason(benchmark::State &state)
{
    DAILY_WORLD bench(static_cast<int>(state.range(0)));
    bench.run_day();   // their ages
    constexpr uint8_t EXPECTATIONS[] = {EXPECTS_STARTING_LINEUP, EXPECTS_BENCH, EXPECTS_TOP_OF_LINEUP,
                                        EXPECTS_MIDDLE_OF_LINEUP, EXPECTS_ROTATION, EXPECTS_BULLPEN};
    std::vector<int> filled(static_cast<size_t>(bench.database.teams.count()) + 1, 0);
    for (PLAYER *player : bench.database.active_players) {
        TEAM *team = bench.database.get_team(player->team_id);
        int &slot = filled[static_cast<size_t>(player->team_id)];
        if (!team || slot >= TEAM_ROSTER_SLOTS)
            continue;
        team->roster.set(static_cast<size_t>(slot), player->player_id);
        team->active_roster[slot] = player->player_id;
        player->expectation = EXPECTATIONS[player->player_id % 6];
        if (slot < LINEUP_SPOTS && slot % 2 == 0)
            for (int kind = 0; kind < LINEUP_KINDS; ++kind)
                team->lineups[kind][slot].player_id = player->player_id;
        ++slot;
    }
    std::vector<TEAM *> teams;
    for (int32_t t = 0; t < bench.database.teams.count(); ++t)
        if (TEAM *team = bench.database.teams.get(t)) {
            team->g = 60;
            team->pct = 0.5;
            teams.push_back(team);
        }
    double elapsed_us = 0;
    for (auto _ : state) {
        sweep_caches();
        const auto start = std::chrono::steady_clock::now();
        for (TEAM *team : teams)
            update_player_morale(team);
        elapsed_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, elapsed_us, 0);
}
BENCHMARK(BM_TeamMoraleInSeason)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
