// screen_tree_report_test.cpp - the child's screen tree names each shown
// widget by the skin's style set it was made with and by its text; hidden
// widgets, and what is under them, are left out.
#include "support/screen_tree_report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/style_set.h"

namespace {

class ScreenTreeReportTest : public SCREEN_TEST {};

TEST_F(ScreenTreeReportTest, NamesShownWidgetsBySkinNameAndText)
{
    WM_STYLE_SET label_style, button_style;
    label_style.name = "label";
    button_style.name = "PANEL_BUTTON";
    WM_SCREEN_OBJECT root;
    root.width = 300;
    root.height = 200;
    auto *label = new WM_SCRIPT(&label_style, 10, 20, 109, 39, "Two\nlines");
    auto *button = new WM_BUTTON(0, nullptr, 10, 50, 109, 69, &button_style, "Configure Screen");
    auto *hidden = new WM_SCREEN_OBJECT();
    auto *under_hidden = new WM_SCRIPT(&label_style, 10, 80, 109, 99, "Not shown");
    auto *edit = new WM_TEXT_EDIT(0, nullptr, &label_style, 10, 110, 100, 20, "typed");
    root.add_child(label, false);
    root.add_child(button, false);
    root.add_child(hidden, false);
    hidden->add_child(under_hidden, false);
    root.add_child(edit, false);
    hidden->hide(false, false);

    const std::string lines = screen_tree_lines("page", &root);
    EXPECT_EQ(lines.rfind("widget page - 0 0 300 200 \n", 0), 0u) << lines;
    EXPECT_NE(lines.find("widget page label 10 20 100 20 Two lines\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("widget page PANEL_BUTTON 10 50 100 20 Configure Screen\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" typed\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Not shown"), std::string::npos) << lines;
    EXPECT_EQ(screen_tree_lines("page", hidden), "");
    EXPECT_EQ(screen_tree_lines("page", nullptr), "");
}

// A text wider than its box is reported as cut; a label's, or a button's
// without a tooltip of its own, whose whole text shows as the tooltip,
// apart as "tip".
class ScreenTreeCutTest : public WIDGET_TEST {};   // with the toolkit's font

TEST_F(ScreenTreeCutTest, ACutTextIsReportedAndAButtonsAsShownInItsTooltip)
{
    WM_STYLE_SET style;
    style.name = "GRID_ENTRY";
    const char *const NAME = "Luis Federico Blanckenberg";
    WM_SCREEN_OBJECT root;
    root.width = 300;
    root.height = 200;
    root.add_child(new WM_SCRIPT(&style, 10, 10, 39, 29, NAME), false);
    root.add_child(new WM_BUTTON(0, nullptr, 10, 40, 39, 59, &style, NAME), false);
    root.add_child(new WM_BUTTON(0, nullptr, 10, 70, 39, 89, &style, NAME, "Pitcher"), false);
    root.add_child(new WM_BUTTON(0, nullptr, 10, 100, 209, 119, &style, "Hahn"), false);
    const std::string lines = screen_tree_lines("page", &root);
    for (const char *expected : {"tip page GRID_ENTRY 10 10 30 20 ", "tip page GRID_ENTRY 10 40 30 20 ",
                                 "cut page GRID_ENTRY 10 70 30 20 "})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    EXPECT_EQ(lines.find(" Hahn\n"), lines.rfind(" Hahn\n")) << "a caption that fits reported as cut";
}

}  // namespace
