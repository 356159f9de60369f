// titled_dialog.cpp - WM_TITLED_DIALOG: the title label and dragging by it.
#include "ui/toolkit/titled_dialog.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/input.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

// Puts a title label inside the frame at the top of a dialog, shrinks the content holder to the
// space below it, and lets the user drag the dialog by the label. monitor() starts a drag on a new
// press over the title, moves the dialog while the button stays down, and leaves the pass to
// WM_DIALOG only when no drag is going on.
WM_TITLED_DIALOG::WM_TITLED_DIALOG(const WM_STYLE_SET *dialog_style, int left, int top,
                                   int dialog_width, int dialog_height, const char *title_text,
                                   const WM_STYLE_SET *title_style,
                                   const WM_STYLE_SET *content_style,
                                   const WM_DIALOG_SETTINGS *dialog_settings)
    : WM_DIALOG(dialog_style, left, top, dialog_width, dialog_height, title_text, title_style,
                content_style, dialog_settings)
{
    if (!title_text)
        return;
    const int border = frame_style_width(frame_style);
    title = new WM_SCRIPT(title_style, x + border, y + border, x + width - 1 - border, -1,
                          title_text);
    title->label_flags |= LABEL_HIT_BY_RECT;
    add_child(title, false);
    // The content starts below the title.
    WM_MANAGER *holder = content();
    // The height has to be worked out while the holder is still at its old y, so the resize comes
    // before the move. A holder at y 50, 200 high, with below at 74 becomes 176 high, and its
    // bottom stays at 250.
    const int below = title->y + title->height;
    holder->resize(holder->width, std::max(0, holder->height - (below - holder->y)), false);
    holder->move_to(holder->x, below);
}

WM_TITLED_DIALOG::~WM_TITLED_DIALOG() = default;

void WM_TITLED_DIALOG::set_title(const char *text)
{
    if (title)
        title->set_text(text, false);
}

const char *WM_TITLED_DIALOG::get_title()
{
    // Without a label the answer is an empty string, not null.
    return title ? title->get_text() : "";
}

int WM_TITLED_DIALOG::monitor()
{
    const bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool new_press = left && !was_left_down;
    was_left_down = left;
    if (title && visible && new_press && title->contains_point(mouse_x, mouse_y)) {
        is_dragging = true;
        // The grip point inside the dialog is kept: pressed at 130 with x at 100 the offset is 30,
        // so a pointer at 150 puts x at 120.
        drag_offset_x = static_cast<int16_t>(mouse_x - x);
        drag_offset_y = static_cast<int16_t>(mouse_y - y);
        return PMC_HANDLED;
    }
    if (is_dragging) {
        if (!left) {
            is_dragging = false;
            return PMC_HANDLED;
        }
        const IMAGE *screen = widget_target_image();
        // The title stays reachable: the dialog never leaves the screen.
        const int new_x = std::clamp(mouse_x - drag_offset_x, 0, std::max(0, screen->width - width));
        const int new_y = std::clamp(mouse_y - drag_offset_y, 0, std::max(0, screen->height - height));
        if (new_x != x || new_y != y)
            move_to(new_x, new_y);
        return PMC_HANDLED;
    }
    return WM_DIALOG::monitor();
}
