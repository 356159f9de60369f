// input_test.cpp - injected window events reach the key, character and
// mouse state as the toolkit reads it.
#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/main_window.h"
#include "support/headless_platform.h"

namespace {

// Injected events wait in the headless back end until pump_messages applies them to the toolkit's
// global state, so a test injects, pumps and only then looks at last_key, mouse_buttons and the
// rest.
class InputTest : public testing::Test {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        message_wait_ms = 0;   // pumps here never wait
        // Characters are kept only while somebody holds the buffer, so without this hold typed()
        // would come back empty in the tests below. TearDown gives the hold back, and a test that
        // releases or acquires on its own must end with one hold left.
        acquire_key_buffer();
    }
    void TearDown() override { release_key_buffer(); }

    // Takes the characters out as it reads them, so a second call returns only what was typed
    // since. The loop watches the index, which is -1 when the buffer is empty, and the cast keeps
    // the low byte so that 0xE9 compares equal to "\xe9".
    std::string typed()
    {
        std::string text;
        while (key_buffer_last_index != -1)
            text += static_cast<char>(get_key_from_buffer());
        return text;
    }

    HEADLESS_BACKEND *headless = nullptr;
};

// One keystroke. A key_code of 0 injects no key event and an empty text injects no text event, so
// a row can test either path alone or both together.
struct KEY_CASE {
    const char *name;
    int key_code;
    bool ctrl, alt, shift;
    const char *text;        // text the window system sends with it, if any
    std::string expected;
};

TEST_F(InputTest, KeysTypeTheCharactersTheToolkitExpects)
{
    // Ctrl letters are typed by the key event, in lower case whatever shift says, while plain
    // letters come from the text event. The ctrl V row sends both: the key gives "v" and the text
    // "v" adds nothing, so the result is "v" and not "vv".
    const std::vector<KEY_CASE> cases = {
        {"ctrl c types small c", 'C', true, false, false, "", "c"},
        {"ctrl shift c types small c", 'C', true, false, true, "", "c"},
        {"enter types line feed", VK_RETURN, false, false, false, "", "\n"},
        {"ctrl enter is still line feed", VK_RETURN, true, false, false, "", "\n"},
        {"ctrl space is a blank", VK_SPACE, true, false, false, " ", " "},
        {"backspace", VK_BACK, false, false, false, "", "\b"},
        {"tab", VK_TAB, false, false, false, "", "\t"},
        {"escape", VK_ESCAPE, false, false, false, "", "\x1b"},
        {"alt c types nothing", 'C', false, true, false, "", ""},
        {"plain letter comes from its text", 'A', false, false, true, "A", "A"},
        {"ctrl letter text is not typed twice", 'V', true, false, false, "v", "v"},
        {"arrow types nothing", VK_LEFT, false, false, false, "", ""},
        {"carriage return text becomes line feed", 0, false, false, false, "\r", "\n"},
        {"windows-1252 text stays", 0, false, false, false, "\xe9\x80", "\xe9\x80"},
    };
    for (const KEY_CASE &test : cases) {
        SCOPED_TRACE(test.name);
        if (test.key_code)
            headless->inject_key(test.key_code, test.ctrl, test.alt, test.shift);
        if (*test.text) {
            INPUT_EVENT text;
            text.kind = INPUT_EVENT_KIND::TEXT;
            text.text = test.text;
            text.ctrl = test.ctrl;
            text.alt = test.alt;
            headless->inject(text);
        }
        // Key and text are both queued before this single pump, so they have to arrive in the same
        // frame.
        pump_messages();
        EXPECT_EQ(typed(), test.expected);
        // Keys that type nothing, such as alt C or the left arrow, must still be reported in
        // last_key. Text-only rows are left out because last_key says nothing about them.
        if (test.key_code) {
            EXPECT_EQ(last_key, test.key_code);
        }
    }
}

TEST_F(InputTest, TypedBufferHoldsTenAndDropsZero)
{
    // Offers 'a' to 'k'. The tenth character, 'j', fills the buffer and 'k' is lost, so what came
    // first is kept.
    for (int i = 0; i < 11; ++i)
        add_key_to_buffer('a' + i);
    add_key_to_buffer(0);
    EXPECT_EQ(typed(), "abcdefghij");
    EXPECT_EQ(get_key_from_buffer(), 0);   // empty stays empty

    // The buffer is empty here, so a zero that adds nothing is refused for its value and not for
    // want of room. 300 turns into '?', and -23 becomes 256 - 23 = 233, which is 0xE9.
    add_key_to_buffer(0);
    add_key_to_buffer(300);   // beyond one byte
    add_key_to_buffer(-23);   // a signed character: its low byte
    EXPECT_EQ(typed(), std::string("?\xe9"));
}

