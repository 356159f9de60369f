// dialog_frame_test.cpp - the frame every game dialog shares: its button
// row, Escape, F1 and the title-bar icons, page-handled presses, the full
// row, and a dialog that its own callback removes.
#include "ui/game/dialog_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"

namespace {

// What the buttons of a test report. A button's data word holds the address of one of these:
// spec() puts it there, and record_press casts it back, appends the button's extra word and
// returns the answer, by which a test chooses what the dialog does after a press.
struct PRESSES {
    std::vector<intptr_t> extras;   // the extra word of each call, in order
    int answer = PMC_NOTHING;
};

int record_press(WM_SCREEN_OBJECT *, intptr_t data, intptr_t extra)
{
    // The data word must be the address of a live PRESSES. Buttons whose data is a plain number
    // use another callback, such as forward_to_page_handle.
    auto *presses = reinterpret_cast<PRESSES *>(data);
    presses->extras.push_back(extra);
    return presses->answer;
}

struct HELP_CALL {
    WM_SCREEN_OBJECT *owner;
    int32_t mode, topic;
};
// The help hook gets no data word of the test's own, so its calls gather at file scope; SetUp
// empties the list.
std::vector<HELP_CALL> help_calls;

void record_help(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t, int32_t,
                 const char *, uint8_t)
{
    help_calls.push_back({owner, mode, topic});
}

class COMMAND_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
    // Keeps each pair of data and extra words in call order, so a test can tell which page-handled
    // button fired and how often.
    int handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra) override
    {
        commands.push_back({command, extra});
        return PMC_NOTHING;
    }
    std::vector<std::pair<intptr_t, intptr_t>> commands;
};

// Tells when it is gone.
class WATCHED_DIALOG : public DIALOG_BASE {
public:
    // The destructor writes through gone_flag, so the flag must outlive the dialog. The dialog
    // itself can't be asked once it is deleted.
    WATCHED_DIALOG(bool *gone_flag) : DIALOG_BASE(300, 160, "Watched"), gone(gone_flag) {}
    ~WATCHED_DIALOG() override { *gone = true; }
    bool *gone;
};

constexpr int OK_CODE = 1, CANCEL_CODE = 2;

class DialogFrameTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        // The centring checks below work from this size, 1024 by 768.
        show_default_skin_on_screen(1024, 768);
        page = new COMMAND_PAGE(manager, 42);
        page->install_content_page();
        manager->frame();
        help_calls.clear();
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = record_help;
        install_ui_game_hooks(hooks);
    }
    void TearDown() override
    {
        install_ui_game_hooks(UI_GAME_HOOKS());
        // Whatever a test left on the root goes while the base fixture is still up; the skin and
        // the cached images are released last, after the widgets.
        remove_all_children(root, true, false);
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // Every button made here reports to the fixture's one record, so the extra word is what tells
    // the buttons apart.
    DIALOG_BUTTON_SPEC spec(const char *caption, intptr_t extra, int kind)
    {
        return {caption, reinterpret_cast<intptr_t>(&presses), extra, kind};
    }
    DIALOG_BASE *open(DIALOG_BASE *dialog)
    {
        // The dialog opens through the content page, which is how a page-handled button finds the
        // page whose handle it calls. The frame at the end lets the dialog settle before a test
        // sends input.
        page->open_dialog(dialog, false);
        dialog->show(true);
        manager->frame();
        return dialog;
    }
    void press_key(int key_code)
    {
        key(key_code);
        manager->frame();
    }
    void click(WM_BUTTON *button)
    {
        ASSERT_NE(button, nullptr);
        // Presses 4 pixels inside the button's corner. Press and release each get a frame of their
        // own, so the dialog sees them one after the other.
        press_at(button->x + 4, button->y + 4);
        manager->frame();
        release_left();
        manager->frame();
    }
    static std::vector<std::string> row_captions(DIALOG_BASE *dialog)
    {
        std::vector<WM_BUTTON *> row;
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
            if (WM_BUTTON *button = dialog->button_in_slot(slot))
                row.push_back(button);
        // Slots follow the order of adding, not the place on screen. With "Close" added before
        // "Apply", the slots read Close, Apply, but sorting by x gives Apply, Close.
        std::sort(row.begin(), row.end(), [](auto *a, auto *b) { return a->x < b->x; });
        std::vector<std::string> captions;
        for (WM_BUTTON *button : row)
            captions.push_back(button->get_caption());
        return captions;
    }

    COMMAND_PAGE *page = nullptr;
    PRESSES presses;
};

