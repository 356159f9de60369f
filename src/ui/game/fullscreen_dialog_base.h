// fullscreen_dialog_base.h - FULLSCREEN_DIALOG_BASE, a game dialog covering
// the screen below the upper frame area ("FULLSCREEN_DIALOG_TITLE" and
// "FULLSCREEN_DIALOG_BACKGROUND"), with the frame's button row and keys.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

class FULLSCREEN_DIALOG_BASE : public DIALOG_BASE {
public:
    // x 0, y the skin's UPPER_AREA_HEIGHT, the screen's width less 1 and
    // its height less UPPER_AREA_HEIGHT; no buttons yet.
    explicit FULLSCREEN_DIALOG_BASE(const char *title);

    // A row button of the kind (2 and 4 negative, 3 positive, 5 at the
    // left, 6 the help binding, others at the right); a width of 0 or less
    // sizes it from its caption.
    WM_BUTTON *add_button(int kind, const char *caption, intptr_t user_data, intptr_t value,
                          int width, WM_CALLBACK callback);
    using DIALOG_BASE::add_button;

protected:
    // Only a close or negative button answers Escape.
    WM_BUTTON *escape_button() const override;
};
