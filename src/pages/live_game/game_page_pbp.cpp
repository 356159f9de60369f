// game_page_pbp.cpp - the play-by-play of one play on the live screen: its
// lines one at a time at the user's delay, spoken and sounded, the crowd
// moving toward the game's excitement, and the ball marker flying to where
// the ball landed.
#include "pages/live_game/game_page.h"

#include <cmath>
#include <cstdlib>

#include "app/app_state.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/game.h"
#include "engine/game_replay.h"
#include "pages/live_game/play_timing.h"
#include "platform/app_hooks.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "platform/platform_random.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

namespace {


// The cues at which the bat meets the ball; they start the marker's flight.
bool is_ball_cue(const GAME_PBP_SOUND &cue)
{
    return cue.sound_id == GSC_BUNT || cue.sound_id == GSC_HIT_NORMAL
           || cue.sound_id == GSC_HIT_HARD;
}

// Taken for the line already on screen, so call it before the index moves on. Before the first
// line the index is -1.
int32_t line_delay(const GAME_PAGE &page)
{
    return pbp_line_delay_ms(app_state.local_user, page.game->play_pbp_lines, page.pbp_line_index);
}

// The line's index is also its grid row, so showing the same index again rewrites that row instead
// of adding another.
void show_line(GAME_PAGE &page, int32_t index)
{
    const GAME_PBP *line = page.game->play_pbp_lines.get(index);
    if (page.pbp_grid)
        page.pbp_grid->set_cell_text(0, index, line->text.c_str(), &page.pbp_style);
    if (page.speech)
        speak_text(line->text.c_str(), &page.speech->holder);
}

bool can_fly_ball(const GAME_PAGE &page)
{
    return page.ball_marker && page.field_area && app_state.local_user.ball_animation;
}

// A line's cues: the crowd's share, the sound and the ball's flight.
void sound_line(GAME_PAGE &page, const GAME_PBP &line)
{
    GAME &game = *page.game;
    GAME_SOUND *sound = game_sound();
    for (int32_t i = 0; i < line.sounds.count(); ++i) {
        const GAME_PBP_SOUND &cue = *line.sounds.get(i);
        // Added even when there is no sound player, because step_crowd_volume takes its target
        // from this sum. A named effect goes before the numbered sound, and a sound_id below 1 is
        // silent.
        game.crowd_excitement_2 += cue.crowd_boost;
        if (sound) {
            if (cue.play_named_effect)
                sound->play_custom_sound(cue.effect_variant != 0, cue.effect_name.c_str());
            else if (cue.sound_id >= 1)
                sound->play_sound(cue.sound_id, cue.volume, false);
        }
        if (is_ball_cue(cue) && can_fly_ball(page))
            page.start_ball_flight();
    }
}

// "Instant": the whole play in one frame, the ball at once where it landed.
void show_all_lines(GAME_PAGE &page)
{
    GAME &game = *page.game;
    // Starts at the index the caller has just raised. The cues are searched only for the ball
    // here: no sound is played and no crowd boost is added.
    for (int32_t index = page.pbp_line_index; index < game.play_pbp_lines.count(); ++index) {
        show_line(page, index);
        const GAME_PBP &line = *game.play_pbp_lines.get(index);
        for (int32_t i = 0; i < line.sounds.count(); ++i) {
            if (!is_ball_cue(*line.sounds.get(i)) || !can_fly_ball(page))
                continue;
            // The start sets the marker's text and shows it. Its position is then replaced by the
            // landing point and ball_flying is cleared, so no later frame animates it.
            page.start_ball_flight();
            page.ball_position[0] = game.ball_flight.ball_x;
            page.ball_position[1] = game.ball_flight.ball_y;
            page.ball_flying = false;
            page.place_ball_marker(game.ball_flight.ball_x, game.ball_flight.ball_y);
        }
    }
    // Places the index past the last line, so the next step that is due goes straight to
    // finish_play.
    page.pbp_line_index = game.play_pbp_lines.count();
}

// Hands control from the line display to wait_for_continue. Keys pressed while the lines ran are
// thrown away, or one of them would close the box in the next frame.
void finish_play(GAME_PAGE &page)
{
    if (page.continue_button)
        page.continue_button->show(true);
    // The score after the play shows with its last line.
    page.refresh_scoreboard();
    if (page.view_id == GAME_VIEW_WEBCAST) {
        page.create_pitch_sequence_panel();
        page.refresh_small_field();   // the count and the pitcher's pitches after the play
    }
    else if (page.view_id == GAME_VIEW_BROADCAST)
        page.create_field_view(true);
    page.waiting_to_continue = 1;
    page.pbp_line_index = -1;
    discard_typed_characters();
    last_key = -1;
}

} // namespace

