// game_step.cpp - the step driver: one pitch of a game in six phases, the
// change of sides and the end of the game, and the results posted once.
#include "engine/game_step.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/between_pitch.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/links/commentary.h"
#include "engine/manager.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_framework.h"
#include "engine/play_processing.h"
#include "engine/weather.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"

namespace {

// From the 9th inning: the home side lost after batting, won after the
// away side's three outs, or leads while it bats. In line in the step,
// which asks twice a pitch.
[[gnu::always_inline]] inline void end_game_if_decided(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (scheduled->innings <= 8)
        return;
    const int lead = scheduled->runs1 - scheduled->runs0;
    if (game->outs == 3 && game->batting_side == 1 && lead < 0)
        game->game_over = 1;
    else if (game->outs == 3 && game->batting_side == 0 && lead > 0)
        game->game_over = 1;
    else if (game->batting_side == 1 && lead > 0)
        game->game_over = 1;
}

// count_pitch's body, in line in the quiet step, where it runs on every
// pitch.
[[gnu::always_inline]] inline void count_the_pitch(GAME *game)
{
    GAME_PITCH *pitch = game->pitch;
    if (!pitch)
        return;
    if (PLAYER *batter = game->batter) {
        ++batter->game_block.pitches_seen_today;
        if (game->scheduled_game->game_type == GT_REGULAR && batter->cur_season_batting_line)
            ++batter->cur_season_batting_line->pitches_seen;
    }
    if (PLAYER *pitcher = game->pitcher) {
        ++pitcher->fatigue_pitches[FATIGUE_DAYS - 1];
        ++pitcher->game_block.pitches_today;
        if (pitch->result != PR_BALL)
            ++pitcher->game_block.strikes_today;
    }
    if (pitch->result == PR_BALL)
        ++game->balls;
    else if (pitch->result == PR_SWINGING_STRIKE || pitch->result == PR_CALLED_STRIKE)
        ++game->strikes;
    else if (pitch->result == PR_FOUL && game->strikes < 2)
        ++game->strikes;
    game->pa_pitches.add(pitch);
    game->pitch = nullptr;
}

// A background game steps through all six phases on every call: its pass
// is made apart with the phase known, so that no phase is asked of it.
template <bool ALL_PHASES> bool runs_phase(int phase, int which)
{
    return ALL_PHASES || phase == which;
}

// A game played to its end by the computer alone, unseen: no order of a
// person's is under way or held, nothing is recorded or dumped, and the
// computer decides, aligns and substitutes for both sides whatever their
// switches say. Nothing in a step writes these flags, so a step asks once
// and its pass is made apart with them known (QUIET below). The general
// pass gives the same under these flags: the quiet one is only quicker, and
// is taken with the engine's own parts alone, which it calls by name. The
// five flags from automatic to detailed lie side by side and are read as
// one word.
bool quiet_to_the_end(const GAME *game)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(GAME, auto_decide) == offsetof(GAME, automatic) + 1
                  && offsetof(GAME, order_in_progress) == offsetof(GAME, automatic) + 2
                  && offsetof(GAME, runner_order_in_progress) == offsetof(GAME, automatic) + 3
                  && offsetof(GAME, detailed) == offsetof(GAME, automatic) + 4 && sizeof(GAME::detailed) == 1
                  && offsetof(GAME, automatic) + 8 <= sizeof(GAME));
#pragma GCC diagnostic pop
    // The word's three bytes past detailed are other flags, masked off.
    uint64_t flags = 0;
    std::memcpy(&flags, &game->automatic, sizeof flags);
    return (flags & 0xFF'FFFF'FFFFu) == 1
           && ((game->playing_to_the_end ^ 1) | game->commentary_dump | game->hold_orders) == 0
           && own_parts_throughout();
}

// The computer acts for a side when its human switch is off, or when the
// game runs by itself and the live screen is not carrying out an order.
bool computer_decides(const GAME *game, uint8_t human_switch)
{
    return !human_switch || ((game->auto_decide || game->automatic) && !game->order_in_progress);
}

bool computer_aligns(const GAME *game)
{
    const bool human = game->human_defense[game->fielding_side] != 0;
    return !(human && (game->order_in_progress || (!game->auto_decide && !game->automatic)));
}

template <bool QUIET> [[gnu::always_inline]] inline void run_substitutions(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    if (QUIET) {
        part_to_call<QUIET>(parts.fielding_side_substitutions, fielding_side_substitutions)(game);
        part_to_call<QUIET>(parts.batting_side_substitutions, batting_side_substitutions)(game);
        return;
    }
    const bool automatic_run = game->automatic && !game->auto_decide && !game->runner_order_in_progress;
    if (!game->human_substitutions[game->fielding_side] || automatic_run)
        parts.fielding_side_substitutions(game);
    if (!game->human_substitutions[game->batting_side] || automatic_run)
        parts.batting_side_substitutions(game);
}