TEST_F(DialogFrameTest, EscapeAndTheCloseIconFollowTheButtonsGiven)
{
    // Each case gives the buttons in the order they are added, the row they should form, and the
    // extra word Escape should report. A negative kind goes before a positive one: with Discard
    // (3) and Keep (4), Escape reports 3. A lone positive button takes Escape itself.
    const struct {
        const char *name;
        std::vector<DIALOG_BUTTON_SPEC> specs;
        std::vector<std::string> row;   // left to right
        intptr_t escape;                // -1: Escape does nothing
        bool has_close_icon;
    } cases[] = {
        {"OK and Cancel",
         {spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE), spec("Cancel", CANCEL_CODE, DIALOG_BUTTON_NEGATIVE)},
         {"OK", "Cancel"}, CANCEL_CODE, true},
        {"OK alone", {spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE)}, {"OK"}, OK_CODE, true},
        {"a negative before a positive",
         {spec("Discard", 3, DIALOG_BUTTON_SECOND_NEGATIVE), spec("Keep", 4, DIALOG_BUTTON_POSITIVE)},
         {"Discard", "Keep"}, 3, true},
        {"kinds 7 and up take no part",
         {spec("Close", 8, DIALOG_BUTTON_RIGHT_OTHER), spec("Apply", 5, DIALOG_BUTTON_OTHER)},
         {"Apply", "Close"}, -1, true},
        {"none", {}, {}, -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        presses.extras.clear();
        auto *dialog = new DIALOG_BASE(360, 200, c.name);
        for (const DIALOG_BUTTON_SPEC &s : c.specs)
            dialog->add_button(s, record_press);
        open(dialog);
        EXPECT_EQ(row_captions(dialog), c.row);
        ASSERT_NE(dialog->help_icon(), nullptr);
        EXPECT_EQ(dialog->close_icon() != nullptr, c.has_close_icon);
        if (!c.row.empty()) {
            // The right group ends at the right edge, on the bottom line.
            WM_BUTTON *last = nullptr;
            // The rightmost button is looked for by x, since the highest slot need not be the one
            // furthest right.
            for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
                if (WM_BUTTON *b = dialog->button_in_slot(slot); b && (!last || b->x > last->x))
                    last = b;
            EXPECT_GT(last->x + last->width, dialog->x + dialog->width - 30);
            EXPECT_EQ(last->y, dialog->row_top());
        }
        // The title ends before the icons, so pressing one drags nothing.
        EXPECT_LE(dialog->title_label()->x + dialog->title_label()->width, dialog->help_icon()->x);

        press_key(VK_ESCAPE);
        // For -1 the record must stay empty, which differs from a press that reports some other
        // code.
        EXPECT_EQ(presses.extras, c.escape < 0 ? std::vector<intptr_t>{} : std::vector<intptr_t>{c.escape});
        if (c.has_close_icon) {
            // record_press answers PMC_NOTHING, so the dialog is still open after Escape and its
            // icon can be tried too. Clearing first leaves only the icon's press in the record.
            presses.extras.clear();
            click(dialog->close_icon());
            // The icon fires the button Escape fires, or where Escape has none,
            // the one the precedence gives (here the other button).
            EXPECT_EQ(presses.extras, std::vector<intptr_t>{c.escape < 0 ? 5 : c.escape});
        }
        // Takes the dialog down before the next case, so that keys reach the new one alone.
        remove_dialog_from_screen(root, dialog, true);
    }
}

TEST_F(DialogFrameTest, ALaterButtonOfAFirmerKindTakesTheCloseIcon)
{
    auto *dialog = new DIALOG_BASE(420, 200, "Icons");
    dialog->add_button(spec("Apply", 5, DIALOG_BUTTON_OTHER), record_press);
    // The target is worked out again as buttons are added. Apply in slot 0 has it while alone, OK
    // in slot 1 takes it over, then Cancel in slot 2; Back and Next, added later, don't move it.
    EXPECT_EQ(dialog->close_icon_target(), dialog->button_in_slot(0));
    dialog->add_button(spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE), record_press);
    EXPECT_EQ(dialog->close_icon_target(), dialog->button_in_slot(1));
    dialog->add_button(spec("Cancel", CANCEL_CODE, DIALOG_BUTTON_NEGATIVE), record_press);
    dialog->add_button(spec("Back", 9, DIALOG_BUTTON_SECOND_NEGATIVE), record_press);
    dialog->add_button(spec("Next", 10, DIALOG_BUTTON_RIGHT_OTHER + 1), record_press);
    EXPECT_EQ(dialog->close_icon_target(), dialog->button_in_slot(2));
    // This dialog was never opened, so the test deletes it itself.
    delete dialog;
}

