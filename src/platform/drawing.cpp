// drawing.cpp - lines, rectangles, gradients, shading and outlines.
#include "platform/drawing.h"

IMAGE *drawing_target = nullptr;

void set_drawing_target(IMAGE *image) { drawing_target = image; }

namespace {

template <typename T> void order(T &low, T &high)
{
    if (low > high) {
        const T swap = low;
        low = high;
        high = swap;
    }
}

}  // namespace

void IMAGE::fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour, bool blend)
{
    if (!drawable || clip_is_empty())
        return;
    if (!pixels) {
        image_platform_error(2);
        return;
    }
    int left = x1, top = y1, right = x2, bottom = y2;
    order(left, right);
    order(top, bottom);
    if (right < clip_left || left > clip_right || bottom < clip_top || top > clip_bottom)
        return;
    if (left < clip_left)
        left = clip_left;
    if (right > clip_right)
        right = clip_right;
    if (top < clip_top)
        top = clip_top;
    if (bottom > clip_bottom)
        bottom = clip_bottom;
    add_dirty_rect(static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right), static_cast<int16_t>(bottom));
    const int count = right - left + 1;
    for (int row = top; row <= bottom; ++row) {
        uint32_t *p = pixel_address(left, row);
        if (!blend) {
            for (int i = 0; i < count; ++i)
                p[i] = colour;
        } else {
            for (int i = 0; i < count; ++i)
                blend_colour(colour, &p[i]);
        }
    }
}
