// progress_dialog_test.cpp - the single global progress dialog shown
// headless: its texts and steps, reopening, the 300 ms rule on the back
// end's clock, a close request during long work, the folder routines'
// texts, the server mode and its picture.
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "support/game_dialog_fixture.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/script.h"
#include "utilities/folder_copy.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace fs = std::filesystem;

namespace {

// Drives the one global progress dialog on a headless back end and checks what it stores, what it
// draws and when. Opening, updating and stepping change its state at once, while the label and the
// window catch up only when a refresh is due, 300 ms after the last one, or is forced. The tests
// move the back end's clock by hand to place themselves on either side of that limit. The dialog,
// the user interface link, the quit request and the server flags are global, so the fixture puts
// them back after each test.
constexpr int DIALOG_SCREEN_WIDTH = 640, DIALOG_SCREEN_HEIGHT = 400;

// Stands in for the application's close handler: mode -1 records a forced quit, every other mode a
// plain one. It returns false and leaves the dialog alone, so the running work can go on and look
// at quit_request later.
bool progress_dialog_quit_like_the_application(int16_t mode)
{
    quit_request = mode == -1 ? QUIT_REQUEST::FORCED : QUIT_REQUEST::PLAIN;
    return false;
}

// Every text the folder routines handed to the dialog, in order.
std::vector<std::string> shown_texts;
// Keeps its own copy of the text before passing it on, so the real dialog still follows along and
// its hint can be compared with the last text recorded.
void record_and_update(const char *message)
{
    shown_texts.emplace_back(message);
    update_progress_bar_dialog(message);
}

// Calls WIDGET_TEST's set-up and tear-down directly, so anything GAME_DIALOG_TEST adds to those
// two does not run; the skin, the link and the close handler are handled here instead.
class ProgressDialogTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(DIALOG_SCREEN_WIDTH, DIALOG_SCREEN_HEIGHT);
        install_game_progress_dialog();
        close_request_callback = progress_dialog_quit_like_the_application;
        // The whole screen is in the window, so a present shows only what changed since.
        invalidate_whole_screen();
        // Draws and presents the whole screen before a test begins. Without this the first present
        // of a test would also carry the untouched background, and its rectangle would not be the
        // dialog's alone.
        render_dirty_rects(manager);
        present_frame(-1);
        shown_texts.clear();
    }

    // The dialog is closed first, while the widget fixture and the skin still exist; the skin and
    // the image cache go last, after the widgets' own tear-down. Closing is harmless when a test
    // has already closed the dialog or never opened one.
    void TearDown() override
    {
        close_progress_bar_dialog();
        reset_game_ui_link();
        set_log_server_mode(false);
        page_server_on = false;
        quit_request = QUIT_REQUEST::NONE;
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // Past the 300 ms since the dialog was last shown.
    void let_refresh_fall_due() { headless->advance_clock(PROGRESS_REFRESH_MS); }

    // Reads the text as last put on the label. It can lag behind get_hint(), which holds the
    // newest text, until a refresh takes place.
    static std::string label_text(const KVRN_PROGRESS_BAR_DIALOG *dialog)
    {
        return dialog->message_label()->get_text();
    }

    // The visible "Cancel" button of the dialog's content, or null.
    static WM_BUTTON *cancel_button(KVRN_PROGRESS_BAR_DIALOG *dialog)
    {
        // Searches the content's direct children by caption and skips hidden buttons, so null
        // means that the user has no way to cancel by mouse.
        for (LLIST_NODE *node = dialog->content()->child_list().first; node; node = node->next) {
            auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
            if (button && button->visible && std::string(button->get_caption()) == "Cancel")
                return button;
        }
        return nullptr;
    }

    // A left click there, as the window reports it while work runs.
    void click_at(int px, int py)
    {
        // The move has to come first because the button events carry no position. All three events
        // only wait in the back end's queue until the dialog pumps it.
        headless->inject_mouse_move(px, py);
        headless->inject_button(1, true);
        headless->inject_button(1, false);
    }

};

