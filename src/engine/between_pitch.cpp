// between_pitch.cpp - introductions, balks, pick-offs, steals, wild pitches
// and passed balls.
#include "engine/between_pitch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/error_plays.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_records.h"
#include "engine/links/commentary.h"
#include "engine/model/engine_draw.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

constexpr int STEAL_SUMMARY = 12;
constexpr int BETWEEN_PITCH_INJURY_RUNNING = 1;
constexpr int INJURY_STEALING = 2;
constexpr int PITCHER = 1, BETWEEN_PITCH_CATCHER = 2, FIRST = 3, SECOND = 4, THIRD = 5, BETWEEN_PITCH_SHORTSTOP = 6;
// The three throw orders run 4 to 6 in base order, so pickoff_throw can subtract 4 to get the
// runner's index, 0 for first to 2 for third.
constexpr int32_t BETWEEN_PITCH_PO_THROW_TO_FIRST = 4, BETWEEN_PITCH_PO_THROW_TO_THIRD = 6, BETWEEN_PITCH_PO_PITCH_OUT = 9;
// BO_STEAL_SECOND to BO_STEAL_HOME are consecutive for the same reason: subtracting 6 gives the
// base the stealing runner stands on, so 7 means the runner on second.
constexpr int32_t BO_STEAL_SECOND = 6, BO_STEAL_HOME = 8, BO_RUN_AND_HIT = 13;
constexpr int32_t SHIFT_LEFT = 7, SHIFT_RIGHT = 8;
constexpr int32_t FASTBALL = 1, SLIDER = 2, SINKER = 7;
// Results of a pick-off or a catcher's throw in the commentary.
constexpr int SAFE = 0, OUT = 1, THROWN_AWAY = 2;
// A steal's event: the base stolen (1 second, 2 third, 3 home, 4 the steal
// called off), caught, nobody threw, the pitch was strike three.
constexpr int STEAL_OF_HOME = 3, STEAL_CALLED_OFF = 4;
constexpr int STOLEN = 0, CAUGHT = 1;
// The catcher's throw behind a runner goes to first base.
constexpr int THROW_TO_FIRST = 0;
// The league's steal level; the league record keeps none, so the
// engine's own rates hold.
constexpr int STEAL_LEVEL = 0;

void add_seconds(GAME *game, int32_t seconds)
{
    game->elapsed_seconds += seconds;
}

void count(ENGINE_EVENT kind)
{
    // Counters live in the loaded database; with none loaded the event goes uncounted and play
    // continues.
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.events[kind];
}

bool regular_season(const GAME *game)
{
    return game->scheduled_game->game_type == GT_REGULAR;
}

bool pitcher_left(const GAME *game)
{
    // A missing pitcher counts as right-handed.
    return game->pitcher && game->pitcher->throws == 2;
}

int32_t hold(const GAME *game)
{
    // A missing pitcher holds nobody: 0 leaves the runner's own ratings unreduced where hold is
    // subtracted.
    return game->pitcher ? game->pitcher->true_pitching_ratings.misc.hold : 0;
}

int32_t speed(const PLAYER *player)
{
    return player ? player->running_ratings.speed : 0;
}

int32_t stealing(const PLAYER *player)
{
    return player ? player->running_ratings.stealing : 0;
}

// Combines an engine setting with the league modifier named by the member pointer, rounding to an
// integer. A setting of 100 with a modifier of 1.2 gives 120; without a league the setting stands
// unchanged.
int32_t frequency(const GAME *game, ENGINE_FACTOR setting, double LEAGUE::*modifier)
{
    const double by = game->league ? game->league->*modifier : 1.0;
    return round_to_int(app_state.engine_factors.get(setting) * by);
}

int32_t times(int32_t value, double by)
{
    // Rounds at each call, so a chain of factors can end a point away from the same factors
    // multiplied together first.
    return round_to_int(value * by);
}

void check_runner_injury(GAME *game, int kind, PLAYER *runner)
{
    const PLAY_PARTS &parts = play_parts();
    // The replacement can put another man on the injured runner's base. Callers therefore have to
    // read game->runner again afterwards instead of relying on a pointer taken before the check.
    if (runner && parts.check_play_injury(game, kind, runner))
        parts.replace_injured_player(game, game->batting_side);
}

