// script_test.cpp - label sizing, growing texts, corner radii, flashing
// and the hover report.
#include "ui/toolkit/script.h"

#include <gtest/gtest.h>

#include <string>

#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"

namespace {

int hover_reports = 0;
void count_hover(WM_SCRIPT *, bool, intptr_t, intptr_t)
{
    ++hover_reports;
}

class ScriptTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        make_plain_style(&style, 0xFF808080, 0xFF000000);
        style.border_left_gap = 3;
        style.border_right_gap = 5;
        style.border_top_gap = 2;
        style.border_bottom_gap = 1;
    }
    WM_STYLE_SET style;
};

TEST_F(ScriptTest, EmptyRectangleSizesToTheTextAndGaps)
{
    WM_SCRIPT label(&style, 10, 10, 9, 9, "Standings");
    const int text = widget_text_width(label.drawn_font(), "Standings");
    EXPECT_GT(text, 0);
    EXPECT_EQ(label.width, text + 3 + 5);
    EXPECT_EQ(label.height, 14 + 2 + 1);
    int w = 0, h = 0;
    measure_text(&style, "Standings", &w, &h);
    EXPECT_EQ(w, label.width);
    EXPECT_EQ(h, label.height);
    EXPECT_EQ(get_style_horizontal_padding(&style), 8);
    EXPECT_EQ(get_style_vertical_padding(&style), 3);
    WM_SCRIPT empty(nullptr, 0, 0, 49, 19, nullptr);
    EXPECT_STREQ(empty.get_text(), "");
}

// "STARTING ROTATION" in a box that holds "STARTING ROTATI": the label
// reports the cut, and the text it draws ends in "..." after whole letters.
TEST_F(ScriptTest, ACaptionWiderThanItsBoxEndsInDotsAfterWholeLetters)
{
    const char *title = "STARTING ROTATION";
    WM_SCRIPT fits(&style, 10, 10, 9, 9, title);   // sized to its text
    EXPECT_FALSE(caption_fit(fits.caption_layout()).is_cut());
    // The text may use the gaps, up to the box's edges.
    const int room = widget_text_width(fits.drawn_font(), "STARTING ROTATI");
    WM_SCRIPT narrow(&style, 10, 10, 10 + room - 1, 30, title);
    const CAPTION_FIT fit = caption_fit(narrow.caption_layout());
    ASSERT_TRUE(fit.is_cut());
    EXPECT_EQ(fit.room, room);
    WM_SCRIPT into_the_gaps(&style, 10, 10, 10 + fits.width - 3 - 1, 30, title);   // less than its gaps
    EXPECT_FALSE(caption_fit(into_the_gaps.caption_layout()).is_cut());
    const std::string drawn = fitted_caption_text(narrow.drawn_font(), title, fit.room);
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn.substr(drawn.size() - 3), "...");
    const std::string kept = drawn.substr(0, drawn.size() - 3);
    EXPECT_EQ(std::string(title).rfind(kept, 0), 0u) << drawn;
    EXPECT_LE(widget_text_width(narrow.drawn_font(), drawn.c_str()), room);
    const std::string one_more = std::string(title).substr(0, kept.size() + 1) + "...";
    EXPECT_GT(widget_text_width(narrow.drawn_font(), one_more.c_str()), room) << "as many letters as fit";
    // A blank before the dots goes; a text that fits is kept whole.
    const int tampa_room = widget_text_width(narrow.drawn_font(), "Tampa B...");
    EXPECT_EQ(fitted_caption_text(narrow.drawn_font(), "Tampa Bay Rays", tampa_room - 1), "Tampa...");
    EXPECT_EQ(fitted_caption_text(narrow.drawn_font(), title, 1000), title);
}

// A text a few pixels wider than its box ("BABIP" in a compact column) is
// drawn whole in narrower letters of the same height, down to 85 % of the
// style's; one wider still keeps the style's letters and ends in "...".
TEST_F(ScriptTest, ATextALittleWiderThanItsBoxIsDrawnWholeInNarrowerLetters)
{
    WM_SCRIPT sized(&style, 10, 10, 9, 9, "BABIP");
    const WIDGET_FONT font = sized.drawn_font();
    const int whole = widget_text_width(font, "BABIP");
    struct CASE {
        int room;
        bool whole;
    } const CASES[] = {{whole, true}, {whole - 1, true}, {whole * 90 / 100, true}, {whole * 70 / 100, false}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.room);
        WM_SCRIPT label(&style, 10, 10, 10 + c.room - 1, 30, "BABIP");
        const CAPTION_FIT fit = caption_fit(label.caption_layout());
        EXPECT_EQ(fit.room, c.room);
        EXPECT_EQ(fit.is_cut(), !c.whole);
        EXPECT_EQ(fit.is_narrowed, c.whole && c.room < whole);
        EXPECT_EQ(fit.font.size_y, font.size_y) << "same height";
        if (fit.is_narrowed) {
            EXPECT_LT(fit.font.size_x, font.size_x);
            EXPECT_GE(fit.font.size_x * 100, font.size_x * 85);
            EXPECT_EQ(fit.needed, widget_text_width(fit.font, "BABIP"));
            EXPECT_LE(fit.needed, c.room);
        }
        if (!c.whole) {
            EXPECT_EQ(fit.font.size_x, font.size_x) << "the dots come in the style's own letters";
        }
    }
}

