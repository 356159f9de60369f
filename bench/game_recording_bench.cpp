// game_recording_bench.cpp - what recording a game costs a player: a full
// season of plate appearances (set-up, appearance, fielding, each plate
// appearance into his lines, his tally against the pitcher and a kept
// plate-appearance line) for a player carrying 1 and 15 seasons of lines.
// The events per second must not fall with the seasons carried. Then a
// season of a starter's pitching deltas, each added to his season, split
// and game lines, and the bare compact adds a plate appearance makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int32_t SEASON = 2026;
constexpr int SEASON_GAMES = 162;
constexpr int APPEARANCES_PER_GAME = 4;
constexpr int OPPOSING_PITCHERS = 150;
constexpr uint8_t SHORTSTOP = 6;

// One league of two teams and a season of games, loaded for the run.
struct BENCH_LEAGUE {
    BENCH_LEAGUE()
    {
        database.is_new_game_database = 1;
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->season_year = SEASON;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->rules_schedule_games_per_team = SEASON_GAMES;
        database.world->leagues.add(std::move(league));
        for (int t = 0; t < 2; ++t) {
            auto team = std::make_unique<TEAM>("Bench", "BEN", "Club");
            team->league_id = 1;
            database.add_team(std::move(team));
        }
        for (int i = 0; i < SEASON_GAMES; ++i) {
            auto game = std::make_unique<SCHEDULED_GAME>();
            game->league_id = 1;
            game->home_team = 1;
            game->away_team = 2;
            game->day = static_cast<uint8_t>(1 + i % 28);
            game->month = static_cast<uint8_t>(4 + i / 28);
            game->year = SEASON;
            games.push_back(database.world->add_scheduled_game(std::move(game)));
        }
        pitchers.resize(OPPOSING_PITCHERS);
        for (int i = 0; i < OPPOSING_PITCHERS; ++i) {
            pitchers[i] = std::make_unique<PLAYER>();
            pitchers[i]->player_id = 1000 + i;
            pitchers[i]->throws = static_cast<uint8_t>(1 + i % 2);
        }
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }

    DATABASE database{"Bench.lg"};
    std::vector<SCHEDULED_GAME *> games;
    std::vector<std::unique_ptr<PLAYER>> pitchers;
};

BENCH_LEAGUE &bench_league()
{
    static BENCH_LEAGUE league;
    return league;
}

// A shortstop of team 1 with full seasons before this one: season, split
// and fielding lines, a game line and plate appearances for every game, a
// tally against every pitcher.
std::unique_ptr<PLAYER> make_veteran(int seasons_before)
{
    auto player = std::make_unique<PLAYER>();
    player->team_id = 1;
    player->position = SHORTSTOP;
    player->age = 30;
    for (int season = 0; season < seasons_before; ++season) {
        const auto year = static_cast<int16_t>(SEASON - seasons_before + season);
        for (uint8_t split : {1, 2, 3}) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = LEAGUE_LEVEL_MAJOR;
            line->split_id = split;
            player->batting_lines.add(std::move(line));
        }
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = year;
        fielding->team_id = 1;
        fielding->league_id = 1;
        fielding->level_id = LEAGUE_LEVEL_MAJOR;
        fielding->position = SHORTSTOP;
        player->fielding_lines.add(std::move(fielding));
        for (int game = 0; game < SEASON_GAMES; ++game) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->year = year;
            line->game_id = 100000 + season * SEASON_GAMES + game;
            player->game_batting_lines.add(std::move(line));
            for (int at_bat = 0; at_bat < APPEARANCES_PER_GAME; ++at_bat) {
                auto appearance = std::make_unique<SHORT_BATTING_STATS>();
                appearance->game_id = 100000 + season * SEASON_GAMES + game;
                player->at_bat_lines.add(std::move(appearance));
            }
        }
    }
    if (seasons_before > 0)
        for (int i = 0; i < OPPOSING_PITCHERS; ++i) {
            auto tally = std::make_unique<INDIVIDUAL_BATTING_STATS>();
            tally->opponent_id = 1000 + i;
            player->batter_vs_pitcher_lines.add(std::move(tally));
        }
    // Lists that grew by halves over his career hold a quarter of their size
    // free on average; a list built here has none, and its first growth
    // would be charged to this one season.
    for (auto *lines : {&player->batting_lines, &player->game_batting_lines})
        lines->reserve(lines->count() + lines->count() / 4);
    player->at_bat_lines.reserve(player->at_bat_lines.count() + player->at_bat_lines.count() / 4);
    return player;
}

// One season as the engine records it; returns the plate appearances.
int64_t record_season(BENCH_LEAGUE &league, PLAYER &player)
{
    BASIC_BATTING_STATS single;
    single.pa = 1;
    single.ab = 1;
    single.h = 1;
    SHORT_BATTING_STATS appearance;
    appearance.result = 6;
    int64_t events = 0;
    for (int game_index = 0; game_index < SEASON_GAMES; ++game_index) {
        const SCHEDULED_GAME &game = *league.games[game_index];
        player.game_position = SHORTSTOP;
        player.prepare_game_lines(game);
        player.set_game_position(SHORTSTOP);
        player.game_started = 1;
        player.record_batting_appearance(game, true);
        player.record_game_fielding(game, true);
        appearance.game_id = game.game_id;
        for (int at_bat = 0; at_bat < APPEARANCES_PER_GAME; ++at_bat) {
            // A starter and a reliever of either hand.
            const PLAYER &pitcher = *league.pitchers[(game_index * 2 + at_bat / 3) % OPPOSING_PITCHERS];
            player.game_opposing_pitcher = const_cast<PLAYER *>(&pitcher);
            player.record_game_batting(single, game);
            player.record_batter_vs_pitcher(pitcher.player_id, appearance.result, false);
            player.cur_plate_appearance_line = player.add_plate_appearance_line(appearance, true);
            ++events;
        }
        player.end_game_lines();
    }
    return events;
}