// The pitcher's line gets a balk or a wild pitch, with the league's totals.
void charge_pitcher(GAME *game, bool balk)
{
    PLAYER *pitcher = game->pitcher;
    if (!pitcher)
        return;
    // The scratch line is shared by the game, so it is reset first; otherwise figures left from an
    // earlier use would be added to the pitcher's game and the league again.
    BASIC_PITCHING_STATS &line = game->scratch_pitching;
    line = BASIC_PITCHING_STATS();
    if (balk)
        line.bk = 1;
    else
        line.wp = 1;
    pitcher->record_game_pitching(line, *game->scheduled_game, game->batter_bats_left != 0);
    if (regular_season(game) && game->league)
        game->league->add_to_pitching_totals(line);
}

// Every runner moves up one base, the runner on third first (he scores
// unless the half inning is over or a walk-off is already decided).
void runners_move_up(GAME *game)
{
    // Lead runner first: advance_runner pushes the men ahead, so starting from first base could
    // push the runner on second to third and then move a man a second time.
    advance_runner(game, 2, 1);
    advance_runner(game, 1, 1);
    advance_runner(game, 0, 1);
}

int32_t by_speed_band(int32_t x, int32_t runner_speed)
{
    // The faster the runner, the larger the divisor and the smaller the pick-off value. The limits
    // are strict: 500 becomes 50 at speed 181, 56 at 180, 71 at 150, and stays 500 at 80 or below.
    if (runner_speed > 180)
        return round_to_int(x / 10.0);
    if (runner_speed > 160)
        return round_to_int(x / 9.0);
    if (runner_speed > 140)
        return round_to_int(x / 7.0);
    if (runner_speed > 120)
        return round_to_int(x / 5.5);
    if (runner_speed > 100)
        return round_to_int(x / 3.5);
    if (runner_speed > 80)
        return round_to_int(x / 1.5);
    return x;
}

// The draws of whether the pitcher balks, made before every pitch with a
// runner on; the balk itself is made apart, as it seldom happens.
bool balk_drawn(GAME *game)
{
    if (game->bases_empty() || !game->pitcher)
        return false;
    // The coin flip lifts the rating by one half of the time, so even a pitcher rated 0 can reach
    // a positive value and balk now and then.
    int32_t rating = game->pitcher->true_pitching_ratings.overall.balk;
    if (coin_flip())
        ++rating;
    return chance_if_positive_of<2200>(rating,
                                       frequency(game, ENGINE_FACTOR::GAME_BALK_FREQUENCY, &LEAGUE::engine_mod_balks));
}

[[gnu::noinline]] bool make_balk(GAME *game)
{
    // The balk is announced before the runners move, so that it precedes the lines for their
    // advances and runs.
    write_commentary_event(game, CC_BALK);
    runners_move_up(game);
    charge_pitcher(game, true);
    count(EE_BALKS);
    add_seconds(game, 45);
    return true;
}

// A throw over to the base that the pitching order asked for.
[[gnu::noinline]] bool throw_over(GAME *game, int base)
{
    PLAYER *runner = game->runner[base];
    PLAYER *pitcher = game->pitcher;
    // False means no play took place and the pitch can follow; true means the throw has used up
    // this turn.
    if (!runner || !pitcher)
        return false;
    // Good holding raises the pick-off value, stealing skill and speed lower it. Hold 100,
    // stealing 60 and speed 110 give 540 / 3.5, or 154.
    int32_t x = by_speed_band(hold(game) - stealing(runner) + 500, speed(runner));
    // A runner with the next base occupied has little reason to stray from the bag, so his value
    // is fixed at 5 whatever the ratings say.
    if ((base == 0 && game->runner[1]) || (base == 1 && game->runner[2]))
        x = 5;
    // Throws to second and third succeed less often: 154 at first is 51 at second and 30 at third.
    // The blocked-runner value of 5 shrinks too, to 1 at second.
    if (base == 1)
        x /= 3;
    else if (base == 2)
        x /= 5;
    count(EE_PICKOFF_THROWS);
    // The wild throw is drawn before the out, so a throw that gets away can no longer retire the
    // runner. A better infield_error rating widens the range and makes this rarer: rating 100
    // gives 5000, rating 200 gives 6000.
    if (random_chance_percent(30, 10 * (pitcher->true_fielding_ratings.infield_error + 400), 100)) {
        write_commentary_event(game, CC_PICKOFF, play_event(base, THROWN_AWAY));
        game->error_on_play = 1;
        runners_move_up(game);
        credit_error(game, PITCHER, false);
        ++game->inning_errors;
        if (DATABASE *database = get_loaded_database())
            ++database->engine_counters.errors_by_position[PITCHER];
        add_seconds(game, 45);
        return true;
    }
    if (chance_if_positive_of<12000>(x, app_state.engine_factors.get(ENGINE_FACTOR::GAME_PICKOFF_SUCCESS))) {
        write_commentary_event(game, CC_PICKOFF, play_event(base, OUT));
        game->runner[base] = nullptr;
        record_out(game);
        credit_assist(game, PITCHER);
        // The putout goes to whoever covers the bag: the first baseman, the shortstop at second,
        // or the third baseman.
        credit_putout(game, base == 0 ? FIRST : base == 1 ? BETWEEN_PITCH_SHORTSTOP : THIRD);
        count(EE_PICKOFFS);
        add_seconds(game, 45);
        return true;
    }
    if (game->auto_decide) {
        // The live screen's throw-over that did nothing: the pitch follows
        // with the runners held.
        game->pitching_order = PO_HOLD_RUNNERS;
        // The changed order still counts if a runner goes: runner_holds then draws from 320
        // instead of 220, and steal_value takes a tenth off a steal of second.
        return false;
    }
    write_commentary_event(game, CC_PICKOFF, play_event(base, SAFE));
    add_seconds(game, 25);
    return true;
}

