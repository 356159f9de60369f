// progress_dialog.cpp - KVRN_PROGRESS_BAR_DIALOG and the single global
// progress dialog's open, update, step and close.
#include "ui/game/progress_dialog.h"

#include "ui/game/progress_dialog_cancel.h"

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Room for the usual line, so a new text in a hot loop is copied, not allocated.
constexpr size_t HINT_CAPACITY = 256;

struct PROGRESS_STATE {
    KVRN_PROGRESS_BAR_DIALOG *dialog = nullptr;   // on the dialog stack while open
    uint64_t last_refresh_ms = 0;
    WM_BUTTON *cancel_button = nullptr;   // a child of the dialog, shown while cancelling is allowed
    bool cancel_allowed = false;
    bool cancelled = false;
    uint64_t seen_press_count = 0;   // the left presses already looked at
    int message_width = 0;           // the message's width without the button
};

PROGRESS_STATE &progress_state()
{
    static PROGRESS_STATE state;
    return state;
}

// The progress dialog opens and closes at once.
const WM_DIALOG_SETTINGS *progress_settings()
{
    static const WM_DIALOG_SETTINGS settings = [] {
        WM_DIALOG_SETTINGS made;
        made.animation_ms = 0;
        return made;
    }();
    return &settings;
}

int dialog_width()
{
    const IMAGE *screen = widget_target_image();
    return screen ? std::min<int>(PROGRESS_DIALOG_WIDTH, screen->width) : PROGRESS_DIALOG_WIDTH;
}

int progress_dialog_centred(int size, bool horizontal)
{
    const IMAGE *screen = widget_target_image();
    if (!screen)
        return 0;
    return std::max(0, ((horizontal ? screen->width : screen->height) - size) / 2);
}

bool can_show_dialog()
{
    const PAGE_MANAGER *manager = wm_toolkit.page_manager;
    const IMAGE *screen = get_screen_image();
    return !is_log_server_mode() && main_window != nullptr && manager != nullptr
           && manager->area_count > 0 && screen != nullptr && screen->has_pixels();
}

WM_SCREEN_OBJECT *dialog_owner()
{
    if (WM_SCREEN_OBJECT *dialog = get_top_visible_dialog())
        return dialog;
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    PAGE_AREA *area = manager->current_area ? manager->current_area : &manager->areas[AREA_CONTENT];
    return area->root.get();
}

// A headless program run on the system's clock presents its frames to
// nobody but a page server, which sends the screen as a picture. Tests run
// the back end on its own clock and look at what it presented.
bool frames_are_seen()
{
    if (page_server_on || !has_platform_backend())
        return true;
    const auto *headless = dynamic_cast<const HEADLESS_BACKEND *>(platform_backend());
    return !headless || !headless->is_real_time();
}

// The dialog's texts brought up to date, and drawn and presented where
// someone can see them: drawing into a screen nobody looks at is most of
// a long headless job's refreshes.
void show_now(KVRN_PROGRESS_BAR_DIALOG *dialog)
{
    if (frames_are_seen())
        refresh_screen_object_now(dialog);
    else
        dialog->update(false);
}

// Shows the dialog and pumps the window when 300 ms have passed; otherwise
// nothing at all.
void refresh_when_due()
{
    PROGRESS_STATE &state = progress_state();
    const uint64_t now = get_tick_count_ms();
    if (now - state.last_refresh_ms < PROGRESS_REFRESH_MS)
        return;
    state.last_refresh_ms = now;
    show_now(state.dialog);
    if (now - last_pump_time >= PROGRESS_REFRESH_MS) {
        last_pump_time = now;
        pump_messages();
    }
}

void reopen(KVRN_PROGRESS_BAR_DIALOG *dialog, const char *title, const char *message,
            int32_t steps)
{
    dialog->set_hint(message);
    dialog->set_steps(steps);
    if (title && std::strcmp(title, dialog->get_title()) != 0) {
        // A new title starts a new stretch of work: it shows at once.
        dialog->set_title(title);
        progress_state().last_refresh_ms = get_tick_count_ms();
        return;
    }
    refresh_when_due();
}

constexpr const char *CANCEL_CAPTION = "Cancel";
constexpr int MIN_CANCEL_WIDTH = 80;
constexpr int CANCEL_GAP = 8;   // between the message and the button

