// game_page_loop.cpp - the live game's loop: every frame the page runs at
// most one phase of the current pitch, stops where a human manager must
// choose, shows each play's lines, waits for a key, a click or the timer,
// turns typed digits into commands, and ends on the box score.
#include "pages/live_game/game_page.h"

#include "app/app_state.h"
#include "engine/box_score.h"
#include "engine/commentary/crowd.h"
#include "engine/game.h"
#include "engine/game_log.h"
#include "engine/game_step.h"
#include "engine/play_processing.h"
#include "engine/replay_recording.h"
#include "engine/game_replay.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/play_timing.h"
#include "pages/live_game/strategy_menus.h"
#include "pages/live_game/views/widget_layout.h"
#include "platform/app_hooks.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/player_drag.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"

namespace {

// Counted from pbp_line_time. The step that finds no further line also sets that time, so the 700
// ms begin when the lines are done, not when the last one appeared.
constexpr uint64_t CONTINUE_AFTER_MS = 700;
constexpr uint64_t OUT_OF_TOWN_CYCLE_MS = 4000;
constexpr int SCROLL_STRIP = 30;   // the play-by-play box's right edge: its grid's scroll bar

// Keeps the cycle 1 to 6: 5 gives 6, 6 wraps to 1. Phase 0, before the first pitch, also leads to
// 1.
int next_phase(int phase)
{
    return phase >= 6 ? 1 : phase + 1;
}

bool batting_is_human(const GAME &game)
{
    return game.human_offense[game.batting_side] != 0;
}

bool pitching_is_human(const GAME &game)
{
    return game.human_pitching[game.fielding_side] != 0;
}

}   // namespace

// Returns the page to the state in which monitor reaches the phase machine again. Both
// showing_play_lines and waiting_to_continue must fall here, because either one alone keeps the
// next phase from running.
void GAME_PAGE::end_play_display(bool rebuild_menus)
{
    waiting_to_continue = 0;
    if (continue_button)
        continue_button->hide(false, true);
    if (pbp_panel)
        pbp_panel->hide(false, true);
    if (pbp_grid)
        pbp_grid->clear_rows(true);
    if (rebuild_menus)
        game_page_strategy_menus(this);
    replay_requested = 0;
    showing_play_lines = 0;
    pbp_line_index = -1;
    pbp_line_time = 0;
    // Digits typed while the lines were up would otherwise be taken as commands for the next
    // pitch.
    discard_typed_characters();
}

// Reached from monitor only when the last play's lines have been dismissed. The flag is set first,
// so later frames don't write the box score and the log again.
int GAME_PAGE::handle_end_of_game()
{
    end_handled = 1;
    write_box_score(game.get(), true);
    write_game_log_file(game.get());
    const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
    if (panels.make_game_log_page && game->scheduled_game) {
        std::string file;
        panels.make_game_log_page(game->scheduled_game->game_id, &file);
    }
    stop_all_game_sounds();
    return rebuild_with_view(GAME_VIEW_BOX_SCORE, 0);
}

// A key ends the display in any case. Without one, a game with a human on offense or pitching, or
// with the pause option on, waits for a mouse click; otherwise time alone ends it. Runs once per
// frame while waiting_to_continue is set.
int GAME_PAGE::wait_for_continue()
{
    if (ball_flying && ball_marker && ball_marker->visible)
        step_ball_animation();
    // A player being dragged is not a click to go on: the drop comes first.
    if (drag_in_progress)
        return PMC_NOTHING;
    const int32_t key = last_key;
    // The key is used up here, so a space or return that closes the lines doesn't also order an
    // at-bat in the next frame.
    last_key = -1;
    if (key == -1) {
        // With the lines done at 10000, an unattended game is held up to 10700 and goes on by
        // itself from 10701.
        const bool held = game->human_offense[game->batting_side]
                          || game->human_pitching[game->fielding_side]
                          || app_state.local_user.pause_after_each_play
                          || !(get_tick_count_ms() > pbp_line_time + CONTINUE_AFTER_MS);
        if (held) {
            // A click continues, except on the box's scroll bar.
            if (!is_mouse_button_down(1))
                return PMC_NOTHING;
            if (pbp_panel) {
                // For a box at x 100 with width 400, right is 499, and a click from 470 to 498
                // counts as scrolling. Without this test, using the scroll bar would close the
                // box.
                const int right = pbp_panel->x + pbp_panel->width - 1;
                const bool on_strip = mouse_x > right - SCROLL_STRIP && mouse_x < right
                                      && mouse_y > pbp_panel->y
                                      && mouse_y < pbp_panel->y + pbp_panel->height - 1;
                if (on_strip)
                    return PMC_NOTHING;
            }
        }
    }
    // The menus are rebuilt only after a repeated play. The argument is read before the call
    // clears replay_requested.
    end_play_display(replay_requested != 0);
    return PMC_NOTHING;
}

