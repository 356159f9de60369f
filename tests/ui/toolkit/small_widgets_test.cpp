// small_widgets_test.cpp - progress bars, picture widgets, link markup and
// rich-text links.
#include <gtest/gtest.h>

#include <string>

#include "support/widget_fixture.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/tagged_text.h"

namespace {

// Exercises the progress bar, picture widget, tagged text and rich-text area against values small
// enough to work out by hand. Most tests build a widget without a parent, change its position,
// size or text, and read the result straight from its fields. The link click test is the
// exception: it puts the area under root, sends a press and a release through the fixture, and
// calls monitor() after each so that the widget sees them. Its handler leaves what it received in
// two namespace variables.
class SmallWidgetsTest : public WIDGET_TEST {};

TEST_F(SmallWidgetsTest, ProgressBarFollowsItsSourceAndClampsThePercentage)
{
    // A value of 30 in the range 0 to 200 gives 30 / 200, or 15 percent; the later 150 gives 75.
    PARAMETER source(30, 0, 200);
    WM_PROGRESS_BAR bar(nullptr, 0, 0, 99, 19, &source);
    EXPECT_EQ(bar.percentage(), 15);
    source.set_integer(PARAMETER_SLOT::VALUE, 150);
    bar.update(false);
    EXPECT_EQ(bar.percentage(), 75);
    WM_PROGRESS_BAR plain(nullptr, 0, 0, 99, 19);
    // With both ends at 10 there is no span to divide by, and a position standing at the end of
    // the range counts as 100 percent.
    plain.set_range(10, 10);   // empty range: no division by zero
    plain.set_position(10);
    EXPECT_EQ(plain.percentage(), 100);
    plain.set_range(0, 50);
    // 80 of 50 would be 160 percent, and -5 would be negative; both are held to the nearest end of
    // 0 to 100.
    plain.set_position(80);
    EXPECT_EQ(plain.percentage(), 100);
    plain.set_position(-5);
    EXPECT_EQ(plain.percentage(), 0);
}

TEST_F(SmallWidgetsTest, ImageWidgetScalesItsPictureOnlyWhenTheSizeChanges)
{
    IMAGE picture(20, 10);
    picture.fill(0xFFFF0000, true);
    // No size is passed, so the widget takes the picture's own 20 x 10.
    WM_IMAGE widget(0, nullptr, 5, 5, &picture);
    EXPECT_EQ(widget.width, 20);
    EXPECT_EQ(widget.height, 10);
    widget.resize(40, 30, false);
    EXPECT_EQ(widget.image.width, 40);
    EXPECT_EQ(widget.image.height, 30);
    // Marks the scaled copy, not the source picture. Scaling again from the all-red source would
    // wipe out the green pixel, so its survival proves that the second resize left the copy alone.
    widget.image.set_pixel(0, 0, 0xFF00FF00);
    widget.resize(40, 30, false);   // unchanged: the picture is not made again
    EXPECT_EQ(widget.image.get_pixel(0, 0), 0xFF00FF00u);
}

TEST_F(SmallWidgetsTest, FittedImageKeepsItsProportionThroughResizes)
{
    IMAGE picture(40, 30);
    picture.fill(0xFF0000FF, true);
    // The height is the tighter limit: 50 / 30 scales the width of 40 to 66.7, rounded to 67. At
    // 80 x 200 the width limits instead, and 80 / 40 doubles the height of 30 to 60.
    WM_IMAGE fitted(0, nullptr, 0, 0, &picture, 100, 50, 0, IMAGE_MODE_FIT_CENTRED);
    EXPECT_EQ(fitted.width, 100);   // the widget keeps its size
    EXPECT_EQ(fitted.image.width, 67);
    EXPECT_EQ(fitted.image.height, 50);
    fitted.resize(80, 200, false);   // now the width limits it
    EXPECT_EQ(fitted.image.width, 80);
    EXPECT_EQ(fitted.image.height, 60);
    // Without the fit mode the same picture fills both dimensions and loses its 4:3 shape.
    WM_IMAGE stretched(0, nullptr, 0, 0, &picture, 100, 50);
    EXPECT_EQ(stretched.image.width, 100);
    EXPECT_EQ(stretched.image.height, 50);
}

// Each size is scaled from the picture as given: a logo cell laid out at
// 1 x 1 on its way to 20 x 20 showed one flat square of the logo's middle.
TEST_F(SmallWidgetsTest, AnImageWidgetScalesEachSizeFromItsPicture)
{
    IMAGE logo(150, 150);   // a red disc on a clear ground
    logo.fill(0x00000000, true);
    // The disc has a radius of 70 around (75, 75), so a clear margin of about five pixels and
    // clear corners remain. A copy enlarged from the 1 x 1 stage would lose them.
    for (int py = 0; py < 150; ++py)
        for (int px = 0; px < 150; ++px)
            if ((px - 75) * (px - 75) + (py - 75) * (py - 75) < 70 * 70)
                logo.set_pixel(px, py, 0xFFC0202Au);
    WM_IMAGE made_small_first(0, nullptr, 0, 0, &logo, 0, 0, 0, IMAGE_MODE_FIT_CENTRED);
    made_small_first.resize(1, 1, false);
    made_small_first.resize(20, 20, false);
    WM_IMAGE made_at_size(0, nullptr, 0, 0, &logo, 20, 20, 0, IMAGE_MODE_FIT_CENTRED);
    ASSERT_EQ(made_small_first.image.width, 20);
    ASSERT_EQ(made_small_first.image.height, 20);
    // The top byte is the alpha, and zero means fully clear.
    EXPECT_EQ(made_small_first.image.get_pixel(0, 0) >> 24, 0u) << "the corner stays clear";
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < 20; ++px)
            ASSERT_EQ(made_small_first.image.get_pixel(px, py), made_at_size.image.get_pixel(px, py)) << px << "," << py;
}

