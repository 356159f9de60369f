// widget_common.cpp - steps labels and buttons share.
#include "ui/toolkit/widget_common.h"

#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/screen_object.h"

// Holds small steps that labels and buttons run on themselves: following the blink clock, testing
// for a hit, setting the box, filling the background and drawing the frame. They keep no state of
// their own; results go into the widget or through the pointer passed in, and the blink bits and
// frame colours are shared globals.
bool follow_blink(const char *flashing_text, bool shown, uint8_t blink_mask, bool *flashing)
{
    if (!flashing_text || !*flashing_text || !shown)
        return false;
    const bool now = (wm_toolkit.blink_bits & blink_mask) != 0;
    // Only a flip of the phase is reported, so a widget is not redrawn on each call.
    if (now == *flashing)
        return false;
    *flashing = now;
    return true;
}

bool widget_contains_point(WM_SCREEN_OBJECT &widget, int px, int py,
                           const FRAME_IMAGE_SET *shape)
{
    if (!widget.visible)
        return false;
    // Children are asked before the rectangle is tested, so a child that reaches outside its
    // parent still counts.
    if (widget.child_contains(px, py))
        return true;
    // The right and bottom edges are exclusive: x 10 with width 5 covers 10 to 14.
    if (px < widget.x || py < widget.y || px >= widget.x + widget.width
        || py >= widget.y + widget.height)
        return false;
    if (shape)
        return shape->is_opaque_at(px - widget.x, py - widget.y, widget.width, widget.height);
    return true;
}

void place_widget_box(WM_SCREEN_OBJECT &widget, int left, int top, int right, int bottom,
                      const WIDGET_FONT &font, const char *text, int horizontal_gaps,
                      int vertical_gaps)
{
    widget.x = static_cast<int16_t>(left);
    widget.y = static_cast<int16_t>(top);
    // Both corners belong to the box, so left 10 and right 109 give a width of 100. A right edge
    // below left gives 0 or less, and the width then comes from the text and the gaps.
    int w = right - left + 1;
    if (w <= 0)
        w = widget_text_width(font, text) + horizontal_gaps;
    int h = bottom - top + 1;
    if (h <= 0)
        h = font.size_y + vertical_gaps;
    widget.width = static_cast<int16_t>(w);
    widget.height = static_cast<int16_t>(h);
}

void fill_widget_background(uint16_t corner_mask, int radius, int left, int top, int right,
                            int bottom, uint32_t colour, uint32_t gradient_end,
                            WIDGET_FILL kind)
{
    // The main colour alone decides; while it is unset, nothing is drawn even if gradient_end is
    // set.
    if (!colour_is_set(colour))
        return;
    switch (kind) {
    case WIDGET_FILL::ACROSS:
        fill_rounded_rect_hgradient_on_screen(corner_mask, radius, left, top, right, bottom,
                                              colour, gradient_end);
        break;
    case WIDGET_FILL::DOWN:
        fill_rounded_rect_vgradient_on_screen(corner_mask, radius, left, top, right, bottom,
                                              colour, gradient_end);
        break;
    // Upwards is the vertical gradient with its two colours swapped.
    case WIDGET_FILL::UP:
        fill_rounded_rect_vgradient_on_screen(corner_mask, radius, left, top, right, bottom,
                                              gradient_end, colour);
        break;
    case WIDGET_FILL::PLAIN:
        fill_rounded_rect_on_screen(corner_mask, radius, left, top, right, bottom, colour);
        break;
    }
}

void draw_widget_frame(const WM_SCREEN_OBJECT &widget, int left, int top, int right, int bottom,
                       uint32_t frame_flags, uint32_t fill, int radius,
                       const uint32_t *line_colour)
{
    // The line colour is a global that other frames use too, so it is put back after the call;
    // otherwise this widget's colour would carry over to them.
    const uint32_t saved_line = frame_colours.line;
    if (line_colour)
        frame_colours.line = *line_colour;
    draw_frame(top, &widget, left, right, bottom, frame_flags, fill, widget.frame_style,
               static_cast<uint16_t>(radius));
    frame_colours.line = saved_line;
}
