// button_test.cpp - a button's reports in order, auto-repeat and tooltip
// timing on the virtual clock, keys standing in for the mouse, disabled
// buttons, cursor requests and drag and drop.
#include "ui/toolkit/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widget_fixture.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace {

// Drives real buttons through the fixture's headless mouse, keyboard and clock. A test sets the
// input or moves the clock and then calls monitor(), which lets the widgets react once; the
// callbacks note what was reported in the shared lists events and drops. The order matters: input
// changed twice without a monitor() between would be seen as one state. Tests of drawing and of
// grid placement also run a render or a whole frame.
std::vector<std::string> events;

// Press and release arrive through the same callback, so release_flag tells them apart. The
// PMC_HANDLED returned here is what monitor() passes on in the tests below.
int record_click(WM_SCREEN_OBJECT *source, intptr_t, intptr_t)
{
    auto *button = static_cast<WM_BUTTON *>(source);
    events.push_back(button->release_flag ? "release" : "press");
    return PMC_HANDLED;
}

// Returns nothing, which is why a pass that only enters the button still gives PMC_NOTHING.
void record_hover(WM_BUTTON *, bool hover, intptr_t, intptr_t)
{
    events.push_back(hover ? "enter" : "leave");
}

// One report of the drag handler: what happened, and the object under the pointer at that time.
struct DROP {
    int event;
    WM_SCREEN_OBJECT *target;
};
std::vector<DROP> drops;

int record_drag(WM_BUTTON *, WM_SCREEN_OBJECT *target, int, int, int event, intptr_t, intptr_t)
{
    drops.push_back({event, target});
    return PMC_NOTHING;
}

class ButtonTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        // Both lists are globals, so entries from the test before would otherwise be counted.
        events.clear();
        drops.clear();
        make_plain_style(&style, 0xFF406080, 0xFFFFFFFF);
    }
    WM_BUTTON *add_button(uint8_t mode, const char *tooltip = nullptr)
    {
        // The four numbers are inclusive edges: 20 to 99 by 20 to 49 makes a button 80 wide and 30
        // high. The tests use 30, 30 as a point inside and 5, 5 as one outside.
        auto *button = new WM_BUTTON(0, record_click, 20, 20, 99, 49, &style, "OK", tooltip, 0,
                                     mode);
        root->add_child(button, false);
        return button;
    }
    WM_STYLE_SET style;
};

TEST_F(ButtonTest, HoverPressAndReleaseReportInOrder)
{
    WM_BUTTON *button = add_button(BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    button->hover_callback = record_hover;
    // Starts outside, so that the next move is a real entry and "enter" is reported once.
    move_to(5, 5);
    EXPECT_EQ(monitor(), PMC_NOTHING);
    move_to(30, 30);
    EXPECT_EQ(monitor(), PMC_NOTHING);
    press_at(30, 30);
    EXPECT_EQ(monitor(), PMC_HANDLED);
    EXPECT_TRUE(button->is_down());
    EXPECT_TRUE(button->is_focused());
    release_left();
    EXPECT_EQ(monitor(), PMC_HANDLED);
    EXPECT_FALSE(button->is_down());
    move_to(5, 5);
    monitor();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "press", "release", "leave"}));
}

TEST_F(ButtonTest, ReleaseOutsideReportsOnlyWhenAskedFor)
{
    for (uint8_t mode : {BUTTON_ON_RELEASE, uint8_t(BUTTON_ON_RELEASE | BUTTON_ON_RELEASE_OUTSIDE)}) {
        SCOPED_TRACE(int(mode));
        events.clear();
        WM_BUTTON *button = add_button(mode);
        press_at(30, 30);
        monitor();
        move_to(150, 150);
        monitor();
        release_left();
        monitor();
        // Neither mode reports presses, so the list holds at most the release: none for the first
        // mode, one for the second.
        EXPECT_EQ(events.size(), mode == BUTTON_ON_RELEASE ? 0u : 1u);
        // The next pass puts its button in the same place, so this one must go first.
        root->remove_child(button, true, false);
    }
}

