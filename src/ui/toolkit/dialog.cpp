// dialog.cpp - WM_DIALOG's animations, outside clicks and results.
#include "ui/toolkit/dialog.h"

#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/style_set.h"

namespace {

// Moves a dialog through opening, open and closing as a timed state machine. show and close record
// a start, a target and a start time; update then interpolates position and alpha on each call
// until finish_animation settles them. The resting position is kept apart from x and y, which the
// animation overwrites. monitor turns outside clicks, a hidden dialog and a child's close request
// into close(0), and the dialog leaves the stack through the code update returns once the closing
// has ended.
uint64_t now_ms()
{
    // The frame time when a frame runs; the clock itself before the first.
    return wm_toolkit.frame_time_ms ? wm_toolkit.frame_time_ms : get_tick_count_ms();
}

// Where a slide starts (opening) or ends (closing), off the resting place.
void slide_position(uint8_t slide, int rest_x, int rest_y, int width, int height, int16_t *px,
                    int16_t *py)
{
    // A dialog 200 wide resting at x 300 with DIALOG_SLIDE_LEFT gets 100, or -200 when it slides
    // to the screen edge. A horizontal and a vertical flag combine into a diagonal; without a
    // target image the dialog's own size is used.
    const IMAGE *screen = wm_toolkit.target_image;
    const bool to_edge = (slide & DIALOG_SLIDE_TO_SCREEN_EDGE) && screen;
    int sx = rest_x, sy = rest_y;
    if (slide & DIALOG_SLIDE_LEFT)
        sx = to_edge ? -width : rest_x - width;
    if (slide & DIALOG_SLIDE_RIGHT)
        sx = to_edge ? screen->width : rest_x + width;
    if (slide & DIALOG_SLIDE_TOP)
        sy = to_edge ? -height : rest_y - height;
    if (slide & DIALOG_SLIDE_BOTTOM)
        sy = to_edge ? screen->height : rest_y + height;
    *px = static_cast<int16_t>(sx);
    *py = static_cast<int16_t>(sy);
}

}  // namespace

WM_DIALOG::WM_DIALOG(const WM_STYLE_SET *dialog_style, int dialog_x, int dialog_y,
                     int dialog_width, int dialog_height, const char * /*title*/,
                     const WM_STYLE_SET * /*title_style*/, const WM_STYLE_SET *content_style,
                     const WM_DIALOG_SETTINGS *dialog_settings)
    : WM_SCREEN_OBJECT(false)
{
    if (dialog_settings)
        settings = *dialog_settings;
    flags = settings.flags;
    close_on_outside_click = settings.close_on_outside_click;
    x = rest_x = static_cast<int16_t>(dialog_x);
    y = rest_y = static_cast<int16_t>(dialog_y);
    width = static_cast<int16_t>(dialog_width);
    height = static_cast<int16_t>(dialog_height);
    // A style colour counts only when its top byte, the alpha, is not zero; otherwise colour stays
    // as it was.
    if (dialog_style && (dialog_style->colour_value(WM_STYLE_SET::BG_COLOUR) >> 24))
        colour = dialog_style->colour_value(WM_STYLE_SET::BG_COLOUR);
    const int border = frame_style_width(frame_style);
    content_holder = new WM_MANAGER(true);
    // Children lie in screen coordinates, so the holder starts at the dialog's own position plus
    // the frame.
    content_holder->x = static_cast<int16_t>(x + border);
    content_holder->y = static_cast<int16_t>(y + border);
    content_holder->width = static_cast<int16_t>(width - 2 * border);
    content_holder->height = static_cast<int16_t>(height - 2 * border);
    if (content_style && (content_style->colour_value(WM_STYLE_SET::BG_COLOUR) >> 24))
        content_holder->colour = content_style->colour_value(WM_STYLE_SET::BG_COLOUR);
    add_child(content_holder, false);
}

WM_DIALOG::~WM_DIALOG() = default;

void WM_DIALOG::show(bool all_children)
{
    // Read before the base call, so that only a change from hidden to visible starts an opening
    // and the show(false) calls made during an animation do not restart it.
    const bool was_visible = visible;
    WM_SCREEN_OBJECT::show(all_children);
    if (!was_visible) {
        if (no_animation_once || settings.animation_ms <= 0)
            no_animation_once = 0;
        else
            start_animation(true);
    }
}

void WM_DIALOG::hide(bool dialogs, bool children)
{
    // Hidden while it opens, it stays hidden: the opening's last step shows
    // the dialog, and that step can come frames late, after an entry of a
    // popup was chosen, while a dialog below still fades in and holds the
    // stack's steps back.
    if (is_animating && is_opening) {
        // The opening is ended by hand at its target, so the next show starts from the resting
        // place with full alpha.
        is_animating = false;
        alpha = target_alpha;
        move_to(target_x, target_y);
    }
    WM_SCREEN_OBJECT::hide(dialogs, children);
}

