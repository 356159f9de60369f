// play_processing.cpp - the meaning of a pitch, and what follows a play.
#include "engine/play_processing.h"

#include <string>

#include "engine/between_pitch.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_parts.h"
#include "engine/game_records.h"
#include "engine/game_replay.h"
#include "engine/fielding_credits.h"
#include "engine/links/commentary.h"
#include "engine/model/matchup_rates.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_framework.h"
#include "engine/play_parts.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/text_engine.h"

namespace {

constexpr int32_t PO_INTENTIONAL_WALK = 7;
constexpr int32_t PLAY_PROCESSING_BO_SQUEEZE = 4;
constexpr int32_t PLAY_PROCESSING_BO_SAFETY_SQUEEZE = 5;
constexpr int32_t PLAY_PROCESSING_BO_STEAL_SECOND = 6;
constexpr int32_t BO_STEAL_THIRD = 7;
constexpr int32_t PLAY_PROCESSING_BO_STEAL_HOME = 8;
constexpr int32_t BO_DOUBLE_STEAL = 9;
constexpr int32_t PLAY_PROCESSING_BO_SEND_FORCED = 11;
constexpr int32_t PLAY_PROCESSING_BO_HIT_AND_RUN = 12;
constexpr int32_t PLAY_PROCESSING_BO_RUN_AND_HIT = 13;
// Runs are held in uint8_t fields: counting stops here, below 255, so that they cannot wrap to 0.
constexpr uint8_t MAX_RUNS = 249;

bool play_processing_regular_season(const GAME *game)
{
    return game->scheduled_game->game_type == GT_REGULAR;
}

void play_processing_add_seconds(GAME *game, int32_t seconds)
{
    game->elapsed_seconds += seconds;
}

// Asked after the play, with the outcome as it then stands: a home run that became a fly out takes
// 40 seconds, not 60.
int32_t play_seconds(int32_t outcome)
{
    switch (outcome) {
    case PA_STRIKEOUT: return 30;
    case PA_HOME_RUN: return 60;
    case PA_NONE: return 0;
    default: return 40;
    }
}

// QUIET below: the play of a quiet step (process_quiet_play), which shows
// nothing and whose parts are all the engine's own.
template <bool QUIET> void introduce_if_shown(GAME *game)
{
    if (!QUIET && (game->order_in_progress || (game->detailed && game->automatic)))
        play_parts().introduce_players(game);
}

// Sets the flags without looking for a runner on the base; set_runners_going masks the empty bases
// afterwards. A stealing runner is also a going one, but not the other way round.
void go(GAME *game, int base, bool steals)
{
    game->runner_going[base] = 1;
    if (steals)
        game->runner_stealing[base] = 1;
}

void send_forced_runners(GAME *game)
{
    // A runner is forced only when the bases behind him are full. With first and third occupied
    // only the runner on first goes; with first empty nobody does.
    if (game->runner[0])
        go(game, 0, false);
    if (game->runner[0] && game->runner[1])
        go(game, 1, false);
    if (game->bases_loaded())
        go(game, 2, false);
}

// Called with every flag cleared. In line in each play of a pitch, which
// asks on every pitch.
[[gnu::always_inline]] inline void set_runners_going(GAME *game)
{
    switch (game->batting_order_call) {
    case PLAY_PROCESSING_BO_STEAL_SECOND: go(game, 0, true); break;
    case BO_STEAL_THIRD: go(game, 1, true); break;
    case BO_DOUBLE_STEAL: go(game, 0, true); go(game, 1, true); break;
    case PLAY_PROCESSING_BO_STEAL_HOME: go(game, 2, true); break;
    case PLAY_PROCESSING_BO_HIT_AND_RUN:
    case PLAY_PROCESSING_BO_RUN_AND_HIT:
        go(game, 0, false);
        go(game, 1, false);
        // The runner on third goes too, unless first is occupied and second empty: with runners on
        // first and third only the one on first is sent and the other holds.
        if (!(game->runner[0] && !game->runner[1]))
            go(game, 2, false);
        break;
    case PLAY_PROCESSING_BO_SEND_FORCED: send_forced_runners(game); break;
    default:
        // Most pitches send nobody: the flags stay as process_play cleared
        // them, with nothing to mask.
        if (!(game->balls == 3 && game->strikes == 2 && game->outs == 2 && game->runner[0]))
            return;
        send_forced_runners(game);
        break;
    }
    // A base without a runner has nobody going or stealing. Branch-free, as
    // every pitch asks: a base with its runner keeps what it held.
    uint8_t any_going = 0;
#pragma GCC unroll 3
    for (int base = 0; base < GAME_BASES; ++base) {
        // A mask of 0xFF keeps the flag and 0 clears it. A call to steal third with second empty
        // set both flags of base 1; they are cleared here, any_going stays 0 and borderline_pitch
        // is left alone.
        const uint8_t held = game->runner[base] ? 0xFF : 0;
        game->runner_going[base] &= held;
        game->runner_stealing[base] &= held;
        any_going |= game->runner_going[base];
    }
    if (any_going)
        game->borderline_pitch = 0;
}

bool is_strike(int32_t result)
{
    return result == PR_SWINGING_STRIKE || result == PR_CALLED_STRIKE;
}

// The outcome in pa_outcome is fixed before the pitch that completes it, and the count is still
// the one before this pitch. A coming strikeout therefore ends only on a strike with two strikes
// already, and a walk only on a ball with three balls. With a strikeout to come, a foul at two
// strikes keeps the batter up.
bool ends_plate_appearance(const GAME *game, int32_t result)
{
    switch (game->pa_outcome) {
    case PA_STRIKEOUT: return game->strikes >= 2 && is_strike(result);
    case PA_WALK: return game->balls >= 3 && result == PR_BALL;
    default: return result == PR_IN_PLAY;
    }
}

// A pitch that leaves the plate appearance going: its call, then a steal or
// a wild pitch. True when either happened.
template <bool QUIET> bool play_count_pitch(GAME *game, int32_t result)
{
    const PLAY_PARTS &parts = play_parts();
    switch (result) {
    case PR_SWINGING_STRIKE: write_commentary_event<QUIET>(game, CC_SWINGING_STRIKE); break;
    case PR_CALLED_STRIKE: write_commentary_event<QUIET>(game, CC_CALLED_STRIKE); break;
    case PR_BALL: write_commentary_event<QUIET>(game, CC_BALL); break;
    case PR_FOUL:
        // The ordinary foul is played only when the error on the pop did not happen, so one foul
        // is never handled twice.
        if (!parts.try_foul_pop_error(game))
            parts.play_foul_ball(game);
        break;
    default: break;
    }
    // A steal returns before the wild pitch is tried, so a pitch brings at most one of the two.
    if (part_to_call<QUIET>(parts.play_steal, play_steal)(game)) [[unlikely]] {
        play_processing_add_seconds(game, 25 + get_random_number(10));
        // Tells score_runners that the first runner to score on this pitch brings the batter no
        // run batted in. It must be set before the runs are scored, which also clears it.
        game->no_rbi_first_run = 1;
        return true;
    }
    if (part_to_call<QUIET>(parts.play_wild_pitch_or_passed_ball, check_wild_pitch)(game)) [[unlikely]] {
        game->no_rbi_first_run = 1;
        return true;
    }
    play_processing_add_seconds(game, 17 + get_random_number(5));
    return false;
}

// The fielding conversion of a ball in play and the fielder's chance.
void convert_ball_in_play(GAME *game)
{
    // May change pa_outcome, so everything below reads the outcome anew.
    game->fielding_changed_outcome = convert_fielding_play(game) ? 1 : 0;
    // A change put down to the wind is not the fielder's: with the flag cleared there is no gem,
    // the coordinates are not computed again and no backup is assigned.
    if (game->wind_changed_outcome)
        game->fielding_changed_outcome = 0;
    const bool now_out = game->pa_outcome == PA_GROUND_OUT || game->pa_outcome == PA_FLY_OUT;
    // A gem is a change that ended in an out. A single turned into a ground out is one; a fly out
    // turned into a double is a change but no gem.
    game->defensive_gem = game->fielding_changed_outcome && now_out ? 1 : 0;
    if (game->fielding_changed_outcome) [[unlikely]]
        compute_ball_coordinates(game, false, 0);
    const int32_t outcome = game->pa_outcome;
    const bool is_hit = outcome >= PA_SINGLE && outcome <= PA_HOME_RUN;
    // Outs are a chance for the fielder, and so is a hit that exists only because the fielding
    // changed the outcome; an ordinary hit is not. The flag is taken down at once, so a chance is
    // credited a single time.
    if ((outcome == PA_GROUND_OUT || outcome == PA_FLY_OUT || (is_hit && game->fielding_changed_outcome))
        && game->count_fielding_chance) {
        game->count_fielding_chance = 0;
        credit_fielder_plays_by_outcome(game, game->fielding_changed_outcome != 0);
    }
    if (game->fielding_changed_outcome && is_hit) [[unlikely]]
        assign_outfield_backup(game);
}

template <bool QUIET> void play_final_pitch(GAME *game)
{
    const PLAY_PARTS &parts = play_parts();
    introduce_if_shown<QUIET>(game);
    const int32_t outcome = game->pa_outcome;
    // A range test: it relies on the codes of the balls in play lying together from PA_OUT_IN_PLAY
    // to PA_HOME_RUN.
    if (outcome >= PA_OUT_IN_PLAY && outcome <= PA_HOME_RUN)
        convert_ball_in_play(game);
    // Counted before the play, which moves the runners or sends them home.
    if (game->batter)
        game->batter->game_block.runners_left_on_base = static_cast<int8_t>(count_runners_on_base(game));
    // Reads pa_outcome again instead of the copy above, as the conversion may have changed it. A
    // ball still marked PA_OUT_IN_PLAY has no play of its own: it takes its 40 seconds, and
    // book_plate_appearance finishes it if nothing else has.
    if (game->pa_outcome != PA_OUT_IN_PLAY)
        part_to_call<QUIET>(parts.play_outcome, play_of_outcome)(game, game->pa_outcome);
    play_processing_add_seconds(game, play_seconds(game->pa_outcome));
    // Asked with kind 0 and no player, as no single runner or fielder is meant. If somebody was
    // hurt, the fielding side's lineup is searched for him.
    if (parts.check_play_injury(game, 0, nullptr)) [[unlikely]]
        parts.replace_injured_player(game, game->fielding_side);
}

// The bookkeeping of a plate appearance that a play did not finish.
bool book_plate_appearance(GAME *game)
{
    // Plays that finish the appearance themselves raise pa_over; finishing it again would count it
    // twice. Plays that leave it down are finished here.
    if (!game->pa_over)
        finish_plate_appearance(game, game->pa_outcome);
    // write_commentary_event lets this event through even for a background game without a log, so
    // the quiet form needs no variant of its own.
    if (game->outs >= 3)
        write_commentary_event(game, CC_HALF_INNING_OVER);
    return true;
}

PLAYER *play_processing_player_by_id(int32_t id)
{
    DATABASE *database = get_loaded_database();
    // An id of 0 or less, as well as a database that is not loaded, gives no player; callers must
    // expect null.
    return database && id > 0 ? database->get_player(id) : nullptr;
}

PLAYER *lineup_player(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    return team ? play_processing_player_by_id(team->batting_order[game->batting_order_pos[side]].player_id) : nullptr;
}

// The meaning of the pitch in hand, in line in each of its two forms below.
template <bool QUIET> [[gnu::always_inline]] inline bool play_pitch(GAME *game)
{
    if (!game->pitch) {
        error_msgbox("NO CURRENT PITCH IN PROCESS PLAY!");
        return false;
    }
    // The flags belong to one pitch. They have to be down before the squeeze below or
    // set_runners_going raises them, as nothing else in this function clears them.
    for (int base = 0; base < GAME_BASES; ++base)
        game->runner_going[base] = game->runner_stealing[base] = 0;
    game->bunt_this_pitch = 0;
    game->collision_at_plate = 0;
    const PLAY_PARTS &parts = play_parts();
    const int32_t result = game->pitch->result;
    game->pitch_result = result;
    game->is_foul = result == PR_FOUL ? 1 : 0;
    // On a ball, a foul or a ball in play strike_kind keeps the value of the last strike; 1 is
    // swinging, 0 called.
    if (is_strike(result))
        game->strike_kind = result == PR_SWINGING_STRIKE ? 1 : 0;

    // One pitch stands for the whole intentional walk: its result and the count play no part, and
    // no runner is sent.
    if (game->pitching_order == PO_INTENTIONAL_WALK) [[unlikely]] {
        introduce_if_shown<QUIET>(game);
        play_processing_add_seconds(game, 45);
        parts.play_intentional_walk(game);
        return book_plate_appearance(game);
    }
    const int32_t call = game->batting_order_call;
    if (call == BO_BUNT || call == PLAY_PROCESSING_BO_SQUEEZE || call == PLAY_PROCESSING_BO_SAFETY_SQUEEZE) [[unlikely]] {
        // This branch returns before set_runners_going, so the squeeze sends its runner on third
        // here. The safety squeeze and the plain bunt send nobody.
        if (call == PLAY_PROCESSING_BO_SQUEEZE)
            go(game, 2, true);
        // The bunt's own answer is returned and book_plate_appearance is not called: finishing the
        // plate appearance is left to play_bunt.
        const bool happened = parts.play_bunt(game);
        play_processing_add_seconds(game, 45);
        if (game->outs >= 3)
            write_commentary_event(game, CC_HALF_INNING_OVER);
        return happened;
    }
    const int32_t outcome = game->pa_outcome;
    // Both come with the pitch result PR_IN_PLAY and would otherwise pass as a ball in play. They
    // are taken out before any runner is set going.
    if ((outcome == PA_HIT_BY_PITCH || outcome == PA_CATCHER_INTERFERENCE) && result == PR_IN_PLAY) [[unlikely]] {
        introduce_if_shown<QUIET>(game);
        play_processing_add_seconds(game, 45);
        parts.play_outcome(game, outcome);
        return book_plate_appearance(game);
    }
    set_runners_going(game);
    if (!ends_plate_appearance(game, result)) {
        // False says that the pitch changed nothing but the count: no runner event took place and
        // the plate appearance goes on.
        if (!play_count_pitch<QUIET>(game, result))
            return false;
        if (game->outs >= 3)
            write_commentary_event(game, CC_HALF_INNING_OVER);
        return true;
    }
    play_final_pitch<QUIET>(game);
    return book_plate_appearance(game);
}

}   // namespace

