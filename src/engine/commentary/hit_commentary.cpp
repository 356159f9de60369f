// hit_commentary.cpp - the calls of base hits.
#include "engine/commentary/hit_commentary.h"

#include <iterator>

#include "engine/commentary/ball_in_play.h"
#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "engine/model/hit_zones.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

constexpr int OUT_STRETCHING = 1, HITS_RUNNER_ON_FIRST = 2, HITS_RUNNER_ON_SECOND = 3;
constexpr int OUT_AT_THIRD = 1, GROUND_RULE_DOUBLE = 2;
constexpr int INSIDE_THE_PARK = 1;
constexpr int TAPE_MEASURE_FEET = 450;
constexpr int LOW_WALL_FEET = 10;

// Nobody takes a pop-up that drops: each phrase ends in its second line.
constexpr const char *MISCOMMUNICATION_PHRASES[] = {
    "there's miscommunication out there...(nl)and...",
    "nobody calls for it...(nl)and...",
    "they're looking at each other...(nl)and...",
};

bool is_liner_on_infield(const GAME *game)
{
    return game->batted_ball_type == BB_LINE_DRIVE && game->fielder <= FP_SHORTSTOP;
}

BALL_DIRECTION_KIND hit_direction_kind(const GAME *game)
{
    return is_liner_on_infield(game) ? BALL_DIRECTION_KIND::INFIELD_ON_THE_GROUND : BALL_DIRECTION_KIND::OUTFIELD;
}

bool is_short_fly_by_fast_batter(const GAME *game)
{
    return game->batted_ball_type == BB_FLYBALL && game->ball_depth <= 2 && batter_speed(game) > 100;
}

bool is_in_a_gap(const GAME *game)
{
    return game->ball_direction >= 1 && game->ball_direction <= 5;
}

// A fly deep into the outfield may be called deep once.
void call_deep_fly(GAME *game)
{
    if (game->batted_ball_type == BB_FLYBALL && game->ball_depth == 4 && is_in_a_gap(game) && coin_flip()) {
        if (!game->deep_drive_said)
            write_category(game, TC_HIT_DEEP);
        game->deep_drive_said = 1;
    }
}

void single_thrown_out_stretching(GAME *game)
{
    int32_t line = TC_SINGLE_THROUGH;
    if (is_ball_in_the_air(game)) {
        comment_ball_in_air(game);
        comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
        line = TC_FALLS_IN;
    } else {
        comment_ball_off_bat(game);
    }
    crowd_react_for_offense(game, 1);
    queue_hit_sound(game, false);
    write_category(game, line);
    write_category(game, TC_SINGLE_DOWN_THE_LINE);
    queue_crowd_reaction(1, game);
    write_category(game, TC_REACHES_THE_OUTFIELD);
    write_category(game, TC_OUTFIELD_THROW_TO_SECOND);
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, game->batter);
    write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
    write_tagged_out(game, game->batter);
}

void single_in_the_air(GAME *game)
{
    if (game->batted_ball_type == BB_POPUP) {
        comment_ball_in_air(game);
        comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
        write_phrase(game, MISCOMMUNICATION_PHRASES[get_random_number(3) - 1]);
        crowd_react_for_offense(game, 1);
        write_category(game, TC_FALLS_IN);
        return;
    }
    if (is_fielded_by_outfielder(game) && coin_flip()) {
        crowd_react_for_offense(game, 1);
        queue_hit_sound(game, false);
        write_category(game, game->batted_ball_type == BB_LINE_DRIVE ? TC_SHORT_LINER_SINGLE : TC_SHORT_FLY_SINGLE);
        return;
    }
    comment_ball_in_air(game);
    comment_ball_direction(game, hit_direction_kind(game));
    if (one_in(5)) {
        comment_fielders_converge(game);
        write_category(game, TC_LONG_PLAY_SEQUEL);
    }
    crowd_react_for_offense(game, 1);
    write_category(game, TC_FALLS_IN);
    if (game->ball_depth >= 2 && !game->runner[0] && one_in(10))
        write_category(game, TC_BALL_ROLLS_ON);
}

void infield_single(GAME *game)
{
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    const int speed = batter_speed(game);
    if (game->fielder > FP_FIRST_BASE && (one_in(4) || (speed > 120 && coin_flip()) || (speed > 160 && coin_flip()))) {
        crowd_react_for_offense(game, 1);
        write_category(game, TC_INFIELD_HIT_BEATEN_OUT);
        return;
    }
    comment_throw_to_first(game, 1);
    crowd_react_for_offense(game, 1);
    queue_safe_sound(game);
    write_category(game, TC_SAFE_AFTER_TAG, game->batter);
    write_category(game, TC_INFIELD_HIT_AFTER_THROW);
}