void WM_DIALOG::start_animation(bool opening)
{
    // While an animation runs, x and y are somewhere on the way; the resting place recorded
    // earlier must survive a close in mid-opening.
    if (!is_animating) {
        rest_x = x;
        rest_y = y;
    }
    is_opening = opening;
    if (opening) {
        slide_position(settings.open_slide, rest_x, rest_y, width, height, &start_x, &start_y);
        target_x = rest_x;
        target_y = rest_y;
        start_alpha = settings.fade ? 0 : 255;
        target_alpha = 255;
    } else {
        // Closing starts from the present position and alpha, so that interrupting an opening at
        // alpha 120 fades from 120 without a jump.
        start_x = x;
        start_y = y;
        slide_position(settings.close_slide, rest_x, rest_y, width, height, &target_x, &target_y);
        start_alpha = alpha;
        target_alpha = settings.fade ? 0 : alpha;
    }
    animation_start_ms = now_ms();
    is_animating = true;
    alpha = start_alpha;
    move_to(start_x, start_y);
}

void WM_DIALOG::close(int32_t close_with)
{
    result = close_with;
    close_result = 1;
    delete_on_close = 1;
    // Even without an animation the end is left to update: the callback and the removal code then
    // come from one place, and not from inside the caller of close.
    if (no_animation_once || settings.animation_ms <= 0 || !visible) {
        no_animation_once = 0;
        if (!is_animating) {
            rest_x = x;
            rest_y = y;
        }
        is_opening = false;
        is_animating = true;
        ends_at_next_update = true;
        return;
    }
    start_animation(false);
}

void WM_DIALOG::finish_animation()
{
    is_animating = false;
    if (is_opening) {
        alpha = target_alpha;
        move_to(target_x, target_y);
        show(false);
        return;
    }
    // is_animating and is_opening are both false by now, so hide skips its branch for a cancelled
    // opening. Position and alpha are restored for a later show.
    move_to(rest_x, rest_y);
    alpha = 255;
    hide(false, true);
}

int WM_DIALOG::update(bool dialog_mode)
{
    if (is_animating) {
        const uint64_t now = now_ms();
        // At least 1, because the steps below divide by it.
        const int64_t length = settings.animation_ms > 0 ? settings.animation_ms : 1;
        // The times are unsigned: a clock that is not past the start must give 0 and not a
        // wrapped, huge difference.
        const int64_t elapsed = now > animation_start_ms
                                    ? static_cast<int64_t>(now - animation_start_ms) : 0;
        if (elapsed >= length || ends_at_next_update) {
            ends_at_next_update = false;
            const bool was_closing = !is_opening;
            finish_animation();
            if (was_closing && close_result) {
                if (close_callback)
                    close_callback(this, user_data, result);
                return PMC_REMOVE_FROM_DIALOG_STACK;
            }
            return PMC_HANDLED;
        }
        // Multiplying before dividing keeps the integer steps fine: fading from 0 to 255 over 200
        // ms gives 255 * 50 / 200 = 63 after 50 ms.
        alpha = static_cast<uint8_t>(start_alpha + (target_alpha - start_alpha) * elapsed / length);
        move_to(static_cast<int>(start_x + (target_x - start_x) * elapsed / length),
                static_cast<int>(start_y + (target_y - start_y) * elapsed / length));
        show(false);
        return PMC_HANDLED;
    }
    return WM_SCREEN_OBJECT::update(dialog_mode);
}

int WM_DIALOG::monitor()
{
    // A dialog hidden by other means is closed with result 0. Testing close_result keeps later
    // calls from overwriting a result already set.
    if (!visible && !is_dragging) {
        if (!close_result)
            close(0);
        return PMC_NOTHING;
    }
    if (is_animating && !is_opening)
        return PMC_NOTHING;   // closing: no more input
    const bool is_pressed = (mouse_buttons & MOUSE_LEFT) != 0;
    // Only the change from up to down counts, so a button held over several calls closes once.
    const bool is_new_press = is_pressed && !was_pressed;
    was_pressed = is_pressed;
    if (close_on_outside_click && is_new_press && !contains_point(mouse_x, mouse_y)) {
        close(0);
        return PMC_HANDLED;
    }
    const int code = WM_SCREEN_OBJECT::monitor();
    // The request is used up here; the removal follows from update when the closing ends.
    if (code == PMC_CLOSE_DIALOG) {
        close(0);
        return PMC_NOTHING;
    }
    return code;
}

void WM_DIALOG::draw()
{
    IMAGE *image = wm_toolkit.target_image;
    const uint32_t fill = (colour >> 24) ? colour : 0xFFC0C0C0;
    // The animation's alpha replaces the colour's own in the fill, while the frame below is drawn
    // from the unfaded colour.
    const uint32_t blended = (fill & 0xFFFFFF) | (static_cast<uint32_t>(alpha) << 24);
    image->fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
                     blended, true);
    draw_frame(y, this, x, x + width - 1, y + height - 1, FRAME_ALL_SIDES, fill, 1, 0);
}
