// check_box_test.cpp - the check box's part sizes, toggling by either part,
// set_checked and disabled boxes.
#include "ui/toolkit/check_box.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"

namespace {

// Clicks the two buttons that make up a check box, the box and its caption, and checks that either
// one flips the shared state and reports it once. toggles counts the reports, so a change made by
// code can be told from one made by a click.
int toggles = 0;
int count_toggle(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++toggles;
    return PMC_HANDLED;
}

class CheckBoxTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        toggles = 0;
        make_plain_style(&style, 0xFFFFFFFF, 0xFF000000);
    }
    void click(int px, int py)
    {
        // Moves the clock on, so that successive clicks do not share one time.
        headless->advance_clock(100);
        press_at(px, py);
        monitor();
        release_left();
        monitor();
    }
    WM_STYLE_SET style;
};

TEST_F(CheckBoxTest, SmallFontGetsTheSmallestBox)
{
    style.font_x_sz = 6;
    style.font_y_sz = 6;
    style.shading_type = 3;   // one-pixel frame
    WM_CHECK_BOX box(0, count_toggle, 10, 10, &style, "Fast");
    EXPECT_EQ(box.box_button()->width, 7);
    EXPECT_EQ(box.box_button()->height, 7);
    // The caption starts 10 + 3 pixels right of the left edge, at 23, and the same 13 count in the
    // total width.
    EXPECT_EQ(box.caption_button()->x, 10 + 10 + 3);
    EXPECT_EQ(box.width, box.caption_button()->width + 10 + 3);
}

TEST_F(CheckBoxTest, EitherPartTogglesAndReports)
{
    auto *box = new WM_CHECK_BOX(0, count_toggle, 10, 10, &style, "Use the designated hitter");
    root->add_child(box, false);
    EXPECT_STREQ(box->box_button()->get_caption(), " ");
    click(box->box_button()->x + 2, box->box_button()->y + 2);
    EXPECT_TRUE(box->is_checked());
    EXPECT_STREQ(box->box_button()->get_caption(), "X");
    EXPECT_TRUE(box->box_button()->is_active());
    click(box->caption_button()->x + 20, box->caption_button()->y + 3);
    EXPECT_FALSE(box->is_checked());
    EXPECT_EQ(toggles, 2);

    box->set_checked(true);
    EXPECT_EQ(toggles, 2);   // no report for a set state
    EXPECT_EQ(box->object_at_point(box->x + 1, box->y + 1), box);

    box->set_enabled(false);
    click(box->box_button()->x + 2, box->box_button()->y + 2);
    click(box->caption_button()->x + 20, box->caption_button()->y + 3);
    // Two clicks that got through would leave it checked again, so the unchanged count below is
    // the real proof.
    EXPECT_TRUE(box->is_checked());
    EXPECT_EQ(toggles, 2);
}

}  // namespace
