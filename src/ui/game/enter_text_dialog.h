// enter_text_dialog.h - ENTER_TEXT_DIALOG, the game's one-line prompt: a
// DIALOG_BASE with an optional message, a label and a text field, and two
// buttons. The buttons' callback reads the typed text from the open prompt.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

class WM_DLX_APP_INFO;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// Options: without ENTER_TEXT_ALLOW_EMPTY the positive button is enabled
// only while the text is not empty.
constexpr uint32_t ENTER_TEXT_ALLOW_EMPTY = 0x1;

class ENTER_TEXT_DIALOG : public DIALOG_BASE {
public:
    // Centred on the screen; the message may be null. The text is cut to
    // maximum_length characters. Enter in the field presses the enabled
    // positive button, Escape the negative one.
    ENTER_TEXT_DIALOG(WM_DLX_APP_INFO *skin, const char *title, const char *message,
                      const char *label, const char *default_text, int maximum_length,
                      uint32_t options, const DIALOG_BUTTON_SPEC &first,
                      const DIALOG_BUTTON_SPEC &second, WM_CALLBACK callback);
    ~ENTER_TEXT_DIALOG() override;

    const char *get_text() const;
    void set_text(const char *text);
    WM_TEXT_EDIT *text_field() const { return field; }

    int monitor() override;

private:
    static int field_changed(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    void refresh_positive_button();

    uint32_t options = 0;
    WM_SCRIPT *message_label = nullptr;   // children of the content area
    WM_SCRIPT *field_label = nullptr;
    WM_TEXT_EDIT *field = nullptr;
    bool has_focused_field = false;
};