bool pickoff_throw(GAME *game)
{
    const int32_t order = game->pitching_order;
    if (order < BETWEEN_PITCH_PO_THROW_TO_FIRST || order > BETWEEN_PITCH_PO_THROW_TO_THIRD)
        return false;
    return throw_over(game, order - BETWEEN_PITCH_PO_THROW_TO_FIRST);
}

int32_t by_pitch_type(int32_t value, const GAME *game)
{
    // Slower pitches give the runner more time, hence 1.2 for types other than the three named
    // here, against 0.9 for a fastball or sinker. With no pitch recorded a fastball is assumed.
    const int32_t type = game->pitch ? game->pitch->pitch_type : FASTBALL;
    if (type == FASTBALL || type == SINKER)
        return times(value, 0.9);
    if (type == SLIDER)
        return value;
    return times(value, 1.2);
}

int32_t by_catcher_arm(int32_t value, int32_t arm)
{
    // Only very weak arms are singled out. A missing catcher is passed in with arm 0, so running
    // on him triples the value.
    if (arm < 5)
        return value * 3;
    if (arm < 10)
        return value * 2;
    return value;
}

int32_t by_steal_level(int32_t value)
{
    // At STEAL_LEVEL 0 this first cut is the whole adjustment: 558 becomes 502. The other levels
    // would cut further on top of it.
    value = times(value, 0.9);
    if (STEAL_LEVEL == 2)
        return times(value, 0.7);
    if (STEAL_LEVEL == 1)
        return times(value, 0.85);
    return value;
}

bool uncontested(const GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // With the score tied from the ninth on and a runner on third, a steal behind him is conceded:
    // steal_with_throw takes it as safe without a draw. Games scheduled for fewer innings are
    // governed by the innings value itself, not by their own last inning.
    return scheduled->innings >= 9 && game->runner[2] && scheduled->runs0 == scheduled->runs1;
}

// The runner on that base (0 first .. 2 third) lost his jump: every
// runner stays.
bool runner_holds(GAME *game, int base)
{
    PLAYER *runner = game->runner[base];
    const int32_t batting = game->batting_order_call;
    // A larger range makes a good jump less likely. Holding the runners raises it by 100, and a
    // left-hander, who faces first base, adds 50 when the steal of second was called.
    const int32_t range = (game->pitching_order == PO_HOLD_RUNNERS ? 320 : 220)
                          + (batting == BO_STEAL_SECOND && pitcher_left(game) ? 50 : 0);
    const int32_t jump = STEAL_LEVEL == 1 ? 40 : STEAL_LEVEL == 2 ? 80 : 0;
    const int32_t feel = round_to_int(1.1 * speed(runner) - hold(game) / 2);
    // Speed 150 against hold 100 gives 165 - 50 = 115, plus 30 is 145: about 145 in 220, or 145 in
    // 320 with the runners held. A good jump is still lost about one time in five by the second
    // draw.
    if (get_random_number(range) < feel + 30 + jump && !random_number_at_most<5, 1>())
        return false;
    // Both flags are cleared on every base, since the other runners were going with him and would
    // otherwise be treated as running on this pitch.
    for (int b = 0; b < GAME_BASES; ++b)
        game->runner_going[b] = game->runner_stealing[b] = 0;
    game->steal_called_off = 1;
    game->steal_called_off_runner = runner;
    write_commentary_event(game, CC_STEAL, play_event(STEAL_CALLED_OFF));
    return true;
}

