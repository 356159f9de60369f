// rare_play_commentary.cpp - the calls of the rare plays and the bunts.
#include "engine/commentary/rare_play_commentary.h"

#include "engine/commentary/ball_in_play.h"
#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Tells rare plays and bunts as a sequence of text lines mixed with crowd and umpire sounds. An
// event's first value picks the kind of rare play or the stage of the bunt, and later values give
// the variant and its outcome. A bunt put in play goes through a common opening of delivery, bat
// sound and squaring around, then to a routine for the base where the play is made. Lines and cues
// are issued in the order the play unfolds, so moving a call changes the story. Runners and
// fielders are read from the game as the call is made.
constexpr int HIDDEN_BALL = 0, APPEAL = 1, SINGLE_IN_THE_AIR = 2, RUNDOWN = 3;
// The stage of a bunt, from the event's first value. What the second value means depends on it.
constexpr int BALL_TAKEN = 0, BUNT_MISSED = 1, BUNTED_FOUL = 2, BUNT_IN_PLAY = 3;
// Where a bunt in play is handled; 0 and 1 both go to first base, and 1 can add a sacrifice line.
constexpr int TO_SECOND = 2, TO_THIRD = 3, SQUEEZE = 4, POPPED_UP = 5;
// The result's meaning depends on the play. At second and third, 2 is a double play, but in a
// squeeze it is the runner from third being safe at the plate.
constexpr int RARE_PLAY_SAFE = 0, RARE_PLAY_OUT = 1, SECOND_OUT = 2;
constexpr int32_t BUNT_PLAY_KIND = 6;
constexpr int RARE_PLAY_BUNT_VOLUME = 85;

// These lists must stay plain arrays, because drawn takes the range of its draw from their length;
// an added phrase joins the draw by itself.
constexpr const char *POPPED_UP_PHRASES[] = {"popped up...", "he pops the bunt up...", "it's a little pop-up..."};
// %n: the fielder who catches it.
constexpr const char *POP_UP_CATCH_PHRASES[] = {
    "%n is right there and makes the catch...",
    "%n charges in and gloves it...",
    "%n catches it on the fly...",
};
// %n the batter, %sb his sacrifice hits this season.
constexpr const char *SACRIFICE_PHRASES[] = {
    "%n collects sacrifice hit number %sb this season...",
    "That's %sb sacrifices for %n this season...",
    "It's scored a sacrifice hit...",
    "%n gives himself up, his %sb sacrifice of the year counted...",
    "%n moves the runner along...",
    "A textbook sacrifice by %n...",
    "%n lays down sacrifice number %sb...",
    "Good bunt, %n did his job...",
    "That's the way to move a runner up...",
    "%n has %sb sacrifice hits this season...",
    "%n now has %sb sacrifices...",
    "The sacrifice is down, and %n is out at first...",
    "%n puts the bunt exactly where he wanted it...",
    "Another sacrifice for %n, that's %sb...",
    "%n sacrifices, his %sb of the season...",
    "A well placed sacrifice...",
    "%n bunts the runner over, sacrifice number %sb...",
    "The manager asked for the sacrifice, and %n delivered...",
    "%n is one of the best bunters around, that's %sb sacrifices...",
};

void write_named(GAME *game, const char *phrase, const PLAYER *player)
{
    write_phrase_with(game, phrase, "%n", commentary_last_name(player));
}

bool is_regular_season(const GAME *game)
{
    return game->scheduled_game && game->scheduled_game->game_type == GT_REGULAR;
}

void fielded_for_the_out(GAME *game)
{
    // The coin is flipped for a batter faster than 100 and skipped for slower ones, who get the
    // ordinary line.
    write_category(game, batter_speed(game) > 100 && coin_flip() ? TC_FIELDED_HARD : TC_FIELDED);
}

void sacrifice_line(GAME *game)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    // The season's numbers are calculated before the count is read from batting_totals below;
    // without a league, id 0 is passed.
    batter->calc_season_batting_stats(game->league ? game->league->league_id : 0, 0, 0, SPLIT_OVERALL, -1);
    VOND_STRING text(drawn(SACRIFICE_PHRASES));
    int32_t at = 0;
    text.replace_next("%n", commentary_last_name(batter), &at);
    // The search goes back to the start because some phrases put the count before the name, as in
    // "That's %sb sacrifices for %n this season...".
    at = 0;
    // This sacrifice is not in the totals yet, so 4 on the books is told as number 5.
    text.replace_next("%sb", long_to_text(batter->batting_totals.sh + 1), &at);
    write_phrase(game, text.c_str());
}