// Call it once per frame while a play is shown. It adds at most one line per call, or all of them
// when the delay is 0, and returns true while the index is still before the end. An interactive
// call finishes the play itself; otherwise the end is only reported and frame_idle_hook runs on
// each step.
bool game_page_pbp_step(GAME_PAGE *page, bool interactive)
{
    if (!page || !page->game)
        return false;
    GAME &game = *page->game;
    page->pbp_line_delay = line_delay(*page);
    // The crowd and the ball move on each call, also between lines, so neither depends on the line
    // delay.
    page->step_crowd_volume();
    if (page->ball_marker && page->ball_marker->visible)
        page->step_ball_animation();
    // Done only before the play's first line, and only when the ball can be drawn: the markers
    // change from pictures to their texts.
    if (page->pbp_line_index == -1 && can_fly_ball(*page)) {
        for (int i = 0; i < GAME_PAGE::MARKERS; ++i) {
            if (page->marker_pictures[i])
                page->marker_pictures[i]->hide(false, true);
            if (page->marker_texts[i])
                page->marker_texts[i]->show(true);
        }
    }
    const uint64_t now = get_tick_count_ms();
    // A line shown at 5000 with a delay of 1500 is followed in the first step after 6500. Time 0
    // means a new play, whose first line doesn't wait.
    if (now > page->pbp_line_time + static_cast<uint64_t>(page->pbp_line_delay)
        || page->pbp_line_time == 0) {
        page->pbp_line_time = now;
        ++page->pbp_line_index;
        // Reached only after the last line has had its own delay, so that line can be read before
        // the play is closed.
        if (page->pbp_line_index >= game.play_pbp_lines.count()) {
            if (interactive) {
                finish_play(*page);
                return false;
            }
            if (frame_idle_hook)
                frame_idle_hook();
            return false;
        }
        // The box follows the newest line unless the user scrolled up.
        const bool follow = page->pbp_grid && page->pbp_grid->is_scrolled_to_bottom();
        if (page->pbp_line_delay > 0) {
            show_line(*page, page->pbp_line_index);
            sound_line(*page, *game.play_pbp_lines.get(page->pbp_line_index));
        } else {
            show_all_lines(*page);
        }
        // Whether to follow was decided before the new row was written, since a longer grid may no
        // longer count as scrolled to its bottom.
        if (page->pbp_grid) {
            if (follow)
                page->pbp_grid->scroll_to_bottom();
            if (page->pbp_grid->visible)
                page->pbp_grid->update_visible_rows();
        }
        if (page->pbp_panel && !page->pbp_panel->visible) {
            page->pbp_panel->show(true);
            if (page->continue_button)   // it shows once the lines are done
                page->continue_button->hide(false, true);
        }
    }
    if (!interactive && frame_idle_hook)
        frame_idle_hook();
    return page->pbp_line_index < game.play_pbp_lines.count();
}

void GAME_PAGE::step_crowd_volume()
{
    if (!game)
        return;
    // The target is the sum of the base and both excitement values. The level approaches it in
    // timed steps, and the volume is set only when step_crowd_level returns true.
    const int32_t target = game->crowd_base + game->crowd_excitement + game->crowd_excitement_2;
    if (step_crowd_level(&game->crowd_level, target, get_tick_count_ms(), &crowd_volume_time))
        set_crowd_volume(game.get());
}

void GAME_PAGE::start_ball_flight()
{
    if (!ball_marker || !game)
        return;
    ball_marker->set_text(ball_marker_text(game->is_foul != 0, game->batted_ball_type));
    ball_marker->show(true);
    // Everything left from the previous flight is cleared, so the new one starts at the bat's end
    // of the path with no carried-over slope or remainder.
    ball_slope = ball_x_accumulator = ball_y_accumulator = 0;
    ball_tick = 0;
    ball_direction = 0;
    ball_position[0] = game->ball_flight.ball_start_x;
    ball_position[1] = game->ball_flight.ball_start_y;
    ball_flying = true;
    place_ball_marker(ball_position[0], ball_position[1]);
    // The platform's generator: the animation never moves the game's.
    const int r = 1 + random_in_range(2, platform_random(), 0);
    ball_step_ms = ball_step_ms_for(ball_step_ms, game->ball_speed, game->batted_ball_type, r);
}

// Turns field coordinates into screen pixels: with the field at x 40 and a scale of 0.5, a ball at
// x 200 is drawn at 140. ball_position itself stays in field units.
void GAME_PAGE::place_ball_marker(double x, double y)
{
    if (!ball_marker || !field_area)
        return;
    ball_marker->move_to(field_area->x + round_to_int(x * field_scale_x),
                         field_area->y + round_to_int(y * field_scale_y));
}

void GAME_PAGE::step_ball_animation()
{
    // With the animation off or the ball already placed at its landing point, the marker is left
    // where it is.
    if (!game || !app_state.local_user.ball_animation || !ball_flying)
        return;
    const BALL_FLIGHT_STEP flight{ball_step_ms, ball_direction, ball_slope, ball_x_accumulator,
                                  ball_y_accumulator, ball_tick, ball_position[0], ball_position[1]};
    // The marker is moved only when the step returns true; between steps it keeps its place.
    if (step_ball_flight(flight, game->ball_flight.ball_x, game->ball_flight.ball_y,
                         get_tick_count_ms()))
        place_ball_marker(ball_position[0], ball_position[1]);
}
