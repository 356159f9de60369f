// message_box.h - MESSAGE_BOX, the game's modal message: a DIALOG_BASE with
// its text (and a detail under it) in "DIALOG_MESSAGE", sized from
// "MESSAGE_BOX_WIDTH" and "MESSAGE_BOX_HEIGHT" and grown to fit the lines.
#pragma once

#include <string>

#include "ui/game/dialog_base.h"

class WM_SCRIPT;

constexpr int MESSAGE_BOX_DEFAULT_WIDTH = 420, MESSAGE_BOX_DEFAULT_HEIGHT = 160;

class MESSAGE_BOX : public DIALOG_BASE {
public:
    // Centred on the screen; each button calls the callback with its user
    // data and extra. A box never grows past the screen's height.
    MESSAGE_BOX(const char *title, const char *text, const char *detail,
                const DIALOG_BUTTON_SPEC *specs, int spec_count, WM_CALLBACK callback);
    ~MESSAGE_BOX() override;

    WM_SCRIPT *message_label() const { return message; }

private:
    MESSAGE_BOX(const char *title, const std::string &shown, const DIALOG_BUTTON_SPEC *specs,
                int spec_count, WM_CALLBACK callback);

    WM_SCRIPT *message = nullptr;   // a child of the content area
};
