// manager_figures.cpp - a review print, not a gate: seeded whole games of
// the bench league with the computer managing both sides, a day passing
// between games, and a bullpen of staff roles. It prints the batting
// figures beside the manager's: intentional walks, steal calls, bunts and
// squeezes, pinch hitters and runners, defensive replacements, relievers a
// game and the starters' innings, per team and 162 games.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_league.h"
#include "figure_row.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "engine/manager.h"
#include "model/people/batting_lines.h"
#include "utilities/game_random.h"

namespace {

// Plays the same scheduled game over and over with both sides managed by the computer, and prints
// what the managers did beside the batting averages these totals give. main() puts
// counted_process_play in front of the engine's own play function, so orders are counted pitch by
// pitch, while count_game() reads substitutions and pitchers once a game is over. Both add to the
// shared counts, which run over all games and both sides and are scaled only when printed. The
// league batting line supplies the rates.
constexpr double AB = 165000, H = 44000, D = 9500, T = 950, HR = 5500, K = 32000, BB = 16500, HP = 1500;

struct COUNTS {
    int64_t intentional_walks = 0;
    int64_t steal_calls = 0;
    int64_t sacrifice_bunts = 0;
    int64_t bunts_for_hit = 0;
    int64_t squeezes = 0;
    int64_t hit_and_runs = 0;
    int64_t pinch_hitters = 0;
    int64_t pinch_runners = 0;
    int64_t defensive_replacements = 0;
    int64_t relievers = 0;
    int64_t starter_outs = 0;
    int64_t complete_games = 0;
    // Slot 0 to 8 is the number of whole innings; slot 9 takes nine and more.
    int64_t starts_by_innings[10] = {};
    // Only compared, never followed, so it does not matter whether that player is still in the
    // game.
    const PLAYER *last_steal_batter = nullptr;
};
COUNTS counts;

// Null until main() stores the engine's function here, which it does before the counting one is
// installed.
bool (*engine_process_play)(GAME *) = nullptr;

// The orders as the pitch is thrown: a walk or a bunt ends its plate
// appearance on that pitch; a steal call counts once a plate appearance,
// as the runners are sent again on every pitch until the steal is played.
bool counted_process_play(GAME *game)
{
    const int32_t call = game->batting_order_call;
    // The pitching order is tested first, so a pitch with a walk ordered is not counted under the
    // batting side's call as well.
    if (game->pitching_order == PO_WALK_BATTER)
        ++counts.intentional_walks;
    else if (call >= BO_STEAL_2ND && call <= BO_DOUBLE_STEAL_CALL && game->batter != counts.last_steal_batter) {
        // The test above takes every call from BO_STEAL_2ND to BO_DOUBLE_STEAL_CALL, so it rests
        // on the steal calls lying together in that order.
        ++counts.steal_calls;
        counts.last_steal_batter = game->batter;
    }
    else if (call == BO_HIT_AND_RUN_CALL)
        ++counts.hit_and_runs;
    else if (call == BO_SQUEEZE_BUNT || call == BO_SAFETY_SQUEEZE_BUNT)
        ++counts.squeezes;
    else if (call == BO_BUNT)
        ++(game->bases_empty() ? counts.bunts_for_hit : counts.sacrifice_bunts);
    // Counting only reads the game's orders; the play and its result are the engine's own.
    return engine_process_play(game);
}

// Roles for the eight pitchers past the rotation, some left-handers and
// some quick runners, average bunters, and the players' values from their
// ratings.
void give_roles(BENCH_LEAGUE *bench)
{
    DATABASE &database = bench->database;
    for (int32_t t = 0; t < database.teams.count(); ++t) {
        TEAM *team = database.teams.get(t);
        PITCHING_STAFF &staff = team->pitching_staff;
        const int32_t *roster = team->roster;
        // Slots 5 to 12 are taken to hold the relievers, after the five starters in 0 to 4, so
        // this depends on how the bench league fills its rosters.
        staff.mopup_relievers[0] = roster[5];
        staff.mopup_relievers[1] = roster[6];
        staff.middle_relievers[0] = roster[7];
        staff.middle_relievers[1] = roster[8];
        staff.middle_relievers[2] = roster[9];
        staff.setup_relievers[0] = roster[10];
        staff.setup_relievers[1] = roster[11];
        staff.closers[0] = roster[12];
        for (int slot = 0; slot < ROSTER; ++slot) {
            PLAYER *player = database.get_player(roster[slot]);
            if (!player)
                continue;
            // Slots 1, 4, 7 and so on turn left-handed, and slots 0, 5, 10 and so on become quick.
            // Slot 10 meets both tests and is both.
            if (slot % 3 == 1)
                player->throws = player->bats = 2;
            if (slot % 5 == 0) {
                player->running_ratings.speed = 160;
                player->running_ratings.stealing = 150;
            }
            // Bunting as well as the league does.
            player->true_batting_ratings.misc.bunt = player->true_batting_ratings.misc.bunt_for_hit = 100;
            // Comes after the rating changes, since the values are worked out from the ratings.
            player->compute_values();
        }
    }
}

// Runs after play_to_the_end and before finish_game, reading what the players and sides hold about
// the game just played.
void count_game(const GAME &game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = game.teams[side];
        // The first pitcher used is the starter and the rest are relievers: four used give three.
        // The max keeps a side with no pitcher from taking one away.
        counts.relievers += std::max(0, game.pitchers_used[side].count() - 1);
        if (game.pitchers_used[side].count() > 0) {
            const PLAYER *starter = game.pitchers_used[side].get_as<PLAYER>(0);
            if (const BASIC_PITCHING_STATS *line = starter->cur_game_pitching_line) {
                // ip holds whole innings and ipf the outs beyond them: 6 and 2 make 20 outs, which
                // counts in slot 20 / 3 = 6. Thirty outs go to slot 9.
                const int outs = 3 * line->ip + line->ipf;
                counts.starter_outs += outs;
                ++counts.starts_by_innings[std::min(9, outs / 3)];
                if (game.pitchers_used[side].count() == 1)
                    ++counts.complete_games;
            }
        }
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            const PLAYER_GAME_BLOCK &block = team->game_players.get_as<PLAYER>(i)->game_block;
            // Number 0 marks a player who did not come in as a substitute.
            if (block.substitution_number == 0)
                continue;
            // Other entry positions are not counted here; relievers are already taken from
            // pitchers_used.
            if (block.entry_position == GP_PINCH_HITTER)
                ++counts.pinch_hitters;
            else if (block.entry_position == GP_PINCH_RUNNER)
                ++counts.pinch_runners;
            else if (block.entry_position >= GP_CATCHER && block.entry_position <= GP_DESIGNATED_HITTER)
                ++counts.defensive_replacements;
        }
    }
}

