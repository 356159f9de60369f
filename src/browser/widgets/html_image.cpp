// html_image.cpp - the pictures of browser pages.
#include "browser/widgets/html_image.h"

HTML_IMAGE::HTML_IMAGE(int x, int y, int width, int height)
    : WM_IMAGE(0, nullptr, x, y, nullptr, width, height, 0, IMAGE_MODE_FIT_CENTRED)
{
    // A picture widget without a picture takes no size of its own.
    WM_IMAGE::resize(width, height, false);
}