void bunt_at_first(GAME *game, int play, int result)
{
    comment_fielder_play(game);
    if (result == RARE_PLAY_OUT) {
        comment_throw_to_first(game, 1);
        crowd_react_for_defense(game, 0);
        fielded_for_the_out(game);
        // Play 0 is an out without a sacrifice, and games other than regular season ones skip the
        // line, since it speaks of the season's count.
        if (play == 1 && is_regular_season(game))
            sacrifice_line(game);
        return;
    }
    // Other results end with the fielder's line alone.
    if (result != RARE_PLAY_SAFE)
        return;
    // With the pitcher or catcher fielding, the throw is always told. Otherwise a batter faster
    // than 140 beats the ball out one time in four, and the call ends before any throw.
    if (game->fielder != FP_PITCHER && game->fielder != FP_CATCHER && batter_speed(game) > 140 && one_in(4)) {
        crowd_react_for_offense(game, 2);
        write_category(game, TC_INFIELD_HIT_BEATEN_OUT);
        return;
    }
    comment_throw_to_first(game, 1);
    crowd_react_for_defense(game, 0);
    queue_safe_sound(game);
    write_category(game, TC_SAFE_AFTER_TAG, game->batter);
}

// Tells the play on the runner from first. Result 2 is a double play with its own start, pivot and
// relay lines; 0 and 1 share a throw line and then part.
void bunt_to_second(GAME *game, int result)
{
    PLAYER *runner = game->runner[0];
    comment_fielder_play(game);
    if (result == SECOND_OUT) {
        write_category(game, TC_DOUBLE_PLAY_START);
        crowd_react_for_defense(game, 2);
        queue_out_sound(game);
        write_category(game, TC_DOUBLE_PLAY_PIVOT);
        write_category(game, TC_DOUBLE_PLAY_RELAY_SPECTACULAR);
        write_category(game, TC_VERY_HARD_PLAY);
        return;
    }
    write_category(game, TC_THROW_KIND_2);
    if (result == RARE_PLAY_SAFE) {
        crowd_react_for_offense(game, 1);
        queue_safe_sound(game);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
    } else if (result == RARE_PLAY_OUT) {
        crowd_react_for_defense(game, 1);
        queue_out_sound(game);
        if (coin_flip())
            write_category(game, TC_TAGGED_OUT_2, runner);
        else
            write_category(game, TC_FIELDED + 1);
        write_category(game, TC_VERY_HARD_PLAY);
    }
}

// Works like bunt_to_second, for the runner from second, but the throw is told in fixed phrases
// that have the shortstop covering third.
void bunt_to_third(GAME *game, int result)
{
    PLAYER *runner = game->runner[1];
    comment_fielder_play(game);
    if (result == SECOND_OUT) {
        write_phrase(game, "turns and fires to the shortstop covering third base...(nl)out there...");
        // The first of two out calls: this one is for the lead runner, the one after the throw to
        // first is for the batter.
        queue_out_sound(game);
        write_category(game, TC_THROW_TO_FIRST_BASEMAN);
        crowd_react_for_defense(game, 2);
        queue_out_sound(game);
        write_category(game, TC_DOUBLE_PLAY_RELAY_SPECTACULAR);
        write_category(game, TC_VERY_HARD_PLAY);
        return;
    }
    // The check stands before the throw line, so an unknown result says nothing more;
    // bunt_to_second writes its throw first.
    if (result != RARE_PLAY_SAFE && result != RARE_PLAY_OUT)
        return;
    write_phrase(game, "turns and fires to the shortstop...(nl)who covers third base...");
    if (result == RARE_PLAY_SAFE) {
        queue_safe_sound(game);
        crowd_react_for_offense(game, 1);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
        return;
    }
    crowd_react_for_defense(game, 1);
    queue_out_sound(game);
    if (coin_flip())
        write_category(game, TC_TAGGED_OUT_2, runner);
    else
        write_category(game, TC_FIELDED + 2);
    write_category(game, TC_VERY_HARD_PLAY);
}

