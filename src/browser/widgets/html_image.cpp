// html_image.cpp - the pictures of browser pages.
#include "browser/widgets/html_image.h"

#include "platform/input.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"

HTML_IMAGE::HTML_IMAGE(int x, int y, int width, int height)
    : WM_IMAGE(0, nullptr, x, y, nullptr, width, height, 0, IMAGE_MODE_FIT_CENTRED)
{
    // The layout draws the page's picture into a buffer of the widget's size.
    if (width > 0 && height > 0)
        image.create(static_cast<int16_t>(width), static_cast<int16_t>(height));
}

int HTML_IMAGE::monitor()
{
    const int code = WM_IMAGE::monitor();
    if (!address.is_empty() && visible && wm_toolkit.page_manager && point_in_rect(mouse_x, mouse_y))
        wm_toolkit.page_manager->cursor_request = BUTTON_CURSOR_HOVER;
    return code;
}
