// html_parser_test.cpp - pages of the program's HTML dialect become the
// element trees the layout expects; what does not fit is refused and said.
#include "browser/html/html_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/parser_fixture.h"
#include "ui/toolkit/style_set.h"

namespace {

// In the tree notation, children stand in parentheses and text in quotes. A dot leads the class,
// "!" marks bold, "*3" a column span, "^" a placeholder cell, and "@" the address of a link or
// picture, or the value of an option.
struct TREE_CASE {
    const char *what;
    const char *fragment;        // inside body
    const char *tree;            // the body's children
    // Null means that boxes are not checked for the case, not that none was shown.
    const char *box = nullptr;   // a box the parse must have shown
};

class HtmlParserTest : public ParserFixture {};

TEST_F(HtmlParserTest, FragmentsBuildTheirTrees)
{
    // A closing p ends its text with a line break and a td does not. So <p>a<br />b</p> gives
    // 'a\nb\n', one break from the br and one from the p, while a cell holding x gives just 'x'. A
    // b makes no element of its own but a bold span. A cell spanning three columns is followed by
    // two placeholders, so that later cells keep their column, and they are added when the cell
    // closes.
    const TREE_CASE cases[] = {
        {"a space before the slash makes a line break", "<p>a<br />b</p>", "p(span'a\nb\n')"},
        {"a slash after the name is an unknown tag", "<p>a<br/>b</p>", "p(span'ab\n')",
         "HTML_PARSER::start_tag - unknown tag_type found: br/"},
        {"single and double quotes give the same class; an unquoted value none",
         "<span class='x'>a</span><span class=\"x\">b</span><span class=x>c</span>",
         "span.x'a',span.x'b',span'c'"},
        {"a '>' in a quoted value ends the tag", "<a href=\"u>v\">t</a>", "a'v\">t'@u"},
        {"text then a bold element: two spans, the second bold",
         "<table><tr><td>Hello<b>World</b></td></tr></table>",
         "table(tr(td(span'Hello',span!'World')))"},
        {"white space between tr and td is dropped",
         "<table><tr>\n  <td>x</td></tr></table>", "table(tr(td(span'x')))"},
        {"white space between two spans is one space of the p",
         "<p><span>a</span>\n \t<span>b</span></p>", "p' '(span'a',span'b',span'\n')"},
        {"a closed cell spanning three columns gets two placeholders",
         "<table><tr><td colspan=\"3\">a</td><td>b</td></tr></table>",
         "table(tr(td*3(span'a'),td^,td^,td(span'b')))"},
        {"a cell never closed gets none", "<table><tr><td colspan=\"3\">a</tr></table>",
         "table(tr(td*3(span'a')))"},
        {"a div with an i_ class is an ignore element its end closes",
         "<div class=\"i_x\">t</div><p>u</p>", "ignore.i_x't\n',p(span'u\n')"},
        {"a p with an i_ class is an ignore element its end does not close",
         "<div><p class=\"i_x\">t</p>u</div>", "div(ignore.i_x't\nu\n')",
         "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed | p"},
        {"text between the ignore markers is dropped",
         "<p>a<!-- KVRN IGNORE START --><b>b</b><table><!-- KVRN IGNORE END -->c</p>",
         "p(span'ac\n')"},
        {"a bold letter in a visible comment section is kept", "<p><!--x <b>B</b> x--></p>",
         "p' '(span!'B',span'\n')"},
        {"a comment is dropped", "<p>a<!-- <b>B</b> -->c</p>", "p(span'ac\n')"},
        {"a script with attributes is skipped to its end",
         "<p>a<script src=\"x.js\">if (a<b) w('</td>');</SCRIPT>b</p>", "p(span'ab\n')"},
        {"a tr outside a table is discarded", "<tr><td>x</td></tr>", "span'x'",
         "No valid parent node found for tr!"},
        {"an element too deep for its parent finds the nearest that may hold it",
         "<table><tr><td><a href=\"l\">t<table><tr><td>in</td></tr></table></a></td></tr></table>",
         "table(tr(td(a't'@l,table(tr(td(span'in'))))))"},
        {"a list item closes the open one; a picture finds no parent in a li",
         "<ul><li>a<li>b<img src=\"p.png\">c</ul>",
         "ul(li@../templates/images/dot1.png(span'a'),li@../templates/images/dot1.png(span'b',span'c')),"
         "img@p.png"},
        {"text after a div's child keeps its place between the links",
         "<div><a href=\"1\">R1-R9</a> | <a href=\"2\">R10-R19</a></div>",
         "div'\n'(a'R1-R9'@1,span' | ',a'R10-R19'@2)"},
        {"white space between two inline children of a div is a blank between them",
         "<div><span>MAL</span> <a href=\"h\">MAJOR</a></div>", "div'\n'(span'MAL',span' ',a'MAJOR'@h)"},
        {"white space before a block in a div makes no blank", "<div><a href=\"h\">x</a>\n<div>y</div></div>",
         "div'\n'(a'x'@h,div'y\n')"},
        {"the page's UTF-8 becomes the program's text", "<p>Andr\xC3\xA9s</p>", "p(span'Andr\xE9s\n')"},
        {"an 8-bit page reads as it is", "<p>Andr\xE9s</p>", "p(span'Andr\xE9s\n')"},
    };
    for (const TREE_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // The list of boxes is shared by the cases, so it is emptied first; otherwise a box from
        // an earlier case could satisfy this one.
        parser_fixture::boxes_seen.clear();
        EXPECT_EQ(body_of(c.fragment), c.tree);
        if (c.box) {
            bool seen = false;
            // Other boxes may appear as well; the expected one just has to be among them, word for
            // word.
            for (const std::string &box : boxes())
                seen |= box == c.box;
            EXPECT_TRUE(seen) << c.box;
        }
    }
}

TEST_F(HtmlParserTest, APageWithoutHtmlMakesNoElement)
{
    // With no html element there is no document to hang anything on, so even a well-formed head
    // and body are refused, and head and body stay null.
    parse_bytes("<head><title>t</title></head><body><p>x</p></body>");
    EXPECT_EQ(parser.document(), nullptr);
    EXPECT_EQ(parser.head, nullptr);
    EXPECT_EQ(parser.body, nullptr);
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - document not set!"), std::string::npos);
}

TEST_F(HtmlParserTest, TheHeadHoldsTitleStyleAndScriptAndRefusesTheRestToTheLog)
{
    parse_bytes("<html><head><title> A &amp; B </title><style>td { color: #102030 }</style></head>"
                "<body><script>x</script><p>t</p></body></html>");
    // The entity is decoded, and the blank at each end of the title is kept.
    EXPECT_EQ(browser.page_title, " A & B ");
    ASSERT_NE(parser.style, nullptr);
    ASSERT_EQ(browser.page_style_rules.size(), 1u);
    // A sheet colour has no alpha part, so #102030 is stored with a full one as 0xFF102030.
    EXPECT_EQ(browser.page_style_rules[0]->colour, 0xFF102030u);
    // The head is closed: an ordinary script tag of the body finds no parent.
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - no valid parent node found for SCRIPT!"),
              std::string::npos);

