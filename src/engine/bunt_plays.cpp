// bunt_plays.cpp - bunts and the rare plays.
#include "engine/bunt_plays.h"

#include <algorithm>

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/between_pitch.h"
#include "engine/error_plays.h"
#include "engine/fielding_credits.h"
#include "engine/foul_balls.h"
#include "engine/free_base_plays.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_records.h"
#include "engine/hit_plays.h"
#include "engine/model/engine_draw.h"
#include "engine/model/fielder_range.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Plays out a bunted pitch, from the choice to offer at it up to the finished plate appearance,
// and separately a few rare plays. play_bunt settles in turn whether the bunt is taken, missed,
// fouled or popped up; a ball in play goes, by runners and outs, to the squeeze, the play on the
// lead runner, the sacrifice at first or the bunt for a hit. These plays change bases, outs and
// credits in GAME and note their result in a BUNT, which finish_bunt counts and closes. Order
// matters: later tests are reached only when earlier ones fail, and the plays read the fielder
// already set in GAME.
constexpr int LOG_BUNT = 27;
constexpr int LOG_RARE_PLAY = 36;
// The rare plays' summaries: the batter missed first base, or was run
// down (alternative 0: thrown out at second).
constexpr int SUMMARY_MISSED_BASE = 0, SUMMARY_RUNDOWN = 1;
constexpr int BUNT_PITCHER = 1, BUNT_CATCHER = 2, BUNT_FIRST = 3, BUNT_SECOND = 4, BUNT_THIRD = 5, BUNT_SHORTSTOP = 6, CENTER = 8, RIGHT = 9;
constexpr int32_t BUNT_PO_PITCH_OUT = 9;
constexpr int32_t BO_SACRIFICE = 3, BO_SQUEEZE = 4, BO_SAFETY_SQUEEZE = 5;
constexpr int32_t POP_UP = 3, LINE_DRIVE = 1;
constexpr int32_t FIRST_BASE_LINE_ZONE = 19;
// Bunt announcements: kind, play, result.
constexpr int KIND_TAKEN = 0, KIND_MISSED = 1, KIND_FOUL = 2, KIND_IN_PLAY = 3;
constexpr int PLAY_FOR_HIT = 0, PLAY_SACRIFICE = 1, PLAY_AT_SECOND = 2, PLAY_AT_THIRD = 3, PLAY_SQUEEZE = 4,
              PLAY_POPPED_UP = 5;

// What a play leaves for finish_bunt: outcome chooses how the plate appearance ends, result is the
// index of the counter, and error makes finish_bunt skip the normal closing.
struct BUNT {
    int32_t outcome = PA_NONE;
    bool sacrifice = false;
    bool double_play = false;
    bool error = false;
    int result = BR_TAKEN;
};

// The result indexes the counters without a range check, so it must be one of the BR_ values.
// Without a loaded database nothing is counted and the play goes on.
void count_bunt(int result)
{
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.bunt_results[result];
}

void count_rare(int kind)
{
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.rare_plays[kind];
}

void bunt_event(GAME *game, int kind, int play = 0, int result = 0)
{
    announce_play_event(game, LOG_BUNT, play_event(kind, play, result));
}

int32_t bunt_factor(ENGINE_FACTOR which)
{
    return app_state.engine_factors.get(which);
}

// An empty base or a missing batter counts as speed 0, so callers may pass a runner slot without
// testing it.
int32_t bunt_speed(const PLAYER *player)
{
    return player ? player->running_ratings.speed : 0;
}

// Gives null for a number outside 1 to 9 instead of asking the game for such a fielder.
PLAYER *at(const GAME *game, int position)
{
    return position >= 1 && position <= 9 ? game->get_fielder_at(position) : nullptr;
}

bool playing_in(const GAME *game, int position)
{
    return fielder_playing_in(position, game->infield_alignment, game->outfield_alignment);
}

bool battery(int position)
{
    return position == BUNT_PITCHER || position == BUNT_CATCHER;
}

// The fielder's defensive rating; 100 for a missing fielder, so his terms
// fall away.
int32_t defense(const GAME *game, int position)
{
    const PLAYER *player = at(game, position);
    return player ? player->game_block.defense_scaled[position] : 100;
}

void set_column_and_row(GAME *game)
{
    int32_t column = 0, row = 0;
    hit_zone_column_and_row(game->hit_zone, &column, &row);
    game->ball_column = column;
    game->ball_row = row;
}