TEST_F(ProgressDialogTest, FileLoadSequenceLeavesEachTextAndStep)
{
    EXPECT_FALSE(is_progress_bar_dialog_open());
    open_progress_bar_dialog("Loading league", "Loading league files...", 21, 0);
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(is_on_dialog_stack(dialog));
    EXPECT_STREQ(dialog->get_title(), "Loading league");
    EXPECT_EQ(label_text(dialog), "Loading league files...");   // the open shows at once
    EXPECT_EQ(dialog->get_steps(), 21);
    EXPECT_EQ(dialog->get_position(), 0);
    // Centred on the screen.
    EXPECT_EQ(dialog->x, (DIALOG_SCREEN_WIDTH - dialog->width) / 2);
    EXPECT_EQ(dialog->y, (DIALOG_SCREEN_HEIGHT - dialog->height) / 2);

    for (int file = 0; file < 21; ++file) {
        const std::string text = "Loading file " + std::to_string(file + 1) + " of 21";
        SCOPED_TRACE(text);
        update_progress_bar_dialog(text.c_str());
        // The hint is checked here rather than the label: the label changes only with a refresh,
        // and this loop does not move the clock itself.
        EXPECT_STREQ(dialog->get_hint(), text.c_str());
        step_progress_bar_dialog();
        EXPECT_EQ(dialog->get_position(), file + 1);
        EXPECT_STREQ(dialog->get_title(), "Loading league");
        EXPECT_EQ(get_progress_bar_dialog(), dialog);
    }
    // Capped at the step count.
    step_progress_bar_dialog();
    // The 22nd step is swallowed: the position stays at 21, so the percentage cannot pass 100.
    EXPECT_EQ(dialog->get_position(), 21);
    EXPECT_EQ(dialog->progress_bar()->percentage(), 100);
    // The next refresh brings the label up to date.
    let_refresh_fall_due();
    step_progress_bar_dialog();
    EXPECT_EQ(label_text(dialog), "Loading file 21 of 21");

    close_progress_bar_dialog();
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_EQ(get_dialog_count(), 0);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
}

TEST_F(ProgressDialogTest, ReopenStartsOverAndSetPositionPlacesTheBar)
{
    open_progress_bar_dialog("Importing templates", "Template 1", 10, 0);
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    for (int i = 0; i < 4; ++i)
        step_progress_bar_dialog();
    ASSERT_EQ(dialog->get_position(), 4);

    // The dialog is reopened without being closed, at position 4 of 10. The same object must take
    // the new title, text and step count and go back to 0, and it must not be put on the stack a
    // second time.
    const int reached = 4;
    open_progress_bar_dialog("Importing world", "Cities", 37, 0);
    EXPECT_EQ(get_progress_bar_dialog(), dialog);   // the same single dialog
    EXPECT_EQ(wm_toolkit.dialog_stack.size(), 1u);
    EXPECT_STREQ(dialog->get_title(), "Importing world");
    EXPECT_STREQ(dialog->get_hint(), "Cities");
    EXPECT_EQ(dialog->get_steps(), 37);
    EXPECT_EQ(dialog->get_position(), 0);

    dialog->set_hint("Cities again");
    dialog->progress_bar()->set_position(reached + 1);
    EXPECT_EQ(dialog->get_position(), reached + 1);
    step_progress_bar_dialog();
    EXPECT_EQ(dialog->get_position(), reached + 2);
    // The percentage is rounded down: position 6 of 37 gives 600 / 37 = 16.
    EXPECT_EQ(dialog->progress_bar()->percentage(), (reached + 2) * 100 / 37);
}

TEST_F(ProgressDialogTest, NoStepsShowsTheTextAloneAndCallsWithoutADialogDoNothing)
{
    // With no dialog open, update, step and close must each return without creating one, since
    // working code calls them without asking first.
    update_progress_bar_dialog("nobody sees this");
    step_progress_bar_dialog();
    close_progress_bar_dialog();
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());

    // Zero and negative step counts both mean a dialog without a bar. Steps are then ignored
    // whether or not a refresh is due, so the position stays 0 and no percentage of zero steps is
    // needed.
    for (int steps : {0, -3}) {
        SCOPED_TRACE("steps " + std::to_string(steps));
        open_progress_bar_dialog("Please wait", "Building the world", steps, 0);
        KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(label_text(dialog), "Building the world");
        EXPECT_FALSE(dialog->progress_bar()->visible);
        step_progress_bar_dialog();
        let_refresh_fall_due();
        step_progress_bar_dialog();
        EXPECT_EQ(dialog->get_position(), 0);
        close_progress_bar_dialog();
        close_progress_bar_dialog();   // a second close is safe
        EXPECT_FALSE(is_progress_bar_dialog_open());
    }
    // A reopen with steps shows the bar again.
    open_progress_bar_dialog("Please wait", "No steps", 0, 0);
    // Reopened straight from the state without steps, so the hidden bar has to be made visible
    // again by the open itself.
    open_progress_bar_dialog("Please wait", "Steps", 5, 0);
    EXPECT_TRUE(get_progress_bar_dialog()->progress_bar()->visible);
}

