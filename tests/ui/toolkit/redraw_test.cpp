// redraw_test.cpp - presenting only the dirty rectangles shows what a full
// redraw shows, and a frame without change draws and presents nothing.
#include "ui/toolkit/dirty_rects.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/image.h"
#include "support/screen_fixture.h"

namespace {

// A page of a few overlapping boxes in the content area.
class BOX_PAGE : public WM_PAGE_BASE {
public:
    explicit BOX_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1) {}
    // The boxes exist only once this has run, so a test installs its page before it touches
    // boxes[].
    void create(PAGE_MANAGER *) override
    {
        // The last colour has an alpha of 0x80: what lies under that box shows through and has to
        // be redrawn with it.
        const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0x80FF00FF};
        for (int i = 0; i < 5; ++i) {
            // Steps of 50 by 25 with a size of 70 by 60 make neighbours overlap by 20 by 35
            // pixels. Box 0 covers x 20 to 89 and box 1 starts at x 70, y 55.
            boxes[i] = new TEST_BOX(20 + i * 50, 30 + i * 25, 70, 60, colours[i]);
            add_child(boxes[i], false);
        }
    }
    // Plain pointers into the tree, which owns the boxes; one removed with deletion leaves its
    // pointer here dangling.
    TEST_BOX *boxes[5] = {};
};

class RedrawTest : public SCREEN_TEST {};

