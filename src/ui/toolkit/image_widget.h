// image_widget.h - WM_IMAGE, a widget showing its own copy of a picture
// (logos, player pictures), scaled with the widget; a click inside reports
// to the owner callback.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "ui/toolkit/screen_object.h"

// How a WM_IMAGE fits its picture: stretched to the widget (the default) or,
// in the fitted mode, scaled to the largest size that keeps the picture's
// proportion and centred in the widget.
constexpr int IMAGE_MODE_STRETCH = 0;
constexpr int IMAGE_MODE_FIT_CENTRED = 3;

class WM_IMAGE : public WM_SCREEN_OBJECT {
public:
    // A width or height of 0 or less takes the picture's.
    WM_IMAGE(intptr_t user_data, WM_CALLBACK owner_callback, int x, int y, const IMAGE *picture,
             int width = -1, int height = -1, intptr_t extra = 0,
             int mode = IMAGE_MODE_STRETCH);
    ~WM_IMAGE() override;

    int monitor() override;
    // The picture follows a change of size.
    void resize(int new_width, int new_height, bool children_too) override;
    void draw() override;

    void set_image(const IMAGE *picture);

    IMAGE image;
    int mode = IMAGE_MODE_STRETCH;
    // Set by the owner when image is a scaled copy of its picture, not the
    // picture at its own size.
    bool is_scaled = false;

private:
    // The picture's size inside the widget for the mode.
    void fit_size(int source_width, int source_height, int *fitted_width,
                  int *fitted_height) const;
    void scale_to_widget();

    // The picture as given: each size is scaled from it, never from the
    // last size (a cell laid out at 1 x 1 on its way to 20 x 20 left a
    // logo one flat colour). Empty where the owner wrote image itself.
    IMAGE original;
    bool pressed_inside = false;
    bool last_left = false;
};
