// browser_element_callback.cpp - the element widgets' owner callback.
#include "browser/widgets/browser_element_callback.h"

int ignore_browser_element(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return 0; }

WM_CALLBACK browser_element_callback = ignore_browser_element;
