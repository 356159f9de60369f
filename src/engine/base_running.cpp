// base_running.cpp - runners moving on batted balls.
#include "engine/base_running.h"

#include <algorithm>
#include <initializer_list>

#include "app/app_state.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr int EVENT_RUNNER_ADVANCES = 18;

// Puts the mover on the new base without looking who stands there, so runners ahead must have
// moved first or they would be overwritten. Index 0 is first base and 2 is third; a target past
// the last base means he scores.
void land(GAME *game, int from_base, int to_base)
{
    PLAYER *mover = game->runner[from_base];
    game->runner[from_base] = nullptr;
    if (to_base >= GAME_BASES)
        game->runners_scored.add(mover);
    else
        game->runner[to_base] = mover;
}

}   // namespace

bool walk_off_decided(const GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // Runs of the current play wait in runners_scored and are not yet in runs1, so they are
    // subtracted too. With the home side behind 3 to 4, one waiting run gives 0 and play goes on,
    // while two give -1 and the game is decided.
    return scheduled->innings >= 9 && game->batting_side == 1
           && scheduled->runs0 - scheduled->runs1 - game->runners_scored.count() < 0;
}

namespace {

// advance_runner for a runner on the base who may go: apart, so that the
// many calls for an empty base leave before its set-up.
[[gnu::noinline]] void advance_runner_on_base(GAME *game, int base, int bases, bool silent)
{
    int to_base = -1;
    switch (base) {
    case 0:
        if (bases == 1) {
            // Runners ahead go first to free the base. With the bases loaded, this call moves the
            // man on second, whose own call first sends the man on third home.
            advance_runner(game, 1, 1);
        } else if (bases == 2 || bases == 3) {
            // The man on third goes before the man on second, who takes two bases and so scores as
            // well; both are off the bases before the runner from first lands.
            advance_runner(game, 2, 1);
            advance_runner(game, 1, 2);
        } else {
            // A count other than 1, 2 or 3 from first moves nobody and announces nothing.
            return;
        }
        to_base = bases;
        break;
    case 1:
        if (bases != 1 && bases != 2)
            return;
        advance_runner(game, 2, 1);
        to_base = 1 + bases;
        break;
    default:
        // From third the runner scores whatever bases says.
        to_base = GAME_BASES;
        break;
    }
    // Announced before land, while the game still holds the runner on his old base.
    if (!silent)
        announce_play_event(game, EVENT_RUNNER_ADVANCES, play_event(base, base == 2 ? 0 : bases));
    land(game, base, to_base);
}

}   // namespace

void advance_runner(GAME *game, int base, int bases, bool silent)
{
    // Nobody moves after the third out, so callers that want runners to advance on a play that
    // makes an out must move them before record_out if that out could be the third.
    if (game->outs >= 3)
        return;
    // A silent call skips the walk-off test as well as the announcement.
    if (!silent && walk_off_decided(game))
        return;
    // An empty or invalid base is simply ignored, so callers may ask for runners without checking
    // that they exist.
    if (base < 0 || base >= GAME_BASES || !game->runner[base])
        return;
    advance_runner_on_base(game, base, bases, silent);
}

namespace {

constexpr int INJURY_RUNNING = 1;
constexpr int INJURY_COLLISION_AT_BASE = 5;
constexpr int INJURY_COLLISION_AT_HOME = 6;
constexpr int INJURY_THROWING = 7;
// Positions follow the usual scorekeeping numbers, so 7 to 9, which advance_base_close tests for,
// are the outfielders. A target of 0 means no fielder.
constexpr int CATCHER = 2;
constexpr int SECOND_BASEMAN = 4;
constexpr int THIRD_BASEMAN = 5;
constexpr int SHORTSTOP = 6;
constexpr int BASE_RUNNING_SLIDER = 1;

int32_t factor(ENGINE_FACTOR which)
{
    return app_state.engine_factors.get(which);
}

// The frame of one decision: the runner, the fielder with the ball, the
// strategy weights and the league's outfield-assists modifier.
struct RUN_DECISION {
    GAME *game = nullptr;
    PLAYER *runner = nullptr;
    int32_t speed = 0;
    int32_t baserunning = 0;
    int32_t rs = 0;
    int32_t arm = 0;
    // Both weights are percentages with 100 as neutral: send_weight scales how often the runner
    // tries, and caution raises his chance to be safe when he does.
    int32_t send_weight = 100;   // W
    int32_t caution = 100;       // C
    double assists_modifier = 1.0;
    bool asks = false;           // a human manager runs the side's base running

