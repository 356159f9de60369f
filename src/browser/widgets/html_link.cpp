// html_link.cpp - the links of browser pages.
#include "browser/widgets/html_link.h"

HTML_LINK::HTML_LINK(const WM_STYLE_SET *style, const char *caption)
    : WM_BUTTON(0, nullptr, 0, 0, -1, -1, style, caption), address("")
{
}