// The base a bunt fielded for the play at first is thrown to.
int first_base_target(const GAME *game, int fielder)
{
    // The second baseman cannot cover first on a ball he fields himself, so the first baseman
    // takes the throw.
    if (fielder == BUNT_SECOND)
        return BUNT_FIRST;
    // When the first baseman has the ball or is drawn in, the second baseman covers the bag.
    // Otherwise a draw picks between them; it is made only if the first two tests fail, so
    // reordering them changes how many random numbers are used.
    return fielder == BUNT_FIRST || playing_in(game, BUNT_FIRST) || random_number_at_most<3, 1>() ? BUNT_SECOND : BUNT_FIRST;
}

// Overwrites first base without looking, so a runner standing there must have been moved or put
// out beforehand.
void batter_to_first(GAME *game)
{
    game->runner[0] = game->batter;
}

// Starts with the runner on third, so that a base is free before the runner behind reaches it.
void all_runners_move_up(GAME *game)
{
    advance_runner(game, 2, 1);
    advance_runner(game, 1, 1);
    advance_runner(game, 0, 1);
}

// play_single does the recording of the hit itself, which is why finish_bunt returns at once on
// PA_SINGLE. Callers that move a lead runner themselves do so before coming here.
void bunt_single(GAME *game, BUNT *bunt)
{
    credit_fielder_plays(game, 0);
    play_single(game, true);
    bunt->outcome = PA_SINGLE;
    bunt->result = BR_HIT;
}

// A bunt caught in the air. On a squeeze with fewer than two out the runner from third is doubled
// off; otherwise only the batter is out. BUNT's double_play flag stays false, since it stands for
// a grounded double play.
void popped_up(GAME *game, int32_t call, BUNT *bunt)
{
    game->batted_ball_type = POP_UP;
    int fielder = 0;
    if (call == BO_SQUEEZE && game->outs < 2) {
        fielder = coin_flip() ? BUNT_PITCHER : BUNT_CATCHER;
        game->fielder = fielder;
        game->hit_zone = fielder == BUNT_PITCHER ? 2 : 6;
        game->throw_target = BUNT_THIRD;
        bunt_event(game, KIND_IN_PLAY, PLAY_POPPED_UP, 1);
        // This is the runner's out. The batter's out is recorded after the branches, so the
        // squeeze case adds two in all.
        record_out(game);
        credit_putout(game, BUNT_THIRD);
        credit_assist(game, fielder);
        credit_putout(game, fielder);
        add_double_play_names(game, fielder, BUNT_THIRD, 0);
        credit_double_play(game, fielder);
        credit_double_play(game, BUNT_THIRD);
        count_double_play(game);
        game->runner[2] = nullptr;
        bunt->result = BR_DOUBLE_PLAY;
    } else {
        const int32_t alignment = game->infield_alignment;
        // Each draw stands before its alignment test and is used up even when the alignment rules
        // that fielder out. Swapping the tests would change the number of draws.
        if (random_number_at_most<10, 1>() && alignment >= 2 && alignment <= 4)
            fielder = BUNT_THIRD;
        else if (random_number_at_most<10, 1>() && playing_in(game, BUNT_FIRST))
            fielder = BUNT_FIRST;
        else
            fielder = coin_flip() ? BUNT_PITCHER : BUNT_CATCHER;
        game->fielder = fielder;
        game->hit_zone = fielder == BUNT_PITCHER ? 2 : fielder == BUNT_FIRST ? 20 : fielder == BUNT_THIRD ? 36 : 6;
        bunt_event(game, KIND_IN_PLAY, PLAY_POPPED_UP, 0);
        credit_putout(game, fielder);
        bunt->result = BR_POPPED_UP;
    }
    credit_fielder_plays(game, 2);
    record_out(game);
    bunt->outcome = PA_FLY_OUT;
}