    int32_t safe_value(int32_t g, int32_t cap) const
    {
        // The cap applies first, then the modifier stretches the gap to 100000. With g at 90000
        // and a modifier of 1.5, the 10000 gap becomes 15000 and the result is 85000; a modifier
        // below 1 can lift the result above the cap.
        g = std::min(g, cap);
        return 100000 - round_to_int((100000 - g) * assists_modifier);
    }
    int32_t go_value(int32_t l) const { return round_to_int(static_cast<double>(l) * send_weight / 100); }
};

RUN_DECISION make_decision(GAME *game, int base)
{
    RUN_DECISION decision;
    decision.game = game;
    decision.runner = game->runner[base];
    // The runner is used without a test, so there must be one on the base; advance_base_close
    // checks this before it calls the methods that decide.
    decision.speed = decision.runner->running_ratings.speed;
    decision.baserunning = decision.runner->running_ratings.baserunning;
    decision.rs = get_running_score(decision.runner);
    // Without a fielder the arm stays 0, the weakest value in the formulas below.
    if (const PLAYER *fielder = game->get_ball_fielder())
        decision.arm = fielder->true_fielding_ratings.outfield_arm;
    // The slider of the inning range and score the batting side is in.
    const int32_t s = team_strategy(game, game->batting_side)[BASE_RUNNING_SLIDER];
    const int32_t o = decision.runner->strategy_running;
    // A player who overrides his team uses his own setting alone; otherwise the team's slider
    // counts fully and his setting half. With s = 2 and o = 1 the weight is 125, or 110 with the
    // override.
    decision.send_weight = decision.runner->strategy_override_team ? 10 * (o + 10) : 10 * (s + 10) + 5 * o;
    // Both settings count here even when the player overrides the team. More aggression lowers the
    // value: s = 2 and o = 1 give 91.
    decision.caution = 100 - 3 * (s + o);
    decision.assists_modifier = game->league ? game->league->engine_mod_outfield_assists : 1.0;
    decision.asks = !game->automatic && game->human_baserunning[game->batting_side];
    return decision;
}

const char *depth_words(int32_t depth)
{
    switch (depth) {
    case 4: return "very deep";
    case 3: return "deep";
    case 2: return "in average outfield depth";
    case 1: return "shallow";
    default: return "very shallow";
    }
}

const char *arm_words(int32_t arm)
{
    if (arm < 20) return "pathetic";
    if (arm < 50) return "poor";
    if (arm < 90) return "below-average";
    if (arm < 120) return "normal";
    if (arm < 150) return "good";
    if (arm < 180) return "great";
    // Written to fit the questions' "has a %a arm", which then reads "has a cannon for an arm".
    return "cannon for an";
}

// The manager's answer when a human runs the side; yes otherwise.
bool manager_sends(const RUN_DECISION &decision, const char *question)
{
    // Callers make their chance draws before this call, so a human is asked about a try the draws
    // already favour, and his no cancels it. A side run by the computer goes on with the draws.
    if (!decision.asks)
        return true;
    GAME *game = decision.game;
    VOND_STRING text(question);
    text.replace_all("%n", decision.runner->get_full_name().c_str());
    const PLAYER *fielder = game->get_ball_fielder();
    text.replace_all("%p", fielder ? fielder->get_full_name().c_str() : "");
    text.replace_all("%b", depth_words(game->ball_depth));
    text.replace_all("%a", arm_words(decision.arm));
    return play_parts().ask_manager_question(game, text.c_str());
}

// The events carry the runner's base (1 first .. 3 third) first, then
// the tag-up, or the out and the rest of the throw.
void runner_goes(GAME *game, int32_t tag_up, int32_t base)
{
    write_commentary_event(game, CC_RUNNER_GOES, play_event(base, tag_up));
}

void throw_on_runner(GAME *game, int32_t out, int32_t base, int32_t tag_up = 0, int32_t throw_kind = 0,
                     int32_t trailing_target = 0)
{
    // The event takes the base before the out, the reverse of this function's parameters.
    write_commentary_event(game, CC_THROW_ON_RUNNER, play_event(base, out, tag_up, throw_kind, trailing_target));
}

// An entry with a null player is skipped, which lets callers fill a place with {0, nullptr, 0}
// when a check does not apply, such as a collision that did not happen.
struct INJURY_CHECK {
    int kind;
    PLAYER *player;
    int side;
};

// In order, stopping at the first injury; the injured player's side
// replaces him.
void check_injuries(GAME *game, std::initializer_list<INJURY_CHECK> checks)
{
    // The order in the list is the priority: a later entry is not even tried once an earlier one
    // hurts somebody, so one call replaces at most one player.
    for (const INJURY_CHECK &check : checks) {
        if (check.player && play_parts().check_play_injury(game, check.kind, check.player)) {
            play_parts().replace_injured_player(game, check.side);
            return;
        }
    }
}

INJURY_CHECK runner_check(GAME *game, int kind, PLAYER *runner)
{
    // Takes the runner himself rather than his base, so the check still works after he has scored
    // and his base was cleared.
    return {kind, runner, game->batting_side};
}

INJURY_CHECK fielder_check(GAME *game, int kind, int position)
{
    // The fielder is looked up when the list is built; an unfilled position gives null and is
    // passed over.
    return {kind, game->get_fielder_at(position), game->fielding_side};
}

}   // namespace

void count_double_play(GAME *game)
{
    ++game->double_plays_turned[game->fielding_side];
    // The league's season total counts regular-season games alone, while the game's own count
    // takes every type.
    if (game->scheduled_game->game_type == GT_REGULAR && game->league)
        ++game->league->season_double_plays;
    // The runner put out no longer counts as left on base, and the count stays at 0 or above.
    if (game->inning_left_on_base > 0)
        --game->inning_left_on_base;
}

