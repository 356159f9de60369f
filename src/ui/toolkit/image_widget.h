// image_widget.h - WM_IMAGE, a widget showing its own copy of a picture
// (logos, player pictures), scaled with the widget; a click inside reports
// to the owner callback.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "ui/toolkit/screen_object.h"

class WM_IMAGE : public WM_SCREEN_OBJECT {
public:
    // A width or height of 0 or less takes the picture's.
    WM_IMAGE(intptr_t user_data, WM_CALLBACK owner_callback, int x, int y, const IMAGE *picture,
             int width = -1, int height = -1, intptr_t extra = 0);
    ~WM_IMAGE() override;

    int monitor() override;
    // The picture follows a change of size.
    void resize(int new_width, int new_height, bool children_too) override;
    void draw() override;

    void set_image(const IMAGE *picture);

    IMAGE image;

private:
    bool pressed_inside = false;
    bool last_left = false;
};