bool process_play(GAME *game)
{
    return play_pitch<false>(game);
}

bool process_quiet_play(GAME *game)
{
    return play_pitch<true>(game);
}

namespace {

// score_runners once a runner has scored.
[[gnu::noinline]] void score_scored_runners(GAME *game)
{
    // The list must stay whole until the end: update_pitchers_of_record finds the go-ahead run by
    // its position in it, and only then is it emptied.
    const int32_t scored = game->runners_scored.count();
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    const bool regular = play_processing_regular_season(game);
    PLAYER *batter = game->batter;
    TEAM *batting_team = game->teams[game->batting_side];
    for (int32_t i = 0; i < scored; ++i) {
        PLAYER *runner = game->runners_scored.get_as<PLAYER>(i);
        uint8_t &runs = game->batting_side == 0 ? scheduled->runs0 : scheduled->runs1;
        if (runs < MAX_RUNS)
            ++runs;
        ++game->inning_runs;
        const int inning = scheduled->innings;
        // innings counts from 1 and the line score from 0, so the first inning is entry 0. A run
        // in an inning beyond the table still counts in the total.
        if (inning >= 1 && inning <= SCHEDULED_GAME_INNINGS) {
            uint8_t &line_score = scheduled->inning_runs[game->batting_side][inning - 1];
            if (line_score < MAX_RUNS)
                ++line_score;
        }

        // scratch_batting is one object shared through the game. It is emptied before each use,
        // and the run must be fully recorded before batted_in below takes over the same storage.
        BASIC_BATTING_STATS &run = game->scratch_batting;
        run = BASIC_BATTING_STATS();
        run.r = 1;
        runner->record_game_batting(run, *scheduled);
        if (runner->cur_plate_appearance_line)
            ++runner->cur_plate_appearance_line->r;
        if (regular && game->league)
            game->league->add_to_batting_totals(0, run);
        check_game_records(game, runner, batting_team, RK_RUN);

        // Only the first runner is exempt: if two score on a wild pitch, the first brings no run
        // batted in and the second does.
        if (batter && !(game->no_rbi_first_run && i == 0)) {
            BASIC_BATTING_STATS &batted_in = game->scratch_batting;
            batted_in = BASIC_BATTING_STATS();
            batted_in.rbi = 1;
            batter->record_game_batting(batted_in, *scheduled);
            if (batter->cur_plate_appearance_line)
                ++batter->cur_plate_appearance_line->rbi;
            if (regular && game->league)
                game->league->add_to_batting_totals(0, batted_in);
            check_game_records(game, batter, batting_team, RK_RUN_BATTED_IN);
        }

        PLAYER_GAME_BLOCK &block = runner->game_block;
        // He scored while still owing bases, so the run is not earned for now. The list lets
        // credit_delayed_earned_runs make it earned later in the half inning.
        if (block.bases_to_earn > 0)
            game->charged_runners.add(runner);
        // take_the_plate charged him to the pitcher he batted against, so a reliever does not pay
        // for the runners he took over.
        PLAYER *charged = block.responsible_pitcher;
        if (!charged) {
            // Nobody was charged with him: the fielding side's pitcher of
            // the moment takes the run rather than nobody.
            silent_error_msg("NO OPPONENT PITCHER FOR SCORED RUNNER!");
            charged = game->pitcher;
        }
        if (!charged)
            continue;
        BASIC_PITCHING_STATS &allowed = game->scratch_pitching;
        allowed = BASIC_PITCHING_STATS();
        allowed.r = 1;
        // Once outs and extra_outs together reach three, no further run is earned. With 1 out and
        // 1 extra out (2) a run can still be earned; with 1 and 2 (3) it cannot.
        const bool earned = !block.reached_on_error && block.bases_to_earn <= 0
                            && (game->extra_outs == 0 || game->outs + game->extra_outs < 3);
        if (earned) {
            allowed.er = 1;
            credit_earned_run(game);
        }
        charged->record_game_pitching(allowed, *scheduled, game->batter_bats_left != 0);
        // The run goes to the earlier pitcher, while the one on the mound gets it in his count of
        // inherited runners who scored.
        if (charged != game->pitcher && game->pitcher)
            ++game->pitcher->game_block.inherited_runners_scored;
        if (regular && game->league)
            game->league->add_to_pitching_totals(allowed);

        // Credited only while the batting side has used a single pitcher and has a batting slot
        // for its pitcher; from the second pitcher on, nobody gets it.
        if (game->pitcher_batting_slot[game->batting_side] >= 0 && game->pitchers_used[game->batting_side].count() == 1) {
            PLAYER *own_pitcher = game->pitchers_used[game->batting_side].get_as<PLAYER>(0);
            if (own_pitcher && own_pitcher->cur_game_pitching_line)
                ++own_pitcher->cur_game_pitching_line->rs;
        }
    }
    game->no_rbi_first_run = 0;
    update_pitchers_of_record(game);
    game->runners_scored.clear_elements();
}

}   // namespace

