// development_bench.cpp - what one day's development slice costs: the
// weekly step of a seventh of 30,000 generated players of every age, each
// after his development context, with the allocations of the slice; then
// the same with two seasons of split lines each, judged once before the
// slice as the day's update judges them (season_lines:1), and with eight
// earlier seasons of a veteran's career before them (season_lines:2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/people/stat_splits.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/development_step.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int PLAYER_COUNT = 30000;
constexpr int SLICE = PLAYER_COUNT / 7;

// One line of a season's split in the bench's league, its counts filled
// by the pitcher's or the batter's filler as the player is one or the other.
template <typename PITCHING, typename BATTING>
void add_season_line(PLAYER *player, int16_t year, int split, PITCHING pitching, BATTING batting)
{
    const auto place = [&](auto &line) {
        line->year = year;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = static_cast<uint8_t>(split);
    };
    if (player->position == POSITION_PITCHER) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        place(line);
        pitching(*line);
        player->pitching_lines.add(std::move(line));
    } else {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        place(line);
        batting(*line);
        player->batting_lines.add(std::move(line));
    }
}

// Last season's overall and handedness lines, then this season's splits
// from overall to the summer months, as a season in June holds them.
void add_two_seasons_of_lines(PLAYER *player)
{
    const auto add = [player](int16_t year, int split) {
        add_season_line(
            player, year, split,
            [](BASIC_PITCHING_STATS &line) {
                line.ip = 60;
                line.k = 50;
                line.bb = 20;
                line.hra = 6;
            },
            [](BASIC_BATTING_STATS &line) {
                line.pa = 250;
                line.ab = 225;
                line.h = 60;
                line.bb = 25;
                line.hr = 8;
            });
    };
    for (int split : {SPLIT_OVERALL, SPLIT_VERSUS_LEFT, SPLIT_VERSUS_RIGHT})
        add(2025, split);
    for (int split = SPLIT_OVERALL; split <= SPLIT_JANUARY + 6; ++split)
        add(2026, split);
}

// A veteran's career before those: eight seasons of overall and
// handedness lines.
void add_earlier_seasons_of_lines(PLAYER *player)
{
    for (int16_t year = 2017; year <= 2024; ++year)
        for (int split : {SPLIT_OVERALL, SPLIT_VERSUS_LEFT, SPLIT_VERSUS_RIGHT})
            add_season_line(
                player, year, split,
                [](BASIC_PITCHING_STATS &line) {
                    line.g = 30;
                    line.ip = 150;
                },
                [](BASIC_BATTING_STATS &line) {
                    line.g = 140;
                    line.pa = 550;
                });
}

void BM_OneDaysDevelopmentSlice(benchmark::State &state)
{
    const bool with_lines = state.range(0) != 0;
    const bool with_career = state.range(0) == 2;
    DATABASE database("Bench League.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    app_state.database = &database;
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->world = database.world.get();
    league->season_year = 2026;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->avg_rating_contact = league->avg_rating_gap = league->avg_rating_power = 100;
    league->avg_rating_eye = league->avg_rating_strikeouts = league->avg_rating_babip = 100;
    league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
    const LEAGUE *made_for = league.get();
    database.world->leagues.add(std::move(league));
    auto team = std::make_unique<TEAM>("Bench", "BEN", "Sitters");
    team->team_id = 1;
    team->league_id = 1;
    database.add_team(std::move(team));

    set_game_random_seed(7);
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        players.push_back(
            create_player(0, &database, static_cast<uint8_t>(1 + i % 3), made_for, nullptr, false, false, false, false));
        players.back()->team_id = 1;
        if (with_lines) {
            if (with_career)
                add_earlier_seasons_of_lines(players.back().get());
            add_two_seasons_of_lines(players.back().get());
            players.back()->update_season_performance();
        }
    }
    creation_state = CREATION_STATE{};

    int64_t allocations = 0;
    std::chrono::steady_clock::duration spent{};
    int day = 0;
    for (auto _ : state) {
        // With lines, each day takes the next seventh, as the week does: the
        // lines are then as cold as a day finds them.
        const int first = with_lines ? SLICE * (day++ % 7) : 0;
        const int64_t before = allocations_so_far();
        const auto start = std::chrono::steady_clock::now();
        for (int i = first; i < first + SLICE; ++i) {
            compute_coaching_influence(players[i].get());
            player_development_step();
        }
        spent += std::chrono::steady_clock::now() - start;
        allocations = allocations_so_far() - before;
    }
    state.counters["players_in_slice"] = SLICE;
    state.counters["us_per_player"] =
        std::chrono::duration<double, std::micro>(spent).count() / (static_cast<double>(state.iterations()) * SLICE);
    state.counters["allocations_per_slice"] = static_cast<double>(allocations);
    app_state.database = nullptr;
}
BENCHMARK(BM_OneDaysDevelopmentSlice)->ArgName("season_lines")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}   // namespace
