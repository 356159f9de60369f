// scrollbar.cpp - WM_SCROLLBAR: wheel, track clicks, slider drags, drawing.
#include "ui/toolkit/scrollbar.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/input.h"
#include "platform/parameter.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid_settings.h"

// Turns wheel movement, track clicks and slider drags into values of a PARAMETER and paints the
// bar from that same parameter. monitor() reads the input and sends changes through set_value(),
// directly or by way of apply_step(), so clamping, redrawing and the change callback sit in one
// place. slider_top() maps the value to a pixel offset for both hit testing and drawing, and the
// drag code applies the inverse. Press and drag state carries over from one monitor() call to the
// next.
WM_SCROLLBAR::WM_SCROLLBAR(const WM_STYLE_SET *bar_style, int left, int top, int right,
                           int bottom, PARAMETER *shown_value, int /*reserved*/)
    : WM_SCREEN_OBJECT(true), value(shown_value)
{
    if (bar_style)
        style.copy_from(*bar_style);
    // Corners are inclusive, hence the + 1 below: left 10 and right 25 give a width of 16.
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    if (style.scrollbar_slider_width > 0)
        slider_length = style.scrollbar_slider_width;
}

WM_SCROLLBAR::~WM_SCROLLBAR()
{
    forget_grid_state_object(this);
}

void WM_SCROLLBAR::recompute()
{
    if (slider_length > get_track_length())
        slider_length = static_cast<int16_t>(get_track_length());
    if (slider_length < 1)
        slider_length = 1;
    if (visible)
        invalidate(this);
}

// An empty range or a missing value puts the slider at 0. Vertical example: track 100, slider 16,
// range 0 to 100 give a travel of 84, so value 75 lies (100 - 75) * 84 / 100 = 21 pixels down.
int WM_SCROLLBAR::slider_top() const
{
    const int64_t minimum = value ? value->get_integer(PARAMETER_SLOT::MINIMUM) : 0;
    const int64_t maximum = value ? value->get_integer(PARAMETER_SLOT::MAXIMUM) : 0;
    const int64_t current = value ? value->get_integer(PARAMETER_SLOT::VALUE) : 0;
    const int travel = std::max(0, get_track_length() - slider_length);
    if (maximum <= minimum)
        return 0;
    const int64_t from_start = is_horizontal() ? current - minimum : maximum - current;
    return static_cast<int>(from_start * travel / (maximum - minimum));
}

void WM_SCROLLBAR::set_value(int64_t new_value)
{
    if (!value)
        return;
    const int32_t minimum = value->get_integer(PARAMETER_SLOT::MINIMUM);
    const int32_t maximum = value->get_integer(PARAMETER_SLOT::MAXIMUM);
    const int32_t clamped = static_cast<int32_t>(std::clamp<int64_t>(new_value, minimum, maximum));
    // An unchanged value ends here, so pushing against either limit neither redraws nor calls
    // back.
    if (clamped == value->get_integer(PARAMETER_SLOT::VALUE))
        return;
    value->set_integer(PARAMETER_SLOT::VALUE, clamped);
    if (visible)
        invalidate(this);
    if (change_callback)
        change_callback(this, change_data, 0);
}

void WM_SCROLLBAR::apply_step(int step_type)
{
    if (!value)
        return;
    int32_t distance = step_callback ? step_callback(this, step_type)
                                     : (step_type <= SCROLL_LINE_DOWN ? step : height);
    // 64 bits keep the sum from overflowing before set_value() clamps it.
    const int64_t current = value->get_integer(PARAMETER_SLOT::VALUE);
    if (step_type == SCROLL_LINE_UP || step_type == SCROLL_PAGE_UP)
        set_value(current + distance);
    else
        set_value(current - distance);
}

int WM_SCROLLBAR::monitor()
{
    if (!visible || !value || !enabled)
        return 0;
    if (wheel_target == this) {
        const int32_t movement = get_wheel_movement();
        if (movement != 0) {
            // The movement is consumed here; left in place, the next call would apply it again.
            reset_wheel_movement();
            set_value(static_cast<int64_t>(value->get_integer(PARAMETER_SLOT::VALUE))
                      + static_cast<int64_t>(movement) * step);
        }
    }
    const bool down = (mouse_buttons & MOUSE_LEFT) != 0;
    const int64_t minimum = value->get_integer(PARAMETER_SLOT::MINIMUM);
    const int64_t maximum = value->get_integer(PARAMETER_SLOT::MAXIMUM);
    const bool across = is_horizontal();
    // At least 1, because the drag code divides by it when the slider fills the track.
    const int travel = std::max(1, get_track_length() - slider_length);
    // The pointer along the track: down the bar, or to the right.
    const int along = across ? mouse_x - x : mouse_y - y;
    // Only a fresh press inside the bar counts, so holding the button pages once, and a press
    // begun elsewhere does nothing when moved over the bar.
    if (down && !was_down && point_in_rect(mouse_x, mouse_y)) {
        const int start = slider_top();
        // Before the slider is towards the top (larger) or the left (smaller).
        if (along < start)
            apply_step(across ? SCROLL_PAGE_DOWN : SCROLL_PAGE_UP);
        else if (along >= start + slider_length)
            apply_step(across ? SCROLL_PAGE_UP : SCROLL_PAGE_DOWN);
        else {
            dragging = true;
            // Remembers where the slider was gripped, so it doesn't jump to put its start under
            // the pointer.
            drag_offset = along - start;
        }
    } else if (down && dragging) {
        const int position = std::clamp(along - drag_offset, 0, travel);
        // With travel 84 and range 0 to 100, position 21 gives 21 * 100 / 84 = 25, so a vertical
        // bar gets 75. The pointer may leave the bar meanwhile; the position is clamped.
        const int64_t offset = static_cast<int64_t>(position) * (maximum - minimum) / travel;
        set_value(across ? minimum + offset : maximum - offset);
    }
    if (!down)
        dragging = false;
    was_down = down;
    return 0;
}

void WM_SCROLLBAR::draw()
{
    IMAGE *image = wm_toolkit.target_image;
    if (!image)
        return;
    uint32_t track = style.colours[WM_STYLE_SET::BG_COLOUR];
    uint32_t slider = style.colours[WM_STYLE_SET::FG_COLOUR];
    // A zero top byte means the style gives no colour, so a grey stands in.
    if ((track >> 24) == 0)
        track = 0xFF404040;
    if ((slider >> 24) == 0)
        slider = 0xFFB0B0B0;
    image->fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
                     track, true);
    const int start = slider_top();
    if (is_horizontal())
        image->fill_rect(static_cast<int16_t>(x + start), static_cast<int16_t>(y + 1),
                         static_cast<int16_t>(x + start + slider_length - 1),
                         static_cast<int16_t>(y + height - 2), slider, true);
    else
        image->fill_rect(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + start),
                         static_cast<int16_t>(x + width - 2),
                         static_cast<int16_t>(y + start + slider_length - 1), slider, true);
}
