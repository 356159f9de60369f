// button_monitor.cpp - WM_BUTTON's input pass: keys standing in for the
// mouse, press, release and repeat reports, drag and drop, the tooltip and
// the cursor request.
#include "ui/toolkit/button.h"

#include <algorithm>

#include "platform/colour.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/tooltip_label.h"

namespace {

// A tooltip that was showing when the pointer left its button: the next
// button entered soon after shows its own without a new wait.
struct TOOLTIP_HANDOVER {
    // In get_tick_count_ms time, unlike start_seconds, which is in get_time_seconds time; the two
    // must not be compared.
    uint64_t left_at_ms = 0;
    // When the earlier button's hover began, so the next button inherits a wait that has already
    // run.
    int64_t start_seconds = -1;
    bool is_valid = false;
};
// One record shared by every WM_BUTTON: tooltip_step fills it when a button is left and uses it up
// when one is entered.
TOOLTIP_HANDOVER tooltip_handover;
constexpr uint64_t TOOLTIP_HANDOVER_MS = 500;

}  // namespace

// Turns this pass's mouse and key state into at most one event. Edges come from comparing with
// last_left, hover and last_enter of the previous pass, so those are updated only after the steps
// that read them.
int WM_BUTTON::monitor()
{
    bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool right = (mouse_buttons & MOUSE_RIGHT) != 0;
    const int px = mouse_x, py = mouse_y;
    bool is_hover = contains_point(px, py);
    if (sticky_hover)
        pressed_inside = is_hover && left;

    // Enter on the focused button, else the shortcut key, acts as a click
    // in the middle of it while it is held.
    const bool enter_now = is_key_pressed(VK_RETURN);
    // A negative shortcut_key means none, so the key state is not asked for.
    const bool shortcut_now = shortcut_key >= 0 && is_key_pressed(shortcut_key);
    const bool focused = is_focused() || show_as_focused;
    const bool key_now = focused ? enter_now : shortcut_now;
    const bool key_before = focused ? last_enter : last_shortcut;
    // Both keys are remembered whichever one counts now, so a change of focus compares against the
    // right key's own past.
    last_enter = enter_now;
    last_shortcut = shortcut_now;
    // Either edge hands control to the key, and it stays there while the key is held, whatever the
    // mouse does.
    if (key_now != key_before)
        key_drives = true;
    // The pass that sees the key go up is still key driven: left is false and is_hover true, which
    // makes an ordinary release. key_drives is cleared only after that.
    const bool key_ends = key_drives && !key_now;
    if (key_drives) {
        is_hover = true;
        left = key_now;
    }

    // Hovering plays the part of the button here: entering reads as a press and leaving as a
    // release. A real press over the button ends the pass before any state changes.
    if (click_behaviour == CLICK_AUTO_ACTIVATE) {
        if (left && is_hover)
            return PMC_NOTHING;
        down = is_hover;
        left = is_hover;
    }
    // A sibling that answered first may have kept this monitor from seeing
    // the last release; the platform's count of presses still tells a new
    // press, however close to the one before it came.
    const bool is_synthetic = key_drives || click_behaviour == CLICK_AUTO_ACTIVATE;
    const bool fresh_press = left_press_count != seen_press_count;
    seen_press_count = left_press_count;
    // The press count covers clicks anywhere, so it is ignored when left was made up from a key or
    // a hover; otherwise an unrelated click would look like a second press.
    const bool new_press = left && (!last_left || (!is_synthetic && fresh_press));

    if (const int base = WM_SCREEN_OBJECT::monitor())
        return base;
    if (!visible)
        return PMC_NOTHING;

    int code = PMC_NOTHING;
    // Dragging goes first because it may move the button and clear pressed_inside. A nonzero code
    // from the handler ends the pass, with the button states stored for the next one.
    if (drag_handler) {
        code = drag_step(left, new_press, is_hover, px, py);
        if (code != PMC_NOTHING) {
            last_left = left;
            right_held = right;
            return code;
        }
    }
    // A caption cut to fit its box (a long name in a narrow column) shows
    // its whole text as the tooltip, unless the button has one of its own.
    if (enabled && !tooltip && is_hover && !hover && caption && caption_fit(caption_layout()).is_cut()) {
        set_tooltip(caption.get());
        tooltip_is_caption = tooltip != nullptr;
    }
    // Must run before hover and last_left are updated below, since tooltip_step finds entering,
    // leaving and pressing by comparing with them.
    if (enabled && tooltip)
        tooltip_step(left, is_hover, px, py);
    if (state_callback) {
        const bool now_active = state_callback(this, state_argument);
        if (now_active != active) {
            active = now_active;
            redraw();
        }
    }
    // A disabled button still records the mouse, so a button held down while it becomes enabled
    // does not count as a new press.
    if (!enabled) {
        last_left = left;
        right_held = right;
        if (key_ends)
            key_drives = false;
        return PMC_NOTHING;
    }

    if (is_hover != hover) {
        hover = is_hover;
        if (hover_callback)
            hover_callback(this, hover, hover_user_data, hover_extra);
        // Redraws only when the hover can change the look: an over image, a hover colour or an
        // icon.
        if (!state_images[BUTTON_IMAGE_OVER].is_empty() || colour_is_set(hover_background_colour)
            || colour_is_set(hover_text_colour) || icon.height > 0)
            redraw();
    }
    // For these buttons the pressed look follows the pointer, not the mouse button.
    if ((click_behaviour == CLICK_AUTO_DEPRESS || sticky_hover) && down != hover) {
        down = hover;
        redraw();
    }

    uint8_t event = 0;
    const uint64_t now = get_tick_count_ms();
    const bool new_release = !left && last_left;
    // An auto-activate button gets its release as the pointer leaves, when is_hover is already
    // false, so it has to take this branch too.
    if (is_hover || click_behaviour == CLICK_AUTO_ACTIVATE) {
        if (new_press) {
            press_time_ms = now;
            pressed_inside = true;
            repeat_started = false;
            take_focus();
            // With sticky_hover, pressed_inside was already recomputed as false on the release
            // pass, so it cannot be required here.
            event = BUTTON_ON_PRESS;
        } else if (new_release && (pressed_inside || sticky_hover)) {
            // Once repeats have started, letting go reports nothing more; the repeats were the
            // clicks.
            if (!repeat_started)
                event = BUTTON_ON_RELEASE;
            pressed_inside = false;
        } else if (left && pressed_inside && (callback_mode & BUTTON_ON_REPEAT)) {
            // For a press at 1000 ms the first repeat is due at 1300 and the next at 1330. A pass
            // at 1340 reports it and sets 1360; a pass at 1400 instead is a whole interval late
            // and sets 1430.
            if (!repeat_started && now >= press_time_ms + BUTTON_REPEAT_DELAY_MS) {
                repeat_started = true;
                next_repeat_ms = press_time_ms + BUTTON_REPEAT_DELAY_MS + BUTTON_REPEAT_INTERVAL_MS;
                event = BUTTON_ON_REPEAT;
            } else if (repeat_started && now >= next_repeat_ms) {
                // On schedule; a late frame starts a new interval rather than a burst.
                next_repeat_ms = now >= next_repeat_ms + BUTTON_REPEAT_INTERVAL_MS
                                     ? now + BUTTON_REPEAT_INTERVAL_MS
                                     : next_repeat_ms + BUTTON_REPEAT_INTERVAL_MS;
                event = BUTTON_ON_REPEAT;
            }
        }
    } else if (new_release && pressed_inside) {
        event = BUTTON_ON_RELEASE_OUTSIDE;
        pressed_inside = false;
    }

    // The pressed look shows while the press lasts, whatever the callback waits for.
    if (click_behaviour == CLICK_NORMAL && event == BUTTON_ON_PRESS && !down) {
        down = true;
        redraw();
    }
    // The press bookkeeping above happens for every event; callback_mode only decides whether the
    // owner hears of it.
    if (event && (callback_mode & event))
        fire_event(event, &code);
    if (click_behaviour == CLICK_NORMAL && !left && down) {
        down = false;
        redraw();
    }

    request_cursor(left);
    last_left = left;
    right_held = right;
    if (key_ends)
        key_drives = false;
    return code;
}

