// message_box_test.cpp - the real MESSAGE_BOX shown headless: its keyboard,
// buttons, Help, auto-close, growth, its picture, and a box raised from a
// page that neither re-enters the page nor swallows a close request.
#include "ui/game/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/source_data.h"
#include "support/game_dialog_fixture.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/script.h"

namespace fs = std::filesystem;

namespace {

// Shows real message boxes on a headless screen and answers them with injected input. msgbox()
// returns only once its box is answered, so a test acts on an open box through on_frame, which
// drive_frame calls with the box and a frame number kept in globals. The fixture installs the
// hooks and resets that shared state before a test, and takes the hooks out afterwards. Two tests
// go another way: one puts four boxes on the screen by hand to draw them, the other raises a box
// from inside a page's handler.
constexpr int BOX_SCREEN_WIDTH = 880, BOX_SCREEN_HEIGHT = 440;

// The open box's frames, counted from 0 for each box.
std::function<void(MESSAGE_BOX *, int)> on_frame;
// ask() sets this back to 0; a test that reaches msgbox() by another way has to do so itself, as
// the page test does.
int frame_index = 0;
void drive_frame(MESSAGE_BOX *box)
{
    if (on_frame)
        on_frame(box, frame_index);
    ++frame_index;
}

// The identifiers handed to the help hook, in order. They are stored as strings, so the list does
// not depend on how long the passed pointer lives.
std::vector<std::string> help_topics;
void message_box_record_help(const char *identifier)
{
    help_topics.push_back(identifier);
}

// Turns a close request into a pending quit_request instead of ending anything: mode -1 becomes
// FORCED, any other mode PLAIN. The page test relies on finding that value still pending after its
// box has closed.
bool quit_like_the_application(int16_t mode)
{
    quit_request = mode == -1 ? QUIT_REQUEST::FORCED : QUIT_REQUEST::PLAIN;
    return false;
}

// Returns the first button whose caption matches exactly, or null. Slots may be empty, so each one
// is checked before its caption is read.
WM_BUTTON *button_captioned(MESSAGE_BOX *box, const char *caption)
{
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (WM_BUTTON *button = box->button_in_slot(slot))
            if (std::string(button->get_caption()) == caption)
                return button;
    return nullptr;
}

// The default skin from a copy, so its compiled file never lands in the
// source tree; the real dialog shown on a headless screen.
class MessageBoxDialogTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        // Goes to WIDGET_TEST directly, and TearDown does the same, so the two stay a pair; an
        // override in GAME_DIALOG_TEST would not run here.
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(BOX_SCREEN_WIDTH, BOX_SCREEN_HEIGHT);
        install_game_message_boxes();
        // With this set, msgbox() opens the real dialog; otherwise a headless run only records the
        // request and answers from a script or with the default.
        set_message_boxes_shown_headless(true);
        set_message_box_help_hook(message_box_record_help);
        set_message_box_frame_hook(drive_frame);
        close_request_callback = quit_like_the_application;
        on_frame = nullptr;
        frame_index = 0;
        help_topics.clear();
    }

    void TearDown() override
    {
        // The tests store lambdas that capture their locals by reference. Those locals are gone by
        // now, so the hook is emptied before anything else can serve a frame.
        on_frame = nullptr;
        set_message_box_frame_hook(nullptr);
        set_message_box_help_hook(nullptr);
        set_message_boxes_shown_headless(false);
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        // The request is global, so one left pending would reach the next test's first frame.
        quit_request = QUIT_REQUEST::NONE;
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // A new box starts counting its frames from 0.
    int ask(const char *title, const char *text, int kind, int seconds = -1)
    {
        frame_index = 0;
        // Each box asked this way carries the identifier "test_box", which is the string the help
        // test expects back in help_topics.
        return msgbox(title, text, kind, nullptr, "test_box", seconds);
    }

};

