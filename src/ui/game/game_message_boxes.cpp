// game_message_boxes.cpp - the presenters and the modal loop of MESSAGE_BOX.
#include "ui/game/game_message_boxes.h"

#include <algorithm>
#include <memory>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_manager.h"

namespace {

// A box frame waits for input at least this long, so an auto-close counts
// on a clock that moves even where the main loop does not wait.
constexpr int32_t MODAL_FRAME_MS = 16;

// Settings shared by all boxes: the setters at the end of the file write them, and the modal loop
// and the help button read them at each use, so a change also reaches an open box.
struct GAME_BOX_STATE {
    MESSAGE_BOX_HELP_HOOK help_hook = nullptr;
    MESSAGE_BOX_FRAME_HOOK frame_hook = nullptr;
    bool is_shown_headless = false;
};

GAME_BOX_STATE &box_state()
{
    static GAME_BOX_STATE state;
    return state;
}

// What one open box's buttons write into.
struct MODAL_ANSWER {
    // Negative means unanswered and keeps the modal loop running, so every real answer must be 0
    // or more.
    int answer = -1;
    const char *identifier = nullptr;
};

// Shared callback of the box's buttons. The user data is the address of the MODAL_ANSWER on
// run_modal_box's stack, which outlives the box; the value is the answer itself.
int answer_button(WM_SCREEN_OBJECT *, intptr_t user_data, intptr_t value)
{
    auto *modal = reinterpret_cast<MODAL_ANSWER *>(user_data);
    // Help leaves the answer at -1, so the box stays open after the hook returns.
    if (value == MSGBOX_ANSWER_HELP) {
        if (box_state().help_hook)
            box_state().help_hook(modal->identifier ? modal->identifier : "");
        return PMC_HANDLED;
    }
    modal->answer = static_cast<int>(value);
    return PMC_HANDLED;
}

// The answer given for the user when the program is quitting; a kind without a negative button
// falls back to OK.
int negative_answer(int kind)
{
    switch (kind) {
    case MSGBOX_OK_CANCEL:
    case MSGBOX_HELP_YES_NO_CANCEL: return MSGBOX_ANSWER_CANCEL;
    case MSGBOX_YES_NO: return MSGBOX_ANSWER_NO;
    default: return MSGBOX_ANSWER_OK;
    }
}

void present_dirty_rects()
{
    render_dirty_rects(wm_toolkit.page_manager);
    present_frame(-1);
}

// A box opened over a dialog belongs to that dialog; otherwise it belongs to the root of the
// current area, or of the content area when none is current.
WM_SCREEN_OBJECT *box_owner()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (WM_SCREEN_OBJECT *dialog = get_top_visible_dialog())
        return dialog;
    PAGE_AREA *area = manager->current_area ? manager->current_area : &manager->areas[AREA_CONTENT];
    return area->root.get();
}

// Rounds up, so that 0 comes back only once the deadline is reached: 4001 ms left give 5, 4000
// give 4 and 1 gives 1. The comparison comes first because the unsigned subtraction would wrap
// after the deadline.
int seconds_left(uint64_t deadline_ms)
{
    const uint64_t now = get_tick_count_ms();
    return now >= deadline_ms ? 0 : static_cast<int>((deadline_ms - now + 999) / 1000);
}

constexpr int UNANSWERED_FRAMES = 50;

// On any other backend the cast gives null and the result is false, so the caller's idle count
// stays at 0 there.
bool nobody_left_to_answer()
{
    const auto *headless = dynamic_cast<const HEADLESS_BACKEND *>(platform_backend());
    return headless != nullptr && headless->pending_event_count() == 0;
}

// One box frame; the box's buttons answer through modal.
void run_box_frame(MESSAGE_BOX *box)
{
    acquire_key_buffer();
    // The box takes the input itself, as the top dialog would.
    const bool was_dialog_pass = wm_toolkit.dialog_pass;
    // The flag is cleared for the box's own monitor call and then put back to what it was, since a
    // box can open while a dialog pass is running.
    wm_toolkit.dialog_pass = false;
    box->monitor();
    wm_toolkit.dialog_pass = was_dialog_pass;
    box->update(false);
    present_dirty_rects();
    release_key_buffer();
}

