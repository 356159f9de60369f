// fullscreen_dialog_base.cpp - the screen-filling dialog's place, buttons
// and Escape.
#include "ui/game/fullscreen_dialog_base.h"

#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Gives the common dialog a screen-filling place, buttons of a chosen width and its own Escape
// rule. The screen's size is read from the widget target image while the base is being
// constructed, and counts as 0 when there is no image.
int screen_width()
{
    const IMAGE *screen = widget_target_image();
    return screen ? screen->width : 0;
}

int screen_height()
{
    const IMAGE *screen = widget_target_image();
    return screen ? screen->height : 0;
}

}  // namespace

FULLSCREEN_DIALOG_BASE::FULLSCREEN_DIALOG_BASE(const char *title)
    : DIALOG_BASE(0, get_style_constant("UPPER_AREA_HEIGHT"), screen_width() - 1,
                  screen_height() - get_style_constant("UPPER_AREA_HEIGHT"), title,
                  "FULLSCREEN_DIALOG_TITLE", "FULLSCREEN_DIALOG_BACKGROUND")
{
}

WM_BUTTON *FULLSCREEN_DIALOG_BASE::add_button(int kind, const char *caption, intptr_t user_data,
                                              intptr_t value, int button_width,
                                              WM_CALLBACK callback)
{
    WM_BUTTON *button = DIALOG_BASE::add_button({caption, user_data, value, kind}, callback);
    if (button != nullptr && button_width > 0) {
        // The base has already laid out by caption width, so a changed width needs the row laid
        // out again to keep the neighbours' spacing.
        button->resize(button_width, button->height, false);
        layout_buttons();
    }
    return button;
}

// Kind 2 wins over kind 4; with neither, the null result makes Escape do nothing.
WM_BUTTON *FULLSCREEN_DIALOG_BASE::escape_button() const
{
    if (WM_BUTTON *button = button_of_kind(DIALOG_BUTTON_NEGATIVE))
        return button;
    return button_of_kind(DIALOG_BUTTON_SECOND_NEGATIVE);
}