void ground_single(GAME *game)
{
    if (get_random_number(5) == 1) {
        crowd_react_for_offense(game, 1);
        queue_hit_sound(game, false);
        write_category(game, TC_SHORT_GROUND_SINGLE);
        return;
    }
    comment_ball_off_bat(game);
    if (get_random_number(5) == 1) {
        write_category(game, TC_LONG_PLAY_SET_UP);
        write_category(game, TC_LONG_PLAY_SEQUEL);
        crowd_react_for_offense(game, 1);
        if (coin_flip())
            write_category(game, TC_SINGLE_THROUGH);
        return;
    }
    crowd_react_for_offense(game, 1);
    write_category(game, TC_SINGLE_THROUGH);
    if (ball_speed_class(game) > 1 && (game->ball_column == 1 || game->ball_column == 9))
        write_category(game, TC_SINGLE_DOWN_THE_LINE);
    if (!game->runner[0] && one_in(10))
        write_category(game, TC_BALL_ROLLS_ON);
}

void double_thrown_out_at_third(GAME *game)
{
    comment_ball_in_air(game);
    comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
    write_category(game, TC_FALLS_IN);
    write_category(game, TC_SINGLE_DOWN_THE_LINE);
    swell_when_home_bats(game, 1);
    crowd_react_for_offense(game, 3);
    write_category(game, TC_AROUND_SECOND);
    write_category(game, TC_OUTFIELD_THROW_TO_THIRD);
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, game->batter);
    if (game->throw_target == 0)
        game->throw_target = FP_THIRD_BASE;
    write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
    write_tagged_out(game, game->batter);
}

// An extra-base hit the outfield plays; false when the call has ended and
// the closing line is not to follow.
bool double_to_the_outfield(GAME *game)
{
    if (is_short_fly_by_fast_batter(game)) {
        write_category(game, TC_FALLS_IN);
        write_category(game, TC_SINGLE_DOWN_THE_LINE);
        return true;
    }
    comment_fielders_converge(game);
    call_deep_fly(game);
    if (one_in(10)) {
        write_category(game, TC_LONG_PLAY_SET_UP);
        ooh_when_visitors_bat(game);
        write_category(game, TC_LONG_PLAY_SEQUEL);
        swell_when_home_bats(game, 1);
        crowd_react_for_offense(game, 3);
        write_category(game, TC_REACHES_THE_OUTFIELD);
        return false;
    }
    int32_t line = TC_INTO_THE_GAP;
    if (is_down_a_line(game)) {
        if (one_in(10)) {
            write_category(game, TC_LONG_PLAY_SET_UP);
            ooh_when_visitors_bat(game);
            crowd_react_for_offense(game, 3);
        }
        line = TC_DOWN_THE_LINE;
    } else if (game->ball_depth < 4 || !one_in(4)) {
        const bool popup = game->batted_ball_type == BB_POPUP;
        if (game->ball_depth < 3 || !one_in(2) || popup) {
            if (one_in(4) || popup || game->deep_drive_said) {
                write_category(game, TC_LONG_PLAY_SET_UP);
                crowd_react_for_offense(game, 3);
                write_category(game, TC_LONG_PLAY_SEQUEL);
                if (game->deep_drive_said || popup)
                    return true;
            } else {
                crowd_react_for_offense(game, 3);
            }
        } else {
            crowd_react_for_offense(game, 3);
            write_category(game, TC_OFF_THE_WALL);
            if (game->deep_drive_said) {
                game->ball_landing_said = 1;
                return true;
            }
        }
    } else {
        if (one_in(4))
            write_category(game, TC_FIELDER_ON_IT);
        crowd_react_for_offense(game, 3);
        line = TC_CUT_OFF;
    }
    write_category(game, line);
    game->ball_landing_said = 1;
    return true;
}

