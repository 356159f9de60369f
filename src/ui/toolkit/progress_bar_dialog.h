// progress_bar_dialog.h - WM_PROGRESS_BAR_DIALOG, a titled dialog with a
// message line over a progress bar, shown while long work runs between
// frames.
#pragma once

#include "ui/toolkit/titled_dialog.h"

class WM_PROGRESS_BAR;
class WM_SCRIPT;
class WM_STYLE_SET;

class WM_PROGRESS_BAR_DIALOG : public WM_TITLED_DIALOG {
public:
    // The message fills the content above the bar, which is bar_height
    // pixels high along the content's foot.
    WM_PROGRESS_BAR_DIALOG(const WM_STYLE_SET *dialog_style, int x, int y, int width, int height,
                           const char *title, const WM_STYLE_SET *title_style,
                           const WM_STYLE_SET *content_style, const WM_STYLE_SET *message_style,
                           const WM_STYLE_SET *bar_style, int bar_height,
                           const WM_DIALOG_SETTINGS *settings = nullptr);
    // With shows_at_once, presents the dialog's window region once more,
    // so the screen the caller redrew under it reaches the window.
    ~WM_PROGRESS_BAR_DIALOG() override;

    // Nothing for a null text. With show_now the dialog is made visible,
    // redrawn and presented at once; without, a visible dialog is drawn
    // again at the next frame.
    void set_message(const char *text, bool show_now);
    const char *get_message() const;
    // The title, shown as set_message shows, after shows_at_once.
    void set_title(const char *text) override;

    WM_SCRIPT *message_label() const { return message; }
    WM_PROGRESS_BAR *progress_bar() const { return bar; }

    bool shows_at_once = false;

private:
    void show_again(bool show_now);

    WM_SCRIPT *message = nullptr;     // a child of the content
    WM_PROGRESS_BAR *bar = nullptr;   // a child of the content
};