void score_runners(GAME *game)
{
    // Most pitches score nobody: they end here, in line.
    if (game->runners_scored.count() == 0) {
        // Cleared even when nobody scored. A steal of second raises the flag without a run, and
        // left standing it would cost the batter a run batted in on a later pitch.
        game->no_rbi_first_run = 0;
        return;
    }
    score_scored_runners(game);
}

void add_bases_to_earn(GAME *game, int bases)
{
    // Raises the debt of everyone standing on a base now. The batter is not among them until he
    // has been placed, so the order of the two matters to the caller.
    for (PLAYER *on_base : game->runner)
        if (on_base)
            on_base->game_block.bases_to_earn = static_cast<int16_t>(on_base->game_block.bases_to_earn + bases);
}

void credit_delayed_earned_runs(GAME *game, int bases)
{
    // Only the runners charged to earn bases are credited: most plays have none.
    if (game->charged_runners.count() == 0)
        return;
    // The same limit as for a run when it scores. The runners stay in the list, which change_sides
    // empties.
    if (game->extra_outs >= 1 && game->outs + game->extra_outs >= 3)
        return;
    // For these outcomes the bases replace whatever the caller passed; the parameter counts only
    // for the others, such as an out or a pitch within the plate appearance.
    switch (game->pa_outcome) {
    case PA_WALK:
    case PA_SINGLE:
    case PA_HIT_BY_PITCH: bases = 1; break;
    case PA_DOUBLE: bases = 2; break;
    case PA_TRIPLE: bases = 3; break;
    case PA_HOME_RUN: bases = 4; break;
    default: break;
    }
    if (bases < 1)
        return;
    // Runs from the back because remove(i) takes entries out on the way. A runner owing 2 bases
    // still owes 1 after a single; a double then brings him to -1, which is set to 0, and his run
    // becomes earned.
    for (int32_t i = game->charged_runners.count() - 1; i >= 0; --i) {
        PLAYER *runner = game->charged_runners.get_as<PLAYER>(i);
        PLAYER_GAME_BLOCK &block = runner->game_block;
        block.bases_to_earn = static_cast<int16_t>(block.bases_to_earn - bases);
        if (block.bases_to_earn > 0)
            continue;
        block.bases_to_earn = 0;
        game->charged_runners.remove(i);
        // He leaves the list all the same, but a runner who reached on an error never turns into
        // an earned run.
        if (!block.responsible_pitcher || block.reached_on_error)
            continue;
        BASIC_PITCHING_STATS &earned = game->scratch_pitching;
        earned = BASIC_PITCHING_STATS();
        // Only er is set: the run itself was counted when he scored.
        earned.er = 1;
        block.responsible_pitcher->record_game_pitching(earned, *game->scheduled_game, game->batter_bats_left != 0);
        credit_earned_run(game);
        if (play_processing_regular_season(game) && game->league)
            game->league->add_to_pitching_totals(earned);
    }
}

