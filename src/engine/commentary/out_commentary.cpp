// out_commentary.cpp - the calls of ground-ball and fly outs, double plays
// and triple plays. The errors have their own file.
#include "engine/commentary/out_commentary.h"

#include "engine/commentary/ball_in_play.h"
#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "engine/model/hit_zones.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// The grounders' kinds.
constexpr int ORDINARY_GROUNDER = 1, PITCHER_COVERS = 2, OFF_THE_PITCHER = 4, FIELDER_ALONE = 5,
              PLAY_ON_RUNNER = 6;
// The double plays' kinds.
constexpr int DOUBLED_OFF_ALONE = 0, DOUBLED_OFF_ON_THROW = 1, HOME_TO_FIRST = 17, AROUND_THE_HORN = 18,
              STEPS_ON_SECOND = 19, PIVOT_RELAY = 20, FIRST_TO_SECOND = 21, THIRD_TO_FIRST = 22,
              RARE_DOUBLE_PLAY = 24;
// The triple plays' kinds.
constexpr int TRIPLE_PLAY_IN_THE_AIR = 2, UNASSISTED_TRIPLE_PLAY = 3, TRIPLE_PLAY_ON_THE_GROUND = 23;

constexpr const char *DOUBLE_PLAY_CALLS[] = {"They turn the double play!", "It's a double play!", "Double play!"};
constexpr const char *STEPS_ON_SECOND_PHRASES[] = {
    "he steps on the bag for one...",
    "he touches second himself for one...",
    "he takes it to second on his own for one...",
};
// %n: the pivot man at second.
constexpr const char *RELAY_PHRASES[] = {
    "%n with the throw back to first...",
    "%n turns and fires to first...",
    "%n relays it on to first...",
};
constexpr const char *FIRST_OUT_AT_FIRST_PHRASES[] = {
    "he takes it to first for one...",
    "he steps on first for one...",
    "he gets the out at first himself...",
};
// Shared by the double play that starts at third and the triple play on the ground, both of which
// take their first out there.
constexpr const char *FIRST_OUT_AT_THIRD_PHRASES[] = {
    "he takes it to third for one...",
    "he steps on third for one...",
    "he gets the force at third himself...",
};
constexpr const char *TRIPLE_PLAY_CALLS[] = {
    "They turn the triple play! Amazing!",
    "Triple play! You don't see that very often!",
    "That's three outs on one swing! A triple play!",
};
// [%game fielder2]: the fielder at second, [%game base1]: the runner from first.
constexpr const char *BREAKUP_PHRASES[] = {
    "[%game fielder2] jumps to avoid the sliding runner...(nl)and hangs on to the ball.",
    "but no relay from [%game fielder2]...(nl)as [%game base1] slides in hard...(nl)and prevents the throw.",
    "[%game base1] goes in hard at second...(nl)and [%game fielder2] can't get the throw off.",
    "[%game fielder2] is knocked off his feet by [%game base1]...(nl)no throw to first.",
    "a hard slide by [%game base1]...(nl)breaks up the double play.",
    "[%game fielder2] has to hold the ball...(nl)as [%game base1] takes him out at second.",
    "[%game base1] barrels into second...(nl)and there's no relay.",
    "[%game fielder2] gets tangled up with the runner...(nl)and can't make the throw.",
    "good hard slide by [%game base1]...(nl)[%game fielder2] never gets a chance to throw.",
    "[%game fielder2] pulls up...(nl)with [%game base1] sliding right at him.",
    "[%game base1] takes out the pivot man...(nl)and the batter is safe at first.",
};
// [%game batter]: the batter.
constexpr const char *BEAT_THE_THROW_PHRASES[] = {
    "[%game batter] hustled to beat the throw.",
    "[%game batter] got out of the box quickly...(nl)to beat the relay throw.",
    "[%game batter] just beats the relay to the bag.",
    "[%game batter] was running hard all the way...(nl)and he's there in time.",
    "the relay is a step late...(nl)[%game batter] beats it out.",
    "[%game batter] won't be doubled up...(nl)he's safe by a step.",
};
constexpr const char *BASE_WORDS[] = {" first...", " second...", " third..."};

bool is_close_late_game(const GAME *game)
{
    // A game without a schedule entry does not count as close and late, so its short forms depend
    // on the bases and the draw alone.
    return game->scheduled_game && game->scheduled_game->innings >= 9 && game_margin_within(game, 2);
}