// The squeeze when the defence takes the out at first and lets the runner from third go. It is
// reached with two out, or when the fielder is not playing in.
void squeeze_play_at_first(GAME *game, int outs_before, BUNT *bunt)
{
    const int fielder = game->fielder;
    const int target = first_base_target(game, fielder);
    game->throw_target = target;
    int32_t value = 2 * (game->batter ? game->batter->true_batting_ratings.misc.bunt_for_hit : 0) + 150;
    // A fielder rated below 100 raises the chance of a hit and one above lowers it. With a value
    // of 250 and a defence of 50 this adds 50 * 250 / 100 / 5 = 25, giving 275.
    if (at(game, fielder))
        value += round_to_int((100 - defense(game, fielder)) * value / 100.0 / 5);
    // Batting left helps: 275 becomes 330, against 220 for a right-handed batter. The halving
    // below for the pitcher or a drawn-in fielder then leaves 165 or 110 to be tried against 1000.
    value = round_to_int(value * (game->batter_bats_left ? 1.2 : 0.8));
    if (fielder == BUNT_PITCHER || playing_in(game, fielder))
        value /= 2;
    if (chance_if_positive_of<1000>(value, bunt_factor(ENGINE_FACTOR::GAME_BUNT_FOR_HIT_SUCCESS))) {
        bunt_event(game, KIND_IN_PLAY, PLAY_SQUEEZE, 0);
        advance_runner(game, 2, 1);
        bunt_single(game, bunt);
        return;
    }
    bunt_event(game, KIND_IN_PLAY, PLAY_SQUEEZE, 1);
    credit_fielder_plays(game, 1);
    credit_assist(game, fielder);
    credit_putout(game, target);
    record_out(game);
    // The out is recorded first, so that when it is the third one no runner moves up and no run
    // comes in.
    if (game->outs < 3)
        all_runners_move_up(game);
    // Judged on the outs before the bunt: with two out already there is nothing to sacrifice, and
    // the result is a plain out at first.
    bunt->sacrifice = outs_before < 2;
    if (bunt->sacrifice)
        credit_delayed_earned_runs(game, 1);
    bunt->outcome = PA_GROUND_OUT;
    bunt->result = bunt->sacrifice ? BR_SACRIFICE : BR_OUT_AT_FIRST;
}

// Decides between a throw home and the play at first, then whether the runner from third beats the
// throw. A higher value favours the runner.
void squeeze(GAME *game, int32_t sacrifice_rating, int outs_before, BUNT *bunt)
{
    // The throw goes home to the catcher, so he cannot be the fielder too; the pitcher takes the
    // ball instead.
    if (game->fielder == BUNT_CATCHER)
        game->fielder = BUNT_PITCHER;
    const int fielder = game->fielder;
    int32_t value = bunt_speed(game->runner[2]) + sacrifice_rating + 100;
    if (game->outs == 2) {
        squeeze_play_at_first(game, outs_before, bunt);
        return;
    }
    const bool in = playing_in(game, fielder);
    // Example with speed 120 and sacrifice rating 100, a base of 320: a stealing runner makes it
    // 620 against a drawn-in corner infielder and 820 against a drawn-in middle infielder. Against
    // the pitcher it is 520 when stealing and 220 when only going.
    if (game->runner_stealing[2] && fielder != BUNT_PITCHER) {
        if (!in) {
            squeeze_play_at_first(game, outs_before, bunt);
            return;
        }
        value += fielder == BUNT_FIRST || fielder == BUNT_THIRD ? 300 : 500;
    } else if (fielder == BUNT_PITCHER) {
        value += game->runner_stealing[2] ? 200 : -100;
    } else {
        // The coin is tossed only for a fielder who is not playing in; one who is always throws
        // home here.
        if (!in && coin_flip()) {
            squeeze_play_at_first(game, outs_before, bunt);
            return;
        }
        if (fielder != BUNT_FIRST && fielder != BUNT_THIRD)
            value += 300;
        if (!in)
            value += 200;
    }
    game->throw_target = BUNT_CATCHER;
    if (chance_if_positive_of<1000>(value, bunt_factor(ENGINE_FACTOR::GAME_BUNTING_SUCCESS))) {
        bunt_event(game, KIND_IN_PLAY, PLAY_SQUEEZE, 2);
        // Everybody is safe, yet outcome becomes PA_GROUND_OUT below; the sacrifice flag is what
        // tells finish_bunt that this was no ordinary ground out.
        bunt->sacrifice = true;
        all_runners_move_up(game);
        batter_to_first(game);
        credit_delayed_earned_runs(game, 1);
        bunt->result = BR_SQUEEZE_SCORED;
    } else {
        bunt_event(game, KIND_IN_PLAY, PLAY_SQUEEZE, 3);
        credit_assist(game, fielder);
        credit_putout(game, BUNT_CATCHER);
        record_out(game);
        // The runner put out is removed first, then second and first are emptied in that order,
        // and only then does the batter take first base, which batter_to_first would otherwise
        // overwrite.
        game->runner[2] = nullptr;
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        batter_to_first(game);
        bunt->result = BR_SQUEEZE_OUT_AT_HOME;
    }
    bunt->outcome = PA_GROUND_OUT;
}