TEST_F(ProgressDialogTest, PresentsAtMostEvery300Milliseconds)
{
    // Presents must not move the clock here, or the dialog's own drawing would use up part of the
    // 300 ms being measured.
    headless->set_present_advance_ms(0);
    const uint64_t before = headless->present_count();
    open_progress_bar_dialog("Simulating", "Day 1", 10000, 0);
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    ASSERT_EQ(headless->present_count(), before + 1);   // the first open at once
    const BACKEND_RECT dialog_rect{dialog->x, dialog->y, dialog->x + dialog->width - 1,
                                   dialog->y + dialog->height - 1};
    const BACKEND_RECT &opened = headless->last_presented_rect();
    EXPECT_EQ(opened.left, dialog_rect.left);
    EXPECT_EQ(opened.bottom, dialog_rect.bottom);

    const char *texts[] = {"Checking contracts", "Checking rosters"};
    // The clock moves on each 40th pass, 10000 / 40 = 250 times, so the loop ends 50 ms short of
    // the limit. All 10000 steps are counted although none is drawn, and the alternating texts
    // make sure that a changed text alone does not force a present.
    for (int i = 0; i < 10000; ++i) {
        if (i % 40 == 39)
            headless->advance_clock(1);   // 250 ms over the loop
        update_progress_bar_dialog(texts[i % 2]);
        step_progress_bar_dialog();
    }
    EXPECT_EQ(headless->present_count(), before + 1);
    EXPECT_EQ(dialog->get_position(), 10000);
    EXPECT_EQ(label_text(dialog), "Day 1");   // not yet drawn

    // Adds the remaining 50 ms. At exactly 300 ms the refresh is already due, so this single
    // update draws the newest text and presents the dialog's rectangle, with inclusive right and
    // bottom edges.
    headless->advance_clock(PROGRESS_REFRESH_MS - 250);
    update_progress_bar_dialog("Season over");
    EXPECT_EQ(headless->present_count(), before + 2);
    EXPECT_EQ(label_text(dialog), "Season over");
    const BACKEND_RECT &presented = headless->last_presented_rect();
    EXPECT_EQ(presented.left, dialog_rect.left);
    EXPECT_EQ(presented.top, dialog_rect.top);
    EXPECT_EQ(presented.right, dialog_rect.right);
    EXPECT_EQ(presented.bottom, dialog_rect.bottom);
    // The window shows the dialog as drawn.
    const std::vector<uint32_t> window = presented_copy(headless);
    const std::vector<uint32_t> image = screen_copy();
    // Pixels are stored row by row, so the index is the row times the screen width plus the
    // column; this one is the middle of the dialog.
    const size_t centre = static_cast<size_t>(dialog->y + dialog->height / 2) * DIALOG_SCREEN_WIDTH
                          + static_cast<size_t>(dialog->x + dialog->width / 2);
    EXPECT_EQ(window[centre], image[centre]);
}

TEST_F(ProgressDialogTest, AHeadlessRunOnTheSystemsClockDrawsTheDialogOnlyForAPageServer)
{
    // On the system's clock with unpaced frames nobody is watching, so drawing would only slow the
    // work down. Neither the present count nor a single screen pixel may change, yet the label,
    // hint and position must still be kept up to date.
    headless->set_real_time(true);
    headless->set_frames_paced(false);
    const uint64_t before = headless->present_count();
    const std::vector<uint32_t> screen_before = screen_copy();
    open_progress_bar_dialog("Simulating", "Day 1", 10, 0);
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    ASSERT_NE(dialog, nullptr);
    update_progress_bar_dialog("Day 2");
    step_progress_bar_dialog();
    refresh_progress_bar_dialog_now();
    EXPECT_EQ(headless->present_count(), before);
    EXPECT_TRUE(screen_copy() == screen_before);
    // Its state is what a viewer would have been shown.
    EXPECT_EQ(label_text(dialog), "Day 2");
    EXPECT_EQ(dialog->get_position(), 1);

    // A page server sends the screen: it is drawn again.
    page_server_on = true;
    update_progress_bar_dialog("Day 3");
    refresh_progress_bar_dialog_now();
    EXPECT_EQ(headless->present_count(), before + 1);
    EXPECT_EQ(label_text(dialog), "Day 3");
    EXPECT_FALSE(screen_copy() == screen_before);
    headless->set_real_time(false);
}