void double_in_the_air(GAME *game, int variant)
{
    comment_ball_in_air(game);
    bool infield_direction = false;
    if (is_liner_on_infield(game) && coin_flip()) {
        comment_ball_direction(game, BALL_DIRECTION_KIND::INFIELD_ON_THE_GROUND);
        comment_fielders_converge(game);
        infield_direction = true;
    } else {
        comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
    }
    if (variant == GROUND_RULE_DOUBLE) {
        crowd_react_for_offense(game, 3);
        write_category(game, TC_GROUND_RULE_DOUBLE);
        return;
    }
    if (is_fielded_by_outfielder(game)) {
        if (!double_to_the_outfield(game))
            return;
    } else if (!is_down_a_line(game)) {
        write_category(game, infield_direction ? TC_LONG_PLAY_SEQUEL : TC_FALLS_IN);
    } else {
        write_category(game, TC_DOWN_THE_LINE);
        game->ball_landing_said = 1;
    }
    swell_when_home_bats(game, 2);
    write_category(game, TC_REACHES_THE_OUTFIELD);
}

void double_on_the_ground(GAME *game)
{
    comment_ball_off_bat(game);
    if (!one_in(4)) {
        write_category(game, TC_SINGLE_THROUGH);
    } else {
        write_category(game, TC_LONG_PLAY_SET_UP);
        write_category(game, TC_LONG_PLAY_SEQUEL);
        if (coin_flip())
            write_category(game, TC_SINGLE_THROUGH);
    }
    swell_when_home_bats(game, 1);
    crowd_react_for_offense(game, 3);
    const bool fast = batter_speed(game) > 120;
    if (!(one_in(4) && fast)) {
        if (rolls_down_a_line(game)) {
            write_category(game, TC_DOWN_THE_LINE);
            if (fast)
                game->ball_landing_said = 1;
        } else if (ball_speed_class(game) > 2 && game->park && game->park->turf && one_in(5)) {
            write_category(game, TC_INTO_THE_GAP);
            game->ball_landing_said = 1;
        }
    }
    write_category(game, TC_REACHES_THE_OUTFIELD);
}

void write_last_name_with(GAME *game, const char *phrase)
{
    write_joined(game, {commentary_last_name(game->batter), phrase});
}

void triple_in_the_air(GAME *game)
{
    comment_ball_in_air(game);
    comment_ball_direction(game, hit_direction_kind(game));
    comment_fielders_converge(game);
    crowd_react_for_offense(game, 3);
    if (!is_fielded_by_outfielder(game)) {
        ooh_when_visitors_bat(game);
        write_category(game, TC_LONG_PLAY_SEQUEL);
        write_category(game, is_down_a_line(game) ? TC_DOWN_THE_LINE : TC_INTO_THE_GAP);
        return;
    }
    if (is_short_fly_by_fast_batter(game)) {
        write_category(game, TC_LONG_PLAY_SEQUEL);
        write_category(game, TC_INTO_THE_GAP);
        return;
    }
    if (game->batted_ball_type == BB_FLYBALL && game->ball_depth == 4 && coin_flip()) {
        if (!game->deep_drive_said)
            write_category(game, TC_HIT_DEEP);
        game->deep_drive_said = 1;
    }
    if (one_in(10)) {
        ooh_when_visitors_bat(game);
        write_category(game, TC_LONG_PLAY_SET_UP);
        write_category(game, TC_LONG_PLAY_SEQUEL);
    } else if (is_down_a_line(game)) {
        if (one_in(10)) {
            write_category(game, TC_LONG_PLAY_SET_UP);
            write_category(game, TC_LONG_PLAY_SEQUEL);
        }
        write_category(game, TC_DOWN_THE_LINE);
    } else if (game->ball_depth == 4 && one_in(4)) {
        if (one_in(4))
            write_category(game, TC_FIELDER_ON_IT);
        write_category(game, TC_CUT_OFF);
    } else {
        if (game->ball_depth < 3 || !one_in(2)) {
            if (one_in(4) || game->deep_drive_said) {
                write_category(game, TC_LONG_PLAY_SET_UP);
                write_category(game, TC_LONG_PLAY_SEQUEL);
            }
        } else {
            write_category(game, TC_OFF_THE_WALL);
        }
        if (!game->deep_drive_said)
            write_category(game, TC_INTO_THE_GAP);
    }
}

void triple_on_the_ground(GAME *game)
{
    comment_ball_off_bat(game);
    const bool down_the_line = rolls_down_a_line(game);
    if (!one_in(4)) {
        write_category(game, TC_SINGLE_THROUGH);
    } else {
        write_category(game, TC_LONG_PLAY_SET_UP);
        if (!down_the_line)
            write_category(game, TC_LONG_PLAY_SEQUEL);
        if (coin_flip())
            write_category(game, TC_SINGLE_THROUGH);
    }
    crowd_react_for_offense(game, 4);
    write_category(game, down_the_line ? TC_DOWN_THE_LINE : TC_INTO_THE_GAP);
}

