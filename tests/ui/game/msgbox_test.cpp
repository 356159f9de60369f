// msgbox_test.cpp - where the game's boxes go without a dialog: the headless
// record and its script, the server mode, the error box, the folder-deletion
// summary and the fatal exit.
#include "ui/game/game_message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/main_window.h"
#include "platform/platform_error.h"
#include "support/screen_fixture.h"
#include "support/test_home.h"
#include "ui/game/fatal_exit.h"
#include "utilities/folder_copy.h"

namespace {

// Checks what the box functions do when no dialog is shown: the answer they return, the request
// the headless platform records and the line they log. The fixture sends the log to the console
// and log_of() captures it around a call, so a test can compare answer, record and log of the same
// box. Server mode, log and presenters are global state, so set-up gives them known values and
// tear-down clears them again. The fatal exit is followed through a replaced error handler that
// throws back into the test.
class MsgboxTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        install_game_message_boxes();
        set_log_server_mode(false);
        init_program_log({true, false});
        // log_of() captures standard output, so the log has to go to the console to be seen by the
        // tests.
        get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    }

    void TearDown() override
    {
        init_program_log({});
        shutdown_program_log();
        set_log_server_mode(false);
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        SCREEN_TEST::TearDown();
    }

    // What the action wrote to the log (the console here).
    template <typename ACTION> static std::string log_of(ACTION action)
    {
        // GoogleTest allows one capture of standard output at a time, so an action must not call
        // log_of() itself. An exception leaving the action would skip the end of the capture,
        // which is why the fatal exit test catches inside its action.
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }

    // The text must follow a space and run to the end of its line. What the log puts before it
    // does not matter, but a line that goes on after the text does not match.
    static bool has_line(const std::string &log, const std::string &tagged)
    {
        return log.find(" " + tagged + "\n") != std::string::npos;
    }

    TEST_HOME home;
};

// How a case prepares the headless platform: not at all, with a button index, or with a caption
// meant for this box, for another box or for any box.
enum class SCRIPT { NONE, BY_INDEX, BY_IDENTIFIER, OTHER_IDENTIFIER, ANY_BOX };

TEST_F(MsgboxTest, KindsAndScriptsGiveTheExpectedAnswers)
{
    struct CASE {
        SCRIPT script;
        // The numbers are msgbox() answers and also index NAMES below: 0 is OK, 1 Cancel, 2 Yes, 3
        // No and 4 Help.
        int answers[4];   // kinds 0 to 3
    };
    // Unscripted, kinds 0 and 1 answer OK and kinds 2 and 3 answer Yes. With "Cancel" scripted,
    // kind 2 has no such button and stays at 2, while kind 3 has one and gives 1.
    const CASE cases[] = {
        {SCRIPT::NONE, {0, 0, 2, 2}},
        // Index 1 is the second button listed: kind 0 has none and answers OK.
        {SCRIPT::BY_INDEX, {0, 1, 3, 3}},
        // "Cancel" where the kind has it, else the default.
        {SCRIPT::BY_IDENTIFIER, {0, 1, 2, 1}},
        {SCRIPT::OTHER_IDENTIFIER, {0, 0, 2, 2}},
        {SCRIPT::ANY_BOX, {0, 1, 2, 1}},
    };
    for (const CASE &c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE("script " + std::to_string(static_cast<int>(c.script)) + ", kind "
                         + std::to_string(kind));
            // Both scripts are emptied in each pass, so a reply that went unused, such as the one
            // for another identifier, cannot answer a later box.
            headless->script_message_box_answers({});
            headless->script_message_box_replies({});
            if (c.script == SCRIPT::BY_INDEX)
                headless->script_message_box_answers({1});
            if (c.script == SCRIPT::BY_IDENTIFIER)
                headless->script_message_box_replies({{"db_save_flag_is_set", "Cancel"}});
            if (c.script == SCRIPT::OTHER_IDENTIFIER)
                headless->script_message_box_replies({{"another_box", "Cancel"}});
            if (c.script == SCRIPT::ANY_BOX)
                headless->script_message_box_replies({{"", "Cancel"}});
            int answer = -1;
            const std::string log = log_of([&] {
                answer = msgbox("Save", "The league is being saved.", kind, nullptr,
                                "db_save_flag_is_set");
            });
            EXPECT_EQ(answer, c.answers[kind]);
            static const char *const NAMES[] = {"OK", "Cancel", "Yes", "No", "Help"};
            EXPECT_TRUE(has_line(log, std::string("msgbox: Save: The league is being saved. -> ")
                                          + NAMES[c.answers[kind]]))
                << log;
        }
    }
}

TEST_F(MsgboxTest, TheRecordListsTheDefaultFirstWithDetailAndIdentifier)
{
    headless->script_message_box_replies({{"trade_offer", "Help"}});
    EXPECT_EQ(msgbox("Trade", "Accept the offer?", MSGBOX_HELP_YES_NO_CANCEL, "Two players",
                     "trade_offer", 5),
              MSGBOX_ANSWER_HELP);
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    const MESSAGE_BOX_REQUEST &box = headless->message_boxes()[0];
    // The recorded list starts with the default and ends with Help, although the real dialog
    // places Help at the left.
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"Yes", "No", "Cancel", "Help"}));
    // The time limit is written into the title, in the same form as the real dialog's countdown.
    EXPECT_EQ(box.title_utf8, "Trade (closes after 5 sec.)");
    EXPECT_EQ(box.text_utf8, "Accept the offer?");
    EXPECT_EQ(box.detail_utf8, "Two players");
    EXPECT_EQ(box.identifier_utf8, "trade_offer");
}

