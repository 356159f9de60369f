// running_commentary.cpp - the calls of runners, throws on them, balks,
// wild pitches, passed balls and pickoff throws. The steals have their own
// file.
#include "engine/commentary/running_commentary.h"

#include <initializer_list>
#include <utility>

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "engine/play_processing.h"
#include "model/people/player.h"
#include "platform/vond_string.h"

namespace {

// Turns a runner event into a run of written lines with the sounds and crowd reactions that go
// with them. comment_throw_on_runner is the longest path: it branches on the runner's base, then
// on tag-up or hit, the out and the throw's kind, and builds the call from small helpers such as
// slides and safe_pair. Runners, fielders and the throw's target are read from the game and not
// from the event, so they must still be in place when the event is told. Bases count from 0 in the
// advance and pickoff events, but from 1 in the advancing and throw events.
constexpr int32_t RUNNING_HIT_PLAY_KIND = 3;
constexpr const char *RUNNING_BASE_NAMES[] = {"first", "second", "third"};

// %n the runner, %b the base he tags up at; the runner from third has a
// fifth.
constexpr const char *TAG_UP_PHRASES[] = {
    "Tagging up at %b is %n...",
    "%n tags up at %b...",
    "%n goes back to %b to tag...",
    "%n is tagging at %b...",
    "%n tags up, tries to score...",
};
constexpr const char *GOING_FROM_FIRST_PHRASES[] = {
    "%n is going for second...",
    "around first and on his way to second is %n...",
    "%n is heading for second...",
    "%n wants two bases on this one...",
};
constexpr const char *GOING_FROM_SECOND_PHRASES[] = {
    "%n is going for third...",
    "%n rounds second and heads for third...",
    "%n is trying for third...",
    "here goes %n for third...",
};
constexpr const char *GOING_FROM_THIRD_PHRASES[] = {
    "%n is going home...",
    "%n is trying to score...",
    "%n heads for the plate...",
    "here comes %n, he's going home...",
    "%n breaks for home...",
    "they're sending %n home...",
};
constexpr const char *BEATS_THE_THROW_TO_SECOND_PHRASES[] = {
    "but too late...(nl)as %n slides safely into second...",
    "the throw is not in time...(nl)%n is in at second...",
    "%n beats the throw to second...",
    "no chance at second...(nl)%n is in there easily...",
};
// %bpn: the fielder who has the ball.
constexpr const char *NO_THROW_TO_THIRD_PHRASES[] = {
    "%n is safe at third...(nl)as %bpn tosses the ball back in...",
    "%n makes it to third without a throw...",
    "%bpn holds the ball...(nl)%n moves up to third...",
};
// %bp2n: the catcher.
constexpr const char *CATCHER_WAITS_PHRASES[] = {
    "%bp2n has it, waits to tag %n...",
    "%bp2n has the ball and blocks the plate...(nl)here comes %n...",
    "%bp2n is waiting for %n with the ball...",
};
constexpr const char *COLLISION_PHRASES[] = {
    "%n slams into the catcher...",
    "%n lowers his shoulder and runs right over him...",
    "a big collision at the plate as %n barrels in...",
};
constexpr const char *HANGS_ON_PHRASES[] = {
    "but %bp2n hangs onto the ball! OUT!",
    "%bp2n holds on! He's OUT!",
    "but %bp2n keeps the ball in his mitt! OUT!",
};

// A fixed phrase whose placeholders take the players' last names. A
// missing runner gives an empty name; a missing fielder leaves his
// placeholder as it stands.
void running_write_named(GAME *game, const char *phrase,
                 std::initializer_list<std::pair<const char *, const PLAYER *>> runners,
                 std::initializer_list<std::pair<const char *, const PLAYER *>> fielders = {})
{
    VOND_STRING text(phrase);
    for (const auto &[placeholder, player] : runners) {
        int32_t at = 0;
        text.replace_next(placeholder, commentary_last_name(player), &at);
    }
    for (const auto &[placeholder, player] : fielders) {
        int32_t at = 0;
        if (player)
            text.replace_next(placeholder, commentary_last_name(player), &at);
    }
    write_phrase(game, text.c_str());
}

PLAYER *taking_the_throw(const GAME *game)
{
    return fielder_at(game, game->throw_target);
}

PLAYER *relay_man(const GAME *game)
{
    return fielder_at(game, game->relay_target);
}

void safe_pair(GAME *game, PLAYER *runner, int intensity = 0)
{
    // Half the time the runner is simply in standing; otherwise the tag is told first, and the
    // safe sound waits until after it. In both forms the sound and the crowd are queued ahead of
    // the line that gives the verdict.
    if (coin_flip()) {
        queue_safe_sound(game);
        crowd_react_for_offense(game, intensity);
        write_category(game, TC_SAFE_STANDING, runner);
        return;
    }
    write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
    queue_safe_sound(game);
    crowd_react_for_offense(game, intensity);
    write_category(game, TC_SAFE_AFTER_TAG, runner);
}

void out_pair(GAME *game, PLAYER *runner)
{
    // Leaves out the tag itself: the callers write TC_TAG_ATTEMPT just before they come here.
    queue_out_sound(game);
    crowd_react_for_defense(game, 1);
    write_category(game, coin_flip() ? TC_TAGGED_OUT : TC_TAGGED_OUT_2, runner);
}

void slides(GAME *game, PLAYER *runner)
{
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, runner);
}

