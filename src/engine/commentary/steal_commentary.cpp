// steal_commentary.cpp - stolen-base attempts: the steal called off, the
// steal itself and, in the regular season, the runner's or the catcher's
// totals so far.
#include "engine/commentary/running_commentary.h"

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/mechanics.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/play_calls.h"
#include "engine/game.h"
#include "engine/game_replay.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Tells a stolen-base attempt in up to two parts: the steal itself, then a sentence with season
// totals. comment_stolen_base chooses by the base tried: second and third share steal_attempt
// through a set of categories, home has its own routine, and a steal called off takes back the
// delivery line. The totals follow in regular-season games only, the runner's after a steal and
// the catcher's otherwise. They are worked out afresh from the player's season statistics,
// allowing for an attempt that isn't in them yet.
constexpr int STEAL_STEAL_OF_SECOND = 1, STEAL_STEAL_OF_THIRD = 2, STEAL_STEAL_OF_HOME = 3, STEAL_STEAL_CALLED_OFF = 4;
constexpr int STEAL_STOLEN = 0, STEAL_CAUGHT = 1;
constexpr int LEAST_ATTEMPTS_TOLD = 3;   // a catcher's record means little before


// %n the catcher, %rto runners he threw out, %sba attempts against him.
constexpr const char *CATCHER_RECORD_PHRASES[] = {
    "%n has thrown out %rto of %sba base stealers.",
    "That's %rto runners caught by %n in %sba attempts.",
    "%n has now nailed %rto of the %sba runners who tried him.",
    "%n has thrown out %rto runners in %sba tries this %ts.",
    "Runners are %sba tries and %rto caught against %n.",
    "%n: %rto thrown out, %sba attempts against him.",
    "That makes %rto caught stealing in %sba tries for %n this %ts.",
    "%n is up to %rto runners thrown out in %sba attempts.",
};
constexpr const char *FIRST_STEAL_PHRASE = "That's the first steal for %n this %ts.";
// %n the runner; %sb his steals, %sbo the same as an ordinal, %sbp his
// attempts.
constexpr const char *STEALS_PHRASES[] = {
    "%n steals his %sbo base this %ts.",
    "That's steal number %sb for %n this %ts.",
    "%n has now stolen %sb bases in %sbp attempts.",
    "%n is %sb for %sbp stealing this %ts.",
    "That's the %sbo stolen base of the %ts for %n.",
    "%n now has %sb steals this %ts.",
    "%n picks up his %sbo steal of the %ts.",
    "Make it %sb stolen bases for %n this %ts.",
    "%n has %sb steals in %sbp tries this %ts.",
    "%n swipes his %sbo bag of the %ts.",
    "That's %sb of %sbp for %n on the bases this %ts.",
    "%n runs his total to %sb steals this %ts.",
    "%n's %sbo steal of the %ts, in %sbp attempts.",
    "%n is now %sb of %sbp on steal attempts.",
};

// The lines that differ between second and third, so one routine can tell both. The initialisers
// below go by position, so a new or moved field changes both sets.
struct STEAL_CATEGORIES {
    int32_t long_form_throw, caught, without_throw, stolen;
};
constexpr STEAL_CATEGORIES STEAL_OF_SECOND_CATEGORIES = {TC_CATCHER_THROW_TO_SECOND, TC_CAUGHT_AT_SECOND,
                                                         TC_STEALS_SECOND_NO_THROW, TC_STOLEN_SECOND};
constexpr STEAL_CATEGORIES STEAL_OF_THIRD_CATEGORIES = {TC_CATCHER_THROW_TO_THIRD, TC_CAUGHT_AT_THIRD,
                                                        TC_STEALS_THIRD_NO_THROW, TC_STOLEN_THIRD};

int32_t league_id_of(const GAME *game)
{
    return game->league ? game->league->league_id : 0;
}

void steal_replace(VOND_STRING *text, const char *placeholder, const char *replacement)
{
    int32_t at = 0;
    text->replace_next(placeholder, replacement, &at);
}

