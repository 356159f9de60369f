// frame_drawing.cpp - frame styles, frame colours, bevelled frames and
// arrows.
#include "ui/toolkit/frame_drawing.h"

#include "platform/colour.h"
#include "platform/drawing.h"
#include "platform/image.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"

// Draws bevelled frames as nested one-pixel rings and arrows as fans of lines, into the toolkit's
// target image or, when none is set, the screen. draw_frame settles the style, takes a dark and a
// light colour from get_frame_colours, has frame_lines turn these into a list of rings, and draws
// them from the outside in. The shared frame_colours is read at the moment of drawing, so a widget
// must change it before the call. frame_style_width has to give as many pixels for a style as
// frame_lines gives rings.
FRAME_COLOURS frame_colours;

namespace {

constexpr int SHADE_PERCENT = 30;

uint32_t shaded(uint32_t colour, int percent)
{
    shade_colour(percent, &colour);
    return colour;
}

// Takes the first set colour in a fixed order: the object's own, the override, the fallback, the
// skin's s7, then last_resort. Override and last_resort are returned as they are; the other three
// are base colours from which both a dark and a light side are made, so they are shaded by
// percent.
uint32_t pick(const WM_SCREEN_OBJECT *object, uint32_t override_colour, uint32_t fallback,
              int percent, uint32_t last_resort)
{
    if (object && colour_is_set(object->colour))
        return shaded(object->colour, percent);
    if (colour_is_set(override_colour))
        return override_colour;
    if (colour_is_set(fallback))
        return shaded(fallback, percent);
    const uint32_t skin_default = current_skin ? current_skin->scalars.s7 : 0;
    if (colour_is_set(skin_default))
        return shaded(skin_default, percent);
    return last_resort;
}

IMAGE *target()
{
    return wm_toolkit.target_image ? wm_toolkit.target_image : get_screen_image();
}

// The colours of each line of a style, outer to inner, for the top-left
// sides (first) and the bottom-right sides (second); returns the count.
int frame_lines(int style, bool is_sunken, uint32_t dark, uint32_t light, uint32_t *top_left,
                uint32_t *bottom_right)
{
    const uint32_t raised_tl = is_sunken ? dark : light;
    const uint32_t raised_br = is_sunken ? light : dark;
    int count = 0;
    auto add = [&](uint32_t tl, uint32_t br) {
        top_left[count] = tl;
        bottom_right[count] = br;
        ++count;
    };
    // The most a style adds is four rings, for style 9: one in the line colour and (9 - 3) / 2 = 3
    // bevel rings. The arrays in draw_frame hold exactly four, so a style with more rings needs
    // larger arrays too.
    switch (style) {
    case 2:
        add(dark, light);
        add(frame_colours.middle, frame_colours.middle);
        add(is_sunken ? dark : light, is_sunken ? light : dark);
        break;
    case 3:
        add(frame_colours.line, frame_colours.line);
        break;
    case 4: case 6: case 8:
        for (int k = 0; k < (style - 2) / 2; ++k)
            add(raised_tl, raised_br);
        break;
    case 5: case 7: case 9:
        add(frame_colours.line, frame_colours.line);
        for (int k = 0; k < (style - 3) / 2; ++k)
            add(raised_tl, raised_br);
        break;
    default:
        break;
    }
    return count;
}

void line(IMAGE *image, int x1, int y1, int x2, int y2, uint32_t colour)
{
    // Rounded corners shorten a side at both ends and can use it up: from 0 to 9 with two corners
    // of radius 6 it would run from 6 to 3, and is left out.
    if (x2 < x1 || y2 < y1 || !colour_is_set(colour))
        return;
    image->draw_line(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                     static_cast<int16_t>(x2), static_cast<int16_t>(y2), colour, 1, true);
}

// Arrow fans run in every direction.
void fan_line(IMAGE *image, int x1, int y1, int x2, int y2, uint32_t colour)
{
    image->draw_line(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                     static_cast<int16_t>(x2), static_cast<int16_t>(y2), colour, 1, true);
}

}  // namespace

int frame_style_width(int style)
{
    // There is no object to ask here, so style 1 is 6 whatever an object's own style is;
    // draw_frame asks the object first.
    if (style == 1)
        style = 6;
    switch (style) {
    case 3: case 4: return 1;
    case 5: case 6: return 2;
    case 2: case 7: case 8: return 3;
    case 9: return 4;
    default: return 0;
    }
}

void get_frame_colours(const WM_SCREEN_OBJECT *object, uint32_t fallback, uint32_t *dark,
                       uint32_t *light)
{
    *dark = pick(object, frame_colours.dark_override, fallback, SHADE_PERCENT, 0xFF808080);
    *light = pick(object, frame_colours.light_override, fallback, -SHADE_PERCENT, 0xFFFFFFFF);
}

