// content_page_frame_test.cpp - the content page's work each frame: the
// world's real-time step once a frame through the game UI's hook, and the
// pending notice shown (or recorded, or logged) when no dialog is open.
#include "ui/game/page_base.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/debug_stream.h"
#include "platform/input.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/message_box.h"
#include "ui/game/pending_notice.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/script.h"

namespace {

// Real-time steps taken so far. The hook function takes no argument, so its count has to live at
// file scope, where it outlasts a test: SetUp zeroes it, and a test zeroes it again once its pages
// are up.
int step_calls = 0;
void count_step()
{
    ++step_calls;
}

class CONTENT_PAGE_FRAME_EMPTY_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
};

class ContentPageFrameTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        step_calls = 0;
        // The waiting notice, the server mode and the headless switch are set through free
        // functions and not held by the fixture, so each test sets them to known values here and
        // TearDown puts them back.
        clear_pending_notice();
        set_log_server_mode(false);
        set_message_boxes_shown_headless(false);
    }

    void TearDown() override
    {
        install_ui_game_hooks({});
        clear_pending_notice();
        set_log_server_mode(false);
        set_message_boxes_shown_headless(false);
        WIDGET_TEST::TearDown();
    }

    static void install_counting_hook()
    {
        // Only the step hook is filled in; the other members keep their defaults.
        UI_GAME_HOOKS hooks;
        hooks.real_time_simulation_step = count_step;
        install_ui_game_hooks(hooks);
    }

    // Pages asked for are in place after this.
    void install_pages()
    {
        (new CONTENT_PAGE_FRAME_EMPTY_PAGE(manager, 20))->install_content_page();
        (new UPPER_AREA_PAGE(manager, 30))->install(0);
        (new LOWER_AREA_PAGE(manager, 31))->install(0);
        // This frame is a full one: it already counts a step if the hook is in, and would take a
        // notice already waiting. So tests zero step_calls and set their notices after this call.
        manager->frame();
    }

    void run_frames(int count)
    {
        for (int i = 0; i < count; ++i)
            manager->frame();
    }

    size_t notices_recorded() const
    {
        size_t count = 0;
        // The comparison adds 1 for a box with the notice's identifier and 0 for another, so other
        // message boxes don't disturb the count.
        for (const MESSAGE_BOX_REQUEST &box : headless->message_boxes())
            count += box.identifier_utf8 == PENDING_NOTICE_IDENTIFIER;
        return count;
    }

    TEST_HOME home;   // the log the server-mode case opens goes here
};

TEST_F(ContentPageFrameTest, TheWorldStepsOncePerFrame)
{
    install_counting_hook();
    install_pages();
    // install_pages ran a frame with the hook in place; without this reset the count below would
    // not be exactly 10.
    step_calls = 0;
    run_frames(10);
    EXPECT_EQ(step_calls, 10);

    // A second content-page class shown in the live-game area steps nothing more.
    auto *live = new CONTENT_PAGE_FRAME_EMPTY_PAGE(manager, 21);
    live->area_index = AREA_LIVE_GAME;
    live->install(0);
    manager->frame();
    // Two pages are now up. If each of them stepped the world, ten frames would give 20.
    step_calls = 0;
    run_frames(10);
    EXPECT_EQ(step_calls, 10);

    // An empty set of hooks replaces the counting one, so the three frames after it leave the
    // count at 10.
    install_ui_game_hooks({});
    run_frames(3);
    EXPECT_EQ(step_calls, 10);
}

TEST_F(ContentPageFrameTest, OneNoticeWaitsAndTheNextFrameRecordsIt)
{
    install_pages();
    EXPECT_TRUE(set_pending_notice("Reminder: renew the contract of J. Doe"));
    // There is one place for a waiting notice: a second is refused, and the first text stays as it
    // was.
    EXPECT_FALSE(set_pending_notice("Reminder: a second one"));
    EXPECT_EQ(pending_notice_text(), "Reminder: renew the contract of J. Doe");

    manager->frame();
    ASSERT_EQ(notices_recorded(), 1u);
    const MESSAGE_BOX_REQUEST &box = headless->message_boxes().back();
    EXPECT_EQ(box.title_utf8, PENDING_NOTICE_TITLE);
    EXPECT_EQ(box.text_utf8, "Reminder: renew the contract of J. Doe");
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(is_notice_pending());

    // Recording the first notice emptied the place, so a new one is accepted. Three frames record
    // it once, for a total of 2 and not 4.
    EXPECT_TRUE(set_pending_notice("Reminder: a third one"));
    run_frames(3);
    EXPECT_EQ(notices_recorded(), 2u);
}

