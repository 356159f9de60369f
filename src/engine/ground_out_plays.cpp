// ground_out_plays.cpp - ground outs, force outs, fielder's choices, double
// and triple plays.
#include "engine/ground_out_plays.h"

#include <algorithm>

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_records.h"
#include "engine/model/engine_draw.h"
#include "engine/model/fielder_range.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Passed to announce_play_event by grounder_event, so one-out grounder plays share it; the play at
// the plate, double plays and triple plays mostly go through write_commentary_event instead.
constexpr int LOG_GROUNDER = 13;
constexpr int GROUND_OUT_LOG_DOUBLE_PLAY = 15;
// A ground-ball triple play: turned, or the batter beat the last throw.
constexpr int GROUND_TRIPLE_PLAY = 23;
// These are the second value of a GROUND_TRIPLE_PLAY event. A missed triple play still made two
// outs, so it is not the same as a failed double play.
constexpr int TRIPLE_PLAY_TURNED = 0, TRIPLE_PLAY_MISSED = 1;
// The fourth value of a double play's event: only the first out was made.
constexpr int ONLY_FIRST_OUT = 1;
// The two injury kinds handed to check_play_injury: one for contact at second after a failed
// double play, the other for the fielder who threw to first.
constexpr int GROUND_OUT_INJURY_COLLISION_AT_BASE = 5;
constexpr int GROUND_OUT_INJURY_THROWING = 7;
constexpr int GROUND_OUT_RARE_APPEAL = 1;
// Values of the game's infield_alignment. They exclude each other, so infield_in() is false when
// only the third or first baseman plays in; drawn_in() is the wider test for a single fielder.
constexpr int32_t INFIELD_IN = 2;
constexpr int32_t THIRD_BASEMAN_IN = 4;
constexpr int32_t FIRST_BASEMAN_IN = 5;
constexpr int32_t GROUND_OUT_SHIFT_LEFT = 7;
constexpr int32_t GROUND_OUT_SHIFT_RIGHT = 8;
// Fielding positions, used as the game's fielder, as get_fielder_at arguments and as indexes into
// rating arrays. Their order matters too: tests such as fielder >= GROUND_OUT_FIRST and fielder <=
// GROUND_OUT_SHORTSTOP pick out groups of infielders.
constexpr int GROUND_OUT_PITCHER = 1, GROUND_OUT_CATCHER = 2, GROUND_OUT_FIRST = 3, GROUND_OUT_SECOND = 4, GROUND_OUT_THIRD = 5, GROUND_OUT_SHORTSTOP = 6;
// The third value of a ground-ball event: the runner was safe.
constexpr int GROUND_OUT_OUT = 0, GROUND_OUT_SAFE = 1;

// Gives null for a position outside 1..9, so a throw target of 0 can be looked up without reaching
// get_fielder_at. The rating helpers below turn that null into 0.
PLAYER *ground_out_at(const GAME *game, int position)
{
    return position >= 1 && position <= 9 ? game->get_fielder_at(position) : nullptr;
}

int32_t ground_out_defense(const GAME *game, int position)
{
    const PLAYER *player = ground_out_at(game, position);
    // The array is indexed only after a player was found, which also means that position lies in
    // 1..9.
    return player ? player->game_block.defense_scaled[position] : 0;
}

int32_t ground_out_speed(const PLAYER *player)
{
    return player ? player->running_ratings.speed : 0;
}

// round((2 x speed + baserunning) / 3)
int32_t running_score(const PLAYER *player)
{
    // Speed counts twice as much as baserunning: speed 150 and baserunning 90 give (300 + 90) / 3
    // = 130. An empty base gives 0.
    return player ? round_to_int((2.0 * player->running_ratings.speed + player->running_ratings.baserunning) / 3.0)
                  : 0;
}

// The turn rating scaled by experience at the position the player holds in this game. A turn of
// 120 with experience 150 gives 120 x 150 / 200 = 90; experience of 200 leaves the rating whole.
int32_t double_play_rating(const PLAYER *player)
{
    if (!player)
        return 0;
    const int32_t turn = player->true_fielding_ratings.turn_doubleplay;
    const int32_t position = player->game_position;
    // Without a fielding position there is no experience entry to index, so the unscaled rating is
    // returned.
    if (position < 1 || position > 9)
        return turn;
    return round_to_int(turn * player->fielding_experience[position] / 200.0);
}

int32_t dp_rating(const GAME *game, int position)
{
    return double_play_rating(ground_out_at(game, position));
}

int32_t ground_out_factor(ENGINE_FACTOR which)
{
    return app_state.engine_factors.get(which);
}

// A game without a league gets the neutral multiplier 1.0.
double league_dp_factor(const GAME *game)
{
    return game->league ? game->league->engine_mod_grounder_dp : 1.0;
}

// A draw 1..1001 capped at 1000.
int32_t thousand_draw()
{
    // The cap folds 1001 into 1000. Callers test draw < value, so a value of 1 or less can never
    // succeed and a value above 1000 always does.
    return std::min(get_random_number(1001), 1000);
}

// Ball speed 1 is neither hard nor soft, and the fielder's choice at home gives it a deduction of
// its own.
bool hard(const GAME *game) { return game->ball_speed == 2; }
bool soft(const GAME *game) { return game->ball_speed == 0; }
bool infield_in(const GAME *game) { return game->infield_alignment == INFIELD_IN; }
bool shift_right(const GAME *game) { return game->infield_alignment == GROUND_OUT_SHIFT_RIGHT; }

// True for a fielder playing in under whichever alignment brings him in, so it covers more than
// infield_in(), which tests one infield setting.
bool drawn_in(const GAME *game, int position)
{
    return fielder_playing_in(position, game->infield_alignment, game->outfield_alignment);
}

// Batting side 1 is the home side, and the score must be level in the ninth or later, so the
// runner on third is the winning run. That is why play_ground_out accepts a riskier throw home
// here.
bool home_tied_late(const GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    return game->batting_side == 1 && scheduled->innings >= 9 && scheduled->runs0 == scheduled->runs1;
}

// The error tests before a throw; true when one took the play over.
bool throw_error(GAME *game, int base, int receiver)
{
    // The tests run in order and stop at the first error, so later ones draw nothing once one has
    // happened. The base counts from 0 for first to 3 for home, one less than the base in a play
    // event.
    const PLAY_PARTS &parts = play_parts();
    const int fielder = game->fielder;
    if (parts.try_fielding_error(game, fielder) || parts.try_throwing_error(game, fielder, base)
        || parts.try_catching_error(game, base, receiver, fielder)) {
        game->error_on_play = 1;
        return true;
    }
    return false;
}