TEST_F(ProgressDialogTest, CloseRequestDuringWorkIsSeenAfterEveryStep)
{
    open_progress_bar_dialog("Saving", "Saving the league", 50, 0);
    // The request is queued before the work starts. The 50 steps cover 5000 ms, so refreshes fall
    // due along the way and one of their pumps hands it to the close handler. The work is not
    // interrupted: every step runs, and the dialog stays open for its caller to close.
    headless->inject_close_request();
    int steps_run = 0;
    for (int i = 0; i < 50; ++i) {
        headless->advance_clock(100);
        step_progress_bar_dialog();
        ++steps_run;
    }
    EXPECT_EQ(steps_run, 50);
    EXPECT_EQ(headless->pending_event_count(), 0u);   // a pump took it
    EXPECT_EQ(quit_request, QUIT_REQUEST::PLAIN);
    EXPECT_TRUE(is_progress_bar_dialog_open());
    EXPECT_EQ(get_progress_bar_dialog()->get_position(), 50);
}

TEST_F(ProgressDialogTest, FolderRoutinesShowTheirTexts)
{
    const std::string base = home.path() + "/trees";
    fs::create_directories(base + "/src/sub");
    write_file_text(base + "/src/a.txt", "a");
    write_file_text(base + "/src/sub/b.txt", "b");
    FOLDER root = home.folder();
    ASSERT_TRUE(root.enter_subfolder("trees", false));
    // Both start as copies of the "trees" folder, and entering a subfolder moves only the copy.
    // The source goes to the existing "src", while "dst" does not exist yet and is entered with
    // true.
    FOLDER source = root, target = root;
    ASSERT_TRUE(source.enter_subfolder("src", false));
    ASSERT_TRUE(target.enter_subfolder("dst", true));

    // Copies the link in use and swaps a single entry, so the folder routines still reach the real
    // dialog for everything else. TearDown restores the link.
    GAME_UI_LINK recording = game_ui_link;
    recording.update_progress_bar_dialog = record_and_update;
    install_game_ui_link(&recording);
    open_progress_bar_dialog("Installing", "Starting", 0, 0);
    ASSERT_TRUE(copy_tree(source, target, false, true));
    // Looks for the two texts anywhere in the list, so further messages from the copy do not break
    // the test.
    EXPECT_NE(std::find(shown_texts.begin(), shown_texts.end(), "Copying folder 'src'..."),
              shown_texts.end());
    EXPECT_NE(std::find(shown_texts.begin(), shown_texts.end(), "Copying folder 'sub'..."),
              shown_texts.end());
    EXPECT_STREQ(get_progress_bar_dialog()->get_hint(), shown_texts.back().c_str());

    // The installation's callback shows its count at once.
    const uint64_t before = headless->present_count();
    // The clock is not advanced before this call, so the new label and the extra present show that
    // the callback forces its refresh instead of waiting for the 300 ms.
    copy_progress_callback(12);
    EXPECT_EQ(label_text(get_progress_bar_dialog()),
              "Installing game data. 12 files copied, please wait...");
    EXPECT_GT(headless->present_count(), before);
    close_progress_bar_dialog();

    // The delete opens the dialog itself and leaves it open for its caller.
    ASSERT_TRUE(delete_folder_tree(root, "dst", false));
    // The dialog was closed just before the delete, so one found here can only have been opened by
    // the delete itself.
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title(), "Deleting");
    // Reopened with the outer folder's text after its sub-folder.
    EXPECT_STREQ(dialog->get_hint(), "Please wait... deleting folder 'dst'");
    ASSERT_FALSE(headless->message_boxes().empty());
    EXPECT_EQ(headless->message_boxes().back().title_utf8, "Success");
    EXPECT_FALSE(fs::exists(base + "/dst"));
}

TEST_F(ProgressDialogTest, ServerModeShowsNothingAndLogsEachOpen)
{
    // In server mode the open writes its title to the log and creates no dialog, so the later
    // calls find nothing to act on. The 1000 ms advance puts the last step well past the refresh
    // limit, showing that a due refresh does not present either.
    set_log_server_mode(true);
    const uint64_t before = headless->present_count();
    open_progress_bar_dialog("Advancing the world", "Day 1", 10, 0);
    update_progress_bar_dialog("Day 2");
    step_progress_bar_dialog();
    headless->advance_clock(1000);
    step_progress_bar_dialog();
    close_progress_bar_dialog();
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(headless->present_count(), before);
    const std::string pending = get_pending_log_text().c_str();
    EXPECT_NE(pending.find("progress_bar_dialog: Advancing the world"), std::string::npos);
}