bool takes_short_form(const GAME *game)
{
    // With runners on, or late in a close game, the play is told in full. The draw comes last and
    // is made only when the other two tests pass, so about one in three of the remaining plays is
    // shortened.
    return game->bases_empty() && !is_close_late_game(game) && one_in(3);
}

void short_form_cues(GAME *game)
{
    // A short form is a single text in place of the ball, fielder and throw calls, so the crowd
    // and the bat are queued here ahead of it.
    swell_when_home_bats(game, 1);
    queue_hit_sound(game, false);
}

int32_t short_grounder_category(int fielder)
{
    switch (fielder) {
    case FP_PITCHER: return TC_SHORT_GROUNDER_PITCHER;
    case FP_CATCHER: return TC_SHORT_GROUNDER_CATCHER;
    case FP_SECOND_BASE: return TC_SHORT_GROUNDER_SECOND;
    case FP_THIRD_BASE: return TC_SHORT_GROUNDER_THIRD;
    case FP_SHORTSTOP: return TC_SHORT_GROUNDER_SHORTSTOP;
    default: return 0;   // the first baseman has no short form here
    }
}

// Kept apart from ordinary_grounder because a ball off the pitcher has its own opening phrases and
// joins the telling only at this point.
void fielding_trio(GAME *game, int kind)
{
    comment_fielder_play(game);
    comment_throw_to_first(game, kind);
    comment_ground_ball_fielded(game, kind, false);
}

void ordinary_grounder(GAME *game, int kind, int32_t short_form)
{
    // The caller picks the short text, so that a pitcher covering first gets his own while the
    // full telling stays the same for both kinds.
    if (!takes_short_form(game)) {
        comment_ball_off_bat(game);
        fielding_trio(game, kind);
        return;
    }
    short_form_cues(game);
    if (short_form)
        write_category(game, short_form);
}

void fielder_takes_the_out(GAME *game, const PLAY_EVENT &event)
{
    const int kind = event.values[1];
    // Tested before anything else is said, since this text replaces the whole telling. Only the
    // first baseman has it; the other fielders always get the full call.
    if (game->fielder == FP_FIRST_BASE && takes_short_form(game)) {
        short_form_cues(game);
        write_category(game, TC_SHORT_GROUNDER_FIRST_ALONE);
        return;
    }
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    // The catcher is tested before values[3], so his play is told as a step on the plate whatever
    // that value says.
    if (game->fielder == FP_CATCHER) {
        write_phrase(game, "and gets back to step on the plate...");
        comment_ground_ball_fielded(game, kind, false);
    } else if (event.values[3]) {
        // values[3] set means a tag and not a step on the base. Kind 1 is the batter himself, who
        // is named along with the fielder; any other kind is told as "the runner".
        crowd_react_for_defense(game, 0);
        if (kind == 1) {
            write_joined(game, {commentary_last_name(game->batter), " is tagged for the out..."});
            write_joined(game, {commentary_last_name(fielder_at(game, game->fielder)), " got to the line quickly..."});
        } else {
            write_phrase(game, "he tags the runner for the out...");
        }
    } else {
        // Each later phrase needs another flip, so with an even coin the four come up in 1/2, 1/4,
        // 1/8 and 1/8 of the calls.
        const char *phrase = coin_flip()   ? "he takes it to the bag himself..."
                             : coin_flip() ? "he steps on the base..."
                             : coin_flip() ? "he goes to the bag himself..."
                                           : "takes it to the bag himself...";
        write_phrase(game, phrase);
        comment_ground_ball_fielded(game, kind, true);
    }
}