TEST_F(ButtonTest, AutoRepeatFirstAfter300MsThenEvery30)
{
    add_button(BUTTON_ON_REPEAT);
    press_at(30, 30);
    monitor();
    std::vector<uint64_t> repeat_times;
    // The virtual clock moves only when told to, so this is still the moment of the press.
    const uint64_t pressed_at = headless->virtual_time_ms();
    for (int step = 0; step < 100; ++step) {   // one second in 10 ms frames
        headless->advance_clock(10);
        events.clear();
        monitor();
        // The list is cleared before the pass, so an entry means a repeat in this very frame.
        if (!events.empty())
            repeat_times.push_back(headless->virtual_time_ms() - pressed_at);
    }
    ASSERT_GE(repeat_times.size(), 2u);
    EXPECT_EQ(repeat_times[0], 300u);
    for (size_t i = 1; i < repeat_times.size(); ++i)
        EXPECT_EQ(repeat_times[i] - repeat_times[i - 1], 30u) << i;
    // Repeats fall at 300, 330, 360 and so on up to 300 + 23 * 30 = 990 ms, which makes 24; the
    // next, at 1020, lies past the second that was run.
    EXPECT_EQ(repeat_times.size(), 24u);
    // A release after repeats is no click.
    events.clear();
    release_left();
    monitor();
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, TooltipShowsAfterTwoWholeSecondsAndHidesOnLeaving)
{
    WM_BUTTON *button = add_button(BUTTON_ON_RELEASE, "Saves the league");
    WM_SCRIPT *tooltip = button->get_tooltip();
    ASSERT_NE(tooltip, nullptr);
    // At 1234 ms this adds 766 and at exactly 3000 it adds 1000. Started on a boundary, the two
    // steps of 1000 below are exactly two whole seconds.
    headless->advance_clock(1000 - headless->virtual_time_ms() % 1000);   // on a whole second
    move_to(40, 30);
    monitor();
    EXPECT_FALSE(tooltip->visible);
    headless->advance_clock(1000);
    monitor();
    EXPECT_FALSE(tooltip->visible);
    headless->advance_clock(1000);
    monitor();
    EXPECT_TRUE(tooltip->visible);
    // The tooltip's left edge is at the pointer, and its bottom edge ends just above it.
    EXPECT_EQ(tooltip->x, 40);
    EXPECT_EQ(tooltip->y + tooltip->height, 30);
    EXPECT_TRUE(root->child_list().count > 1);   // drawn above the page
    move_to(5, 5);
    monitor();
    EXPECT_FALSE(tooltip->visible);
}

// A caption cut to fit its box shows its whole text as the tooltip; one
// that fits, or a button with a tooltip of its own, shows nothing more; a
// new caption that fits drops the made tooltip.
TEST_F(ButtonTest, ACutCaptionShowsItsWholeTextAsTheTooltip)
{
    const char *const NAME = "Luis Federico Blanckenberg";
    // shown is the tooltip text expected, or null for none. The box is 40 pixels wide, too narrow
    // for NAME.
    struct CASE {
        const char *caption, *own_tooltip, *shown;
    } const CASES[] = {{NAME, nullptr, NAME}, {"Hahn", nullptr, nullptr}, {NAME, "Pitcher", "Pitcher"}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.caption);
        auto *button = new WM_BUTTON(0, record_click, 20, 20, 59, 39, &style, c.caption, c.own_tooltip);
        root->add_child(button, false);
        // A pass with the pointer outside first, so that the move onto the button counts as
        // entering it.
        move_to(5, 5);
        monitor();
        move_to(30, 30);
        monitor();
        // The clock is not on a whole second here; three seconds cover two whole ones wherever it
        // stands.
        headless->advance_clock(3000);
        monitor();
        // Asked for only now, since a tooltip made from a cut caption need not exist when the
        // button is built.
        WM_SCRIPT *tooltip = button->get_tooltip();
        if (!c.shown) {
            EXPECT_EQ(tooltip, nullptr);
        } else {
            ASSERT_NE(tooltip, nullptr);
            EXPECT_TRUE(tooltip->visible);
            EXPECT_STREQ(tooltip->get_text(), c.shown);
        }
        // Only a made tooltip goes with the caption; one given by the caller is left out of this
        // check.
        if (!c.own_tooltip && c.shown) {
            button->set_caption("Hahn");
            EXPECT_EQ(button->get_tooltip(), nullptr);
        }
        // Gone under the pointer: no tooltip is handed over to the next one.
        root->remove_child(button, true, false);
    }
}

TEST_F(ButtonTest, TooltipNearTheRightEdgeEndsAtTheEdge)
{
    auto *button = new WM_BUTTON(0, record_click, SCREEN_WIDTH - 30, 20, SCREEN_WIDTH - 1, 49,
                                 &style, "X", "Simulate a day");
    root->add_child(button, false);
    move_to(SCREEN_WIDTH - 5, 30);
    monitor();
    headless->advance_clock(3000);
    monitor();
    WM_SCRIPT *tooltip = button->get_tooltip();
    ASSERT_TRUE(tooltip->visible);
    // Starting at the pointer, 5 pixels from the edge, the text would run off the screen, so the
    // tooltip is moved left until it ends at the last column.
    EXPECT_EQ(tooltip->x + tooltip->width, SCREEN_WIDTH);
}