    // This page has no head and the next one no body. An element that belongs in either is refused
    // with a log line, and the container is not made up for it.
    parse_bytes("<html><body><title>t</title></body></html>");
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - head not set!"), std::string::npos);
    parse_bytes("<html><p>t</p></html>");
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - body not set!"), std::string::npos);
}

TEST_F(HtmlParserTest, AttributesSetTheirFields)
{
    // The page mixes the forms an attribute can take: a percentage, a plain number, a word in
    // capitals and "selected" with no value.
    EXPECT_EQ(body_of("<table width=\"50%\" cellpadding=\"3\" bgcolor=\"#112233\"><tr class=\"HSX\">"
                      "<td width=\"40\" height=\"12\" align=\"CENTER\" valign=\"bottom\" title=\"tip\""
                      " id=\"c1\">x</td></tr></table><select onchange=\"go(TOKEN)\"><option value=\"7\""
                      " selected>seven</option></select>"),
              "table(tr.HSX(td(span'x'))),select@go(TOKEN)(option'seven'@7)");
    // The parents own their children, so these raw pointers last only as long as the tree does.
    const HTML_ELEMENT_NODE *table = parser.body->children[0].get();
    // A percentage goes to width_percent and leaves the width not fixed, whereas the cell's plain
    // 40 below sets width and fixes it.
    EXPECT_EQ(table->width_percent, 50);
    EXPECT_FALSE(table->fixed_width);
    // One cellpadding attribute fills two places, the cell padding and the table's own padding.
    EXPECT_EQ(table->style->cell_padding, 3);
    EXPECT_EQ(table->style->padding[HTML_LEFT], 3);
    EXPECT_EQ(table->style->background_colour, 0xFF112233u);
    const HTML_ELEMENT_NODE *row = table->children[0].get();
    // The row kind is taken from the class name "HSX".
    EXPECT_EQ(row->row_kind, HTML_ROW_HSX);
    EXPECT_EQ(row->style->background_colour, 0xFF112233u);   // from its table
    const HTML_ELEMENT_NODE *cell = row->children[0].get();
    EXPECT_EQ(cell->width, 40);
    EXPECT_TRUE(cell->fixed_width);
    EXPECT_EQ(cell->height, 12);
    EXPECT_EQ(cell->style->text_align, HTML_ALIGN_CENTER);
    EXPECT_EQ(cell->style->vertical_align, HTML_VALIGN_BOTTOM);
    EXPECT_EQ(cell->style->padding[HTML_LEFT], -1);   // paddings pass from a row, not a table
    EXPECT_EQ(cell->title, "tip");
    // The id attribute ends up in name.
    EXPECT_EQ(cell->name, "c1");
    EXPECT_TRUE(parser.body->children[1]->children[0]->selected);
    // The page gives no width for its body; the parser sets this fixed one itself.
    EXPECT_EQ(parser.body->width, 780);
    EXPECT_TRUE(parser.body->fixed_width);
}