void play_on_runner(GAME *game, const PLAY_EVENT &event)
{
    // The same number finds the runner and goes to the throw call, so the man named and the throw
    // described come from one source. Changing one use means changing the other.
    const int slot = event.values[1];
    PLAYER *runner = player_in_slot(game, slot);
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    comment_throw_to_first(game, slot);
    if (game->fielder == FP_CATCHER && slot == 1 && one_in(300)) {
        queue_ooh_sound(game);
        write_phrase_with(game, "it hits %n in the back!", "%n", commentary_last_name(game->batter));
        write_phrase(game, "he's safe!");
        queue_out_sound(game);
        write_phrase(game, "Wait a minute... the ump calls him out!");
        write_phrase(game, "Called out for running inside the baseline!");
        return;
    }
    // Only a value of 1 brings the slide and the tag attempt; the result below is told either way.
    // The man with the tag is the one at throw_target, not the one who fielded the ball.
    if (event.values[3] == 1) {
        queue_slide_sound(game);
        write_category(game, TC_RUNNER_SLIDES, runner);
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
    }
    // 1 means the runner is safe, and any other value calls him out. The umpire's sound and the
    // crowd are queued before the words.
    if (event.values[2] == 1) {
        queue_safe_sound(game);
        crowd_react_for_offense(game, 1);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
    } else {
        queue_out_sound(game);
        crowd_react_for_defense(game, 0);
        write_category(game, coin_flip() ? TC_TAGGED_OUT : TC_TAGGED_OUT_2, runner);
    }
}

// The engine clears first base before it tells a double play that failed.
PLAYER *runner_from_first(const GAME *game)
{
    // Without the fallback to the runner noted before the play, a breakup would name nobody, since
    // a null player becomes an empty name.
    return game->runner[0] ? game->runner[0] : game->runner_before[0];
}

void run_check(GAME *game)
{
    // With nobody out, two outs leave the inning alive and the man on third can score, unless he
    // was held. With one out already the double play ends the inning and no run is told. The mark
    // in run_scores_said records that this run has been mentioned.
    if (game->outs == 0 && game->runner[2] && !game->third_runner_held) {
        write_category(game, TC_RUN_SCORES_ON_DOUBLE_PLAY);
        game->run_scores_said = 1;
    }
}

void relay_line(GAME *game)
{
    // A fielder range of 3 or more always gets the spectacular text. Otherwise the batter must be
    // faster than 120, and even then the draw allows it only one time in three.
    const bool spectacular = game->fielder_range > 2 || (batter_speed(game) > 120 && one_in(3));
    write_category(game, spectacular ? TC_DOUBLE_PLAY_RELAY_SPECTACULAR : TC_DOUBLE_PLAY_RELAY);
}

void relay_for_the_second_out(GAME *game)
{
    crowd_react_for_defense(game, 1);
    queue_out_sound(game);
    relay_line(game);
}

// The end of a play that got one out but not the batter. It tells no throw, so each caller must
// describe the ball going to first beforehand.
void safe_at_first_ending(GAME *game)
{
    queue_safe_sound(game);
    boo_when_visitors_bat(game);
    write_category(game, TC_SAFE_AFTER_TAG, game->batter);
    if (coin_flip())
        comment_beat_the_throw(game);
}

void breakup(GAME *game)
{
    crowd_react_for_defense(game, 0);
    // The man at second is read from throw_target, so this suits only plays whose first throw or
    // step goes to second.
    comment_double_play_breakup(game, fielder_at(game, game->throw_target), runner_from_first(game));
}

// The batter's side of a play at first that turned two, or did not.
void only_first_out_or_relay(GAME *game, const PLAY_EVENT &event, void (*relay)(GAME *))
{
    // values[3] set means the second out was not made, and values[4] says why: 1 when the sliding
    // runner prevented the throw, anything else when the throw was made and the batter beat it.
    // The pivot is told only in the second case, as a breakup has no relay.
    if (event.values[3]) {
        if (event.values[4] == 1)
            breakup(game);
        else {
            write_category(game, TC_DOUBLE_PLAY_PIVOT);
            safe_at_first_ending(game);
        }
        return;
    }
    relay(game);
}

void doubled_off_alone(GAME *game, const PLAY_EVENT &event)
{
    write_phrase(game, "the runner tries to get back...");
    // values[2] set means the runner got back. The telling then stops before the crowd and the
    // double play call, because no second out was made.
    if (event.values[2]) {
        write_phrase(game, "but he makes it back safely...");
        return;
    }
    crowd_react_for_defense(game, 0);
    ooh_when_home_bats(game);
    write_joined(game, {commentary_last_name(fielder_at(game, game->fielder)),
                        coin_flip() ? " tags him for the double play!" : " steps on the base for the double play!"});
    write_category(game, TC_VERY_HARD_PLAY);
}