void steal_home(GAME *game)
{
    PLAYER *runner = game->runner[2];
    // Speed 150 is the threshold for a real chance at home. At speed 160 and stealing 100 the
    // value starts at 260; at speed 140 with the same stealing it is only 20.
    int32_t value = speed(runner) >= 150 ? speed(runner) + stealing(runner) : stealing(runner) / 5;
    // The doubling comes before hold is subtracted, so a left-hander's hold weighs relatively
    // less. From 260 with hold 80 the result is 440 against a left-hander and 180 against a
    // right-hander.
    if (pitcher_left(game))
        value *= 2;
    value -= hold(game);
    count(EE_STEAL_ATTEMPTS);
    const bool safe =
        value >= 1
        && chance_percent_of<1000>(value,
                                   frequency(game, ENGINE_FACTOR::GAME_STEALING_SUCCESS, &LEAGUE::engine_mod_sb_success));
    credit_steal_attempt(game, runner, !safe);
    if (safe) {
        write_commentary_event(game, CC_STEAL, play_event(STEAL_OF_HOME, STOLEN));
        check_runner_injury(game, INJURY_STEALING, runner);
        if (PLAYER *scoring = game->runner[2]) {   // he, or the runner who replaced him
            game->runners_scored.add(scoring);
            game->runner[2] = nullptr;
        }
        count(EE_STOLEN_BASES);
    } else {
        write_commentary_event(game, CC_STEAL, play_event(STEAL_OF_HOME, CAUGHT));
        game->runner[2] = nullptr;
        record_out(game);
        credit_putout(game, BETWEEN_PITCH_CATCHER);
    }
    // The man from second follows into third whether the runner ahead was safe or caught, unless
    // that made the third out.
    if (game->runner[1] && game->runner_going[1] && game->outs < 3)
        advance_runner(game, 1, 1);
}

// The base the catcher throws to: 1 second, 2 third.
int catcher_target(const GAME *game)
{
    const bool first_goes = game->runner[0] && game->runner_going[0];
    const bool second_goes = game->runner[1] && game->runner_going[1];
    // This also covers nobody going from either base, but attempt_steals_of_runners_going returns
    // before asking in that case.
    if (!second_goes)
        return 1;
    if (!first_goes)
        return 2;
    // With both going, a much slower man on first makes it a toss-up: speeds 50 and 120 give 100 <
    // 120. Otherwise the lead runner is the usual target. Speed 100 with stealing 50 behind speed
    // 120 gives 150 < 240, so the throw goes to second with two outs and to third with fewer.
    const int32_t first_speed = speed(game->runner[0]), second_speed = speed(game->runner[1]);
    if (2 * first_speed < second_speed)
        return coin_flip() ? 1 : 2;
    return first_speed + stealing(game->runner[0]) < 2 * second_speed && game->outs == 2 ? 1 : 2;
}

int32_t steal_value(GAME *game, int base)
{
    // The base is the one being stolen, 1 or 2, so the runner stands one index lower.
    const PLAYER *runner = game->runner[base - 1];
    const PLAYER *catcher = game->get_fielder_at(BETWEEN_PITCH_CATCHER);
    const int32_t arm = catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
    const bool pitch_out = game->pitching_order == BETWEEN_PITCH_PO_PITCH_OUT;
    const bool run_and_hit = game->batting_order_call == BO_RUN_AND_HIT;
    // A runner can be going without a steal being on, as when he runs with the pitch; he gets a
    // poorer jump, less so on a run and hit.
    const bool only_going = !game->runner_stealing[base - 1];
    int32_t value = 0;
    if (base == 1) {
        // Stealing 100, hold 80 and arm 100 give 350 - 40 - 100 + 410 = 620, then 558 on a
        // fastball. A runner who is merely going drops to 446. The arm counts twice: it is
        // subtracted here and may multiply the result.
        value = by_catcher_arm(round_to_int(3.5 * stealing(runner)) - hold(game) / 2 - arm + 410, arm);
        value = by_pitch_type(value, game);
        if (only_going)
            value = times(value, run_and_hit ? 0.95 : 0.8);
        if (game->pitching_order == PO_HOLD_RUNNERS)
            value = times(value, 0.9);
        // A pitch-out leaves 30 percent and caps the result at 400, since the weak-arm multiplier
        // could otherwise keep the chance high.
        if (pitch_out)
            value = std::min(times(value, 0.3), 400);
        if (pitcher_left(game))
            value -= 50;
    } else {
        // Hold plays no part at third. Stealing 100 against arm 100 gives 740, or 666 on a
        // fastball.
        value = by_catcher_arm(round_to_int(4.0 * stealing(runner)) - arm + 440, arm);
        value = by_pitch_type(value, game);
        // A right-handed batter stands on the third-base side, in the way of the catcher's throw,
        // so he helps the runner: 666 becomes 733, against 599 with a left-hander batting.
        value = times(value, game->batter_bats_left ? 0.9 : 1.1);
        if (only_going)
            value = times(value, run_and_hit ? 0.85 : 0.7);
        if (pitch_out)
            value = times(value, 0.3);
        // The penalty is the reverse of the one at second: here the right-handed pitcher costs the
        // runner 50, turning 733 into 683.
        if (!pitcher_left(game))
            value -= 50;
    }
    // The scale is 1000, so the cap keeps the best runner short of certain. by_steal_level lowers
    // it further, from 950 to 855.
    return std::min(value, 950);
}

