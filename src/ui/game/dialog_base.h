// dialog_base.h - DIALOG_BASE, the game's dialog: a title, a content area,
// a bottom row of up to ten buttons, and its keyboard (Escape presses the
// negative button, Enter the positive one, F1 the help binding).
#pragma once

#include <cstdint>

#include "ui/toolkit/titled_dialog.h"

class WM_BUTTON;

// Button kinds: 2 close and 4 negative (Escape's first and second choice),
// 3 positive (takes the focus), 5 other (laid out from the left), 6 help (no
// row button: the help icon and F1 fire it), 7 and up other buttons of the
// right group that take no part in Escape or the title-bar icons (so that a
// dialog can enable them by kind).
constexpr int DIALOG_BUTTON_NEGATIVE = 2, DIALOG_BUTTON_POSITIVE = 3,
              DIALOG_BUTTON_SECOND_NEGATIVE = 4, DIALOG_BUTTON_OTHER = 5,
              DIALOG_BUTTON_HELP = 6, DIALOG_BUTTON_RIGHT_OTHER = 7;
constexpr int DIALOG_TITLE_ICON_SIZE = 23;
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
    // Plain: centred, the dialog adds its buttons itself.
    DIALOG_BASE(int width, int height, const char *title);
    // One and two buttons, the two sharing a callback.
    DIALOG_BASE(int x, int y, int width, int height, const char *title,
                const DIALOG_BUTTON_SPEC &spec, WM_CALLBACK callback);
    DIALOG_BASE(int x, int y, int width, int height, const char *title,
                const DIALOG_BUTTON_SPEC &first, const DIALOG_BUTTON_SPEC &second,
                WM_CALLBACK callback);
    // Three buttons, centred; a missing second or third callback is the first.
    DIALOG_BASE(int width, int height, const char *title, const DIALOG_BUTTON_SPEC &first,
                const DIALOG_BUTTON_SPEC &second, const DIALOG_BUTTON_SPEC &third,
                WM_CALLBACK first_callback, WM_CALLBACK second_callback = nullptr,
                WM_CALLBACK third_callback = nullptr);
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
    // For a holder deleted before the dialog it remembers (a whole dialog
    // layer is torn down oldest first): the dialog then leaves the freed
    // holder's reference alone.
    static void forget_holder(DIALOG_BASE *held);

    int32_t dialog_id = 0;   // passed on by the help

    // The title-bar icons: the help icon always (style set
    // "DIALOG_BUTTON_ICON_HELP"); the close icon ("DIALOG_BUTTON_ICON_CLOSE")
    // once a close, negative, positive or other button is added. The close
    // icon fires the row button it is bound to: a close button always takes
    // it, a negative one unless a close one holds it, a positive one unless
    // a close or negative one does, an other one unless any of these does.
    WM_BUTTON *help_icon() const { return help_icon_button; }
    WM_BUTTON *close_icon() const { return close_icon_button; }
    WM_BUTTON *close_icon_target() const;
    // The help binding's callback with its words, or else the dialog's help
    // (open_help_page with the dialog, mode 1 and the dialog id).
    int open_dialog_help();

    // Shows "<class_name>::handle_callback - invalid object" for a null
    // source, "<class_name>::handle_callback - " and the dialog's own words
    // ("no dialog" unless given) for a null dialog; true when both are there.
    static bool check_callback_arguments(const char *class_name, const WM_SCREEN_OBJECT *source,
                                         const void *dialog, const char *missing_dialog = nullptr);

protected:
    // A dialog of its own look: its title and background style sets by name.
    DIALOG_BASE(int x, int y, int width, int height, const char *title,
                const char *title_style_name, const char *background_style_name);
    // The row button Escape presses; null: Escape does nothing.
    virtual WM_BUTTON *escape_button() const;

private:
    int press(WM_BUTTON *button);
    void add_buttons(const DIALOG_BUTTON_SPEC *specs, const WM_CALLBACK *callbacks, int count);
    void create_help_icon();
    void bind_close_icon(int slot);
    void place_title_icons();
    static int help_icon_pressed(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    static int close_icon_pressed(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);

    WM_BUTTON *buttons[DIALOG_BUTTON_SLOTS] = {};   // children of the dialog
    int kinds[DIALOG_BUTTON_SLOTS] = {};
    DIALOG_BUTTON_SPEC help_spec;
    WM_CALLBACK help_callback = nullptr;
    bool is_laid_out = false;
    bool has_run = false;   // the first monitor lays out and focuses
    DIALOG_BASE **remembered_in = nullptr;
    WM_BUTTON *help_icon_button = nullptr;    // children of the dialog
    WM_BUTTON *close_icon_button = nullptr;
    int close_icon_slot = -1;
};