void doubled_off_on_throw(GAME *game, const PLAY_EVENT &event)
{
    write_phrase(game, "the runner tries to get back...");
    const int base = event.values[1];
    // The base is used below as an index and as an offset into the text categories, so a value
    // outside 1 to 3 skips the throw and leaves the runner unnamed.
    const bool known_base = base >= 1 && base <= 3;
    if (known_base) {
        const PLAYER *thrower = fielder_at(game, game->fielder);
        // Positions up to the shortstop are infielders, who throw by name when one is found and
        // through a text category otherwise. Outfielders have categories of their own.
        if (game->fielder <= FP_SHORTSTOP && thrower)
            write_joined(game, {commentary_last_name(thrower), coin_flip() ? " throws to " : " fires to ",
                                BASE_WORDS[base - 1]});
        else if (game->fielder <= FP_SHORTSTOP)
            write_category(game, TC_THROW_TO_FIRST_BASEMAN + base - 1);
        else
            write_category(game, TC_OUTFIELD_THROW_TO_FIRST + base - 1);
    }
    PLAYER *runner = known_base ? game->runner[base - 1] : nullptr;
    if (event.values[2]) {
        // Half of the safe calls end with this phrase alone, without the umpire's sound, the crowd
        // or the runner's name.
        if (coin_flip()) {
            write_phrase(game, "but the throw is late. He's back safely...");
            return;
        }
        queue_safe_sound(game);
        boo_when_visitors_bat(game);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
        return;
    }
    crowd_react_for_defense(game, 1);
    queue_out_sound(game);
    ooh_when_home_bats(game);
    write_category(game, coin_flip() ? TC_TAGGED_OUT_2 : TC_TAGGED_OUT, runner);
    write_phrase(game, drawn(DOUBLE_PLAY_CALLS));
    write_category(game, TC_VERY_HARD_PLAY);
}

void home_to_first(GAME *game, const PLAY_EVENT &event)
{
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    // A catcher makes the first out himself by stepping on the plate; anyone else has to throw,
    // and values[1] tells the throw call where.
    if (game->fielder == FP_CATCHER)
        write_phrase(game, "and gets back to step on the plate...");
    else
        comment_throw_to_first(game, event.values[1]);
    comment_ground_ball_fielded(game, event.values[1], false);
    // 1 means the out at home stands alone. values[4] of 1 then says that the catcher never threw
    // to first; otherwise the throw is told and the batter beats it.
    if (event.values[3] == 1) {
        if (event.values[4] == 1) {
            write_joined(game, {commentary_last_name(fielder_at(game, FP_CATCHER)),
                                " has no chance, though...(nl)for the double play at first..."});
            return;
        }
        write_phrase(game, "the throw to first...");
        write_category(game, TC_SAFE_AFTER_TAG, game->batter);
        write_phrase(game, "No double play...(nl)but they did get that out at home...");
        return;
    }
    write_phrase(game, "the throw to first...");
    crowd_react_for_defense(game, 1);
    queue_out_sound(game);
    write_category(game, TC_DOUBLE_PLAY_RELAY_SPECTACULAR);
    write_phrase(game, coin_flip() ? "Heads-up play..." : "they turn an amazing double play!");
}

void around_the_horn(GAME *game, const PLAY_EVENT &event)
{
    const int fielder = game->fielder;
    // The short texts tell a finished double play, so they are used only when values[3] is 0, the
    // play was not a hard one and the fielder is the second baseman, third baseman or shortstop.
    // The range test relies on those three positions being numbered in a row.
    if (event.values[3] == 0 && game->fielder_range <= 2 && fielder >= FP_SECOND_BASE && fielder <= FP_SHORTSTOP
        && coin_flip()) {
        crowd_react_for_defense(game, 1);
        queue_hit_sound(game, false);
        swell_when_home_bats(game, 1);
        // The test above lets just three positions through, so the last choice can only be the
        // second baseman.
        write_category(game, fielder == FP_THIRD_BASE ? TC_SHORT_DOUBLE_PLAY_THIRD
                             : fielder == FP_SHORTSTOP ? TC_SHORT_DOUBLE_PLAY_SHORTSTOP
                                                       : TC_SHORT_DOUBLE_PLAY_SECOND);
        run_check(game);
        return;
    }
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    write_category(game, TC_DOUBLE_PLAY_START);
    // The lambda gets the game as an argument and captures nothing, which is what allows it to be
    // passed as a plain function pointer. It runs only when both outs were made.
    only_first_out_or_relay(game, event, [](GAME *g) {
        write_category(g, TC_DOUBLE_PLAY_PIVOT);
        relay_for_the_second_out(g);
        if (g->fielder_range >= 3)
            write_category(g, TC_VERY_HARD_PLAY);
        run_check(g);
    });
}