// The throw to the lead base; false when the fielder did not try it.
bool lead_runner_play(GAME *game, int32_t sacrifice_rating, BUNT *bunt)
{
    const int fielder = game->fielder;
    const bool second_occupied = game->runner[1] != nullptr;
    const int32_t lead_speed = bunt_speed(second_occupied ? game->runner[1] : game->runner[0]);
    // Slow runners and poor bunters tempt the defence: speed 90 and rating 100 give 210, or 420
    // for the pitcher, the catcher or a drawn-in fielder.
    int32_t value = 400 - lead_speed - sacrifice_rating;
    if (battery(fielder) || playing_in(game, fielder))
        value *= 2;
    // The middle infielders never try for the lead runner, and nobody does against one faster than
    // 150.
    if (fielder == BUNT_SECOND || fielder == BUNT_SHORTSTOP || lead_speed > 150)
        value = 0;
    // The modifier is held at 0.5 or more, which bounds the division. A factor of 100 gives 100
    // percent at modifier 1.0 and 200 at 0.5, so a higher league modifier means fewer tries at the
    // lead runner.
    const double modifier = std::max(game->league ? game->league->engine_mod_sac_bunts : 1.0, 0.5);
    const int32_t percent = round_to_int((200 - bunt_factor(ENGINE_FACTOR::GAME_BUNTING_SUCCESS)) / modifier);
    // Nothing in the game or the BUNT has been changed up to here, so the caller can go on to
    // sacrifice_at_first after a false.
    if (!chance_if_positive_of<2000>(value, percent))
        return false;
    const int lead = second_occupied ? 1 : 0;   // the lead runner's base
    // The target is the fielder who covers the base. The shortstop takes third when the third
    // baseman has fielded the ball, and takes second when the lead runner comes from first.
    const int target = second_occupied ? (fielder == BUNT_THIRD ? BUNT_SHORTSTOP : BUNT_THIRD) : BUNT_SHORTSTOP;
    const int play = second_occupied ? PLAY_AT_THIRD : PLAY_AT_SECOND;
    game->throw_target = target;
    bunt->outcome = PA_GROUND_OUT;
    // The base is passed as an index, 0 for first, so lead + 1 is the base the runner is heading
    // for.
    if (try_throwing_error(game, fielder, lead + 1, true)) {
        bunt->error = true;
        bunt->result = BR_ERROR;
        return true;
    }
    const int32_t rating = defense(game, fielder);
    // The throw comes too late for a weak fielder more often: a defence of 80 gives 120 against
    // 1000, and 200 or more leaves no chance of it.
    if (chance_if_positive_of<1000>(200 - rating, 100)) {
        bunt_event(game, KIND_IN_PLAY, play, 0);
        bunt->sacrifice = true;
        credit_fielder_plays(game, 0);
        advance_runner(game, lead, 1, true);
        if (lead == 1)
            advance_runner(game, 0, 1);
        batter_to_first(game);
        credit_delayed_earned_runs(game, 1);
        bunt->result = BR_ALL_SAFE;
        return true;
    }
    const int32_t batter_speed = bunt_speed(game->batter);
    // The double play needs runners on first and second, the pitcher or catcher fielding, and a
    // batter slower than 100. A speed of 60 gives 40 against 200.
    if (game->outs < 2 && lead == 1 && game->runner[0] && battery(fielder) && batter_speed < 100
        && drawn_at_most<200>(100 - batter_speed)) {
        bunt_event(game, KIND_IN_PLAY, play, 2);
        record_out(game);
        record_out(game);
        credit_fielder_plays(game, 2);
        credit_assist(game, fielder);
        credit_putout(game, target);
        credit_assist(game, target);
        credit_putout(game, BUNT_FIRST);
        credit_double_play(game, fielder);
        credit_double_play(game, target);
        if (fielder != BUNT_FIRST)
            credit_double_play(game, BUNT_FIRST);
        add_double_play_names(game, fielder, target, BUNT_FIRST);
        count_double_play(game);
        bunt->double_play = true;
        // The lead runner is gone and the batter is out as well, so only the runner from first is
        // left and moves to second; the batter is not placed on base.
        game->runner[lead] = nullptr;
        advance_runner(game, 0, 1);
        bunt->result = BR_DOUBLE_PLAY;
        return true;
    }
    bunt_event(game, KIND_IN_PLAY, play, 1);
    credit_fielder_plays(game, 2);
    record_out(game);
    credit_assist(game, fielder);
    credit_putout(game, target);
    // The lead runner must be cleared and the runner from first moved on before the batter takes
    // first. sacrifice stays false, so this closes as an ordinary ground out.
    game->runner[lead] = nullptr;
    if (lead == 1)
        advance_runner(game, 0, 1);
    batter_to_first(game);
    bunt->result = BR_LEAD_RUNNER_OUT;
    return true;
}