// Results 0 and 1 are plays on the batter at first, safe and out. Result 2 has the runner safe at
// the plate, and any other value has him out there.
void rare_play_squeeze(GAME *game, int result)
{
    PLAYER *runner = game->runner[2];
    comment_fielder_play(game);
    // With two outs, an out at first would be the third and no run could count on it, so the lines
    // that treat the run as scored are held back.
    const bool fewer_than_two_outs = game->outs < 2;
    if (result == RARE_PLAY_SAFE) {
        if (fewer_than_two_outs)
            write_phrase(game, "his only play is at first base...");
        comment_throw_to_first(game, 1);
        queue_safe_sound(game);
        crowd_react_for_offense(game, 2);
        write_category(game, TC_SAFE_AFTER_TAG, game->batter);
        return;
    }
    if (result == RARE_PLAY_OUT) {
        if (fewer_than_two_outs) {
            crowd_react_for_offense(game, 2);
            write_phrase(game, "his only play is at first base...");
        }
        comment_throw_to_first(game, 1);
        fielded_for_the_out(game);
        if (fewer_than_two_outs)
            write_phrase(game, "The squeeze play worked!");
        return;
    }
    // The play at the plate; with the bases loaded it is a force, no tag.
    comment_throw_to_first(game, 4);
    write_category(game, TC_RUNNER_SLIDES, runner);
    const bool tag = !game->bases_loaded();
    if (result == SECOND_OUT) {
        queue_slide_sound(game);
        if (tag)
            write_category(game, TC_TAG_ATTEMPT, fielder_at(game, FP_CATCHER));
        // The safe call comes after the slide and the tag, so the listener learns the outcome
        // last.
        queue_safe_sound(game);
        crowd_react_for_offense(game, 2);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
        write_phrase(game, "The squeeze play worked!");
        return;
    }
    if (tag)
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, FP_CATCHER));
    queue_out_sound(game);
    crowd_react_for_defense(game, 2);
    write_category(game, TC_TAGGED_OUT_2, runner);
    write_category(game, TC_VERY_HARD_PLAY);
}

// Replaces the usual ball-off-the-bat line with a pop-up phrase of its own, then tells either a
// catch with the runner on third doubled up, or one of two plainer endings.
void rare_play_popped_up(GAME *game, int result)
{
    write_phrase(game, drawn(POPPED_UP_PHRASES));
    const PLAYER *catching = fielder_at(game, game->fielder);
    if (result == RARE_PLAY_OUT) {
        crowd_react_for_defense(game, 0);
        write_named(game, drawn(POP_UP_CATCH_PHRASES), catching);
        write_phrase(game, "he fires it to third...");
        crowd_react_for_defense(game, 2);
        // The man doubled up is the runner from third, who must still be in runner[2] when the
        // call is made.
        write_named(game, "and they double up %n!", game->runner[2]);
        return;
    }
    // For any result but an out, a coin chooses between the long-play lines and a simple catch by
    // the named fielder.
    if (coin_flip()) {
        write_category(game, TC_LONG_PLAY_SET_UP);
        crowd_react_for_defense(game, 1);
        write_category(game, TC_LONG_PLAY_ONE_HOP);
        write_category(game, TC_VERY_HARD_PLAY);
        return;
    }
    crowd_react_for_defense(game, 0);
    write_named(game, drawn(POP_UP_CATCH_PHRASES), catching);
}

void bunt_in_play(GAME *game, int play, int result)
{
    comment_pitch_set_up(game);
    queue_crowd_sound(RARE_PLAY_BUNT_VOLUME, game, GSC_BUNT);
    write_category(game, TC_BUNT_SQUARED);
    // The squeeze is announced before contact, while the outcome is still open.
    if (play == SQUEEZE)
        write_phrase(game, "the squeeze play is on...");
    // A pop-up is left out here because its own routine describes the contact.
    if (play != POPPED_UP)
        comment_ball_off_bat(game);
    switch (play) {
    case 0:
    case 1: bunt_at_first(game, play, result); break;
    case TO_SECOND: bunt_to_second(game, result); break;
    case TO_THIRD: bunt_to_third(game, result); break;
    case SQUEEZE: rare_play_squeeze(game, result); break;
    case POPPED_UP: rare_play_popped_up(game, result); break;
    default: break;
    }
}