namespace {

// The fielders of one play, last names joined by "-".
void append_play_fielder_names(GAME *game, VOND_STRING *names, int first, int second, int third)
{
    bool any = false;
    for (int position : {first, second, third}) {
        // Callers pass 0 for a place they do not need. Unfilled positions are skipped too, and the
        // any flag keeps a skipped one from leaving a stray dash.
        const PLAYER *player = position >= 1 ? game->get_fielder_at(position) : nullptr;
        if (!player)
            continue;
        if (any)
            names->append("-");
        names->append(player->get_last_name());
        any = true;
    }
}

}   // namespace

void add_double_play_names(GAME *game, int first, int second, int third)
{
    VOND_STRING &names = game->double_play_names[game->fielding_side];
    // Several double plays by one side share the string, as in "A-B, C-D-E".
    if (!names.is_empty())
        names.append(", ");
    append_play_fielder_names(game, &names, first, second, third);
}

void add_triple_play_names(GAME *game, int first, int second, int third)
{
    append_play_fielder_names(game, &game->triple_play_names[game->fielding_side], first, second, third);
}

namespace {

// A runner thrown out after a catch makes it a double play.
void double_play_on_the_bases(GAME *game)
{
    // Reads both the thrower and the receiver from the game, so throw_target must be set before
    // the runner is called out.
    credit_assist(game, game->fielder);
    credit_putout(game, game->throw_target);
    credit_double_play(game, game->fielder);
    credit_double_play(game, game->throw_target);
    add_double_play_names(game, game->fielder, game->throw_target, 0);
    count_double_play(game);
}

void score_from_third(GAME *game)
{
    // Adds the run without an event or a look at the outs; callers write the throw event
    // themselves.
    game->runners_scored.add(game->runner[2]);
    game->runner[2] = nullptr;
}

void move_up(GAME *game, int from_base)
{
    // Overwrites whoever is on the next base, so that base must be empty first.
    game->runner[from_base + 1] = game->runner[from_base];
    game->runner[from_base] = nullptr;
}

void tag_from_first(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 0);
    const int32_t depth = game->ball_depth;
    // Second must be free and the ball deep, and the less deep ball asks for a better runner: a
    // score of 100 may go at depth 4 but not at depth 3.
    if (game->runner[1] || depth < 3 || (depth == 3 && decision.rs <= 125) || (depth == 4 && decision.rs <= 75))
        return;
    // At depth 4 a speed of 120 against an arm of 80 gives 10000 + 4000 = 14000, and at depth 3 it
    // gives 7000, both out of 100000 before the strategy and the engine factor.
    const int32_t l = (depth == 3 ? 3000 : 10000) + 100 * (decision.speed - decision.arm);
    const int32_t c = decision.go_value(l);
    if (!chance_if_positive_of<100000>(c, factor(ENGINE_FACTOR::GAME_TAGUP_FIRST_FREQUENCY))
        || !manager_sends(decision, "Do you want to signal %n to tag up from first base and try for second base? The ball is %b and %p has a %a arm."))
        return;
    runner_goes(game, 1, 1);
    // The covering infielder depends on the side the ball was hit to; at direction 3 the batter's
    // side settles it.
    game->throw_target = game->ball_direction > 3 || (game->ball_direction == 3 && game->batter_bats_left)
                             ? SECOND_BASEMAN : SHORTSTOP;
    // With a running score of 130, an arm of 100 and caution at 100 this is 6500 - 10000 + 90000 =
    // 86500.
    const int32_t g = decision.safe_value(50 * decision.rs - 100 * decision.arm + 900 * decision.caution, 98000);
    if (chance_if_positive_of<100000>(g, factor(ENGINE_FACTOR::GAME_TAGUP_FIRST_SUCCESS))) {
        throw_on_runner(game, 0, 1);
        move_up(game, 0);
        return;
    }
    throw_on_runner(game, 1, 1);
    game->runner[0] = nullptr;
    record_out(game);
    double_play_on_the_bases(game);
}

void tag_from_second(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 1);
    const int32_t depth = game->ball_depth;
    // Third must be free, and a ball toward directions 0 to 2 has to be very deep, since the throw
    // to third is worth trying for only there.
    if (game->runner[2] || (game->ball_direction < 3 && depth != 4))
        return;
    const bool toward_left = game->ball_direction <= 3;
    int32_t l = 0;
    if (depth == 2)
        l = (toward_left ? 5000 : 10000) + 50 * (decision.rs - decision.arm);
    else if (depth == 3)
        l = (toward_left ? 15000 : 30000) + 50 * (2 * decision.rs - decision.arm);
    else if (depth == 4)
        l = (toward_left ? 50000 : 75000) + 100 * (decision.rs - decision.arm);
    // A value this high on a deep ball sends the runner without a draw, a question or a possible
    // throwing error. At depth 3 to direction 5 a running score and an arm of 100 give 35000 and
    // he walks in; the same ball to direction 3 gives 20000 and is left to chance.
    if (l >= 30000 && depth >= 3) {
        runner_goes(game, 1, 2);
        throw_on_runner(game, 0, 2, 1, 1);
        move_up(game, 1);
        return;
    }
    const int32_t c = decision.go_value(l);
    if (!chance_if_positive_of<100000>(c, factor(ENGINE_FACTOR::GAME_TAGUP_SECOND_FREQUENCY))
        || !manager_sends(decision, "Do you want to signal %n to tag up from second base and try for third base? The ball is %b and %p has a %a arm."))
        return;
    runner_goes(game, 1, 2);
    // When this reports true the play ends here, with no safe or out result drawn and no credits
    // given.
    if (play_parts().try_relay_throw_error(game, 2, game->fielder))
        return;
    game->throw_target = THIRD_BASEMAN;
    const int32_t g =
        decision.safe_value(100 * decision.baserunning - 150 * decision.arm + 800 * decision.caution, 99800);
    if (chance_if_positive_of<100000>(g, factor(ENGINE_FACTOR::GAME_TAGUP_SECOND_SUCCESS))) {
        throw_on_runner(game, 0, 2, 1);
        move_up(game, 1);
        return;
    }
    throw_on_runner(game, 1, 2, 1);
    game->runner[1] = nullptr;
    record_out(game);
    double_play_on_the_bases(game);
}