// The out at first that moves the runners up, tried after the defence has let the lead runner go.
// It is called only with fewer than two out, so the batter's out cannot end the half-inning.
void sacrifice_at_first(GAME *game, int32_t hit_rating, BUNT *bunt)
{
    const int fielder = game->fielder;
    const int32_t rating = defense(game, fielder);
    const int32_t batter_speed = bunt_speed(game->batter);
    // A hit rating of 100 against a defence of 90 gives (100 + 120) / 2 = 110. The pitcher, the
    // catcher or a drawn-in fielder halves it to 55; against others a batter of speed 100 or more
    // gets 210.
    int32_t value = (hit_rating + 2 * (150 - rating)) / 2;
    if (battery(fielder) || playing_in(game, fielder))
        value /= 2;
    else if (batter_speed >= 100)
        value += 100;
    // On this zone the first baseman makes the play himself. Fielder and target are then the same,
    // so no throwing error is tried and no assist is credited.
    const int target = game->hit_zone == FIRST_BASE_LINE_ZONE && fielder == BUNT_FIRST ? BUNT_FIRST
                                                                                 : first_base_target(game, fielder);
    game->throw_target = target;
    // A batter slower than 50 gets a hit only if a further draw lets him keep his chance.
    if (batter_speed < 50 && !random_number_at_most<20, 1>())
        value = 0;
    bunt->outcome = PA_GROUND_OUT;
    if (fielder != target && try_throwing_error(game, fielder, 0, true)) {
        bunt->error = true;
        bunt->result = BR_ERROR;
        return;
    }
    if (chance_if_positive_of<1000>(value, bunt_factor(ENGINE_FACTOR::GAME_BUNT_FOR_HIT_SUCCESS))) {
        bunt_event(game, KIND_IN_PLAY, PLAY_SACRIFICE, 0);
        advance_runner(game, 1, 1);
        bunt_single(game, bunt);
        return;
    }
    bunt_event(game, KIND_IN_PLAY, PLAY_SACRIFICE, 1);
    advance_runner(game, 1, 1);
    advance_runner(game, 0, 1);
    credit_fielder_plays(game, random_number_at_most<10, 1>() ? 2 : 1);
    if (fielder != target)
        credit_assist(game, fielder);
    credit_putout(game, target);
    record_out(game);
    bunt->sacrifice = true;
    credit_delayed_earned_runs(game, 1);
    bunt->result = BR_SACRIFICE;
}