TEST_F(MessageBoxDialogTest, EscapeAndEnterPressTheirButtons)
{
    struct CASE {
        int kind;
        int key;
        int answer;
    };
    // Enter gives the positive answer, Escape the cancelling one. With Yes, No and Cancel together
    // Escape means Cancel, not No, and with a lone OK both keys answer OK.
    const CASE cases[] = {
        {MSGBOX_YES_NO, VK_RETURN, MSGBOX_ANSWER_YES},
        {MSGBOX_YES_NO, VK_ESCAPE, MSGBOX_ANSWER_NO},
        {MSGBOX_OK_CANCEL, VK_ESCAPE, MSGBOX_ANSWER_CANCEL},
        {MSGBOX_OK_CANCEL, VK_RETURN, MSGBOX_ANSWER_OK},
        {MSGBOX_OK, VK_ESCAPE, MSGBOX_ANSWER_OK},
        {MSGBOX_HELP_YES_NO_CANCEL, VK_RETURN, MSGBOX_ANSWER_YES},
        {MSGBOX_HELP_YES_NO_CANCEL, VK_ESCAPE, MSGBOX_ANSWER_CANCEL},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", key " + std::to_string(c.key));
        // Queued before the box exists, because ask() does not come back until the box has its
        // answer and no on_frame is set here to inject the key later.
        headless->inject_key(c.key);
        EXPECT_EQ(ask("Question", "Go on?", c.kind), c.answer);
        EXPECT_EQ(get_dialog_count(), 0);
    }
    // Nothing reached the platform's box.
    EXPECT_TRUE(headless->message_boxes().empty());
}