// A label drawn shortened shows its whole text as a tooltip once the
// pointer rests on it, as a cut button caption does; one that fits shows
// none; a new text is the one the next tooltip shows.
TEST_F(ScriptTest, AShortenedLabelShowsItsWholeTextAsTheTooltip)
{
    const char *const LONG_TEXT = "South Atlantic League (A )";
    const auto shown_tip = [&]() -> const WM_SCRIPT * {
        for (LLIST_NODE *node = root->child_list().first; node; node = node->next) {
            const auto *child = static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (child->visible && child->skin_name == "tooltip")
                return static_cast<const WM_SCRIPT *>(child);
        }
        return nullptr;
    };
    const auto rest_on = [&](int px, int py) {
        move_to(5, 150);
        monitor();
        move_to(px, py);
        monitor();
        headless->advance_clock(3000);
        monitor();
    };
    auto *cut = new WM_SCRIPT(&style, 20, 20, 59, 39, LONG_TEXT);
    auto *fits = new WM_SCRIPT(&style, 20, 60, 219, 79, "AAA");
    root->add_child(cut, false);
    root->add_child(fits, false);
    ASSERT_TRUE(caption_fit(cut->caption_layout()).is_cut());

    rest_on(30, 30);
    const WM_SCRIPT *tip = shown_tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_STREQ(tip->get_text(), LONG_TEXT);
    EXPECT_LE(tip->y + tip->height, 30) << "above the pointer";

    rest_on(30, 70);
    EXPECT_EQ(shown_tip(), nullptr) << "a text that fits needs no tooltip";

    cut->set_text("International League (AAA )");
    rest_on(30, 30);
    tip = shown_tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_STREQ(tip->get_text(), "International League (AAA )");
    int whole = 0;
    measure_text(tooltip_style(), tip->get_text(), &whole, nullptr);
    EXPECT_GE(tip->width, whole) << "the renewed tooltip holds its whole text";
    move_to(5, 150);
    monitor();
    EXPECT_EQ(shown_tip(), nullptr) << "gone with the pointer";
}

TEST_F(ScriptTest, GrowWidensButNeverNarrows)
{
    WM_SCRIPT label(&style, 0, 0, 99, 19, "");
    const WIDGET_FONT screen_font = resolve_widget_font(255, -1, -1);
    std::string text;
    while (widget_text_width(screen_font, text.c_str()) < 40)
        text += "i";
    label.set_text(text.c_str(), true);
    EXPECT_EQ(label.width, 100);
    while (widget_text_width(screen_font, text.c_str()) < 120)
        text += "i";
    label.set_text(text.c_str(), true);
    EXPECT_EQ(label.width, widget_text_width(screen_font, text.c_str()) + 1);
}

TEST_F(ScriptTest, CornerRadius)
{
    EXPECT_EQ(widget_corner_radius(120, 60), 10);
    EXPECT_EQ(widget_corner_radius(30, 200), 5);
    EXPECT_EQ(widget_corner_radius(900, 900), 20);
}

TEST_F(ScriptTest, FlashingFollowsTheBlinkBitOnlyWithAText)
{
    auto *label = new WM_SCRIPT(&style, 10, 10, 109, 29, "Trade");
    root->add_child(label, false);
    wm_toolkit.blink_bits = 32;
    label->update(false);
    EXPECT_FALSE(label->flashing);   // no flashing text
    label->set_flashing_text("NEW");
    wm_toolkit.blink_bits = 32;   // each update works out the bits anew
    label->update(false);
    EXPECT_TRUE(label->flashing);
    wm_toolkit.blink_bits = 0;
    label->update(false);
    EXPECT_FALSE(label->flashing);
}

TEST_F(ScriptTest, HoverCallbackOnEnteringAndLeaving)
{
    auto *label = new WM_SCRIPT(&style, 10, 10, 109, 29, "Roster");
    label->hover_callback = count_hover;
    root->add_child(label, false);
    move_to(20, 20);
    monitor();
    monitor();
    move_to(200, 200);
    monitor();
    EXPECT_EQ(hover_reports, 2);
}

}  // namespace
