// focus_test.cpp - Tab moves the keyboard focus through the areas, or only
// through the top dialog while one shows; lost objects hand the focus on.
#include "ui/toolkit/page_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/input.h"
#include "support/screen_fixture.h"

namespace {

// Puts two focusable boxes in each of two areas and checks which object holds the focus after Tab,
// Shift+Tab, Ctrl+Tab, the opening of a dialog, or the loss of the focused object. SetUp() fills
// the area roots, tab() injects one key and runs one frame, and focused() reads the outcome. A
// frame has to run before the first tab(), since that frame gives the first box the focus. The
// grid test adds cells that are in no root's child list.
class FocusTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        for (int k : {AREA_TOP_BAR, AREA_CONTENT}) {
            WM_MANAGER *root = manager->areas[k].root.get();
            root->show(false);
            for (int i = 0; i < 2; ++i) {
                boxes[k][i] = new TEST_BOX(10 + 40 * i, 10 + 100 * k, 30, 20, 0xFFFFFFFF, true);
                root->add_child(boxes[k][i], false);
            }
        }
        // Not focusable, and last among the content area's children, so a backward wrap has to
        // skip it to land on boxes[AREA_CONTENT][1].
        root(AREA_CONTENT)->add_child(new TEST_BOX(200, 200, 10, 10, 0xFFFFFFFF), false);
    }

    WM_MANAGER *root(int k) { return manager->areas[k].root.get(); }

    void tab(bool shift = false, bool ctrl = false)
    {
        // The modifiers go down before the Tab is injected and come up only after the frame, so
        // the key is handled with them held and the next tab() starts without them.
        headless->set_key_held(VK_SHIFT, shift);
        headless->set_key_held(VK_CONTROL, ctrl);
        headless->inject_key(VK_TAB);
        pump();
        manager->frame();
        headless->set_key_held(VK_SHIFT, false);
        headless->set_key_held(VK_CONTROL, false);
    }

    WM_SCREEN_OBJECT *focused() { return wm_toolkit.focused_object; }

    TEST_BOX *boxes[3][2] = {};
};

TEST_F(FocusTest, TabWalksForwardAndBackAndCtrlTabChangesArea)
{
    manager->frame();   // nothing focused: the first object takes it
    EXPECT_EQ(focused(), boxes[AREA_TOP_BAR][0]);
    tab();
    EXPECT_EQ(focused(), boxes[AREA_TOP_BAR][1]);
    tab();
    EXPECT_EQ(focused(), boxes[AREA_CONTENT][0]);
    tab(true);
    EXPECT_EQ(focused(), boxes[AREA_TOP_BAR][1]);
    tab(true);
    tab(true);   // wraps to the last one
    EXPECT_EQ(focused(), boxes[AREA_CONTENT][1]);
    tab(false, true);   // next visible area from the content area: the top bar
    EXPECT_EQ(focused(), boxes[AREA_TOP_BAR][0]);
    // Going backward too, an area change lands on the first box of the area, not on its last.
    tab(true, true);
    EXPECT_EQ(focused(), boxes[AREA_CONTENT][0]);
}

TEST_F(FocusTest, WithADialogTabStaysInsideItAndCtrlTabDoesNothing)
{
    manager->frame();
    auto *dialog = new TEST_BOX(100, 100, 150, 100, 0xFF000000);
    auto *first = new TEST_BOX(110, 110, 20, 20, 0xFFFFFFFF, true);
    auto *second = new TEST_BOX(140, 110, 20, 20, 0xFFFFFFFF, true);
    dialog->add_child(first, false);
    dialog->add_child(second, false);
    add_dialog_to_screen(dialog, root(AREA_CONTENT), false);
    // The focused object below the dialog is no longer monitored.
    manager->frame();
    EXPECT_EQ(focused(), first);
    tab(false, true);
    EXPECT_EQ(focused(), first);
    tab();
    EXPECT_EQ(focused(), second);
    tab();
    EXPECT_EQ(focused(), first);
}

TEST_F(FocusTest, HiddenOrDeletedFocusMovesOnOrEnds)
{
    manager->frame();
    tab();
    tab();
    ASSERT_EQ(focused(), boxes[AREA_CONTENT][0]);
    // After hiding, the next frame passes the focus on; the removal further down ends it at once,
    // with no frame between.
    boxes[AREA_CONTENT][0]->hide(false, false);
    manager->frame();
    EXPECT_EQ(focused(), boxes[AREA_CONTENT][1]);
    root(AREA_CONTENT)->remove_child(boxes[AREA_CONTENT][1], true, false);
    EXPECT_EQ(focused(), nullptr);
    remove_all_children(root(AREA_TOP_BAR), false, true);
    // What is left is a hidden box and an unfocusable one, so this frame finds no taker.
    manager->frame();
    EXPECT_EQ(focused(), nullptr);
}

}  // namespace

namespace {

// A grid whose cells are objects of its own, not children.
class CELL_GRID : public TEST_BOX {
public:
    CELL_GRID() : TEST_BOX(150, 150, 100, 50, 0xFF000000)
    {
        flags |= WMF_GRID;
        for (int i = 0; i < 3; ++i)
            cells[i] = std::make_unique<TEST_BOX>(150 + 30 * i, 150, 25, 20, 0xFFFFFFFF, true);
    }
    WM_SCREEN_OBJECT *get_focus_cell(int32_t index) override
    {
        return index >= 0 && index < 3 ? cells[index].get() : nullptr;
    }
    // Owned here, so the cells die with the grid; they are reached through get_focus_cell(), which
    // gives null outside 0 to 2.
    std::unique_ptr<TEST_BOX> cells[3];
};

TEST_F(FocusTest, GridCellsJoinTheWalkAfterTheGrid)
{
    remove_all_children(root(AREA_TOP_BAR), false, true);
    auto *grid = new CELL_GRID();
    root(AREA_CONTENT)->add_child(grid, false);
    manager->frame();
    ASSERT_EQ(focused(), boxes[AREA_CONTENT][0]);
    tab();
    // From the second box the walk passes the plain box and the grid itself, neither focusable,
    // and stops at cell 0.
    tab();
    EXPECT_EQ(focused(), grid->cells[0].get());
    tab();
    EXPECT_EQ(focused(), grid->cells[1].get());
    tab(true);
    tab(true);
    EXPECT_EQ(focused(), boxes[AREA_CONTENT][1]);
    grid->cells[1]->take_focus();
    root(AREA_CONTENT)->remove_child(grid, true, false);   // the cells go too
    EXPECT_EQ(focused(), nullptr);
}

}  // namespace