void steal_with_throw(GAME *game, bool strike_three)
{
    const int base = catcher_target(game);   // 1 second, 2 third
    PLAYER *runner = game->runner[base - 1];
    // In a double steal with the throw to second, the man from second runs too.
    PLAYER *trailing = base == 1 && game->runner_going[1] ? game->runner[1] : nullptr;
    // The value is taken while the runners still stand where they started, before a throwing error
    // can move them.
    int32_t value = steal_value(game, base);
    count(EE_STEAL_ATTEMPTS);
    // A throw that gets away settles the play: the attempt has been counted, but no steal, caught
    // stealing or putout is credited below.
    if (try_throwing_error(game, BETWEEN_PITCH_CATCHER, base, false))
        return;
    if (base == 1) {
        // The covering fielder is the one away from the likely batted ball: the shortstop for a
        // left-handed batter, the second baseman for a right-handed one, with a shift overriding
        // both. The choice is kept in throw_target for the putout and double-play credits.
        const int32_t alignment = game->infield_alignment;
        game->throw_target = alignment == SHIFT_LEFT    ? SECOND
                             : alignment == SHIFT_RIGHT ? BETWEEN_PITCH_SHORTSTOP
                             : game->batter_bats_left   ? BETWEEN_PITCH_SHORTSTOP
                                                        : SECOND;
    } else {
        game->throw_target = THIRD;
    }
    value = by_steal_level(value);
    const bool free_pass = uncontested(game);
    const bool safe =
        free_pass
        || (value >= 1
            && chance_percent_of<1000>(value, frequency(game, ENGINE_FACTOR::GAME_STEALING_SUCCESS,
                                                        &LEAGUE::engine_mod_sb_success)));
    credit_steal_attempt(game, runner, !safe);
    if (safe) {
        const bool pitch_out = game->pitching_order == BETWEEN_PITCH_PO_PITCH_OUT;
        // Decides only how the steal is told, as one nobody threw on; the runner is already safe.
        // Apart from a conceded steal it takes speed plus stealing above 300, no pitch-out, and a
        // draw of one in 4 at second or one in 6 at third.
        const bool shown = free_pass
                           || (!pitch_out && speed(runner) + stealing(runner) > 300
                               && get_random_number(base == 1 ? 4 : 6) == 1);
        write_commentary_event(game, CC_STEAL, play_event(base, STOLEN, shown ? 1 : 0, strike_three ? 1 : 0));
        check_runner_injury(game, INJURY_STEALING, runner);
        if (trailing)
            check_runner_injury(game, INJURY_STEALING, trailing);
        // The man on second must leave before the runner from first arrives. The base is read
        // again rather than using trailing, because an injury may have put a substitute there.
        if (base == 1 && game->runner[1] && game->runner_going[1])
            advance_runner(game, 1, 1);
        // Silent, because the steal has already been announced; the summary event that follows
        // closes the account of it.
        advance_runner(game, base - 1, 1, true);
        write_commentary_event(game, CC_RUNS_SCORE, play_event(STEAL_SUMMARY));
        count(EE_STOLEN_BASES);
    } else {
        write_commentary_event(game, CC_STEAL, play_event(base, CAUGHT, 0, strike_three ? 1 : 0));
        record_out(game);
        credit_assist(game, BETWEEN_PITCH_CATCHER);
        credit_putout(game, game->throw_target);
        check_runner_injury(game, INJURY_STEALING, runner);
        // The batter's strikeout and the caught runner make two outs on one pitch, so the catcher
        // and the covering fielder share a double play.
        if (strike_three) {
            credit_double_play(game, BETWEEN_PITCH_CATCHER);
            credit_double_play(game, game->throw_target);
            count_double_play(game);
        }
        // Cleared by base, after the injury check, so that a substitute for the hurt runner does
        // not remain on a base where the out was made.
        game->runner[base - 1] = nullptr;
        // Although the man from first was caught, the one from second reaches third on the same
        // throw, provided the inning goes on.
        if (game->outs < 3 && base == 1 && game->runner[1] && game->runner_going[1])
            advance_runner(game, 1, 1);
    }
    // On a throw to third the runner from first takes second unopposed, whether the lead runner
    // was safe or caught. He moves last, once second base has been vacated.
    if (game->outs < 3 && base == 2 && game->runner[0] && game->runner_going[0])
        advance_runner(game, 0, 1);
}

}   // namespace