// For plays the fielder finishes himself and for the start of double and triple plays. The flag is
// what tells play_ground_out afterwards not to move runners or close the play.
bool ground_out_fielding_error(GAME *game, int position)
{
    if (!play_parts().try_fielding_error(game, position))
        return false;
    game->error_on_play = 1;
    return true;
}

// The lines of a ground-ball out: an at bat and a batter faced, a
// ground-ball out, the league's totals and the record check.
void ground_out_lines(GAME *game, bool double_play)
{
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_GROUND_OUT;
    close.ground_ball_out = true;
    close.grounded_into_double_play = double_play;
    close.record_kind = RK_GROUND_OUT;
    close_plate_appearance(game, close);
}

// The base here is numbered 1 for first to 4 for home, unlike the 0-based base of the error tests;
// out is GROUND_OUT_OUT or GROUND_OUT_SAFE.
void grounder_event(GAME *game, int kind, int base, int out, int variant = 0)
{
    announce_play_event(game, LOG_GROUNDER, play_event(kind, base, out, variant));
}

// Overwrites whoever is on first, so it must come after the runner from first has moved up or been
// put out.
void ground_out_batter_to_first(GAME *game)
{
    game->runner[0] = game->batter;
}

// After a ground out at first with a runner on first: every runner moves
// up, the runner on third only when he does not hold.
void runners_advance(GAME *game, bool hold)
{
    if (!hold) {
        // The lead runner moves first, so the base ahead has been dealt with before the next
        // runner is sent to it.
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
    }
    advance_runner(game, 0, 1);
}

void ground_out_at_first_of_ball(GAME *game)
{
    // The draw is made before the fielder is looked at, so it uses up a random number for every
    // fielder. Kind 4 needs a fielder numbered above first base; the rest get the ordinary play.
    ground_out_at_first(game, random_number_at_most<1000, 1>() && game->fielder > GROUND_OUT_FIRST ? 4 : 1);
}

// The play at the plate, then the others move up and the batter takes first.
void play_at_the_plate(GAME *game, bool second_waits_for_walk_off)
{
    // This settles the runner from third and writes the plate appearance's lines, but leaves the
    // batter and the other runners to the steps below. After an error none of them is moved here.
    fielders_choice_at_home(game);
    if (game->error_on_play)
        return;
    if (game->outs < 3 && !(second_waits_for_walk_off && walk_off_decided(game)))
        advance_runner(game, 1, 1);
    // The batter is placed last, since he takes the slot that the runner from first has to leave.
    advance_runner(game, 0, 1);
    ground_out_batter_to_first(game);
}

// The force-out kind with two outs and a runner on first; 0 for the out at
// first.
int two_out_force_kind(const GAME *game)
{
    const int fielder = game->fielder;
    const int32_t column = game->ball_column, row = game->ball_row;
    if (fielder == GROUND_OUT_THIRD && shift_right(game) && column == 5 && row >= 2)
        return 12;
    if ((fielder == GROUND_OUT_SHORTSTOP || fielder == GROUND_OUT_SECOND) && column == 5 && row >= 2 && game->fielder_range < 4)
        return fielder == GROUND_OUT_SHORTSTOP ? 13 : 11;
    if (fielder == GROUND_OUT_THIRD && hard(game) && (column == 2 || column == 3))
        return 14;
    if (fielder == GROUND_OUT_SHORTSTOP && game->fielder_range <= 3 && random_number_at_most<3, 1>())
        return 14;
    // A shortstop's ball in column 5 gets here only when it was too shallow or too far for kind 13
    // and the draw above did not already choose the throw.
    if (fielder == GROUND_OUT_SHORTSTOP && column == 5 && !random_number_at_most<3, 1>())
        return 14;
    if (fielder == GROUND_OUT_SECOND && column == 5) {
        if (random_number_at_most<3, 1>())
            return 0;
        if (row >= 2)
            return 15;
    }
    return 0;
}

// True when the defence settles for the out at first. Any one reason is enough: a soft ball, a
// long reach on a shallow ball, a fielder playing in, a failed rating draw or a runner already
// going from first.
bool refuses_double_play(const GAME *game)
{
    const int fielder = game->fielder;
    const int32_t range = game->fielder_range;
    if (soft(game) && fielder != GROUND_OUT_PITCHER && fielder != GROUND_OUT_CATCHER)
        return true;
    if (range > 2 && game->ball_row < 2)
        return true;
    if (fielder != GROUND_OUT_PITCHER && fielder <= GROUND_OUT_SHORTSTOP && drawn_in(game, fielder))
        return true;
    // A fielder at range 4 must get through this draw and the one for range above 2 below, so the
    // farthest balls are refused more often than those at range 3.
    if (range == 4 && !drawn_at_most<400>(ground_out_defense(game, fielder)))
        return true;
    if (fielder == GROUND_OUT_SECOND && game->ball_column > 6 && range > 2)
        return true;
    if (range > 2 && !drawn_at_most<300>(ground_out_defense(game, fielder)))
        return true;
    return game->runner_going[0] != 0;
}

// ---- The double play's pieces.

// Kind 20: who covers first for the return throw, on a turned and on a
// failed double play (the failed one throws no further, but the choice is
// drawn all the same).
int turned_receiver(const GAME *game)
{
    // Near the middle with some ground to cover, the throw back to first goes to the first or the
    // second baseman; otherwise it goes to the first baseman or the pitcher.
    if (game->ball_column < 8 && game->fielder_range >= 2)
        return coin_flip() ? GROUND_OUT_SECOND : GROUND_OUT_FIRST;
    return !random_number_at_most<10, 3>() ? GROUND_OUT_FIRST : GROUND_OUT_PITCHER;
}

int failed_receiver(const GAME *game)
{
    // At range 0 or 1 the first baseman is chosen without a coin flip, because the test stops
    // early. Reordering it would change how many random numbers the play uses.
    if (game->ball_column < 8)
        return game->fielder_range < 2 || !coin_flip() ? GROUND_OUT_FIRST : GROUND_OUT_SECOND;
    if (game->fielder_range > 2 && coin_flip())
        return coin_flip() ? GROUND_OUT_PITCHER : GROUND_OUT_FIRST;
    return GROUND_OUT_FIRST;
}

