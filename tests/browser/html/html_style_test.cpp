// html_style_test.cpp - style sheets become rules, and every element ends
// with the style its parent, the matching rules and its attributes give.
#include "browser/html/html_style.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browser/browser_state.h"
#include "support/file_contents.h"
#include "support/parser_fixture.h"
#include "support/source_data.h"

namespace {

// rules_of stops at the rules that a sheet gives, while style_of parses a whole page and shows
// what the rules do to an element. Both refill the browser's list of page rules.
class HtmlStyleTest : public ParserFixture {
protected:
    // The page's rules made from the sheet text.
    const HTML_STYLE_RULES &rules_of(const char *sheet)
    {
        // The result is a reference to the browser's own list. Emptying it first leaves just the
        // rules of this sheet, and a further call changes what an earlier result shows.
        browser.page_style_rules.clear();
        parser.read_css_text(sheet, false, parser.folder());
        return browser.page_style_rules;
    }
    // The style of the first element under body of the page made of the
    // sheet and the fragment.
    const HTML_STYLE &style_of(const std::string &sheet, const std::string &fragment)
    {
        browser.page_style_rules.clear();
        // The sheet goes in through a style element, so the rules exist before the body's elements
        // are made. The style returned belongs to the tree of this parse and must not be used
        // after the next one.
        parse_bytes("<html><head><style>" + sheet + "</style></head><body>" + fragment
                    + "</body></html>");
        // The function returns a reference, so the fallback for a page without elements has to
        // outlive the call; an ordinary local would be gone.
        static HTML_STYLE none(HTML_NODE_TYPE::RULE);
        return parser.body && !parser.body->children.empty() ? *parser.body->children[0]->style
                                                             : none;
    }
};

TEST_F(HtmlStyleTest, AGroupOfSelectorsMakesARuleEachWithItsOwnDeclarations)
{
    // Two values mean top and bottom, then right and left: "2 4" gives 2 above and below and 4 at
    // the sides. Blanks around the selectors and the comma do not count.
    const HTML_STYLE_RULES &rules = rules_of(" td.a , th.a { color: #ff0000; padding: 2 4 } ");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->selector->element, "td");
    EXPECT_EQ(rules[1]->selector->element, "th");
    for (const auto &rule : rules) {
        EXPECT_EQ(rule->selector_class, "a");
        EXPECT_EQ(rule->colour, 0xFFFF0000u);
        EXPECT_EQ(rule->padding[HTML_TOP], 2);
        EXPECT_EQ(rule->padding[HTML_RIGHT], 4);
        EXPECT_EQ(rule->padding[HTML_BOTTOM], 2);
        EXPECT_EQ(rule->padding[HTML_LEFT], 4);
    }
    EXPECT_NE(&rules[0]->padding, &rules[1]->padding);
}

TEST_F(HtmlStyleTest, SelectorsSplitIntoContextElementClassAndPseudoClass)
{
    const HTML_STYLE_RULES &rules = rules_of(".report td {} div td {} a:hover {} :link {} .c {} {}");
    // Six blocks give five rules: the last has no selector and makes none. Empty declarations do
    // not stop a rule from being made.
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[0]->selector->context_class, "report");
    EXPECT_EQ(rules[0]->selector->element, "td");
    EXPECT_EQ(rules[1]->selector->context_class, "");   // a context without "." is dropped
    EXPECT_EQ(rules[1]->selector->element, "td");
    EXPECT_EQ(rules[2]->selector->pseudo_class, "hover");
    // A pseudo-class standing alone leaves the element name empty.
    EXPECT_EQ(rules[3]->selector->element, "");
    EXPECT_EQ(rules[3]->selector->pseudo_class, "link");
    EXPECT_EQ(rules[4]->selector_class, "c");
}