// After a run scores on a tag-up, the runner on second may take third.
void trailing_runner_moves(GAME *game)
{
    PLAYER *trailing = game->runner[1];
    // The run must be taken off third before this call, or the trailing runner would find the base
    // occupied and stay.
    if (!trailing || game->runner[2])
        return;
    const int32_t rs = get_running_score(trailing);
    // A running score of 100 is measured against 200 on the deepest ball but against 500 at depth
    // 3, where the ball must also be past direction 3.
    if ((game->ball_depth == 4 && drawn_below<200>(rs))
        || (game->ball_depth == 3 && game->ball_direction > 3 && drawn_below<500>(rs)))
        advance_runner(game, 1, 1);
}

void tag_from_third(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 2);
    const int32_t tf = factor(ENGINE_FACTOR::GAME_TAGUP_THIRD_FREQUENCY);
    const double sf = game->league ? game->league->engine_mod_sac_flies : 1.0;
    const int32_t depth = game->ball_depth;
    const int32_t speed = decision.speed;
    // With speed 120, arm 80 and both settings neutral, k is 180 - 80 = 100, drawn against 400 for
    // a ball of average depth.
    const int32_t k = round_to_int((round_to_int(1.5 * speed) - decision.arm) * tf / 100.0 * sf);
    // A league with clearly fewer sacrifice flies gives up the free run on shallower balls in
    // proportion: at 0.7, about 30 times in 100. The runner may still try through the decision
    // below.
    const bool skip_automatic = sf < 0.9 && !drawn_below<100>(round_to_int(100 * sf)) && depth < 3;
    // The tests run left to right and stop at the first that holds, so a draw is made just when
    // the certain cases fail. Depth 4 always scores here, as the skip needs a depth below 3.
    const bool scores_freely = !skip_automatic
                               && (depth == 4 || (speed > 130 && depth >= 2) || game->fielder_range == 4
                                   || (depth == 3 && drawn_at_most<150>(round_to_int(2 * speed * tf / 100.0 * sf)))
                                   || (depth == 2 && drawn_at_most<400>(k)));
    if (scores_freely) {
        runner_goes(game, 1, 3);
        throw_on_runner(game, 0, 3, 1);
        score_from_third(game);
        trailing_runner_moves(game);
        game->sacrifice_fly = 1;
        return;
    }
    int32_t l0 = 0;
    switch (depth) {
    case 3: l0 = game->fielder_range < 3 ? 120000 : 75000; break;
    case 2: l0 = 75000; break;
    // Speed up to 100 gives a flat 5000 on a shallow ball; above that it climbs steeply, so 140
    // gives 13000.
    case 1: l0 = speed <= 100 ? 5000 : 200 * (speed - 75); break;
    case 0: l0 = game->fielder_range < 3 ? 0 : 75000; break;
    default: break;
    }
    const int32_t c = decision.go_value(l0 + 100 * (speed - decision.arm));
    // At depth 3 the chance to go is a fixed 10000 out of 90000, and neither speed, arm nor
    // strategy changes it.
    const int32_t go_value = depth >= 3 ? 10000 : c;
    if (!chance_if_positive_of<90000>(go_value, round_to_int(tf * sf))
        || !manager_sends(decision, "Do you want to signal %n to tag up from third base and try to score? The ball is %b and %p has a %a arm."))
        return;
    runner_goes(game, 1, 3);
    game->throw_target = CATCHER;
    if (play_parts().try_relay_throw_error(game, 3, game->fielder))
        return;
    // Works on a scale of 90000 and without safe_value, so the league's assists modifier plays no
    // part at the plate. With a running score of 120, an arm of 100 and caution at 100, the value
    // is 83000.
    const int32_t g = std::min(50 * decision.rs - 100 * decision.arm + 870 * decision.caution, 98000);
    game->collision_at_plate = depth == 2 && random_number_at_most<30, 1>() ? 1 : 0;
    PLAYER *runner = decision.runner;
    if (chance_if_positive_of<90000>(g, factor(ENGINE_FACTOR::GAME_TAGUP_THIRD_SUCCESS))) {
        throw_on_runner(game, 0, 3, 1, 1);
        // The run leaves third before trailing_runner_moves, which needs that base empty.
        score_from_third(game);
        game->sacrifice_fly = 1;
        trailing_runner_moves(game);
        check_injuries(game, {fielder_check(game, INJURY_THROWING, game->fielder),
                              game->collision_at_plate ? fielder_check(game, INJURY_COLLISION_AT_HOME, CATCHER)
                                                       : INJURY_CHECK{0, nullptr, 0}});
        return;
    }
    throw_on_runner(game, 1, 3, 1);
    credit_assist(game, game->fielder);
    credit_putout(game, CATCHER);
    credit_double_play(game, game->fielder);
    credit_double_play(game, CATCHER);
    const bool collision = game->collision_at_plate != 0;
    check_injuries(game, {collision ? fielder_check(game, INJURY_COLLISION_AT_HOME, CATCHER) : INJURY_CHECK{0, nullptr, 0},
                          collision ? runner_check(game, INJURY_COLLISION_AT_HOME, runner) : INJURY_CHECK{0, nullptr, 0},
                          runner_check(game, INJURY_RUNNING, runner),
                          fielder_check(game, INJURY_THROWING, game->fielder)});
    // Third is cleared first, because advancing the man on second would otherwise push the runner
    // just thrown out across the plate. Both advances come before record_out, since advance_runner
    // refuses to move anyone once there are three outs.
    game->runner[2] = nullptr;
    advance_runner(game, 1, 1);
    advance_runner(game, 0, 1);
    record_out(game);
    add_double_play_names(game, game->fielder, CATCHER, 0);
    count_double_play(game);
}

