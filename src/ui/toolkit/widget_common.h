// widget_common.h - steps labels and buttons share: the blink clock, hit
// testing, placing the box with its gaps, the caption's box, and the
// background fill and frame.
#pragma once

#include <cstdint>

#include "platform/colour.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

class FRAME_IMAGE_SET;
class WM_SCREEN_OBJECT;

// Follows the blink clock while a non-empty flashing text is shown. True when
// *flashing changed, so the widget wants drawing again.
bool follow_blink(const char *flashing_text, bool shown, uint8_t blink_mask, bool *flashing);

// The point is on a shown widget or one of its children. With a shape, only
// the shape's opaque pixels count inside the rectangle.
bool widget_contains_point(WM_SCREEN_OBJECT &widget, int px, int py,
                           const FRAME_IMAGE_SET *shape);

// The style's border gaps and icon spacing, unresolved.
template <class WIDGET>
void take_style_gaps(WIDGET &widget, const WM_STYLE_SET &style)
{
    widget.left_gap = style.border_left_gap;
    widget.right_gap = style.border_right_gap;
    widget.top_gap = style.border_top_gap;
    widget.bottom_gap = style.border_bottom_gap;
    widget.icon_x_spacing = style.x_spacing;
    widget.icon_y_spacing = style.y_spacing;
}

// Gaps of -1 become the border width of the widget's frame style; icon
// spacings below 0 become the left and the top gap.
template <class WIDGET>
void resolve_caption_gaps(WIDGET &widget)
{
    widget.left_gap = static_cast<int16_t>(resolve_widget_gap(widget.left_gap, widget.frame_style));
    widget.right_gap =
        static_cast<int16_t>(resolve_widget_gap(widget.right_gap, widget.frame_style));
    widget.top_gap = static_cast<int16_t>(resolve_widget_gap(widget.top_gap, widget.frame_style));
    widget.bottom_gap =
        static_cast<int16_t>(resolve_widget_gap(widget.bottom_gap, widget.frame_style));
    if (widget.icon_x_spacing < 0)
        widget.icon_x_spacing = widget.left_gap;
    if (widget.icon_y_spacing < 0)
        widget.icon_y_spacing = widget.top_gap;
}

// Puts the widget at its inclusive corners; a width or height of 0 or less
// fits the text (one line) and the gaps.
void place_widget_box(WM_SCREEN_OBJECT &widget, int left, int top, int right, int bottom,
                      const WIDGET_FONT &font, const char *text, int horizontal_gaps,
                      int vertical_gaps);

// The caption's rectangle (inclusive) and the widget's gaps and icon spacing.
template <class WIDGET>
void set_caption_box(CAPTION_LAYOUT &layout, const WIDGET &widget, int left, int top, int right,
                     int bottom)
{
    layout.left = left;
    layout.top = top;
    layout.right = right;
    layout.bottom = bottom;
    layout.left_gap = widget.left_gap;
    layout.right_gap = widget.right_gap;
    layout.top_gap = widget.top_gap;
    layout.bottom_gap = widget.bottom_gap;
    layout.icon_x_spacing = widget.icon_x_spacing;
    layout.icon_y_spacing = widget.icon_y_spacing;
}

// How a widget's background fades to its gradient end colour.
enum class WIDGET_FILL { PLAIN, ACROSS, DOWN, UP };

// Fills the rounded rectangle when the colour is set.
void fill_widget_background(uint16_t corner_mask, int radius, int left, int top, int right,
                            int bottom, uint32_t colour, uint32_t gradient_end,
                            WIDGET_FILL kind);

// Draws the widget's frame in its frame style; with a line colour, the
// frame's line takes it for this frame only.
void draw_widget_frame(const WM_SCREEN_OBJECT &widget, int left, int top, int right, int bottom,
                       uint32_t frame_flags, uint32_t fill, int radius,
                       const uint32_t *line_colour);