// release_flag is set before the callback so the owner can tell a release from a press or repeat.
// The state is asked for again afterwards, as the callback may have changed it.
void WM_BUTTON::fire_event(uint8_t event, int *code)
{
    release_flag = event == BUTTON_ON_RELEASE || event == BUTTON_ON_RELEASE_OUTSIDE;
    *code = fire_callback(this, true);
    if (state_callback)
        active = state_callback(this, state_argument);
    redraw();
}

// The first match wins: dragging, then pressed, draggable and plain hover. A button neither
// hovered nor dragged leaves the request as it is, so another button's request survives.
void WM_BUTTON::request_cursor(bool is_pressed)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return;
    if (dragging)
        manager->cursor_request = BUTTON_CURSOR_DRAGGING;
    else if (hover && (is_pressed || down))
        manager->cursor_request = BUTTON_CURSOR_PRESSED;
    else if (hover && drag_handler)
        manager->cursor_request = BUTTON_CURSOR_DRAGGABLE;
    else if (hover)
        manager->cursor_request = BUTTON_CURSOR_HOVER;
}

// Runs a drag in stages: a press arms it, the first pointer movement starts it, further passes
// move the button, and letting go puts it back and reports the drop. Returns the handler's code,
// or PMC_NOTHING.
int WM_BUTTON::drag_step(bool left, bool new_press, bool is_hover, int px, int py)
{
    int code = PMC_NOTHING;
    if (new_press && is_hover && !dragging) {
        drag_armed = true;
        // The grip point inside the button, kept so that it stays under the pointer: pressed at
        // 105 on a button at 100, the offset is 5, and a pointer at 130 puts the button at 125.
        drag_offset_x = static_cast<int16_t>(px - x);
        drag_offset_y = static_cast<int16_t>(py - y);
        drag_last_x = static_cast<int16_t>(px);
        drag_last_y = static_cast<int16_t>(py);
        drag_home_x = x;
        drag_home_y = y;
        return code;
    }
    // A press without movement never becomes a drag and stays an ordinary click.
    if (left && drag_armed && !dragging && (px != drag_last_x || py != drag_last_y)) {
        dragging = true;
        drag_moved = false;
        pressed_inside = false;   // a drag is no click
        wm_toolkit.dragged_object = this;
        hide_tooltip();
        if (drag_event_mask & DRAG_STARTED)
            code = drag_handler(this, nullptr, px, py, DRAG_STARTED, drag_value, drag_data);
    }
    if (left && dragging) {
        if (px != drag_last_x || py != drag_last_y) {
            move_to(px - drag_offset_x, py - drag_offset_y);
            // Stays true once set, so a button carried away and back counts as moved.
            drag_moved = drag_moved || x != drag_home_x || y != drag_home_y;
            redraw();
        }
        drag_last_x = static_cast<int16_t>(px);
        drag_last_y = static_cast<int16_t>(py);
        return code;
    }
    if (!left && (dragging || drag_armed)) {
        const bool was_dragging = dragging;
        dragging = drag_armed = false;
        drag_last_x = drag_last_y = -1;
        // Armed but never moved: no drop to report.
        if (!was_dragging)
            return code;
        if (wm_toolkit.dragged_object == this) {
            invalidate(this);   // the picture at the pointer goes
            wm_toolkit.dragged_object = nullptr;
        }
        // The button returns home before the drop is judged, so the test below compares the
        // pointer with its resting place, not with the dragged picture.
        move_to(drag_home_x, drag_home_y);
        redraw();
        int event = DRAG_DROPPED_IN_PLACE;
        WM_SCREEN_OBJECT *target = nullptr;
        if (drag_moved) {
            if (px >= x && py >= y && px < x + width && py < y + height) {
                event = DRAG_DROPPED_OVER_ITSELF;
            } else {
                event = DRAG_DROPPED_ON_OTHER;
                if (wm_toolkit.page_manager)
                    target = wm_toolkit.page_manager->object_at_screen_point(px, py);
            }
        }
        // The mask only silences the handler; the button has gone home either way.
        if (drag_event_mask & event)
            code = drag_handler(this, target, px, py, event, drag_value, drag_data);
    }
    return code;
}