// The top bar's Back arrow: no room above the pointer, so the tooltip goes
// below the button instead of over it.
TEST_F(ButtonTest, ATooltipWithoutRoomAboveGoesBelowTheButton)
{
    auto *button = new WM_BUTTON(0, record_click, 200, 2, 230, 22, &style, "<", "Back");
    root->add_child(button, false);
    move_to(210, 12);
    monitor();
    headless->advance_clock(3000);
    monitor();
    WM_SCRIPT *tooltip = button->get_tooltip();
    ASSERT_TRUE(tooltip->visible);
    // The button covers rows 2 to 22, so the tooltip may start at row 23 at the earliest.
    EXPECT_GT(tooltip->y, button->y + button->height - 1) << "over the button";
    EXPECT_GT(tooltip->y, 12) << "under the pointer";
}

TEST_F(ButtonTest, DisabledButtonIgnoresPresses)
{
    WM_BUTTON *button = add_button(BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    button->set_enabled(false);
    press_at(30, 30);
    // The callback would return PMC_HANDLED, so PMC_NOTHING already shows that it was not called.
    EXPECT_EQ(monitor(), PMC_NOTHING);
    release_left();
    EXPECT_EQ(monitor(), PMC_NOTHING);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->is_down());
}

TEST_F(ButtonTest, EnterOnTheFocusedButtonAndTheShortcutKeyClick)
{
    WM_BUTTON *focused = add_button(BUTTON_ON_RELEASE);
    auto *other = new WM_BUTTON(0, record_click, 120, 20, 199, 49, &style, "Sim", nullptr);
    other->set_shortcut_key('S');
    root->add_child(other, false);
    focused->take_focus();
    // Away from both buttons, so the clicks can come from the keys alone.
    move_to(300, 200);
    // Enter goes to the focused button and S to the other one by its shortcut. Both use the same
    // callback, so the same single entry is expected.
    for (int key : {VK_RETURN, int('S')}) {
        SCOPED_TRACE(key);
        events.clear();
        headless->set_key_held(key, true);
        monitor();
        headless->set_key_held(key, false);
        // As with the mouse, the click is reported in the pass that sees the key go up.
        EXPECT_EQ(monitor(), PMC_HANDLED);
        EXPECT_EQ(events, std::vector<std::string>{"release"});
    }
}

TEST_F(ButtonTest, CursorRequestsFollowTheState)
{
    WM_BUTTON *button = add_button(BUTTON_ON_RELEASE);
    move_to(30, 30);
    // Set to the arrow first, so the hover cursor found afterwards must have been requested during
    // this pass.
    manager->cursor_request = CURSOR_ARROW;
    monitor();
    EXPECT_EQ(manager->cursor_request, BUTTON_CURSOR_HOVER);
    press_at(30, 30);
    monitor();
    EXPECT_EQ(manager->cursor_request, BUTTON_CURSOR_PRESSED);
    release_left();
    monitor();
    // With a handler set, the button can be dragged, and hovering asks for another cursor.
    button->drag_handler = record_drag;
    move_to(31, 30);
    monitor();
    EXPECT_EQ(manager->cursor_request, BUTTON_CURSOR_DRAGGABLE);
}

TEST_F(ButtonTest, DraggedOntoATargetFiresTheDragEvents)
{
    WM_BUTTON *button = add_button(BUTTON_ON_RELEASE);
    button->drag_handler = record_drag;
    // Covers 200 to 279 by 100 to 179, so the drop at 240, 140 lands inside it.
    auto *target = new TEST_BOX(200, 100, 80, 80, 0xFF00FF00);
    root->add_child(target, false);

    press_at(30, 30);
    monitor();
    move_to(100, 80);
    monitor();
    EXPECT_TRUE(button->is_dragging());
    // Gripped 10 pixels from its left edge, the button keeps that distance: 100 - 10 = 90.
    EXPECT_EQ(button->x, 90);   // follows the pointer
    EXPECT_EQ(manager->cursor_request, BUTTON_CURSOR_DRAGGING);
    move_to(240, 140);
    monitor();
    release_left();
    monitor();
    // The moves in between report nothing; only the start and the drop do.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].event, DRAG_STARTED);
    EXPECT_EQ(drops[1].event, DRAG_DROPPED_ON_OTHER);
    EXPECT_EQ(drops[1].target, target);
    EXPECT_EQ(button->x, 20);   // back in place
    EXPECT_TRUE(events.empty());   // a drag is no click

    // Dragged away and back over itself.
    drops.clear();
    press_at(30, 30);
    monitor();
    move_to(120, 30);
    monitor();
    // 35, 32 lies within the place the button was dragged from, 20 to 99 by 20 to 49.
    move_to(35, 32);
    monitor();
    release_left();
    monitor();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1].event, DRAG_DROPPED_OVER_ITSELF);
}