TEST_F(MessageBoxDialogTest, HelpKeepsTheBoxOpenAndCancelAnswers)
{
    std::vector<int> open_boxes;
    on_frame = [&](MESSAGE_BOX *box, int frame) {
        // Sampled in each frame, so a second dialog opened by Help would show up as a count other
        // than 1.
        open_boxes.push_back(get_dialog_count());
        WM_BUTTON *help = button_captioned(box, "Help");
        WM_BUTTON *cancel = button_captioned(box, "Cancel");
        ASSERT_NE(help, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_LT(help->x, button_captioned(box, "Yes")->x);   // Help stands at the left
        // Frame 0 asks for help with F1, frames 2 and 3 click Help, and frames 5 and 6 click
        // Cancel. Press and release go into separate frames, and frames 1 and 4 inject nothing, so
        // one step is served before the next begins.
        switch (frame) {
        case 0: headless->inject_key(VK_F1); break;
        case 2:
            headless->inject_mouse_move(help->x + help->width / 2, help->y + help->height / 2);
            headless->inject_button(1, true);
            break;
        case 3: headless->inject_button(1, false); break;
        case 5:
            headless->inject_mouse_move(cancel->x + cancel->width / 2,
                                        cancel->y + cancel->height / 2);
            headless->inject_button(1, true);
            break;
        case 6: headless->inject_button(1, false); break;
        default: break;
        }
    };
    EXPECT_EQ(ask("Trade", "Accept the offer?", MSGBOX_HELP_YES_NO_CANCEL), MSGBOX_ANSWER_CANCEL);
    // One entry comes from F1 and one from the click on Help.
    EXPECT_EQ(help_topics, (std::vector<std::string>{"test_box", "test_box"}));
    // Cancel is released in frame 6, so at least frames 0 to 6 were seen, which makes seven
    // counts.
    EXPECT_GE(open_boxes.size(), 7u);
    for (int count : open_boxes)
        EXPECT_EQ(count, 1);
}

TEST_F(MessageBoxDialogTest, AutoCloseAnswersTheDefaultAfterItsVirtualSeconds)
{
    std::vector<std::string> titles;
    // Keeps a title only when it differs from the last one, so the many frames of the countdown
    // shrink to one entry for each text shown.
    on_frame = [&](MESSAGE_BOX *box, int) {
        if (titles.empty() || titles.back() != box->get_title())
            titles.push_back(box->get_title());
    };
    const uint64_t start_ms = headless->virtual_time_ms();
    EXPECT_EQ(ask("Question", "Sim to the end of the month?", MSGBOX_YES_NO, 5),
              MSGBOX_ANSWER_YES);
    const uint64_t elapsed_ms = headless->virtual_time_ms() - start_ms;
    // Measured on the headless platform's virtual clock: the box may not close before its 5000 ms
    // are over, and must close less than 100 ms after that.
    EXPECT_GE(elapsed_ms, 5000u);
    EXPECT_LT(elapsed_ms, 5100u);
    // The countdown shows 5, 4, 3, 2 and 1 and never 0, which makes five titles.
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(titles.front(), "Question (closes after 5 sec.)");
    EXPECT_EQ(titles.back(), "Question (closes after 1 sec.)");
}

TEST_F(MessageBoxDialogTest, LongTextsGrowTheBox)
{
    // The measurements are copied while the box is open, so the checks need no box after ask() has
    // returned.
    struct SEEN {
        int height = 0;
        int text_bottom = 0;
        int row_top = 0;
    };
    SEEN seen;
    on_frame = [&](MESSAGE_BOX *box, int frame) {
        if (frame != 0)
            return;
        seen = {box->height, box->message_label()->y + box->message_label()->height,
                box->row_top()};
        // Enter is queued in the frame that measures the box, so the box closes by itself and
        // ask() can return.
        headless->inject_key(VK_RETURN);
    };
    ask("Short", "One line.", MSGBOX_OK);
    const SEEN short_box = seen;
    // One line leaves the box at the skin's own height, so any growth measured below comes from
    // the longer text.
    EXPECT_EQ(short_box.height, get_style_constant("MESSAGE_BOX_HEIGHT"));

    // Twelve times 57 characters make a text of 684, which has to wrap over several lines.
    std::string long_text;
    for (int i = 0; i < 12; ++i)
        long_text += "The player's contract runs out at the end of the season. ";
    ask("Long", long_text.c_str(), MSGBOX_OK);
    EXPECT_GT(seen.height, short_box.height);
    EXPECT_LE(seen.height, BOX_SCREEN_HEIGHT);
    // The text ends above the buttons.
    EXPECT_LE(seen.text_bottom, seen.row_top);
}

// The boxes below are shown without msgbox(), so nothing waits for an answer; a press is only
// reported as handled.
int ignore_press(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return PMC_HANDLED;
}

TEST_F(MessageBoxDialogTest, KindsZeroToThreeArePictured)
{
    // Left and top of each box by kind: two columns and two rows, with the right column starting
    // at 450 of 880 and the lower row at 220 of 440.
    const int lefts[] = {10, 450, 10, 450};
    const int tops[] = {10, 10, 220, 220};
    const char *texts[] = {"The season is over.", "Delete the saved league?",
                           "Accept the trade offer?",
                           "The league has unsaved changes. Save them before you go on?"};
    std::vector<MESSAGE_BOX *> boxes;
    for (int kind = 0; kind < 4; ++kind) {
        DIALOG_BUTTON_SPEC specs[MSGBOX_DIALOG_BUTTONS];
        const int count = msgbox_dialog_buttons(kind, 0, specs);
        const std::string title = "Kind " + std::to_string(kind);
        // Only kind 3 gets a detail text, so the picture shows boxes with and without one.
        auto *box = new MESSAGE_BOX(title.c_str(), texts[kind],
                                    kind == 3 ? "The last save was on 1 April." : nullptr, specs,
                                    count, ignore_press);
        box->move_to(lefts[kind], tops[kind]);
        add_dialog_to_screen(box, root, false);
        box->show(true);
        boxes.push_back(box);
    }
    // No frame runs in this test, so the whole screen is marked dirty and drawn by hand; the saved
    // picture and the sampled pixel depend on it.
    invalidate_whole_screen();
    render_dirty_rects(manager);
    const FOLDER folder(KVRN_TEST_BINARY_DIR);
    EXPECT_TRUE(wm_toolkit.target_image->save_png_file(folder, "message_box.png"));

    // The title bar and the positive button take the skin's accent.
    const uint32_t accent = 0xFF2F6F9F;
    EXPECT_EQ(*wm_toolkit.target_image->pixel_address(boxes[0]->x + 200, boxes[0]->y + 4), accent);
    for (MESSAGE_BOX *box : boxes) {
        int positives = 0;
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
            if (WM_BUTTON *button = box->button_in_slot(slot)) {
                EXPECT_GE(button->x, box->x);
                EXPECT_LE(button->x + button->width, box->x + box->width);
                // The comparison adds 1 or 0, so this counts the slots that hold the positive
                // button, and exactly one must.
                positives += box->button_of_kind(DIALOG_BUTTON_POSITIVE) == button;
            }
        EXPECT_EQ(positives, 1);
    }
    // Nothing presses a button here, so the boxes would stay open; each is taken off the screen
    // before the fixture tears down.
    for (MESSAGE_BOX *box : boxes)
        remove_dialog_from_screen(root, box, true);
}

// A page whose button asks a question from its handle.
class ASKING_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override
    {
        auto *ask_button = new TEST_BOX(20, 300, 60, 40, 0xFF808080);
        ask_button->owner_callback = page_owner_callback;
        add_child(ask_button, false);
    }
    int handle(WM_SCREEN_OBJECT *, intptr_t, intptr_t) override
    {
        // msgbox() runs the box's frames before it returns, so handle() is still active all that
        // time. This is the situation under test: those frames must not call into this page again.
        answer = msgbox("Quit", "Leave the league?", MSGBOX_YES_NO);
        return PMC_NOTHING;
    }
    int monitor() override
    {
        ++monitor_calls;
        return PAGE_BASE::monitor();
    }
    int monitor_calls = 0;
    // No answer of msgbox() is -1, so this value shows that the handler never got one.
    int answer = -1;
};