constexpr const char *ROUND_SECOND_QUESTION =
    "Do you want to signal %n to round second base and try for third base? The ball is %b and %p has a %a arm.";
constexpr const char *ROUND_THIRD_QUESTION =
    "Do you want to signal %n to round third base and try to score? The ball is %b and %p has a %a arm.";

int32_t arm_of(const GAME *game, int position, bool catcher_arm, bool infield_arm)
{
    const PLAYER *player = game->get_fielder_at(position);
    // An unfilled position counts as an arm of 0. The catcher flag wins over the infield flag, and
    // with neither set the outfield arm is used.
    if (!player)
        return 0;
    if (catcher_arm)
        return player->true_fielding_ratings.catcher_arm;
    return infield_arm ? player->true_fielding_ratings.infield_arm : player->true_fielding_ratings.outfield_arm;
}

int32_t batter_score(const GAME *game)
{
    // An empty first base scores 0, the value least likely to pass the follow-up draws.
    return game->runner[0] ? get_running_score(game->runner[0]) : 0;
}

void first_to_third(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 1);
    // The hit has already moved everyone up a base: the runner now on second started on first, so
    // the flag for index 0 is his.
    const bool running = game->runner_going[0] != 0;
    const int32_t direction = game->ball_direction;
    // The base value grows with the direction, from 2000 at 0 to 85000 at 5 and 6; a direction
    // outside the table counts as 0.
    const int32_t v_by_direction[] = {2000, 2000, 5000, 25000, 55000, 85000, 85000};
    int32_t v = direction >= 0 && direction <= 6 ? v_by_direction[direction] : 0;
    if (game->batted_ball_type == BB_GROUNDBALL || game->ball_speed == 0)
        v = round_to_int(1.25 * v);
    else if (game->ball_speed == 2)
        v = direction <= 2 || running ? round_to_int(0.7 * v) : 0;
    if (game->ball_depth >= 3)
        v += 2500 * (game->ball_depth - 2);
    // At direction 4 on a ball of average depth, v is 55000 unless the batted ball changes it. A
    // running score of 120 scales it by 126 percent to 69300, and an arm of 100 takes 4000 off,
    // leaving 65300.
    int32_t y = round_to_int(v * (decision.rs / 2 + 66) / 100.0) - 40 * decision.arm;
    if (game->outfield_alignment == 2)
        y -= 8000;
    if (running || game->outs == 2)
        y += 15000;
    // Comes after the bonuses so that it cancels them too: with two outs, a runner who was not
    // going still stays at second on a ball to directions 0 to 2 unless he runs well enough.
    if (!running && game->batted_ball_type != BB_POPUP
        && (((direction == 0 || direction == 1) && decision.rs < 150) || (direction == 2 && decision.rs < 120)))
        y = 0;
    const int32_t c = decision.go_value(y);
    game->throw_target = THIRD_BASEMAN;
    game->relay_target = 0;
    // Each out lowers the base by 2000. With one out, caution at 100, baserunning 120 and an arm
    // of 100, the value is 93500 + 800 = 94300.
    const int32_t g = decision.safe_value(
        round_to_int(decision.caution * (95500 - 2000 * game->outs) / 100.0) + 40 * (decision.baserunning - decision.arm),
        99800);
    const bool goes = chance_if_positive_of<100000>(c, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY));
    const bool safe = chance_if_positive_of<100000>(g, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_SECOND_SUCCESS));
    // A runner who was already going draws no throw; for others the throw becomes likelier the
    // slower they are.
    const bool thrown = !running && (random_number_at_most<4, 1>() || !drawn_at_most<200>(decision.speed));
    if (!goes)
        return;
    // The question is asked just for close plays, where the runner would be out or a throw is
    // coming. A sure advance happens without asking, even for a human manager.
    if ((!safe || thrown) && !manager_sends(decision, ROUND_SECOND_QUESTION))
        return;
    runner_goes(game, 0, 2);
    if (play_parts().try_relay_throw_error(game, 2, game->fielder))
        return;
    if (direction == 3 && !game->runner[2] && play_parts().play_rare_play(game, 3))
        return;
    PLAYER *runner = decision.runner;
    if (safe) {
        if (get_random_number(700) < batter_score(game)) {
            throw_on_runner(game, 0, 2, 0, 1);
            // Second must be empty before the man on first advances, or advance_runner would push
            // this runner on from there.
            move_up(game, 1);
            check_injuries(game, {runner_check(game, INJURY_RUNNING, runner)});
            advance_runner(game, 0, 1);
            return;
        }
        if (thrown) {
            throw_on_runner(game, 0, 2, 0, 1);
            check_injuries(game, {fielder_check(game, INJURY_THROWING, game->fielder)});
        } else {
            throw_on_runner(game, 0, 2);
        }
        move_up(game, 1);
        check_injuries(game, {runner_check(game, INJURY_RUNNING, runner)});
        return;
    }
    throw_on_runner(game, 1, 2);
    credit_assist(game, game->fielder);
    credit_putout(game, THIRD_BASEMAN);
    check_injuries(game, {runner_check(game, INJURY_RUNNING, runner),
                          fielder_check(game, INJURY_COLLISION_AT_BASE, THIRD_BASEMAN),
                          runner_check(game, INJURY_COLLISION_AT_BASE, runner),
                          fielder_check(game, INJURY_THROWING, game->fielder)});
    game->runner[1] = nullptr;
    record_out(game);
    // The runner on first may take second on the throw, unless this was the third out; testing the
    // outs first also saves the draw.
    if (game->outs < 3 && drawn_below<200>(batter_score(game)))
        advance_runner(game, 0, 1);
}