TEST_F(HtmlStyleTest, AContextClassMatchesInsideAnyOpenElementWithThatWord)
{
    const std::string sheet = ".report td { color: #00ff00 } div td { background-color: #0000ff }";
    const std::string table = "<table><tr><td>x</td></tr></table>";
    // The same table stands once inside the div and once after it, so the two cells differ only in
    // what surrounds them. The class has two words, and the rule must find "report" as the second.
    style_of(sheet, "<div class=\"wide report\">" + table + "</div>" + table);
    // The path is div, table, tr, td; the outer cell is one level less deep.
    const HTML_ELEMENT_NODE *inside = parser.body->children[0]->children[0]->children[0]->children[0].get();
    const HTML_ELEMENT_NODE *outside = parser.body->children[1]->children[0]->children[0].get();
    EXPECT_EQ(inside->style->colour, 0xFF00FF00u);
    EXPECT_EQ(outside->style->colour, HTML_DEFAULT_TEXT_COLOUR);   // the body's, not the rule's
    // "div td" lost its context: every td.
    EXPECT_EQ(inside->style->background_colour, 0xFF0000FFu);
    EXPECT_EQ(outside->style->background_colour, 0xFF0000FFu);
}

TEST_F(HtmlStyleTest, HoverSetsTheLinksHoverColourAndTheFirstClasslessOneTheRunsColour)
{
    // The run's hover colour is a global that outlives the page. It is unset before the test so
    // that the first rule can be seen to fill it, and again at the end for the tests that follow.
    link_hover_colour = HTML_COLOUR_UNSET;
    // A rule applied copies its hover colour too, so the link rule comes first.
    const HTML_STYLE &link = style_of("a:link { color: #444444 } a.x:hover { color: #111111 }"
                                      " a:hover { color: #222222 } a:visited { color: #333333 }",
                                      "<a class=\"x\" href=\"h\">t</a>");
    // Both hover rules match this link. The one with the class gives #111111 first, and the later
    // a:hover replaces it with #222222.
    EXPECT_EQ(link.hover_colour, 0xFF222222u);
    EXPECT_EQ(link.colour, 0xFF444444u);   // visited does nothing, link applies
    // a.x:hover comes earlier in the sheet but has a class, so it is passed over for the run's
    // colour.
    EXPECT_EQ(link_hover_colour, 0xFF222222u);
    style_of("a:hover { color: #555555 }", "<a href=\"h\">t</a>");
    EXPECT_EQ(link_hover_colour, 0xFF222222u);   // never reset
    link_hover_colour = HTML_COLOUR_UNSET;
}

