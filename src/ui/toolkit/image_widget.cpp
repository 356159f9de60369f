// image_widget.cpp - WM_IMAGE: its picture, resizing and clicks.
#include "ui/toolkit/image_widget.h"

#include "platform/input.h"
#include "ui/toolkit/widget_drawing.h"

WM_IMAGE::WM_IMAGE(intptr_t data, WM_CALLBACK callback, int left, int top, const IMAGE *picture,
                   int image_width, int image_height, intptr_t extra_word)
    : WM_SCREEN_OBJECT(true, callback, data, extra_word)
{
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    if (picture && picture->has_pixels())
        image.copy(picture);
    width = static_cast<int16_t>(image_width > 0 ? image_width : image.width);
    height = static_cast<int16_t>(image_height > 0 ? image_height : image.height);
    if (image.has_pixels() && (image.width != width || image.height != height))
        image.scale(width, height);
}

WM_IMAGE::~WM_IMAGE() = default;

void WM_IMAGE::set_image(const IMAGE *picture)
{
    if (picture && picture->has_pixels()) {
        image.copy(picture);
        if (width > 0 && height > 0 && (image.width != width || image.height != height))
            image.scale(width, height);
    } else {
        image.create(0, 0);
    }
    if (visible)
        show(false);
}

void WM_IMAGE::resize(int new_width, int new_height, bool children_too)
{
    const bool changed = new_width != width || new_height != height;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    if (changed && !fixed_size && image.has_pixels())
        image.scale(static_cast<int16_t>(new_width), static_cast<int16_t>(new_height));
}

int WM_IMAGE::monitor()
{
    if (const int code = WM_SCREEN_OBJECT::monitor())
        return code;
    const bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool inside = visible && point_in_rect(mouse_x, mouse_y);
    int code = PMC_NOTHING;
    if (left && !last_left)
        pressed_inside = inside;
    else if (!left && last_left && pressed_inside) {
        pressed_inside = false;
        if (inside && owner_callback)
            code = fire_callback(this, true);
    }
    last_left = left;
    return code;
}

void WM_IMAGE::draw()
{
    if (image.has_pixels())
        image.draw_to(widget_target_image(), x, y, BLIT_BLEND);
}
