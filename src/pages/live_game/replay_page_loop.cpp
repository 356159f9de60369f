// replay_page_loop.cpp - the replay's loop: every frame it shows the
// current play's next line when its time has come, plays its cues, moves
// the crowd and the ball, waits after the last line for a key, a click or
// the timer, and turns SPACE, Enter and "1" into commands.
#include "pages/live_game/replay_page.h"

#include <algorithm>

#include "app/app_state.h"
#include "engine/commentary/game_sound.h"
#include "engine/game_replay.h"
#include "model/world/park.h"
#include "pages/live_game/play_timing.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/platform_random.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

namespace {

// The time runs from last_line_tick, which play_lines stamps once more when it finds no line left,
// and it counts only while pause_after_each_play is off.
constexpr uint64_t REPLAY_CONTINUE_AFTER_MS = 700;
constexpr int REPLAY_CLICK_DEAD_STRIP = 50;   // the box's scroll bar side
constexpr int32_t REPLAY_HELP_MODE = 42;
constexpr int REPLAY_HOME_PLATE_LOCATION = 78;
constexpr int BALL_START_OFFSET = 6;
constexpr int MAX_CROWD_LEVEL = 100;

// The hit sounds double as the signal for the ball: show_one_line starts a flight on them and
// show_lines_at_once sets the ball down at its end point.
bool is_ball_flight_cue(const GAME_PBP_SOUND &cue)
{
    return cue.sound_id == GSC_BUNT || cue.sound_id == GSC_HIT_NORMAL || cue.sound_id == GSC_HIT_HARD;
}

// A true result also proves that game_sound() is not null, and step_crowd_volume relies on this
// when it uses the pointer without a test of its own.
bool crowd_sound_on()
{
    GAME_SOUND *sound = game_sound();
    return sound && sound->can_play() && app_state.local_user.game_sound;
}

}   // namespace

int REPLAY_PAGE::monitor()
{
    if (!replay)
        return PMC_NOTHING;
    // F1 is handled before the view test below, so help opens in any view mode as long as no
    // dialog is up.
    if (last_key == VK_F1 && get_dialog_count() == 0) {
        last_key = -1;
        open_help_page(nullptr, REPLAY_HELP_MODE, view_mode);
        return PMC_NOTHING;
    }
    if (view_mode != REPLAY_VIEW_BROADCAST || get_dialog_count() > 0 || !current_play)
        return PMC_NOTHING;
    // The object needs a name so that it lives until run_replay_loop has returned; an unnamed
    // temporary would be destroyed at the end of this statement.
    KEY_BUFFER_USE keys;
    return run_replay_loop();
}

// The wait is tested first because play_lines sets waiting_for_continue and leaves playing_play
// set. With the order reversed, the lines would run on and the wait would never be reached;
// end_play_display clears both flags.
int REPLAY_PAGE::run_replay_loop()
{
    if (waiting_for_continue)
        return wait_for_continue();
    if (playing_play) {
        play_lines();
        return PMC_NOTHING;
    }
    step_crowd_volume();
    if (const uint8_t typed = get_key_from_buffer()) {
        if (typed == '1' && continue_button && continue_button->user_data != 0) {
            // This swallows repeats of the key, so that a held "1" gives one command. The loop
            // ends at the first other character, which it has then consumed, or at 0 for an empty
            // buffer.
            while (get_key_from_buffer() == '1')
                pump_messages();
            discard_typed_characters();
            last_key = -1;
            return handle_page(continue_button, continue_button->user_data, continue_button->extra);
        }
    }
    if (last_key == VK_SPACE || last_key == VK_RETURN) {
        last_key = -1;
        return handle_page(at_bat_button, REPLAY_COMMAND_AT_BAT, 0);
    }
    return PMC_NOTHING;
}

int REPLAY_PAGE::wait_for_continue()
{
    if (ball_marker && ball_marker->visible)
        step_ball();
    // The key is taken out of last_key whether or not it ends the wait, so the same press cannot
    // act again as a command in the next frame.
    const int32_t key = last_key;
    last_key = -1;
    bool go_on = key != -1;
    if (!go_on && !app_state.local_user.pause_after_each_play)
        go_on = get_tick_count_ms() > last_line_tick + REPLAY_CONTINUE_AFTER_MS;
    // Only the horizontal position counts: with the box at x 400 and 300 wide, a click left of 649
    // goes on, and one on the strip beside the scroll bar does not.
    if (!go_on && is_mouse_button_down(1) && pbp_box)
        go_on = mouse_x < pbp_box->x + pbp_box->width - 1 - REPLAY_CLICK_DEAD_STRIP;
    if (!go_on)
        return PMC_NOTHING;
    end_play_display();
    const int32_t last = replay->entries.count() - 1;
    // After the last play the index stays where it is, so that play is taken again.
    take_play(std::min(play_index + 1, last));
    mark_area_changed();
    return PMC_NOTHING;
}

