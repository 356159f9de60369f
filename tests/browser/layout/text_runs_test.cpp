// text_runs_test.cpp - text cut into runs that wrap in their parent's
// lines: spaces at line starts, over-long words, line feeds, blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"

namespace {

// Lays out short pieces of markup and checks how their text is cut into runs and where those runs
// stand on the page. Widths are given as measured text rather than fixed numbers, so that a line
// has room for exactly the words a test means it to hold. A test looks its widgets up by text
// after lay_out and must do so again after the next one. Where the parser would not build the tree
// a test needs, before_layout changes the nodes between parsing and layout.
class TextRunsTest : public LayoutFixture {
protected:
    // Collects the texts in the order runs() gives them; the comparisons below depend on that
    // order.
    std::vector<std::string> run_texts() const
    {
        std::vector<std::string> texts;
        for (const FIXED_SIZE_WM_SCRIPT *widget : runs())
            texts.push_back(widget->get_text());
        return texts;
    }
};

TEST_F(TextRunsTest, ALeadingSpaceGoesAtALineStartAndStaysMidLine)
{
    // The blank before "mid" stays because "x" already stands on the line; at the start of a line,
    // as in the second layout, it is dropped.
    lay_out("<span>x</span><span> mid</span>");
    EXPECT_EQ(run_texts(), (std::vector<std::string>{"x", " mid"}));
    lay_out("<span> start</span>");
    EXPECT_EQ(run_texts(), (std::vector<std::string>{"start"}));
}

TEST_F(TextRunsTest, WordsThatFitOneALineGiveOneRunEachWithoutTheSpace)
{
    // Room for the longer word and two pixels more: either word fits, both together do not.
    const int room = std::max(text_width("alpha"), text_width("beta")) + 2;
    lay_out("<span>alpha beta</span>", room);
    // The blank at which the line broke belongs to neither run.
    ASSERT_EQ(run_texts(), (std::vector<std::string>{"alpha", "beta"}));
    const FIXED_SIZE_WM_SCRIPT *alpha = run("alpha"), *beta = run("beta");
    EXPECT_EQ(alpha->page_x, 0);
    EXPECT_EQ(beta->page_x, 0);
    EXPECT_GT(beta->page_y, alpha->page_y);
    // Wide enough: one run.
    lay_out("<span>alpha beta</span>", text_width("alpha beta") + 1);
    EXPECT_EQ(run_texts(), (std::vector<std::string>{"alpha beta"}));
}

TEST_F(TextRunsTest, AnOverlongWordOverflowsAtALineStartAndMovesDownMidLine)
{
    // Half the word's own width, so that no line can hold it and moving it down would not help.
    const int room = text_width("abcdefghijkl") / 2;
    lay_out("<span>abcdefghijkl</span>", room);
    const FIXED_SIZE_WM_SCRIPT *word = run("abcdefghijkl");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->page_x, 0);
    EXPECT_EQ(word->page_y, 0);
    // The word is kept whole and runs past the room instead of being cut.
    EXPECT_GT(word->width, room);

    lay_out("<span>x</span><span>abcdefghijkl</span>", room);
    const FIXED_SIZE_WM_SCRIPT *x = run("x");
    // Looked up again, as the second layout has its own widgets.
    word = run("abcdefghijkl");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->page_x, 0);
    EXPECT_GT(word->page_y, x->page_y);
}