// The runs-start line (or the delivery) a steal called off no longer has;
// its cues go with it.
void remove_delivery_line(GAME *game)
{
    // The index may be out of date or unset, so it is checked against the lines there are. It is
    // cleared in every case; otherwise a second call could remove whichever line had moved into
    // that place.
    const int32_t line = game->pitch_delivery_line;
    if (line >= 0 && line < game->play_pbp_lines.count())
        game->play_pbp_lines.remove(line);
    game->pitch_delivery_line = -1;
}

void steal_attempt(GAME *game, const PLAY_EVENT &event, PLAYER *runner, const STEAL_CATEGORIES &lines)
{
    if (event.values[1] == STEAL_CAUGHT) {
        // About one caught steal in three gets the long telling with throw, slide and out call;
        // the rest are a single line.
        if (!one_in(3)) {
            crowd_react_for_defense(game, 2);
            write_category(game, lines.caught);
            return;
        }
        write_category(game, lines.long_form_throw, runner);
        queue_slide_sound(game);
        write_category(game, TC_RUNNER_SLIDES, runner);
        // The coin is kept because it decides two things: whether the tag is told and which out
        // line follows. TC_TAGGED_OUT_2 comes here only after a told tag.
        const bool plain = coin_flip();
        if (!plain)
            write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
        queue_out_sound(game);
        crowd_react_for_defense(game, 2);
        write_category(game, plain ? TC_TAGGED_OUT : TC_TAGGED_OUT_2, runner);
        return;
    }
    if (event.values[1] != STEAL_STOLEN)
        return;
    // A steal without a throw is told before the long form can be drawn, since that form describes
    // the catcher's throw.
    if (event.values[2] == 1) {
        crowd_react_for_offense(game, 1);
        write_category(game, lines.without_throw);
        return;
    }
    if (!one_in(3)) {
        crowd_react_for_offense(game, 2);
        write_category(game, lines.stolen);
        return;
    }
    write_category(game, lines.long_form_throw, runner);
    queue_slide_sound(game);
    write_category(game, TC_RUNNER_SLIDES, runner);
    const bool standing = coin_flip();
    if (!standing)
        write_category(game, TC_TAG_ATTEMPT, fielder_at(game, game->throw_target));
    queue_safe_sound(game);
    crowd_react_for_offense(game, 2);
    write_category(game, standing ? TC_SAFE_STANDING : TC_SAFE_AFTER_TAG, runner);
}

// False when the squeeze's runner was caught and the call has ended.
bool steal_of_home(GAME *game, const PLAY_EVENT &event, PLAYER *runner)
{
    const bool caught = event.values[1] == STEAL_CAUGHT;
    // A runner stealing home on a bunt pitch is the squeeze, and here the bunt is told as missed.
    // Safe returns true, so totals may follow; caught returns false and the caller skips them.
    if (game->bunt_this_pitch) {
        comment_pitch_set_up(game);
        write_category(game, TC_BUNT_MISSED);
        if (!caught)
            return true;
        write_phrase_with(game, get_random_number(2) == 1 ? "%n is a dead duck..." : "%n is caught...", "%n",
                          commentary_last_name(runner));
        write_phrase_with(game, "%n tags him for the out!", "%n", commentary_last_name(fielder_at(game, FP_CATCHER)));
        crowd_react_for_defense(game, 2);
        return false;
    }
    if (caught) {
        crowd_react_for_defense(game, 2);
        write_category(game, TC_CAUGHT_STEALING_HOME);
    } else if (event.values[1] == STEAL_STOLEN) {
        crowd_react_for_offense(game, 3);
        write_category(game, TC_STEALS_HOME);
    }
    return true;
}