void score_on_single(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 2);
    // After the single, the man on third is the one who started on second, hence the flag for
    // index 1.
    const bool running = game->runner_going[1] != 0;
    const int32_t outs = std::clamp<int32_t>(game->outs, 0, 2);
    // Two outs make the try for home far likelier, and a running start adds more. With one out and
    // the runner going, v is 110000, and a ground ball raises it to 132000.
    int32_t v = (outs == 0 ? 40000 : outs == 1 ? 60000 : 90000) + (running ? 50000 : 0);
    if (game->batted_ball_type == BB_GROUNDBALL || game->ball_speed == 0 || game->ball_depth >= 3)
        v = round_to_int(1.2 * v);
    else if (game->ball_speed == 2)
        v = round_to_int(0.75 * v);
    // A running score of 110 against an arm of 90 cancels out exactly: 440 - 90 - 350 = 0. Each
    // further point of running score is worth 200, and each point of arm costs 50.
    int32_t y = v + 50 * (4 * decision.rs - decision.arm - 350);
    if (game->outfield_alignment == 2)
        y -= 30000;
    const int32_t c = decision.go_value(y);
    game->relay_target = SHORTSTOP;
    const int32_t b = outs == 0 ? 91000 : outs == 1 ? 94000 : 98000;
    const int32_t g = decision.safe_value(
        round_to_int(decision.caution * b / 100.0) + 20 * decision.baserunning - 30 * decision.arm, 99800);
    const bool safe = chance_if_positive_of<100000>(g, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_THIRD_SUCCESS));
    bool thrown = decision.rs < 150 && !drawn_at_most<200>(decision.speed) && !running;
    // With two outs a runner who will be safe seldom draws a throw, so the earlier result is
    // replaced by a new, smaller draw.
    if (thrown && outs == 2 && safe)
        thrown = random_number_at_most<4, 1>();
    const bool goes = chance_if_positive_of<100000>(c, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY));
    if (!goes)
        return;
    if ((!safe || thrown) && !manager_sends(decision, ROUND_THIRD_QUESTION))
        return;
    runner_goes(game, 0, 3);
    game->throw_target = CATCHER;
    if (random_number_at_most<4, 1>() && play_parts().try_relay_throw_error(game, 3, game->fielder))
        return;
    PLAYER *runner = decision.runner;
    PLAYER *trailing = game->runner[1];
    if (safe) {
        // The fielders may let the run in and catch the man behind him going to third. With one
        // out and baserunning 50, the draw is 1 in 15 + 5 = 20.
        if (trailing && trailing->running_ratings.baserunning < 100
            && get_random_number(5 * (4 - outs) + trailing->running_ratings.baserunning / 10) == 1) {
            credit_assist(game, game->fielder);
            credit_assist(game, game->relay_target);
            game->throw_target = THIRD_BASEMAN;
            credit_putout(game, THIRD_BASEMAN);
            throw_on_runner(game, 0, 3, 0, 3, 1);
            check_injuries(game, {fielder_check(game, INJURY_COLLISION_AT_BASE, THIRD_BASEMAN),
                                  runner_check(game, INJURY_COLLISION_AT_BASE, trailing)});
            // The out belongs to the trailing runner. The run is still added after it, even if
            // this was the third out, because score_from_third does not look at the outs.
            record_out(game);
            game->runner[1] = nullptr;
            score_from_third(game);
        } else if (trailing && random_number_at_most<30, 1>()) {
            game->throw_target = THIRD_BASEMAN;
            game->relay_target = SHORTSTOP;
            throw_on_runner(game, 0, 3, 0, 2, 1);
            // The run is taken off third first, since move_up would overwrite him there.
            score_from_third(game);
            move_up(game, 1);
        } else if (thrown) {
            game->collision_at_plate = random_number_at_most<1000, 1>() ? 1 : 0;
            throw_on_runner(game, 0, 3, 0, 1);
            score_from_third(game);
            const bool collision = game->collision_at_plate != 0;
            check_injuries(game, {collision ? fielder_check(game, INJURY_COLLISION_AT_HOME, CATCHER) : INJURY_CHECK{0, nullptr, 0},
                                  collision ? runner_check(game, INJURY_COLLISION_AT_HOME, runner) : INJURY_CHECK{0, nullptr, 0},
                                  runner_check(game, INJURY_RUNNING, runner),
                                  fielder_check(game, INJURY_THROWING, game->fielder)});
            if (game->runner[0] && get_random_number(175) < game->runner[0]->running_ratings.baserunning) {
                // The man on second moves first, so the advance from first finds the base free and
                // pushes nobody.
                advance_runner(game, 1, 1);
                advance_runner(game, 0, 1);
            }
        } else {
            throw_on_runner(game, 0, 3);
            score_from_third(game);
        }
        return;
    }
    game->collision_at_plate = random_number_at_most<50, 1>() ? 1 : 0;
    throw_on_runner(game, 1, 3);
    credit_assist(game, game->fielder);
    credit_putout(game, CATCHER);
    const bool collision = game->collision_at_plate != 0;
    check_injuries(game, {collision ? fielder_check(game, INJURY_COLLISION_AT_HOME, CATCHER) : INJURY_CHECK{0, nullptr, 0},
                          collision ? runner_check(game, INJURY_COLLISION_AT_HOME, runner) : INJURY_CHECK{0, nullptr, 0},
                          runner_check(game, INJURY_RUNNING, runner),
                          fielder_check(game, INJURY_THROWING, game->fielder)});
    // Cleared before the advances below, so the runner thrown out at home cannot be pushed across
    // the plate.
    game->runner[2] = nullptr;
    record_out(game);
    if (game->outs < 3 && drawn_below<150>(batter_score(game))) {
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
    }
}