TEST_F(HtmlStyleTest, Declarations)
{
    struct CASE {
        const char *declarations;
        // A plain function pointer takes the lambdas because they capture nothing; each check sees
        // just the style it is given.
        void (*check)(const HTML_STYLE &);
    };
    // Sizes are converted, so 12px gives 13 in both fields, while 0 and -3px are refused and leave
    // the 14 a new style starts with. Three paddings mean top, right and bottom, with the left
    // taken from the right: "1 2 3" gives 2 on the left. A border style of dotted counts as none,
    // yet marks the border colours as given. A border without a style word leaves the style as not
    // given, and a width of 40% leaves the pixel width at -1.
    const CASE cases[] = {
        {"font-size: 12px", [](const HTML_STYLE &s) { EXPECT_EQ(s.font_size, 13); EXPECT_EQ(s.second_font_size, 13); EXPECT_TRUE(s.font_size_given); }},
        {"font-size: 0", [](const HTML_STYLE &s) { EXPECT_EQ(s.font_size, 14); EXPECT_FALSE(s.font_size_given); }},
        {"font-size: -3px", [](const HTML_STYLE &s) { EXPECT_EQ(s.font_size, 14); EXPECT_FALSE(s.font_size_given); }},
        {"padding: 1 2 3", [](const HTML_STYLE &s) { EXPECT_EQ(s.padding[HTML_TOP], 1); EXPECT_EQ(s.padding[HTML_RIGHT], 2); EXPECT_EQ(s.padding[HTML_BOTTOM], 3); EXPECT_EQ(s.padding[HTML_LEFT], 2); }},
        {"margin: 5; margin-left: 1", [](const HTML_STYLE &s) { EXPECT_EQ(s.margin[HTML_TOP], 5); EXPECT_EQ(s.margin[HTML_LEFT], 1); }},
        {"border-style: dotted", [](const HTML_STYLE &s) { EXPECT_EQ(s.border_style[HTML_TOP], HTML_BORDER_NONE); EXPECT_TRUE(s.border_colours_given); }},
        {"border: 2px #123456", [](const HTML_STYLE &s) { EXPECT_EQ(s.border_width[HTML_LEFT], 2); EXPECT_EQ(s.border_colour[HTML_LEFT], 0xFF123456u); EXPECT_EQ(s.border_style[HTML_LEFT], HTML_BORDER_NOT_GIVEN); }},
        {"border-bottom: 1px solid #000000", [](const HTML_STYLE &s) { EXPECT_EQ(s.border_style[HTML_BOTTOM], HTML_BORDER_SOLID); EXPECT_EQ(s.border_style[HTML_TOP], HTML_BORDER_NOT_GIVEN); EXPECT_EQ(s.border_width[HTML_BOTTOM], 1); }},
        {"border-left-color: #0a0b0c; border-top-width: 3", [](const HTML_STYLE &s) { EXPECT_EQ(s.border_colour[HTML_LEFT], 0xFF0A0B0Cu); EXPECT_EQ(s.border_width[HTML_TOP], 3); }},
        {"TEXT-ALIGN: Right; vertical-align: top", [](const HTML_STYLE &s) { EXPECT_EQ(s.text_align, HTML_ALIGN_RIGHT); EXPECT_TRUE(s.text_align_set); EXPECT_EQ(s.vertical_align, HTML_VALIGN_TOP); }},
        {"width: 40%; height: 12px", [](const HTML_STYLE &s) { EXPECT_EQ(s.width_percent, 40); EXPECT_EQ(s.width, -1); EXPECT_EQ(s.height, 12); }},
        {"background-repeat: no-repeat", [](const HTML_STYLE &s) { EXPECT_FALSE(s.repeat_x); EXPECT_FALSE(s.repeat_y); }},
        {"background-repeat: round", [](const HTML_STYLE &s) { EXPECT_TRUE(s.repeat_x); EXPECT_TRUE(s.repeat_y); }},
        {"font-weight: bold", [](const HTML_STYLE &s) { EXPECT_EQ(s.font_weight, HTML_WEIGHT_BOLD); EXPECT_EQ(s.font_face, browser_font_bold); }},
        {"color: nonsense; background-color: #abcdef", [](const HTML_STYLE &s) { EXPECT_EQ(s.colour, HTML_COLOUR_UNSET); EXPECT_EQ(s.background_colour, 0xFFABCDEFu); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.declarations);
        // A new style for each case means that the untouched fields show their starting values.
        HTML_STYLE style(HTML_NODE_TYPE::TD);
        style.apply_declarations(c.declarations, parser.folder());
        c.check(style);
    }
}

TEST_F(HtmlStyleTest, SpecialTableClasses)
{
    const HTML_STYLE_RULES &rules = rules_of("table.shadow_box { color: #010101 } table.panel1 { color: #020202 }"
                                             " th.hsc_x { color: #030303 } td.ext_a { color: #040404 }");
    // The four class names get special handling, and each still makes a rule.
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_TRUE(rules[0]->shadow_border);
    EXPECT_EQ(rules[0]->colour, 0xFF010101u);
    // The number comes with the class name panel1. For this class and for ext_a the colour in the
    // braces must not arrive, whereas shadow_box takes its own.
    EXPECT_EQ(rules[1]->shadow_panel, 1);
    EXPECT_EQ(rules[1]->colour, HTML_COLOUR_UNSET);   // declarations ignored
    EXPECT_EQ(rules[2]->sort_kind, 2);
    EXPECT_EQ(rules[3]->colour, HTML_COLOUR_UNSET);
}

TEST_F(HtmlStyleTest, AStyleElementInsideACommentMakesNoRule)
{
    // Comment marks around the content of a style element hide it from this parser too, so a sheet
    // written that way gives no rules.
    style_of("<!-- td { color: #ff0000 } -->", "<p>x</p>");
    EXPECT_TRUE(browser.page_style_rules.empty());
}

TEST_F(HtmlStyleTest, ACellsTopAndBottomBordersMoveToItsRow)
{
    style_of("td.line { border-top: 1px solid #102030; border-left: 2px solid }",
             "<table><tr><td class=\"line\">x</td></tr></table>");
    // The td is matched by the rule, but its top border is looked for on the tr above it.
    const HTML_ELEMENT_NODE *row = parser.body->children[0]->children[0].get();
    const HTML_STYLE &cell = *row->children[0]->style;
    EXPECT_EQ(row->style->border_style[HTML_TOP], HTML_BORDER_SOLID);
    EXPECT_EQ(row->style->border_colour[HTML_TOP], 0xFF102030u);
    EXPECT_TRUE(row->style->border_colours_given);
    // The cell gives the top border up entirely: style and width go back to their not-given
    // values, so the line is not held by both cell and row.
    EXPECT_EQ(cell.border_style[HTML_TOP], HTML_BORDER_NOT_GIVEN);
    EXPECT_EQ(cell.border_width[HTML_TOP], -1);
    EXPECT_EQ(cell.border_style[HTML_LEFT], HTML_BORDER_SOLID);   // the sides stay
}

TEST_F(HtmlStyleTest, StylesComeFromParentThenRulesThenAttributes)
{
    // The div's rule sets colour and size, the first span has a rule and an attribute of its own,
    // and the second span has neither, so it shows what comes from the parent alone.
    const HTML_STYLE &outer = style_of("div { color: #111111; font-size: 20 } span.k { color: #222222 }",
                                       "<div><span class=\"k\" style=\"font-weight: bold\">a</span><span>b</span></div>");
    EXPECT_EQ(outer.colour, 0xFF111111u);
    const HTML_ELEMENT_NODE *div = parser.body->children[0].get();
    const HTML_STYLE &marked = *div->children[0]->style;
    EXPECT_EQ(marked.colour, 0xFF222222u);
    // The value passed down is already converted. A second conversion in the span would make it
    // larger than 22.
    EXPECT_EQ(marked.font_size, 22);   // 20 pixels, converted, passed down
    EXPECT_EQ(marked.font_weight, HTML_WEIGHT_BOLD);
    EXPECT_EQ(div->children[1]->style->colour, 0xFF111111u);
    // The bold comes from the first span's style attribute and must not spread to its sibling.
    EXPECT_NE(div->children[1]->style->font_weight, HTML_WEIGHT_BOLD);
}

// "color: inherit" gives back the parent's colour over an earlier rule's,
// from a sheet's rule as from an element's own style: the report pages'
// title links are white on their dark block, blue elsewhere.
TEST_F(HtmlStyleTest, ColourInheritGivesTheParentsColourBackOverAnEarlierRule)
{
    // Inside the banner the link first turns blue by the plain a rule, then the later rule gives
    // back the white of the div. The span goes the same way from #222222, through its own style
    // attribute.
    style_of("a { color: #1d4f91 } .banner a { color: inherit } span.k { color: #222222 }",
             "<div class=\"banner\" style=\"color: #ffffff\"><a href=\"home.html\">Home</a>"
             "<span class=\"k\" style=\"color: inherit\">Date</span></div><a href=\"away.html\">Away</a>");
    const HTML_ELEMENT_NODE *banner = parser.body->children[0].get();
    // The size is asserted because both children are indexed next.
    ASSERT_EQ(banner->children.size(), 2u);
    EXPECT_EQ(banner->children[0]->style->colour, 0xFFFFFFFFu);
    EXPECT_EQ(banner->children[1]->style->colour, 0xFFFFFFFFu);
    // The link after the banner has no such ancestor, so the plain rule's blue stands.
    EXPECT_EQ(parser.body->children[1]->style->colour, 0xFF1D4F91u);
}

// The shipped report style, read as the game's own browser reads it: the
// history index's champion cell (class "bold") is bold, the other not.
TEST_F(HtmlStyleTest, TheShippedStyleMakesTheHistoryIndexsChampionBold)
{
    // The test reads the real templates and sheet, so renaming a token or a class there shows up
    // here.
    const std::string templates = source_data_folder() + "/templates/";
    std::string line = file_text(templates + "history_league_index_dataline2.tpl");
    // The tokens are filled in by hand, the first occurrence of each. A token that the template no
    // longer has makes find return npos and replace throw out_of_range, which fails the test.
    for (const auto &[token, value] : {std::pair<std::string, std::string>{"[%LINKCLASS1]", "bold"},
                                       {"[%LINKCLASS2]", "a1"},
                                       {"[%Champion1_Name]", "Boston Club"},
                                       {"[%Champion2_Name]", "Seattle Club"}})
        line.replace(line.find(token), token.size(), value);
    // Without its comments, as the linked sheet is read.
    std::string sheet = file_text(templates + "styles_Default.css");
    for (size_t at = sheet.find("/*"); at != std::string::npos; at = sheet.find("/*", at))
        sheet.erase(at, sheet.find("*/", at) + 2 - at);
    // The returned style is not needed; the parse is made for the tree it leaves in parser.body.
    style_of(sheet,
             file_text(templates + "history_league_index_table_start.tpl") + line + "</table>");
    // The runs of text that carry the names.
    const HTML_ELEMENT_NODE *champion = nullptr, *runner_up = nullptr;
    // A list of nodes still to visit takes the place of recursion. The order of the visit does not
    // matter, since the two names are looked for in different nodes.
    std::vector<const HTML_ELEMENT_NODE *> open = {parser.body};
    while (!open.empty()) {
        const HTML_ELEMENT_NODE *node = open.back();
        open.pop_back();
        for (const auto &child : node->children) {
            // The text is checked on the node that holds it, so the style compared below is that
            // of the run itself and not of the cell around it.
            if (child->text.find("Boston Club") != std::string::npos)
                champion = child.get();
            if (child->text.find("Seattle Club") != std::string::npos)
                runner_up = child.get();
            open.push_back(child.get());
        }
    }
    // Both pointers are read next, so a name that was not found has to end the test here.
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(runner_up, nullptr);
    EXPECT_EQ(champion->style->font_weight, HTML_WEIGHT_BOLD);
    EXPECT_NE(runner_up->style->font_weight, HTML_WEIGHT_BOLD);
}

TEST(HtmlClassMatches, WholeWordsOnlyAtTheFirstOccurrence)
{
    // The first argument is the class looked for and the second the class attribute; upper and
    // lower case are the same.
    EXPECT_TRUE(html_class_matches("report", "REPORT"));
    EXPECT_TRUE(html_class_matches("report", "wide report"));
    EXPECT_TRUE(html_class_matches("report", "report wide"));
    EXPECT_FALSE(html_class_matches("report", "reports"));
    // "port" is first found inside "report", where it is no whole word, and the separate word
    // after it is not tried.
    EXPECT_FALSE(html_class_matches("port", "report port"));   // only the first place counts
    // An empty name does not match, though an empty string can be found in any text.
    EXPECT_FALSE(html_class_matches("", "x"));
}

TEST(HtmlStyleFontSize, ConvertsLikeTheStoredPages)
{
    // The pairs fit a tenth more with the fraction dropped: 12 gives 13.2 and becomes 13, 14 gives
    // 15.4 and becomes 15.
    for (const auto &[size, pixels] : {std::pair{10, 11}, {12, 13}, {14, 15}, {20, 22}})
        EXPECT_EQ(HTML_STYLE::convert_font_size(size), pixels);
}

// The shipped style's title block as the game's own browser reads it: its
// links are drawn white (a link takes its text colour only with a hover
// colour), those of the page below keep the browser's link colour.
TEST_F(HtmlStyleTest, TheShippedStyleDrawsTheTitleBlocksLinksWhite)
{
    std::string sheet = file_text(source_data_folder() + "/templates/styles_Default.css");
    // The comments are cut out as for a linked sheet, because the text goes into a style element
    // here.
    for (size_t at = sheet.find("/*"); at != std::string::npos; at = sheet.find("/*", at))
        sheet.erase(at, sheet.find("*/", at) + 2 - at);
    // The page copies the nesting of a report: three divs around the title link, and one around
    // the link below. The class names have to be those of the shipped sheet for its rules to
    // match.
    style_of(sheet, "<div class=\"page_header page_header_person\"><div class=\"page_header_text\">"
                    "<div class=\"page_header_league\"><a href=\"league.html\">League</a> (SL)</div></div></div>"
                    "<div class=\"report_body\"><a href=\"team.html\">Team</a></div>");
    // Three divs deep, the link is the first child, with the text " (SL)" after it.
    const HTML_ELEMENT_NODE *title_link = parser.body->children[0]->children[0]->children[0]->children[0].get();
    const HTML_ELEMENT_NODE *body_link = parser.body->children[1]->children[0].get();
    EXPECT_EQ(title_link->style->colour, 0xFFFFFFFFu);
    // The hover colour is checked as well as the colour, since the title link is drawn white only
    // when both are there.
    EXPECT_EQ(title_link->style->hover_colour, 0xFFFFFFFFu);
    // Unset here means that no hover rule of the sheet reaches links outside the title block.
    EXPECT_EQ(body_link->style->hover_colour, HTML_COLOUR_UNSET);
}

}   // namespace