void steps_on_second(GAME *game, const PLAY_EVENT &event)
{
    // As in around_the_horn, a failed double play or a range above 2 rules out the short text, and
    // a coin decides the rest.
    if (event.values[3] == 0 && game->fielder_range <= 2 && coin_flip()) {
        queue_hit_sound(game, false);
        swell_when_home_bats(game, 1);
        if (game->fielder == FP_SHORTSTOP)
            write_category(game, TC_SHORT_FORCE_SHORTSTOP);
        else if (game->fielder == FP_SECOND_BASE)
            write_category(game, TC_SHORT_FORCE_SECOND);
        crowd_react_for_defense(game, 0);
        run_check(game);
        return;
    }
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    write_phrase(game, drawn(STEPS_ON_SECOND_PHRASES));
    if (event.values[3]) {
        // This does not go through only_first_out_or_relay because the fielder took the first out
        // himself: the late ball is told as his own throw to first, not as another man's pivot.
        if (event.values[4] == 1) {
            breakup(game);
        } else {
            write_category(game, TC_THROW_TO_FIRST_BASEMAN);
            safe_at_first_ending(game);
        }
        return;
    }
    write_category(game, TC_DOUBLE_PLAY_PIVOT);
    relay_for_the_second_out(game);
    run_check(game);
}

void pivot_relay(GAME *game, const PLAY_EVENT &event)
{
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    write_category(game, TC_DOUBLE_PLAY_START);
    // The phrase and the pivot man are settled before the branch because the safe and the out
    // endings both use them; a breakup uses neither.
    const char *relay = drawn(RELAY_PHRASES);
    const char *pivot_name = commentary_last_name(fielder_at(game, game->throw_target));
    if (event.values[3]) {
        if (event.values[4] == 1) {
            breakup(game);
            return;
        }
        write_phrase_with(game, relay, "%n", pivot_name);
        safe_at_first_ending(game);
        return;
    }
    write_phrase_with(game, relay, "%n", pivot_name);
    relay_for_the_second_out(game);
    // Built from position numbers in the order the ball travels: fielder 6, throw_target 4 and
    // relay_target 3 give "They turned a 6-4-3 double play!"
    VOND_STRING call("They turned a ");
    call.append(long_to_text(game->fielder));
    call.append("-");
    call.append(long_to_text(game->throw_target));
    call.append("-");
    call.append(long_to_text(game->relay_target));
    call.append(" double play!");
    write_phrase(game, call.c_str());
    run_check(game);
}

void first_to_second(GAME *game, const PLAY_EVENT &event)
{
    PLAYER *runner = runner_from_first(game);
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    // Once the batter is out at first the runner is no longer forced, so this play goes on with a
    // slide and a tag attempt at second where the others have a relay.
    write_phrase(game, drawn(FIRST_OUT_AT_FIRST_PHRASES));
    write_category(game, TC_THROW_KIND_2);
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, runner);
    write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
    // Here values[3] set means the runner from first is safe at second; the batter's out already
    // stands.
    if (event.values[3]) {
        queue_safe_sound(game);
        boo_when_visitors_bat(game);
        write_category(game, TC_SAFE_AFTER_TAG, runner);
        return;
    }
    crowd_react_for_defense(game, 1);
    queue_out_sound(game);
    write_category(game, coin_flip() ? TC_TAGGED_OUT_2 : TC_TAGGED_OUT, runner);
    write_phrase(game, drawn(DOUBLE_PLAY_CALLS));
    write_category(game, TC_VERY_HARD_PLAY);
    run_check(game);
}

void third_to_first(GAME *game, const PLAY_EVENT &event)
{
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    // The fielder makes the first out at third himself, so only the long throw to first is left
    // and no pivot man is named.
    write_phrase(game, drawn(FIRST_OUT_AT_THIRD_PHRASES));
    write_category(game, TC_THROW_TO_FIRST_BASEMAN);
    if (event.values[3])
        safe_at_first_ending(game);
    else
        relay_for_the_second_out(game);
}

