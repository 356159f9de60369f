// screen_object_test.cpp - the tree's hit testing, the link callback's
// clicks, the area test of the input pass and the dialog stack's removal.
#include "ui/toolkit/screen_object.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/wm_manager.h"

namespace {

// Global because the callback is a plain function without access to the fixture; SetUp() sets it
// back to 0.
int link_fires = 0;
// Returns the link's first word as the result code. A test that puts PMC_HANDLED there can
// therefore see from monitor()'s result whether the callback ran in that pass.
int count_link(WM_SCREEN_OBJECT *, intptr_t word_1, intptr_t)
{
    ++link_fires;
    return static_cast<int>(word_1);
}

class ScreenObjectTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        link_fires = 0;
        // The root belongs to its area; the fixture only borrows it. It exists only after the base
        // SetUp().
        root = manager->areas[AREA_CONTENT].root.get();
        root->show(false);
        // The tests call the root's passes directly, so the current area is set by hand.
        manager->current_area = &manager->areas[AREA_CONTENT];
    }
    WM_MANAGER *root = nullptr;
};

TEST_F(ScreenObjectTest, LaterChildWinsTheHitButEarlierOneMonitorsFirst)
{
    auto *under = new TEST_BOX(10, 10, 50, 50, 0xFFFF0000);
    auto *over = new TEST_BOX(30, 30, 50, 50, 0xFF00FF00);
    root->add_child(under, false);
    root->add_child(over, false);
    // The point lies in both boxes, 10 to 59 and 30 to 79, and the one added later is on top. At
    // 15, 15 only the first is hit, and at 5, 5 no child is, so the root itself answers.
    EXPECT_EQ(root->object_at_point(40, 40), over);
    EXPECT_EQ(root->object_at_point(15, 15), under);
    EXPECT_EQ(root->object_at_point(5, 5), root);
    EXPECT_EQ(manager->object_at_screen_point(40, 40), over);
    over->hide(false, false);
    EXPECT_EQ(root->object_at_point(40, 40), under);
    over->show(false);

    // Input runs in the order of adding, the reverse of hit testing. A code from the first box
    // ends the pass, so the second is not asked.
    under->press_code = PMC_REBUILD_PAGE;
    over->press_code = PMC_HANDLED;
    press_at(40, 40);
    EXPECT_EQ(root->monitor(), PMC_REBUILD_PAGE);
    EXPECT_EQ(over->monitor_calls, 0);
}

TEST_F(ScreenObjectTest, LinkCallbackFiresOnPressAndReleaseAsItsModeSays)
{
    // Mode 0 fires on the press, 1 on the release and 2 on both, so the callback runs once, once
    // and twice.
    for (uint32_t mode : {0u, 1u, 2u}) {
        SCOPED_TRACE(mode);
        auto *link = new TEST_BOX(10, 10, 50, 20, 0xFFFFFFFF);
        link->link_callback = count_link;
        link->link_word_1 = PMC_HANDLED;
        link->click_mode = mode;
        root->add_child(link, false);
        link_fires = 0;
        headless->inject_mouse_move(20, 15);
        headless->inject_button(2, true);
        pump();
        EXPECT_EQ(root->monitor(), mode == 1 ? PMC_NOTHING : PMC_HANDLED);
        // The press captures the link in every mode, even where the callback has already fired,
        // and the release lets it go.
        EXPECT_EQ(wm_toolkit.captured_object, link);
        headless->inject_button(2, false);
        pump();
        EXPECT_EQ(root->monitor(), mode == 0 ? PMC_NOTHING : PMC_HANDLED);
        EXPECT_EQ(link_fires, mode == 2 ? 2 : 1);
        EXPECT_EQ(wm_toolkit.captured_object, nullptr);
        // Deletes the link, so the next mode starts with a single fresh one at the same place.
        root->remove_child(link, true, false);
    }
}