// Play 1 is a plain strikeout and opens with the delivery. Plays 2 and 3 start with "And" and
// "But" and carry on without a set-up, as does the default line.
void bunt_missed(GAME *game, int play)
{
    switch (play) {
    case 1:
        comment_pitch_set_up(game);
        crowd_react_for_defense(game, 0);
        write_category(game, TC_BUNT_MISSED);
        write_phrase(game, "That's a strikeout!");
        break;
    case 2:
        crowd_react_for_defense(game, 0);
        write_phrase(game, "And the batter has struck out. Double play!");
        break;
    case 3: write_phrase(game, "But the batter has struck out."); break;
    default: write_category(game, TC_BUNT_MISSED); break;
    }
}

}   // namespace

void comment_rare_play(GAME *game, const PLAY_EVENT &event)
{
    // The second value is read for two kinds: 1 means thrown out at second after a single in the
    // air, or out in a rundown.
    switch (event.values[0]) {
    case HIDDEN_BALL:
        crowd_react_for_defense(game, 2);
        write_category(game, TC_HIDDEN_BALL_TRICK);
        break;
    case APPEAL:
        comment_pitch_set_up(game);
        comment_swing(game);
        comment_ball_off_bat(game);
        // The hit is told as a clean single with the crowd cheering the offense before the appeal
        // turns it into an out and the defense gets its cheer.
        write_category(game, TC_SINGLE_THROUGH);
        swell_when_home_bats(game, 1);
        crowd_react_for_offense(game, 3);
        write_category(game, TC_DOWN_THE_LINE);
        write_category(game, TC_OUT_ON_APPEAL);
        crowd_react_for_defense(game, 2);
        break;
    case SINGLE_IN_THE_AIR:
        comment_pitch_set_up(game);
        comment_swing(game);
        comment_ball_in_air(game);
        comment_ball_direction(game, BALL_DIRECTION_KIND::OUTFIELD);
        write_category(game, TC_FALLS_IN);
        write_category(game, TC_SINGLE_DOWN_THE_LINE);
        // The crowd is stirred directly here, whichever side bats, where the appeal play goes
        // through swell_when_home_bats.
        queue_crowd_reaction(1, game);
        if (event.values[1] == 1) {
            write_category(game, TC_SINGLE_THROWN_OUT_AT_SECOND);
            crowd_react_for_defense(game, 2);
        } else {
            write_category(game, TC_SINGLE_NOT_THROWN_OUT);
        }
        break;
    case RUNDOWN:
        crowd_react_for_defense(game, 2);
        write_category(game, event.values[1] == 1 ? TC_RUNDOWN_OUT : TC_RUNDOWN_SAFE);
        break;
    default: break;
    }
}

void comment_bunt_play(GAME *game, const PLAY_EVENT &event)
{
    // Set before any line is written, so that the texts chosen below can depend on it.
    game->commentary_play_kind = BUNT_PLAY_KIND;
    // For a missed or fouled bunt, play tells whether the batter struck out; for a bunt in play it
    // is the base or type of play, and a third value holds the result.
    const int stage = event.values[0], play = event.values[1];
    switch (stage) {
    case BALL_TAKEN:
        comment_pitch_set_up(game);
        write_category(game, TC_BUNT_BALL_TAKEN);
        // The count is still the one before this pitch, so three balls make this one the fourth.
        if (game->balls == 3)
            write_phrase(game, "that's ball four!");
        break;
    case BUNT_MISSED: bunt_missed(game, play); break;
    case BUNTED_FOUL:
        comment_pitch_set_up(game);
        // The bat sound belongs to fouls and bunts in play; a taken or missed bunt has no contact
        // and gets none.
        queue_crowd_sound(RARE_PLAY_BUNT_VOLUME, game, GSC_BUNT);
        write_category(game, TC_BUNTED_FOUL);
        if (play == 1) {
            crowd_react_for_defense(game, 0);
            write_phrase(game, "That's a strikeout!");
        }
        break;
    case BUNT_IN_PLAY: bunt_in_play(game, play, event.values[2]); break;
    default: break;
    }
}