TEST_F(HtmlParserTest, HeadingsAreBoldAndSizedUntilTheyClose)
{
    body_of("<h2>T</h2><p>u</p>");
    // A heading holds its text itself, with no span between, so text is read from the element
    // directly.
    const HTML_ELEMENT_NODE *heading = parser.body->children[0].get();
    EXPECT_EQ(heading->text, "T\n");
    EXPECT_EQ(heading->style->font_weight, HTML_WEIGHT_BOLD);
    EXPECT_EQ(heading->style->font_size, 18);
    // The p comes after the closed heading. Were the bold not taken back at the closing tag, it
    // would run on into this span.
    EXPECT_NE(parser.body->children[1]->children[0]->style->font_weight, HTML_WEIGHT_BOLD);
}

TEST_F(HtmlParserTest, ACancelledBoxTurnsTheRestIntoLogLines)
{
    // The lambda captures nothing, so it records through the shared list. Answering Cancel is what
    // silences the boxes that would follow.
    set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
        parser_fixture::boxes_seen.push_back(request.text);
        return MSGBOX_ANSWER_CANCEL;
    });
    parse_bytes("<html><body><x1><x2><x3></body></html>");
    // The vector must hold exactly one entry: x1 was shown and cancelled, and x2 and x3 went to
    // the log alone.
    EXPECT_EQ(boxes(), std::vector<std::string>{"HTML_PARSER::start_tag - unknown tag_type found: x1"});
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - unknown tag_type found: x2"), std::string::npos);
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - unknown tag_type found: x3"), std::string::npos);

    parse_bytes("<html><body><x4></body></html>");   // the next parse shows boxes again
    // The list was not emptied in between, so two means one box from each parse.
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(HtmlParserTest, TheFiftyFirstAttributeIsIgnored)
{
    // The loop gives a1 to a50, which makes the class the 51st attribute, and it is dropped.
    std::string tag = "<span";
    for (int i = 1; i <= 50; ++i)
        tag += " a" + std::to_string(i) + "=\"v\"";
    EXPECT_EQ(body_of(tag + " class=\"late\">t</span>"), "span't'");
    // Cutting the tag at " a50" leaves 49 attributes. The class is then the 50th and still counts,
    // so the two checks sit on either side of the limit.
    EXPECT_EQ(body_of(tag.substr(0, tag.rfind(" a50")) + " class=\"in\">t</span>"), "span.in't'");
}