// Used with empty bases, with two out, or with a runner on third who is not going and first base
// open.
void bunt_for_hit(GAME *game, int32_t hit_rating, BUNT *bunt)
{
    const int fielder = game->fielder;
    const int target = first_base_target(game, fielder);
    game->throw_target = target;
    bunt->outcome = PA_GROUND_OUT;
    if (try_fielding_error(game, fielder)) {
        bunt->error = true;
        bunt->result = BR_ERROR;
        return;
    }
    // A hit rating of 100 gives 154 + 170 = 324; for the pitcher, the catcher or a drawn-in
    // fielder that drops to 227. Speed 150 then adds 10 for 237, and a defence of 50 adds 24 more
    // for 261, tried against 1000.
    int32_t value = round_to_int((hit_rating - 30) * 2.2) + 170;
    if (value < 0)
        value = 5;
    if (battery(fielder) || playing_in(game, fielder))
        value = round_to_int(value * 0.7);
    const int32_t batter_speed = bunt_speed(game->batter);
    if (batter_speed >= 100)
        value += (batter_speed - 100) / 5;
    if (at(game, fielder))
        value += round_to_int((100 - defense(game, fielder)) * value / 100.0 / 5);
    if (chance_if_positive_of<1000>(value, bunt_factor(ENGINE_FACTOR::GAME_BUNT_FOR_HIT_SUCCESS))) {
        bunt_event(game, KIND_IN_PLAY, PLAY_FOR_HIT, 0);
        bunt_single(game, bunt);
        return;
    }
    bunt_event(game, KIND_IN_PLAY, PLAY_FOR_HIT, 1);
    advance_runner(game, 0, 1);
    credit_fielder_plays(game, 1);
    credit_assist(game, fielder);
    credit_putout(game, target);
    record_out(game);
    bunt->result = BR_OUT_AT_FIRST;
}

// The plate appearance the bunt ended.
bool finish_bunt(GAME *game, const BUNT &bunt)
{
    // Counted here for every ending that comes through this function; play_bunt counts taken,
    // missed and fouled bunts itself when the batter stays at the plate.
    count_bunt(bunt.result);
    switch (bunt.outcome) {
    case PA_WALK: play_walk(game, false, true); return true;
    case PA_STRIKEOUT:
        record_out(game);
        if (!game->pitch || game->pitch->result != PR_FOUL)
            credit_putout(game, BUNT_CATCHER);
        play_strikeout(game, true);
        return true;
    case PA_SINGLE: return true;   // the single play has recorded it
    default: break;
    }
    // After an error the summary and the closing are skipped, and only finish_plate_appearance
    // runs.
    if (!bunt.error) {
        add_play_summary(game, bunt.outcome, 0, bunt.sacrifice ? 1 : 0);
        PLATE_APPEARANCE_CLOSE close;
        close.outcome = bunt.outcome;
        close.sacrifice = bunt.sacrifice;
        close.grounded_into_double_play = bunt.double_play;
        close.ground_ball_out = true;
        // A sacrifice is not charged as an at-bat, so it passes 0. A ground out has its own kind,
        // and a pop-up, whose outcome is PA_FLY_OUT, falls through to RK_AT_BAT.
        close.record_kind = bunt.sacrifice ? 0 : bunt.outcome == PA_GROUND_OUT ? RK_GROUND_OUT : RK_AT_BAT;
        close_plate_appearance(game, close);
    }
    return finish_plate_appearance(game, bunt.outcome);
}

}   // namespace