TEST_F(ScreenObjectTest, CtrlEnterOnTheFocusedObjectIsARightClickInItsMiddle)
{
    auto *link = new TEST_BOX(100, 100, 40, 20, 0xFFFFFFFF, true);
    link->link_callback = count_link;
    link->link_word_1 = PMC_HANDLED;
    // Firing on the release only makes the two halves of the click visible: the first pass returns
    // nothing, the second PMC_HANDLED.
    link->click_mode = 1;
    root->add_child(link, false);
    link->take_focus();
    headless->inject_mouse_move(5, 5);   // far from the object
    pump();
    headless->set_key_held(VK_CONTROL, true);
    headless->set_key_held(VK_RETURN, true);
    // Holding the keys counts as the press and captures the link, although the pointer is at 5, 5
    // and the link starts at 100, 100.
    EXPECT_EQ(root->monitor(), PMC_NOTHING);
    EXPECT_EQ(wm_toolkit.captured_object, link);
    headless->set_key_held(VK_RETURN, false);
    EXPECT_EQ(root->monitor(), PMC_HANDLED);
    EXPECT_EQ(link_fires, 1);
}

TEST_F(ScreenObjectTest, ObjectsOutsideTheAreaGetNoPassesUnlessTheirLevelIsNegative)
{
    auto *inside = new TEST_BOX(10, 10, 10, 10, 0xFFFFFFFF);
    auto *outside = new TEST_BOX(400, 10, 10, 10, 0xFFFFFFFF);
    root->add_child(inside, false);
    root->add_child(outside, false);
    root->monitor();
    root->update(false);
    EXPECT_EQ(inside->monitor_calls, 1);
    EXPECT_EQ(inside->update_calls, 1);
    EXPECT_EQ(outside->monitor_calls, 0);
    EXPECT_EQ(outside->update_calls, 0);
    // A negative level skips the area test, so the same box at x 400 now gets both passes; its
    // counts go from 0 to 1.
    outside->set_input_level(-1);
    root->monitor();
    root->update(false);
    EXPECT_EQ(outside->monitor_calls, 1);
    EXPECT_EQ(outside->update_calls, 1);
}

TEST_F(ScreenObjectTest, DialogAskingForRemovalGoesTheSameFramePersistentOnesStay)
{
    for (bool is_persistent : {false, true}) {
        SCOPED_TRACE(is_persistent);
        auto *dialog = new TEST_BOX(50, 50, 100, 100, 0xFF000000);
        // A persistent object outlives its removal; one that is not persistent is deleted by it.
        dialog->persistent = is_persistent ? 1 : 0;
        dialog->update_code = PMC_REMOVE_FROM_DIALOG_STACK;
        add_dialog_to_screen(dialog, root, false);
        EXPECT_EQ(dialog->input_level, -2 - AREA_CONTENT);
        EXPECT_EQ(get_top_dialog_input_level(), -2 - AREA_CONTENT);
        EXPECT_EQ(get_dialog_count(), 1);
        // A page object below gets no input while the dialog shows.
        auto *below = new TEST_BOX(0, 0, 10, 10, 0xFFFFFFFF);
        root->add_child(below, false);
        root->monitor();
        EXPECT_EQ(below->monitor_calls, 0);
        EXPECT_EQ(dialog->monitor_calls, 1);
        // The dialog's removal code is used up by this pass and does not reach the caller.
        EXPECT_EQ(root->update(true), PMC_NOTHING);
        EXPECT_FALSE(is_on_dialog_stack(dialog));
        // Only here may the test read through the pointer, since the other dialog is already
        // deleted. The persistent one is hidden, back at level 0, and the test's to delete.
        if (is_persistent) {
            EXPECT_FALSE(dialog->visible);
            EXPECT_EQ(dialog->input_level, 0);
            delete dialog;
        }
        root->remove_child(below, true, false);
    }
}

TEST_F(ScreenObjectTest, RemovingChildrenDeletesAllButPersistentOnes)
{
    auto *kept = new TEST_BOX(0, 0, 10, 10, 0xFFFFFFFF);
    kept->persistent = 1;
    root->add_child(kept, false);
    root->add_child(new TEST_BOX(20, 0, 10, 10, 0xFFFFFFFF), false);
    auto *moved = new TEST_BOX(5, 5, 10, 10, 0xFFFFFFFF);
    root->add_child(moved, false);
    // Children keep screen coordinates, so moving the parent shifts them by the same amount: 5 +
    // 10 = 15 and 5 + 20 = 25.
    root->move_to(10, 20);
    EXPECT_EQ(moved->x, 15);
    EXPECT_EQ(moved->y, 25);
    remove_all_children(root, false, true);
    EXPECT_EQ(root->child_list().count, 0);
    EXPECT_FALSE(kept->visible);
    // No longer in the tree, but still alive and now owned by the test.
    delete kept;
}

}  // namespace
