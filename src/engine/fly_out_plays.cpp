// fly_out_plays.cpp - fly outs, doubled-off runners and line-drive triple
// plays.
#include "engine/fly_out_plays.h"

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_records.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

// The LOG_ values are the message numbers given to announce_play_event; the position constants
// further down use the scorebook numbers that credit_putout and the other credits take.
constexpr int LOG_FLY_OUT = 14;
constexpr int LOG_DOUBLE_PLAY = 15;
constexpr int LOG_TRIPLE_PLAY = 16;
constexpr int INJURY_LONG_RUN = 4;
// Compared with infield_alignment, not with a position, although its value equals that of
// CENTER_FIELD.
constexpr int32_t FLY_OUT_SHIFT_RIGHT = 8;
constexpr int FLY_OUT_PITCHER = 1, FLY_OUT_FIRST = 3, FLY_OUT_SECOND = 4, FLY_OUT_THIRD = 5, FLY_OUT_SHORTSTOP = 6;
constexpr int FLY_OUT_LEFT_FIELD = 7, CENTER_FIELD = 8, FLY_OUT_RIGHT_FIELD = 9;

bool fly_out_regular_season(const GAME *game)
{
    return game->scheduled_game->game_type == GT_REGULAR;
}

int32_t baserunning(const PLAYER *runner)
{
    return runner->running_ratings.baserunning;
}

// A position outside 1..9 or with nobody at it rates 0, so the double-off and triple play tests
// still run, on their other terms alone.
int32_t fielder_rating(const GAME *game)
{
    const PLAYER *fielder = game->fielder >= 1 && game->fielder <= 9 ? game->get_fielder_at(game->fielder) : nullptr;
    return fielder ? fielder->game_block.defense_scaled[game->fielder] : 0;
}

// A runner who is not going is caught off his base this often.
bool strays(const PLAYER *runner, int32_t reach)
{
    // The rating widens the range of the draw, so a better baserunner strays less: with rating 50
    // and reach 50 it is roughly 50 in 250, with rating 300 roughly 50 in 500. The 200 keeps the
    // range wide at rating 0.
    return get_random_number(baserunning(runner) + 200) <= reach;
}

// One runner's try: who takes the throw, the value and range of the test.
struct DOUBLE_OFF_TRY {
    // Index into runner[] and runner_going[]: 0 first, 1 second, 2 third.
    int base;
    int32_t value;
    int32_t range;
    int receiver;
    // Overrides receiver: the catcher of the ball makes the second out himself.
    bool unassisted;
};

// Kind 0 when the fielder takes the base himself, else 1 with the base
// thrown to (1 first .. 3 third); then whether the runner got back.
PLAY_EVENT double_off_event(const GAME *game, const DOUBLE_OFF_TRY &attempt, bool runner_back)
{
    // An infielder who is himself the receiver at the base counts as alone too, for example the
    // third baseman with the runner on third.
    const bool alone = attempt.unassisted || attempt.receiver == game->fielder;
    return play_event(alone ? 0 : 1, attempt.base + 1, runner_back ? 1 : 0);
}

// Books the second out only: play_fly_out has already credited the catch and recorded its out. A
// fielder who does both alone ends with two putouts, no assist and one double play; otherwise the
// thrower has the assist, the receiver the putout, and each a double play.
void double_off(GAME *game, const DOUBLE_OFF_TRY &attempt)
{
    const int fielder = game->fielder;
    const int receiver = attempt.unassisted ? fielder : attempt.receiver;
    if (receiver != fielder)
        credit_assist(game, fielder);
    game->throw_target = receiver;
    credit_putout(game, receiver);
    if (receiver != fielder)
        credit_double_play(game, fielder);
    credit_double_play(game, receiver);
    add_double_play_names(game, fielder, receiver != fielder ? receiver : 0, 0);
    count_double_play(game);
    if (fly_out_regular_season(game) && game->league)
        ++game->league->season_doubled_off_runners;
    if (attempt.base == 2 && fielder < FLY_OUT_LEFT_FIELD)
        announce_play_event(game, LOG_DOUBLE_PLAY, play_event(3));
    else
        write_commentary_event(game, CC_DOUBLE_PLAY, double_off_event(game, attempt, false));
    record_out(game);
    // The base is emptied last, so the runner is still on it while the play is announced and the
    // out recorded.
    game->runner[attempt.base] = nullptr;
}

