// browser_element_callback.h - the owner callback of every link, picture
// and list box of a browser page. The browser lies below the screens that
// act on a click, so the one who shows browsers sets it at start-up.
#pragma once

#include "ui/toolkit/screen_object.h"

// Extra words the element widgets report with.
constexpr intptr_t HTML_LINKED_IMAGE_CLICKED = 24, HTML_LINK_CLICKED = 40,
                   HTML_LIST_BOX_CHOSEN = 41;

// Does nothing and answers 0 until set.
extern WM_CALLBACK browser_element_callback;
int ignore_browser_element(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);