// Puts the whole play back at once from queued_play_items, without delays or sounds. Since monitor
// tests waiting_to_continue before replay_requested, this runs once and the next frames go to
// wait_for_continue.
void GAME_PAGE::show_last_play_again()
{
    if (pbp_grid) {
        pbp_grid->clear_rows(true);
        for (int32_t i = 0; i < game->queued_play_items.count(); ++i)
            pbp_grid->set_cell_text(0, i, game->queued_play_items.get(i)->text.c_str(), &pbp_style);
        pbp_grid->scroll_to_bottom();   // the play's last line in view
    }
    if (pbp_panel && !pbp_panel->visible)
        pbp_panel->show(true);
    if (continue_button)
        continue_button->show(true);
    waiting_to_continue = 1;
    discard_typed_characters();
    last_key = -1;
}

// The oldest typed digit chooses its command entry ("1".."9", "0"); its
// copies behind it are the held key's repeats and are dropped.
bool GAME_PAGE::take_command_key(int *code)
{
    const uint8_t character = get_key_from_buffer();
    if (character >= '0' && character <= '9') {
        // The buttons are stored in keyboard order, so '1' is entry 0, '9' is entry 8 and '0' is
        // entry 9. An absent entry or one without a command falls through to the space and return
        // test.
        WM_BUTTON *entry = command_buttons[character == '0' ? 9 : character - '1'];
        if (entry && entry->user_data != 0) {
            discard_typed_characters();
            last_key = -1;
            *code = handle(entry, entry->user_data, entry->extra);
            // True even if the command returned no code, so monitor doesn't also run a phase in
            // this frame.
            return true;
        }
    }
    if (last_key == VK_SPACE || last_key == VK_RETURN) {
        last_key = -1;
        *code = handle(quick_play_buttons[QUICK_PLAY_AT_BAT], GAME_COMMAND_AT_BAT, 0);
        return true;
    }
    return false;
}

// Runs the step that can end a plate appearance, then either hands the lines to the display, runs
// on to the end of the plate appearance, or leaves phase 6 to the next frame.
void GAME_PAGE::run_phase_five(bool nobody_human)
{
    const LOCAL_USER &user = app_state.local_user;
    // Paused after each play, the game waits here for a command.
    if (nobody_human && !continue_requested && user.pause_after_each_play)
        return;
    const bool over = step_game(game.get(), 5);
    phase = next_phase(phase);
    // An unattended game with one_pitch_mode on and no pause skips the lines of a pitch that
    // didn't end the plate appearance. With a human, a pause or the mode off, any lines are shown.
    if (game->play_pbp_lines.count() > 0
        && (over || !one_pitch_mode || user.pause_after_each_play || !nobody_human)) {
        game_page_strategy_menus(this);
        showing_play_lines = 1;
        pbp_line_time = 0;
    } else if (one_pitch_mode && !user.pause_after_each_play && nobody_human) {
        // Phase is already 6 here. That step and the flush must come before the run below, which
        // starts a new pitch at phase 1.
        step_game(game.get(), phase);   // finishing the pitch
        phase = 1;
        flush_play_queues(game.get());
        run_to_end_of_plate_appearance();
    }
    continue_requested = 0;
}

// One phase per call, so the screen is updated between steps. A human pitching side stops it at 3
// and a human batting side at 4; the phase then stays put frame after frame until a command moves
// it.
void GAME_PAGE::run_phase_machine()
{
    const bool pitching_human = pitching_is_human(*game), batting_human = batting_is_human(*game);
    switch (phase) {
    case 0:
        phase = 1;
        break;
    case 1:
        step_game(game.get(), 1);
        phase = 2;
        mark_area_changed();
        break;
    case 2:
        step_game(game.get(), 2);
        phase = 3;
        if (pitching_human)
            game_page_strategy_menus(this);
        break;
    case 3:
        if (pitching_human)
            break;   // the pitching command runs this step
        step_game(game.get(), 3);
        phase = 4;
        if (batting_human)
            game_page_strategy_menus(this);
        break;
    case 4:
        if (batting_human)
            break;   // the batting command runs this step
        step_game(game.get(), 4);
        phase = 5;
        if (!pitching_human)
            game_page_strategy_menus(this);
        break;
    case 5:
        run_phase_five(!pitching_human && !batting_human);
        break;
    default:
        step_game(game.get(), phase);
        phase = 1;
        flush_play_queues(game.get());
        break;
    }
}