// The replay must hold at least one entry: with none the upper bound would be -1, below the lower
// one, which std::clamp does not allow. The crowd starts from the play's own excitement and
// show_one_line adds the boosts to it.
void REPLAY_PAGE::take_play(int32_t index)
{
    play_index = std::clamp(index, 0, replay->entries.count() - 1);
    current_play = replay->entries.get(play_index);
    crowd_level = current_play->crowd_excitement;
}

void REPLAY_PAGE::end_play_display()
{
    waiting_for_continue = 0;
    playing_play = 0;
    if (continue_prompt)
        continue_prompt->hide(false, true);
    if (pbp_box)
        pbp_box->hide(false, true);
    if (pbp_grid)
        pbp_grid->clear_rows(true);
    // -1 means that no line has been shown yet; play_lines raises it to 0 for the first one. With
    // last_line_tick at 0, that line is due as soon as the tick count exceeds the delay.
    line_index = -1;
    last_line_tick = 0;
    discard_typed_characters();
}

void REPLAY_PAGE::play_lines()
{
    const OWNED_PTRARRAY<GAME_PBP> &lines = current_play->pbp_lines;
    line_delay_ms = pbp_line_delay_ms(app_state.local_user, lines, line_index);
    step_crowd_volume();
    if (ball_marker && ball_marker->visible)
        step_ball();
    // This holds in each frame before the first line, so the swap may run several times over; it
    // sets the same visibility again.
    if (line_index == -1 && ball_marker && field_view && app_state.local_user.ball_animation) {
        // The play runs over the compact labels.
        for (WM_SCREEN_OBJECT *marker : player_markers)
            if (marker)
                marker->hide(false, true);
        for (WM_SCREEN_OBJECT *marker : compact_markers)
            if (marker)
                marker->show(true);
    }
    const uint64_t now = get_tick_count_ms();
    if (!(now > last_line_tick + static_cast<uint64_t>(line_delay_ms)))
        return;
    last_line_tick = now;
    ++line_index;
    // The end is noticed one delay after the last line. With five lines shown singly the index
    // goes from 4 to 5, while show_lines_at_once leaves 5 and it becomes 6 here, hence ">=" and
    // not "==".
    if (line_index >= lines.count()) {
        if (continue_prompt)
            continue_prompt->show(true);
        waiting_for_continue = 1;
        discard_typed_characters();
        last_key = -1;
        if (play_index == replay->entries.count() - 1) {
            // The end of the replay: "Final" and no advance buttons.
            replay_finished = 1;
            // replay_finished must be set before this call, which reads it to choose "Final" and
            // the "X" of an unplayed half.
            refresh_scoreboard();
            update_advance_buttons(false);
        }
        return;
    }
    // The box follows the newest line unless the user scrolled up.
    const bool follow = pbp_grid && pbp_grid->is_scrolled_to_bottom();
    if (line_delay_ms == 0)
        show_lines_at_once();
    else
        show_one_line();
    if (pbp_grid) {
        // follow was read before the new text went in; asked now, the grid might no longer count
        // as being at its bottom.
        if (follow)
            pbp_grid->scroll_to_bottom();
        if (pbp_grid->visible)
            pbp_grid->update_visible_rows();
    }
    if (pbp_box && !pbp_box->visible) {
        pbp_box->show(true);
        if (continue_prompt)   // it shows once the lines are done
            continue_prompt->hide(false, true);
    }
}