void BM_RecordSeasonOfPlateAppearances(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    const int seasons_before = static_cast<int>(state.range(0));
    int64_t events = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<PLAYER> player = make_veteran(seasons_before);
        const int64_t before = allocations_so_far();
        state.ResumeTiming();
        events += record_season(league, *player);
        state.PauseTiming();
        allocations += allocations_so_far() - before;
        player.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(events);
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
    // New lines only: the season's lines, game lines, kept appearances and
    // their lists' growth.
    state.counters["allocations_per_event"] =
        events > 0 ? static_cast<double>(allocations) / static_cast<double>(events) : 0.0;
}
BENCHMARK(BM_RecordSeasonOfPlateAppearances)->Arg(1)->Arg(15);

// The deltas of one batter faced, as the engine records them: the closing
// of the appearance, its outcome's counts and the out's innings.
struct BATTER_FACED {
    BASIC_PITCHING_STATS close;
    BASIC_PITCHING_STATS outcome;
    BASIC_PITCHING_STATS out;
};

std::vector<BATTER_FACED> batters_faced_in_a_game()
{
    constexpr int BATTERS = 27;
    std::vector<BATTER_FACED> batters(BATTERS);
    for (int i = 0; i < BATTERS; ++i) {
        BATTER_FACED &faced = batters[i];
        faced.close.ab = 1;
        faced.close.bf = 1;
        faced.close.gb = static_cast<int16_t>(i % 3 == 0);
        faced.close.pi = 4;
        if (i % 4 == 0) {
            faced.outcome.ha = 1;
            faced.outcome.sa = 1;
        } else {
            faced.outcome.k = static_cast<int16_t>(i % 4 == 1);
            faced.out.ipf = 1;
        }
    }
    return batters;
}

// A starter's season, each batter faced recorded into his lines; returns
// the deltas recorded.
int64_t record_pitching_season(BENCH_LEAGUE &league, PLAYER &pitcher, const std::vector<BATTER_FACED> &batters)
{
    int64_t deltas = 0;
    for (int game_index = 0; game_index < SEASON_GAMES; ++game_index) {
        const SCHEDULED_GAME &game = *league.games[game_index];
        pitcher.prepare_game_lines(game);
        pitcher.game_started = 1;
        pitcher.record_pitching_appearance(game, true);
        for (size_t i = 0; i < batters.size(); ++i) {
            const bool bats_left = i % 3 == 0;
            pitcher.record_game_pitching(batters[i].close, game, bats_left);
            pitcher.record_game_pitching(batters[i].outcome, game, bats_left);
            pitcher.record_game_pitching(batters[i].out, game, bats_left);
            deltas += 3;
        }
        pitcher.end_game_lines();
    }
    return deltas;
}

void BM_RecordSeasonOfPitchingDeltas(benchmark::State &state)
{
    BENCH_LEAGUE &league = bench_league();
    const std::vector<BATTER_FACED> batters = batters_faced_in_a_game();
    int64_t deltas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pitcher = std::make_unique<PLAYER>();
        pitcher->team_id = 1;
        pitcher->position = 1;
        state.ResumeTiming();
        deltas += record_pitching_season(league, *pitcher, batters);
        state.PauseTiming();
        pitcher.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(deltas);
}
BENCHMARK(BM_RecordSeasonOfPitchingDeltas);

// The compact adds alone: a plate appearance's pitching and batting
// deltas into four lines each (season, split, game and the league's
// total), taken back again so the lines stay small.
void BM_CompactLineAdds(benchmark::State &state)
{
    const std::vector<BATTER_FACED> batters = batters_faced_in_a_game();
    BASIC_BATTING_STATS hit;
    hit.pa = 1;
    hit.ab = 1;
    hit.h = 1;
    hit.d = 1;
    BASIC_PITCHING_STATS pitching_lines[4];
    BASIC_BATTING_STATS batting_lines[4];
    int64_t adds = 0;
    for (auto _ : state) {
        for (const BATTER_FACED &faced : batters) {
            for (BASIC_PITCHING_STATS &line : pitching_lines) {
                line.add(faced.close);
                line.add(faced.outcome);
                line.add(faced.out);
            }
            for (BASIC_BATTING_STATS &line : batting_lines)
                line.add(hit);
            adds += 16;
        }
        for (const BATTER_FACED &faced : batters)
            for (BASIC_PITCHING_STATS &line : pitching_lines) {
                line.subtract(faced.close);
                line.subtract(faced.outcome);
                line.subtract(faced.out);
            }
        for (BASIC_BATTING_STATS &line : batting_lines)
            for (size_t i = 0; i < batters.size(); ++i)
                line.subtract(hit);
        benchmark::DoNotOptimize(pitching_lines);
        benchmark::DoNotOptimize(batting_lines);
    }
    state.SetItemsProcessed(adds);
}
BENCHMARK(BM_CompactLineAdds);

} // namespace