// Plays from the current phase, wherever it is, until a step reports the end or the game is over,
// all in one call. The queues are flushed between steps but not after the last one, whose lines
// are counted and shown below.
void GAME_PAGE::run_to_end_of_plate_appearance()
{
    if (!game)
        return;
    refresh_scoreboard();
    bool over = step_game(game.get(), phase);
    while (!over && !game->game_over) {
        phase = next_phase(phase);
        flush_play_queues(game.get());
        refresh_scoreboard();
        over = step_game(game.get(), phase);
    }
    if (game->play_pbp_lines.count() > 0) {
        // Raised only while the menus are built. Left at 1, it would release the pause in
        // run_phase_five.
        continue_requested = 1;
        game_page_strategy_menus(this);
        continue_requested = 0;
        showing_play_lines = 1;
        pbp_line_time = 0;
    }
    record_replay_frame(game.get());
    // The loop leaves phase at the step that ended it. Ending at 5 gives 6, so the pitch is still
    // finished and its queues flushed once the lines are dismissed.
    ++phase;
}

// The normal-size widget shows the next other game every 4 seconds unless
// paused; the cycle starts again from each build of the view.
void GAME_PAGE::step_out_of_town_scores()
{
    if (app_state.scores_paused
        || app_state.local_user.widget_size[WIDGET_OUT_OF_TOWN_SCORES] != 0)
        return;
    const uint64_t now = get_tick_count_ms();
    // The first call only starts the clock: noted at 10000, the first change comes in the first
    // frame after 14000.
    if (scores_refresh_time == 0) {
        scores_refresh_time = now;
        return;
    }
    if (!(now > scores_refresh_time + OUT_OF_TOWN_CYCLE_MS))
        return;
    int32_t &index = app_state.scores_game_index;
    // With five other games, index 4 goes back to 0; with none it stays at 0.
    index = index + 1 >= other_games.count() ? 0 : index + 1;
    scores_refresh_time = now;
    create_out_of_town_scores();
}

// Does at most one thing per frame, and the order of the tests is the priority: an open question,
// keys, the end of the game, a shown play, then typed commands and the next phase.
int GAME_PAGE::monitor()
{
    if (question_open)
        return PMC_NOTHING;
    KEY_BUFFER_USE keys;
    int code = take_keys();
    if (code != PMC_NOTHING)
        return code;
    if (!game || player_id != 0 || view_id > GAME_VIEW_WEBCAST || get_dialog_count() > 0)
        return PMC_NOTHING;
    if (game->game_over && !end_handled && !showing_play_lines)
        return handle_end_of_game();
    if (waiting_to_continue)
        return wait_for_continue();
    if (scores_refresh_requested) {
        scores_refresh_requested = 0;
        create_out_of_town_scores();
        return PMC_NOTHING;
    }
    step_out_of_town_scores();
    if (replay_requested) {
        show_last_play_again();
        return PMC_NOTHING;
    }
    // The step's result isn't needed: after the last line it sets waiting_to_continue, which the
    // test above picks up in the next frame.
    if (showing_play_lines) {
        game_page_pbp_step(this, true);
        return PMC_NOTHING;
    }
    step_crowd_volume();
    if (game->game_over)
        return PMC_NOTHING;
    if (take_command_key(&code))
        return code;
    run_phase_machine();
    return PMC_NOTHING;
}

// The continue prompt is accepted even while lines are shown, since it is what closes them. The
// other commands are dropped then, and also before the game starts and after it ends.
int GAME_PAGE::handle_live_command(intptr_t command)
{
    if (command == GAME_COMMAND_CONTINUE_PROMPT) {
        if (game)
            flush_play_queues(game.get());
        end_play_display(false);
        return PMC_NOTHING;
    }
    if (!game || showing_play_lines || game->game_over || game->pregame)
        return PMC_NOTHING;
    if (command == GAME_COMMAND_AT_BAT) {
        run_to_end_of_plate_appearance();
        return PMC_NOTHING;
    }
    if (command == GAME_COMMAND_CONTINUE) {
        if (one_pitch_mode) {
            run_to_end_of_plate_appearance();
        } else {
            // Only a request: run_phase_five reads it when the machine gets there and clears it
            // after the step.
            continue_requested = 1;
            game_page_strategy_menus(this);
        }
    }
    return PMC_NOTHING;
}