// The outs and runners before the pitch are read by the plate appearance's
// record and the game log; the count, hits and errors before it only by the
// replay's frame and a game saved in progress. Quiet steps record no frame
// and run in a loop that ends with the game, so they leave those.
template <bool QUIET> [[gnu::always_inline]] inline void take_snapshot(GAME *game)
{
    game->outs_before = game->outs;
    for (int base = 0; base < GAME_BASES; ++base)
        game->runner_before[base] = game->runner[base];
    if (QUIET)
        return;
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    game->balls_before = game->balls;
    game->strikes_before = game->strikes;
    game->hits_before[0] = scheduled->hits0;
    game->hits_before[1] = scheduled->hits1;
    game->errors_before[0] = scheduled->errors0;
    game->errors_before[1] = scheduled->errors1;
}

void decide_outcome(GAME *game)
{
    game_parts().decide_pa_outcome(game);
    if (!outcome_needs_no_ball(game->pa_outcome))
        resolve_batted_ball(game);
}

bool order_changes_odds(int32_t order)
{
    return order == PO_PITCH_AROUND || order == PO_HOLD_RUNNERS || order == PO_HIT_BATTER;
}

// Between phases 3 and 4, on every call.
[[gnu::always_inline]] inline void begin_plate_appearance(GAME *game)
{
    if (game->half_inning_start) [[unlikely]] {
        // Mostly empty already: only a buffer with text, or none, is set.
        if (!game->play_summary.text() || !game->play_summary.is_empty())
            game->play_summary.set("");
        game->half_inning_start = 0;
    }
    if (game->outcome_pending) {
        game->delay_happened = 0;
        decide_outcome(game);
        game->outcome_pending = 0;
    } else if (game->pitching_order != game->previous_pitching_order && order_changes_odds(game->pitching_order)) {
        decide_outcome(game);
    }
    game->previous_pitching_order = game->pitching_order;
}

template <bool QUIET> [[gnu::always_inline]] inline bool throw_pitch(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    // The engine's own introductions introduce nobody in a quiet game.
    if (!QUIET && !game->order_in_progress && !(game->detailed && game->automatic))
        parts.introduce_players(game);
    part_to_call<QUIET>(parts.introduce_players_in_log, introduce_players_in_log)(game);
    if (part_to_call<QUIET>(parts.check_balk_and_pickoff, check_balk_and_pickoff)(game)) [[unlikely]] {
        if (game->outs == 3)
            write_commentary_event(game, CC_HALF_INNING_OVER);   // a pick-off made the third out
        game->no_rbi_first_run = 1;
        return true;
    }
    if (QUIET)
        build_quiet_pitch(game);
    else
        parts.build_next_pitch(game);
    bool show = QUIET ? process_quiet_play(game) : parts.process_play(game);
    if (!game->game_over && part_to_call<QUIET>(parts.check_weather, check_weather_delay)(game))
        show = true;
    if (game->injury_occurred) [[unlikely]] {
        game->injury_occurred = 0;
        show = true;
    }
    if (QUIET)
        count_the_pitch(game);
    else
        parts.count_pitch(game);
    return show;
}

bool crowd_goes_unheard(const GAME *game)
{
    return game->playing_to_the_end && game->automatic && !game->detailed && !game->commentary_dump;
}

template <bool QUIET> [[gnu::always_inline]] inline void after_pitch(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    if (!QUIET && game->detailed && game->step_result) [[unlikely]]
        parts.record_replay_frame(game);
    const bool delayed_first = game->step_result && game->error_on_play;
    if (delayed_first)
        parts.credit_delayed_earned_runs(game);
    part_to_call<QUIET>(parts.score_runners, score_runners)(game);
    if (game->step_result && !game->error_on_play)
        parts.credit_delayed_earned_runs(game);
    end_game_if_decided(game);
    if (game->game_over) [[unlikely]] {
        if (game->outs != 3)
            write_commentary_event(game, CC_GAME_OVER);   // a walk-off
        if (!QUIET && game->detailed)
            parts.record_replay_frame(game);
    } else {
        if (game->pa_over)
            part_to_call<QUIET>(parts.next_batter, next_batter)(game);
        if (game->outs >= 3)
            part_to_call<QUIET>(parts.change_sides, change_sides)(game);
    }
    end_game_if_decided(game);
    game->sync_real_time_clock();
    game->pitching_order = 1;
    game->batting_order_call = 1;
    game->error_on_play = 0;
    if (game->options->pitcher_warmup)
        parts.warm_up_tick(game);
    // Background games too: a replay recorded from one keeps its crowd. One
    // played to its end unrecorded and unheard has nobody to hear it: only
    // the sounds and the replay read the crowd, and the game is gone after.
    if (!QUIET && !crowd_goes_unheard(game) && commentary_link().update_crowd_excitement)
        commentary_link().update_crowd_excitement(game);
    if (game->ball_position_pending) {
        game->ball_position_pending = 0;
        // A quiet game keeps no landing point: the engine's own placing of the
        // ball does nothing in it.
        if (!QUIET)
            parts.compute_ball_coordinates(game);
    }
    game->foul_ball_shown = 0;
    game->step_result = 0;
}

