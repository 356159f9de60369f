// text_box_base_test.cpp - typing into the multi-line box: it takes focus on
// a click, keeps line breaks, stops at its maximum length and reports each
// change; scrolled to the top again, a box with a line grid shows its first
// line.
#include "ui/game/text_box_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/widget_fixture.h"
#include "ui/toolkit/grid.h"

namespace {

std::vector<intptr_t> reported;

int record(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    reported.push_back(command);
    return PMC_NOTHING;
}

class TextBoxBaseTest : public WIDGET_TEST {};

TEST_F(TextBoxBaseTest, TypingStopsAtTheMaximumAndKeepsLineBreaks)
{
    reported.clear();
    auto *box = new TEXT_BOX_BASE(nullptr, 10, 10, 200, 100, "Go", "HTML_INPUT", 6, 218, record);
    root->add_child(box, false);
    EXPECT_STREQ(box->get_text(), "Go");
    press_at(20, 20);   // a click gives it the focus
    monitor();
    release_left();
    type("al\rXYZ");
    monitor();
    EXPECT_STREQ(box->get_text(), "Goal\nX") << "cut at six characters";
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 218);
    type("\b\b");
    monitor();
    EXPECT_STREQ(box->get_text(), "Goal");

    box->set_text("a much longer text");
    EXPECT_STREQ(box->get_text(), "a much");
    box->set_text(nullptr);
    EXPECT_STREQ(box->get_text(), "");
}

TEST_F(TextBoxBaseTest, WithoutFocusTypingGoesElsewhere)
{
    auto *box = new TEXT_BOX_BASE(nullptr, 10, 10, 200, 100, "", "HTML_INPUT", 50, 218, nullptr);
    root->add_child(box, false);
    type("abc");
    monitor();
    EXPECT_STREQ(box->get_text(), "");
}

TEST_F(TextBoxBaseTest, ScrollToTopShowsTheFirstLineOfItsLineGrid)
{
    auto *box = new TEXT_BOX_BASE(nullptr, 10, 10, 200, 100, "", "HTML_INPUT", 50, 218, nullptr);
    root->add_child(box, false);
    box->scroll_to_top();   // no grid: nothing to do
    const int16_t one_column[] = {1};
    auto *lines = new WM_GRID(0, 0, 199, 59, 20, 1, one_column, nullptr, nullptr);
    box->add_child(lines, true);
    lines->maximum_row_count = -1;
    for (int row = 0; row < 12; ++row)
        lines->set_cell_text(0, row, "line", nullptr);
    lines->update_visible_rows();
    ASSERT_GT(lines->scroll_range(), 0);
    lines->scroll_to_bottom();
    ASSERT_GT(lines->top_offset(), 0);
    box->line_grid = lines;
    box->scroll_to_top();
    EXPECT_EQ(lines->top_offset(), 0);
    EXPECT_TRUE(lines->is_row_visible(0));
}

}   // namespace