// Picks who takes the out at second. When the answer is the fielder himself, he steps on the bag
// and no throw is made. With the shift to the right the third baseman is often the one covering
// second, since the middle infielders stand on the other side.
int second_base_pivot(const GAME *game)
{
    const int fielder = game->fielder;
    const int32_t column = game->ball_column;
    const bool right = shift_right(game);
    switch (fielder) {
    case GROUND_OUT_THIRD:
        if (right && column == 5)
            return GROUND_OUT_THIRD;
        return right ? GROUND_OUT_SHORTSTOP : GROUND_OUT_SECOND;
    case GROUND_OUT_PITCHER:
    case GROUND_OUT_CATCHER:
        if (right)
            return GROUND_OUT_THIRD;
        // The draw comes before the alignment test, so it is made even with the shift to the left,
        // where the second baseman is certain to cover.
        return random_number_at_most<4, 1>() || game->infield_alignment == GROUND_OUT_SHIFT_LEFT ? GROUND_OUT_SECOND : GROUND_OUT_SHORTSTOP;
    case GROUND_OUT_SHORTSTOP:
        if (column > 5 && right)
            return GROUND_OUT_THIRD;
        // Column 5 is closest to second base, so a shortstop who reaches the ball may carry it to
        // the bag himself; hard balls in column 4 get a separate, similar draw below.
        if (column == 5 && game->fielder_range < 4 && random_number_at_most<12, 3>())
            return GROUND_OUT_SHORTSTOP;
        if (column == 4 && hard(game) && random_number_at_most<13, 2>())
            return GROUND_OUT_SHORTSTOP;
        return GROUND_OUT_SECOND;
    case GROUND_OUT_SECOND:
        if (column > 6 && right)
            return GROUND_OUT_THIRD;
        if (!right && column == 5 && game->fielder_range < 4 && coin_flip())
            return GROUND_OUT_SECOND;
        if (!right && column == 6 && hard(game) && game->fielder_range <= 1 && random_number_at_most<3, 1>())
            return GROUND_OUT_SECOND;
        return GROUND_OUT_SHORTSTOP;
    default:
        return GROUND_OUT_SHORTSTOP;
    }
}

// Takes off nothing up to range 2, then 200 for each step beyond: range 3 gives -200 and range 4
// gives -400.
int32_t range_penalty(const GAME *game)
{
    return game->fielder_range > 2 ? (2 - game->fielder_range) * 200 : 0;
}

// A left-handed batter starts nearer first base, so he is harder to double up.
int32_t batter_side_penalty(const GAME *game)
{
    return game->batter_bats_left ? -100 : 0;
}

// The value of the 1200-based chance for home to first. With the runner from third already going
// it is 0, whatever the ratings.
int32_t home_to_first_value(const GAME *game)
{
    if (game->runner_going[2])
        return 0;
    const int fielder = game->fielder;
    const PLAYER *catcher = ground_out_at(game, GROUND_OUT_CATCHER);
    const PLAYER *player = ground_out_at(game, fielder);
    const int32_t catcher_arm = catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
    const bool middle = fielder == GROUND_OUT_SECOND || fielder == GROUND_OUT_SHORTSTOP;
    if (fielder >= GROUND_OUT_FIRST && !infield_in(game)) {
        int32_t base = 50;
        if (middle)
            base = 0;
        else if ((fielder == GROUND_OUT_THIRD && game->infield_alignment == THIRD_BASEMAN_IN)
                 || (fielder == GROUND_OUT_FIRST && game->infield_alignment == FIRST_BASEMAN_IN))
            base = 450;
        else if (fielder == GROUND_OUT_FIRST || fielder == GROUND_OUT_THIRD)
            base = 350;
        return base + catcher_arm + (player ? player->true_fielding_ratings.infield_arm : 0) - 2 * ground_out_speed(game->batter);
    }
    // Used with the infield in, or for the pitcher and catcher. A pitcher with turn rating 80, a
    // catcher's arm of 100 and a batter of speed 90 give 200 + 100 + 80 - 90 = 290; a middle
    // infielder with the same numbers gets 190.
    return (middle ? 100 : 200) + catcher_arm + (player ? player->true_fielding_ratings.turn_doubleplay : 0)
           - ground_out_speed(game->batter);
}

// Adds up the chance, out of 1200, of second to first. With league factor 1, a ball of speed 1 to
// the shortstop at range 1, a right-handed batter of speed 80, and double-play ratings of 100 for
// the fielder and 120 for the pivot: 500 + 150 - 240 + 100 + 100 + 60 = 670.
int32_t second_to_first_value(const GAME *game, int pivot)
{
    const int fielder = game->fielder;
    const int32_t range = game->fielder_range;
    int32_t value = round_to_int(500 * league_dp_factor(game)) + (hard(game) ? 150 : 0) + (2 - range) * 150;
    if (fielder == GROUND_OUT_CATCHER)
        value -= 300;
    if (fielder == GROUND_OUT_PITCHER)
        value -= 180;
    if (fielder == GROUND_OUT_THIRD && game->ball_column == 3 && range <= 2)
        value += 100;
    if ((fielder == GROUND_OUT_SECOND || fielder == GROUND_OUT_SHORTSTOP) && range > 1)
        value -= 30;
    value += batter_side_penalty(game);
    const int32_t batter_speed = ground_out_speed(game->batter);
    value -= 3 * batter_speed;
    // Below speed 100 each missing point is worth 5 on top of the 3 above, so slow batters are
    // doubled up much more readily: going from speed 100 to 80 adds 160.
    if (batter_speed < 100)
        value += 5 * (100 - batter_speed);
    value += dp_rating(game, fielder);
    if (infield_in(game))
        value -= 200;
    // A fielder who steps on second himself saves a throw, so he gets a flat 300 in place of half
    // the pivot's rating.
    value += pivot == fielder ? 300 : dp_rating(game, pivot) / 2;
    return value;
}

// Who handles the ball after the fielder: the pivot gets it first, the receiver takes the return
// throw. turn_ground_double_play copies them into throw_target and relay_target for the
// commentary.
struct DOUBLE_PLAY_MOVE {
    int pivot = 0;
    int receiver = GROUND_OUT_FIRST;
};