void write_with_names(GAME *game, const char *phrase, const char *fielder_name, const char *runner_name)
{
    VOND_STRING text(phrase);
    int32_t position = 0;
    text.replace_next("[%game fielder2]", fielder_name, &position);
    // Started again from the front because the runner may come first, as in "[%game base1] goes in
    // hard at second...(nl)and [%game fielder2] can't get the throw off." Searching on from the
    // fielder's place would miss him.
    position = 0;
    text.replace_next("[%game base1]", runner_name, &position);
    write_phrase(game, text.c_str());
}

void triple_play_on_the_ground(GAME *game, const PLAY_EVENT &event)
{
    comment_ball_off_bat(game);
    comment_fielder_play(game);
    queue_crowd_reaction(1, game);
    write_phrase(game, drawn(FIRST_OUT_AT_THIRD_PHRASES));
    write_category(game, TC_THROW_KIND_2);
    write_category(game, TC_FIELDED + 1);
    write_category(game, TC_DOUBLE_PLAY_PIVOT);
    // values[1] set means the batter reached first after the outs at third and second, so the play
    // ends as two outs and half the time adds a remark on the near miss.
    if (event.values[1]) {
        queue_safe_sound(game);
        crowd_react_for_defense(game, 1);
        queue_ooh_sound(game);
        write_category(game, TC_SAFE_AFTER_TAG, game->batter);
        if (coin_flip())
            write_phrase(game, coin_flip() ? "Good hustle! Almost a triple play!"
                                           : "He got down the line quick enough to avoid the triple play!");
        return;
    }
    queue_out_sound(game);
    crowd_react_for_defense(game, 3);
    write_category(game, TC_DOUBLE_PLAY_RELAY_SPECTACULAR);
    write_phrase(game, drawn(TRIPLE_PLAY_CALLS));
    write_category(game, TC_VERY_HARD_PLAY);
}

void triple_play_in_the_air(GAME *game, int kind)
{
    // The catch is the first out and is told like a fly out's; the branches below add the two outs
    // on the runners.
    comment_ball_in_air(game);
    comment_ball_direction(game, air_direction_kind(game));
    comment_fielders_converge(game);
    comment_catch(game);
    queue_crowd_reaction(kind == TRIPLE_PLAY_IN_THE_AIR ? 1 : 2, game);
    write_phrase(game, "the runners are way too far off the bases...");
    if (kind == UNASSISTED_TRIPLE_PLAY) {
        write_phrase(game, "he steps on second base for the second out...");
        write_phrase(game, "chases the runner coming from first...");
        crowd_react_for_defense(game, 3);
        write_phrase(game, "AND TAGS HIM FOR THE UNASSISTED TRIPLE PLAY!");
    } else if (game->fielder == game->throw_target) {
        write_phrase(game, "he steps on second base for the second out...");
        write_category(game, TC_THROW_TO_FIRST_BASEMAN);
        crowd_react_for_defense(game, 3);
        write_phrase(game, "OUT AT FIRST! A TRIPLE PLAY!");
    } else {
        write_category(game, TC_OUTFIELD_THROW_TO_SECOND);
        write_category(game, TC_FIELDED + 1);
        write_category(game, TC_THROW_TO_FIRST_BASEMAN);
        crowd_react_for_defense(game, 1);
        write_phrase(game, "OUT! A TRIPLE PLAY!");
    }
    write_category(game, TC_VERY_HARD_PLAY);
}

}   // namespace

void comment_grounder(GAME *game, const PLAY_EVENT &event)
{
    // The pitch and the swing open every grounder, so an unknown kind still gets these two calls
    // and nothing more.
    comment_pitch_set_up(game);
    comment_swing(game);
    switch (event.values[0]) {
    case ORDINARY_GROUNDER: ordinary_grounder(game, event.values[1], short_grounder_category(game->fielder)); break;
    case PITCHER_COVERS: ordinary_grounder(game, event.values[1], TC_SHORT_GROUNDER_PITCHER_COVERS); break;
    // Here the opening phrases stand in for comment_ball_off_bat, and the fielder named is the one
    // who picks up the deflected ball, not the pitcher. This kind has no short form.
    case OFF_THE_PITCHER:
        write_phrase(game, "hard grounder up the middle...");
        queue_ooh_sound(game);
        write_phrase(game, "it hits the pitcher!");
        write_joined(game, {"The ball deflects to ", commentary_last_name(fielder_at(game, game->fielder)), "..."});
        fielding_trio(game, event.values[1]);
        break;
    case FIELDER_ALONE: fielder_takes_the_out(game, event); break;
    case PLAY_ON_RUNNER: play_on_runner(game, event); break;
    default: break;
    }
}