int cancel_pressed(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    progress_state().cancelled = true;
    return 0;
}

// The button beside the message, above the bar; the message gives up the
// room it takes.
void add_cancel_button(KVRN_PROGRESS_BAR_DIALOG *dialog)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, "DIALOG_BUTTON_NEGATIVE_ACTION");
    int width = 0, height = 0;
    measure_text(style, CANCEL_CAPTION, &width, &height);
    width = std::max(width + 16, MIN_CANCEL_WIDTH);
    WM_SCRIPT *message = dialog->message_label();
    const int right = message->x + message->width - 1;
    const int top = message->y;
    auto *button = new WM_BUTTON(0, cancel_pressed, right - width + 1, top, right, top + height + 7, style,
                                 CANCEL_CAPTION);
    dialog->content()->add_child(button, false);
    progress_state().cancel_button = button;
    progress_state().message_width = message->width;
}

// A new stretch of work: no cancel carried over, the button as it allows.
void set_cancelling(KVRN_PROGRESS_BAR_DIALOG *dialog, bool allowed)
{
    PROGRESS_STATE &state = progress_state();
    state.cancel_allowed = allowed;
    state.cancelled = false;
    state.seen_press_count = left_press_count;
    if (allowed && !state.cancel_button)
        add_cancel_button(dialog);
    if (!state.cancel_button)
        return;
    WM_SCRIPT *message = dialog->message_label();
    const int room = allowed ? state.cancel_button->width + CANCEL_GAP : 0;
    message->resize(std::max(1, state.message_width - room), message->height, false);
    if (allowed)
        state.cancel_button->show(false);
    else
        state.cancel_button->hide(false, false);
}

void open_from_utilities(const char *title, const char *message)
{
    open_progress_bar_dialog(title, message, 0, 0);
}

}  // namespace

KVRN_PROGRESS_BAR_DIALOG::KVRN_PROGRESS_BAR_DIALOG(const char *title, const char *hint_text,
                                                   int32_t steps)
    : WM_PROGRESS_BAR_DIALOG(get_style_set(nullptr, "DIALOG_BACKGROUND"),
                             progress_dialog_centred(dialog_width(), true),
                             progress_dialog_centred(PROGRESS_DIALOG_HEIGHT, false), dialog_width(),
                             PROGRESS_DIALOG_HEIGHT, title ? title : "",
                             get_style_set(nullptr, "DIALOG_TITLE"),
                             get_style_set(nullptr, "DIALOG_BACKGROUND"),
                             get_style_set(nullptr, "DIALOG_MESSAGE"),
                             get_style_set(nullptr, "progress_bar"), PROGRESS_BAR_HEIGHT,
                             progress_settings())
{
    shows_at_once = true;
    hint.reserve(HINT_CAPACITY);
    set_hint(hint_text);
    set_steps(steps);
}

KVRN_PROGRESS_BAR_DIALOG::~KVRN_PROGRESS_BAR_DIALOG()
{
    // Whoever deletes it (a page dropping its dialogs too), it is no longer open.
    PROGRESS_STATE &state = progress_state();
    if (state.dialog == this) {
        state.dialog = nullptr;
        state.cancel_button = nullptr;   // a child, gone with it
        state.cancel_allowed = false;
    }
}

void KVRN_PROGRESS_BAR_DIALOG::set_hint(const char *text)
{
    if (!text || hint == text)
        return;
    hint.assign(text);
    is_hint_shown = false;
}

void KVRN_PROGRESS_BAR_DIALOG::set_steps(int32_t steps)
{
    step_count = steps;
    WM_PROGRESS_BAR *bar = progress_bar();
    bar->set_range(0, std::max(steps, 0));
    bar->set_position(0);
    // Without steps the text stands alone: nothing divides by the count.
    if (steps <= 0)
        bar->hide(false, false);
    else if (visible && !bar->visible)
        bar->show(false);
    if (visible)
        show(false);
}

int32_t KVRN_PROGRESS_BAR_DIALOG::get_position() const
{
    return progress_bar()->get_position();
}