struct TRIM_CASE {
    const char *in;
    const char *out;
    bool nbsp;
};

TEST(HtmlTrimText, EntitiesAndWhiteSpace)
{
    // Entities are decoded once: "&amp;lt;" becomes "&lt;" and not "<". An unknown entity loses
    // its "&" and keeps the rest. A run of blanks shrinks to one, and blanks beside a line break
    // go, but the breaks stay. The expected text is written as "a\xa0" "b" because b is a hex
    // digit and would otherwise be read as part of the escape.
    const TRIM_CASE cases[] = {
        {"&amp;lt;", "&lt;", false},
        {"a&#160;b", "a\xa0" "b", true},
        {"a&nbsp;b", "a\xa0" "b", true},
        {"it&#39;s", "it's", false},
        {"&quot;x&quot; &lt;y&gt;", "\"x\" <y>", false},
        {"a &unknown; b", "a unknown; b", false},
        {"  a   b  ", " a b ", false},
        {"a \nb", "a\nb", false},
        {"a\n\n b", "a\n\nb", false},
        {"&#065;", "A", false},
        {"&", "", false},
    };
    FOLDER folder;
    for (const TRIM_CASE &c : cases) {
        SCOPED_TRACE(c.in);
        // A new node for each case keeps has_nbsp from carrying over from the one before.
        HTML_ELEMENT_NODE node(HTML_NODE_TYPE::SPAN, &folder);
        node.set_text(c.in);
        node.trim_text();
        EXPECT_EQ(node.text, c.out);
        EXPECT_EQ(node.has_nbsp, c.nbsp);
    }
}

TEST_F(HtmlParserTest, TreePassesFoldLinkedPicturesAndPassAlignmentDown)
{
    body_of("<a href=\"big.html\"><img src=\"p.png\" width=\"30\" height=\"20\"></a>"
            "<table><tr><td align=\"right\"><span>x</span></td></tr></table>");
    // The pass changes the tree in place: the picture moves up to the link's position under body,
    // so children[0] is now the img.
    parser.body->fold_image_links();
    const HTML_ELEMENT_NODE *picture = parser.body->children[0].get();
    // After folding, the link's address stands where the element's text is shown, and the
    // picture's own address follows the "@". Its size stays with it.
    EXPECT_EQ(parser_fixture::describe_tree(picture), "img'big.html'@p.png");
    EXPECT_EQ(picture->width, 30);
    EXPECT_TRUE(picture->fixed_height);

    parser.body->propagate_alignment(0, 0);
    const HTML_ELEMENT_NODE *cell = parser.body->children[1]->children[0]->children[0].get();
    EXPECT_EQ(cell->style->text_align, 0);   // the cell's content is aligned, not the cell
    // The align attribute of the td has reached the span inside, marked as set there.
    EXPECT_EQ(cell->children[0]->style->text_align, HTML_ALIGN_RIGHT);
    EXPECT_TRUE(cell->children[0]->style->text_align_set);

    // The text is expected in the span itself. Had the span children, the pointer would be null
    // and the ASSERT below would end the test before the write.
    HTML_ELEMENT_NODE *text = cell->children[0]->children.empty() ? cell->children[0].get()
                                                                   : nullptr;
    ASSERT_NE(text, nullptr);
    text->text = "a\xa0" "b";
    text->replace_nbsp();
    EXPECT_EQ(text->text, "a b");
}

}   // namespace