void WM_BUTTON::tooltip_step(bool left, bool is_hover, int px, int py)
{
    const bool tooltip_shown = tooltip->visible != 0;
    // In this mode the tooltip sits centred above the button from press to release, and the focus
    // held before the press is given back afterwards if it has moved and its owner can still take
    // it.
    if (show_tooltip_while_pressed) {
        if (left && !last_left && is_hover) {
            saved_focus = wm_toolkit.focused_object;
            show_tooltip_at(x + (width - tooltip->width) / 2, y - tooltip->height);
        } else if (!left && last_left && tooltip_shown) {
            hide_tooltip();
            if (saved_focus && saved_focus != wm_toolkit.focused_object && saved_focus->can_focus())
                saved_focus->take_focus();
            saved_focus = nullptr;
        }
        return;
    }
    const int64_t now = get_time_seconds();
    if (is_hover) {
        // Entering the button or pressing on it hides the tooltip and restarts the wait.
        if (!hover || (left && !last_left)) {
            hide_tooltip();
            hover_start_seconds = now;
            const uint64_t now_ms = get_tick_count_ms();
            // Example: a tooltip left at 10000 ms lets a button entered by 10500 take over the old
            // start time, so its own tooltip is due at once.
            if (!hover && tooltip_handover.is_valid
                && now_ms <= tooltip_handover.left_at_ms + TOOLTIP_HANDOVER_MS)
                hover_start_seconds = tooltip_handover.start_seconds;
            tooltip_handover.is_valid = false;
            tooltip_x = static_cast<int16_t>(px);
            tooltip_y = static_cast<int16_t>(py);
        }
        // Once shown, the tooltip follows the pointer on each pass.
        if (tooltip->visible)
            place_tooltip(px, py);
        else if (!left && now - hover_start_seconds > 1)
            place_tooltip(px, py);
    } else if (hover) {
        // Only a tooltip that was really showing is handed over; a short pass across the button
        // leaves no record.
        if (tooltip_shown) {
            tooltip_handover.is_valid = true;
            tooltip_handover.left_at_ms = get_tick_count_ms();
            tooltip_handover.start_seconds = hover_start_seconds;
        }
        hide_tooltip();
        tooltip_x = tooltip_y = -1;
    }
}

void WM_BUTTON::place_tooltip(int px, int py)
{
    show_tooltip_at(px, tooltip_label_top(*tooltip, *this, py));
    tooltip_x = static_cast<int16_t>(px);
    tooltip_y = static_cast<int16_t>(py);
}

void WM_BUTTON::show_tooltip_at(int left, int top)
{
    show_tooltip_label(tooltip, this, left, top);
}

void WM_BUTTON::hide_tooltip()
{
    if (!tooltip)
        return;
    if (tooltip->visible)
        tooltip->hide(false, false);
}