// Writes the lines from line_index on, which may be in mid-play if the delay has just become 0.
// Sounds and crowd boosts are passed over, and a flight cue puts the ball straight at the play's
// end point.
void REPLAY_PAGE::show_lines_at_once()
{
    const GAME_REPLAY_ENTRY &play = *current_play;
    const bool can_fly = ball_marker && field_view && app_state.local_user.ball_animation;
    for (int32_t index = line_index; index < play.pbp_lines.count(); ++index) {
        const GAME_PBP &line = *play.pbp_lines.get(index);
        if (pbp_grid)
            pbp_grid->set_cell_text(0, index, line.text.c_str(), &pbp_style);
        for (int32_t i = 0; i < line.sounds.count(); ++i) {
            if (!is_ball_flight_cue(*line.sounds.get(i)) || !can_fly)
                continue;
            ball_marker->set_text(ball_marker_text(play.foul_ball != 0, play.batted_ball_type));
            ball_marker->show(true);
            ball_x = play.ball_x;
            ball_y = play.ball_y;
            place_ball();
        }
    }
    line_index = play.pbp_lines.count();
}

void REPLAY_PAGE::show_one_line()
{
    const GAME_REPLAY_ENTRY &play = *current_play;
    const GAME_PBP &line = *play.pbp_lines.get(line_index);
    if (pbp_grid)
        pbp_grid->set_cell_text(0, line_index, line.text.c_str(), &pbp_style);
    GAME_SOUND *sound = game_sound();
    for (int32_t i = 0; i < line.sounds.count(); ++i) {
        const GAME_PBP_SOUND &cue = *line.sounds.get(i);
        // The clamp applies to each cue in turn: from 95, a boost of 10 gives 100, and a following
        // -5 gives 95, not 100. A cue without a sound still moves the crowd.
        crowd_level = std::clamp(crowd_level + cue.crowd_boost, 0, MAX_CROWD_LEVEL);
        if (sound && cue.sound_id > 0)
            sound->play_sound(cue.sound_id, cue.volume, false);
        // While the marker is visible a further flight cue does not send the ball back to the
        // plate.
        if (is_ball_flight_cue(cue) && ball_marker && !ball_marker->visible && field_view
            && app_state.local_user.ball_animation)
            start_ball(play);
    }
}

// The caller has checked ball_marker and field_view. The flight state is cleared before the first
// step, or the ball would carry on with the slope and remainders of an earlier play.
void REPLAY_PAGE::start_ball(const GAME_REPLAY_ENTRY &play)
{
    ball_marker->set_text(ball_marker_text(play.foul_ball != 0, play.batted_ball_type));
    ball_marker->show(true);
    ball_direction = 0;
    ball_slope = ball_x_accumulator = ball_y_accumulator = 0;
    last_ball_tick = 0;
    const int home_x = park ? park->day.ball_x[REPLAY_HOME_PLATE_LOCATION] : 0;
    const int home_y = park ? park->day.ball_y[REPLAY_HOME_PLATE_LOCATION] : 0;
    ball_x = home_x - BALL_START_OFFSET;
    ball_y = home_y - BALL_START_OFFSET;
    const int r = 1 + random_in_range(2, platform_random(), 0);
    ball_step_ms = ball_step_ms_for(ball_step_ms, play.ball_speed, play.batted_ball_type, r);
    place_ball();
}

void REPLAY_PAGE::step_ball()
{
    // The setting is read in each step, so turning the animation off in mid-flight leaves the ball
    // where it is.
    if (!app_state.local_user.ball_animation || !current_play)
        return;
    const BALL_FLIGHT_STEP flight{ball_step_ms, ball_direction, ball_slope, ball_x_accumulator,
                                  ball_y_accumulator, last_ball_tick, ball_x, ball_y};
    if (step_ball_flight(flight, current_play->ball_x, current_play->ball_y, get_tick_count_ms()))
        place_ball();
}

// Turns the ball's park point into page pixels. With a field 800 wide the scale is 1.25, so ball_x
// 320 lands 401 pixels right of the view's edge; the extra 1 matches the park picture's inset.
void REPLAY_PAGE::place_ball()
{
    if (!ball_marker || !field_view)
        return;
    ball_marker->move_to(field_view->x + 1 + round_to_int(ball_x * field_scale_x),
                         field_view->y + 1 + round_to_int(ball_y * field_scale_y));
}

void REPLAY_PAGE::step_crowd_volume()
{
    if (!current_play)
        return;
    const int32_t target = crowd_level + replay->crowd_base;
    // step_crowd_level stands first in the condition, so the level keeps following its target
    // while the sound is off, and the volume is right when it comes back on.
    if (!step_crowd_level(&crowd_volume, target, get_tick_count_ms(), &last_volume_tick) || !crowd_sound_on())
        return;
    GAME_SOUND *sound = game_sound();
    sound->set_volume(1, crowd_volume);
    sound->set_volume(2, round_to_int(crowd_volume - 20.0));
}