// The kind's chance; false when an error took the play over (error set).
bool double_play_made(GAME *game, int kind, DOUBLE_PLAY_MOVE *move, bool *error)
{
    // The fielding error was already tested by turn_ground_double_play, so only throws and catches
    // can go wrong here. A false result with error unset means the second out failed, and the
    // first out still counts.
    const PLAY_PARTS &parts = play_parts();
    const int fielder = game->fielder;
    const int32_t dp_factor = ground_out_factor(ENGINE_FACTOR::GAME_DOUBLE_PLAY_FREQUENCY);
    const double league_factor = league_dp_factor(game);
    *error = false;
    switch (kind) {
    case DP_HOME_TO_FIRST:
        move->pivot = GROUND_OUT_CATCHER;
        // home_to_first_value does not contain the league's factor, so it is multiplied into the
        // frequency factor here; the other kinds apply it to their base value.
        return chance_if_positive_of<1200>(home_to_first_value(game), round_to_int(dp_factor * league_factor));
    case DP_SECOND_TO_FIRST:
        move->pivot = second_base_pivot(game);
        // A pivot who is also the fielder receives no throw, so neither error test is made for
        // him.
        if (move->pivot != fielder
            && (parts.try_catching_error(game, 1, move->pivot, fielder) || parts.try_throwing_error(game, fielder, 1))) {
            *error = true;
            return false;
        }
        return chance_if_positive_of<1200>(second_to_first_value(game, move->pivot), dp_factor);
    case DP_FIRST_TO_SECOND_TO_FIRST: {
        move->pivot = shift_right(game) ? GROUND_OUT_THIRD : GROUND_OUT_SHORTSTOP;
        if (parts.try_throwing_error(game, fielder, 1)) {
            *error = true;
            return false;
        }
        // Example with league factor 1, ball speed 1, range 2, a right-handed batter of speed 100,
        // and ratings 80 for the fielder and 120 for the pivot: 450 + 40 - 200 + 60 = 350 out of
        // 1000.
        const int32_t value = round_to_int(450 * league_factor) + (hard(game) ? 150 : 0) + range_penalty(game)
                              + batter_side_penalty(game) + dp_rating(game, fielder) / 2 - 2 * ground_out_speed(game->batter)
                              + dp_rating(game, move->pivot) / 2;
        const bool made = chance_if_positive_of<1000>(value, dp_factor);
        // The receiver depends on the result, so he is drawn after the chance; drawing him first
        // would change the random sequence.
        move->receiver = made ? turned_receiver(game) : failed_receiver(game);
        return made;
    }
    case DP_FIRST_THEN_SECOND: {
        move->pivot = shift_right(game) ? GROUND_OUT_THIRD : GROUND_OUT_SHORTSTOP;
        // The batter is already out at first in this kind, so the runner from first has to be
        // beaten to second, and it is his speed that counts.
        const int32_t value = round_to_int(350 * league_factor) + range_penalty(game) + batter_side_penalty(game)
                              + dp_rating(game, fielder) - 2 * ground_out_speed(game->runner[0]);
        return chance_if_positive_of<1000>(value, dp_factor);
    }
    case DP_THIRD_TO_FIRST: {
        move->pivot = GROUND_OUT_FIRST;
        const int32_t value = round_to_int(650 * league_factor) + range_penalty(game) + batter_side_penalty(game)
                              + dp_rating(game, fielder) - 2 * ground_out_speed(game->batter) - (infield_in(game) ? 100 : 0);
        return chance_if_positive_of<1100>(value, dp_factor);
    }
    // The caller has already made the rare draw for this play, so unless the throw to first is an
    // error the double play succeeds. It therefore never reaches the failed branch.
    case DP_FOUR_THREE_SIX:
        move->pivot = GROUND_OUT_FIRST;
        move->receiver = GROUND_OUT_SHORTSTOP;
        if (parts.try_throwing_error(game, fielder, 0)) {
            *error = true;
            return false;
        }
        return true;
    default:
        return false;
    }
}

// The turned double play's credits, names and the runners it puts out.
void credit_turned(GAME *game, int kind, const DOUBLE_PLAY_MOVE &move)
{
    const int fielder = game->fielder;
    const int pivot = move.pivot;
    switch (kind) {
    case DP_HOME_TO_FIRST:
        if (fielder != GROUND_OUT_CATCHER)
            credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_CATCHER);
        credit_assist(game, GROUND_OUT_CATCHER);
        credit_putout(game, GROUND_OUT_FIRST);
        credit_double_play(game, fielder);
        if (fielder != GROUND_OUT_CATCHER)
            credit_double_play(game, GROUND_OUT_CATCHER);
        credit_double_play(game, GROUND_OUT_FIRST);
        // A 0 in the first slot leaves the fielder out of the names when he is also the catcher
        // who made the out at home, so he is not listed twice.
        add_double_play_names(game, fielder != GROUND_OUT_CATCHER ? fielder : 0, GROUND_OUT_CATCHER, GROUND_OUT_FIRST);
        game->runner[2] = nullptr;
        break;
    case DP_SECOND_TO_FIRST:
        if (fielder != pivot)
            credit_assist(game, fielder);
        credit_putout(game, pivot);
        credit_assist(game, pivot);
        credit_putout(game, GROUND_OUT_FIRST);
        credit_double_play(game, fielder);
        credit_double_play(game, pivot);
        if (fielder != GROUND_OUT_FIRST)
            credit_double_play(game, GROUND_OUT_FIRST);
        // An unassisted out at second leaves two names, the pivot and the first baseman.
        add_double_play_names(game, fielder != pivot ? fielder : 0, pivot, GROUND_OUT_FIRST);
        game->runner[0] = nullptr;
        break;
    case DP_FIRST_TO_SECOND_TO_FIRST:
        credit_assist(game, fielder);
        credit_putout(game, pivot);
        credit_assist(game, pivot);
        credit_putout(game, move.receiver);
        credit_double_play(game, fielder);
        credit_double_play(game, pivot);
        credit_double_play(game, move.receiver);
        if (move.receiver != fielder)
            credit_double_play(game, move.receiver);
        add_double_play_names(game, fielder, pivot, move.receiver);
        game->runner[0] = nullptr;
        break;
    case DP_FIRST_THEN_SECOND:
        credit_putout(game, fielder);
        credit_assist(game, fielder);
        credit_putout(game, pivot);
        credit_double_play(game, fielder);
        credit_double_play(game, pivot);
        add_double_play_names(game, fielder, pivot, 0);
        game->runner[0] = nullptr;
        break;
    case DP_THIRD_TO_FIRST:
        credit_putout(game, fielder);
        credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_FIRST);
        credit_double_play(game, fielder);
        credit_double_play(game, GROUND_OUT_FIRST);
        add_double_play_names(game, fielder, GROUND_OUT_FIRST, 0);
        game->runner[1] = nullptr;
        break;
    default:   // 4-3-6
        credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_FIRST);
        credit_assist(game, GROUND_OUT_FIRST);
        credit_putout(game, GROUND_OUT_SHORTSTOP);
        credit_double_play(game, fielder);
        credit_double_play(game, GROUND_OUT_FIRST);
        credit_double_play(game, GROUND_OUT_SHORTSTOP);
        credit_double_play(game, GROUND_OUT_SHORTSTOP);
        add_double_play_names(game, GROUND_OUT_SECOND, GROUND_OUT_FIRST, GROUND_OUT_SHORTSTOP);
        game->runner[0] = nullptr;
        break;
    }
}