void relay_when_there(GAME *game)
{
    if (const PLAYER *relay = relay_man(game))
        running_write_named(game, "%bp3n with the relay...", {}, {{"%bp3n", relay}});
}

void throw_on_runner_from_first(GAME *game, const PLAY_EVENT &event)
{
    PLAYER *runner = game->runner[0];
    if (!runner)
        return;
    const bool out = event.values[1] != 0;
    write_category(game, TC_OUTFIELD_THROW_TO_SECOND);
    // The draw is made only for a safe runner. Half of those calls end here, with the throw beaten
    // and no separate slide, tag or safe sound.
    if (!out && coin_flip()) {
        running_write_named(game, drawn(BEATS_THE_THROW_TO_SECOND_PHRASES), {{"%n", runner}});
        return;
    }
    slides(game, runner);
    if (out) {
        write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
        queue_out_sound(game);
        crowd_react_for_defense(game, 1);
        write_category(game, TC_TAGGED_OUT_2, runner);
        write_category(game, TC_VERY_HARD_PLAY);
    } else {
        safe_pair(game, runner);
    }
}

void no_throw_to_third(GAME *game, PLAYER *runner)
{
    running_write_named(game, drawn(NO_THROW_TO_THIRD_PHRASES), {{"%n", runner}}, {{"%bpn", fielder_at(game, game->fielder)}});
}

void throw_on_runner_from_second(GAME *game, const PLAY_EVENT &event)
{
    PLAYER *runner = game->runner[1];
    if (!runner)
        return;
    const bool out = event.values[1] != 0;
    // The kind's meaning depends on the play. On a tag-up 1 means nobody throws; on a hit 0 means
    // that, 1 a throw to third with the runner safe, and 2 or 3 a throw cut off and sent to second
    // after the batter.
    const int throw_kind = event.values[3];
    if (event.values[2] == 1) {
        if (throw_kind == 1) {
            no_throw_to_third(game, runner);
            return;
        }
        write_category(game, TC_OUTFIELD_THROW_TO_THIRD);
        slides(game, runner);
        if (out) {
            write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
            out_pair(game, runner);
        } else {
            safe_pair(game, runner);
        }
        return;
    }
    write_category(game, TC_HEADING_FOR_THIRD);
    // An out at third settles the call before the kind is looked at, so the kinds below concern a
    // safe runner only.
    if (out) {
        write_category(game, TC_OUTFIELD_THROW_TO_THIRD);
        slides(game, runner);
        write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
        out_pair(game, runner);
        write_category(game, TC_VERY_HARD_PLAY);
        return;
    }
    if (throw_kind == 0) {
        no_throw_to_third(game, runner);
        return;
    }
    write_category(game, TC_OUTFIELD_THROW_TO_THIRD);
    if (throw_kind == 1) {
        relay_when_there(game);
        slides(game, runner);
        safe_pair(game, runner);
        return;
    }
    if (throw_kind != 2 && throw_kind != 3)
        return;
    // From here the call follows the batter, who tries for second behind the runner: kind 2 has
    // him safe, kind 3 tagged out.
    PLAYER *batter = game->batter;
    running_write_named(game, "%n is going for second...", {{"%n", batter}});
    running_write_named(game, "%bp3n cuts it off, fires to second...", {}, {{"%bp3n", fielder_at(game, FP_SHORTSTOP)}});
    slides(game, batter);
    if (throw_kind == 2) {
        safe_pair(game, batter);
        return;
    }
    if (!coin_flip())
        write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
    queue_out_sound(game);
    crowd_react_for_defense(game, 1);
    write_category(game, coin_flip() ? TC_TAGGED_OUT : TC_TAGGED_OUT_2, batter);
    write_category(game, TC_VERY_HARD_PLAY);
}