void score_on_double(GAME *game)
{
    RUN_DECISION decision = make_decision(game, 2);
    // After a double the man on third started on first, and the batter is now on second, so index
    // 0 is the flag that fits.
    const bool running = game->runner_going[0] != 0;
    const int32_t outs = std::clamp<int32_t>(game->outs, 0, 2);
    int32_t v = outs == 0 ? 20000 : outs == 1 ? 32000 : 60000;
    if (game->batted_ball_type != BB_GROUNDBALL && game->ball_depth == 4)
        v += 10000;
    if (running)
        v += 15000;
    // A running score of 110 against an arm of 80 adds nothing, as 330 - 80 - 250 = 0.
    v += 50 * (3 * decision.rs - decision.arm - 250);
    const int32_t c = decision.go_value(v);
    game->relay_target = game->ball_direction > 3 || (game->ball_direction == 3 && game->batter_bats_left)
                             ? SECOND_BASEMAN : SHORTSTOP;
    game->throw_target = CATCHER;
    // A strong arm sometimes throws straight home without the cutoff man. Relay target 0 marks
    // that, and the arm weights, the error test and the assists below all follow it.
    if (decision.arm >= 150 && drawn_below<2000>(decision.arm))
        game->relay_target = 0;
    const int32_t b = outs == 0 ? 95000 : outs == 1 ? 92000 : 90000;
    // With two arms of 100 the relay takes 4000 off the runner's chance, while a direct throw by
    // the same outfielder takes 3000.
    const int32_t arms = game->relay_target ? 20 * (arm_of(game, game->relay_target, false, true) + decision.arm)
                                            : 30 * decision.arm;
    const int32_t g = decision.safe_value(
        round_to_int(decision.caution * b / 100.0) + 20 * decision.baserunning - arms, 99800);
    const bool safe = chance_if_positive_of<100000>(g, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_THIRD_SUCCESS));
    // With two outs a throw is drawn against the slowest runners alone, those with speed 20 or
    // less.
    const bool thrown = decision.rs < 150 && !drawn_at_most<200>(decision.speed) && !running
                        && (outs != 2 || decision.speed <= 20);
    const bool goes = chance_if_positive_of<100000>(c, factor(ENGINE_FACTOR::GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY));
    if (!goes)
        return;
    if ((!safe || thrown) && !manager_sends(decision, ROUND_THIRD_QUESTION))
        return;
    runner_goes(game, 0, 3);
    if (!game->relay_target && random_number_at_most<4, 1>() && play_parts().try_relay_throw_error(game, 3, game->fielder))
        return;
    PLAYER *batter_runner = game->runner[1];
    PLAYER *runner = decision.runner;
    if (safe) {
        // The relay may cut down the batter at third while the run scores. With his baserunning at
        // 100 the draw is out of 600, so about one time in twelve.
        if (thrown && game->relay_target && batter_runner
            && get_random_number(2 * batter_runner->running_ratings.baserunning + 400) <= 50) {
            game->throw_target = THIRD_BASEMAN;
            credit_assist(game, game->fielder);
            credit_assist(game, game->relay_target);
            credit_putout(game, THIRD_BASEMAN);
            throw_on_runner(game, 0, 3, 0, 3, 1);
            check_injuries(game, {runner_check(game, INJURY_COLLISION_AT_BASE, batter_runner),
                                  runner_check(game, INJURY_RUNNING, batter_runner)});
            score_from_third(game);
            record_out(game);
            game->runner[1] = nullptr;
        } else if (thrown) {
            if (batter_runner && drawn_below<450>(get_running_score(batter_runner))) {
                throw_on_runner(game, 0, 3, 0, 2, 1);
                score_from_third(game);
                // Third was emptied just before, so this moves the batter alone.
                advance_runner(game, 1, 1);
            } else {
                throw_on_runner(game, 0, 3, 0, 1, 1);
                score_from_third(game);
            }
        } else {
            throw_on_runner(game, 0, 3, 0, 0, 1);
            score_from_third(game);
        }
        return;
    }
    throw_on_runner(game, 1, 3);
    check_injuries(game, {runner_check(game, INJURY_RUNNING, runner)});
    game->runner[2] = nullptr;
    record_out(game);
    credit_assist(game, game->fielder);
    if (game->relay_target)
        credit_assist(game, game->relay_target);
    credit_putout(game, CATCHER);
    // Below, the batter tries to use the throw home; there is nothing to decide once the inning is
    // over or second is empty.
    if (game->outs >= 3 || !game->runner[1])
        return;
    if (drawn_at_most<200>(get_running_score(game->runner[1]))) {
        if (random_number_at_most<30, 1>()) {
            game->fielder = CATCHER;
            game->throw_target = THIRD_BASEMAN;
            throw_on_runner(game, 1, 3, 0, 1);
            // Silent, because the throw event just written already stands for this move.
            advance_runner(game, 1, 1, true);
        } else {
            advance_runner(game, 1, 1);
        }
        return;
    }
    const int32_t catcher_arm = arm_of(game, CATCHER, true, false);
    // A stronger arm shortens the draw and so raises the chance: with an arm of 100 it is below 10
    // out of 200, with 200 below 10 out of 100.
    if (get_random_number(300 - catcher_arm) < 10) {
        const int32_t relay = game->relay_target;
        throw_on_runner(game, 1, 3, 0, 2);
        game->fielder = CATCHER;
        game->throw_target = THIRD_BASEMAN;
        // The second out of the play is made at third, so the base is cleared, the out recorded
        // and the double play credited to catcher, third baseman and the relay man if one took
        // part.
        game->runner[1] = nullptr;
        record_out(game);
        add_double_play_names(game, CATCHER, THIRD_BASEMAN, relay);
        credit_double_play(game, CATCHER);
        if (relay)
            credit_double_play(game, relay);
        credit_double_play(game, THIRD_BASEMAN);
        credit_assist(game, CATCHER);
        credit_putout(game, THIRD_BASEMAN);
        count_double_play(game);
    } else if (random_number_at_most<20, 1>() && !drawn_at_most<200>(catcher_arm)) {
        throw_on_runner(game, 1, 3, 0, 3);
        game->fielder = CATCHER;
        game->throw_target = THIRD_BASEMAN;
        // The catcher's wild throw lets the batter take two bases from second, which brings him
        // home.
        advance_runner(game, 1, 2);
        credit_error(game, CATCHER, false);
    }
}

}   // namespace