// A player's row dragged out of its list over the page next to it: the
// row's picture follows the pointer over the objects drawn after it, and
// goes with the drop.
TEST_F(ButtonTest, ADraggedButtonIsDrawnOverWhatLiesUnderThePointer)
{
    WM_BUTTON *button = add_button(BUTTON_ON_RELEASE);
    button->drag_handler = record_drag;
    auto *later = new TEST_BOX(150, 100, 120, 80, 0xFF00FF00);   // drawn after the button
    root->add_child(later, false);
    // Sets the alpha bits, so only the colour of the pixel is compared.
    const auto screen_at = [](int px, int py) { return *wm_toolkit.target_image->pixel_address(px, py) | 0xFF000000u; };
    press_at(30, 30);
    monitor();
    // Brings the button to 190, 130, wholly inside the green box, which would cover it in the
    // normal drawing order.
    move_to(200, 140);
    monitor();
    ASSERT_TRUE(button->is_dragging());
    render_dirty_rects(manager);
    EXPECT_EQ(screen_at(button->x + 2, button->y + 2), 0xFF406080u) << "the box drew over the dragged button";
    release_left();
    monitor();
    render_dirty_rects(manager);
    // 195, 135 was under the dragged button, so green here means the box was drawn again after the
    // drop.
    EXPECT_EQ(screen_at(195, 135), 0xFF00FF00u) << "the picture stays after the drop";
    EXPECT_EQ(wm_toolkit.dragged_object, nullptr);
}

// A row of a grid being dragged follows the pointer through the frames:
// the grid's placing of its cells leaves it where the pointer has it, and
// puts it back in its cell once it is let go.
TEST_F(ButtonTest, ADraggedGridRowFollowsThePointerThroughTheFrames)
{
    auto *grid = new WM_GRID(10, 10, 209, 109, 20, 1, nullptr, &style, &style);
    root->add_child(grid, false);
    auto *row = new WM_BUTTON(0, record_click, 0, 0, 9, 9, &style, "Player", nullptr, 0, BUTTON_ON_RELEASE);
    row->drag_handler = record_drag;
    ASSERT_NE(grid->set_cell(0, 1, row), nullptr);
    // The grid gives the cell its place during a frame, so the size and position passed to the
    // constructor do not count and home is read afterwards.
    manager->frame();
    const int home_x = row->x, home_y = row->y;
    press_at(home_x + 5, home_y + 5);
    monitor();
    // Gripped at 5, 5 within the row, a pointer at 60, 150 from home puts the row at 55, 145 from
    // home, which is below the grid's bottom edge.
    move_to(home_x + 60, home_y + 150);
    monitor();
    ASSERT_TRUE(row->is_dragging());
    // More than one frame, because the grid places its cells again as frames run and must leave
    // this one alone.
    for (int frame = 0; frame < 3; ++frame)
        manager->frame();
    EXPECT_EQ(row->x, home_x + 55);
    EXPECT_EQ(row->y, home_y + 145);
    release_left();
    monitor();
    // The way back into the cell is the grid's work, so it takes a frame after the release.
    manager->frame();
    EXPECT_EQ(row->x, home_x);
    EXPECT_EQ(row->y, home_y);
}

TEST_F(ButtonTest, SetCaptionWithGrowWidensToTheText)
{
    WM_BUTTON *button = add_button(BUTTON_ON_RELEASE);
    // A null caption is refused and the old text stays.
    EXPECT_FALSE(button->set_caption(nullptr));
    EXPECT_STREQ(button->get_caption(), "OK");
    const std::string wide(40, 'W');
    ASSERT_TRUE(button->set_caption(wide.c_str(), true));
    EXPECT_GT(button->width, 80);
    const int grown = button->width;
    ASSERT_TRUE(button->set_caption("a", true));
    EXPECT_EQ(button->width, grown);   // never narrows
}

}  // namespace
