// season_figures.cpp - a review print, not a gate: seeded whole games of
// the bench league, and the league's batting figures against the totals a
// major league is set to aim at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_league.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
#include "model/people/batting_lines.h"
#include "utilities/game_random.h"

namespace {

// The aimed-at season of a major league.
constexpr double AB = 165000, H = 44000, D = 9500, T = 950, HR = 5500, K = 32000, BB = 16500, HP = 1500;

void print_row(const char *name, double value, double target)
{
    std::printf("  %-8s %7.3f   target %7.3f\n", name, value, target);
}

}   // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    BENCH_LEAGUE bench;
    LEAGUE *league = bench.database.world->leagues.get(0);
    set_game_random_seed(1901);
    GAME_OPTIONS options;
    int64_t runs = 0;
    for (int i = 0; i < games; ++i) {
        auto game = bench.start_replay(&options);
        prepare_game(game.get());
        start_game(game.get());
        while (!game->game_over)
            step_game(game.get(), 0);
        runs += bench.scheduled->runs0 + bench.scheduled->runs1;
        finish_game(game.get());
    }
    const BATTING_STATS &total = league->league_batting_stats[0];
    const double ab = total.ab, h = total.h, bb = total.bb, hp = total.hp, sf = total.sf, k = total.k, hr = total.hr;
    const double pa = total.pa > 0 ? total.pa : 1;
    const double bases = h + total.d + 2.0 * total.t + 3.0 * hr;
    std::printf("== %d games of the bench league\n", games);
    print_row("AVG", ab ? h / ab : 0, H / AB);
    print_row("OBP", (h + bb + hp) / std::max(1.0, ab + bb + hp + sf), (H + BB + HP) / (AB + BB + HP));
    print_row("SLG", ab ? bases / ab : 0, (H + D + 2 * T + 3 * HR) / AB);
    print_row("BABIP", (h - hr) / std::max(1.0, ab - hr - k + sf), (H - HR) / (AB - HR - K));
    print_row("K/PA", k / pa, K / (AB + BB + HP));
    print_row("BB/PA", bb / pa, BB / (AB + BB + HP));
    print_row("HR/PA", hr / pa, HR / (AB + BB + HP));
    std::printf("  runs per game %.2f, double plays per game %.2f\n", static_cast<double>(runs) / games,
                static_cast<double>(league->season_double_plays) / games);
    return 0;
}