TEST_F(ContentPageFrameTest, TheNoticeWaitsWhileADialogIsOpen)
{
    install_pages();
    auto *dialog = new TEST_BOX(10, 10, 50, 50, 0xFF00FF00);
    // A plain box on the dialog stack is enough to hold the notice back; it need not be a game
    // dialog.
    add_dialog_to_screen(dialog, manager->areas[AREA_CONTENT].root.get(), false);
    ASSERT_TRUE(set_pending_notice("Reminder: scout the draft"));
    run_frames(5);
    EXPECT_EQ(notices_recorded(), 0u);
    EXPECT_TRUE(is_notice_pending());

    remove_dialog_from_screen(manager->areas[AREA_CONTENT].root.get(), dialog, true);
    manager->frame();
    EXPECT_EQ(notices_recorded(), 1u);
    EXPECT_FALSE(is_notice_pending());
}

TEST_F(ContentPageFrameTest, OnlyTheContentAreaShowsTheNotice)
{
    // No content page is installed here, so the notice has no page to take it and must still be
    // waiting after three frames.
    auto *live = new CONTENT_PAGE_FRAME_EMPTY_PAGE(manager, 21);
    live->area_index = AREA_LIVE_GAME;
    live->install(0);
    manager->frame();
    ASSERT_TRUE(set_pending_notice("Reminder: check the lineup"));
    run_frames(3);
    EXPECT_EQ(notices_recorded(), 0u);
    EXPECT_TRUE(is_notice_pending());
}

TEST_F(ContentPageFrameTest, ServerModeLogsTheNoticeAndShowsNothing)
{
    install_pages();
    set_log_server_mode(true);
    init_program_log({true, false});
    // The console is the only target, which lets the stdout capture below read the log line.
    get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    ASSERT_TRUE(set_pending_notice("Reminder: sign a closer"));
    testing::internal::CaptureStdout();
    manager->frame();
    const std::string log = testing::internal::GetCapturedStdout();
    // The text is already copied out, so the log can be put back before the checks.
    init_program_log({});
    shutdown_program_log();
    EXPECT_NE(log.find(" pending_notice: Reminder: sign a closer"), std::string::npos) << log;
    EXPECT_TRUE(headless->message_boxes().empty());
    EXPECT_FALSE(is_notice_pending());
    EXPECT_EQ(get_dialog_count(), 0);
}

// With the game's dialogs shown headless, the notice is a non-modal box: the
// frames go on under it, and OK closes it.
TEST_F(ContentPageFrameTest, TheShownNoticeIsANonModalBoxThatOkCloses)
{
    install_counting_hook();
    // With this on, the notice becomes a real MESSAGE_BOX on the dialog stack, and the headless
    // list of requests stays empty.
    set_message_boxes_shown_headless(true);
    install_pages();
    ASSERT_TRUE(set_pending_notice("Reminder: the trade deadline is near"));
    manager->frame();
    ASSERT_EQ(get_dialog_count(), 1);
    auto *box = dynamic_cast<MESSAGE_BOX *>(get_top_visible_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), PENDING_NOTICE_TITLE);
    EXPECT_TRUE(headless->message_boxes().empty());

    // A notice set meanwhile waits for the box to go.
    ASSERT_TRUE(set_pending_notice("Reminder: a later one"));
    // Five frames under the open box must give five steps, and the second notice must not be
    // stacked on the first.
    step_calls = 0;
    run_frames(5);
    EXPECT_EQ(step_calls, 5);
    EXPECT_EQ(get_dialog_count(), 1);

    headless->inject_key(VK_RETURN);
    pump();
    // The box may need several frames to go. The limit of 100 makes a box that never closes fail
    // the check below instead of hanging the test.
    for (int i = 0; i < 100 && is_notice_pending(); ++i)
        manager->frame();
    // The closed box went and the waiting notice came up in its place.
    EXPECT_FALSE(is_notice_pending());
    ASSERT_EQ(get_dialog_count(), 1);
    auto *second = dynamic_cast<MESSAGE_BOX *>(get_top_visible_dialog());
    ASSERT_NE(second, nullptr);
    // A count of one dialog would also hold if the first box had stayed, so the text tells which
    // box this is.
    EXPECT_NE(std::string(second->message_label()->get_text()).find("a later one"),
              std::string::npos);
}

}  // namespace
