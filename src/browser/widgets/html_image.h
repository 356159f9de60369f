// html_image.h - HTML_IMAGE, a picture of a browser page, linked or not.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "ui/toolkit/image_widget.h"

class HTML_IMAGE : public WM_IMAGE {
public:
    // At the position and size the layout gives, with an empty picture of
    // that size, fitted and centred.
    HTML_IMAGE(int x, int y, int width, int height);

    // A linked picture asks for the link cursor while the pointer is on it.
    int monitor() override;
    // The layout sizes it through WM_IMAGE::resize; other requests are ignored.
    void resize(int /*new_width*/, int /*new_height*/, bool /*children_too*/) override {}

    int32_t line_x = 0, line_y = 0;
    int32_t page_x = 0, page_y = 0;
    uint8_t attached = 0;   // owned by the page script once set
    VOND_STRING address;    // the link of a linked picture, else empty
};