// Runs one box from opening to answer and returns that answer. Each turn pumps messages, checks
// for a quit and for the deadline, calls the frame hook and then runs a frame. A button, a quit or
// the timeout ends the loop by setting modal.answer, after which the wait time, the screen and the
// focus are put back.
int run_modal_box(const MSGBOX_REQUEST &request)
{
    // On a real display only a person answers a box no frame hook answers.
    if (!platform_backend()->is_headless() && !box_state().frame_hook)
        end_if_box_would_wait(request.title, request.text, request.detail);
    MODAL_ANSWER modal;
    modal.identifier = request.identifier;
    DIALOG_BUTTON_SPEC specs[MSGBOX_DIALOG_BUTTONS];
    const int spec_count = msgbox_dialog_buttons(request.kind, reinterpret_cast<intptr_t>(&modal),
                                                 specs);
    const int seconds = request.auto_close_seconds;
    auto box = std::make_unique<MESSAGE_BOX>(auto_close_title(request.title, seconds).c_str(),
                                             request.text, request.detail, specs, spec_count,
                                             answer_button);
    box->persistent = 1;   // this loop owns it
    WM_SCREEN_OBJECT *owner = box_owner();
    // Noted before the box is added and shown, as either may move the focus.
    WM_SCREEN_OBJECT *previous_focus = wm_toolkit.focused_object;
    add_dialog_to_screen(box.get(), owner, false);
    box->show(true);
    const int32_t saved_wait_ms = message_wait_ms;
    // Raises a shorter wait to the frame time but keeps a longer one; the saved value is put back
    // after the loop.
    message_wait_ms = std::max(message_wait_ms, MODAL_FRAME_MS);
    // Widened before the multiplication, so a large number of seconds does not overflow an int.
    // Negative seconds mean no auto-close, and the deadline is then not looked at.
    const uint64_t deadline_ms = get_tick_count_ms() + static_cast<uint64_t>(std::max(seconds, 0)) * 1000;
    int shown_seconds = seconds;
    int idle_frames = 0;
    while (modal.answer < 0) {
        pump_messages();
        if (quit_request != QUIT_REQUEST::NONE || platform_quit) {
            modal.answer = negative_answer(request.kind);
            break;
        }
        if (seconds >= 0) {
            // With 0 seconds the deadline has already come, so the default answer is taken before
            // a frame is run.
            const int left = seconds_left(deadline_ms);
            if (left == 0) {
                modal.answer = msgbox_default_answer(request.kind);
                break;
            }
            // The title is set again when the whole second changes, not on every frame.
            if (left != shown_seconds) {
                shown_seconds = left;
                box->set_title(auto_close_title(request.title, left).c_str());
            }
        }
        if (box_state().frame_hook)
            box_state().frame_hook(box.get());
        run_box_frame(box.get());
        // Headless, only the input queue or a frame hook answers: once the
        // queue has stayed spent for some frames (a click's press and release
        // take a few), a box that does not close by itself waits forever.
        idle_frames = nobody_left_to_answer() ? idle_frames + 1 : 0;
        // The 51st spent frame in a row gets here. An answer given in this very frame, a running
        // countdown or a frame hook each prevents it.
        if (modal.answer < 0 && seconds < 0 && !box_state().frame_hook && idle_frames > UNANSWERED_FRAMES)
            end_if_box_would_wait(request.title, request.text, request.detail);
    }
    message_wait_ms = saved_wait_ms;
    // The box leaves its owner and the screen before it is destroyed, so neither is left holding a
    // deleted dialog.
    remove_dialog_from_screen(owner, box.get(), false);
    box.reset();
    // Focus that something else has taken in the meantime is kept.
    if (previous_focus != nullptr && wm_toolkit.focused_object == nullptr)
        wm_toolkit.focused_object = previous_focus;
    present_dirty_rects();
    return modal.answer;
}

MESSAGE_ICON icon_of(MESSAGE_BOX_KIND kind)
{
    switch (kind) {
    case MESSAGE_BOX_KIND::SYSTEM_ERROR: return MESSAGE_ICON::WARNING;
    case MESSAGE_BOX_KIND::ERROR: return MESSAGE_ICON::ERROR;
    default: return MESSAGE_ICON::INFORMATION;
    }
}

}  // namespace

// The window, at least one page area and a screen image must exist before a box can be drawn by
// the game. A headless run must also have asked for boxes, or the platform presenter is used.
bool can_show_game_dialog()
{
    if (main_window == nullptr || wm_toolkit.page_manager == nullptr
        || wm_toolkit.page_manager->area_count == 0 || get_screen_image() == nullptr)
        return false;
    return !platform_backend()->is_headless() || box_state().is_shown_headless;
}

