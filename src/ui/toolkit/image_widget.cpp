// image_widget.cpp - WM_IMAGE: its picture, resizing and clicks.
#include "ui/toolkit/image_widget.h"

#include <algorithm>
#include <cstdint>

#include "platform/input.h"
#include "ui/toolkit/widget_drawing.h"

// Keeps two copies of a picture: original, at the size it was given, and image, the scaled one
// that draw shows centred. The constructor and set_image fill both, then scale_to_widget asks
// fit_size for the target size and makes image from original. A resize goes the same way. Apart
// from that, monitor turns a press and a release into one owner callback.
WM_IMAGE::WM_IMAGE(intptr_t data, WM_CALLBACK callback, int left, int top, const IMAGE *picture,
                   int image_width, int image_height, intptr_t extra_word, int image_mode)
    : WM_SCREEN_OBJECT(true, callback, data, extra_word), mode(image_mode)
{
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    if (picture && picture->has_pixels()) {
        image.copy(picture);
        original.copy(picture);
    }
    width = static_cast<int16_t>(image_width > 0 ? image_width : image.width);
    height = static_cast<int16_t>(image_height > 0 ? image_height : image.height);
    scale_to_widget();
}

WM_IMAGE::~WM_IMAGE() = default;

// In the fitted mode the two cross products compare proportions without dividing. A 200 x 200
// picture in a 100 x 50 widget gives 20000 against 10000, so height limits it and the width
// becomes (50 * 200 + 100) / 200 = 50. The minimum of 1 keeps a very thin picture from vanishing.
void WM_IMAGE::fit_size(int source_width, int source_height, int *fitted_width,
                        int *fitted_height) const
{
    *fitted_width = width;
    *fitted_height = height;
    if (mode != IMAGE_MODE_FIT_CENTRED || source_width <= 0 || source_height <= 0)
        return;
    // The side that limits the picture decides; the other follows rounded.
    if (static_cast<int64_t>(width) * source_height <= static_cast<int64_t>(height) * source_width)
        *fitted_height = std::max(1, static_cast<int>((static_cast<int64_t>(width) * source_height
                                                       + source_width / 2) / source_width));
    else
        *fitted_width = std::max(1, static_cast<int>((static_cast<int64_t>(height) * source_width
                                                      + source_height / 2) / source_height));
}

void WM_IMAGE::scale_to_widget()
{
    if (!image.has_pixels() || width <= 0 || height <= 0)
        return;
    // The owner may have put a picture of its own into image since.
    const bool from_original = original.has_pixels();
    const IMAGE &source = from_original ? original : image;
    int fitted_width = 0, fitted_height = 0;
    fit_size(source.width, source.height, &fitted_width, &fitted_height);
    if (image.width == fitted_width && image.height == fitted_height)
        return;
    // Starting again from the full-size picture restores detail lost at a smaller size. Without an
    // original, image is rescaled from its own current pixels.
    if (from_original)
        image.copy(&original);
    image.scale(static_cast<int16_t>(fitted_width), static_cast<int16_t>(fitted_height));
}

void WM_IMAGE::set_image(const IMAGE *picture)
{
    if (picture && picture->has_pixels()) {
        image.copy(picture);
        original.copy(picture);
        scale_to_widget();
    } else {
        // Both copies are emptied, so a later resize cannot bring the old picture back.
        image.create(0, 0);
        original.create(0, 0);
    }
    if (visible)
        show(false);
}

void WM_IMAGE::resize(int new_width, int new_height, bool children_too)
{
    // Compared before the base call, after which width and height may already be the new ones.
    const bool changed = new_width != width || new_height != height;
    WM_SCREEN_OBJECT::resize(new_width, new_height, children_too);
    if (changed && !fixed_size)
        scale_to_widget();
}

int WM_IMAGE::monitor()
{
    if (const int code = WM_SCREEN_OBJECT::monitor())
        return code;
    const bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool inside = visible && point_in_rect(mouse_x, mouse_y);
    int code = PMC_NOTHING;
    // A click must start and end inside: a button pressed elsewhere and released over the picture
    // does not count.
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
    if (!image.has_pixels())
        return;
    const int left = x + (width - image.width) / 2, top = y + (height - image.height) / 2;
    image.draw_to(widget_target_image(), static_cast<int16_t>(left), static_cast<int16_t>(top),
                  BLIT_BLEND);
}