// The runners after a turned double play, once both outs are made.
void move_after_turned(GAME *game, int kind, bool third_holds)
{
    switch (kind) {
    case DP_HOME_TO_FIRST:
        if (!walk_off_decided(game))
            advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        break;
    case DP_SECOND_TO_FIRST:
        if (!third_holds)
            advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        break;
    case DP_THIRD_TO_FIRST:
        advance_runner(game, 2, 1);
        advance_runner(game, 0, 1);
        break;
    default:
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        break;
    }
}

// A failed try: the first out's credits and the runner it puts out; the
// close-play flag of the commentary.
int credit_failed(GAME *game, int kind, const DOUBLE_PLAY_MOVE &move)
{
    const int fielder = game->fielder;
    switch (kind) {
    case DP_HOME_TO_FIRST:
        if (fielder != GROUND_OUT_CATCHER)
            credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_CATCHER);
        game->runner[2] = nullptr;
        return random_number_at_most<3, 1>();
    case DP_SECOND_TO_FIRST: {
        if (fielder != move.pivot)
            credit_assist(game, fielder);
        credit_putout(game, move.pivot);
        // The runner's speed is read here, so this case leaves him on first and the caller clears
        // the base afterwards. Clearing it in this function first would make his speed count as 0.
        const int close = drawn_below<500>(ground_out_speed(game->runner[0]) + ground_out_speed(game->batter));
        return close;
    }
    case DP_FIRST_TO_SECOND_TO_FIRST:
        credit_assist(game, fielder);
        credit_putout(game, move.pivot);
        game->runner[0] = nullptr;
        return !random_number_at_most<3, 1>();
    case DP_FIRST_THEN_SECOND:
        // The one out is the batter at first, so no runner is removed and move_after_failed moves
        // them all up.
        credit_putout(game, fielder);
        return random_number_at_most<5, 1>();
    default:   // at third
        credit_putout(game, fielder);
        game->runner[1] = nullptr;
        return random_number_at_most<4, 1>();
    }
}

// The batter reaches first in every kind but DP_FIRST_THEN_SECOND, where he was the out. He is
// placed last, after the runner from first has moved or been removed.
void move_after_failed(GAME *game, int kind, bool third_holds)
{
    switch (kind) {
    case DP_HOME_TO_FIRST:
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        ground_out_batter_to_first(game);
        break;
    case DP_FIRST_THEN_SECOND:
        if (!third_holds)
            advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        break;
    case DP_THIRD_TO_FIRST:
        advance_runner(game, 2, 1);
        advance_runner(game, 0, 1);
        ground_out_batter_to_first(game);
        break;
    default:   // the runner from first is out at second
        if (!third_holds)
            advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        ground_out_batter_to_first(game);
        break;
    }
}

void collision_at_second(GAME *game, int pivot, PLAYER *runner)
{
    const PLAY_PARTS &parts = play_parts();
    PLAYER *pivot_player = ground_out_at(game, pivot);
    // The runner is tested only when the pivot was not hurt, so one collision injures at most one
    // player. The replacement is made for the side of whoever was hurt.
    if (pivot_player && parts.check_play_injury(game, GROUND_OUT_INJURY_COLLISION_AT_BASE, pivot_player))
        parts.replace_injured_player(game, game->fielding_side);
    else if (runner && parts.check_play_injury(game, GROUND_OUT_INJURY_COLLISION_AT_BASE, runner))
        parts.replace_injured_player(game, game->batting_side);
}

// Where the one out of a failed double play was made: 1 first .. 4 home.
int first_out_base(int kind)
{
    switch (kind) {
    case DP_HOME_TO_FIRST: return 4;
    case DP_FIRST_THEN_SECOND: return 1;
    case DP_THIRD_TO_FIRST: return 3;
    default: return 2;
    }
}

}   // namespace

// Makes the out at first and writes its lines, but moves no runners; the caller does that once it
// has seen that error_on_play is unset. On an error it returns before any out or line is recorded.
void ground_out_at_first(GAME *game, int kind)
{
    const int fielder = game->fielder;
    if (kind == 4) {
        // Kind 4 goes by way of the pitcher, so the ball is rewritten as a hard one in column 5
        // and its coordinates are computed again. play_ground_out later reads the new column when
        // it decides on the runner from second.
        game->hit_zone = 3;
        game->ball_column = 5;
        game->ball_speed = 2;
        compute_ball_coordinates(game, false, 0);
        game->throw_target = GROUND_OUT_FIRST;
        game->bypassed_infielder = GROUND_OUT_PITCHER;
        // Pitcher and fielder both get an assist, and no error is tested for this kind.
        credit_assist(game, GROUND_OUT_PITCHER);
        credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_FIRST);
        grounder_event(game, 4, 1, GROUND_OUT_OUT);
    } else if (fielder != GROUND_OUT_FIRST) {
        game->throw_target = GROUND_OUT_FIRST;
        if (throw_error(game, 0, GROUND_OUT_FIRST))
            return;
        credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_FIRST);
        grounder_event(game, 1, 1, GROUND_OUT_OUT);
        const PLAY_PARTS &parts = play_parts();
        if (PLAYER *player = ground_out_at(game, fielder); player && parts.check_play_injury(game, GROUND_OUT_INJURY_THROWING, player))
            parts.replace_injured_player(game, game->fielding_side);
    } else {
        const int32_t column = game->ball_column, row = game->ball_row;
        // At row 2 a draw 1..9 with half-weight ends: one in sixteen.
        const bool pitcher_covers = column < 8 || row >= 3 || (row == 2 && half_end_draw(8) == 1)
                                    || game->fielder_range >= 4;
        // The pitcher covers when the first baseman is drawn away from the bag: a ball in columns
        // below 8, a deep one, range 4 or more, or the small draw at row 2. Otherwise he makes the
        // out himself with no assist.
        if (pitcher_covers) {
            game->throw_target = GROUND_OUT_PITCHER;
            if (throw_error(game, 0, GROUND_OUT_PITCHER))
                return;
            credit_assist(game, GROUND_OUT_FIRST);
            credit_putout(game, GROUND_OUT_PITCHER);
            grounder_event(game, 2, 1, GROUND_OUT_OUT);
        } else {
            if (ground_out_fielding_error(game, GROUND_OUT_FIRST))
                return;
            credit_putout(game, GROUND_OUT_FIRST);
            grounder_event(game, 5, 1, GROUND_OUT_OUT, column == 9 && row < 2 ? 1 : 0);
        }
    }
    record_out(game);
    ground_out_lines(game, false);
}

