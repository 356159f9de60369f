// own_buttons.h - the pair of bottom buttons a dialog on the plain frame
// makes itself. They are no button specifications of the frame, so Escape
// and the close icon leave them alone.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class DIALOG_BASE;
class WM_BUTTON;

// One of the two in the dialog's content area (style set "DIALOG_BUTTON",
// user data the dialog, extra the action): with content width W and height
// H each is (W - 1) / 4 wide, the two stand 8 pixels apart, the right one
// ends at column W - 1, and their tops are at H - 29.
WM_BUTTON *add_own_bottom_button(DIALOG_BASE *dialog, bool right, const char *caption,
                                 WM_CALLBACK callback, intptr_t action);
// The first row of the content area the buttons take.
int own_buttons_top(DIALOG_BASE *dialog);