template <bool QUIET> [[gnu::always_inline]] inline void open_call(GAME *game)
{
    game->sides_changed = 0;
    game->kept_batting_call = 0;   // a call is kept only within one step
    if (QUIET || !game->hold_orders)
        return;
    if (game->held_pitching_order != -1)
        game->pitching_order = game->held_pitching_order;
    if (game->held_batting_call != -1)
        game->batting_order_call = game->held_batting_call;
}

// In line in the step, which has saved its registers already.
template <bool QUIET> [[gnu::always_inline]] inline bool close_call(GAME *game, bool show)
{
    if (game->game_over) [[unlikely]]
        settle_owed_outs(game);   // before the results read anything
    // Between steps the league's totals read as added one by one; a quiet
    // game's are settled at its end.
    if (QUIET ? game->game_over && game->league : game->league && (game->game_over || !game->playing_to_the_end))
        game->league->settle_total_rates();
    // What a step shows is read by nobody in a quiet game: play_to_the_end,
    // the only caller of its steps, plays on to the game's end.
    if (!QUIET && !show && game->held_batting_call == BO_BUNT && game->strikes == 2)
        show = true;
    if (game->game_over && !game->results_posted) [[unlikely]] {
        game->results_posted = 1;
        game_parts().post_game_result(game);
        game_parts().post_game_statistics(game);
    }
    if (!QUIET && show && game->hold_orders)
        game->held_pitching_order = game->held_batting_call = -1;
    if (!QUIET && game->detailed && game->automatic) [[unlikely]]
        game_parts().flush_play_queues(game);
    return show;
}

}   // namespace

void count_pitch(GAME *game)
{
    count_the_pitch(game);
}

void resolve_batted_ball(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    parts.draw_batted_ball(game);
    parts.choose_fielder(game);
    parts.set_ball_speed(game);
    parts.set_fielder_range(game);
    parts.assign_outfield_backup(game);
}

namespace {

// The phases' parts are made in line in every pass, as in one step before.
// QUIET (all phases only): quiet_to_the_end holds, the engine's own parts
// with it.
template <bool ALL_PHASES, bool QUIET> bool step_phases(GAME *game, int phase)
{
    static_assert(ALL_PHASES || !QUIET);
    const GAME_PARTS &parts = game_parts();
    open_call<QUIET>(game);
    if (game->game_over)
        return close_call<QUIET>(game, false);   // an ended game plays no further pitch
    bool show = false;
    if (runs_phase<ALL_PHASES>(phase, 1))
        run_substitutions<QUIET>(game);
    if (runs_phase<ALL_PHASES>(phase, 2)) {
        take_snapshot<QUIET>(game);
        if (!ALL_PHASES && phase == 2 && !game->automatic && computer_aligns(game))
            parts.decide_alignment(game);
    }
    if (runs_phase<ALL_PHASES>(phase, 3)) {
        if (QUIET || computer_decides(game, game->human_pitching[game->fielding_side]))
            part_to_call<QUIET>(parts.decide_pitching_order, decide_pitching_order)(game);
        if (QUIET || computer_aligns(game))
            part_to_call<QUIET>(parts.decide_alignment, decide_alignment)(game);
    }
    begin_plate_appearance(game);
    if (runs_phase<ALL_PHASES>(phase, 4) && (QUIET || computer_decides(game, game->human_offense[game->batting_side]))
        && !((QUIET || parts.decide_batting_order == decide_batting_order) && take_kept_batting_call(game)))
        part_to_call<QUIET>(parts.decide_batting_order, decide_batting_order)(game);
    if (runs_phase<ALL_PHASES>(phase, 5)) {
        show = throw_pitch<QUIET>(game);
        game->step_result = show ? 1 : 0;
    }
    if (runs_phase<ALL_PHASES>(phase, 6)) {
        show = show || game->step_result;
        after_pitch<QUIET>(game);
    }
    return close_call<QUIET>(game, show);
}

}   // namespace

bool step_game(GAME *game, int phase)
{
    if (phase == 0)
        return quiet_to_the_end(game) ? step_phases<true, true>(game, 0) : step_phases<true, false>(game, 0);
    return step_phases<false, false>(game, phase);
}

void step_to_the_end(GAME *game)
{
    // A quiet step calls only the engine's own parts, and none of them
    // writes the flags or the tables quiet_to_the_end reads: a game found
    // quiet stays quiet to its end. A general step may run a part that
    // changes either, so the game is asked again after each one.
    while (!game->game_over) {
        if (quiet_to_the_end(game)) {
            while (!game->game_over)
                step_phases<true, true>(game, 0);
            return;
        }
        step_phases<true, false>(game, 0);
    }
}
