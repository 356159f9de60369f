// calibration_bench.cpp - the seconds of one "Auto-Calc Modifiers" pass of
// the league options page: the shared thirty-team league's major league
// calibrated to its own totals by up to three test seasons, played pitch by
// pitch as the page plays them; then the preseason prediction's two runs of
// the rest of the season, as the opening day plays them after the
// calibration (the page itself left out). One figure per seed and their
// medians.
// With --other-leagues N the world's schedule also holds N other leagues'
// copies of the season, as a world of minor leagues does: the test seasons
// then pick the league's games of each day out of a long schedule.
//
// calibration_bench [--other-leagues N] [seeds...]: 1901 1902 1903 by
// default, no other league.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/game/season_test_simulation.h"
#include "engine/engine_link.h"
#include "game_data.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "scratch_home.h"
#include "season_league.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/links/test_season.h"

namespace {

// Each of the league's games again for every other league, between teams
// the database does not know.
void add_other_leagues(SEASON_LEAGUE &league, int other_leagues)
{
    WORLD &world = league.world();
    const int32_t own = world.schedule.count();
    for (int other = 1; other <= other_leagues; ++other)
        for (int32_t i = 0; i < own; ++i) {
            auto copy = std::make_unique<SCHEDULED_GAME>(*world.schedule.get(i));
            copy->league_id = SEASON_LEAGUE::LEAGUE_ID + 100 * other;
            copy->home_team += 10000 * other;
            copy->away_team += 10000 * other;
            world.add_scheduled_game(std::move(copy));
        }
}

// The prediction's runs as the report makes them: fresh rest, two runs, the
// second added to the first, and everything given back. The runs' total of
// runs scored is a fingerprint of their outcome, for comparing builds.
double prediction_runs_seconds(const LEAGUE &league, int64_t *runs)
{
    constexpr int PASSES = 2;
    const SETUP_TEST_SEASON_LINK &link = setup_test_season_link;
    const auto start = std::chrono::steady_clock::now();
    link.prepare_season_simulation(SEASON_LEAGUE::LEAGUE_ID, false, false);
    for (int pass = 0; pass < PASSES; ++pass) {
        if (!link.simulate_rest_of_season(SEASON_LEAGUE::LEAGUE_ID))
            break;
        link.prepare_season_simulation(SEASON_LEAGUE::LEAGUE_ID, false, true);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PTRARRAY teams;
    league.get_teams(&teams, true);
    *runs = 0;
    for (int32_t i = 0; i < teams.count(); ++i)
        *runs += teams.get_as<TEAM>(i)->exhibition_stats.batting.r;
    link.prepare_season_simulation(SEASON_LEAGUE::LEAGUE_ID, true, false);
    return seconds;
}

double median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    use_scratch_home();
    install_shipped_game_data();
    install_game_engine();
    std::vector<uint32_t> seeds;
    int other_leagues = 0;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--other-leagues" && i + 1 < argc)
            other_leagues = std::atoi(argv[++i]);
        else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    if (seeds.empty())
        seeds = {1901, 1902, 1903};
    std::vector<double> seconds;
    std::vector<double> prediction_seconds;
    for (uint32_t seed : seeds) {
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = seed});
        add_other_leagues(league, other_leagues);
        install_season_test_link();
        const auto start = std::chrono::steady_clock::now();
        adjust_total_modifiers(&league.league(), true);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        int64_t runs = 0;
        prediction_seconds.push_back(prediction_runs_seconds(league.league(), &runs));
        install_setup_test_season_link(nullptr);
        std::printf("seed %u: calibration pass %.2f s (hits modifier %.17g), prediction runs %.2f s (%lld runs)\n",
                    seed, seconds.back(), league.league().league_totals_mod_h, prediction_seconds.back(),
                    static_cast<long long>(runs));
    }
    std::printf("median calibration pass %.2f s, prediction runs %.2f s over %zu seeds\n", median(seconds),
                median(prediction_seconds), seeds.size());
    return 0;
}