void update_pitchers_of_record(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    // The lead is 0 or 1 for the side ahead and 2 for a tie. While it does not change hands the
    // candidates stand, however many runs are added.
    const int16_t lead = scheduled->runs0 > scheduled->runs1 ? 0 : scheduled->runs1 > scheduled->runs0 ? 1 : 2;
    if (lead == game->lead_side)
        return;
    game->lead_side = lead;
    if (lead == 2) {
        game->winning_pitcher_candidate = game->losing_pitcher_candidate = nullptr;
    } else {
        const int batting_runs = game->batting_side == 0 ? scheduled->runs0 : scheduled->runs1;
        const int fielding_runs = game->batting_side == 0 ? scheduled->runs1 : scheduled->runs0;
        // Finds the run that broke the tie. A side behind 2-3 scores three for 5-3: 3 - (5 - 3) =
        // 1, the second runner, who made it 4-3. The pitcher charged with him becomes the losing
        // candidate. An index outside the list, or a runner charged to nobody, falls back to the
        // pitcher on the mound.
        const int32_t index = game->runners_scored.count() - (batting_runs - fielding_runs);
        PLAYER *go_ahead = nullptr;
        if (index >= 0 && index < game->runners_scored.count())
            go_ahead = game->runners_scored.get_as<PLAYER>(index)->game_block.responsible_pitcher;
        if (!go_ahead)
            go_ahead = game->pitcher;
        const TEAM *leader = game->teams[lead];
        // The winning candidate is whoever pitches for the leading side at this moment, not the
        // one who pitched longest.
        game->winning_pitcher_candidate = leader ? leader->position_player[1] : nullptr;
        game->losing_pitcher_candidate = go_ahead;
    }
    PLAYER *pitcher = game->pitcher;
    // Reached only when the lead changed, a tie included, so the save is blown. The season line
    // counts it in regular-season games only. Clearing both flags keeps a second change of lead
    // from charging him again.
    if (pitcher && pitcher->game_block.in_save_situation) {
        for (BASIC_PITCHING_STATS *line : {pitcher->cur_game_pitching_line,
                                           play_processing_regular_season(game) ? pitcher->cur_season_pitching_line : nullptr})
            if (line && line->bs < UINT8_MAX)
                ++line->bs;
        pitcher->game_block.in_save_situation = 0;
        pitcher->game_block.in_hold_situation = 0;
    }
}