// The batter goes for third: the relay, then safe with a slide or standing.
void triple_with_a_throw(GAME *game)
{
    write_category(game, TC_HEADING_FOR_THIRD);
    if (game->ball_direction >= 4)
        write_category(game, TC_RELAY_THROW, fielder_at(game, FP_SECOND_BASE));
    else if (game->ball_direction <= 1)
        write_category(game, TC_OUTFIELD_THROW_TO_THIRD);
    else
        write_category(game, TC_RELAY_THROW, fielder_at(game, FP_SHORTSTOP));
    if (coin_flip()) {
        crowd_react_for_offense(game, 4);
        write_phrase_with(game, coin_flip() ? "but %n slides in safely with a triple..." : "but %n will be safe with a triple...",
                          "%n", commentary_last_name(game->batter));
        return;
    }
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, game->batter);
    if (get_random_number(3) == 1) {
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, FP_THIRD_BASE));
        crowd_react_for_offense(game, 3);
        queue_safe_sound(game);
        write_category(game, TC_SAFE_AFTER_TAG, game->batter);
    } else if (coin_flip()) {
        crowd_react_for_offense(game, 4);
        write_phrase(game, "and he's in there with a triple...");
    } else {
        queue_safe_sound(game);
        crowd_react_for_offense(game, 4);
        write_category(game, TC_SAFE_STANDING, game->batter);
    }
}

void inside_the_park_home_run(GAME *game)
{
    comment_ball_in_air(game);
    comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
    comment_fielders_converge(game);
    write_category(game, TC_LONG_PLAY_SET_UP);
    write_category(game, TC_LONG_PLAY_SEQUEL);
    write_category(game, TC_INTO_THE_GAP);
    swell_when_home_bats(game, 1);
    write_category(game, TC_AROUND_SECOND);
    write_category(game, TC_HEADING_FOR_THIRD);
    swell_when_home_bats(game, 1);
    write_category(game, TC_AROUND_THIRD);
    write_category(game, TC_OUTFIELD_THROW_HOME);
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, game->batter);
    int32_t safe = TC_SAFE_STANDING;
    if (coin_flip()) {
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, FP_CATCHER));
        safe = TC_SAFE_AFTER_TAG;
    }
    crowd_react_for_offense(game, 4);
    queue_safe_sound(game);
    write_category(game, safe, game->batter);
    write_last_name_with(game, coin_flip() ? " has an INSIDE-THE-PARK HOME RUN!"
                                           : " is in there with an inside-the-park home run! Great hustle!");
}

int wall_height_in_sector(const GAME *game)
{
    const int sector = game->ball_direction;
    if (!game->park || sector < 0 || sector >= PARK_DIRECTIONS)
        return 0;
    return game->park->wall_heights[sector];
}

// A fair ball hugging a line, the wind blowing along it toward the pole.
bool wind_kept_it_fair(const GAME *game)
{
    const int wind = game->wind_direction;
    const bool along_left = game->ball_direction == 0 && (wind == 3 || wind == 4);
    const bool along_right = game->ball_direction == 6 && (wind == 6 || wind == 7);
    return (along_left || along_right) && game->wind_speed >= 4 && get_random_number(10) < game->wind_speed;
}

void home_run_over_the_fence(GAME *game)
{
    comment_ball_in_air(game);
    comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
    if (is_down_a_line(game) && one_in(10)) {
        write_category(game, TC_LONG_FOUL);
        crowd_react_for_offense(game, 3);
        write_category(game, TC_FAIR_DOWN_THE_LINE);
        if (wind_kept_it_fair(game))
            write_category(game, TC_WIND_KEPT_IT_FAIR);
    } else {
        comment_fielders_converge(game);
        if (one_in(3000)) {
            if (coin_flip())
                write_category(game, TC_FREAK_HOME_RUN);
            crowd_react_for_offense(game, 4);
            return;
        }
        if (get_random_number(30) != 1 || wall_height_in_sector(game) > LOW_WALL_FEET) {
            crowd_react_for_offense(game, 4);
            boo_when_visitors_bat(game);
            write_category(game, TC_OVER_THE_FENCE);
        } else {
            if (!game->deep_drive_said)
                write_category(game, TC_HIT_DEEP);
            game->deep_drive_said = 1;
            write_category(game, TC_FIELDER_ON_IT);
            ooh_when_visitors_bat(game);
            crowd_react_for_offense(game, 4);
            write_phrase(game, coin_flip() ? "but it's gone!" : "but he comes up short, it's GONE!");
        }
    }
    if (game->wind_changed_outcome)
        write_category(game, TC_OVERRIDDEN_HOME_RUN);
}

}   // namespace