namespace {

// introduce_players in a game someone follows.
[[gnu::noinline]] void introduce_players_followed(GAME *game)
{
    if (!game->welcomed) [[unlikely]] {
        game->welcomed = 1;
        write_commentary_event(game, CC_WELCOME);
    }
    // The pitcher has his own flag and is left out of the fielder comparison, so a new pitcher
    // alone does not set off the loop over the nine.
    if (PLAYER *pitcher = game->pitcher; pitcher && !pitcher->game_block.pitcher_introduced) [[unlikely]] {
        pitcher->game_block.pitcher_introduced = 1;
        write_commentary_event(game, CC_INTRODUCE_PITCHER);
    }
    // A fielding team of nobody, or of the fielders already introduced,
    // introduces nobody: one compare of the nine, not a lookup for each.
    const TEAM *team = game->teams[game->fielding_side];
    if (team
        && !same_fielders(team->position_player, game->introduced_fielders[game->fielding_side],
                          BETWEEN_PITCH_CATCHER)) [[unlikely]]
        for (int position = BETWEEN_PITCH_CATCHER; position <= 9; ++position) {
            PLAYER *fielder = game->get_fielder_at(position);
            // Kept by side and position, so a fielder who changes position is introduced again at
            // the new one. The reference writes straight into the game's table.
            PLAYER *&introduced = game->introduced_fielders[game->fielding_side][position];
            if (fielder && introduced != fielder) {
                introduced = fielder;
                write_commentary_event(game, CC_INTRODUCE_FIELDER, play_event(position));
            }
        }
    // Batter and runners share one flag per player: a man introduced at bat is not introduced
    // again on reaching base. The event carries 0 for the batter and 1 to 3 for a runner's base.
    for (int base = 0; base < GAME_BASES; ++base)
        if (PLAYER *runner = game->runner[base]; runner && !runner->game_block.introduced) {
            runner->game_block.introduced = 1;
            write_commentary_event(game, CC_INTRODUCE_PLAYER, play_event(base + 1));
        }
    if (PLAYER *batter = game->batter; batter && !batter->game_block.introduced) {
        batter->game_block.introduced = 1;
        write_commentary_event(game, CC_INTRODUCE_PLAYER, play_event(0));
    }
}

}   // namespace

void introduce_players(GAME *game)
{
    // A background game that keeps no log introduces nobody: it ends here,
    // in line, on every pitch. Nor does one played to its end unheard: its
    // log's introductions are introduce_players_in_log's, no introduction
    // here has a line, and the marks it would leave are read by nobody
    // before the game is over and gone.
    if (game->automatic && !game->order_in_progress && !game->detailed
        && (!game->keep_game_log || (game->playing_to_the_end && !game->commentary_dump)))
        return;
    introduce_players_followed(game);
}