TEST_F(DialogFrameTest, HelpGoesToTheHelpButtonOrElseToTheDialogsTopic)
{
    // Without a help button: F1 and the icon open the dialog's topic.
    auto *plain = new DIALOG_BASE(360, 200, "Plain");
    plain->set_usage_id(1045);
    open(plain);
    press_key(VK_F1);
    click(plain->help_icon());
    // One call comes from F1 and one from the icon; both must carry the dialog itself as owner and
    // the usage id as topic.
    ASSERT_EQ(help_calls.size(), 2u);
    for (const HELP_CALL &call : help_calls) {
        EXPECT_EQ(call.owner, plain);
        EXPECT_EQ(call.mode, 1);
        EXPECT_EQ(call.topic, 1045);
    }
    remove_dialog_from_screen(root, plain, true);

    // A page-handled help button: its code reaches the page's handle.
    help_calls.clear();
    // With forward_to_page_handle the two numbers of a spec are not an address and a code but the
    // command and extra words for the page's handle. Escape on Cancel thus arrives as {18, 2}.
    auto *handled = new DIALOG_BASE(360, 200, "Page handled",
                                    {"Help", 20000000, 20000000, DIALOG_BUTTON_HELP},
                                    {"OK", 16, 1, DIALOG_BUTTON_POSITIVE},
                                    {"Cancel", 18, 2, DIALOG_BUTTON_NEGATIVE},
                                    forward_to_page_handle);
    open(handled);
    press_key(VK_F1);
    click(handled->help_icon());
    press_key(VK_ESCAPE);
    using COMMAND = std::pair<intptr_t, intptr_t>;
    EXPECT_EQ(page->commands, (std::vector<COMMAND>{{20000000, 20000000}, {20000000, 20000000},
                                                    {18, 2}}));
    // A help button replaces the topic: the hook must not be called as well.
    EXPECT_TRUE(help_calls.empty());
    remove_dialog_from_screen(root, handled, true);
}

// A dialog that answers F1 itself.
class OWN_HELP_DIALOG : public DIALOG_BASE {
public:
    OWN_HELP_DIALOG() : DIALOG_BASE(300, 160, "Own help") {}
    int monitor() override
    {
        if (last_key == VK_F1) {
            // Marks the key as used, so a later monitor call does not count the same F1 again.
            // Returning here also keeps it from DIALOG_BASE::monitor, which would open the topic;
            // other keys still go there.
            last_key = -1;
            ++own_help;
            return PMC_NOTHING;
        }
        return DIALOG_BASE::monitor();
    }
    int own_help = 0;
};

TEST_F(DialogFrameTest, ADialogThatTakesF1KeepsItFromTheFrame)
{
    auto *dialog = new OWN_HELP_DIALOG;
    // Gives the frame a topic it could open, so an empty help_calls shows that F1 was kept from
    // it, not that there was nothing to show.
    dialog->set_usage_id(1033);
    open(dialog);
    press_key(VK_F1);
    EXPECT_EQ(dialog->own_help, 1);
    EXPECT_TRUE(help_calls.empty());
    remove_dialog_from_screen(root, dialog, true);
}

TEST_F(DialogFrameTest, AnEleventhButtonIsDropped)
{
    auto *dialog = new DIALOG_BASE(900, 200, "Full row");
    for (int i = 0; i < DIALOG_BUTTON_SLOTS; ++i)
        EXPECT_NE(dialog->add_button(spec("B", i, DIALOG_BUTTON_RIGHT_OTHER), record_press), nullptr);
    // With the slots full, add_button returns null and keeps nothing of the button, so a caller
    // must be ready for a null result.
    EXPECT_EQ(dialog->add_button(spec("Cancel", CANCEL_CODE, DIALOG_BUTTON_NEGATIVE), record_press),
              nullptr);
    EXPECT_EQ(dialog->button_of_kind(DIALOG_BUTTON_NEGATIVE), nullptr);
    // The buttons that fit are all of DIALOG_BUTTON_RIGHT_OTHER, a kind that brings no close icon.
    // The dropped Cancel would have brought one.
    EXPECT_EQ(dialog->close_icon(), nullptr);
    delete dialog;
}