// Used with two outs and a runner on first, so this is the third out. That is why the other
// runners are not moved and the batter is not put on first.
void force_out(int kind, GAME *game)
{
    const int fielder = game->fielder;
    if (kind == 11 || kind == 12 || kind == 13) {
        if (ground_out_fielding_error(game, fielder))
            return;
        credit_putout(game, fielder);
        grounder_event(game, 5, kind == 12 ? 3 : 2, GROUND_OUT_OUT);
        game->runner[kind == 12 ? 1 : 0] = nullptr;
    } else {
        // Kind 14 has the second baseman cover second and kind 15 the shortstop, so the thrower is
        // a different man from the cover.
        const int cover = kind == 14 ? GROUND_OUT_SECOND : GROUND_OUT_SHORTSTOP;
        game->throw_target = cover;
        if (throw_error(game, 1, cover))
            return;
        credit_assist(game, fielder);
        credit_putout(game, cover);
        grounder_event(game, 6, 2, GROUND_OUT_OUT);
        game->runner[0] = nullptr;
    }
    record_out(game);
    ground_out_lines(game, false);
}

void fielders_choice_at_third(GAME *game)
{
    game->throw_target = GROUND_OUT_THIRD;
    if (throw_error(game, 2, GROUND_OUT_THIRD))
        return;
    const int variant = game->runner[0] ? 0 : 1;   // first base empty
    // With a running score of 120 and a fielder rated 90 the value is 240 + 200 - 90 = 350, so
    // draws of 1 to 349 are safe.
    const int32_t value = 2 * running_score(game->runner[1]) + 200 - ground_out_defense(game, game->fielder);
    if (thousand_draw() < value) {
        grounder_event(game, 6, 3, GROUND_OUT_SAFE, variant);
        advance_runner(game, 1, 1, true);
        advance_runner(game, 0, 1);
    } else {
        credit_assist(game, game->fielder);
        credit_putout(game, GROUND_OUT_THIRD);
        grounder_event(game, 6, 3, GROUND_OUT_OUT, variant);
        // The out runner is removed before the runner from first moves up, so second base is free
        // for him. The batter reaches first whichever way the throw ends.
        game->runner[1] = nullptr;
        record_out(game);
        advance_runner(game, 0, 1);
    }
    ground_out_batter_to_first(game);
    ground_out_lines(game, false);
}

// The throw home on its own: it scores or removes the runner on third and writes the lines. Unlike
// the choice at third it does not place the batter, which play_at_the_plate does afterwards.
void fielders_choice_at_home(GAME *game)
{
    const PLAY_PARTS &parts = play_parts();
    const int fielder = game->fielder;
    game->throw_target = GROUND_OUT_CATCHER;
    // With a single runner on base the throwing error is not tested; fielding and catching errors
    // are tested in both cases.
    const bool two_runners = count_runners_on_base(game) >= 2;
    if (parts.try_fielding_error(game, fielder) || (two_runners && parts.try_throwing_error(game, fielder, 3))
        || parts.try_catching_error(game, 3, GROUND_OUT_CATCHER, fielder)) {
        game->error_on_play = 1;
        return;
    }
    const bool loaded = game->runner[0] && game->runner[1] && game->runner[2];
    const bool going = game->runner_going[2] != 0;
    const int32_t runner = running_score(game->runner[2]);
    const int32_t rating = ground_out_defense(game, fielder);
    int32_t value;
    // A short throw favours the defence. A runner who was not going is out for certain with the
    // bases loaded (value 0) and otherwise safe only on draws 1 to 9 (value 10).
    if (infield_in(game) || fielder == GROUND_OUT_PITCHER || fielder == GROUND_OUT_CATCHER) {
        if (loaded)
            value = going ? runner - rating : 0;
        else
            value = going ? runner - rating + 100 : 10;
    } else if (loaded) {
        value = 2 * runner + 200 - rating - (game->ball_speed == 1 ? 100 : 0) - (hard(game) ? 150 : 0)
                + (going ? 400 : 0);
    } else {
        // With a running score of 130 and a fielder rated 100 the value is 260 + 500 - 100 = 660.
        // A hard ball lowers it to 360, and a runner already going raises it by 400, to 1060 on a
        // soft ball, which no draw can miss.
        value = 2 * runner + 500 - rating - (game->ball_speed == 1 ? 50 : 0) - (hard(game) ? 300 : 0)
                + (going ? 400 : 0);
    }
    if (thousand_draw() < value) {
        grounder_event(game, 6, 4, GROUND_OUT_SAFE, loaded ? 1 : 0);
        // The runner is added to the scorers before his base is cleared, since the pointer on
        // third is the only one used here.
        game->runners_scored.add(game->runner[2]);
        game->runner[2] = nullptr;
    } else {
        if (fielder != GROUND_OUT_CATCHER)
            credit_assist(game, fielder);
        credit_putout(game, GROUND_OUT_CATCHER);
        if (fielder == GROUND_OUT_CATCHER)
            grounder_event(game, 5, 4, GROUND_OUT_OUT);
        else
            write_commentary_event(game, CC_GROUND_OUT, play_event(6, 4, GROUND_OUT_OUT));
        game->runner[2] = nullptr;
        record_out(game);
    }
    ground_out_lines(game, false);
}