TEST_F(TextRunsTest, ALeadingLineFeedMakesAnEmptyLine)
{
    lay_out("<p>b</p>");
    // Measured without the break first; the second layout must differ from these values by one
    // base line, in the text's position and in the paragraph's height alike.
    const int32_t plain_height = elements(HTML_NODE_TYPE::P)[0]->height;
    const int32_t plain_y = run("b")->page_y;
    lay_out("<p><br />b</p>");
    const HTML_ELEMENT_NODE *p = elements(HTML_NODE_TYPE::P)[0];
    const FIXED_SIZE_WM_SCRIPT *b = run("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->page_y - plain_y, p->base_line_height);
    EXPECT_EQ(p->height - plain_height, p->base_line_height);
}

TEST_F(TextRunsTest, BlocksShowTheirOwnTextFirstAndStackBelowEachOther)
{
    // The parser gives a block's words to spans; a block of our own text.
    before_layout = [this] { elements(HTML_NODE_TYPE::DIV)[0]->text = "own\n"; };
    lay_out("<div><span>child</span></div><p>next</p>");
    const FIXED_SIZE_WM_SCRIPT *own = run("own"), *child = run("child"), *next = run("next");
    // Checked together, since the comparisons below dereference all three.
    ASSERT_TRUE(own && child && next);
    EXPECT_EQ(child->page_x, 0);
    EXPECT_GT(child->page_y, own->page_y);
    EXPECT_GE(next->page_y, child->page_y + child->height);
}

TEST_F(TextRunsTest, ABlocksTextAfterItsChildrenStaysBetweenThemInOneLine)
{
    // The blank and the bar are text of the div itself, between its children, and must be placed
    // there rather than before or after them all.
    lay_out("<div><span>MAL</span> <span>MAJOR</span> | <span>NEXT</span></div>");
    const FIXED_SIZE_WM_SCRIPT *badge = run("MAL"), *name = run("MAJOR"), *bar = run(" | "), *next = run("NEXT");
    ASSERT_TRUE(badge && name && bar && next);
    EXPECT_EQ(name->page_y, badge->page_y);
    // The 1 taken off leaves a pixel of tolerance in the measured blank.
    EXPECT_GE(name->page_x, badge->page_x + badge->width + text_width(" ") - 1) << "a blank between them";
    EXPECT_EQ(bar->page_y, name->page_y);
    EXPECT_GE(bar->page_x, name->page_x + name->width);
    EXPECT_GE(next->page_x, bar->page_x + bar->width);

    // The page header's league line: a badge, a blank, the league's link.
    lay_out("<div class=\"page_header_league\"><span class=\"colour_badge\" style=\"background-color:#102030;"
            "color:#FFFFFF;padding: 0 4px; border: 1px solid #ffffff; font-weight: bold; display: inline-block\">MAL</span> <a href=\"league_1_home.html\">MAJOR AMERICAN LEAGUE</a></div>");
    badge = run("MAL");
    const std::vector<HTML_ELEMENT_NODE *> links = elements(HTML_NODE_TYPE::A);
    // A link's text is a link widget of its A node, so it is reached through the node and not
    // through run().
    ASSERT_TRUE(badge && links.size() == 1 && links[0]->link_widgets.size() == 1);
    const HTML_LINK *link = links[0]->link_widgets[0];
    EXPECT_GE(link->page_x, badge->page_x + badge->width + text_width(" ") - 1) << "a blank before the link";
}

// The box score's summaries: a title and each caption bold, a break after
// each line, inside the box's div after its links.
TEST_F(TextRunsTest, ABreakAfterAClosedChildOfABlockEndsThatChildsLine)
{
    // Here the breaks follow children already closed, so they belong to the div and must end the
    // line on which the child stands.
    lay_out("<div><a href=\"x.html\">Smith</a> 2<br><b>BASERUNNING</b><br><b>SB:</b> Jones 2<br>"
            "<b>FIELDING</b><br><b>Errors:</b> none<br></div>");
    const FIXED_SIZE_WM_SCRIPT *title = run("BASERUNNING"), *caption = run("SB:"), *fielding = run("FIELDING"),
                               *errors = run("Errors:");
    ASSERT_TRUE(title && caption && fielding && errors) << testing::PrintToString(run_texts());
    const std::vector<HTML_ELEMENT_NODE *> links = elements(HTML_NODE_TYPE::A);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_GT(title->page_y, links[0]->link_widgets[0]->page_y);
    EXPECT_GT(caption->page_y, title->page_y);
    EXPECT_EQ(caption->page_x, title->page_x) << "each at its line's start";
    EXPECT_GT(fielding->page_y, caption->page_y);
    EXPECT_GT(errors->page_y, fielding->page_y);
}

TEST_F(TextRunsTest, ASpansChildrenAreNotLaidOut)
{
    HTML_ELEMENT_NODE *img = nullptr;
    // The parser leaves the image beside the span; the hook moves it inside before layout. The
    // pointer is kept outside the lambda so that the node can be examined afterwards.
    before_layout = [this, &img] {
        img = elements(HTML_NODE_TYPE::IMG)[0];
        img->assign_parent(elements(HTML_NODE_TYPE::SPAN)[0], img->detach());
    };
    lay_out("<span>a</span><img src=\"pixel.gif\" width=\"5\" height=\"5\">");
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->text_widgets.empty());
    // No image widget was made, which shows that layout did not go into the span.
    EXPECT_EQ(img->image, nullptr);
}

TEST_F(TextRunsTest, NoRoomMeansNoWrapping)
{
    // A room of 0 counts as no limit, not as a line too narrow for any word.
    lay_out("<span>alpha beta gamma</span>", 0);
    EXPECT_EQ(run_texts(), (std::vector<std::string>{"alpha beta gamma"}));
}

TEST_F(TextRunsTest, APageTallerThanSixteenBitsKeepsRising)
{
    // Enough paragraphs to pass 32,767, the largest signed 16-bit value, by a clear margin.
    std::string rows;
    for (int i = 0; i < 3000; ++i)
        rows += "<p>line " + std::to_string(i) + "</p>";
    lay_out(rows);
    const auto lines = runs();
    ASSERT_EQ(lines.size(), 3000u);
    // Each line is compared with the one before, so a position that wrapped round is caught at the
    // line where it happens.
    for (size_t i = 1; i < lines.size(); ++i)
        ASSERT_GT(lines[i]->page_y, lines[i - 1]->page_y) << i;
    EXPECT_GT(lines.back()->page_y, 40000);
    EXPECT_GT(parser.body->height, 40000);
}

}   // namespace
