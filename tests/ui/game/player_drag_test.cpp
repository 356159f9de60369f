// player_drag_test.cpp - a dragged player name marks the drag as running
// until it is let go, hands one drop with its player and values to the
// installed hook, and changes nothing without one.
#include "ui/game/player_drag.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/widget_fixture.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"

namespace {

struct DROP {
    WM_SCREEN_OBJECT *target;
    int32_t player_id;
    intptr_t value, data;
    int dx, dy;
};
std::vector<DROP> drops;

int count_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
               intptr_t data, int dx, int dy)
{
    drops.push_back({target, player_id, value, data, dx, dy});
    return 5;
}

class PlayerDragTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        drops.clear();
        drag_in_progress = false;
        make_plain_style(&style, 0xFFFFFFFF, 0xFF000000);
        name = new WM_BUTTON(-1005, nullptr, 20, 20, 119, 39, &style, "Alan Abbott");
        root->add_child(name, false);
        target = new WM_SCRIPT(&style, 200, 150, 299, 229, "");
        root->add_child(target, false);
        enable_player_drag(name, 42, 7, -1);
    }
    void TearDown() override
    {
        install_ui_game_hooks({});
        drag_in_progress = false;
        WIDGET_TEST::TearDown();
    }
    // Pressed on the name, moved to (x, y), let go; returns the code of the
    // release pass. in_drag says whether the drag ran while moving.
    int drag_to(int px, int py, bool *in_drag)
    {
        press_at(30, 30);
        monitor();
        move_to(px - 10, py - 10);
        monitor();
        move_to(px, py);
        monitor();
        *in_drag = drag_in_progress;
        release_left();
        return monitor();
    }

    WM_STYLE_SET style;
    WM_BUTTON *name = nullptr;
    WM_SCRIPT *target = nullptr;
};

TEST_F(PlayerDragTest, DropGoesToTheHookOnceWithThePlayerAndValues)
{
    UI_GAME_HOOKS hooks;
    hooks.player_dropped = count_drop;
    install_ui_game_hooks(hooks);
    EXPECT_FALSE(drag_in_progress);
    bool in_drag = false;
    EXPECT_EQ(drag_to(250, 190, &in_drag), 5);
    EXPECT_TRUE(in_drag);
    EXPECT_FALSE(drag_in_progress);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].target, target);
    EXPECT_EQ(drops[0].player_id, 42);
    EXPECT_EQ(drops[0].value, 7);
    EXPECT_EQ(drops[0].data, -1);
    EXPECT_EQ(drops[0].dx, 220);
    EXPECT_EQ(drops[0].dy, 160);
    EXPECT_EQ(name->x, 20);   // the name snaps back

    // Let go over itself: the drag ends, nothing is dropped.
    drops.clear();
    press_at(30, 30);
    monitor();
    move_to(90, 30);
    monitor();
    move_to(32, 31);
    monitor();
    release_left();
    monitor();
    EXPECT_FALSE(drag_in_progress);
    EXPECT_TRUE(drops.empty());
}

TEST_F(PlayerDragTest, WithoutAHookADropChangesNothing)
{
    bool in_drag = false;
    EXPECT_EQ(drag_to(250, 190, &in_drag), 0);
    EXPECT_TRUE(in_drag);
    EXPECT_FALSE(drag_in_progress);
    EXPECT_EQ(name->x, 20);
    EXPECT_EQ(name->y, 20);
}

TEST_F(PlayerDragTest, ANameLetGoPastTheAreasEdgeEndsItsDrag)
{
    // The name lies wholly outside the 320 x 240 area when it is let go.
    bool in_drag = false;
    drag_to(330, 250, &in_drag);
    EXPECT_TRUE(in_drag);
    EXPECT_FALSE(drag_in_progress);
    EXPECT_FALSE(name->is_dragging());
    EXPECT_EQ(name->x, 20);
}

TEST_F(PlayerDragTest, ANameDeletedWhileDraggedEndsTheDrag)
{
    press_at(30, 30);
    monitor();
    move_to(200, 150);
    monitor();
    ASSERT_TRUE(drag_in_progress);
    root->remove_child(name, true, false);
    EXPECT_FALSE(drag_in_progress);
}

}  // namespace