void collision_at_the_plate(GAME *game, PLAYER *runner, bool out)
{
    // The runner may be null here, because the collision is told before throw_on_runner_from_third
    // checks for him; his name is then left empty.
    const PLAYER *catcher = fielder_at(game, FP_CATCHER);
    write_category(game, TC_OUTFIELD_THROW_HOME);
    running_write_named(game, drawn(CATCHER_WAITS_PHRASES), {{"%n", runner}}, {{"%bp2n", catcher}});
    queue_ooh_sound(game);
    running_write_named(game, drawn(COLLISION_PHRASES), {{"%n", runner}});
    if (out) {
        crowd_react_for_defense(game, 1);
        running_write_named(game, drawn(HANGS_ON_PHRASES), {}, {{"%bp2n", catcher}});
        return;
    }
    crowd_react_for_offense(game, 3);
    write_phrase(game, get_random_number(2) == 1 ? "and the BALL IS LOOSE! SAFE!" : "and he knocks the ball loose! SAFE!");
}

void runner_from_third_out_on_hit(GAME *game, PLAYER *runner, int throw_kind)
{
    // Kind 0 tells the out at home in full. Kinds 1 to 3 follow the runner from second instead: 1
    // has him safe at third, 2 tagged out for a double play, 3 there on a throwing error.
    if (throw_kind == 0) {
        write_category(game, TC_HEADING_FOR_THIRD);
        write_category(game, TC_OUTFIELD_THROW_HOME);
        // A relay is told on a double only; on other hits the throw goes straight to the slide at
        // the plate.
        if (game->pa_outcome == PA_DOUBLE)
            relay_when_there(game);
        slides(game, runner);
        write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
        queue_out_sound(game);
        crowd_react_for_defense(game, 2);
        write_category(game, coin_flip() ? TC_TAGGED_OUT : TC_TAGGED_OUT_2, runner);
        write_category(game, TC_VERY_HARD_PLAY);
        return;
    }
    if (throw_kind > 3)
        return;
    PLAYER *from_second = game->runner[1];
    running_write_named(game, "%n is going for third...", {{"%n", from_second}});
    running_write_named(game, "%bpn fires the ball to third...", {}, {{"%bpn", fielder_at(game, game->fielder)}});
    if (throw_kind == 1) {
        safe_pair(game, from_second, 2);
    } else if (throw_kind == 2) {
        write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
        queue_out_sound(game);
        crowd_react_for_defense(game, 3);
        write_category(game, TC_TAGGED_OUT_2, from_second);
        write_phrase(game, "DOUBLE PLAY!");
        write_category(game, TC_VERY_HARD_PLAY);
    } else {
        ooh_when_visitors_bat(game);
        write_phrase(game, "he throws it away! That's an error!");
    }
}

