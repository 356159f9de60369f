// season_figures.cpp - a review print, not a gate: seeded whole games of
// the bench league, and the league's batting figures against the totals a
// major league is set to aim at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_league.h"
#include "figure_row.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/bunt_plays.h"
#include "engine/game_parts.h"
#include "engine/model/play_injuries.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "utilities/game_random.h"

namespace {

// The aimed-at season of a major league.
constexpr double AB = 165000, H = 44000, D = 9500, T = 950, HR = 5500, K = 32000, BB = 16500, HP = 1500;

// The game's managers give no orders yet: for the review, runners on
// first with second open steal on one pitch in 40, a batter with a runner
// on first and nobody out sacrifices on one plate appearance in 8, and a
// pitcher throws over to first on one pitch in 30.
void review_batting_order(GAME *game)
{
    game->batting_order_call = 1;
    if (game->runner[0] && !game->runner[1] && get_random_number(40) == 1)
        game->batting_order_call = 6;
    else if (game->runner[0] && !game->runner[2] && game->outs == 0 && game->balls == 0 && game->strikes == 0
             && get_random_number(8) == 1)
        game->batting_order_call = 3;
}

void review_pitching_order(GAME *game)
{
    game->pitching_order = game->runner[0] && !game->runner[1] && get_random_number(30) == 1 ? 4 : 1;
}

// Everybody of middle proneness and age, so the injury weights are the
// neutral ones.
void make_neutral_for_injuries(DATABASE *database)
{
    for (int32_t id = 1; PLAYER *player = database->get_player(id); ++id) {
        player->prone_overall = player->prone_leg = player->prone_back = player->prone_arm = 100;
        player->age = 28;
    }
}

// The daily update is not run between the bench's games: everybody is
// healed before each, so the injury chances stay those of a fit roster.
void heal_everybody(DATABASE *database)
{
    for (int32_t id = 1; PLAYER *player = database->get_player(id); ++id) {
        player->injury_is_injured = player->injury_dtd_injury = player->injury_career_ending = 0;
        player->injury_left = player->injury_length = player->dtd_injury_effect = 0;
        player->pending_injury_left = 0;
    }
}

void print_play_figures(const DATABASE &database, int games)
{
    const ENGINE_COUNTERS &counters = database.engine_counters;
    const double per = 162.0 / (2.0 * games);   // a team's 162 games
    const auto event = [&](ENGINE_EVENT kind) { return counters.events[kind] * per; };
    std::printf("== per 162 games of a team (orders of the review source above)\n");
    std::printf("  errors by position:");
    double errors = 0;
    for (int position = 1; position <= 9; ++position) {
        std::printf(" %d:%.1f", position, counters.errors_by_position[position] * per);
        errors += counters.errors_by_position[position] * per;
    }
    std::printf("  total %.1f (foul-fly errors %.1f)\n", errors, event(EE_FOUL_FLY_ERRORS));
    const double attempts = counters.events[EE_STEAL_ATTEMPTS];
    std::printf("  steal attempts %.1f, success %.3f\n", event(EE_STEAL_ATTEMPTS),
                attempts > 0 ? counters.events[EE_STOLEN_BASES] / attempts : 0.0);
    std::printf("  pick-off throws %.1f, pick-offs %.1f, catcher's pick-offs %.1f\n", event(EE_PICKOFF_THROWS),
                event(EE_PICKOFFS), event(EE_CATCHER_PICKOFFS));
    std::printf("  wild pitches %.1f, passed balls %.1f, balks %.1f\n", event(EE_WILD_PITCHES),
                event(EE_PASSED_BALLS), event(EE_BALKS));
    static const char *const BUNT_NAMES[BR_RESULT_COUNT] = {
        "taken", "missed", "fouled", "strikeout", "popped up", "hit", "sacrifice", "out at first",
        "all safe", "lead out", "double play", "squeeze run", "squeeze out", "error"};
    std::printf("  bunts:");
    for (int result = 0; result < BR_RESULT_COUNT; ++result)
        std::printf(" %s %.1f%s", BUNT_NAMES[result], counters.bunt_results[result] * per,
                    result + 1 < BR_RESULT_COUNT ? "," : "\n");
    std::printf("  rare plays: hidden ball %.2f, appeal %.2f, batter rundown %.2f, runner rundown %.2f\n",
                counters.rare_plays[0] * per, counters.rare_plays[1] * per, counters.rare_plays[2] * per,
                counters.rare_plays[3] * per);
    static const char *const KIND_NAMES[PI_KIND_COUNT] = {"pitching", "running", "stealing", "defence",
                                                        "long run", "collision at a base", "collision at home",
                                                        "throwing", "hit by pitch", "fight"};
    std::printf("  injuries by length class (<=7, 15, 30, 45, 120, 180, longer, career-ending):\n");
    for (int kind = 0; kind < PI_KIND_COUNT; ++kind) {
        double total = 0;
        for (int band = 0; band < 8; ++band)
            total += counters.play_injuries[kind][band];
        if (total == 0)
            continue;
        std::printf("    %-20s %6.2f:", KIND_NAMES[kind], total * per);
        for (int band = 0; band < 8; ++band)
            std::printf(" %.2f", counters.play_injuries[kind][band] * per);
        std::printf("\n");
    }
}

}   // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    BENCH_LEAGUE bench;
    LEAGUE *league = bench.database.world->leagues.get(0);
    set_game_random_seed(1901);
    // The shipped injuries file, found as the program finds its installed
    // data (beside the program or above it: the source tree's).
    FOLDER installed;
    installed.set("$APPDATA");
    set_custom_folder_root("$MYAPPDATA", installed);
    const bool injuries_loaded = bench.database.load_injuries();
    make_neutral_for_injuries(&bench.database);
    GAME_PARTS parts = default_game_parts();
    parts.decide_batting_order = review_batting_order;
    parts.decide_pitching_order = review_pitching_order;
    set_game_parts(parts);
    GAME_OPTIONS options;
    int64_t runs = 0;
    for (int i = 0; i < games; ++i) {
        heal_everybody(&bench.database);
        auto game = bench.play_replay(&options);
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
    if (!injuries_loaded)
        std::printf("  (no injuries file found: no injuries on the play)\n");
    print_play_figures(bench.database, games);
    return 0;
}