TEST_F(MessageBoxDialogTest, BoxFromAPageNeverReentersItAndLeavesTheQuitPending)
{
    auto *page = new ASKING_PAGE(manager, 42);
    page->install_content_page();
    // Installing takes effect only in a frame; before it the page has no button to press.
    ASSERT_EQ(manager->frame(), PMC_INSTALL_PAGES);

    struct CASE {
        INPUT_EVENT_KIND event;
        QUIT_REQUEST pending;
        int next_frame_code;
    };
    // The page's next frame uses up either request, but only the forced one makes it return
    // PMC_END_PROGRAM.
    const CASE cases[] = {
        {INPUT_EVENT_KIND::CLOSE_REQUEST, QUIT_REQUEST::PLAIN, PMC_NOTHING},
        {INPUT_EVENT_KIND::END_SESSION, QUIT_REQUEST::FORCED, PMC_END_PROGRAM},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        // The press of the previous pass was never released, so the button is let go and a frame
        // served before the next press.
        release_left();
        manager->frame();
        std::vector<int> monitor_counts;
        on_frame = [&](MESSAGE_BOX *, int frame) {
            monitor_counts.push_back(page->monitor_calls);
            // The request arrives in the fourth frame, with the box already open, so the counts
            // taken in the earlier frames serve as the measure.
            if (frame == 3) {
                INPUT_EVENT event;
                event.kind = c.event;
                headless->inject(event);
            }
        };
        frame_index = 0;
        page->answer = -1;
        press_at(40, 320);
        manager->frame();
        on_frame = nullptr;
        // The close request shuts the box with No, the same answer Escape gives, and the request
        // itself stays pending for the page's next frame.
        EXPECT_EQ(page->answer, MSGBOX_ANSWER_NO);
        ASSERT_GE(monitor_counts.size(), 4u);
        for (int count : monitor_counts)
            EXPECT_EQ(count, monitor_counts.front());
        EXPECT_EQ(quit_request, c.pending);
        EXPECT_EQ(manager->frame(), c.next_frame_code);
        EXPECT_EQ(quit_request, QUIT_REQUEST::NONE);
        // A global flag, cleared so that a quit in this pass cannot reach the next one or a later
        // test.
        platform_quit = false;
    }
}

}  // namespace

// Headless with no frame hook, the input queue answers: a key queued before
// the box presses its button, and a box whose queue is spent ends a test run
// with its text instead of waiting through the test's whole time limit.
TEST_F(MessageBoxDialogTest, WithoutAHookTheQueueAnswersOrTheTestEndsAtOnce)
{
    set_message_box_frame_hook(nullptr);
    headless->inject_key(VK_RETURN);
    EXPECT_EQ(ask("Question", "Go on?", MSGBOX_YES_NO), MSGBOX_ANSWER_YES);
    // The queue is empty by now, but the box's own two seconds still end it with the default
    // answer.
    EXPECT_EQ(ask("Closing", "Closes by itself", MSGBOX_YES_NO, 2), MSGBOX_ANSWER_YES);
    // In this style GoogleTest starts the program anew for the child process, which runs this test
    // from its beginning up to the statement below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variable is set inside the statement, so only the child process sees it. The exit with 0
    // is reached only if the box returns, and the expected text on standard error would then be
    // missing.
    EXPECT_EXIT(
        {
            setenv("KVRN_TEST_BOXES_FAIL", "1", 1);
            ask("Planted", "Nobody is left to answer", MSGBOX_OK_CANCEL);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(TEST_BOX_EXIT_STATUS), "Nobody is left to answer");
}
