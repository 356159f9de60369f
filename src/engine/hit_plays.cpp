// hit_plays.cpp - singles, doubles, triples and home runs.
#include "engine/hit_plays.h"

#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "engine/play_processing.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

// These are the CC_ codes less COMMENTARY_CODE_BASE: 8 here is CC_SINGLE, 1008. They go to
// announce_play_event, while write_commentary_event takes the CC_ codes.
constexpr int LOG_SINGLE = 8;
constexpr int LOG_DOUBLE = 9;
constexpr int LOG_TRIPLE = 11;
constexpr int LOG_HOME_RUN = 12;
constexpr int HIT_RARE_HIDDEN_BALL = 0;
constexpr int HIT_RARE_BATTER_RUNDOWN = 2;
constexpr int HIT_INJURY_RUNNING = 1;
// A marker, not a length: play_home_run stores it in game->home_run_distance when the batter
// circles the bases on a ball that stays in the park.
constexpr int32_t INSIDE_THE_PARK_DISTANCE = -15;
constexpr int32_t LEFT_LINE_DEEP_ZONE = 49;    // "7LD"
constexpr int32_t RIGHT_LINE_DEEP_ZONE = 70;   // "9LD"
constexpr int32_t BO_SEND_FORCED = 11;
constexpr int32_t BO_HIT_AND_RUN = 12;
constexpr int32_t HIT_BO_RUN_AND_HIT = 13;

// The plate appearance's record, the hit's lines, the hit counters and the
// record check; the plate appearance ends.
bool credit_hit(GAME *game, int32_t outcome)
{
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = outcome;
    close.record_kind = outcome;
    close_plate_appearance_counting(game, close, outcome, COUNTS_FIRST::OUTCOME);
    count_hit(game);
    // The early exits of play_single and play_double pass this result on; their full paths drop it
    // and return true.
    return finish_plate_appearance(game, outcome);
}

int32_t batter_baserunning(const GAME *game)
{
    return game->batter ? game->batter->running_ratings.baserunning : 0;
}

bool thrown_out_stretching(const GAME *game)
{
    // The better the baserunner, the smaller the threshold: a rating of 100 leaves 120 against a
    // draw of 5000, a rating of 20 leaves 200. Without a batter the rating counts as 0.
    return drawn_below<5000>(220 - batter_baserunning(game));
}

// A line drive an infielder could not hold goes to the outfielder behind.
void line_drive_past_infielder(GAME *game)
{
    if (game->fielder < 7 && game->batted_ball_type == BB_LINE_DRIVE && coin_flip() && game->retrieving_outfielder > 0)
        game->fielder = game->retrieving_outfielder;
}

void take_retrieving_fielder(GAME *game)
{
    if (game->retrieving_outfielder > 0)
        game->fielder = game->retrieving_outfielder;
}

void injury_test_of_runner(GAME *game, int base)
{
    // Each caller passes the slot it has just given the batter: 0 after a single, 1 after a
    // double, 2 after a triple. An empty slot ends the test.
    PLAYER *runner = game->runner[base];
    const PLAY_PARTS &parts = play_parts();
    if (!runner || !parts.check_play_injury(game, HIT_INJURY_RUNNING, runner))
        return;
    // Scoring comes first, so it sees the bases as the play left them, before the replacement.
    score_runners(game);
    parts.replace_injured_player(game, game->batting_side);
}

// Down a line, an extra-base hit is shown deep in the corner.
void show_in_corner(GAME *game)
{
    if (game->batted_ball_type != BB_GROUNDBALL && game->batted_ball_type != BB_LINE_DRIVE)
        return;
    // Directions run from 0 at the left line to 6 at the right one; 1 to 5 keep the coordinates
    // they had.
    if (game->ball_direction == 0)
        compute_ball_coordinates(game, true, LEFT_LINE_DEEP_ZONE);
    else if (game->ball_direction == 6)
        compute_ball_coordinates(game, true, RIGHT_LINE_DEEP_ZONE);
}

// A runner struck by a hard grounder is out; the others move up around him.
bool runner_struck(GAME *game)
{
    const bool hard_grounder = game->ball_speed == 2 && game->batted_ball_type == BB_GROUNDBALL;
    int struck = -1;
    // The random draw stands last, so it is made only when everything else fits. The column cannot
    // be both 7 and 3, so a play makes at most one draw.
    if (game->runner[0] && hard_grounder && game->ball_column == 7 && random_number_at_most<150, 1>())
        struck = 0;
    else if (game->runner[1] && hard_grounder && game->ball_column == 3 && random_number_at_most<150, 1>())
        struck = 1;
    if (struck < 0)
        return false;
    // Event 2 means the runner from first was struck, 3 the one from second; play_single uses 0
    // for the plain single and 1 for the batter thrown out.
    write_commentary_event(game, CC_SINGLE, play_event(struck + 2));
    game->runner[struck] = nullptr;
    record_out(game);
    // After a third out nobody moves up. Otherwise the man on third goes first, then whichever of
    // the other two was not struck.
    if (game->outs < 3) {
        advance_runner(game, 2, 1);
        advance_runner(game, struck == 0 ? 1 : 0, 1);
    }
    game->runner[0] = game->batter;
    add_play_summary(game, PA_SINGLE, 2);
    return true;
}