// The result may be the fielder himself: a shortstop or second baseman who catches a ball in
// direction 3 takes the bag unassisted. For the pitcher, catcher and first baseman the shortstop
// covers.
int second_base_receiver_of_infielder(const GAME *game)
{
    switch (game->fielder) {
    case FLY_OUT_SHORTSTOP: return game->ball_direction == 3 ? FLY_OUT_SHORTSTOP : FLY_OUT_SECOND;
    case FLY_OUT_SECOND: return game->ball_direction == 3 ? FLY_OUT_SECOND : FLY_OUT_SHORTSTOP;
    case FLY_OUT_THIRD: return FLY_OUT_SECOND;
    default: return FLY_OUT_SHORTSTOP;
    }
}

// The runners an outfielder's catch may double off; the runner on third
// who strays has no way back, and the next runner is tried.
DOUBLE_OFF_RESULT outfield_double_off(GAME *game, int32_t rating, int32_t factor)
{
    const bool line = game->batted_ball_type == BB_LINE_DRIVE;
    const bool shallow = game->ball_depth == 1;
    const int32_t direction = game->ball_direction;
    const int fielder = game->fielder;
    // The lead runner is tried first, and the first success or reported return ends the loop, so a
    // fly doubles off one runner at most.
    for (int base = 2; base >= 0; --base) {
        const PLAYER *runner = game->runner[base];
        if (!runner)
            continue;
        const bool running = game->runner_going[base] != 0;
        const int32_t speed = baserunning(runner);
        // On third a runner who is not going qualifies by his rating alone, without a draw; on
        // first and second strays draws for him.
        if (!running && !(base == 2 ? speed <= 50 : strays(runner, 50)))
            continue;
        // The part shared by the three bases. With rating 150, a shallow line drive and speed 60
        // it is 150 + 200 + 100 - 120 = 330; a runner going from second adds 300, giving 630
        // against a range of 1000 before the factor.
        DOUBLE_OFF_TRY attempt{base, rating + (line ? 200 : 0) + (shallow ? 100 : 0) - 2 * speed, 0, 0, false};
        if (base == 2) {
            attempt.value += (running ? 150 : 0) - (direction <= 2 ? 300 : 0);
            attempt.range = running ? 1000 : 10000;
            attempt.receiver = FLY_OUT_THIRD;
            // The draw stands first in the condition, so it is made for each runner tried at this
            // base, whatever the fielder or depth; moving it behind the other terms would change
            // the sequence of random draws.
            attempt.unassisted = random_number_at_most<500, 1>() && fielder == FLY_OUT_LEFT_FIELD && shallow && running;
        } else if (base == 1) {
            attempt.value += running ? 300 : 0;
            attempt.range = running ? 1000 : 3000;
            attempt.receiver = direction <= 2 && game->infield_alignment != FLY_OUT_SHIFT_RIGHT ? FLY_OUT_SECOND : FLY_OUT_SHORTSTOP;
            attempt.unassisted = random_number_at_most<300, 1>() && fielder == CENTER_FIELD && shallow && running;
        } else {
            // Mirrors third base: there directions up to 2 cost 300, here directions from 4 up do.
            attempt.value += (running ? 300 : 0) - (direction >= 4 ? 300 : 0);
            attempt.range = running ? 5000 : 10000;
            attempt.receiver = FLY_OUT_FIRST;
            attempt.unassisted = random_number_at_most<500, 1>() && fielder == FLY_OUT_RIGHT_FIELD && shallow && running;
        }
        if (random_chance_if_positive(attempt.value, attempt.range, factor)) {
            double_off(game, attempt);
            return DOUBLE_OFF_MADE;
        }
        // A going runner who survives ends the search, and those behind him are not tried. One who
        // merely strayed off first or second is reported back only rarely; otherwise the loop goes
        // on to the next base.
        if (running || (base < 2 && random_number_at_most<100, 1>())) {
            write_commentary_event(game, CC_DOUBLE_PLAY, double_off_event(game, attempt, true));
            return DOUBLE_OFF_RUNNER_BACK;
        }
    }
    return DOUBLE_OFF_NOT_TRIED;
}

