// page_message_boxes_test.cpp - the boxes a page opens (their buttons, the
// commands they send, Enter and Escape, the texts taken over) and the
// one-line prompt whose positive button follows its text.
#include "ui/game/page_message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/vond_string.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Opens boxes over a small page that records each command it receives, then presses keys or clicks
// buttons and compares the commands. What the page returns for a command tells the box to close or
// stay, so the tests check the dialog stack as well. These boxes are still open when the call that
// shows them returns, so a test serves the manager's frames itself and finds the box on top of the
// stack. The text prompt is tested the same way, with a callback of its own in place of the page.
constexpr int32_t OK_ID = 7, HELP_ID = 30000031;

// Answers OK_ID, -4 and -5 with 4 (close the box); a help id opens help and
// leaves the box open.
class ANSWERING_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t) override
    {
        // Recorded before the decision, so commands that leave the box open are listed too.
        commands.push_back(static_cast<int32_t>(command));
        const bool closes = command == OK_ID || (command == PAGE_BOX_OK && knows_ok) ||
                            command == PAGE_BOX_CANCEL;
        return closes ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    }
    std::vector<int32_t> commands;
    // When false, the page returns PMC_NOTHING for PAGE_BOX_OK, so a box that closes all the same
    // does so without the page asking for it.
    bool knows_ok = true;
};

class PageMessageBoxesTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        page = new ANSWERING_PAGE(manager, 42);
        page->install_content_page();
        // The page is installed only by a frame, so one is served before a test opens a box over
        // it.
        manager->frame();
    }
    void TearDown() override
    {
        // A failed test may leave its box open under root, so root is emptied before the base
        // tears down and before the skin and the images are freed.
        remove_all_children(root, true, false);
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }
    // Gives null when the stack is empty and also when the dialog on top is not a MESSAGE_BOX.
    static MESSAGE_BOX *open_box()
    {
        return wm_toolkit.dialog_stack.empty()
                   ? nullptr
                   : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
    }
    // The row's captions, left to right.
    static std::vector<std::string> captions(DIALOG_BASE *box)
    {
        std::vector<WM_BUTTON *> buttons;
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
            if (WM_BUTTON *button = box->button_in_slot(slot))
                buttons.push_back(button);
        // Sorted by position, so the captions come out as seen on the screen whatever slots the
        // buttons hold.
        std::sort(buttons.begin(), buttons.end(),
                  [](const WM_BUTTON *a, const WM_BUTTON *b) { return a->x < b->x; });
        std::vector<std::string> shown;
        for (const WM_BUTTON *button : buttons)
            shown.push_back(button->get_caption());
        return shown;
    }
    // A click on the button, through the dialog stack as a frame serves it.
    void click(DIALOG_BASE *box, const std::string &caption)
    {
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
            if (WM_BUTTON *button = box->button_in_slot(slot); button && caption == button->get_caption()) {
                // One frame is served before the press, and press and release then get a frame
                // each. The click may close the box and take the button with it, so the method
                // returns at once and does not touch either again.
                manager->frame();
                press_at(button->x + 4, button->y + 4);
                manager->frame();
                release_left();
                manager->frame();
                return;
            }
        ADD_FAILURE() << "no button " << caption;
    }
    void press_key(int key_code)
    {
        // The key is followed by a frame, so its effect can be checked as soon as this returns.
        key(key_code);
        manager->frame();
    }

    ANSWERING_PAGE *page = nullptr;
};

TEST_F(PageMessageBoxesTest, TheQuestionHasHelpOnlyWithAHelpId)
{
    const struct {
        int32_t help_id;
        std::vector<std::string> captions;
    } cases[] = {{-1, {"OK", "Cancel"}}, {HELP_ID, {"Help", "OK", "Cancel"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.help_id);
        VOND_STRING title("Designated Hitter"), text("Play without a designated hitter?");
        show_ok_cancel_box(page, OK_ID, title, text, c.help_id, PAGE_BOX_CANCEL);
        EXPECT_EQ(title.allocated(), 0);   // taken over and freed
        EXPECT_EQ(text.allocated(), 0);
        MESSAGE_BOX *box = open_box();
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), "Designated Hitter");
        EXPECT_STREQ(box->message_label()->get_text(), "Play without a designated hitter?");
        EXPECT_EQ(captions(box), c.captions);
        // Nothing answers this box, so it is removed by hand; otherwise it would lie under the box
        // of the next pass.
        remove_dialog_from_screen(root, box, true);
    }
}

TEST_F(PageMessageBoxesTest, EnterAndEscapePressTheAnswers)
{
    const struct {
        int key_code;
        int32_t command;
    } cases[] = {{VK_RETURN, OK_ID}, {VK_ESCAPE, PAGE_BOX_CANCEL}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key_code);
        // The page lives through both passes, so the list is emptied to hold only the command of
        // this key.
        page->commands.clear();
        VOND_STRING title("Question"), text("Go on?");
        show_ok_cancel_box(page, OK_ID, title, text, HELP_ID, PAGE_BOX_CANCEL);
        // The box gets a frame of its own before the key arrives.
        manager->frame();
        press_key(c.key_code);
        EXPECT_EQ(page->commands, std::vector<int32_t>{c.command});
        EXPECT_EQ(open_box(), nullptr);
    }
}