namespace {

// The node counts itself, so a leaf gives 1. It must not be null.
int tree_depth(const HTML_ELEMENT_NODE *node)
{
    int deepest = 0;
    for (const auto &child : node->children)
        deepest = std::max(deepest, tree_depth(child.get()));
    return deepest + 1;
}

// Closing an element leaves the ones opened inside it open, so the tree can
// grow deeper than the open stack; a damaged page is cut at a fixed depth.
TEST_F(HtmlParserTest, NestingIsCutAtAFixedDepth)
{
    // The spans are left open on purpose: each closing div leaves its span open, and the next div
    // lands inside it.
    std::string page = "<html><body>";
    for (int i = 0; i < 4000; ++i)
        page += "<div><span>x</div>";
    parse_bytes(page + "</body></html>");
    // The page is cut, not refused: the document is there with what fitted.
    ASSERT_NE(parser.document(), nullptr);
    EXPECT_LE(tree_depth(parser.document()), 512);
    // The lower bound shows that the tree is kept nearly up to the limit, so a parser that gave up
    // early would fail too.
    EXPECT_GE(tree_depth(parser.document()), 500);
    EXPECT_NE(logged.find("HTML_PARSER::start_tag - elements nested too deeply: "), std::string::npos);
}

}   // namespace

namespace {

TEST(HtmlElementNode, AChildTakesTheRoomInsideItsParentsPaddingAndItsLineMetrics)
{
    FOLDER folder;
    HTML_ELEMENT_NODE cell(HTML_NODE_TYPE::TD, &folder);
    cell.available_width = 200;
    cell.style->padding[HTML_LEFT] = 5;
    cell.style->padding[HTML_RIGHT] = -1;   // not given: counts as none
    cell.line_height = 17;
    cell.space_width = 4;
    auto owned = std::make_unique<HTML_ELEMENT_NODE>(HTML_NODE_TYPE::SPAN, &folder);
    // The raw pointer is taken before the move, since owned can no longer be relied on afterwards.
    HTML_ELEMENT_NODE *span = owned.get();
    span->assign_parent(&cell, std::move(owned));
    // 200 less 5 on the left and nothing on the right. Taking the -1 as a number would give 196.
    EXPECT_EQ(span->available_width, 195);
    EXPECT_EQ(span->line_height, 17);
    EXPECT_EQ(span->space_width, 4);
    EXPECT_EQ(span->parent, &cell);

    HTML_ELEMENT_NODE narrow(HTML_NODE_TYPE::DIV, &folder);
    narrow.width = 120;
    narrow.fixed_width = true;
    narrow.style->padding[HTML_RIGHT] = 10;
    auto inner = std::make_unique<HTML_ELEMENT_NODE>(HTML_NODE_TYPE::P, &folder);
    HTML_ELEMENT_NODE *paragraph = inner.get();
    // The child starts wider than its parent on purpose. The fixed 120 less 10 of padding must
    // replace the 400.
    paragraph->available_width = 400;
    paragraph->assign_parent(&narrow, std::move(inner));
    EXPECT_EQ(paragraph->available_width, 110);   // never wider than a fixed parent

    // detach hands back the ownership. Holding the result keeps the element alive for the checks
    // that follow through the raw pointer.
    auto detached = paragraph->detach();
    EXPECT_EQ(detached.get(), paragraph);
    EXPECT_TRUE(narrow.children.empty());
    EXPECT_EQ(paragraph->parent, nullptr);
}

TEST(HtmlStyleCopy, TheTextWidgetsStyleTakesColoursFontAndSizes)
{
    // The fields get different values, so two of them swapped in the copy would show.
    HTML_STYLE style(HTML_NODE_TYPE::SPAN);
    style.colour = 0xFF102030;
    style.background_colour = 0xFFFFFFFF;
    style.hover_colour = 0xFFFF0000;
    style.font_face = 7;
    style.font_size = 13;
    // The second size becomes the widget's vertical font size and font_size the horizontal one.
    style.second_font_size = 15;
    WM_STYLE_SET target;
    style.copy_to_style_set(&target);
    EXPECT_EQ(target.colours[WM_STYLE_SET::FG_COLOUR], 0xFF102030u);
    EXPECT_EQ(target.colours[WM_STYLE_SET::BG_COLOUR], 0xFFFFFFFFu);
    EXPECT_EQ(target.colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR], 0xFFFF0000u);
    EXPECT_EQ(target.font_id, 7);
    EXPECT_EQ(target.font_x_sz, 13);
    EXPECT_EQ(target.font_y_sz, 15);
}

}   // namespace
