// calibration_bench.cpp - the seconds of one "Auto-Calc Modifiers" pass of
// the league options page: the shared thirty-team league's major league
// calibrated to its own totals by up to three test seasons, played pitch by
// pitch as the page plays them. One figure per seed and their median.
//
// calibration_bench [seeds...]: 1901 1902 1903 by default.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dialogs/game/season_test_simulation.h"
#include "engine/engine_link.h"
#include "game_data.h"
#include "model/leagues/league.h"
#include "scratch_home.h"
#include "season_league.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/links/test_season.h"

int main(int argc, char **argv)
{
    use_scratch_home();
    install_shipped_game_data();
    install_game_engine();
    std::vector<uint32_t> seeds;
    for (int i = 1; i < argc; ++i)
        seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    if (seeds.empty())
        seeds = {1901, 1902, 1903};
    std::vector<double> seconds;
    for (uint32_t seed : seeds) {
        SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = seed});
        install_season_test_link();
        const auto start = std::chrono::steady_clock::now();
        adjust_total_modifiers(&league.league(), true);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        install_setup_test_season_link(nullptr);
        std::printf("seed %u: calibration pass %.2f s (hits modifier %.3f)\n", seed, seconds.back(),
                    league.league().league_totals_mod_h);
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    std::printf("median calibration pass %.2f s over %zu seeds\n", sorted[sorted.size() / 2], sorted.size());
    return 0;
}