// Scales a total to one team's season: 1,000 events in 2,000 games are 1,000 / 4,000 team games *
// 162 = 40.5.
void print_per_season(const char *name, int64_t count, double team_games)
{
    std::printf("  %-32s %8.1f\n", name, static_cast<double>(count) / team_games * 162);
}

}   // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    BENCH_LEAGUE bench;
    give_roles(&bench);
    LEAGUE *league = bench.database.world->leagues.get(0);
    // The league's averages of the ratings the manager weighs its hitters by.
    league->avg_rating_contact = AVERAGE_BATTING.contact;
    league->avg_rating_strikeouts = AVERAGE_BATTING.strikeouts;
    league->avg_rating_power = AVERAGE_BATTING.power;
    GAME_PARTS parts = game_parts();
    // The engine's function must be saved before the next line replaces it; otherwise
    // counted_process_play would call itself without end.
    engine_process_play = parts.process_play;
    parts.process_play = counted_process_play;
    set_game_parts(parts);
    // A fixed seed makes the figures repeat for the same number of games.
    set_game_random_seed(1901);
    GAME_OPTIONS options;
    int64_t runs = 0;
    for (int i = 0; i < games; ++i) {
        // One scheduled game serves every round, so the last result is cleared before a new game
        // is made from it.
        bench.scheduled->clear_result();
        auto game = std::make_unique<GAME>(bench.scheduled, &options);
        prepare_game(game.get());
        start_game(game.get());
        play_to_the_end(game.get());
        runs += bench.scheduled->runs0 + bench.scheduled->runs1;
        count_game(*game);
        finish_game(game.get());
        // Without this the same pitchers would carry the fatigue of all earlier games as if no day
        // had gone by.
        for (PLAYER *player : bench.database.active_players)
            player->shift_fatigue_window();   // a day passes
    }
    const BATTING_STATS &total = league->league_batting_stats[0];
    // Taken as doubles, so the rates below are not cut to whole numbers.
    const double ab = total.ab, h = total.h, bb = total.bb, hp = total.hp, sf = total.sf, k = total.k, hr = total.hr;
    const double pa = total.pa > 0 ? total.pa : 1;
    // Each hit is already in h once, so a double adds one base, a triple two and a home run three.
    const double bases = h + total.d + 2.0 * total.t + 3.0 * hr;
    std::printf("== %d games of the bench league, managed\n", games);
    // The last argument is the figure to compare with, here 44,000 / 165,000 = 0.267; the middle
    // one falls back to 0 without at-bats.
    print_row("AVG", ab ? h / ab : 0, H / AB);
    print_row("OBP", (h + bb + hp) / std::max(1.0, ab + bb + hp + sf), (H + BB + HP) / (AB + BB + HP));
    print_row("SLG", ab ? bases / ab : 0, (H + D + 2 * T + 3 * HR) / AB);
    print_row("K/PA", k / pa, K / (AB + BB + HP));
    print_row("BB/PA", bb / pa, BB / (AB + BB + HP));
    std::printf("  runs per game %.2f\n", static_cast<double>(runs) / games);
    // Each game counts for two teams, so 2,000 games are 4,000 team games.
    const double team_games = 2.0 * games;
    std::printf("-- per team and 162 games\n");
    print_per_season("intentional walks", counts.intentional_walks, team_games);
    print_per_season("steal attempts (calls)", counts.steal_calls, team_games);
    print_per_season("hit and runs (pitches)", counts.hit_and_runs, team_games);
    print_per_season("sacrifice bunts", counts.sacrifice_bunts, team_games);
    print_per_season("bunts for a hit", counts.bunts_for_hit, team_games);
    print_per_season("squeezes", counts.squeezes, team_games);
    print_per_season("pinch hitters", counts.pinch_hitters, team_games);
    print_per_season("pinch runners", counts.pinch_runners, team_games);
    print_per_season("defensive replacements", counts.defensive_replacements, team_games);
    print_per_season("complete games", counts.complete_games, team_games);
    std::printf("  relievers per game (a side)      %8.2f\n", static_cast<double>(counts.relievers) / team_games);
    // Outs become innings by the division by 3: 72,000 outs in 4,000 starts print as 6.00.
    std::printf("  starters' innings per start      %8.2f\n", static_cast<double>(counts.starter_outs) / 3 / team_games);
    std::printf("  starts by whole innings (0..9+):");
    // Each figure is the share of starts that ended in that slot.
    for (int64_t n : counts.starts_by_innings)
        std::printf(" %.3f", static_cast<double>(n) / team_games);
    std::printf("\n");
    return 0;
}