// False means there was no batter or pitch, or a taken or fouled bunt left the batter at the
// plate. A missed bunt returns true even when he stays there, with outcome_pending set.
bool play_bunt(GAME *game)
{
    PLAYER *batter = game->batter;
    if (!batter || !game->pitch)
        return false;
    GAME_PITCH *pitch = game->pitch;
    const int outs_before = game->outs;
    const bool started_empty = game->bases_empty();
    game->bunt_this_pitch = 1;
    game->bunt_attempted = 1;
    const int32_t call = game->batting_order_call;
    const bool pitch_out = game->pitching_order == BUNT_PO_PITCH_OUT;
    const bool ball = pitch->result == PR_BALL;
    BUNT bunt;

    // Except on a squeeze, the batter pulls back from a pitch-out, and from a ball when the capped
    // draw is below his strikeouts rating plus 100. A rating of 100 needs a draw under 200; above
    // 300 he lays off every ball, as the draw is capped at 400.
    if (call != BO_SQUEEZE
        && (pitch_out
            || (ball && std::min(half_end_draw(400), 400) < batter->true_batting_ratings.overall.strikeouts + 100))) {
        bunt_event(game, KIND_TAKEN);
        // balls does not yet include this pitch, so three of them make it a walk. result then
        // keeps its BR_TAKEN default.
        if (game->balls < 3) {
            count_bunt(BR_TAKEN);
            return false;
        }
        bunt.outcome = PA_WALK;
        return finish_bunt(game, bunt);
    }
    if (game->order_in_progress || (game->automatic && game->detailed))
        introduce_players(game);

    const int32_t sacrifice_rating = batter->true_batting_ratings.misc.bunt;
    const int32_t hit_rating = batter->true_batting_ratings.misc.bunt_for_hit;
    // A modifier of zero or less is replaced by 1.0, as it divides the range below.
    const double modifier = game->league && game->league->engine_mod_sac_bunts > 0 ? game->league->engine_mod_sac_bunts
                                                                                   : 1.0;
    const bool empty_sacrifice = call == BO_SACRIFICE && started_empty;
    // With a sacrifice rating of 100 a strike gives miss = 600 and foul = 2800, each against a
    // range of 7000. A ball raises them to 1100 and 3800.
    const int32_t miss = 2 * (400 - sacrifice_rating) + (ball ? 500 : 0) + (empty_sacrifice ? 1000 : 0);
    const int32_t foul = 2 * (1500 - sacrifice_rating) + (ball ? 1000 : 0) + (empty_sacrifice ? 500 : 0);
    const int32_t base_range = round_to_int(7000 / modifier);
    const bool strike_two = game->strikes == 2;

    // The range is at least twice the value, so neither a miss nor a foul can pass one half: 3800
    // is tried against 7600, not 7000. A pitch-out is missed whatever the draw says; only a
    // squeeze gets this far with one.
    if (random_chance_if_positive(miss, std::max(base_range, 2 * miss), 100) || pitch_out) {
        pitch->result = PR_SWINGING_STRIKE;
        bool stole = false, runner_out = false;
        // The runner from third is caught in the open by the miss. With two out and two strikes he
        // is left alone, because the strikeout ends the half-inning.
        if (game->runner_going[2] && game->runner[2] && !(strike_two && game->outs == 2)) {
            const int outs = game->outs;
            // stole also covers a runner put out or gone from third, not just a true answer.
            // strike_three is passed as false because the double play with the strikeout is
            // credited below.
            stole = attempt_steals(game, false) || game->outs != outs || !game->runner[2];
            runner_out = game->outs != outs;
        }
        if (game->outs < 3 && strike_two) {
            if (runner_out) {
                game->fielder = BUNT_CATCHER;
                bunt_event(game, KIND_MISSED, 2);
                add_double_play_names(game, BUNT_CATCHER, 0, 0);
                credit_double_play(game, BUNT_CATCHER);
                count_double_play(game);
            } else {
                bunt_event(game, KIND_MISSED, stole ? 3 : 1);
            }
            bunt.outcome = PA_STRIKEOUT;
            bunt.result = BR_STRIKEOUT;
            return finish_bunt(game, bunt);
        }
        // Announced only when no steal came of it. The same goes for strike two above, where the
        // event's play number tells the cases apart.
        if (!stole)
            bunt_event(game, KIND_MISSED, 0);
        count_bunt(BR_MISSED);
        game->outcome_pending = 1;
        return true;
    }

    if (random_chance_if_positive(foul, std::max(base_range, 2 * foul), 100)) {
        pitch->result = PR_FOUL;
        game->hit_zone = coin_flip() ? 7 : 5;
        game->batted_ball_type = 0;
        compute_ball_coordinates(game, false, 0);
        game->ball_position_pending = 1;
        // A bunt fouled off with two strikes is a strikeout, unlike an ordinary foul.
        const bool strikeout = game->outs < 3 && strike_two;
        bunt_event(game, KIND_FOUL, strikeout ? 1 : 0);
        if (!strikeout)
            game->outcome_pending = 1;
        // The event was announced with the first zone. The zone is now replaced, so the
        // coordinates have to be computed again.
        game->hit_zone = foul_zone_of_commentary(game);
        compute_ball_coordinates(game, false, 0);
        if (!strikeout) {
            count_bunt(BR_FOULED);
            return false;
        }
        bunt.outcome = PA_STRIKEOUT;
        bunt.result = BR_STRIKEOUT;
        return finish_bunt(game, bunt);
    }

    // A rating of 50 gives 200 against 5000; from 250 on a bunt is not popped up.
    if (chance_if_positive_of<5000>(250 - sacrifice_rating, 100)) {
        popped_up(game, call, &bunt);
        return finish_bunt(game, bunt);
    }
    // The column and row are worked out from hit_zone, so the ball has to be placed first.
    place_bunted_ball(game);
    set_column_and_row(game);
    game->ball_speed = 0;
    // Marks the runner on third as going, which is what leads to squeeze below. He is not marked
    // as stealing, and squeeze treats the two differently.
    if (call == BO_SAFETY_SQUEEZE)
        game->runner_going[2] = 1;
    PLAYER **runner = game->runner;
    if (game->runner_going[2] && runner[2])
        squeeze(game, sacrifice_rating, outs_before, &bunt);
    else if (!game->bases_empty() && game->outs < 2 && !(runner[2] && !runner[0])) {
        if (!lead_runner_play(game, sacrifice_rating, &bunt))
            sacrifice_at_first(game, hit_rating, &bunt);
    } else {
        bunt_for_hit(game, hit_rating, &bunt);
    }
    return finish_bunt(game, bunt);
}

