// text_edit_test.cpp - typing, editing keys, the clipboard, the maximum
// length, filters, undo and password fields.
#include "ui/toolkit/text_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/widget_fixture.h"

namespace {

// Types into a single text field as a user would and checks its text, cursor and selection. Each
// test makes its field with add_edit, which also gives it the focus, then queues characters or
// keys and calls monitor() so that the field handles them before anything is checked. Modifier
// keys and the clipboard live in the headless backend, so a held key stays held until the test
// lets it go. The Enter callback counts into enter_count, which SetUp clears for each test.
int enter_count = 0;
// The field may call back for other reasons than Enter, so only calls with enter_pressed set are
// counted.
int count_enter(WM_SCREEN_OBJECT *source, intptr_t, intptr_t)
{
    if (static_cast<WM_TEXT_EDIT *>(source)->enter_pressed)
        ++enter_count;
    return PMC_HANDLED;
}

class TextEditTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        enter_count = 0;
        make_plain_style(&style, 0xFFFFFFFF, 0xFF000000);
    }
    // The password flag goes into the shared style before the field is built from it, and stays
    // there for the rest of the test. The text present when the focus is taken is the one Ctrl+Z
    // brings back later.
    WM_TEXT_EDIT *add_edit(int maximum, const char *text, bool password = false)
    {
        if (password)
            style.extended_flags |= SSEF_TE_PASSWORD;
        auto *edit = new WM_TEXT_EDIT(0, count_enter, &style, 10, 10, 200, maximum, text);
        root->add_child(edit, false);
        edit->take_focus();
        return edit;
    }
    // Writes the fields directly, without keys, and puts the cursor at the end of the selection.
    // Passing -1 for both clears the selection.
    void select(WM_TEXT_EDIT *edit, int start, int end)
    {
        edit->selection_start = static_cast<int16_t>(start);
        edit->selection_end = static_cast<int16_t>(end);
        edit->cursor = static_cast<int16_t>(end);
    }
    WM_STYLE_SET style;
};

TEST_F(TextEditTest, TypedTextAndEditingKeys)
{
    WM_TEXT_EDIT *edit = add_edit(20, "");
    type("Smith");
    monitor();
    EXPECT_STREQ(edit->get_text(), "Smith");
    key(VK_HOME);
    monitor();
    type("J ");
    monitor();
    EXPECT_STREQ(edit->get_text(), "J Smith");
    key(VK_END);
    monitor();
    key(VK_BACK);
    monitor();
    EXPECT_STREQ(edit->get_text(), "J Smit");
    key(VK_HOME);
    monitor();
    // Home put the cursor before the J, so Delete takes that letter and leaves the space, five
    // characters in all.
    key(VK_DELETE);
    monitor();
    EXPECT_STREQ(edit->get_text(), " Smit");
    EXPECT_EQ(edit->get_length(), 5);
    // Shift has to be held while monitor() runs, not just when the key is queued. Two steps right
    // select the space and the S, which the typed X then replaces.
    headless->set_key_held(VK_SHIFT, true);
    key(VK_RIGHT);
    monitor();
    key(VK_RIGHT);
    monitor();
    headless->set_key_held(VK_SHIFT, false);
    EXPECT_EQ(edit->selection_start, 0);
    EXPECT_EQ(edit->selection_end, 2);
    type("X");
    monitor();
    EXPECT_STREQ(edit->get_text(), "Xmit");
    key(VK_RETURN);
    EXPECT_EQ(monitor(), PMC_HANDLED);
    EXPECT_EQ(enter_count, 1);
}

TEST_F(TextEditTest, CtrlLeftAndRightStopOnSpaces)
{
    WM_TEXT_EDIT *edit = add_edit(40, "ab cd ef");
    headless->set_key_held(VK_CONTROL, true);
    struct STEP {
        int key, expected;
    };
    // The spaces stand at 2 and 5 and the text ends at 8. The cursor starts at the end, so the
    // steps visit 5, 2 and 0, then return through 2 and 5 to 8.
    for (const STEP &step : {STEP{VK_LEFT, 5}, STEP{VK_LEFT, 2}, STEP{VK_LEFT, 0},
                             STEP{VK_RIGHT, 2}, STEP{VK_RIGHT, 5}, STEP{VK_RIGHT, 8}}) {
        key(step.key);
        monitor();
        EXPECT_EQ(edit->cursor, step.expected);
    }
}

TEST_F(TextEditTest, MaximumLengthHoldsForTypingAndPasting)
{
    WM_TEXT_EDIT *edit = add_edit(5, "abcdefgh");
    EXPECT_STREQ(edit->get_text(), "abcde");
    edit->cursor = 5;
    type("f");
    monitor();
    EXPECT_STREQ(edit->get_text(), "abcde");
    headless->set_clipboard_text("xyz");
    // Replacing "bc" frees two of the five places, so only "xy" of the pasted "xyz" fits and "de"
    // is kept.
    select(edit, 1, 3);
    ctrl_letter('V');
    monitor();
    EXPECT_STREQ(edit->get_text(), "axyde");
    EXPECT_EQ(edit->get_length(), 5);
}