void comment_fly_out(GAME *game, const PLAY_EVENT &)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    // Only an easy fly to an outfielder at depth 2 may be shortened, one time in three; line
    // drives, hard plays and other depths are told in full.
    if (game->fielder_range <= 2 && game->batted_ball_type == BB_FLYBALL && is_fielded_by_outfielder(game)
        && game->ball_depth == 2 && one_in(3)) {
        queue_hit_sound(game, false);
        swell_when_home_bats(game, 1);
        // The outfield texts follow the order of the positions, left, center and right: a center
        // fielder is one past FP_LEFT_FIELD and gets the second.
        write_category(game, TC_SHORT_FLY_LEFT + game->fielder - FP_LEFT_FIELD);
        return;
    }
    comment_ball_in_air(game);
    // A line drive to the pitcher is on him at once, so the ball's direction and the converging
    // fielders are left out and the catch follows directly.
    if (game->batted_ball_type != BB_LINE_DRIVE || game->fielder != FP_PITCHER) {
        comment_ball_direction(game, air_direction_kind(game));
        comment_fielders_converge(game);
    }
    comment_catch(game);
}

void comment_double_play(GAME *game, const PLAY_EVENT &event)
{
    const int kind = event.values[0];
    // Set for every kind before anything is told: the doubled-off kinds 0 and 1 give 5, the kinds
    // from 17 up give 4. A new kind numbered below 17 would be counted with the doubled-off ones.
    game->commentary_play_kind = kind < HOME_TO_FIRST ? 5 : 4;
    // The doubled-off tellings begin with the runner trying to get back, after the ball has been
    // hit, so a pitch and a swing here would be out of place.
    if (kind != DOUBLED_OFF_ALONE && kind != DOUBLED_OFF_ON_THROW) {
        comment_pitch_set_up(game);
        comment_swing(game);
    }
    switch (kind) {
    case DOUBLED_OFF_ALONE: doubled_off_alone(game, event); break;
    case DOUBLED_OFF_ON_THROW: doubled_off_on_throw(game, event); break;
    case HOME_TO_FIRST: home_to_first(game, event); break;
    case AROUND_THE_HORN: around_the_horn(game, event); break;
    case STEPS_ON_SECOND: steps_on_second(game, event); break;
    case PIVOT_RELAY: pivot_relay(game, event); break;
    case FIRST_TO_SECOND: first_to_second(game, event); break;
    case THIRD_TO_FIRST: third_to_first(game, event); break;
    // One text covers the whole play, so none of the event's other values are read.
    case RARE_DOUBLE_PLAY:
        crowd_react_for_defense(game, 2);
        write_category(game, TC_RARE_DOUBLE_PLAY);
        break;
    default: break;
    }
}

void comment_triple_play(GAME *game, const PLAY_EVENT &event)
{
    comment_pitch_set_up(game);
    comment_swing(game);
    const int kind = event.values[0];
    // The ground kind takes the whole event, because values[1] decides whether the third out was
    // made; the kinds in the air always end in three outs and need only their number.
    if (kind == TRIPLE_PLAY_ON_THE_GROUND)
        triple_play_on_the_ground(game, event);
    else if (kind == TRIPLE_PLAY_IN_THE_AIR || kind == UNASSISTED_TRIPLE_PLAY)
        triple_play_in_the_air(game, kind);
}

void comment_double_play_breakup(GAME *game, PLAYER *fielder_at_second, PLAYER *runner_from_first)
{
    write_with_names(game, drawn(BREAKUP_PHRASES), commentary_last_name(fielder_at_second),
                     commentary_last_name(runner_from_first));
}

void comment_beat_the_throw(GAME *game)
{
    write_phrase_with(game, drawn(BEAT_THE_THROW_PHRASES), "[%game batter]", commentary_last_name(game->batter));
}