void runner_from_third_safe_on_hit(GAME *game, PLAYER *runner, int throw_kind, int trailing)
{
    // Kind 0 is a run without a throw, 1 a throw home that comes too late, and 2 or 3 a throw cut
    // off and sent after a trailing runner, who is safe on 2 and out on 3.
    if (throw_kind == 0) {
        crowd_react_for_offense(game, 2);
        write_phrase(game, "he scores...");
        return;
    }
    // Told for the cut-off throws too, since the ball starts towards the plate before someone
    // intercepts it. It also means a kind above 3 ends after this line.
    write_category(game, TC_OUTFIELD_THROW_HOME);
    if (throw_kind == 1) {
        if (game->pa_outcome == PA_DOUBLE)
            relay_when_there(game);
        slides(game, runner);
        if (coin_flip())
            write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
        queue_safe_sound(game);
        queue_crowd_sound_held(game, GSC_CHEER_LIGHT, 10);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
        return;
    }
    if (throw_kind != 2 && throw_kind != 3)
        return;
    PLAYER *trailer = nullptr;
    // Trailing 1 is the runner from second, bound for third, and 0 the runner from first, bound
    // for second. So kind 3 with trailing 1 has the runner from second tagged out at third.
    if (trailing == 1) {
        trailer = game->runner[1];
        const PLAYER *cut_off = relay_man(game) ? relay_man(game) : fielder_at(game, FP_SHORTSTOP);
        running_write_named(game, "%n is going for third...", {{"%n", trailer}});
        running_write_named(game, "%bp3n cuts it off, fires to third...", {}, {{"%bp3n", cut_off}});
    } else if (trailing == 0) {
        trailer = game->runner[0];
        running_write_named(game, "%n is going for second...", {{"%n", trailer}});
        running_write_named(game, "%bp3n cuts it off, fires to second...", {}, {{"%bp3n", relay_man(game)}});
    } else {
        return;
    }
    slides(game, trailer);
    write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
    if (throw_kind == 2) {
        queue_safe_sound(game);
        write_category(game, TC_SAFE_AFTER_TAG, trailer);
    } else {
        queue_out_sound(game);
        crowd_react_for_defense(game, trailing == 0 ? 1 : 0);
        write_category(game, TC_TAGGED_OUT_2, trailer);
    }
}

void throw_on_runner_from_third(GAME *game, const PLAY_EVENT &event)
{
    PLAYER *runner = game->runner[2];
    const bool out = event.values[1] != 0;
    // Comes before the tag-up flag and the throw's kind are read: a collision is told the same way
    // on either play, and only the out flag changes its ending.
    if (game->collision_at_plate) {
        collision_at_the_plate(game, runner, out);
        return;
    }
    if (!runner)
        return;
    const int throw_kind = event.values[3];
    // A safe tag-up knows only kinds 0, no throw, and 1, a throw home he beats; another kind
    // writes nothing.
    if (event.values[2] == 1) {
        if (out) {
            write_category(game, TC_OUTFIELD_THROW_HOME);
            slides(game, runner);
            write_category(game, TC_TAG_ATTEMPT, taking_the_throw(game));
            out_pair(game, runner);
            write_category(game, TC_VERY_HARD_PLAY);
        } else if (throw_kind == 0) {
            crowd_react_for_offense(game, 2);
            write_phrase(game, "he scores...");
        } else if (throw_kind == 1) {
            write_category(game, TC_OUTFIELD_THROW_HOME);
            slides(game, runner);
            safe_pair(game, runner, 2);
        }
        return;
    }
    if (out)
        runner_from_third_out_on_hit(game, runner, throw_kind);
    else
        runner_from_third_safe_on_hit(game, runner, throw_kind, event.values[4]);
}

}   // namespace

void comment_runner_advances(GAME *game, const PLAY_EVENT &event)
{
    const int base = event.values[0], bases = event.values[1];
    if (base < 0 || base > 2 || !game->runner[base])
        return;
    PLAYER *runner = game->runner[base];
    // Zero means no line to write; it stays so when the bases don't add up or the run has already
    // been told.
    int32_t line = 0;
    if (base == 2) {
        // From third he scores whatever the count of bases says.
        if (!game->run_scores_said)
            line = TC_RUNNER_SCORES;
    } else if (bases >= 1 && base + bases <= 3) {
        // Needs the categories for reaching second, reaching third and coming home to follow one
        // another. The base counts from 0: from first (0) with 2 bases gives 0 + 2 - 1 = 1, the
        // line after second's, and from second (1) with 2 gives 2, the home line. The sum of base
        // and bases is held to 3 so that it can't run past them.
        line = TC_RUNNER_REACHES_SECOND + base + bases - 1;
    }
    if (line)
        write_category(game, line, runner);
}