void KVRN_PROGRESS_BAR_DIALOG::step()
{
    WM_PROGRESS_BAR *bar = progress_bar();
    if (step_count > 0 && bar->get_position() < step_count)
        bar->set_position(bar->get_position() + 1);
}

int KVRN_PROGRESS_BAR_DIALOG::update(bool dialog_mode)
{
    if (!is_hint_shown) {
        is_hint_shown = true;
        set_message(hint.c_str(), false);
    }
    return WM_PROGRESS_BAR_DIALOG::update(dialog_mode);
}

void open_progress_bar_dialog(const char *title, const char *message, int32_t steps,
                              int32_t flag)
{
    PROGRESS_STATE &state = progress_state();
    if (!can_show_dialog()) {
        add_to_log_file("progress_bar_dialog", title ? title : "", true);
        return;
    }
    if (state.dialog) {
        set_cancelling(state.dialog, flag != 0);
        reopen(state.dialog, title, message, steps);
        return;
    }
    auto *dialog = new KVRN_PROGRESS_BAR_DIALOG(title, message, steps);
    add_dialog_to_screen(dialog, dialog_owner(), false);
    dialog->show(true);
    dialog->set_steps(steps);   // a dialog without steps hides its bar again
    state.dialog = dialog;
    state.cancel_button = nullptr;
    set_cancelling(dialog, flag != 0);
    state.last_refresh_ms = get_tick_count_ms();
    show_now(dialog);
}

void update_progress_bar_dialog(const char *message)
{
    if (KVRN_PROGRESS_BAR_DIALOG *dialog = progress_state().dialog) {
        dialog->set_hint(message);
        refresh_when_due();
    }
}

void step_progress_bar_dialog()
{
    if (KVRN_PROGRESS_BAR_DIALOG *dialog = progress_state().dialog) {
        dialog->step();
        refresh_when_due();
    }
}

void close_progress_bar_dialog()
{
    KVRN_PROGRESS_BAR_DIALOG *dialog = progress_state().dialog;
    if (!dialog)
        return;
    progress_state().dialog = nullptr;
    progress_state().cancel_button = nullptr;   // goes with the dialog
    progress_state().cancel_allowed = false;
    // Off the stack first, so the redraw shows what lies under it; the
    // destructor then presents that.
    remove_dialog_from_screen(nullptr, dialog, false);
    redraw_screen_object(dialog);
    delete dialog;
}

bool is_progress_bar_dialog_open()
{
    return progress_state().dialog != nullptr;
}

KVRN_PROGRESS_BAR_DIALOG *get_progress_bar_dialog()
{
    return progress_state().dialog;
}

void refresh_progress_bar_dialog_now()
{
    PROGRESS_STATE &state = progress_state();
    if (!state.dialog)
        return;
    state.last_refresh_ms = get_tick_count_ms();
    show_now(state.dialog);
}

bool progress_bar_dialog_cancelled()
{
    PROGRESS_STATE &state = progress_state();
    if (!state.dialog)
        return false;
    refresh_when_due();
    if (state.cancel_allowed) {
        // Long work runs between frames, so the button's own monitor may
        // not see a press: one that landed on it counts the same.
        if (left_press_count != state.seen_press_count) {
            state.seen_press_count = left_press_count;
            const WM_BUTTON *button = state.cancel_button;
            if (button && button->visible && mouse_x >= button->x && mouse_x < button->x + button->width
                && mouse_y >= button->y && mouse_y < button->y + button->height)
                state.cancelled = true;
        }
        if (last_key == VK_ESCAPE) {
            last_key = -1;
            state.cancelled = true;
        }
    }
    const bool was_cancelled = state.cancelled;
    state.cancelled = false;
    return was_cancelled;
}

void set_progress_bar_dialog_position(int32_t position)
{
    KVRN_PROGRESS_BAR_DIALOG *dialog = progress_state().dialog;
    if (!dialog || dialog->get_steps() <= 0)
        return;
    dialog->progress_bar()->set_position(std::clamp(position, 0, dialog->get_steps()));
    refresh_when_due();
}

void install_game_progress_dialog()
{
    const GAME_UI_LINK link = {open_from_utilities, is_progress_bar_dialog_open,
                               update_progress_bar_dialog, refresh_progress_bar_dialog_now};
    install_game_ui_link(&link);
}