// Fills specs and returns how many were set; the array needs room for five. Each button carries
// data as its user data and its answer as the extra value.
int msgbox_dialog_buttons(int kind, intptr_t data, DIALOG_BUTTON_SPEC *specs)
{
    const DIALOG_BUTTON_SPEC OK = {"OK", data, MSGBOX_ANSWER_OK, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_SPEC YES = {"Yes", data, MSGBOX_ANSWER_YES, DIALOG_BUTTON_POSITIVE};
    switch (kind) {
    case MSGBOX_OK_CANCEL:
        specs[0] = OK;
        specs[1] = {"Cancel", data, MSGBOX_ANSWER_CANCEL, DIALOG_BUTTON_NEGATIVE};
        return 2;
    case MSGBOX_YES_NO:
        specs[0] = YES;
        specs[1] = {"No", data, MSGBOX_ANSWER_NO, DIALOG_BUTTON_NEGATIVE};
        return 2;
    case MSGBOX_HELP_YES_NO_CANCEL:
        specs[0] = {"Help", data, MSGBOX_ANSWER_HELP, DIALOG_BUTTON_OTHER};
        // Help appears twice because the help kind gets no row button: the first entry is the
        // visible button at the left, the second binds F1 and the help icon.
        specs[1] = {"Help", data, MSGBOX_ANSWER_HELP, DIALOG_BUTTON_HELP};
        specs[2] = YES;
        // No takes the second negative kind, so that Escape and the close icon go to Cancel, the
        // same answer negative_answer gives this kind.
        specs[3] = {"No", data, MSGBOX_ANSWER_NO, DIALOG_BUTTON_SECOND_NEGATIVE};
        specs[4] = {"Cancel", data, MSGBOX_ANSWER_CANCEL, DIALOG_BUTTON_NEGATIVE};
        return 5;
    default:
        specs[0] = OK;
        return 1;
    }
}

std::string auto_close_title(const char *title, int seconds)
{
    std::string shown = title ? title : "";
    if (seconds >= 0)
        shown += " (closes after " + std::to_string(seconds) + " sec.)";
    return shown;
}

int present_game_msgbox(const MSGBOX_REQUEST &request)
{
    if (can_show_game_dialog()) {
        const int answer = run_modal_box(request);
        log_msgbox_answer(request, answer);
        return answer;
    }
    const std::string title = auto_close_title(request.title, request.auto_close_seconds);
    // The copy's title points into the local string, which must live until platform_msgbox
    // returns.
    MSGBOX_REQUEST shown = request;
    shown.title = title.c_str();
    return platform_msgbox(shown);
}

void present_game_message_box(MESSAGE_BOX_KIND kind, const char *title, const char *text,
                              const char *details)
{
    // A system error goes to the platform's box even when a game dialog could be shown.
    if (kind != MESSAGE_BOX_KIND::SYSTEM_ERROR && can_show_game_dialog()) {
        // What lies under the box is up to date before the box covers it.
        redraw_screen();
        present_frame(-1);
        MSGBOX_REQUEST request;
        request.title = title;
        request.text = text;
        request.detail = details;
        // The answer is dropped, as this kind of message just has to be acknowledged.
        run_modal_box(request);
    } else {
        show_message_box(title, text, nullptr, 0, icon_of(kind), details);
    }
    // error_msgbox logs its own lines after the box.
    if (kind == MESSAGE_BOX_KIND::SYSTEM_ERROR)
        add_to_log_file("show_system_error_message", text, true);
    else if (kind == MESSAGE_BOX_KIND::INFO)
        add_to_log_file("show_info_message", text, true);
}

// Until this is called, neither presenter here is registered with the message box functions.
void install_game_message_boxes()
{
    set_message_box_presenter(present_game_message_box);
    set_msgbox_presenter(present_game_msgbox);
}

void set_message_box_help_hook(MESSAGE_BOX_HELP_HOOK hook)
{
    box_state().help_hook = hook;
}

MESSAGE_BOX_HELP_HOOK message_box_help_hook()
{
    return box_state().help_hook;
}

void set_message_boxes_shown_headless(bool shown)
{
    box_state().is_shown_headless = shown;
}

void set_message_box_frame_hook(MESSAGE_BOX_FRAME_HOOK hook)
{
    box_state().frame_hook = hook;
}

MESSAGE_BOX_FRAME_HOOK message_box_frame_hook()
{
    return box_state().frame_hook;
}