TEST_F(RedrawTest, PresentedDirtyRectanglesEqualAFullRedraw)
{
    auto *page = new BOX_PAGE(manager);
    page->install(1);
    manager->frame();
    // The steps build on each other and must keep their order: box 1 is hidden in the second and
    // comes back in the fifth, and box 0 is deleted last because nothing may use it afterwards.
    const std::vector<std::function<void()>> changes = {
        [&] { page->boxes[0]->move_to(150, 100); },
        [&] { page->boxes[1]->hide(false, false); },
        [&] { page->boxes[2]->fill_colour = 0xFF808080, page->boxes[2]->show(false); },
        [&] { page->boxes[3]->resize(20, 140, false); },
        [&] { page->boxes[1]->show(false), page->boxes[4]->move_to(-30, 200); },
        [&] { page->remove_child(page->boxes[0], true, false); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        manager->frame();
        // Taken before the full redraw. If a change failed to mark some area, the old pixels would
        // still be in this copy and differ from the redrawn screen.
        const std::vector<uint32_t> presented = presented_copy(headless);
        redraw_screen();
        // Stops at the first difference, since later steps start from this state.
        ASSERT_EQ(presented, screen_copy());
    }
}

TEST_F(RedrawTest, AFrameWithoutChangeDrawsAndPresentsNothing)
{
    auto *page = new BOX_PAGE(manager);
    page->install(1);
    manager->frame();
    // A second frame before the counts are read, so that anything still marked during the first
    // one is already drawn.
    manager->frame();
    const uint64_t presents = headless->present_count();
    const int draws = page->boxes[0]->draw_calls;
    for (int i = 0; i < 5; ++i)
        manager->frame();
    EXPECT_EQ(headless->present_count(), presents);
    EXPECT_EQ(page->boxes[0]->draw_calls, draws);

    // One change redraws only what it touches.
    page->boxes[4]->show(false);
    manager->frame();
    EXPECT_EQ(headless->present_count(), presents + 1);
    // Box 4 starts at x 220 and y 130, box 0 ends at x 89 and y 89, so the dirty area does not
    // reach box 0.
    EXPECT_EQ(page->boxes[0]->draw_calls, draws);
    EXPECT_GT(page->boxes[4]->draw_calls, 0);
}

// Needs no screen fixture: the list is a global that is filled directly. It is emptied before each
// case and at the end, so nothing leaks into other tests.
TEST(DirtyList, MergesNearbyRectanglesAndBoundsItsLength)
{
    reset_dirty_list();
    struct CASE {
        const char *name;
        DIRTY_RECT first, second;   // top, left, right, bottom
        int count;
    };
    // Two rectangles merge when the gap between their edges is below 32, across as well as down:
    // 41 - 10 = 31 gives one entry, 42 - 10 = 32 leaves two.
    const CASE cases[] = {
        {"inside", {10, 10, 100, 100}, {20, 20, 50, 50}, 1},
        {"31 apart", {0, 0, 10, 10}, {0, 41, 60, 10}, 1},
        {"32 apart", {0, 0, 10, 10}, {0, 42, 60, 10}, 2},
        {"below", {0, 0, 10, 10}, {42, 0, 10, 60}, 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        reset_dirty_list();
        // The call takes left before top, while the struct stores top first, so the fields are
        // passed by name.
        add_screen_dirty_rect(c.first.left, c.first.top, c.first.right, c.first.bottom);
        add_screen_dirty_rect(c.second.left, c.second.top, c.second.right, c.second.bottom);
        EXPECT_EQ(dirty_list.count, c.count);
    }
    // A merge that reaches a third entry takes it in too.
    reset_dirty_list();
    // The first two are 90 apart and stay separate. The third lies 20 from each: joined with the
    // first it spans 0 to 80, which is now only 20 from 100, so all three end as 0 to 110.
    add_screen_dirty_rect(0, 0, 10, 10);
    add_screen_dirty_rect(100, 0, 110, 10);
    add_screen_dirty_rect(30, 0, 80, 10);
    ASSERT_EQ(dirty_list.count, 1);
    EXPECT_EQ(dirty_list.entries[0].left, 0);
    EXPECT_EQ(dirty_list.entries[0].right, 110);

    // 128 separate entries; the 129th grows entry 0.
    reset_dirty_list();
    // A grid of 16 columns with 5 pixel rectangles every 100 pixels; the gaps of 95 are too wide
    // for any merge.
    for (int i = 0; i < MAX_DIRTY_RECTS; ++i)
        add_screen_dirty_rect((i % 16) * 100, (i / 16) * 100, (i % 16) * 100 + 5,
                              (i / 16) * 100 + 5);
    ASSERT_EQ(dirty_list.count, MAX_DIRTY_RECTS);
    // Far from every entry, so it cannot merge by nearness, and the list is full. Entry 0 grows
    // from 0..5 to 0..3005 while its top stays 0.
    add_screen_dirty_rect(3000, 3000, 3005, 3005);
    EXPECT_EQ(dirty_list.count, MAX_DIRTY_RECTS);
    EXPECT_EQ(dirty_list.entries[0].right, 3005);
    EXPECT_EQ(dirty_list.entries[0].top, 0);
    reset_dirty_list();
}

TEST_F(RedrawTest, InvalidateClipsToTheScreenAndSkipsOtherWindows)
{
    reset_dirty_list();
    TEST_BOX far(5000, 10, 20, 20, 0xFFFFFFFF);
    invalidate(&far);
    // Ends at -50 + 40 - 1 = -11, so no pixel of it is on the screen.
    TEST_BOX outside(-50, -50, 40, 40, 0xFFFFFFFF);
    invalidate(&outside);
    // An empty rectangle: its right edge, 5, lies before its left edge, 10.
    invalidate_rect(10, 10, 5, 20);
    EXPECT_EQ(dirty_list.count, 0);
    // Would reach x 339 and y 269; the entry stops at the last pixel of the screen, as its edges
    // are inclusive.
    TEST_BOX edge(300, 230, 40, 40, 0xFFFFFFFF);
    invalidate(&edge);
    ASSERT_EQ(dirty_list.count, 1);
    EXPECT_EQ(dirty_list.entries[0].right, SCREEN_WIDTH - 1);
    EXPECT_EQ(dirty_list.entries[0].bottom, SCREEN_HEIGHT - 1);
}

TEST_F(RedrawTest, ChangesDuringTheRedrawWaitForTheNextFrame)
{
    // A box that moves a neighbour while it draws.
    class MOVING_BOX : public TEST_BOX {
    public:
        using TEST_BOX::TEST_BOX;
        // Marks the neighbour as dirty while the list is being worked through, which is the case
        // under test.
        void draw() override
        {
            TEST_BOX::draw();
            if (other)
                other->show(false);
        }
        TEST_BOX *other = nullptr;
    };
    auto *root = manager->areas[AREA_CONTENT].root.get();
    root->show(false);
    auto *mover = new MOVING_BOX(0, 0, 20, 20, 0xFFFFFFFF);
    auto *other = new TEST_BOX(200, 200, 20, 20, 0xFF00FF00);
    root->add_child(mover, false);
    root->add_child(other, false);
    mover->other = other;
    // Adding the boxes may have marked them, so the list is emptied and only the mover is put in.
    // Otherwise the neighbour could be drawn for that reason.
    reset_dirty_list();
    invalidate(mover);
    render_dirty_rects(manager);
    EXPECT_EQ(dirty_list.count, 0);
    // The neighbour at 200, 200 lies far from the mover's 20 by 20 pixels, so only its own show()
    // during the pass could have caused a draw.
    EXPECT_EQ(other->draw_calls, 0);
}

}  // namespace