TEST_F(PageMessageBoxesTest, HelpKeepsTheHelpBoxOpenAndOkClosesIt)
{
    VOND_STRING title("Information"), text("The lineup is not complete.");
    show_help_ok_box(0, page, title, text);
    MESSAGE_BOX *box = open_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(captions(box), (std::vector<std::string>{"Help", "OK"}));
    click(box, "Help");
    EXPECT_EQ(page->commands, std::vector<int32_t>{PAGE_BOX_DEFAULT_HELP});
    // The page answers the help command with PMC_NOTHING, so the same box must still be on top.
    EXPECT_EQ(open_box(), box);
    click(box, "OK");
    // The list was not cleared in between, so the help command still comes before the OK.
    EXPECT_EQ(page->commands, (std::vector<int32_t>{PAGE_BOX_DEFAULT_HELP, PAGE_BOX_OK}));
    EXPECT_EQ(open_box(), nullptr);
}

TEST_F(PageMessageBoxesTest, TheHelpBoxOfOtherCallersIsAHelpBoxThatAlwaysCloses)
{
    // Needed only around the call, so that the box is shown instead of just recorded. The call
    // answers OK at once, while the box is still open and waits for its clicks.
    set_message_boxes_shown_headless(true);
    page->knows_ok = false;   // a page that predates the help box's OK
    EXPECT_EQ(show_help_box(0, AREA_CONTENT, "Error!", "The league name is taken."), MSGBOX_ANSWER_OK);
    set_message_boxes_shown_headless(false);
    MESSAGE_BOX *box = open_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error!");
    EXPECT_EQ(captions(box), (std::vector<std::string>{"Help", "OK"}));
    click(box, "Help");
    EXPECT_EQ(page->commands, std::vector<int32_t>{20000004});
    EXPECT_EQ(open_box(), box);
    click(box, "OK");
    // knows_ok is false, so the page does not ask for the box to close, and it must go all the
    // same.
    EXPECT_EQ(open_box(), nullptr);
}

// The buttons carry the address of this object as their data, so it has to outlive the prompt.
struct PROMPT_ANSWERS {
    std::vector<std::string> texts;   // what the prompt held at each press
    static int callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t value);
};
// The callback's data already points to the answers, so the prompt whose text it reads is passed
// through this global. It is of use only while the prompt is open.
ENTER_TEXT_DIALOG *shown_prompt = nullptr;
int PROMPT_ANSWERS::callback(WM_SCREEN_OBJECT *, intptr_t data, intptr_t value)
{
    auto *answers = reinterpret_cast<PROMPT_ANSWERS *>(data);
    // The value is 1 for Save and 0 for Cancel, as given in the button specs. The text is read
    // here because the code returned next closes the prompt.
    answers->texts.push_back((value == 1 ? "save:" : "cancel:") + std::string(shown_prompt->get_text()));
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

TEST_F(PageMessageBoxesTest, ThePromptSavesOnlyATypedText)
{
    PROMPT_ANSWERS answers;
    const auto data = reinterpret_cast<intptr_t>(&answers);
    shown_prompt = new ENTER_TEXT_DIALOG(nullptr, "Save View", nullptr, "Enter Name", "", 5, 0,
                                         {"Cancel", data, 0, DIALOG_BUTTON_NEGATIVE},
                                         {"Save", data, 1, DIALOG_BUTTON_POSITIVE},
                                         PROMPT_ANSWERS::callback);
    add_dialog_to_screen(shown_prompt, root, false);
    shown_prompt->show(true);
    manager->frame();
    // The prompt starts empty, so its positive button is disabled, and Enter, which presses that
    // button, must not reach the callback.
    EXPECT_FALSE(shown_prompt->is_positive_button_enabled());
    press_key(VK_RETURN);   // nothing typed: Enter does nothing
    EXPECT_TRUE(answers.texts.empty());
    type("Batting stars");
    manager->frame();
    EXPECT_STREQ(shown_prompt->get_text(), "Batti");   // cut to five characters
    EXPECT_TRUE(shown_prompt->is_positive_button_enabled());
    press_key(VK_RETURN);
    EXPECT_EQ(answers.texts, std::vector<std::string>{"save:Batti"});
    // The callback's return code took the prompt off the stack, so shown_prompt is not used from
    // here on.
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());

    // With empty texts allowed the positive button stays enabled.
    ENTER_TEXT_DIALOG open_empty(nullptr, "Name", "A message above the field.", "Enter Name", "",
                                 20, ENTER_TEXT_ALLOW_EMPTY,
                                 {"Cancel", data, 0, DIALOG_BUTTON_NEGATIVE},
                                 {"OK", data, 1, DIALOG_BUTTON_POSITIVE}, PROMPT_ANSWERS::callback);
    // This prompt is never put on the screen and gets no frame, so the constructor alone has to
    // set the button's state.
    EXPECT_TRUE(open_empty.is_positive_button_enabled());
    EXPECT_GT(open_empty.text_field()->y, open_empty.content()->y + 10);   // below the message
}

}  // namespace
