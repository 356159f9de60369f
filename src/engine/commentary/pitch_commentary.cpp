// pitch_commentary.cpp - the lines before the pitch and the pitch events'
// commentary. The foul ball has its own file.
#include "engine/commentary/pitch_commentary.h"

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// Tells pitch events as commentary. Apart from the intentional walk, each event handler first runs
// comment_pitch_set_up, which tells the situation, the delivery and any runners' start, and then
// adds the outcome. The wording depends on the event's first value, the count, the pitch and
// random draws. Sound cues are queued just before the line they belong to, because a play-by-play
// line takes whatever cues are waiting when it is written, so swapping those calls moves a sound
// to another line.
constexpr int32_t BO_STEAL_2ND_DELAYED = 10;   // the runner on first steals too
constexpr int FAST_FASTBALL_MPH = 92;
constexpr int32_t PITCH_FASTBALL = 1;
constexpr const char *PITCHOUT_PHRASE = "it's a pitchout, ball %b...";
constexpr const char *CONTACT_WITH_UMPIRE_PHRASE =
    "If I saw it correctly, then %n made contact with the ump.(nl)That will probably earn him a suspension!";

// The strikeouts' kinds.
constexpr int REACHES_ON_WILD_PITCH = 1;
constexpr int REACHES_ON_PASSED_BALL = 2;
constexpr int THROWN_OUT_AT_FIRST = 3;
constexpr int EJECTED_ARGUING = 4;
constexpr int EJECTED_AFTER_CONTACT = 5;

// Stores the index of the newest line, so it must run directly after the line it is meant to mark.
// With an empty list it stores -1.
void mark_delivery_line(GAME *game)
{
    game->pitch_delivery_line = game->play_pbp_lines.count() - 1;
}

// The runners who start with the pitch, named by who steals.
void comment_runners_start(GAME *game)
{
    // Steals are handled first and end the routine, so the runner_going flags matter only when
    // nobody is stealing.
    if (game->runner_stealing[0] || game->runner_stealing[1] || game->runner_stealing[2]) {
        if (is_home_batting(game))
            queue_crowd_reaction(1, game);
        switch (game->batting_order_call) {
        case BO_STEAL_2ND:
        case BO_STEAL_2ND_DELAYED: write_category(game, TC_RUNNER_ON_FIRST_GOES, game->runner[0]); break;
        case BO_STEAL_3RD: write_category(game, TC_RUNNER_ON_SECOND_GOES, game->runner[1]); break;
        case BO_STEAL_HOME_PLATE: write_category(game, TC_RUNNER_ON_THIRD_GOES, game->runner[2]); break;
        case BO_DOUBLE_STEAL_CALL: write_category(game, TC_RUNNERS_GO); break;
        // A runner is stealing although the batting order names no steal, so no single runner is
        // named.
        default: write_category_alone(game, TC_RUNNERS_GO); break;
        }
        mark_delivery_line(game);
        return;
    }
    const int moving = (game->runner_going[0] ? 1 : 0) + (game->runner_going[1] ? 1 : 0) + (game->runner_going[2] ? 1 : 0);
    if (moving == 0)
        return;
    if (moving >= 2)
        write_category(game, TC_RUNNERS_GO);
    else if (game->runner[0])
        write_category(game, TC_RUNNER_ON_FIRST_GOES, game->runner[0]);
    else if (game->runner[1])
        write_category(game, TC_RUNNER_ON_SECOND_GOES, game->runner[1]);
    else if (game->runner[2])
        write_category(game, TC_RUNNER_ON_THIRD_GOES, game->runner[2]);
    else
        write_category(game, TC_RUNNERS_GO);
    // Moves the mark from the delivery line to the runners' line just written.
    mark_delivery_line(game);
}

// The one-in-twenty long form, told only while no runner moves.
bool long_form_drawn(const GAME *game, int n)
{
    // The runner test comes first, so no chance is drawn while someone moves. The odds are the
    // caller's: 20 for strikeouts, swinging strikes and balls, 25 for walks.
    return !any_runner_moving(game) && one_in(n);
}

// Shared by the called strikeout and both ejections. The cues are queued in the order catch,
// crowd, umpire, and the caller must write its line afterwards to carry them.
void queue_umpire_strike_three(GAME *game)
{
    queue_catch_sound(game);
    crowd_react_for_defense(game, 0);
    queue_strike_three_sound(game);
}

