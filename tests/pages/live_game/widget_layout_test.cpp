// widget_layout_test.cpp - the broadcast view's widget sizes and the
// automatic layout over view sizes.
#include "pages/live_game/views/widget_layout.h"

#include <gtest/gtest.h>

#include "app/local_user.h"

namespace {

// Runs the automatic layout once on construction and keeps the result for the checks. The layout
// points into this object's own user and stretch members, so a copy would still point at the
// original; build it in place.
struct LAID_OUT {
    LOCAL_USER user;
    // One entry for each column, -1 while no widget in that column is stretched.
    int16_t stretch[3] = {-1, -1, -1};
    WIDGET_LAYOUT layout;

    LAID_OUT(int width, int height)
    {
        layout.view_width = width;
        layout.view_height = height;
        layout.user = &user;
        layout.stretch_widgets = stretch;
        auto_layout(layout);
    }
    // Passes the size that auto_layout stored in the user, so these two give the stretched measure
    // where a widget is stretched.
    int width(int widget) { return widget_layout_width(layout, user.widget_size[widget], widget); }
    int height(int widget) { return widget_layout_height(layout, user.widget_size[widget], widget); }
};

} // namespace

TEST(WidgetLayout, ViewSizesGiveTheFieldSizeWidthAndColumns)
{
    struct CASE {
        int width, height;
        int field_size, field_width;
        int right_column_last;   // -1: no right column
    };
    // Stretched, the field takes the view less 764: 1024 gives 642, 1568 gives 804 and 1920 gives
    // 1156. One pixel more than 1568 moves it up to size 2 at its fixed 803, which is why the
    // width drops by one there.
    const CASE cases[] = {
        {1024, 768, 1, 642, -1},
        {1568, 1000, 1, 804, WIDGET_LINEUP_DEFENSE},
        {1569, 1000, 2, 803, WIDGET_LINEUP_DEFENSE},
        {1920, 1080, 3, 1156, WIDGET_OUT_OF_TOWN_SCORES},
        {1920, 700, 3, 707, 0},   // short: the field narrows so 170 pixels stay below it
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        LAID_OUT laid(c.width, c.height);
        EXPECT_EQ(laid.user.widget_size[WIDGET_FIELD], c.field_size);
        EXPECT_EQ(laid.user.widget_x[WIDGET_FIELD], 382);
        EXPECT_EQ(laid.stretch[1], WIDGET_CONTROLS);
        EXPECT_EQ(laid.width(WIDGET_FIELD), c.field_width);
        // The widget's height includes 24 pixels that are not part of the picture.
        const int field_picture_height = laid.height(WIDGET_FIELD) - 24;
        EXPECT_GE(c.height - field_picture_height, 170);
        EXPECT_EQ(laid.user.widget_y[WIDGET_CONTROLS], laid.height(WIDGET_FIELD) + 2);
        // A 0 in the table leaves the right column's last widget unchecked for that case.
        if (c.right_column_last != 0) {
            EXPECT_EQ(laid.stretch[2], c.right_column_last);
        }
        // Every stretched widget ends 3 pixels above the bottom.
        for (int16_t widget : laid.stretch) {
            if (widget > 0) {
                EXPECT_EQ(laid.user.widget_y[widget] + laid.height(widget), c.height - 3)
                    << "widget " << widget;
            }
        }
    }
}

TEST(WidgetLayout, At1024By768TheControlsFillTheRestBelowTheField)
{
    LAID_OUT laid(1024, 768);
    EXPECT_EQ(laid.height(WIDGET_FIELD), 503);   // 3/4 of 639, rounded, + 24
    EXPECT_EQ(laid.user.widget_y[WIDGET_CONTROLS], 505);
    EXPECT_EQ(laid.width(WIDGET_CONTROLS), 642);
    // The field is 503 high and a gap of 2 follows, so the controls start at 505; with 3 pixels
    // kept free at the bottom, 260 remain.
    EXPECT_EQ(laid.height(WIDGET_CONTROLS), 768 - 505 - 3);
    EXPECT_EQ(laid.stretch[0], WIDGET_BATTER_INFO);
    // A negative size marks a widget that the layout has left out.
    for (int widget : {WIDGET_TEAM_INFO, WIDGET_PITCH_LOCATIONS, WIDGET_QUICKBOX_HOME,
                       WIDGET_QUICKBOX_VISITOR, WIDGET_LINEUP_DEFENSE, WIDGET_OUT_OF_TOWN_SCORES})
        EXPECT_LT(laid.user.widget_size[widget], 0) << "widget " << widget;
}

TEST(WidgetLayout, TheFieldGrowsOnlyWithRoomForAColumnBesideIt)
{
    // Size 2 is 803 wide and starts at 382, so it ends at 1185. That leaves 383 pixels in a view
    // of 1568 and the needed 384 in one of 1569.
    EXPECT_EQ(LAID_OUT(1568, 1200).user.widget_size[WIDGET_FIELD], 1);   // 383 < 384
    EXPECT_EQ(LAID_OUT(1569, 1200).user.widget_size[WIDGET_FIELD], 2);
}

