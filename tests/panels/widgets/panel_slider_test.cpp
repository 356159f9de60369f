// panel_slider_test.cpp - a slider starts at its setting, writes every
// drag into it at once within its bounds, ignores input when disabled and
// rebuilds only for a new size.
#include "panels/widgets/panel_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/parameter.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/skin.h"

namespace {

// Drives a slider with simulated mouse input and compares three things: the caller's integer, the
// slider's value parameter and the knob's place on the bar. The skin is loaded after the base
// set-up and freed before the base tear-down, so it is there for as long as a test runs.
class PanelSliderTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
    }
    void TearDown() override
    {
        free_current_skin();
        WIDGET_TEST::TearDown();
    }
    // The slider writes through the pointer, so the test's integer must outlive every drag. The
    // range is -10 to 10, which makes 20 steps.
    PANEL_SLIDER *slider(int32_t *setting, bool enabled)
    {
        auto *made = new PANEL_SLIDER(setting, -10, 10, enabled);
        made->move_to(20, 40);
        root->add_child(made, false);
        return made;
    }
    // Presses on the knob and drags it to the pointer position x.
    void drag_knob(const WM_SCROLLBAR *bar, int to_x)
    {
        // The middle of the knob; slider_top() is the offset along the bar, here horizontal.
        const int knob = bar->x + bar->slider_top() + bar->slider_length / 2;
        press_at(knob, bar->y + bar->height / 2);
        // Called after each input, so that press, move and release are handled as three separate
        // steps.
        monitor();
        move_to(to_x, bar->y + bar->height / 2);
        monitor();
        release_left();
        monitor();
    }
};

TEST_F(PanelSliderTest, StartsAtTheSettingAndWritesEveryDragAtOnce)
{
    int32_t setting = 3;
    PANEL_SLIDER *made = slider(&setting, true);
    ASSERT_NE(made->scroll_bar, nullptr);
    const WM_SCROLLBAR *bar = made->scroll_bar;
    EXPECT_TRUE(bar->is_horizontal());
    EXPECT_EQ(std::vector<int>({bar->width, bar->height}), std::vector<int>({251, 20}));
    EXPECT_EQ(made->value_parameter->get_integer(PARAMETER_SLOT::VALUE), 3);
    const int travel = bar->width - bar->slider_length;
    // Multiplies before dividing, since 13 / 20 alone is 0 in integers. A travel of 200 would give
    // 130.
    EXPECT_EQ(bar->slider_top(), 13 * travel / 20) << "3 lies 13 of 20 steps from the left";
    // Goes 50 pixels past the end, so the value has to stop at the upper bound.
    drag_knob(bar, bar->x + bar->width + 50);
    EXPECT_EQ(setting, 10);
    drag_knob(bar, bar->x - 50);
    EXPECT_EQ(setting, -10);
}

TEST_F(PanelSliderTest, ADisabledSliderShowsItsSettingAndIgnoresTheDrag)
{
    int32_t setting = 3;
    PANEL_SLIDER *made = slider(&setting, false);
    EXPECT_FALSE(made->scroll_bar->enabled);
    // The same drag takes an enabled slider to 10.
    drag_knob(made->scroll_bar, made->scroll_bar->x + made->scroll_bar->width + 50);
    EXPECT_EQ(setting, 3);
    EXPECT_EQ(made->value_parameter->get_integer(PARAMETER_SLOT::VALUE), 3);
}

TEST_F(PanelSliderTest, OnlyANewSizeRebuildsTheBar)
{
    int32_t setting = 0;
    PANEL_SLIDER *made = slider(&setting, true);
    made->scroll_bar->step = 7;   // a mark a rebuilt bar would not carry
    // The size the bar already has, so the mark must survive.
    made->resize(251, 20, false);
    EXPECT_EQ(made->scroll_bar->step, 7);
    made->resize(300, 24, false);
    // Read again through made, because a rebuild may replace the bar and leave an older pointer
    // stale.
    EXPECT_NE(made->scroll_bar->step, 7);
    EXPECT_EQ(std::vector<int>({made->scroll_bar->width, made->scroll_bar->height}), std::vector<int>({300, 24}));
}

TEST_F(PanelSliderTest, CodeThatSetsTheValueCallsNoOne)
{
    int32_t setting = 0;
    PANEL_SLIDER *made = slider(&setting, true);
    // Moves the knob but leaves the caller's integer alone; the drags above do write it.
    made->value_parameter->set_integer(PARAMETER_SLOT::VALUE, 5);
    EXPECT_EQ(setting, 0);
    // 5 lies 15 of 20 steps from the left, so a travel of 200 would give 150.
    EXPECT_EQ(made->scroll_bar->slider_top(), 15 * (made->scroll_bar->width - made->scroll_bar->slider_length) / 20);
}

}   // namespace