// Returns true only when both outs were made. Errors return early with no out and no lines, and
// play_ground_out learns of them from error_on_play, not from the result.
bool turn_ground_double_play(GAME *game, int kind, bool third_holds)
{
    game->throw_target = 0;
    game->relay_target = 0;
    game->third_runner_held = third_holds ? 1 : 0;
    if (ground_out_fielding_error(game, game->fielder))
        return false;
    const bool known = kind == DP_HOME_TO_FIRST || kind == DP_SECOND_TO_FIRST || kind == DP_FIRST_TO_SECOND_TO_FIRST
                       || kind == DP_FIRST_THEN_SECOND || kind == DP_THIRD_TO_FIRST || kind == DP_FOUR_THREE_SIX;
    // An unknown kind is reported and then closed as a single out, so the plate appearance still
    // ends.
    if (!known) {
        error_msgbox("Missing DP!");
        record_out(game);
        ground_out_lines(game, false);
        return false;
    }
    DOUBLE_PLAY_MOVE move;
    bool error = false;
    const bool turned = double_play_made(game, kind, &move, &error);
    if (error) {
        game->error_on_play = 1;
        return false;
    }
    game->throw_target = move.pivot;
    game->relay_target = move.receiver;
    // Kept because first base is cleared and then given to the batter before collision_at_second
    // needs the runner who was put out there.
    PLAYER *runner_from_first = game->runner[0];
    if (turned) {
        credit_turned(game, kind, move);
        count_double_play(game);
        game->no_rbi_first_run = 1;
        const bool alone = kind == DP_SECOND_TO_FIRST && move.pivot == game->fielder;
        if (kind == DP_HOME_TO_FIRST)
            announce_play_event(game, GROUND_OUT_LOG_DOUBLE_PLAY, play_event(kind));
        else
            write_commentary_event(game, CC_DOUBLE_PLAY, play_event(alone ? DP_SECOND_TO_FIRST_ALONE : kind));
        // This is the first of the two outs; the call after the branches records the other. A
        // failed try gets only that later one, so with one out before the play the total becomes
        // three or two.
        record_out(game);
    } else {
        const int close = credit_failed(game, kind, move);
        if (kind == DP_SECOND_TO_FIRST)
            game->runner[0] = nullptr;
        write_commentary_event(game, CC_DOUBLE_PLAY, play_event(kind, first_out_base(kind), 0, ONLY_FIRST_OUT, close));
    }
    record_out(game);
    if (turned)
        move_after_turned(game, kind, third_holds);
    else
        move_after_failed(game, kind, third_holds);
    // The collision is checked after the runners have moved, and only for the failed
    // second-to-first kind, where a runner and a pivot met at the bag.
    if (!turned && kind == DP_SECOND_TO_FIRST)
        collision_at_second(game, move.pivot, runner_from_first);
    add_play_summary(game, PA_GROUND_OUT, turned ? 1 : 0, 0, turned ? 0 : 1);
    ground_out_lines(game, turned);
    return turned;
}

// Expects no outs, runners on first and second, and a ball to the third baseman, who steps on
// third and throws to second, from where it goes on to first. Its caller checks all of this.
void turn_ground_triple_play(GAME *game)
{
    if (ground_out_fielding_error(game, game->fielder))
        return;
    const int32_t value = dp_rating(game, GROUND_OUT_SECOND) + dp_rating(game, GROUND_OUT_THIRD);
    if (chance_if_positive_of<1000>(value, ground_out_factor(ENGINE_FACTOR::GAME_TRIPLE_PLAY_FREQUENCY))) {
        add_triple_play_names(game, GROUND_OUT_THIRD, GROUND_OUT_SECOND, GROUND_OUT_FIRST);
        credit_putout(game, GROUND_OUT_THIRD);
        credit_assist(game, GROUND_OUT_THIRD);
        record_out(game);
        credit_putout(game, GROUND_OUT_SECOND);
        credit_assist(game, GROUND_OUT_SECOND);
        record_out(game);
        credit_putout(game, GROUND_OUT_FIRST);
        record_out(game);
        credit_triple_play(game, GROUND_OUT_THIRD);
        credit_triple_play(game, GROUND_OUT_SECOND);
        credit_triple_play(game, GROUND_OUT_FIRST);
        ++game->triple_plays_turned[game->fielding_side];
        game->throw_target = GROUND_OUT_SECOND;
        game->relay_target = GROUND_OUT_FIRST;
        write_commentary_event(game, CC_TRIPLE_PLAY_TRY, play_event(GROUND_TRIPLE_PLAY, TRIPLE_PLAY_TURNED));
        game->runner[0] = game->runner[1] = nullptr;
        add_play_summary(game, PA_GROUND_OUT, 2);
    } else {
        credit_putout(game, GROUND_OUT_THIRD);
        credit_assist(game, GROUND_OUT_THIRD);
        // Two outs are certain once the fielding error is passed; the chance decided only about
        // the batter. The play is then counted and named as a double play.
        record_out(game);
        credit_putout(game, GROUND_OUT_SECOND);
        record_out(game);
        credit_double_play(game, GROUND_OUT_THIRD);
        credit_double_play(game, GROUND_OUT_SECOND);
        add_double_play_names(game, GROUND_OUT_THIRD, GROUND_OUT_SECOND, 0);
        count_double_play(game);
        game->throw_target = GROUND_OUT_SECOND;
        game->relay_target = GROUND_OUT_FIRST;
        write_commentary_event(game, CC_TRIPLE_PLAY_TRY, play_event(GROUND_TRIPLE_PLAY, TRIPLE_PLAY_MISSED));
        // Only second base is cleared. The runner from first is out as well, and the batter placed
        // on first takes over his slot.
        game->runner[1] = nullptr;
        ground_out_batter_to_first(game);
        add_play_summary(game, PA_GROUND_OUT, 1);
    }
    // Both endings made at least two outs, so the batter's line counts as grounding into a double
    // play even after a triple play.
    ground_out_lines(game, true);
}