TEST_F(DialogFrameTest, TheConstructorsSizeAndPlaceTheDialog)
{
    // A position of -1 centres the dialog, and a negative size takes the default one.
    DIALOG_BASE one(-1, -1, -5, -5, "One", spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE), record_press);
    EXPECT_EQ(one.width, DIALOG_DEFAULT_WIDTH);
    EXPECT_EQ(one.height, DIALOG_DEFAULT_HEIGHT);
    EXPECT_EQ(one.x, (1024 - DIALOG_DEFAULT_WIDTH) / 2);
    DIALOG_BASE two(10, 20, 300, 150, "Two", spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE),
                    spec("Cancel", CANCEL_CODE, DIALOG_BUTTON_NEGATIVE), record_press);
    EXPECT_EQ(two.x, 10);
    EXPECT_EQ(two.y, 20);
    EXPECT_EQ(row_captions(&two), (std::vector<std::string>{"OK", "Cancel"}));
    PRESSES others;
    DIALOG_BASE three(500, 300, "Three", spec("Help", 7, DIALOG_BUTTON_HELP),
                      spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE),
                      {"Cancel", reinterpret_cast<intptr_t>(&others), CANCEL_CODE,
                       DIALOG_BUTTON_NEGATIVE},
                      record_press);
    // (1024 - 500) / 2 = 262 across and (768 - 300) / 2 = 234 down.
    EXPECT_EQ(three.x, (1024 - 500) / 2);
    EXPECT_EQ(three.y, (768 - 300) / 2);
    // The Help button takes no slot in the row, so two captions are left of the three buttons
    // given.
    EXPECT_EQ(row_captions(&three), (std::vector<std::string>{"OK", "Cancel"}));
    DIALOG_BASE plain(320, 180, "Plain");
    EXPECT_EQ(plain.x, (1024 - 320) / 2);
    EXPECT_EQ(plain.close_icon(), nullptr);
}

TEST_F(DialogFrameTest, ACallbackThatAnswersFourRemovesTheDialogInThatFrame)
{
    bool gone = false;
    auto *dialog = new WATCHED_DIALOG(&gone);
    // The answer is read when the button is pressed, so setting it before the key is enough. It
    // asks for the dialog's removal.
    presses.answer = PMC_REMOVE_FROM_DIALOG_STACK;
    dialog->add_button(spec("OK", OK_CODE, DIALOG_BUTTON_POSITIVE), record_press);
    open(dialog);
    key(VK_RETURN);
    manager->frame();
    // From here on the dialog pointer must not be used: the object is deleted. The checks read
    // only the flag, the stack and the press record, which outlive it.
    EXPECT_TRUE(gone);
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(presses.extras, std::vector<intptr_t>{OK_CODE});
    // Later frames and input reach nothing of it.
    press_key(VK_ESCAPE);
    EXPECT_EQ(presses.extras.size(), 1u);
}

TEST_F(DialogFrameTest, TheCallbackGuardsNameTheClass)
{
    // The pending log may already hold text, so its length is noted and only what the guards add
    // after it is searched.
    const size_t before = get_pending_log_text().length();
    EXPECT_FALSE(DIALOG_BASE::check_callback_arguments("BOOKMARKS_DIALOG", nullptr, this));
    EXPECT_FALSE(DIALOG_BASE::check_callback_arguments("BOOKMARKS_DIALOG", root, nullptr));
    // The guard only needs a non-null dialog pointer here, so the test object itself serves as
    // one.
    EXPECT_TRUE(DIALOG_BASE::check_callback_arguments("BOOKMARKS_DIALOG", root, this));
    const std::string logged = get_pending_log_text().c_str() + before;
    EXPECT_NE(logged.find("BOOKMARKS_DIALOG::handle_callback - invalid object"), std::string::npos);
    EXPECT_NE(logged.find("BOOKMARKS_DIALOG::handle_callback - no dialog"), std::string::npos);
}

}  // namespace