void comment_single(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    const int variant = event.values[0];
    if (variant == OUT_STRETCHING) {
        single_thrown_out_stretching(game);
    } else if (is_ball_in_the_air(game)) {
        single_in_the_air(game);
    } else if (variant == HITS_RUNNER_ON_FIRST || variant == HITS_RUNNER_ON_SECOND) {
        comment_ball_off_bat(game);
        queue_ooh_sound(game);
        write_category(game,
                       variant == HITS_RUNNER_ON_FIRST ? TC_GROUNDER_HITS_RUNNER_ON_FIRST : TC_GROUNDER_HITS_RUNNER_ON_SECOND);
    } else if (game->infield_hit) {
        infield_single(game);
    } else {
        ground_single(game);
    }
}

void comment_double(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    const int variant = event.values[0];
    if (variant == OUT_AT_THIRD && is_ball_in_the_air(game))
        double_thrown_out_at_third(game);
    else if (is_ball_in_the_air(game))
        double_in_the_air(game, variant);
    else
        double_on_the_ground(game);
}

void comment_double_arrival(GAME *game, const PLAY_EVENT &event)
{
    if (!game->batter || game->runner[1] != game->batter)
        return;
    const int speed = batter_speed(game);
    if (event.values[0] == 1) {
        crowd_react_for_offense(game, 4);
        write_last_name_with(game, " has a double...");
        return;
    }
    const bool fast = game->ball_landing_said
                      || (game->ball_depth > 2 && (get_random_number(300) < speed / 2 + 100 || coin_flip()));
    if (fast) {
        crowd_react_for_offense(game, 2);
        write_category(game, get_random_number(400) < (speed - 50) / 2 ? TC_IN_EASILY : TC_CRUISES_INTO_SECOND);
        return;
    }
    if (!is_short_fly_by_fast_batter(game))
        write_category(game, TC_HEADING_FOR_THIRD);
    write_category(game, TC_OUTFIELD_THROW_TO_SECOND);
    if (coin_flip()) {
        crowd_react_for_offense(game, 4);
        const char *phrase = coin_flip()   ? " slides in safely with a double..."
                             : coin_flip() ? " gets there first for a two-base hit..."
                                           : " beats the throw in with a double...";
        write_last_name_with(game, phrase);
        return;
    }
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, game->batter);
    if (get_random_number(3) == 1) {
        if (game->throw_target == 0)
            game->throw_target = FP_SECOND_BASE;
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
        queue_safe_sound(game);
        crowd_react_for_offense(game, 4);
        write_category(game, TC_SAFE_AFTER_TAG, game->batter);
        return;
    }
    crowd_react_for_offense(game, 4);
    if (coin_flip()) {
        write_phrase(game, "and he's in there with a double...");
    } else {
        queue_safe_sound(game);
        write_category(game, TC_SAFE_STANDING, game->batter);
    }
}

void comment_triple(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    if (is_ball_in_the_air(game))
        triple_in_the_air(game);
    else
        triple_on_the_ground(game);
    swell_when_home_bats(game, 1);
    write_category(game, TC_AROUND_SECOND);
    if (get_random_number(300) < batter_speed(game) / 2 - 50) {
        crowd_react_for_offense(game, 4);
        if (one_in(10)) {
            write_category(game, TC_RARE_TRIPLE_CALL);
            write_phrase(game, "that's a triple!");
        } else {
            write_category(game, TC_TRIPLE_STANDING);
        }
        return;
    }
    triple_with_a_throw(game);
}

void comment_home_run(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    if (event.values[0] == INSIDE_THE_PARK) {
        inside_the_park_home_run(game);
    } else if (game->home_run_distance >= TAPE_MEASURE_FEET) {
        crowd_react_for_offense(game, 4);
        boo_when_visitors_bat(game);
        write_category(game, TC_TAPE_MEASURE);
    } else {
        home_run_over_the_fence(game);
    }
}