TEST_F(MsgboxTest, ServerModeAnswersTheDefaultShowsNothingAndLogsEachBox)
{
    set_log_server_mode(true);
    EXPECT_TRUE(is_log_server_mode());
    const int expected[] = {0, 0, 2, 2};
    for (int kind = 0; kind < 4; ++kind) {
        int answer = -1;
        const std::string log = log_of([&] { answer = msgbox("Day", "Sim on?", kind); });
        EXPECT_EQ(answer, expected[kind]) << "kind " << kind;
        // A single line end means that the box was logged once and that nothing else wrote to the
        // console.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(has_line(log, std::string("msgbox: Day: Sim on? -> ")
                                      + (kind < 2 ? "OK" : "Yes")))
            << log;
    }
    EXPECT_TRUE(headless->message_boxes().empty());
}

TEST_F(MsgboxTest, InvalidArgumentsShowTheSystemBoxAndAnswerTheDefault)
{
    // A null title, an empty text and an unknown kind are each refused. The answer still follows
    // the kind where it is known, so the first call gives Yes; kind 7 gives OK.
    EXPECT_EQ(msgbox(nullptr, "text", MSGBOX_YES_NO), MSGBOX_ANSWER_YES);
    EXPECT_EQ(msgbox("title", "", MSGBOX_OK_CANCEL), MSGBOX_ANSWER_OK);
    EXPECT_EQ(msgbox("title", "text", 7), MSGBOX_ANSWER_OK);
    ASSERT_EQ(headless->message_boxes().size(), 3u);
    for (const MESSAGE_BOX_REQUEST &box : headless->message_boxes()) {
        EXPECT_EQ(box.title_utf8, "Error");
        EXPECT_EQ(box.text_utf8, "msgbox() called with invalid parameters!");
    }
}

TEST_F(MsgboxTest, ErrorBoxIsRecordedAndLogsBothLines)
{
    // The text and the detail are logged as two lines, each with its own tag, and recorded as one
    // box.
    const std::string log = log_of([] { error_msgbox("The league could not be saved.", "league.lg"); });
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Error");
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "The league could not be saved.");
    EXPECT_EQ(headless->message_boxes()[0].detail_utf8, "league.lg");
    EXPECT_EQ(headless->message_boxes()[0].icon, MESSAGE_BOX_ICON::ERROR);
    EXPECT_TRUE(has_line(log, "error_msgbox: The league could not be saved.")) << log;
    EXPECT_TRUE(has_line(log, "error_msgbox: league.lg")) << log;

    // An empty text is reported through the system error box, so this line carries the tag of
    // show_system_error_message and the record holds the complaint instead of a text.
    const std::string empty_log = log_of([] { error_msgbox(""); });
    ASSERT_EQ(headless->message_boxes().size(), 2u);
    EXPECT_EQ(headless->message_boxes()[1].text_utf8,
              "error_msgbox() called with invalid parameters!");
    EXPECT_TRUE(has_line(empty_log,
                         "show_system_error_message: error_msgbox() called with invalid parameters!"))
        << empty_log;
}

TEST_F(MsgboxTest, FolderDeletionSummaryIsAMsgbox)
{
    // The folder does not exist, which still counts as a success with 0 files deleted and is
    // reported in a box with OK alone.
    const std::string log = log_of([&] { delete_folder_tree(home.folder(), "never_there", false); });
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Success");
    EXPECT_EQ(headless->message_boxes()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(has_line(log, "msgbox: Success: Deleted 0 files. -> OK")) << log;
}

// Thrown by the replaced handler, so that control returns to the test from a call that is meant to
// end the program. It carries what the handler saw at that moment, with the message copied into a
// string.
struct FATAL_EXIT_CAUGHT {
    int code;
    std::string message;
    bool had_window;
};

TEST_F(MsgboxTest, ReplacedFatalHandlerCatchesTheCutMessageWithTheWindowClosed)
{
    const PLATFORM_ERROR_HANDLER previous = set_platform_error_handler([](int code, const char *text) {
        throw FATAL_EXIT_CAUGHT{code, text, main_window != nullptr};
    });
    const std::string long_text(5000, 'x');
    // Starts with an empty message and had_window set, so the checks fail if the handler is never
    // called.
    FATAL_EXIT_CAUGHT caught{-1, "", true};
    const std::string log = log_of([&] {
        try {
            fatal_exit_with_message("League %s: %s", "damaged", long_text.c_str());
        } catch (const FATAL_EXIT_CAUGHT &raised) {
            caught = raised;
        }
    });
    // The handler is global, so the previous one is put back before the checks.
    set_platform_error_handler(previous);
    EXPECT_EQ(caught.code, PLATFORM_ERROR_APPLICATION_EXIT);
    // The prefix "League damaged: " has 16 characters, so the full message would have 5016; it is
    // cut to 4095, what a 4096-byte buffer holds beside its final zero. The first 17 characters
    // are the prefix and one x.
    EXPECT_EQ(caught.message.size(), 4095u);
    EXPECT_EQ(caught.message.substr(0, 17), "League damaged: x");
    // main_window was already null when the handler ran, so the window is closed before the error
    // is reported.
    EXPECT_FALSE(caught.had_window);
    EXPECT_TRUE(has_line(log, "fatal_exit: " + caught.message)) << log.substr(0, 80);
}

}  // namespace