void draw_frame(int top, const WM_SCREEN_OBJECT *object, int left, int right, int bottom,
                uint32_t flags, uint32_t fallback, int style, uint16_t radius)
{
    if (style == 1)
        style = object ? object->frame_style : 6;
    // The object's own style may be 1 as well, and then also becomes 6.
    if (style == 1)
        style = 6;
    uint32_t dark = 0, light = 0;
    get_frame_colours(object, fallback, &dark, &light);
    uint32_t top_left[4], bottom_right[4];
    const int count =
        frame_lines(style, (flags & FRAME_SUNKEN) != 0, dark, light, top_left, bottom_right);
    if (count == 0)
        return;
    const bool has_round = (flags & 0xF0) != 0;
    const int r = !has_round ? 0
                  : radius != FRAME_DEFAULT_RADIUS
                      ? radius
                      : corner_radius_for(static_cast<int16_t>(left), static_cast<int16_t>(right),
                                          static_cast<int16_t>(top), static_cast<int16_t>(bottom));
    // A corner without its flag gets radius 0, which keeps the sides at full length there and
    // skips the arc below. Arcs depend on the round flags alone, not on which sides are drawn.
    const int tl = (flags & FRAME_ROUND_TOP_LEFT) ? r : 0;
    const int tr = (flags & FRAME_ROUND_TOP_RIGHT) ? r : 0;
    const int bl = (flags & FRAME_ROUND_BOTTOM_LEFT) ? r : 0;
    const int br = (flags & FRAME_ROUND_BOTTOM_RIGHT) ? r : 0;
    IMAGE *image = target();
    // Top and left first, so the bottom and right lines own the two far
    // corners as in a lit bevel.
    for (int k = 0; k < count; ++k) {
        // Each ring lies one pixel inside the one before: a frame from 0 to 9 has its second ring
        // from 1 to 8.
        const int l = left + k, t = top + k, rt = right - k, b = bottom - k;
        if (flags & FRAME_TOP)
            line(image, l + tl, t, rt - tr, t, top_left[k]);
        if (flags & FRAME_LEFT)
            line(image, l, t + tl, l, b - bl, top_left[k]);
        if (flags & FRAME_BOTTOM)
            line(image, l + bl, b, rt - br, b, bottom_right[k]);
        if (flags & FRAME_RIGHT)
            line(image, rt, t + tr, rt, b - br, bottom_right[k]);
        if (tl && colour_is_set(top_left[k]))
            draw_outline_corner(image, static_cast<int16_t>(r), static_cast<int16_t>(l),
                                static_cast<int16_t>(t), CORNER_TOP_LEFT, top_left[k]);
        if (tr && colour_is_set(top_left[k]))
            draw_outline_corner(image, static_cast<int16_t>(r), static_cast<int16_t>(rt),
                                static_cast<int16_t>(t), CORNER_TOP_RIGHT, top_left[k]);
        if (bl && colour_is_set(bottom_right[k]))
            draw_outline_corner(image, static_cast<int16_t>(r), static_cast<int16_t>(l),
                                static_cast<int16_t>(b), CORNER_BOTTOM_LEFT, bottom_right[k]);
        if (br && colour_is_set(bottom_right[k]))
            draw_outline_corner(image, static_cast<int16_t>(r), static_cast<int16_t>(rt),
                                static_cast<int16_t>(b), CORNER_BOTTOM_RIGHT, bottom_right[k]);
    }
}

void draw_arrow(int top, int left, int right, int bottom, uint32_t colour, int direction,
                int inset_x, int inset_y)
{
    const int w = right - left + 1, h = bottom - top + 1;
    // The rectangle is inclusive, so 0 to 11 is 12 wide. The default inset is then 4, and an up
    // arrow's base runs from 4 to 7 with its tip at 6.
    if (inset_x == -1)
        inset_x = w / 3;
    if (inset_y == -1)
        inset_y = h / 3;
    if (colour == COLOUR_INVISIBLE)
        return;
    IMAGE *image = target();
    switch (direction) {
    case ARROW_UP:
        // One line from each base pixel to the tip fills the triangle. Insets that leave no base
        // pixel draw nothing.
        for (int px = left + inset_x; px <= right - inset_x; ++px)
            fan_line(image, px, bottom - inset_y, left + w / 2, top + inset_y, colour);
        break;
    case ARROW_DOWN:
        for (int px = left + inset_x; px <= right - inset_x; ++px)
            fan_line(image, left + w / 2, bottom - inset_y, px, top + inset_y, colour);
        break;
    case ARROW_LEFT:
        for (int py = top + inset_y; py <= bottom - inset_y; ++py)
            fan_line(image, left + inset_x, top + h / 2, right - inset_x, py, colour);
        break;
    case ARROW_RIGHT:
        for (int py = top + inset_y; py <= bottom - inset_y; ++py)
            fan_line(image, left + inset_x, py, right - inset_x, top + h / 2, colour);
        break;
    default:
        break;
    }
}