namespace {

// The state of a fresh plate appearance; both transitions clear it.
void reset_plate_appearance(GAME *game)
{
    // Here -1 means not yet known, while the fielder fields use 0 for nobody, since positions
    // start at 1. A batting_order_call of 1 matches no case of set_runners_going, so only the
    // full-count rule can send runners.
    game->hit_zone = -1;
    game->batted_ball_type = -1;
    game->converging_fielder = -1;
    game->pa_outcome = -1;
    game->pitch_result = -1;
    game->fielder = game->throw_target = game->relay_target = 0;
    game->bypassed_infielder = game->retrieving_outfielder = 0;
    game->outcome_pending = 1;
    game->pa_over = 0;
    game->infield_alignment = game->outfield_alignment = 1;
    game->pitching_order = game->batting_order_call = 1;
    game->infield_hit = 0;
    game->count_fielding_chance = game->fielding_changed_outcome = game->wind_changed_outcome = 0;
    game->defensive_gem = game->is_foul = game->strike_kind = 0;
    game->pitch_delivery_line = -1;
    game->commentary_play_kind = 0;
    game->toward_fielder_said = game->deep_drive_said = 0;
    game->ball_landing_said = game->run_scores_said = 0;
    game->sacrifice_fly = game->collision_at_plate = 0;
    game->bunt_this_pitch = game->bunt_attempted = 0;
    game->borderline_pitch = 0;
    for (int base = 0; base < GAME_BASES; ++base)
        game->runner_going[base] = game->runner_stealing[base] = 0;
}

void take_the_plate(GAME *game, PLAYER *batter)
{
    game->batter = batter;
    if (!batter)
        return;
    PLAYER_GAME_BLOCK &block = batter->game_block;
    // Needs game->pitcher to be the one he will face: he is charged with this batter if the batter
    // comes round to score. The bases owed and the error mark of his last time on base are wiped
    // with it.
    block.responsible_pitcher = game->pitcher;
    block.reached_on_error = 0;
    block.bases_to_earn = 0;
    block.introduced = 0;
    block.logged = 0;
    const bool pitcher_left = game->pitcher && game->pitcher->throws == 2;
    // A switch hitter (3) bats left unless the pitcher throws left (2); with no pitcher known he
    // also bats left. A left-handed batter (2) does so against anyone.
    game->batter_bats_left = batter->bats == 2 || (batter->bats == 3 && !pitcher_left) ? 1 : 0;
    prefetch_matchup_conversions(game);
}

void end_plate_appearance_pitches(GAME *game)
{
    // The pitch in hand joins the earlier ones first, so that free_pa_pitches deals with them all.
    if (game->pitch)
        game->pa_pitches.add(game->pitch);
    free_pa_pitches(game);
    // Still the batter whose turn is ending, which is why both callers run this before
    // take_the_plate. The count stops at 255.
    if (game->batter && game->batter->game_block.times_faced_pitcher < UINT8_MAX)
        ++game->batter->game_block.times_faced_pitcher;
}

// While the real-time simulation runs: a starter deep into a hitless game
// or striking out many is a highlight at the end of his half inning.
void note_pitcher_highlight(GAME *game)
{
    const COMMENTARY_LINK &commentary = commentary_link();
    const WORLD *world = get_loaded_world();
    PLAYER *pitcher = game->pitcher;
    if (!world || !world->real_time_running || !commentary.add_game_highlight || !pitcher)
        return;
    const BASIC_PITCHING_STATS *line = pitcher->cur_game_pitching_line;
    // From the fifth inning on, and for the starter only.
    if (!line || !pitcher->game_block.started || line->ip <= 4)
        return;
    VOND_STRING text;
    if (line->ha == 0) {
        const int16_t errors = game->fielding_side == 0 ? game->scheduled_game->errors0 : game->scheduled_game->errors1;
        // Perfect is said only at exactly 27 batters. A pitcher who retired all 15 through five
        // innings is reported as hitless.
        const bool perfect = line->bf == 27 && line->bb == 0 && line->hp == 0 && errors == 0;
        text.set(perfect ? "%n has pitched %i perfect innings." : "%n has pitched %i no-hit innings.");
    } else if (line->k >= 2 * line->ip - 1) {
        text.set("%n has struck out %k through %i innings.");
    } else {
        return;
    }
    text.replace_all("%n", pitcher->get_full_name().c_str());
    text.replace_all("%i", VOND_STRING(line->ip).c_str());
    text.replace_all("%k", VOND_STRING(line->k).c_str());
    commentary.add_game_highlight(game, game->fielding_side, text.c_str());
}

// The batting side's slot that comes up. A slot left empty (a human side's
// player hurt or ejected, the manager not yet asked) gets a hitter from the
// bench; with nobody left to bat the game cannot go on and ends here.
PLAYER *batter_coming_up(GAME *game)
{
    const int side = game->batting_side;
    if (PLAYER *batter = lineup_player(game, side))
        return batter;
    play_parts().fill_empty_lineup_slot(game, side);
    // The slot is read again, as the table's entry reports nothing about whether it found a
    // hitter.
    if (PLAYER *batter = lineup_player(game, side))
        return batter;
    const TEAM *team = game->teams[side];
    const std::string text = std::string("NO BATTER: ") + (team ? team->get_name(true).c_str() : "a team")
                             + " has nobody left to bat in slot " + std::to_string(game->batting_order_pos[side] + 1)
                             + "; the game ends.";
    error_msgbox(text.c_str());
    // The null returned with this becomes game->batter, so callers have to look at game_over
    // before the next pitch.
    game->game_over = 1;
    return nullptr;
}

}   // namespace

