// wm_manager.cpp - the container's sizing and its clipped render.
#include "ui/toolkit/wm_manager.h"

#include "platform/image.h"

// Sizes a container and renders it clipped to its own rectangle, taking a size of 0 from the
// toolkit's target image when it is first needed.
void WM_MANAGER::resize(int new_width, int new_height, bool /*children_too*/)
{
    width = static_cast<int16_t>(new_width);
    height = static_cast<int16_t>(new_height);
    if (visible)
        show(false);
}

int WM_MANAGER::get_width()
{
    // The width is stored, so a later change of target image leaves it alone until a resize to 0.
    if (width == 0 && wm_toolkit.target_image)
        width = wm_toolkit.target_image->width;
    return width;
}

int WM_MANAGER::get_height()
{
    if (height == 0 && wm_toolkit.target_image)
        height = wm_toolkit.target_image->height;
    return height;
}

void WM_MANAGER::render()
{
    IMAGE *image = wm_toolkit.target_image;
    if (!visible || !image)
        return;
    const int16_t left = image->clip_left, top = image->clip_top;
    const int16_t right = image->clip_right, bottom = image->clip_bottom;
    // Clip edges are inclusive: x 10 and width 100 end at 109.
    image->narrow_clip_rect(x, y, static_cast<int16_t>(x + get_width() - 1),
                            static_cast<int16_t>(y + get_height() - 1));
    WM_SCREEN_OBJECT::render();
    // Restored as it was, also when it was empty.
    image->clip_left = left;
    image->clip_top = top;
    image->clip_right = right;
    image->clip_bottom = bottom;
}
