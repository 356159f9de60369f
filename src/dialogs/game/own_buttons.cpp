// own_buttons.cpp - where a dialog's own bottom buttons stand.
#include "dialogs/game/own_buttons.h"

#include "ui/game/dialog_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

constexpr int OWN_BUTTONS_BUTTON_GAP = 8, OWN_BUTTONS_BUTTONS_FROM_BOTTOM = 29;

}  // namespace

// Also used by add_own_bottom_button, so a dialog that ends its other content above this row stays
// clear of the buttons.
int own_buttons_top(DIALOG_BASE *dialog)
{
    return dialog->content()->height - OWN_BUTTONS_BUTTONS_FROM_BOTTOM;
}

// Edges are inclusive, hence the + 1 and - 1. With a content width of 401 each button is 100 wide:
// the right one covers 301 to 400 and the left one 193 to 292, leaving 8 free columns between
// them.
WM_BUTTON *add_own_bottom_button(DIALOG_BASE *dialog, bool right, const char *caption,
                                 WM_CALLBACK callback, intptr_t action)
{
    WM_MANAGER *holder = dialog->content();
    const WM_STYLE_SET *style = get_style_set(nullptr, "DIALOG_BUTTON");
    int ignored = 0, height = 0;
    // Only the text height is used; the width comes from the content area, so a long caption does
    // not widen its button.
    measure_text(style, caption, &ignored, &height);
    const int width = (holder->width - 1) / 4;
    const int right_edge = right ? holder->width - 1 : holder->width - 1 - width - OWN_BUTTONS_BUTTON_GAP;
    const int top = own_buttons_top(dialog);
    auto *button = new WM_BUTTON(reinterpret_cast<intptr_t>(dialog), callback, right_edge - width + 1,
                                 top, right_edge, top + height - 1, style, caption, nullptr, action);
    holder->add_child(button, true);
    return button;
}
