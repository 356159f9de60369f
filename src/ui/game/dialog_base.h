// dialog_base.h - DIALOG_BASE, the game's dialog: a title, a content area,
// a bottom row of up to ten buttons, and its keyboard (Escape presses the
// negative button, Enter the positive one, F1 the help binding).
#pragma once

#include <cstdint>

#include "ui/toolkit/titled_dialog.h"

class WM_BUTTON;

// Button kinds: 2 and 4 negative, 3 positive (takes the focus), 5 other
// (laid out from the left), 6 help (no row button: the binding F1 fires).
constexpr int DIALOG_BUTTON_NEGATIVE = 2, DIALOG_BUTTON_POSITIVE = 3,
              DIALOG_BUTTON_SECOND_NEGATIVE = 4, DIALOG_BUTTON_OTHER = 5,
              DIALOG_BUTTON_HELP = 6;
constexpr int DIALOG_BUTTON_SLOTS = 10;
constexpr int DIALOG_DEFAULT_WIDTH = 400, DIALOG_DEFAULT_HEIGHT = 200;

struct DIALOG_BUTTON_SPEC {
    const char *caption = "";
    intptr_t user_data = 0;
    intptr_t extra = 0;   // the value the callback gets
    int kind = DIALOG_BUTTON_OTHER;
};

class DIALOG_BASE : public WM_TITLED_DIALOG {
public:
    // A negative width gives 400, a negative height 200; x and y of -1
    // centre the dialog on the screen. Style sets "DIALOG_TITLE" and
    // "DIALOG_BACKGROUND".
    DIALOG_BASE(int x, int y, int width, int height, const char *title);
    ~DIALOG_BASE() override;

    // The callback gets (button, user data, extra); its code is the
    // dialog's. A full row ignores the button and gives null.
    WM_BUTTON *add_button(const DIALOG_BUTTON_SPEC &spec, WM_CALLBACK callback);
    // Resizes the dialog (a width or height of 0 or less keeps it), then
    // fits the content area above the button row and lays the row out.
    void layout(int new_width, int new_height);
    // Other buttons from 6 pixels in from the left in slot order, the rest
    // from the right edge leftwards, the last added rightmost; neighbours
    // apart by the background's x spacing.
    void layout_buttons();

    int monitor() override;

    void set_button_enabled(bool enabled, int kind);
    bool is_positive_button_enabled() const;
    // Presses the enabled button of the kind: click sound, then its
    // callback, whose code is returned; PMC_NOTHING without one.
    int trigger_button(int kind);
    WM_BUTTON *button_of_kind(int kind) const;
    WM_BUTTON *button_in_slot(int slot) const;
    int row_height() const;
    int row_top() const;   // the button row's top edge
    // The gaps the dialog's parts keep: the background's spacing.
    int horizontal_gap() const;
    int vertical_gap() const;

    // Stores the dialog's id. The program counts no uses of its dialogs;
    // were it to, an opening would be counted here.
    void set_usage_id(int32_t id) { dialog_id = id; }
    // Points the reference at this dialog until the dialog is deleted, when
    // the reference becomes null again (unless another dialog took it).
    void remember_in(DIALOG_BASE **reference);

    int32_t dialog_id = 0;   // passed on by the help

private:
    WM_BUTTON *escape_button() const;
    int press(WM_BUTTON *button);

    WM_BUTTON *buttons[DIALOG_BUTTON_SLOTS] = {};   // children of the dialog
    int kinds[DIALOG_BUTTON_SLOTS] = {};
    DIALOG_BUTTON_SPEC help_spec;
    WM_CALLBACK help_callback = nullptr;
    bool is_laid_out = false;
    bool has_run = false;   // the first monitor lays out and focuses
    DIALOG_BASE **remembered_in = nullptr;
};