DOUBLE_OFF_RESULT infield_double_off(GAME *game, int32_t rating, int32_t factor)
{
    const int fielder = game->fielder;
    for (int base = 2; base >= 0; --base) {
        const PLAYER *runner = game->runner[base];
        // Under this alignment the runner on third is passed over, and the search starts at
        // second.
        if (!runner || (base == 2 && game->infield_alignment == FLY_OUT_SHIFT_RIGHT))
            continue;
        const bool running = game->runner_going[base] != 0;
        if (!running && !strays(runner, 50))
            continue;
        const int32_t speed = baserunning(runner);
        DOUBLE_OFF_TRY attempt{base, 0, 0, 0, false};
        if (base == 2) {
            // For a going runner the bonus equals the whole range here and at the other two bases,
            // so before the factor he is out unless the remaining terms are negative. With rating
            // 100, speed 60 and the third baseman catching, it is 200 - 60 + 200 + 3000 = 3340
            // against 3000.
            attempt.value = 2 * rating - speed + (fielder == FLY_OUT_THIRD ? 200 : 0) + (running ? 3000 : 0);
            attempt.range = 3000;
            attempt.receiver = FLY_OUT_THIRD;
        } else if (base == 1) {
            attempt.value = 2 * (rating - speed) + (fielder == FLY_OUT_SHORTSTOP || fielder == FLY_OUT_SECOND ? 300 : 0)
                            + (running ? 2000 : 0);
            attempt.range = 2000;
            attempt.receiver = second_base_receiver_of_infielder(game);
        } else {
            // The fielder's position matters most here: a standing runner of speed 60 and a
            // fielder rated 80 give 520 for the first baseman but -80 for the shortstop.
            attempt.value = rating + (fielder == FLY_OUT_FIRST ? 500 : 0) + (fielder == FLY_OUT_PITCHER ? 200 : 0)
                            - (fielder == FLY_OUT_THIRD ? 150 : 0) - (fielder == FLY_OUT_SHORTSTOP ? 100 : 0) - speed
                            + (running ? 1000 : 0);
            attempt.range = 1000;
            attempt.receiver = FLY_OUT_FIRST;
        }
        if (random_chance_if_positive(attempt.value, attempt.range, factor)) {
            double_off(game, attempt);
            return DOUBLE_OFF_MADE;
        }
        // Unlike the outfield's test, this one includes a runner who strayed off third.
        if (running || random_number_at_most<30, 1>()) {
            write_commentary_event(game, CC_DOUBLE_PLAY, double_off_event(game, attempt, true));
            return DOUBLE_OFF_RUNNER_BACK;
        }
    }
    return DOUBLE_OFF_NOT_TRIED;
}

}   // namespace

// Until the chance succeeds nothing is credited or changed, so on false play_fly_out goes on with
// an ordinary catch. On true all three outs, the catch included, are already recorded.
bool turn_line_drive_triple_play(GAME *game)
{
    if (game->outs != 0 || game->batted_ball_type != BB_LINE_DRIVE || !game->runner[0] || !game->runner[1])
        return false;
    // Both runners must be off their bases, going or straying; the reach is twice that of a double
    // play. A runner on third plays no part.
    for (int base = 0; base < 2; ++base)
        if (!game->runner_going[base] && !strays(game->runner[base], 100))
            return false;
    const bool first_going = game->runner_going[0] != 0;
    const bool second_going = game->runner_going[1] != 0;
    const int fielder = game->fielder;
    const bool infielder = fielder < FLY_OUT_LEFT_FIELD;
    // An infielder rated 100 on a ball of depth 1 with both runners going gets 100 + 100 + 500 +
    // 500 + 100 + 1000 = 2300 against 2000. With the runner on first not going it is 1800 against
    // 10000.
    const int32_t value = fielder_rating(game) + 100 + (first_going ? 500 : 0) + (second_going ? 500 : 0)
                          + (game->ball_depth == 1 ? 100 : 0) + (infielder ? 1000 : 0);
    const int32_t percent = app_state.engine_factors.get(ENGINE_FACTOR::GAME_TRIPLE_PLAY_FREQUENCY);
    if (!random_chance_if_positive(value, first_going ? 2000 : 10000, percent))
        return false;
    if (first_going && second_going && infielder && random_number_at_most<10, 1>()) {
        announce_play_event(game, LOG_TRIPLE_PLAY, play_event(3));
        for (int out = 0; out < 3; ++out) {
            credit_putout(game, fielder);
            record_out(game);
        }
        credit_triple_play(game, fielder);
        add_triple_play_names(game, fielder, 0, 0);
    } else {
        game->throw_target = FLY_OUT_SECOND;
        game->relay_target = FLY_OUT_FIRST;
        announce_play_event(game, LOG_TRIPLE_PLAY, play_event(2));
        // A second baseman who catches the ball steps on his own bag: no throw to second is named
        // or credited, and he has the first two putouts before throwing to first.
        add_triple_play_names(game, fielder, fielder != FLY_OUT_SECOND ? FLY_OUT_SECOND : 0, FLY_OUT_FIRST);
        credit_putout(game, fielder);
        record_out(game);
        if (fielder != FLY_OUT_SECOND)
            credit_assist(game, fielder);
        credit_putout(game, FLY_OUT_SECOND);
        credit_assist(game, FLY_OUT_SECOND);
        record_out(game);
        credit_putout(game, FLY_OUT_FIRST);
        record_out(game);
        credit_triple_play(game, fielder);
        if (fielder != FLY_OUT_SECOND)
            credit_triple_play(game, FLY_OUT_SECOND);
        credit_triple_play(game, FLY_OUT_FIRST);
    }
    ++game->triple_plays_turned[game->fielding_side];
    if (fly_out_regular_season(game) && game->league)
        ++game->league->season_triple_plays;
    game->runner[0] = game->runner[1] = nullptr;
    return true;
}