void move_runners_on_single(GAME *game)
{
    // A fielder below 3 is the pitcher or the catcher, so the ball lies near the plate and runners
    // are careful; with two outs they run anyway.
    const bool held_infield_hit = game->infield_hit && game->outs < 2 && game->fielder < 3;
    if (!held_infield_hit) {
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
    } else if (game->runner[2]) {
        advance_runner(game, 0, 1);   // the runner on third holds unless forced
    } else {
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
    }
    // The batter takes the slot only after the man on first has left it, or that runner would be
    // overwritten.
    game->runner[0] = game->batter;
    // The fielder changes only now because held_infield_hit above had to read the infielder's
    // number.
    take_retrieving_fielder(game);
}

void take_extra_bases_on_single(GAME *game)
{
    if (game->infield_hit)
        return;
    const int32_t call = game->batting_order_call;
    if (call == BO_SEND_FORCED || call == BO_HIT_AND_RUN || call == HIT_BO_RUN_AND_HIT) {
        // The ordinary advance is already made, so slot 2 holds the man who began on second and
        // slot 1 the man from first: they now score and reach third.
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
    } else if (game->runner[2]) {
        // Without a running call only the lead runner tries for more, and he may be challenged.
        advance_base_close(2, game);
    } else if (game->runner[1]) {
        advance_base_close(1, game);
    }
}

int32_t home_run_distance(GAME *game)
{
    const int32_t direction = game->ball_direction;
    const int32_t fence = game->park && direction >= 0 && direction < PARK_DIRECTIONS
                              ? game->park->distances[direction] : 400;
    if (game->wind_changed_outcome)
        return fence + 5 + get_random_number(10);
    // Direction 3, straightaway centre, counts as the pull side for both kinds of batter.
    const bool pull_side = game->batter_bats_left ? direction >= 3 : direction <= 3;
    const int32_t power = game->batter ? game->batter->true_batting_ratings.overall.power : 0;
    if (pull_side && power > 80 && drawn_below<400>(power - 100)) {
        int32_t distance = 415 + get_random_number(40);
        if (random_number_at_most<5, 1>())
            distance += get_random_number(20);
        if (power > 150 && random_number_at_most<3, 1>())
            distance += get_random_number(30);
        if (power > 190 && random_number_at_most<3, 1>())
            distance += get_random_number(80);
        // A long drive must still clear the fence: 420 against a fence of 430 becomes 470 plus a
        // draw.
        if (distance < fence)
            distance = fence + 40 + get_random_number(20);
        return distance;
    }
    const int32_t distance = fence + 3 + get_random_number(30);
    // Ordinary home runs are kept near 450: with a fence of 430 and a draw of 25, 458 is discarded
    // for 430 plus a smaller draw.
    return distance > 450 ? fence + get_random_number(10) : distance;
}

}   // namespace

// The special plays are tried in turn, and the first that happens ends the single. Each path calls
// credit_hit exactly once, so a new exit must do so too.
bool play_single(GAME *game, bool bunt_single)
{
    const PLAY_PARTS &parts = play_parts();
    if (bunt_single) {
        advance_runner(game, 0, 1);
        game->runner[0] = game->batter;
        return credit_hit(game, PA_SINGLE);
    }
    if (!game->infield_hit && game->retrieving_outfielder >= 7 && parts.try_outfield_error(game))
        return credit_hit(game, PA_SINGLE);
    // This follows the error try, which needs infield_hit unset; setting it here also rules out
    // the stretching play and the extra bases below.
    if (game->batted_ball_type == BB_GROUNDBALL && game->hit_zone < 11 && !game->infield_hit) {
        game->infield_hit = 1;
        game->fielder_range = 4;
    }
    // The throw goes to the first baseman, 3, unless he fielded the ball himself; then the
    // pitcher, 1, takes it.
    if (game->infield_hit)
        game->throw_target = game->fielder == 3 ? 1 : 3;
    if (!game->runner[0] && !game->infield_hit && game->retrieving_outfielder > 0
        && game->batted_ball_type == BB_FLYBALL && thrown_out_stretching(game)) {
        game->fielder = game->retrieving_outfielder;
        announce_play_event(game, LOG_SINGLE, play_event(1));
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 2);
        credit_assist(game, game->fielder);
        // The second baseman, 4, takes the throw at second on balls to left or centre, the
        // shortstop, 6, on balls to the right side.
        game->throw_target = game->ball_direction <= 3 ? 4 : 6;
        credit_putout(game, game->throw_target);
        record_out(game);
        add_play_summary(game, PA_SINGLE, 1);
        return credit_hit(game, PA_SINGLE);
    }
    if (runner_struck(game) || parts.play_rare_play(game, HIT_RARE_BATTER_RUNDOWN))
        return credit_hit(game, PA_SINGLE);
    line_drive_past_infielder(game);
    write_commentary_event(game, CC_SINGLE, play_event(0));
    move_runners_on_single(game);
    take_extra_bases_on_single(game);
    add_play_summary(game, PA_SINGLE, 0);
    credit_hit(game, PA_SINGLE);
    write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_SINGLE));
    if (game->infield_hit)
        injury_test_of_runner(game, 0);
    return true;
}