// Chooses the play from the outs, the runners, the ball and the alignment, then lets the helper
// make it. The helpers report an error through error_on_play, so it is cleared first, and runners
// are moved and the appearance finished only while it stays 0.
void play_ground_out(GAME *game)
{
    if (!game->batter)
        return;
    game->pa_outcome = PA_GROUND_OUT;
    game->error_on_play = 0;
    const PLAY_PARTS &parts = play_parts();
    bool hold = false;
    bool summarized = false;   // a double or triple play added its own summary
    const int fielder = game->fielder;
    // Points at the live array, so the tests further down see bases as the helpers have left them.
    PLAYER **runner = game->runner;
    if (game->bases_empty()) {
        if (!parts.play_rare_play(game, GROUND_OUT_RARE_APPEAL))
            ground_out_at_first_of_ball(game);
    } else if (game->outs == 2) {
        // With two outs one out is enough, so a force is considered only if a runner stands on
        // first and was not going.
        const int kind = !runner[0] || game->runner_going[0] ? 0 : two_out_force_kind(game);
        if (kind)
            force_out(kind, game);
        else
            ground_out_at_first_of_ball(game);
    } else {
        bool done = false;
        if (runner[2]) {
            const bool loaded = runner[0] && runner[1];
            const bool going = game->runner_going[2] != 0;
            // Bases loaded with a short throw home: the force there starts a double play. If the
            // runner is going, the next branch tries for the plate alone.
            if (loaded && !going && (infield_in(game) || fielder == GROUND_OUT_PITCHER)) {
                turn_ground_double_play(game, DP_HOME_TO_FIRST, false);
                done = summarized = true;
            } else if ((going || loaded) && (infield_in(game) || fielder == GROUND_OUT_PITCHER || home_tied_late(game))) {
                play_at_the_plate(game, true);
                done = true;
            } else if (fielder == GROUND_OUT_PITCHER || drawn_in(game, fielder)) {
                // Loaded bases with the infield in or a ball to the pitcher were handled above, so
                // this is about another fielder playing in. In a close, late game a hard ball
                // straight at him may still go home.
                if (loaded && hard(game) && game->fielder_range == 0 && coin_flip() && game_margin_within(game, 3)
                    && game->scheduled_game->innings >= 8) {
                    play_at_the_plate(game, false);
                    done = true;
                } else {
                    hold = true;
                }
            } else {
                const bool along_line = game->ball_column <= 2 || game->ball_column >= 8;
                // Near either line the runner on third stays put when the ball was easy to reach,
                // or when he is slower than 150 and the ball was soft.
                hold = (along_line && game->fielder_range <= 2)
                       || (ground_out_speed(runner[2]) < 150 && along_line && soft(game));
                // A runner who holds draws no throw. Otherwise, with the home side level late, the
                // defence must stop him at the plate, because his run would win the game.
                if (!hold && home_tied_late(game)) {
                    play_at_the_plate(game, false);
                    done = true;
                }
            }
            // The pitcher, the catcher and a fielder playing in are near enough to keep the runner
            // on third. If the play is already done this value is not used.
            if (fielder == GROUND_OUT_PITCHER || fielder == GROUND_OUT_CATCHER || drawn_in(game, fielder))
                hold = true;
        }
        if (!done && !runner[0]) {
            // A rare throw to third to get a lone runner from second, kept to balls in column 3
            // that are not shallow and to runners with a running score above 100.
            if (runner[1] && !runner[2] && game->ball_column == 3 && fielder != GROUND_OUT_THIRD && fielder != GROUND_OUT_PITCHER
                && game->ball_row > 1 && running_score(runner[1]) > 100 && random_number_at_most<200, 1>()) {
                fielders_choice_at_third(game);
            } else {
                ground_out_at_first_of_ball(game);
                if (!game->error_on_play) {
                    if (!hold)
                        advance_runner(game, 2, 1);
                    // Tested again after the runner on third had his chance to move: if he held,
                    // third is taken and the runner from second stays.
                    if (runner[1] && !runner[2]) {
                        const int32_t column = game->ball_column;
                        const bool not_pitcher = fielder != GROUND_OUT_PITCHER;
                        // Balls to the right of column 4 let the runner take third. In column 4 a
                        // ball of speed 1 moves a runner with score 130 but not one with 110; a
                        // hard ball there moves neither. In columns 1 to 3 it takes a soft ball
                        // not fielded by the pitcher.
                        bool takes_third = column > 4;
                        if (column == 4)
                            takes_third = !hard(game) && (running_score(runner[1]) > 120 || (soft(game) && not_pitcher));
                        else if (column >= 1 && column <= 3)
                            takes_third = soft(game) && not_pitcher;
                        if (takes_third)
                            advance_runner(game, 1, 1);
                    }
                }
            }
        } else if (!done) {
            // With the runner going the defence takes the sure out at first,
            // unless the ball is hard right at a fielder: only that one goes
            // to the double-play decision (which then refuses it).
            const bool at_a_fielder = hard(game) && game->fielder_range == 0 && fielder != GROUND_OUT_CATCHER;
            if ((game->runner_going[0] && !at_a_fielder) || refuses_double_play(game)) {
                ground_out_at_first_of_ball(game);
                if (!game->error_on_play)
                    runners_advance(game, hold);
            } else {
                // Double and triple plays add their own summary, so the common one at the end is
                // switched off here.
                summarized = true;
                const int32_t column = game->ball_column, row = game->ball_row;
                // This unusual play needs first base to be the only one occupied, because its
                // helper removes just that runner and the batter.
                if (fielder == GROUND_OUT_SECOND && !runner[1] && !runner[2] && column == 7 && row >= 2
                    && random_number_at_most<50, 1>()) {
                    turn_ground_double_play(game, DP_FOUR_THREE_SIX, hold);
                } else if (runner[1] && fielder == GROUND_OUT_THIRD && column == 1 && row >= 2) {
                    const PLAYER *third_baseman = ground_out_at(game, GROUND_OUT_THIRD);
                    const int32_t turn = third_baseman ? third_baseman->true_fielding_ratings.turn_doubleplay : 0;
                    // A triple play needs three outs still to make, so it is tried only with none
                    // out and after a draw on the third baseman's turn rating. Otherwise he steps
                    // on third and throws to first for two.
                    if (game->outs == 0 && drawn_below<500>(turn))
                        turn_ground_triple_play(game);
                    else
                        turn_ground_double_play(game, DP_THIRD_TO_FIRST, hold);
                } else if (fielder == GROUND_OUT_FIRST) {
                    // Close to the line and at row 2 the first baseman touches first and then
                    // throws to second. From elsewhere he throws to second and the ball comes back
                    // to first.
                    turn_ground_double_play(game, column == 9 && row == 2 ? DP_FIRST_THEN_SECOND
                                                                          : DP_FIRST_TO_SECOND_TO_FIRST,
                                            hold);
                } else {
                    turn_ground_double_play(game, DP_SECOND_TO_FIRST, hold);
                }
            }
        }
    }
    // The batter standing on first means that another runner was played on, as in a throw home or
    // to third; after an out at first he is not there and the last value is 0.
    if (!summarized && !game->error_on_play)
        add_play_summary(game, PA_GROUND_OUT, 0, 0, game->runner[0] == game->batter ? 1 : 0);
    if (!game->error_on_play)
        finish_plate_appearance(game, PA_GROUND_OUT);
}