void introduce_players_in_log_kept(GAME *game)
{
    // The link is asked only for a line: most pitches have none.
    const auto log = [game](int code, const PLAY_EVENT &event) {
        const COMMENTARY_LINK &commentary = commentary_link();
        // Without a kept log or a writer the line is dropped, yet the caller has already set its
        // mark, so it is not offered again later.
        if (game->keep_game_log && commentary.write_game_log_values)
            commentary.write_game_log_values(game, code, event);
    };
    // The logged marks are separate from the introduced ones of introduce_players_followed, so a
    // player announced live can still get his line in the stored log.
    if (PLAYER *pitcher = game->pitcher; pitcher && !pitcher->game_block.pitcher_logged) [[unlikely]] {
        pitcher->game_block.pitcher_logged = 1;
        log(CC_INTRODUCE_PITCHER - COMMENTARY_CODE_BASE, PLAY_EVENT());
    }
    // A stored log line moves nobody on the field: the fielding team is
    // looked up once a pitch, not once a position.
    if (const TEAM *team = game->teams[game->fielding_side];
        team
        && !same_fielders(team->position_player, game->logged_fielders[game->fielding_side],
                          BETWEEN_PITCH_CATCHER)) [[unlikely]] {
        PLAYER **logged = game->logged_fielders[game->fielding_side];
        for (int position = BETWEEN_PITCH_CATCHER; position <= 9; ++position) {
            PLAYER *fielder = team->position_player[position];
            if (fielder && logged[position] != fielder) {
                logged[position] = fielder;
                log(CC_INTRODUCE_FIELDER - COMMENTARY_CODE_BASE, play_event(position));
            }
        }
    }
    for (int base = 0; base < GAME_BASES; ++base)
        if (PLAYER *runner = game->runner[base]; runner && !runner->game_block.logged) {
            runner->game_block.logged = 1;
            log(CC_INTRODUCE_PLAYER - COMMENTARY_CODE_BASE, play_event(base + 1));
        }
    if (PLAYER *batter = game->batter; batter && !batter->game_block.logged) {
        batter->game_block.logged = 1;
        log(CC_INTRODUCE_PLAYER - COMMENTARY_CODE_BASE, play_event(0));
    }
}

// Marks everyone now on the field, at bat or on base as known to both the live commentary and the
// log, so that only players who come in afterwards are introduced. Both sides are covered, as
// either may field next.
void mark_players_introduced(GAME *game)
{
    game->welcomed = 1;
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = game->teams[side];
        if (!team)
            continue;
        for (int position = PITCHER; position <= 9; ++position) {
            PLAYER *player = team->position_player[position];
            if (!player)
                continue;
            game->introduced_fielders[side][position] = player;
            game->logged_fielders[side][position] = player;
            if (position == PITCHER)
                player->game_block.pitcher_introduced = player->game_block.pitcher_logged = 1;
        }
    }
    for (PLAYER *player : {game->batter, game->runner[0], game->runner[1], game->runner[2]})
        if (player)
            player->game_block.introduced = player->game_block.logged = 1;
}

bool balk_or_pickoff(GAME *game)
{
    // The balk's draws first, then the throw over when there was none.
    if (balk_drawn(game))
        return make_balk(game);
    return pickoff_throw(game);
}

// Out of line: most pitches have nobody going.
[[gnu::noinline]] bool attempt_steals_of_runners_going(GAME *game, bool strike_three)
{
    const int32_t call = game->batting_order_call;
    // Only the runner named by the steal call is tested for his jump; men going for other reasons
    // run without this test. If he holds, all the going flags are cleared, so no steal follows
    // with either return value; true is reported only when a human runs the batting side.
    if (call >= BO_STEAL_SECOND && call <= BO_STEAL_HOME && game->runner[call - BO_STEAL_SECOND]
        && runner_holds(game, call - BO_STEAL_SECOND))
        return game->human_offense[game->batting_side] != 0;
    // A runner going home takes precedence, and steal_home handles the whole play without a throw
    // to another base.
    if (game->runner[2] && game->runner_going[2]) {
        steal_home(game);
        return true;
    }
    if (!(game->runner[0] && game->runner_going[0]) && !(game->runner[1] && game->runner_going[1]))
        return false;
    steal_with_throw(game, strike_three);
    return true;
}