TEST_F(ProgressDialogTest, ACancellableDialogIsCancelledOnceByItsButtonOrEscape)
{
    // The last argument, 1, makes the dialog cancellable; the other tests pass 0.
    open_progress_bar_dialog("Downloading online league file", "Please wait, downloading league file...", 100, 1);
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    WM_BUTTON *button = cancel_button(dialog);
    ASSERT_NE(button, nullptr);
    // The button keeps to the content, above the bar, clear of the message.
    const WM_SCRIPT *message = dialog->message_label();
    EXPECT_GE(button->x, message->x + message->width);
    EXPECT_LE(button->x + button->width, dialog->x + dialog->width);
    EXPECT_LT(button->y + button->height, dialog->progress_bar()->y);
    EXPECT_FALSE(progress_bar_dialog_cancelled());

    struct CANCEL_CASE {
        const char *what;
        bool by_escape;
        bool on_button;
    };
    // One dialog serves all three cases, because reading a cancel also clears it and the next case
    // starts fresh. The click on the message shows that only the button counts, not the whole
    // dialog.
    for (const CANCEL_CASE &one : {CANCEL_CASE{"a click on the button", false, true},
                                   CANCEL_CASE{"Escape", true, false},
                                   CANCEL_CASE{"a click beside the button", false, false}}) {
        SCOPED_TRACE(one.what);
        if (one.by_escape)
            headless->inject_key(VK_ESCAPE);
        else if (one.on_button)
            click_at(button->x + button->width / 2, button->y + button->height / 2);
        else
            click_at(message->x + 2, message->y + 2);
        // The press is seen at the next pump, which comes once 300 ms passed.
        let_refresh_fall_due();
        // This call pumps the waiting input itself and then reports the cancel, so work that polls
        // it needs no separate refresh. The second call must answer false, or one click would also
        // cancel whatever is polled next.
        EXPECT_EQ(progress_bar_dialog_cancelled(), one.on_button || one.by_escape);
        EXPECT_FALSE(progress_bar_dialog_cancelled());   // once only
    }

    // The bar placed directly, within its steps.
    set_progress_bar_dialog_position(40);
    EXPECT_EQ(dialog->get_position(), 40);
    set_progress_bar_dialog_position(250);
    // The dialog has 100 steps, so 250 is cut down to 100.
    EXPECT_EQ(dialog->get_position(), 100);
    let_refresh_fall_due();
    refresh_progress_bar_dialog_now();
    const FOLDER folder(KVRN_TEST_BINARY_DIR);
    EXPECT_TRUE(wm_toolkit.target_image->save_png_file(folder, "progress_dialog_cancel.png"));

    // Reopened without cancelling: no button, Escape does nothing.
    open_progress_bar_dialog("Loading league", "Loading league files...", 21, 0);
    // The open must take the cancel ability away from the reused dialog. With the button gone, a
    // queued Escape is pumped just the same but no longer counts as a cancel.
    EXPECT_EQ(cancel_button(dialog), nullptr);
    headless->inject_key(VK_ESCAPE);
    let_refresh_fall_due();
    EXPECT_FALSE(progress_bar_dialog_cancelled());
    close_progress_bar_dialog();
    EXPECT_FALSE(progress_bar_dialog_cancelled());   // no dialog
}

TEST_F(ProgressDialogTest, Picture)
{
    open_progress_bar_dialog("Loading league", "Loading text file", 21, 0);
    for (int i = 0; i < 8; ++i)
        step_progress_bar_dialog();
    let_refresh_fall_due();
    // The ninth step comes with a refresh due, so it draws the bar at 9 of 21, about 42 percent.
    step_progress_bar_dialog();
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    const FOLDER folder(KVRN_TEST_BINARY_DIR);
    EXPECT_TRUE(wm_toolkit.target_image->save_png_file(folder, "progress_dialog.png"));
    // The bar's filled part differs from its empty part.
    const WM_PROGRESS_BAR *bar = dialog->progress_bar();
    const int row = bar->y + bar->height / 2;
    // The two pixels sit 4 in from each end of the bar, on its middle row. They can differ only
    // while the bar is partly filled, so keep the steps above well between 0 and 21.
    EXPECT_NE(*wm_toolkit.target_image->pixel_address(bar->x + 4, row),
              *wm_toolkit.target_image->pixel_address(bar->x + bar->width - 5, row));
}

}  // namespace