// The engine credits the attempt to the season's lines before it tells it:
// where it has (the player has this season's line), it is not added again.
void catcher_record(GAME *game, bool thrown_out)
{
    PLAYER *catcher = fielder_at(game, FP_CATCHER);
    if (!catcher)
        return;
    // Must run before the totals are read, as it brings fielding_totals and the current season's
    // line up to date.
    catcher->calc_season_fielding_stats(league_id_of(game), 0, 0, FP_CATCHER, -1);
    const bool counted = catcher->cur_season_fielding_line != nullptr;
    // With 4 attempts and 1 caught in the totals and no line for this season, an attempt now
    // thrown out makes 5 and 2; with a line, 4 and 1 stand as they are.
    const int32_t attempts = catcher->fielding_totals.sba + (counted ? 0 : 1);
    const int32_t caught = catcher->fielding_totals.rto + (thrown_out && !counted ? 1 : 0);
    // Tested after the adjustment, so 2 on the books plus an uncounted present one is enough.
    if (attempts < LEAST_ATTEMPTS_TOLD)
        return;
    VOND_STRING text(drawn(CATCHER_RECORD_PHRASES));
    steal_replace(&text, "%ts", "season");
    steal_replace(&text, "%n", commentary_last_name(catcher));
    steal_replace(&text, "%rto", long_to_text(caught));
    steal_replace(&text, "%sba", long_to_text(attempts));
    write_phrase(game, text.c_str());
}

void runner_record(GAME *game, PLAYER *runner)
{
    if (!runner)
        return;
    runner->calc_season_batting_stats(league_id_of(game), 0, 0, SPLIT_OVERALL, -1);
    const bool counted = runner->cur_season_batting_line != nullptr;
    // The routine is called only after a successful steal, so an uncounted one adds a steal and,
    // through it, an attempt: 9 steals and 2 caught become 10 in 12.
    const int32_t steals = runner->batting_totals.sb + (counted ? 0 : 1);
    const int32_t attempts = steals + runner->batting_totals.cs;
    VOND_STRING text(steals == 1 ? FIRST_STEAL_PHRASE : drawn(STEALS_PHRASES));
    // The longer placeholders first, so that none is taken for "%sb".
    steal_replace(&text, "%ts", "season");
    steal_replace(&text, "%n", commentary_last_name(runner));
    // With 10 steals, filling %sb first would turn %sbo into 10o and %sbp into 10p.
    steal_replace(&text, "%sbo", long_to_ordinal_text(steals));
    steal_replace(&text, "%sbp", long_to_text(attempts));
    steal_replace(&text, "%sb", long_to_text(steals));
    write_phrase(game, text.c_str());
}

}   // namespace

void comment_stolen_base(GAME *game, const PLAY_EVENT &event)
{
    const int base = event.values[0];
    if (base == STEAL_STEAL_CALLED_OFF) {
        // Done whoever is batting, while the line saying the steal is off is written only for a
        // side with human_offense set.
        remove_delivery_line(game);
        if (game->human_offense[game->batting_side])
            write_category(game, TC_STEAL_CALLED_OFF, game->steal_called_off_runner);
        return;
    }
    // Guards the subscript below: bases 1 to 3 become runners 0 to 2.
    if (base < STEAL_STEAL_OF_SECOND || base > STEAL_STEAL_OF_HOME)
        return;
    PLAYER *runner = game->runner[base - 1];
    if (base == STEAL_STEAL_OF_SECOND)
        steal_attempt(game, event, runner, STEAL_OF_SECOND_CATEGORIES);
    else if (base == STEAL_STEAL_OF_THIRD)
        steal_attempt(game, event, runner, STEAL_OF_THIRD_CATEGORIES);
    else if (!steal_of_home(game, event, runner))
        return;
    // Both records speak of season totals, so games of another type, or without a schedule entry,
    // stop here.
    if (!game->scheduled_game || game->scheduled_game->game_type != GT_REGULAR)
        return;
    if (event.values[1] == STEAL_STOLEN)
        runner_record(game, runner);
    else
        catcher_record(game, event.values[1] == STEAL_CAUGHT);
}