bool play_double(GAME *game)
{
    const int32_t direction = game->ball_direction;
    const int32_t wall = game->park && direction >= 0 && direction < PARK_DIRECTIONS ? game->park->wall_heights[direction] : 0;
    // A deep fly may hop a low wall. A wall of 3 draws from 35 and one of 9 from 65, so the higher
    // wall makes it rarer.
    if (game->batted_ball_type == BB_FLYBALL && game->ball_depth >= 3 && wall <= 9
        && get_random_number((wall + 4) * 5) <= 2) {
        announce_play_event(game, LOG_DOUBLE, play_event(2));
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 2);
        advance_runner(game, 0, 2);
        game->runner[1] = game->batter;
        add_play_summary(game, PA_DOUBLE, 0);
        credit_hit(game, PA_DOUBLE);
        write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_DOUBLE));
        injury_test_of_runner(game, 1);
        return true;
    }
    if (game->bases_empty() && game->retrieving_outfielder >= 7 && thrown_out_stretching(game)) {
        write_commentary_event(game, CC_DOUBLE, play_event(1));
        credit_assist(game, game->retrieving_outfielder);
        game->throw_target = 5;
        credit_putout(game, game->throw_target);
        record_out(game);
        add_play_summary(game, PA_DOUBLE, 1);
        return credit_hit(game, PA_DOUBLE);
    }
    line_drive_past_infielder(game);
    write_commentary_event(game, CC_DOUBLE, play_event(0));
    // Read before the runners move, since slot 0 is empty afterwards. A man who was going with the
    // pitch then scores from first instead of stopping at third.
    const bool first_running = game->runner[0] && game->runner_going[0];
    advance_runner(game, 2, 1);
    advance_runner(game, 1, 2);
    advance_runner(game, 0, 2);
    game->runner[1] = game->batter;
    take_retrieving_fielder(game);
    if (first_running && game->runner[2])
        advance_runner(game, 2, 1);
    // Kept in a variable because the close play may empty third before the next announcement needs
    // the answer.
    const bool runner_on_third = game->runner[2] != nullptr;
    if (runner_on_third)
        advance_base_close(2, game);
    write_commentary_event(game, CC_BATTER_ON_SECOND, play_event(runner_on_third ? 1 : 0));
    add_play_summary(game, PA_DOUBLE, 0);
    if (game->ball_landing_said)
        show_in_corner(game);
    credit_hit(game, PA_DOUBLE);
    write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_DOUBLE));
    injury_test_of_runner(game, 1);
    return true;
}

bool play_triple(GAME *game)
{
    announce_play_event(game, LOG_TRIPLE);
    advance_runner(game, 2, 1);
    advance_runner(game, 1, 2);
    advance_runner(game, 0, 3);
    game->runner[2] = game->batter;
    add_play_summary(game, PA_TRIPLE, 0);
    show_in_corner(game);
    credit_hit(game, PA_TRIPLE);
    // The hidden ball play, when it happens, takes the place of the summary of runs.
    if (!play_parts().play_rare_play(game, HIT_RARE_HIDDEN_BALL))
        write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_TRIPLE));
    injury_test_of_runner(game, 2);
    return true;
}

bool play_home_run(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    const int32_t speed = game->batter ? game->batter->running_ratings.speed : 0;
    // True when the winning run scores ahead of the batter: tied with one man on gives 1 + 1 + 0 =
    // 2, while tied with the bases empty gives 1. Such a hit is never made an inside-the-park home
    // run.
    const bool walk_off_lead = game->batting_side == 1 && scheduled->innings >= 9
                               && count_runners_on_base(game) + 1 + scheduled->runs1 - scheduled->runs0 > 1;
    if (speed > 100 && drawn_below<20000>(speed) && !walk_off_lead) {
        game->home_run_distance = INSIDE_THE_PARK_DISTANCE;
        announce_play_event(game, LOG_HOME_RUN, play_event(1));
    } else {
        game->home_run_distance = home_run_distance(game);
        announce_play_event(game, LOG_HOME_RUN, play_event(0));
        compute_ball_coordinates(game, false, 0);
    }
    advance_runner(game, 2, 1, true);
    advance_runner(game, 1, 2, true);
    advance_runner(game, 0, 3, true);
    // The batter never occupies a base; he is added straight to the scorers, after the runners
    // ahead of him.
    game->runners_scored.add(game->batter);
    add_play_summary(game, PA_HOME_RUN, 0);
    credit_hit(game, PA_HOME_RUN);
    write_commentary_event(game, CC_RUNS_SCORE, play_event(PA_HOME_RUN));
    return true;
}