// Out of line: most pitches have the bases empty or are fouled off.
[[gnu::noinline]] bool check_wild_pitch_with_runners(GAME *game)
{
    // Needs a recorded pitch. Wild pitch, passed ball and the throw behind the runner are tried in
    // that order, and the first to happen ends the call.
    const int32_t result = game->pitch->result;
    PLAYER *pitcher = game->pitcher;
    if (result == PR_BALL && pitcher) {
        int32_t wild = pitcher->true_pitching_ratings.overall.wild_pitch;
        // The flips blur low ratings so that a 0 may count as 0, 1, 2 or 3. The second test sees
        // the result of the first: a 2 raised to 3 gets no further lift, while one left at 2 may
        // become 4.
        if (wild < 5 && coin_flip())
            ++wild;
        if (wild < 3 && coin_flip())
            wild += 2;
        const int32_t factor =
            frequency(game, ENGINE_FACTOR::GAME_WILD_PITCH_FREQUENCY, &LEAGUE::engine_mod_wild_pitches);
        // The second draw keeps a small chance of a wild pitch even when the rating comes out at
        // zero.
        if (chance_if_positive_of<430>(wild, factor) || random_chance_percent(2, 700, factor)) {
            place_pitch(game, 0);
            write_commentary_event(game, CC_WILD_PITCH);
            runners_move_up(game);
            charge_pitcher(game, false);
            count(EE_WILD_PITCHES);
            add_seconds(game, 45);
            return true;
        }
    }
    const PLAYER *catcher = game->get_fielder_at(BETWEEN_PITCH_CATCHER);
    const int32_t ability = catcher ? catcher->true_fielding_ratings.catcher_ability : 0;
    // Balls and swinging strikes can always get past the catcher; a called strike, which was near
    // enough to take cleanly, is considered about once in 20.
    if (result == PR_BALL || result == PR_SWINGING_STRIKE
        || (result == PR_CALLED_STRIKE && random_number_at_most<20, 1>())) {
        // Ability below 10 is punished fivefold: 5 gives 1475, while 10 gives 290. With no catcher
        // found the ability is 0 and the value 1500.
        const int32_t value = ability < 10 ? (300 - ability) * 5 : 300 - ability;
        // Replaced by 1 when not positive because it divides 3000 below. A modifier of 2 turns the
        // fallback draw from one in 3000 into one in 1500.
        const double modifier = game->league && game->league->engine_mod_passed_balls > 0
                                    ? game->league->engine_mod_passed_balls
                                    : 1.0;
        const int32_t factor = frequency(game, ENGINE_FACTOR::GAME_PASSED_BALL_FREQUENCY,
                                         &LEAGUE::engine_mod_passed_balls);
        if (chance_if_positive_of<95000>(value, factor) || get_random_number(round_to_int(3000 / modifier)) == 1) {
            place_pitch(game, result == PR_CALLED_STRIKE ? 3 : 1);
            write_commentary_event(game, CC_PASSED_BALL);
            add_bases_to_earn(game, 1);
            runners_move_up(game);
            credit_passed_ball(game);
            count(EE_PASSED_BALLS);
            add_seconds(game, 45);
            return true;
        }
    }
    PLAYER *runner = game->runner[0];
    // The throw behind the runner needs a man on first who is not running, with second base empty.
    // The faster he is, the more often the catcher considers it.
    if (!runner || game->runner_going[0] || game->runner[1] || !drawn_below<200>(speed(runner)))
        return false;
    const int32_t arm = catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
    // The arm weighs double: ability 60 and arm 90 give 80, and squaring makes it 640 in 250000.
    // An arm below 10 keeps only a tenth of its value, so such catchers hardly ever throw.
    const int32_t mean = (ability + 2 * arm) / 3;
    int32_t value = mean * mean / 10;
    if (arm < 10)
        value /= 10;
    if (!chance_if_positive_of<250000>(value, 100))
        return false;
    // Once the throw is made, the error is drawn first: ability 60 gives 140 in 1000. Only then
    // can the runner be out, with baserunning 100 giving 100 in 500; otherwise he is back safely.
    if (chance_if_positive_of<1000>(200 - ability, 100)) {
        write_commentary_event(game, CC_CATCHER_THROW, play_event(THROW_TO_FIRST, THROWN_AWAY));
        game->error_on_play = 1;
        runners_move_up(game);
        credit_error(game, BETWEEN_PITCH_CATCHER, false);
        ++game->inning_errors;
        if (DATABASE *database = get_loaded_database())
            ++database->engine_counters.errors_by_position[BETWEEN_PITCH_CATCHER];
        add_seconds(game, 45);
    } else if (chance_if_positive_of<500>(200 - runner->running_ratings.baserunning, 100)) {
        write_commentary_event(game, CC_CATCHER_THROW, play_event(THROW_TO_FIRST, OUT));
        check_runner_injury(game, BETWEEN_PITCH_INJURY_RUNNING, runner);
        if (game->runner[0] == runner)
            game->runner[0] = nullptr;
        record_out(game);
        credit_assist(game, BETWEEN_PITCH_CATCHER);
        credit_putout(game, FIRST);
        count(EE_CATCHER_PICKOFFS);
        add_seconds(game, 45);
    } else {
        write_commentary_event(game, CC_CATCHER_THROW, play_event(THROW_TO_FIRST, SAFE));
        add_seconds(game, 30);
    }
    // Even a throw that changed nothing counts as a play here.
    return true;
}
