// news_markup_test.cpp - link markup to HTML and back, and what stays
// untouched when a link is damaged.
#include "utilities/news_markup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vond_string.h"

namespace {

std::string to_html(const char *markup)
{
    VOND_STRING text(markup);
    convert_news_markup_to_html(&text);
    return text.c_str();
}

std::string to_markup(const std::string &html)
{
    VOND_STRING text(html.c_str());
    convert_html_links_to_markup(&text);
    return text.c_str();
}

}  // namespace

TEST(NewsMarkup, MarkupBecomesHtml)
{
    struct CASE {
        const char *markup;
        const char *html;
    };
    const CASE cases[] = {
        {"<Al:player#12> homers", "<a href=\"../players/player_12.html\">Al</a> homers"},
        {"<Al:manager#3> says", "Al says"},
        {"<Reds:team#4>(nl)<Bo:coach#9>\nend",
         "<a href=\"../teams/team_4.html\">Reds</a><br><a href=\"../coaches/coach_9.html\">Bo</a><br>end"},
        {"<Rules:help#7>", "<a href=\"../../../../../help/help_7.html\">Rules</a>"},
        // Two adjacent links of one kind.
        {"<A:player#1><B:player#2>",
         "<a href=\"../players/player_1.html\">A</a><a href=\"../players/player_2.html\">B</a>"},
        // A marker without ">" stays; later kinds still convert.
        {"<Al:player#12 and <Reds:team#4>", "<Al:player#12 and <a href=\"../teams/team_4.html\">Reds</a>"},
        // An id that is not all digits stays markup.
        {"<Al:player#1x2>", "<Al:player#1x2>"},
        {"<Al:player#>", "<Al:player#>"},
        // Labels are escaped inside anchors.
        {"<A&M \"Aggies\":team#5>", "<a href=\"../teams/team_5.html\">A&amp;M &quot;Aggies&quot;</a>"},
        // A typed name holding a tag: the label starts at the last "<", and
        // what the name held is shown, never made an element.
        {"<<i>x:player#12>", "<<a href=\"../players/player_12.html\">i&gt;x</a>"},
        // No "<" before the marker: the kind stops, the text stays.
        {"Al:player#12>", "Al:player#12>"},
        {"", ""},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(to_html(c.markup), c.html) << c.markup;
}

TEST(NewsMarkup, HtmlLinksComeBackAsTheSameMarkup)
{
    for (const char *markup : {"<Al:player#12> and <Reds:team#4>", "<Bo:coach#9>", "<Rules:help#7>",
                               "<A&M:team#5>", "<A:player#1><B:player#2>"})
        EXPECT_EQ(to_markup(to_html(markup)), markup);

    struct CASE {
        const char *html;
        const char *markup;
    };
    const CASE cases[] = {
        // No "</a>" after the first anchor: it stays, the next still converts.
        {"<a href=\"../players/player_1.html\">A <a href=\"../players/player_2.html\">B</a>",
         "<a href=\"../players/player_1.html\">A <B:player#2>"},
        {"<a href=\"../players/player_x.html\">A</a>", "<a href=\"../players/player_x.html\">A</a>"},
        // A label that would break the markup stays an anchor.
        {"<a href=\"../players/player_3.html\">A:B</a>", "<a href=\"../players/player_3.html\">A:B</a>"},
        {"<a href=\"../teams/team_4.html\">Reds", "<a href=\"../teams/team_4.html\">Reds"},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(to_markup(c.html), c.markup) << c.html;
}

TEST(NewsMarkup, UserTextCannotWriteMarkup)
{
    VOND_STRING text("<x:player#1> & co");
    escape_user_message_text(&text);
    EXPECT_STREQ(text.c_str(), "&lt;x:player#1&gt; &amp; co");
    convert_news_markup_to_html(&text);
    EXPECT_STREQ(text.c_str(), "&lt;x:player#1&gt; &amp; co");

    EXPECT_TRUE(is_markup_label("Al Smith"));
    for (const char *bad : {"", "A<B", "A>B", "A:B", "A#B"})
        EXPECT_FALSE(is_markup_label(bad)) << bad;
}

TEST(NewsMarkup, ANameHoldingMarkupCharactersStillMakesOneLink)
{
    // A team named "<b>Bold</b>" once split its link and left a tag behind.
    EXPECT_EQ(make_markup_label("Team 1 <b>Bold</b>"), "Team 1 (b)Bold(/b)");
    EXPECT_EQ(make_markup_label("A:B#C"), "A B C");
    EXPECT_TRUE(is_markup_label(make_markup_label("<x:#>")));
    const std::string line = "goes 4-6 against the <" + make_markup_label("Team 1 <b>Bold</b>") + ":team#1>, with 6 RBI";
    const std::string html = to_html(line.c_str());
    EXPECT_EQ(html, "goes 4-6 against the <a href=\"../teams/team_1.html\">Team 1 (b)Bold(/b)</a>, with 6 RBI");
}

TEST(NewsMarkup, HtmlTextKeepsTheGamesAnchorsAndEscapesTheRest)
{
    struct CASE {
        const char *text;
        const char *html;
    };
    const CASE cases[] = {
        {"by the <a href=\"../teams/team_3.html\">Reds</a>.", "by the <a href=\"../teams/team_3.html\">Reds</a>."},
        {"<a href=\"../coaches/coach_9.html\">Bo &amp; Al</a>", "<a href=\"../coaches/coach_9.html\">Bo &amp; Al</a>"},
        {"<a href=\"../players/player_1.html\">A \"B\"</a>", "<a href=\"../players/player_1.html\">A &quot;B&quot;</a>"},
        // Not the game's anchors: an outside address, a bad id, a tag in
        // the label, no end.
        {"<a href=\"http://x/\">x</a>", "&lt;a href=&quot;http://x/&quot;&gt;x&lt;/a&gt;"},
        {"<a href=\"../teams/team_x.html\">R</a>", "&lt;a href=&quot;../teams/team_x.html&quot;&gt;R&lt;/a&gt;"},
        {"<a href=\"../teams/team_3.html\"><b>R</b></a>",
         "&lt;a href=&quot;../teams/team_3.html&quot;&gt;&lt;b&gt;R&lt;/b&gt;&lt;/a&gt;"},
        {"<a href=\"../teams/team_3.html\">R", "&lt;a href=&quot;../teams/team_3.html&quot;&gt;R"},
        {"1 < 2 && &#38; &amp &lt;", "1 &lt; 2 &amp;&amp; &#38; &amp;amp &lt;"},
        {"", ""},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(escape_html_keeping_links(c.text), c.html) << c.text;
    EXPECT_EQ(escape_html_keeping_links(nullptr), "");
}