TEST_F(SmallWidgetsTest, LinkMarkupSplitsIntoRuns)
{
    // One input with the text a reader should see and the number of links expected in it.
    struct CASE {
        const char *text;
        const char *shown;
        int links;
    };
    // The short form needs a label, a kind and a number; when the kind or number is missing, or
    // the bracket is not closed, the text is shown unchanged. A closed anchor loses its tags even
    // when its address names no numbered page, but then it counts as no link. Entities are decoded
    // inside a link's label, while the one in plain text after the site anchor stays as written.
    const CASE cases[] = {
        {"Ask <John Smith:player#42> today", "Ask John Smith today", 1},
        {"<Home:page#7><Red Sox:team#3>", "HomeRed Sox", 2},
        {"3 < 4 and 5 > 2", "3 < 4 and 5 > 2", 0},
        {"<broken:player#>", "<broken:player#>", 0},
        {"<no kind:#5>", "<no kind:#5>", 0},
        {"<open:team#12", "<open:team#12", 0},
        {"", "", 0},
        // Anchors of texts written for the report pages.
        {"of the <a href=\"../teams/team_6.html\">Chicago White Sox</a>.", "of the Chicago White Sox.", 1},
        {"<A HREF=\"../coaches/coach_3.html\">Bo O&#39;Neil &amp; Co</A>", "Bo O'Neil & Co", 1},
        {"<a href=\"https://example.org/\">the site</a> &amp;", "the site &amp;", 0},
        {"<a href=\"../teams/team_x6.html\">Boston</a>", "Boston", 0},
        {"<a href=\"../teams/team_6.html\">unclosed", "<a href=\"../teams/team_6.html\">unclosed", 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        TAGGED_TEXT tagged;
        tagged.set_text(c.text);
        EXPECT_EQ(tagged.shown_text(), c.shown);
        EXPECT_EQ(static_cast<int>(tagged.link_list().size()), c.links);
    }
    TAGGED_TEXT tagged;
    tagged.set_text("See <Boston:team#17>.");
    ASSERT_EQ(tagged.link_list().size(), 1u);
    EXPECT_EQ(tagged.link_list()[0].kind, "team");
    EXPECT_EQ(tagged.link_list()[0].number, 17);
    // The same object is used again, so a count of 2 and not 3 also shows that set_text drops the
    // links of the text before. The text opens with the anchor, which makes run 0 the link's
    // label.
    tagged.set_text("<a href=\"../players/player_42.html\">Al Ruiz</a> joins <Boston:team#17>");
    ASSERT_EQ(tagged.link_list().size(), 2u);
    EXPECT_EQ(tagged.link_list()[0].kind, "player");
    EXPECT_EQ(tagged.link_list()[0].number, 42);
    EXPECT_EQ(tagged.run_list()[0].text, "Al Ruiz");
}

std::string clicked_kind;
int clicked_number = 0;
// The returned code is what the click test expects to get back from monitor(), so it also checks
// that the handler's answer reaches the caller.
int record_link(HYPER_TEXT_BASE *, const char *kind, int32_t number)
{
    clicked_kind = kind;
    clicked_number = number;
    return PMC_REBUILD_PAGE;
}

TEST_F(SmallWidgetsTest, ClickOnARichTextLinkReportsIt)
{
    WM_STYLE_SET style;
    make_plain_style(&style, 0, 0xFF000000);
    auto *text = new HYPER_TEXT_BASE(150, 0, &style);
    text->link_handler = record_link;
    root->add_child(text, false);
    text->move_to(10, 10);
    text->set_text("The trade with <Chicago:team#5> is waiting for your answer.");
    EXPECT_GT(text->content_height(), 14);   // wrapped
    EXPECT_EQ(text->height, text->content_height());
    int link_x = -1, link_y = -1;
    // Where the link lands depends on the font and the wrapping, so its first point is searched
    // for row by row. Both loops stop once link_x is set.
    for (int py = 10; py < 10 + text->height && link_x < 0; ++py)
        for (int px = 10; px < 160 && link_x < 0; ++px)
            if (text->link_at(px, py) == 0) {
                link_x = px;
                link_y = py;
            }
    ASSERT_GE(link_x, 0);
    press_at(link_x + 2, link_y + 2);
    // The press and the release each get their own pass; the link is reported on the second one.
    monitor();
    release_left();
    EXPECT_EQ(monitor(), PMC_REBUILD_PAGE);
    EXPECT_EQ(clicked_kind, "team");
    EXPECT_EQ(clicked_number, 5);
}

// A grid gives the area its cell's width: the words are laid out again
// there, as an area made that wide lays them out, so no line is cut mid-word
// at the cell's edge.
TEST_F(SmallWidgetsTest, ARichTextAreaMadeNarrowerWrapsItsWordsAgain)
{
    WM_STYLE_SET style;
    make_plain_style(&style, 0, 0xFF000000);
    const char *const text = "He is considered one of the team leaders and has a good head on his shoulders.";
    HYPER_TEXT_BASE wide(260, 0, &style), narrow(120, 0, &style);
    wide.set_text(text);
    narrow.set_text(text);
    // Makes sure the text really needs more lines at 120 than at 260, for otherwise the equality
    // below would prove nothing.
    ASSERT_GT(narrow.content_height(), wide.content_height());
    wide.resize(120, wide.height, false);
    EXPECT_EQ(wide.content_height(), narrow.content_height());
    EXPECT_EQ(wide.width, 120);
}

}  // namespace