void next_batter(GAME *game)
{
    game->balls = game->strikes = 0;
    end_plate_appearance_pitches(game);
    int16_t &slot = game->batting_order_pos[game->batting_side];
    // The order moves on even after the third out, so the side's next half inning opens with the
    // following batter. Past the last slot it wraps to 0.
    slot = static_cast<int16_t>((slot + 1) % GAME_LINEUP_SLOTS);
    // After three outs nobody of this side comes up; change_sides brings the other side's batter
    // to the plate.
    if (game->outs < 3)
        take_the_plate(game, batter_coming_up(game));
    reset_plate_appearance(game);
}

void change_sides(GAME *game)
{
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    game->balls = game->strikes = 0;
    end_plate_appearance_pitches(game);
    game->last_pitch_speed = 0;
    // Runners who still owe bases are dropped: what has not been earned by the end of the half
    // inning stays unearned.
    game->charged_runners.clear_elements();
    // The inning is complete only when side 1 has batted.
    if (game->batting_side == 1 && scheduled->innings < UINT8_MAX)
        ++scheduled->innings;
    // Comes before the sides are swapped, while pitcher and fielding_side still belong to the half
    // inning just played.
    note_pitcher_highlight(game);
    game->fielding_side = game->batting_side;
    game->batting_side = static_cast<int16_t>(1 - game->fielding_side);
    const PLAY_PARTS &parts = play_parts();
    // The defense is repaired before its pitcher is read, since the repair may put another man at
    // position 1. The batter follows last because take_the_plate needs that pitcher for the charge
    // and for the side he bats from.
    parts.set_defensive_lineup(game, game->fielding_side);
    const TEAM *fielding = game->teams[game->fielding_side];
    game->pitcher = fielding ? fielding->position_player[1] : nullptr;
    take_the_plate(game, batter_coming_up(game));
    // Written after the inning count and the sides have moved on, so the header is made from the
    // new half inning's state.
    if (game->keep_game_log && commentary_link().write_game_log_event)
        commentary_link().write_game_log_event(game, GLC_INNING_HEADER);
    for (PLAYER *&on_base : game->runner)
        on_base = nullptr;
    reset_plate_appearance(game);
    game->extra_outs = 0;
    game->outs = 0;
    game->inning_hits = game->inning_left_on_base = game->inning_runs = game->inning_errors = 0;
    // A new half inning may say again what the last one said; only games
    // with commentary keep the text counters, as at the game's start.
    if ((!game->automatic || game->commentary_dump) && text_engine)
        text_engine->reset_x1_usage();
    for (int32_t *recent : game->recent_outcomes)
        for (int i = 0; i < GAME_RECENT_OUTCOMES; ++i)
            recent[i] = 0;
    parts.warm_up_bullpen(game);
    // The break between half innings takes two and a half minutes of game time.
    play_processing_add_seconds(game, 150);
    game->half_inning_start = 1;
    game->sides_changed = 1;
}

void free_queued_play_items(GAME *game)
{
    game->queued_play_items.clear_elements();
}

void delete_queued_sound_cues(GAME *game)
{
    game->play_sound_cues.clear_elements();
}

void flush_play_queues(GAME *game)
{
    // The previous play's items go first; the queue then holds this play's lines alone until the
    // next flush.
    free_queued_play_items(game);
    // Takes the front line each time, which empties the live list and keeps the order in which the
    // lines were said. Sound cues are not carried over.
    while (game->play_pbp_lines.count() > 0)
        game->queued_play_items.add(game->play_pbp_lines.release(0));
    delete_queued_sound_cues(game);
}
