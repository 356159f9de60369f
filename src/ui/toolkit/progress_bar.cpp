// progress_bar.cpp - WM_PROGRESS_BAR: state from its source, and drawing.
#include "ui/toolkit/progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

WM_PROGRESS_BAR::WM_PROGRESS_BAR(const WM_STYLE_SET *style, int left, int top, int right,
                                 int bottom, const PARAMETER *value_source)
    : WM_SCREEN_OBJECT(true), source(value_source)
{
    if (!style)
        style = empty_style_set();
    frame_style = style->shading_type;
    bar_flags = style->extended_flags;
    font_id = style->font_id;
    font_x_size = style->font_x_sz;
    font_y_size = style->font_y_sz;
    background_colour = style->colour_value(WM_STYLE_SET::BG_COLOUR);
    text_colour = style->colour_value(WM_STYLE_SET::FG_COLOUR);
    bar_colour = style->colour_value(WM_STYLE_SET::HIGHLIGHT_COLOUR);
    if (!colour_is_set(bar_colour))
        bar_colour = style->colour_value(WM_STYLE_SET::ACTIVE_COLOUR);
    if (!colour_is_set(bar_colour))
        bar_colour = 0xFF2060C0;
    gradient_end_colour = style->colour_value(WM_STYLE_SET::FADING_COLOUR);
    if (!colour_is_set(gradient_end_colour)) {
        gradient_end_colour = bar_colour;
        shade_colour(40, &gradient_end_colour);
    }
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(std::max(1, right - left + 1));
    height = static_cast<int16_t>(std::max(1, bottom - top + 1));
    refresh_state();
}

WM_PROGRESS_BAR::~WM_PROGRESS_BAR() = default;

void WM_PROGRESS_BAR::refresh_state()
{
    if (!source)
        return;
    const int32_t new_minimum = source->get_integer(PARAMETER_SLOT::MINIMUM);
    const int32_t new_maximum = source->get_integer(PARAMETER_SLOT::MAXIMUM);
    const int32_t new_value = source->get_integer(PARAMETER_SLOT::VALUE);
    if (new_minimum == minimum && new_maximum == maximum && new_value == value)
        return;
    minimum = new_minimum;
    maximum = new_maximum;
    value = new_value;
    if (visible)
        show(false);
}

int WM_PROGRESS_BAR::update(bool dialog_mode)
{
    refresh_state();
    return WM_SCREEN_OBJECT::update(dialog_mode);
}

void WM_PROGRESS_BAR::set_range(int32_t new_minimum, int32_t new_maximum)
{
    minimum = new_minimum;
    maximum = new_maximum;
    if (visible)
        show(false);
}

void WM_PROGRESS_BAR::set_position(int32_t new_value)
{
    if (new_value == value)
        return;
    value = new_value;
    if (visible)
        show(false);
}

void WM_PROGRESS_BAR::set_text(const char *new_text)
{
    text = new_text ? new_text : "";
    if (visible)
        show(false);
}

int WM_PROGRESS_BAR::percentage() const
{
    if (maximum <= minimum)
        return value >= maximum ? 100 : 0;
    const int64_t part = static_cast<int64_t>(std::clamp(value, minimum, maximum)) - minimum;
    return static_cast<int>(part * 100 / (static_cast<int64_t>(maximum) - minimum));
}

void WM_PROGRESS_BAR::draw()
{
    const WIDGET_CLIP clip(x, y, width, height);
    if (clip.is_empty())
        return;
    IMAGE *image = clip.image();
    const int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    const int border = frame_style_width(frame_style);
    if (!(bar_flags & SSEF_PB_ONLY_DRAW_BAR)) {
        if (colour_is_set(background_colour))
            image->fill_rect(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom),
                             background_colour, true);
        draw_frame(top, this, left, right, bottom, FRAME_ALL_SIDES | FRAME_SUNKEN,
                   background_colour, frame_style, 0);
    }
    const int inner_left = left + border, inner_top = top + border;
    const int inner_right = right - border, inner_bottom = bottom - border;
    const int percent = percentage();
    const bool vertical = (bar_flags & SSEF_PB_VERTICAL) != 0;
    int bar_left = inner_left, bar_top = inner_top, bar_right = inner_right,
        bar_bottom = inner_bottom;
    if (vertical)
        bar_top = inner_bottom + 1 - (inner_bottom - inner_top + 1) * percent / 100;
    else
        bar_right = inner_left - 1 + (inner_right - inner_left + 1) * percent / 100;
    if (bar_right >= bar_left && bar_bottom >= bar_top) {
        const auto l = static_cast<int16_t>(bar_left), t = static_cast<int16_t>(bar_top);
        const auto r = static_cast<int16_t>(bar_right), b = static_cast<int16_t>(bar_bottom);
        if (bar_flags & SSEF_PB_NO_SHADING)
            image->fill_rect(l, t, r, b, bar_colour, true);
        else if (vertical)
            fill_rounded_rect_hgradient_on_screen(0, 0, l, t, r, b, bar_colour,
                                                  gradient_end_colour);
        else
            fill_rounded_rect_vgradient_on_screen(0, 0, l, t, r, b, bar_colour,
                                                  gradient_end_colour);
    }

    char shown[32];
    const char *caption = text.c_str();
    if (text.empty()) {
        if (bar_flags & SSEF_PB_DRAW_ALT_PERCENTAGE)
            std::snprintf(shown, sizeof shown, "%d / %d", value, maximum);
        else
            std::snprintf(shown, sizeof shown, "%d%%", percent);
        caption = shown;
    }
    const WIDGET_FONT font = resolve_widget_font(font_id, font_x_size, font_y_size);
    if (bar_flags & SSEF_PB_POSITION_TEXT_ON_BAR)
        draw_text_in_box_on_screen(bar_left, bar_top, std::max(bar_left, bar_right), bar_bottom,
                                   text_colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font.id,
                                   font.size_x, font.size_y, caption, 0);
    else
        draw_text_in_box_on_screen(inner_left, inner_top, inner_right, inner_bottom, text_colour,
                                   COLOUR_INVISIBLE, COLOUR_INVISIBLE, font.id, font.size_x,
                                   font.size_y, caption, 0);
}