TEST(WidgetLayout, AShortViewMovesTeamInfoExpandedToTheRightColumnsTop)
{
    LAID_OUT laid(1920, 700);
    // 384 is the field's left edge at 382 plus a gap of 2; with the field at 707 the column starts
    // at 1091.
    const int right = laid.width(WIDGET_FIELD) + 384;
    EXPECT_EQ(laid.user.widget_x[WIDGET_TEAM_INFO], right);
    EXPECT_EQ(laid.user.widget_y[WIDGET_TEAM_INFO], 0);
    EXPECT_EQ(laid.user.widget_size[WIDGET_TEAM_INFO], 1);
    // The expanded team info is 270 high, and the gap of 2 brings the next widget to 272.
    EXPECT_EQ(laid.user.widget_y[WIDGET_PITCH_LOCATIONS], 272);
}

TEST(WidgetLayout, ATallViewExpandsThePlayersAndFillsTheRightColumn)
{
    LAID_OUT laid(1920, 1080);   // 720 below the offence: room for both expanded
    EXPECT_EQ(laid.user.widget_size[WIDGET_PITCHER_INFO], 1);
    EXPECT_EQ(laid.user.widget_size[WIDGET_BATTER_INFO], 1);
    // The offence leaves 720 of 1080, so the pitcher starts at 360; his 330 pixels and the gap of
    // 2 give 692.
    EXPECT_EQ(laid.user.widget_y[WIDGET_BATTER_INFO], 692);
    EXPECT_EQ(laid.stretch[0], WIDGET_BATTER_INFO);
    EXPECT_EQ(laid.user.widget_x[WIDGET_TEAM_INFO], 1540);
    EXPECT_EQ(laid.user.widget_size[WIDGET_TEAM_INFO], 1);
    EXPECT_EQ(laid.user.widget_y[WIDGET_PITCH_LOCATIONS], 272);
    // From here each position is the one above plus that widget's height and 2: 272 + 240 + 2 =
    // 514, then 160 + 2 twice for 676 and 838.
    EXPECT_EQ(laid.user.widget_y[WIDGET_QUICKBOX_HOME], 514);
    EXPECT_EQ(laid.user.widget_y[WIDGET_QUICKBOX_VISITOR], 676);
    EXPECT_EQ(laid.user.widget_y[WIDGET_OUT_OF_TOWN_SCORES], 838);
    EXPECT_LT(laid.user.widget_size[WIDGET_LINEUP_DEFENSE], 0);   // 50 pixels left
}

TEST(WidgetLayout, ALeftColumnWithRoomTakesTeamInfoAndTheScores)
{
    LAID_OUT laid(1024, 1020);   // 356 below the batter
    EXPECT_EQ(laid.user.widget_x[WIDGET_TEAM_INFO], 0);
    EXPECT_EQ(laid.user.widget_size[WIDGET_TEAM_INFO], 0);
    // The room starts at 1020 - 356 = 664, and the unexpanded team info takes 160 and the gap 2,
    // which gives 826.
    EXPECT_EQ(laid.user.widget_y[WIDGET_OUT_OF_TOWN_SCORES], 826);
    EXPECT_EQ(laid.stretch[0], WIDGET_OUT_OF_TOWN_SCORES);
    EXPECT_EQ(laid.height(WIDGET_OUT_OF_TOWN_SCORES), 1020 - 826 - 3);
}

TEST(WidgetLayout, FixedSizesWithoutStretching)
{
    LOCAL_USER user;
    // With no stretched widget and no call to auto_layout, the functions must return their fixed
    // sizes whatever the view measures.
    int16_t stretch[3] = {-1, -1, -1};
    WIDGET_LAYOUT layout{1024, 768, &user, stretch};
    struct CASE {
        int widget, size, width, height;
    };
    // The field's picture keeps four by three inside its borders: 643 - 3 = 640 wide and 504 - 24
    // = 480 high. Size 0 measures the same as size 4, and widget 13 gets the column's width but no
    // height.
    const CASE cases[] = {
        {WIDGET_FIELD, 1, 643, 504},  {WIDGET_FIELD, 4, 1283, 984}, {WIDGET_FIELD, 0, 1283, 984},
        {WIDGET_CONTROLS, 2, 803, 224}, {WIDGET_PITCHER_INFO, 1, 380, 330},
        {WIDGET_TEAM_INFO, 1, 380, 270}, {WIDGET_OUT_OF_TOWN_SCORES, 1, 500, 500},
        {13, 0, 380, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "widget " << c.widget << " size " << c.size);
        EXPECT_EQ(widget_layout_width(layout, c.size, c.widget), c.width);
        EXPECT_EQ(widget_layout_height(layout, c.size, c.widget), c.height);
    }
}