TEST_F(TextEditTest, PastedTextPassesTheTypingRule)
{
    WM_TEXT_EDIT *edit = add_edit(40, "");
    // The newline, the delete character and the tab are dropped one by one, while the letters
    // around them still go in.
    headless->set_clipboard_text("one\ntwo\x7f\tthree");
    ctrl_letter('V');
    monitor();
    EXPECT_STREQ(edit->get_text(), "onetwothree");
}

TEST_F(TextEditTest, ClipboardKeysCopyCutAndUndo)
{
    WM_TEXT_EDIT *edit = add_edit(40, "Boston");
    type("ian");
    monitor();
    select(edit, 0, 3);
    ctrl_letter('C');
    monitor();
    EXPECT_EQ(headless->clipboard(), "Bos");
    ctrl_letter('X');
    monitor();
    EXPECT_STREQ(edit->get_text(), "tonian");
    // Undo goes back past both the cut and the typed "ian" in one step.
    ctrl_letter('Z');
    monitor();
    EXPECT_STREQ(edit->get_text(), "Boston");   // as it was when it took the focus
    EXPECT_EQ(edit->selection_end, 6);
    ctrl_letter('A');
    monitor();
    EXPECT_EQ(edit->selection_start, 0);
}

// Ctrl pressed and let go with the letter between two frames: the key's
// event says Ctrl, the keyboard no longer does by the time the field reads
// the letter.
TEST_F(TextEditTest, AQuickCtrlAReleasedBeforeTheFrameSelectsAll)
{
    WM_TEXT_EDIT *edit = add_edit(40, "Boston");
    edit->cursor = 6;
    // Only the event carries Ctrl here; no key is marked as held, unlike in the tests that use
    // set_key_held.
    headless->inject_key('A', true);
    pump();
    monitor();
    EXPECT_STREQ(edit->get_text(), "Boston") << "no 'a' typed";
    EXPECT_EQ(edit->selection_start, 0);
    EXPECT_EQ(edit->selection_end, 6);
    type("x");
    monitor();
    EXPECT_STREQ(edit->get_text(), "x") << "the selection typed over";
}

TEST_F(TextEditTest, NameFilterRefusesPathCharacters)
{
    WM_TEXT_EDIT *edit = add_edit(40, "");
    edit->filter = text_edit_name_filter;
    // Letters of the code page pass (they are UTF-8 on disk), path
    // separators and control characters do not.
    for (const char *piece : {"Liga \xF1" "and\xFA", "/\\?_c\x81"}) {   // the key buffer holds ten
        type(piece);
        monitor();
    }
    // The question mark and underscore pass, while both slashes and the byte 0x81 are refused. The
    // literal is split after \xF1 because the following "a" would be read as another hex digit.
    EXPECT_STREQ(edit->get_text(), "Liga \xF1" "and\xFA?_c");
}

TEST_F(TextEditTest, PasswordShowsStarsIgnoresMovesAndNeverCopies)
{
    WM_TEXT_EDIT *edit = add_edit(20, "", true);
    type("secret");
    monitor();
    key(VK_HOME);
    monitor();
    // Home leaves the cursor behind the sixth character.
    EXPECT_EQ(edit->cursor, 6);
    // A known text on the clipboard shows whether copy or cut wrote to it.
    headless->set_clipboard_text("before");
    select(edit, 0, 6);
    ctrl_letter('C');
    monitor();
    ctrl_letter('X');
    monitor();
    EXPECT_EQ(headless->clipboard(), "before");
    EXPECT_STREQ(edit->get_text(), "secret");

    // Stars on screen: as wide as six of them.
    select(edit, -1, -1);
    // Keeps the text cursor out of the picture, where it could be the rightmost mark.
    wm_toolkit.blink_bits = 0;
    edit->draw();
    const IMAGE *screen = get_screen_image();
    const WIDGET_FONT font = resolve_widget_font(DEFAULT_FONT, 14, 14);
    const int stars = widget_text_width(font, "******");
    int rightmost = -1;
    // Columns are visited from left to right, so the last one with a pixel that is not background
    // white remains in rightmost.
    for (int px = edit->x; px < edit->x + edit->width; ++px)
        for (int py = edit->y; py < edit->y + edit->height; ++py)
            if (*screen->pixel_address(px, py) != 0xFFFFFFFF)
                rightmost = px;
    EXPECT_NEAR(rightmost - edit->x, stars, 3);
}

}  // namespace