// Returns true only when the play took place, and then counts it; every refusal leaves before
// count_rare. The kind is handled alone, so the caller decides which one is tried.
bool play_rare_play(int kind, GAME *game)
{
    if (game_is_decided(game))
        return false;
    switch (kind) {
    case RARE_HIDDEN_BALL:
        if (!game->runner[2] || half_end_draw(1000) != 77)
            return false;
        game->fielder = BUNT_THIRD;
        announce_play_event(game, LOG_RARE_PLAY, play_event(kind));
        game->runner[2] = nullptr;
        credit_putout(game, BUNT_THIRD);
        record_out(game);
        break;
    case RARE_APPEAL: {
        // Needs a ball in one of the two outer columns and at least row 2; the draw comes last and
        // is made only when the place fits.
        if ((game->ball_column != 1 && game->ball_column != 9) || game->ball_row < 2 || half_end_draw(500) != 1)
            return false;
        game->ball_row = 4;
        game->ball_speed = 2;
        announce_play_event(game, LOG_RARE_PLAY, play_event(kind));
        credit_assist(game, game->retrieving_outfielder);
        credit_putout(game, BUNT_FIRST);
        record_out(game);
        add_play_summary(game, CC_RARE_PLAY, SUMMARY_MISSED_BASE);
        // The appeal puts out the batter after his hit, so the plate appearance is closed with the
        // outcome already stored in pa_outcome.
        PLATE_APPEARANCE_CLOSE close;
        close.outcome = game->pa_outcome;
        close.record_kind = RK_AT_BAT;
        close_plate_appearance(game, close);
        break;
    }
    case RARE_BATTER_RUNDOWN: {
        // The draw comes before the tests for empty bases and a line drive, so it is used up even
        // when those refuse the play.
        if (game->ball_direction != 6 || game->fielder != RIGHT || half_end_draw(200) != 1 || !game->bases_empty()
            || game->batted_ball_type != LINE_DRIVE)
            return false;
        const bool caught = coin_flip();
        if (caught) {
            // Caught between first and second: each fielder of the chase
            // gets his assist once, the first baseman the tag.
            game->throw_target = BUNT_FIRST;
            announce_play_event(game, LOG_RARE_PLAY, play_event(kind, 1));
            credit_assist(game, game->fielder);
            credit_assist(game, BUNT_SECOND);
            credit_putout(game, BUNT_FIRST);
            record_out(game);
        } else {
            announce_play_event(game, LOG_RARE_PLAY, play_event(kind, 0));
            batter_to_first(game);
        }
        add_play_summary(game, CC_RARE_PLAY, SUMMARY_RUNDOWN, 0, caught ? 0 : 1);
        break;
    }
    case RARE_RUNNER_RUNDOWN: {
        PLAYER *runner = game->runner[1];
        if (!runner || game->fielder != CENTER || !random_number_at_most<50, 1>())
            return false;
        // A baserunning rating of 150 is half of the 300 drawn from; the better the rating, the
        // more often the runner from second reaches third.
        if (drawn_below<300>(runner->running_ratings.baserunning)) {
            announce_play_event(game, LOG_RARE_PLAY, play_event(kind, 0));
            game->runner[2] = runner;
            game->runner[1] = nullptr;
        } else {
            announce_play_event(game, LOG_RARE_PLAY, play_event(kind, 1));
            credit_assist(game, CENTER);
            credit_assist(game, BUNT_THIRD);
            credit_assist(game, BUNT_SECOND);
            credit_putout(game, BUNT_SHORTSTOP);
            game->runner[1] = nullptr;
            record_out(game);
        }
        break;
    }
    default: return false;
    }
    count_rare(kind);
    return true;
}