void comment_runner_advancing(GAME *game, const PLAY_EVENT &event)
{
    // Here the base counts from 1, so the runner is at base - 1; the range check must come before
    // that subscript.
    const int base = event.values[0];
    if (base < 1 || base > 3 || !game->runner[base - 1])
        return;
    PLAYER *runner = game->runner[base - 1];
    if (base >= 2)
        swell_when_home_bats(game, 1);
    if (event.values[1]) {
        // Only a runner from third may draw the fifth phrase, the one that tries to score. The
        // draw runs from 1, hence the - 1: for base 1 a draw of 2 gives the second phrase, tagging
        // up at first.
        const int phrases = base == 3 ? 5 : 4;
        VOND_STRING text(TAG_UP_PHRASES[get_random_number(phrases) - 1]);
        int32_t at = 0;
        text.replace_next("%n", commentary_last_name(runner), &at);
        // The search must start again from the front, as one of the phrases has %b ahead of %n.
        at = 0;
        text.replace_next("%b", RUNNING_BASE_NAMES[base - 1], &at);
        write_phrase(game, text.c_str());
        return;
    }
    const char *phrase = base == 1   ? drawn(GOING_FROM_FIRST_PHRASES)
                         : base == 2 ? drawn(GOING_FROM_SECOND_PHRASES)
                                     : drawn(GOING_FROM_THIRD_PHRASES);
    running_write_named(game, phrase, {{"%n", runner}});
}

void comment_throw_on_runner(GAME *game, const PLAY_EVENT &event)
{
    game->commentary_play_kind = RUNNING_HIT_PLAY_KIND;
    switch (event.values[0]) {
    case 1: throw_on_runner_from_first(game, event); break;
    case 2: throw_on_runner_from_second(game, event); break;
    case 3: throw_on_runner_from_third(game, event); break;
    default: break;
    }
}

void comment_balk(GAME *game, const PLAY_EVENT &)
{
    flush_play_queues(game);
    if (game->balls == 0)
        comment_situation(game);
    crowd_react_for_offense(game, 1);
    write_category(game, TC_BALK, game->pitcher);
}

void comment_wild_pitch(GAME *game, const PLAY_EVENT &)
{
    flush_play_queues(game);
    // The pitch is set up before the crowd reacts and the line is written, so the delivery is told
    // ahead of its result.
    comment_pitch_set_up(game);
    crowd_react_for_offense(game, 1);
    write_category(game, TC_WILD_PITCH);
}

void comment_passed_ball(GAME *game, const PLAY_EVENT &)
{
    flush_play_queues(game);
    comment_pitch_set_up(game);
    crowd_react_for_offense(game, 1);
    write_category(game, TC_PASSED_BALL);
}

void comment_pickoff(GAME *game, const PLAY_EVENT &event)
{
    const int base = event.values[0], result = event.values[1];
    // Both values go into the category sum below, so a value out of range would pick another
    // call's line; these checks are what prevents it.
    if (base < 0 || base > 2 || !game->runner[base] || result < 0 || result > 2)
        return;
    // A runner back safely, result 0, draws no crowd reaction. One picked off third gets intensity
    // 2, where first and second get 1.
    if (result == 1)
        crowd_react_for_defense(game, base == 2 ? 2 : 1);
    else if (result == 2)
        crowd_react_for_offense(game, 1);
    // Expects nine categories in a row, three results for each base: picked off third is 3 * 2 + 1
    // = 7 past the first.
    write_category(game, TC_PICKOFF_FIRST_BACK + 3 * base + result);
}

void comment_catcher_pickoff(GAME *game, const PLAY_EVENT &event)
{
    // Only first base is covered, so the event's base is not read and the runner is taken from
    // first.
    const int result = event.values[1];
    if (!game->runner[0] || result < 0 || result > 2)
        return;
    if (result == 1)
        crowd_react_for_defense(game, 2);
    else if (result == 2)
        crowd_react_for_offense(game, 2);
    write_category(game, TC_CATCHER_PICKOFF_BACK + result);
}
