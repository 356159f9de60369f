// progress_bar_dialog.cpp - WM_PROGRESS_BAR_DIALOG: its layout and showing
// its message at once.
#include "ui/toolkit/progress_bar_dialog.h"

#include <algorithm>

#include "platform/main_window.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"

namespace {

constexpr int FALLBACK_GAP = 8;

int gap_of(const WM_STYLE_SET *style)
{
    return style && style->x_spacing >= 0 ? style->x_spacing : FALLBACK_GAP;
}

}  // namespace

WM_PROGRESS_BAR_DIALOG::WM_PROGRESS_BAR_DIALOG(
    const WM_STYLE_SET *dialog_style, int left, int top, int dialog_width, int dialog_height,
    const char *title_text, const WM_STYLE_SET *title_style, const WM_STYLE_SET *content_style,
    const WM_STYLE_SET *message_style, const WM_STYLE_SET *bar_style, int bar_height,
    const WM_DIALOG_SETTINGS *dialog_settings)
    : WM_TITLED_DIALOG(dialog_style, left, top, dialog_width, dialog_height, title_text,
                       title_style, content_style, dialog_settings)
{
    WM_MANAGER *holder = content();
    const int gap = gap_of(dialog_style);
    const int inner_left = holder->x + gap;
    const int inner_right = holder->x + holder->width - 1 - gap;
    const int bar_bottom = holder->y + holder->height - 1 - gap;
    const int bar_top = bar_bottom - std::max(1, bar_height) + 1;
    const int message_top = holder->y + gap;
    const int message_bottom = std::max(message_top, bar_top - gap - 1);
    message = new WM_SCRIPT(message_style, inner_left, message_top, inner_right, message_bottom,
                            "");
    message->draw_background = false;
    holder->add_child(message, false);
    bar = new WM_PROGRESS_BAR(bar_style, inner_left, bar_top, inner_right, bar_bottom);
    holder->add_child(bar, false);
}

WM_PROGRESS_BAR_DIALOG::~WM_PROGRESS_BAR_DIALOG()
{
    if (shows_at_once)
        present_frame(screen_region_index(x, y));
}

void WM_PROGRESS_BAR_DIALOG::set_message(const char *text, bool show_now)
{
    if (!text)
        return;
    message->set_text(text);
    show_again(show_now);
}

const char *WM_PROGRESS_BAR_DIALOG::get_message() const
{
    return message->get_text();
}

void WM_PROGRESS_BAR_DIALOG::set_title(const char *text)
{
    WM_TITLED_DIALOG::set_title(text);
    show_again(shows_at_once);
}

void WM_PROGRESS_BAR_DIALOG::show_again(bool show_now)
{
    if (show_now) {
        visible = 1;
        drawn = 1;
        refresh_screen_object_now(this);
    } else if (visible) {
        show(false);
    }
}
