// html_image.cpp - the pictures of browser pages.
#include "browser/widgets/html_image.h"

HTML_IMAGE::HTML_IMAGE(int x, int y, int width, int height)
    : WM_IMAGE(0, nullptr, x, y, nullptr, width, height, 0, IMAGE_MODE_FIT_CENTRED)
{
    // The layout draws the page's picture into a buffer of the widget's size.
    if (width > 0 && height > 0)
        image.create(static_cast<int16_t>(width), static_cast<int16_t>(height));
}
