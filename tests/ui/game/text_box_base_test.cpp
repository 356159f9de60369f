// text_box_base_test.cpp - typing into the multi-line box: it takes focus on
// a click, keeps line breaks, stops at its maximum length and reports each
// change.
#include "ui/game/text_box_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/widget_fixture.h"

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

}   // namespace