void advance_base_close(int base, GAME *game)
{
    // A runner ahead may have made the third out or scored the winning run, so each call tests
    // both again before it moves anyone.
    if (game->outs >= 3 || walk_off_decided(game))
        return;
    // Cleared on every call, so a collision from an earlier runner's play does not carry over to
    // this one.
    game->collision_at_plate = 0;
    const int32_t outcome = game->pa_outcome;
    // From first a runner can try here just on a fly out. The tag-ups from first and second stay
    // put while the next base is occupied, so the runner ahead needs his call before the one
    // behind him.
    if (base < 0 || base > 2 || !game->runner[base] || (base == 0 && outcome != PA_FLY_OUT)) {
        error_msgbox("Wrong base in advance_base_close!");
        return;
    }
    switch (base) {
    case 0: tag_from_first(game); break;
    case 1:
        // Shallower flies and infield hits match neither branch, and the runner then stays without
        // a message.
        if (outcome == PA_FLY_OUT && game->ball_depth >= 2)
            tag_from_second(game);
        else if (outcome == PA_SINGLE && !game->infield_hit)
            first_to_third(game);
        break;
    default:
        // Tagging from third needs a catch by an outfielder, while depth is left for
        // tag_from_third to weigh.
        if (outcome == PA_FLY_OUT && game->fielder >= 7 && game->fielder <= 9)
            tag_from_third(game);
        else if (outcome == PA_SINGLE && !game->infield_hit)
            score_on_single(game);
        else if (outcome == PA_DOUBLE)
            score_on_double(game);
        break;
    }
}