void comment_ordinary_strikeout(GAME *game)
{
    if (long_form_drawn(game, 20)) {
        write_category(game, TC_LONG_FORM);
        crowd_react_for_defense(game, 0);
        write_category(game, TC_LONG_FORM_STRIKEOUT);
        return;
    }
    const GAME_PITCH *pitch = game->pitch;
    // Without a pitch record the cells default to 4 and 3, which lie inside the zone tested below,
    // so neither the high, the low nor the chased line can be chosen.
    const int vertical = pitch ? pitch->location_y_cell : 4;
    const int horizontal = pitch ? pitch->location_x_cell : 3;
    if (game->strike_kind == 1) {
        queue_catch_sound(game);
        crowd_react_for_defense(game, 0);
        int32_t line = TC_STRIKEOUT_SWINGING;
        // Tested before the zone because row 5 counts as inside it. A fastball at 95 in row 5 gets
        // the high heat line; at exactly 92 it does not and falls through to the later tests.
        if (pitch && pitch->pitch_type == PITCH_FASTBALL && pitch->speed > FAST_FASTBALL_MPH && vertical >= 5)
            line = TC_STRIKEOUT_HIGH_HEAT;
        else if (vertical <= 1)
            line = TC_STRIKEOUT_LOW;
        else if (one_in(3)) {
            // Rows 3 to 5 and columns 2 to 4 count as the zone. A swing at row 2 is told as chased
            // only when the one-in-three draw succeeds; otherwise it keeps the plain swinging
            // line.
            const bool in_the_zone = vertical >= 3 && vertical <= 5 && horizontal >= 2 && horizontal <= 4;
            line = in_the_zone ? TC_STRIKEOUT_SWINGING : TC_STRIKEOUT_CHASED;
        }
        write_category(game, line);
        return;
    }
    queue_umpire_strike_three(game);
    const int x = pitch ? pitch->location_x : 0;
    const bool left = game->batter_bats_left != 0;
    int32_t line = TC_STRIKEOUT_LOOKING;
    // The side limits are 30 and -8, not mirrored around zero, and which one means away depends on
    // the batter's hand. For a left-handed batter x = 35 is away if the draw gives 1; otherwise
    // the plain line stays, since inside for him needs x below -8. From -8 to 30 the plain line is
    // certain.
    if (get_random_number(2) == 1 && ((left && x > 30) || (!left && x < -8)))
        line = TC_STRIKEOUT_LOOKING_AWAY;
    else if (get_random_number(2) == 1 && ((!left && x > 30) || (left && x < -8)))
        line = TC_STRIKEOUT_LOOKING_IN;
    write_category(game, line);
    if (game->borderline_pitch)
        write_category(game, TC_BORDERLINE_STRIKE);
}

}   // namespace

void comment_situation(GAME *game)
{
    // With the bases empty and nobody out there is nothing to tell, and after the first strike the
    // situation is not repeated.
    if (game->strikes == 0 && (any_runner_on(game) || game->outs != 0))
        write_category(game, TC_SITUATION);
}

void comment_pitch_delivery(GAME *game)
{
    // On a fresh count no line that tells the count is used, and the delivery comes from the plain
    // categories whatever the draw. On other counts a coin flip picks the line with the count
    // built in; failing that, a draw of 1 gives the count its own line before a plain delivery.
    const bool fresh = is_fresh_count(game);
    if (!fresh && coin_flip()) {
        write_category(game, TC_DELIVERY_WITH_COUNT);
    } else {
        const int draw = get_random_number(3);
        const bool runners_on = any_runner_on(game);
        if (draw != 1 && !fresh) {
            write_category(game, runners_on ? TC_DELIVERY_RUNNERS_ON : TC_DELIVERY_BASES_EMPTY);
        } else {
            if (!fresh)
                write_category(game, TC_COUNT_BEFORE_DELIVERY);
            write_category(game, runners_on ? TC_DELIVERY_RUNNERS_ON_PLAIN : TC_DELIVERY_BASES_EMPTY_PLAIN);
        }
    }
    // Marked before the runners are told, so the mark stays on the delivery when nobody starts.
    mark_delivery_line(game);
    comment_runners_start(game);
}

void comment_pitch_set_up(GAME *game)
{
    // Together with the strike test in comment_situation this limits the situation to a count of
    // no balls and no strikes, so it isn't told again on later pitches.
    if (game->balls == 0)
        comment_situation(game);
    comment_pitch_delivery(game);
}