// Call it after the catch's out is recorded: three outs then mean that the catch ended the inning
// and no runner can be doubled off.
DOUBLE_OFF_RESULT double_off_runner(GAME *game)
{
    if (game->outs >= 3 || game->bases_empty())
        return DOUBLE_OFF_NOT_TRIED;
    // Clears the targets of an earlier play; double_off sets throw_target again if a runner is
    // out.
    game->throw_target = 0;
    game->relay_target = -1;
    const double league_factor = game->league ? game->league->engine_mod_line_drive_dp : 1.0;
    // Without a league the setting stands alone; with a league factor of 1.2 a setting of 100
    // becomes 120.
    const int32_t factor = round_to_int(
        app_state.engine_factors.get(ENGINE_FACTOR::GAME_LINE_DOUBLE_PLAY_FREQUENCY) * league_factor);
    const int32_t rating = fielder_rating(game);
    // Outfielders may double a runner off on any ball but a popup, up to depth 2; infielders only
    // on a line drive.
    if (game->fielder >= FLY_OUT_LEFT_FIELD) {
        if (game->batted_ball_type == BB_POPUP || game->ball_depth > 2)
            return DOUBLE_OFF_NOT_TRIED;
        return outfield_double_off(game, rating, factor);
    }
    if (game->batted_ball_type != BB_LINE_DRIVE)
        return DOUBLE_OFF_NOT_TRIED;
    return infield_double_off(game, rating, factor);
}

void play_fly_out(GAME *game)
{
    PLAYER *batter = game->batter;
    if (!batter)
        return;
    game->pa_outcome = PA_FLY_OUT;
    const PLAY_PARTS &parts = play_parts();
    // On an error the play is already finished by the error's own code, so nothing below may run:
    // it would close the plate appearance a second time.
    if (parts.try_fielding_error(game, game->fielder))
        return;
    if (turn_line_drive_triple_play(game)) {
        add_play_summary(game, PA_FLY_OUT, 2);
    } else {
        announce_play_event(game, LOG_FLY_OUT);
        credit_putout(game, game->fielder);
        // Must come before double_off_runner, which tests the number of outs.
        record_out(game);
        const DOUBLE_OFF_RESULT double_off = double_off_runner(game);
        if (double_off == DOUBLE_OFF_MADE) {
            add_play_summary(game, PA_FLY_OUT, 1);
        } else if (double_off == DOUBLE_OFF_RUNNER_BACK) {
            add_play_summary(game, PA_FLY_OUT, 0);
        } else {
            // Runners move up only when no double-off was made or reported, and the call names the
            // lead runner's base. The sacrifice_fly flag is read after this call, for the summary
            // and the close.
            if (game->outs < 3 && !game->bases_empty())
                advance_base_close(game->runner[2] ? 2 : game->runner[1] ? 1 : 0, game);
            add_play_summary(game, PA_FLY_OUT, 0, 0, game->sacrifice_fly);
        }
    }
    // Comes after the credits, which go to whoever is at the position at that moment; replacing
    // the fielder earlier would give them to his substitute.
    if (game->fielder_range > 2) {
        PLAYER *fielder = game->fielder >= 1 && game->fielder <= 9 ? game->get_fielder_at(game->fielder) : nullptr;
        if (fielder && parts.check_play_injury(game, INJURY_LONG_RUN, fielder))
            parts.replace_injured_player(game, game->fielding_side);
    }
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = PA_FLY_OUT;
    close.sacrifice_fly = game->sacrifice_fly != 0;
    close.record_kind = RK_AT_BAT;
    close_plate_appearance_counting(game, close, PA_FLY_OUT, COUNTS_FIRST::OUTCOME);
    // Cleared only once the close has taken it, so that the next fly out does not count as a
    // sacrifice too.
    game->sacrifice_fly = 0;
    finish_plate_appearance(game, PA_FLY_OUT);
}