TEST_F(InputTest, CharactersTypedWithoutHolderAreLostButStamped)
{
    release_key_buffer();
    headless->advance_clock(5000);
    add_key_to_buffer('x');
    // The time of the key is noted even though the character itself was dropped for lack of a
    // holder.
    EXPECT_EQ(last_key_time, headless->time_seconds());
    acquire_key_buffer();
    EXPECT_EQ(typed(), "");

    // A second holder keeps the buffer through the first one's release.
    acquire_key_buffer();
    add_key_to_buffer('y');
    release_key_buffer();
    EXPECT_EQ(typed(), "y");
}

TEST_F(InputTest, WheelCountsWholeSteps)
{
    // The sum of the deltas is split into whole steps of 120, rounded toward zero, and a remainder
    // that keeps its sign: -300 gives -2 steps and -60 left over.
    struct WHEEL_CASE {
        std::vector<int> deltas;
        int steps;
        int remainder;
    };
    const std::vector<WHEEL_CASE> cases = {
        {{120, 120}, 2, 0},     // two notches
        {{60, 60}, 1, 0},
        {{240}, 2, 0},
        {{-120, -60}, -1, -60},
        {{100, -30}, 0, 70},
        {{-300}, -2, -60},
    };
    for (const WHEEL_CASE &test : cases) {
        SCOPED_TRACE(test.steps);
        // Position and remainder carry over from pump to pump. Without this reset the 70 left by
        // the fifth row would turn -300 into -230, giving -1 and -110.
        mouse_wheel_position = 0;
        mouse_wheel_remainder = 0;
        for (int delta : test.deltas)
            headless->inject_wheel(delta);
        pump_messages();
        EXPECT_EQ(mouse_wheel_position, test.steps);
        EXPECT_EQ(mouse_wheel_remainder, test.remainder);
    }
}

TEST_F(InputTest, DoubleClickNeedsTwoPressesWithinASecond)
{
    // Moves the clock first, so ms is the time since the previous press. The limit is exclusive:
    // 999 counts as a double click and 1000 does not.
    auto click_after = [&](uint64_t ms) {
        headless->advance_clock(ms);
        headless->inject_button(1, true);
        headless->inject_button(1, false);
        pump_messages();
        // Read before the second pump, while the press is the newest thing the toolkit has seen.
        const bool is_double = mouse_double_click;
        pump_messages();   // the release is the next frame's
        return is_double;
    };
    EXPECT_FALSE(click_after(0)) << "the first press ever";
    EXPECT_TRUE(click_after(999));
    EXPECT_FALSE(click_after(1000));
    EXPECT_TRUE(click_after(10));
    EXPECT_EQ(mouse_buttons, 0);

    // Other buttons never touch the double click.
    headless->advance_clock(5000);
    // This press comes five seconds after the last left press, so a flag that is still true was
    // left alone by the right button.
    headless->inject_button(2, true);
    pump_messages();
    EXPECT_EQ(mouse_buttons, MOUSE_RIGHT);
    EXPECT_TRUE(mouse_double_click);
}

TEST_F(InputTest, ButtonsMoveAndLeave)
{
    headless->advance_clock(3000);
    headless->inject_mouse_move(300, 200);
    headless->inject_button(1, true);
    headless->inject_button(3, true);
    headless->inject_button(5, true);
    pump_messages();
    EXPECT_EQ(mouse_x, 300);
    EXPECT_EQ(mouse_y, 200);
    // Buttons are bits of one mask, and three different buttons pressed together fit in one frame.
    EXPECT_EQ(mouse_buttons, MOUSE_LEFT | MOUSE_MIDDLE | MOUSE_EXTRA_2);
    EXPECT_EQ(last_mouse_time, headless->time_seconds());
    EXPECT_EQ(get_last_input_time(), headless->time_seconds());

    // A button nobody knows changes nothing, not even the time.
    headless->advance_clock(10000);
    headless->inject_button(9, true);
    pump_messages();
    // The clock moved 10000 ms, so the old stamp now lies ten seconds back.
    EXPECT_EQ(last_mouse_time, headless->time_seconds() - 10);

    headless->inject_mouse_leave();
    pump_messages();
    EXPECT_EQ(mouse_x, -1);
    EXPECT_EQ(mouse_y, -1);
    // Leaving the window clears the held buttons although no release was injected for them.
    EXPECT_EQ(mouse_buttons, 0);
}