void comment_swing(GAME *game)
{
    write_category(game, TC_SWING);
}

void comment_called_strike(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    queue_catch_sound(game);
    write_category(game, TC_CALLED_STRIKE);
    if (game->borderline_pitch && coin_flip())
        write_category(game, TC_BORDERLINE_STRIKE);
}

void comment_swinging_strike(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    if (long_form_drawn(game, 20)) {
        write_category(game, TC_LONG_FORM);
        write_category(game, TC_LONG_FORM_SWINGING_STRIKE);
    } else if (one_in(3)) {
        comment_swing(game);
        write_category(game, TC_SWINGING_STRIKE);
    } else {
        write_category(game, TC_SWING_AND_MISS);
    }
}

void comment_ball(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    queue_catch_sound(game);
    if (game->pitching_order == PO_PITCHOUT) {
        // The count still excludes this pitch, hence the added one: with one ball so far the line
        // says ball 2. A pitchout returns here and never gets the long form or the borderline
        // remark.
        write_phrase_with(game, PITCHOUT_PHRASE, "%b", long_to_text(game->balls + 1));
        return;
    }
    if (long_form_drawn(game, 20)) {
        write_category(game, TC_LONG_FORM);
        write_category(game, TC_LONG_FORM_BALL);
        return;
    }
    write_category(game, TC_BALL);
    if (game->borderline_pitch && coin_flip())
        write_category(game, TC_BORDERLINE_BALL);
}

// The first value selects the ending, and any value outside the named kinds, 0 included, is told
// as an ordinary strikeout.
void comment_strikeout(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    const int kind = event.values[0];
    const int reaches_cue = is_home_batting(game) ? GSC_BOO_LIGHT : GSC_CHEER_LIGHT;
    switch (kind) {
    case REACHES_ON_WILD_PITCH:
        queue_crowd_sound_held(game, reaches_cue, 10);
        write_category(game, TC_STRIKEOUT_WILD_PITCH);
        break;
    case REACHES_ON_PASSED_BALL:
        queue_crowd_sound_held(game, reaches_cue, 10);
        write_category(game, TC_STRIKEOUT_PASSED_BALL);
        break;
    case THROWN_OUT_AT_FIRST:
        crowd_react_for_defense(game, 0);
        write_category(game, TC_STRIKEOUT_THROWN_OUT);
        break;
    case EJECTED_ARGUING:
    case EJECTED_AFTER_CONTACT:
        queue_umpire_strike_three(game);
        write_category(game, TC_EJECTED_ARGUING);
        // Both ejections share the arguing line; contact adds a phrase that its "(nl)" splits into
        // two lines.
        if (kind == EJECTED_AFTER_CONTACT)
            write_phrase_with(game, CONTACT_WITH_UMPIRE_PHRASE, "%n", commentary_last_name(game->batter));
        break;
    default: comment_ordinary_strikeout(game); break;
    }
}

void comment_walk(GAME *game, const PLAY_EVENT &event)
{
    // Returns before the set-up, so an intentional walk tells no delivery and leaves the delivery
    // mark untouched.
    if (event.values[0] == 1) {
        write_category(game, TC_INTENTIONAL_WALK);
        return;
    }
    comment_pitch_set_up(game);
    queue_catch_sound(game);
    if (long_form_drawn(game, 25)) {
        write_category(game, TC_LONG_FORM);
        // Queued between the two lines so that the crowd is heard with the walk itself, while the
        // opening line carries the catch.
        crowd_react_for_offense(game, -2);
        write_category(game, TC_LONG_FORM_WALK);
        return;
    }
    crowd_react_for_offense(game, -2);
    write_category(game, TC_WALK);
    if (game->borderline_pitch)
        write_category(game, TC_BORDERLINE_BALL);
}

void comment_catcher_interference(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    // Takes the place of the catch sound used for balls and called strikes, since the bat has met
    // something.
    queue_hit_sound(game, false);
    write_category(game, TC_CATCHER_INTERFERENCE);
}

void comment_hit_by_pitch(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    // Queued before the branch so that both the brawl and the plain hit batter carry it.
    queue_ooh_sound(game);
    if (event.values[0] == 1) {
        queue_crowd_sound_held(game, GSC_CHEER_HEAVY, 25);
        queue_crowd_reaction(5, game);
        write_category(game, TC_BRAWL);
        return;
    }
    write_category(game, TC_HIT_BY_PITCH);
}