TEST_F(InputTest, HeldKeysNeedTheWindowsFocus)
{
    // The key stays held through the whole test. Only the window and its focus change the answer.
    headless->set_key_held(VK_SHIFT, true);
    EXPECT_FALSE(is_key_pressed(VK_SHIFT)) << "no window yet";
    SCREEN_MODE mode;
    mode.width = 1024;
    mode.height = 768;
    ASSERT_TRUE(create_main_window(mode));
    EXPECT_TRUE(is_key_pressed(VK_SHIFT));
    EXPECT_FALSE(is_key_pressed(VK_CONTROL));
    headless->set_keyboard_focus(false);
    EXPECT_FALSE(is_key_pressed(VK_SHIFT));
}

} // namespace

namespace {

// What a frame's reader sees after each pump: the buttons, the pointer and
// the key pressed, which it takes as a reader that acts does.
struct FRAME_SEEN {
    int32_t buttons;
    int x;
    int key;
    bool operator==(const FRAME_SEEN &) const = default;
};

// Pumps until the return value is no longer 1, which means that more events wait for a later
// frame. The cap of 20 lets a queue that never drains fail the comparison instead of hanging the
// test.
std::vector<FRAME_SEEN> frames_until_drained()
{
    std::vector<FRAME_SEEN> seen;
    for (int frame = 0; frame < 20; ++frame) {
        const bool has_more = pump_messages() == 1;
        seen.push_back({mouse_buttons, mouse_x, last_key});
        // Marks the key as taken, so a key in a later row is one that a later pump delivered.
        last_key = -1;
        if (!has_more)
            break;
    }
    return seen;
}

TEST_F(InputTest, EveryPressAndReleaseBetweenTwoFramesGetsAFrame)
{
    // Two clicks, a drag and two keys, all arrived before one frame.
    headless->inject_mouse_move(10, 10);
    headless->inject_button(1, true);
    headless->inject_button(1, false);
    headless->inject_button(1, true);
    headless->inject_button(1, false);
    headless->inject_button(2, true);
    headless->inject_mouse_move(50, 10);
    headless->inject_button(2, false);
    headless->inject_key('A');
    headless->inject_key('B');
    // A second change of the same button starts a new frame, and so does a second key. The left
    // release and the right press share the fourth frame, while the move to 50 waits for the
    // fifth, so the right press is seen at 10 where it happened.
    const std::vector<FRAME_SEEN> expected = {
        {MOUSE_LEFT, 10, -1}, {0, 10, -1}, {MOUSE_LEFT, 10, -1},
        {MOUSE_RIGHT, 10, -1},   // another button's change stays in the frame
        {0, 50, 'A'},            // the release where the pointer went
        {0, 50, 'B'},
    };
    EXPECT_EQ(frames_until_drained(), expected);
    EXPECT_EQ(headless->pending_event_count(), 0u);
    EXPECT_EQ(pump_messages(), 0) << "nothing waits: the pump waits for input again";

    // Buttons pressed together, and typed text, stay in one frame.
    headless->inject_button(1, true);
    headless->inject_button(3, true);
    // Characters queue up in the typed buffer, so unlike key presses they need no frame of their
    // own.
    headless->inject_text("xyz");
    EXPECT_EQ(frames_until_drained().size(), 1u);
    EXPECT_EQ(mouse_buttons, MOUSE_LEFT | MOUSE_MIDDLE);
    EXPECT_EQ(typed(), "xyz");
}

TEST_F(InputTest, EventsWaitingForAFrameGoWithTheInputState)
{
    headless->inject_button(1, true);
    headless->inject_button(1, false);
    // The press is applied and the release is held back, hence the 1. The reset must drop that
    // release as well as the pressed button, or the next pump would still find work.
    EXPECT_EQ(pump_messages(), 1);
    reset_input_state();
    EXPECT_EQ(pump_messages(), 0);
    EXPECT_EQ(mouse_buttons, 0);
}

}   // namespace
