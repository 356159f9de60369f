// templates_engine_test.cpp - a template's text becomes literal pieces and
// tokens, filled by name, compressed and written as the load options say;
// picture tokens get the file of their size; bad files fail cleanly.
#include "reports/engine/templates_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/test_home.h"

namespace {

using report_templates::boxes_seen;
using report_templates::write_template_file;

class TemplatesEngineTest : public TestHomeFixture {
protected:
    // Google Test builds a new fixture object for each test, so this member is constructed before
    // a test body runs and destroyed after it, ahead of the base fixture's own destructor.
    REPORT_TEMPLATES_SCOPE scope;
};

// n tokens "[%Tk]" with a dash after each.
std::string tokens_text(int count)
{
    // Names count from T0, so a count of 2 gives "[%T0]-[%T1]-". The dashes survive filling, which
    // lets a test count the empty tokens in front of the one it set.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "[%T" + std::to_string(i) + "]-";
    return text;
}

}   // namespace

TEST_F(TemplatesEngineTest, TextsFillAsTheirTokensAndLoadOptionsSay)
{
    struct CASE {
        const char *label;
        // A std::string rather than a C string, because the loader is given a length along with
        // the text.
        std::string text;
        bool compress;   // "compress_html" and the template's flag both on
        bool cr_to_blank;
        // Set in this order, which matters when two names differ only in case: the later value
        // replaces the earlier one.
        std::vector<std::pair<const char *, const char *>> tokens;
        std::string filled;
    };
    // The odd pairs '@' and '`', '[' and '{', and the bytes C9 and E9 each differ by 0x20, just as
    // 'A' and 'a' do, so folding case by flipping that bit without a check for letters would match
    // them wrongly. A run of whitespace at the very end has no tag after it, so it shrinks to one
    // blank instead of vanishing. In the last row T0 to T73 stay empty and leave 74 dashes, then
    // T74 gives "x-".
    const CASE cases[] = {
        {"no token", "plain <b>text</b>", false, false, {}, "plain <b>text</b>"},
        {"empty file", "", false, false, {{"A", "x"}}, ""},
        {"a name twice", "[%A][%A]", false, false, {{"A", "x"}}, "xx"},
        {"never set", "[%A][%A]", false, false, {}, ""},
        {"set empty", "<[%A]>", false, false, {{"A", ""}}, "<>"},
        {"case ignored", "<h1>[%TITLE]</h1>", false, false, {{"title", "T"}}, "<h1>T</h1>"},
        {"mixed case", "[%TiTle_2]", false, false, {{"tItLE_2", "v"}}, "v"},
        {"only ASCII letters fold", "[%\xC9T]", false, false, {{"\xE9t", "v"}}, ""},
        {"not their neighbours", "[%A@][%A[]", false, false, {{"a`", "v"}, {"a{", "w"}}, ""},
        {"a name's start or a longer one", "[%AB][%ab]", false, false, {{"A", "x"}, {"aBc", "y"}, {"", "z"}}, ""},
        {"long names in any case", "[%Linescores_Batting_Home_Team]|[%Linescores_Batting_Home_Tea]", false, false,
         {{"LINESCORES_bATTING_HOME_TEAM", "v"}, {"linescores_batting_home_teaM", "w"}}, "w|"},
        {"the last value set stays", "[%AB]-[%ab]", false, false, {{"Ab", "x"}, {"aB", "yy"}}, "yy-yy"},
        {"unknown name", "a[%X]b", false, false, {{"Y", "z"}}, "ab"},
        {"bracket after a token", "a[%X][b", false, false, {{"X", "v"}}, "av[b"},
        {"opening at the end", "a[%", false, false, {{"X", "v"}}, "a[%"},
        {"unclosed", "a[%X", false, false, {{"X", "v"}}, "av"},
        {"stray brackets", "]a[b[%X]]c", false, false, {{"X", "v"}}, "]a[bv]c"},
        {"blanks in a name", "[%A B]!", false, false, {{"a b", "v"}}, "v!"},
        {"tags closed up", "<td>\n   </td>", true, false, {}, "<td></td>"},
        {"a run is a blank", "a \n\t b", true, false, {}, "a b"},
        {"a run at the end", "</html>\r\n", true, false, {}, "</html> "},
        {"the first character stays", "\t<p>", true, false, {}, "\t<p>"},
        {"high bytes are no blanks", "a\xA0\xBD b", true, false, {}, "a\xA0\xBD b"},
        {"carriage returns", "a\r\nb", false, true, {}, "a \nb"},
        {"75 tokens", tokens_text(75), false, false, {{"T74", "x"}}, std::string(74, '-') + "x-"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.label);
        // Only the global setting changes here. The rows that expect compressed text rely on a new
        // engine having its own compress_flag on.
        app_state.compress_report_html = c.compress;
        TEMPLATES_ENGINE engine;
        // Turns each carriage return into a blank and keeps the line feed, so "a\r\nb" becomes "a
        // \nb".
        engine.cr_flag = c.cr_to_blank;
        // An empty text loads successfully too; it simply has no tokens and fills to nothing.
        ASSERT_TRUE(engine.load_template_text("t.tpl", c.text.data(), c.text.size()));
        // set_token reports true even when the template has no such token, as with "Y" against
        // "a[%X]b". The result therefore can't be used to ask whether a name exists.
        for (const auto &[name, value] : c.tokens)
            EXPECT_TRUE(engine.set_token(name, value));
        EXPECT_EQ(engine.get_template_text(), c.filled);
        // Both getters are compared because they can go wrong separately: the C string needs its
        // terminator right at the end of the text, the view needs the right length.
        EXPECT_EQ(engine.get_template_view(), c.filled);
    }
}

TEST_F(TemplatesEngineTest, EveryTokenOfAFullTemplateIsFoundByItsName)
{
    // 75 names, each twice and the second time in capitals, share the
    // lookup's buckets: every one is filled, each with its own value, and
    // loading another text forgets the first one's names.
    std::string text;
    std::string filled;
    // 37 rounds of two tokens and the final "last" make 75, the most a template may hold. Round 3
    // adds "[%n3]-[%N3]" and expects "21-21"; the factor 7 keeps a value from being mistaken for
    // its index.
    for (int i = 0; i < 37; ++i) {
        text += "[%n" + std::to_string(i) + "]-[%N" + std::to_string(i) + "]";
        filled += std::to_string(i * 7) + "-" + std::to_string(i * 7);
    }
    text += "[%last]";
    filled += "!";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    // Counts places in the text and not distinct names: there are only 38 different names here.
    ASSERT_EQ(engine.token_count(), 75);
    for (int i = 0; i < 37; ++i)
        engine.set_token(("n" + std::to_string(i)).c_str(), std::to_string(i * 7).c_str());
    engine.set_token("LAST", "!");
    EXPECT_EQ(engine.get_template_text(), filled);

    // n3 held "21" in the first text and must come out empty now, while n5 is no longer a token
    // and its value must land nowhere. Only x is filled, which gives "+y".
    const std::string other = "[%n3]+[%x]";
    ASSERT_TRUE(engine.load_template_text("u.tpl", other.data(), other.size()));
    engine.set_token("n5", "five");
    engine.set_token("x", "y");
    EXPECT_EQ(engine.get_template_text(), std::string("+y"));
}

TEST_F(TemplatesEngineTest, CompressionNeedsTheSettingAndTheTemplatesFlag)
{
    const std::string text = "<td>\n </td>";
    // Four combinations, of which only the one with both on may change the text; in the other
    // three it comes back byte for byte.
    for (const bool setting : {false, true})
        for (const bool flag : {false, true}) {
            app_state.compress_report_html = setting;
            TEMPLATES_ENGINE engine;
            engine.compress_flag = flag;
            ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
            EXPECT_EQ(engine.get_template_text(), setting && flag ? "<td></td>" : text);
        }
}

TEST_F(TemplatesEngineTest, CompressionDropsLineBreaksBetweenTagsAndKeepsTheGapsOfALine)
{
    // Between two tags, a run of whitespace with a line break in it is dropped, while a run
    // without one shrinks to a single blank, because a gap within a line shows on the page. Next
    // to ordinary words a run always leaves one blank, with or without a line break, or "words"
    // and "and" would join.
    const struct {
        const char *text, *compressed;
    } cases[] = {
        {"<div>\r\n  <p>x</p>\n</div>", "<div><p>x</p></div>"},
        {"<span>MAL</span>   <a href=\"h\">MAJOR</a>", "<span>MAL</span> <a href=\"h\">MAJOR</a>"},
        {"<a>R1</a> | <a>R10</a>", "<a>R1</a> | <a>R10</a>"},
        {"two  words\n\tand more", "two words and more"},
    };
    app_state.compress_report_html = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TEMPLATES_ENGINE engine;
        engine.compress_flag = true;
        ASSERT_TRUE(engine.load_template_text("t.tpl", c.text, std::strlen(c.text)));
        EXPECT_STREQ(engine.get_template_text(), c.compressed);
    }
    // app_state is global and outlives the fixture, so the setting is put back by hand.
    app_state.compress_report_html = false;
}

TEST_F(TemplatesEngineTest, ASeventySixthTokenFailsOnceAndLeavesTheTemplateEmpty)
{
    // One token over the limit, with literal text in front so that a partly kept template would
    // show up as "head ".
    const std::string text = "head " + tokens_text(76);
    TEMPLATES_ENGINE engine;
    EXPECT_FALSE(engine.load_template_text("many.tpl", text.data(), text.size()));
    // The 75 tokens that did fit are thrown away along with the literal text, so a failed load
    // never leaves a half template to fill.
    EXPECT_EQ(engine.token_count(), 0);
    // Setting a value on the emptied engine is still accepted. A caller that ignored the failed
    // load gets an empty text, not an error at each token.
    EXPECT_TRUE(engine.set_token("T0", "x"));
    EXPECT_STREQ(engine.get_template_text(), "");
    // A list of exactly one message: the failure is reported once and not again by the later
    // calls. The message names load_template_file although the text came in through
    // load_template_text.
    EXPECT_EQ(boxes_seen, std::vector<std::string>{"TEMPLATES_ENGINE::load_template_file - number of tokens "
                                                   "exceeds array size in many.tpl"});
}

TEST_F(TemplatesEngineTest, TextTokensAreEscapedAndRawTokensAreNot)
{
    const std::string text = "<p>[%NAME]</p>[%PIECE]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    // set_text_token is for plain text, whose markup characters must not act on the page;
    // set_token puts its value in as it stands, which is how one filled piece can be placed inside
    // another.
    EXPECT_TRUE(engine.set_text_token("NAME", "Bo <b>\"&"));
    EXPECT_TRUE(engine.set_token("PIECE", "<hr>"));
    EXPECT_STREQ(engine.get_template_text(), "<p>Bo &lt;b&gt;&quot;&amp;</p><hr>");
    // Characters the 8-bit page cannot hold come as references.
    EXPECT_TRUE(engine.set_text_token("NAME", internal_from_utf8("\xC5\x81\xC3\xB3" "d\xC5\xBA & \xE2\x82\xAC").c_str()));
    // The letters with codes 321 and 378 become numeric references, and their own ampersands must
    // not be escaped again, while the typed one becomes an entity. The accented o and the euro
    // sign have a place in the 8-bit page and stay single bytes, F3 and 80. The literals are split
    // before "d" because a hex escape would otherwise take it as one more digit. PIECE was not set
    // again and keeps its value.
    EXPECT_STREQ(engine.get_template_text(), "<p>&#321;\xF3" "d&#378; &amp; \x80</p><hr>");
    // A null name or a null value is refused with false, unlike an empty value, which is accepted
    // and empties the token.
    EXPECT_FALSE(engine.set_token(nullptr, "x"));
    EXPECT_FALSE(engine.set_token("NAME", nullptr));
    EXPECT_FALSE(engine.set_text_token("NAME", nullptr));
}

TEST_F(TemplatesEngineTest, EachCharacterATextTokenEscapesIsEscapedAlone)
{
    const std::string text = "[%NAME]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    // Each special character stands alone or between ordinary ones, so an escape that swallowed or
    // doubled a neighbour would show. The row after the greater-than sign is empty, and since the
    // engine is shared by the rows it also proves that the previous value is dropped.
    const std::pair<std::string, const char *> cases[] = {
        {"Bo Smith 12", "Bo Smith 12"}, {"a\"b", "a&quot;b"}, {"50%", "50&#37;"}, {"O'Day", "O&#39;Day"},
        {"a&b", "a&amp;b"},        {"<", "&lt;"},        {">", "&gt;"},    {"", ""},
        {internal_from_utf8("\xC5\x81\xC3\xB3" "dz"), "&#321;\xF3" "dz"},   // a run and nothing else
    };
    for (const auto &[value, filled] : cases) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(engine.set_text_token("NAME", value.c_str()));
        EXPECT_STREQ(engine.get_template_text(), filled);
    }
}

TEST_F(TemplatesEngineTest, PictureTokensGetTheFileOfTheirSize)
{
    struct CASE {
        const char *label;
        std::string text;
        const char *file;
        // The size read from a token's name, 0 when only the plain token or no usable size was
        // found. It doesn't depend on a picture being given: the row with no file still returns
        // 150.
        int32_t result;
        std::string filled;
    };
    // Size 150 takes the file under its own name, and the other sizes shown put "_" and the size
    // before the last dot, so "a.b.png" at 40 becomes "a.b_40.png"; without a dot the suffix goes
    // at the end. An empty file name puts pixel.gif into each sized token. The name must start
    // with the prefix, which keeps MLOGO_25 and L_25 out, and "1234" is too long to count as a
    // size.
    const CASE cases[] = {
        {"two sizes", "[%LOGO_25]|[%LOGO_150]", "x.png", 150, "f/x_25.png|f/x.png"},
        {"no file", "[%LOGO_25]|[%LOGO_150]", "", 150, "f/pixel.gif|f/pixel.gif"},
        {"the plain token", "[%LOGO]", "x.png", 0, "f/x.png"},
        {"case and dots", "[%logo_40]", "a.b.png", 40, "f/a.b_40.png"},
        {"no extension", "[%LOGO_40]", "x", 40, "f/x_40"},
        {"four characters are no size", "[%LOGO_1234][%LOGO]", "x.png", 0, "f/x.png"},
        {"a size of 0 fills nothing", "[%LOGO_X]", "x.png", 0, ""},
        {"the user's file name is escaped", "[%LOGO_50]", "a\"b.png", 50, "f/a&quot;b_50.png"},
        {"other tokens are left", "[%LEAGUE_ID]|[%Logo_25]|[%MLOGO_25]|[%L_25]", "x.png", 25, "|f/x_25.png||"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.label);
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_text("t.tpl", c.text.data(), c.text.size()));
        // The prefix is passed with its underscore, yet the plain "[%LOGO]" is matched as well.
        EXPECT_EQ(engine.set_image_token("f/", c.file, "LOGO_"), c.result);
        EXPECT_EQ(engine.get_template_text(), c.filled);
        // With a null folder nothing can be built, so the result is 0 even for rows whose file and
        // tokens are good.
        EXPECT_EQ(engine.set_image_token(nullptr, c.file, "LOGO_"), 0);
    }
}

TEST_F(TemplatesEngineTest, ValuesKeepTheirRoomAndTheWorkBufferGrowsInSteps)
{
    const std::string text = "[%A]-[%B]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    // Measured after loading and before any value is set, so the later difference holds only what
    // the values and the filled text needed.
    const double empty = engine.buffer_size();
    const std::string long_value(3000, 'a');
    engine.set_token("A", long_value.c_str());
    EXPECT_EQ(engine.get_template_text(), long_value + "-");
    const double grown = engine.buffer_size();
    // Only A's slot and the work buffer grew, the buffer in 1024-byte steps
    // to the first past the 3001 bytes needed.
    const double work_growth = 3 * TEMPLATE_WORK_BUFFER_STEP - TEMPLATE_WORK_BUFFER_STEP;
    // With steps of 1024 bytes the buffer goes from 1024 to 3072, a growth of 2048, and A's slot
    // adds about 3000. The expected growth is thus 5048, with 32 bytes of leeway either way so
    // that the slot's exact rounding isn't fixed by the test.
    EXPECT_GE(grown - empty, 3000 + work_growth - 32);
    EXPECT_LE(grown - empty, 3000 + work_growth + 32);
    engine.clear_token_values();
    // A held a value when it was cleared, so the text built from it is out of date.
    EXPECT_TRUE(engine.is_dirty());
    engine.set_token("A", "short");
    engine.set_token("B", "b");
    EXPECT_STREQ(engine.get_template_text(), "short-b");
    // Exactly equal, not just close: clearing gives no memory back, and the short values reuse the
    // room already there. An engine filled again and again therefore stops allocating once it has
    // seen its longest values.
    EXPECT_EQ(engine.buffer_size(), grown);
}

TEST_F(TemplatesEngineTest, NamesHashedByTheCompilerFindTheTokensOfRuntimeNames)
{
    // The compiler's hash must be the engine's own, across the word sizes
    // of the runtime hash and in either case; a wrong one finds nothing.
    const std::string text = "[%a]|[%Spacer7]|[%Player_U]|[%Player_UR]|[%abcdefghijklmnop]|[%Total_LOB_TEAM_X]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    const TEMPLATE_TOKEN_NAME names[] = {"A"_token, "spacer7"_token, "PLAYER_u"_token, "player_ur"_token,
                                         "ABCDEFGHIJKLMNOP"_token, "total_lob_team_x"_token};
    // The views cut from this string are "v", "v|" and "v|w", repeated for the second three names.
    // The shorter ones have no terminator at their end, so an engine that ignored the length would
    // copy too much.
    const std::string value = "v|w";
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_TRUE(engine.set_token(names[i], std::string_view(value).substr(0, 1 + i % 3)));
    EXPECT_EQ(engine.get_template_text(), std::string("v|v||v|w|v|v||v|w"));
    // Text tokens escape as the runtime names' do; a null value is refused.
    EXPECT_TRUE(engine.set_text_token("a"_token, std::string("<&>")));
    // The cast gives the null the type of a C string, since a bare nullptr has no character type
    // of its own.
    EXPECT_FALSE(engine.set_text_token("a"_token, static_cast<const char *>(nullptr)));
    // The three escapes and the bar take 4 + 5 + 4 + 1 = 14 characters; the other tokens still
    // hold their earlier values and are left out of the comparison.
    EXPECT_EQ(std::string(engine.get_template_view()).substr(0, 14), "&lt;&amp;&gt;|");
}

TEST_F(TemplatesEngineTest, ATemplateLeftEmptyKeepsItsTextUntilAValueOrTheFramesChange)
{
    // Clearing values that were empty keeps the text built; whatever it was
    // built from changing must build it again.
    const std::string text = "<p>[%A]</p>";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("page.tpl", text.data(), text.size()));
    EXPECT_STREQ(engine.get_template_text(), "<p></p>");
    // A was never set, so clearing changes nothing and the built text may be used again.
    engine.clear_token_values();
    EXPECT_FALSE(engine.is_dirty());
    // Changes the output without touching the engine, which still reports itself clean. The
    // getters must therefore compare the frames setting with the one the text was built under,
    // both when it goes on and when it goes off.
    app_state.debug_report_templates = true;
    EXPECT_STREQ(engine.get_template_text(), "<!-- start of page.tpl --><p></p><!-- end of page.tpl -->");
    app_state.debug_report_templates = false;
    EXPECT_EQ(engine.get_template_view(), "<p></p>");
    engine.set_token("A"_token, "x");
    EXPECT_STREQ(engine.get_template_text(), "<p>x</p>");
    // This time A held "x", so the same call has to mark the text as stale.
    engine.clear_token_values();
    EXPECT_TRUE(engine.is_dirty());
    EXPECT_STREQ(engine.get_template_text(), "<p></p>");
}

TEST_F(TemplatesEngineTest, AValueKeepsItsBytesAsItMovesOutOfItsInsideRoom)
{
    // Fifteen bytes stay inside a value; longer ones move it to the heap,
    // and shorter ones after that must still be read from there.
    const std::string text = "[%A]|[%B]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    // The order matters: 15 then 16 crosses the inside limit, 3 follows on the heap, and 100 asks
    // for more room than 31 did. B gets half of each length and so crosses the limit later than A,
    // at 100 with its 50 bytes.
    for (const size_t length : {0, 1, 15, 16, 3, 31, 100, 15, 0, 64}) {
        SCOPED_TRACE(length);
        // The letter depends on the length, 'p' for 15 and 'q' for 16, so bytes left over from the
        // value before would be visible.
        const std::string value(length, static_cast<char>('a' + length % 26));
        engine.set_token("A"_token, value);
        engine.set_token("B"_token, std::string(length / 2, 'z'));
        EXPECT_EQ(engine.get_template_view(), value + "|" + std::string(length / 2, 'z'));
        // Clearing only after even lengths tests both ways into the next value: 16 goes straight
        // over the 15 bytes still held, while 3 goes into a slot that was just emptied.
        if (length % 2 == 0)
            engine.clear_token_values();
    }
}

TEST_F(TemplatesEngineTest, APieceAppendedInPlaceGivesItsTextAndLeavesItsValuesAndWorkBufferEmpty)
{
    // Appended straight into the page's text, a piece must give what its
    // work buffer would, frames included, and the buffer built before must
    // not stand in for the emptied values afterwards.
    const std::string text = "<td>[%A]</td>[%B]|[%A]";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("p.tpl", text.data(), text.size()));
    std::string out;
    engine.append_filled_text_and_clear(&out);
    EXPECT_EQ(out, "<td></td>|");
    EXPECT_FALSE(engine.is_dirty());   // an empty piece keeps its text
    struct STEP {
        bool framed;
        const char *a, *b;
        bool built_first;   // the work buffer built from other values first
        const char *appended;
    };
    // The 16-byte value is one longer than a value keeps inside itself, so the appended text must
    // also be read from the heap. The last row sets both values empty after a build with "q",
    // which must leave no trace.
    const STEP steps[] = {
        {false, "x", "", false, "<td>x</td>|x"},
        {false, "yy", "<b>", true, "<td>yy</td><b>|yy"},
        {false, "x", "", true, "<td>x</td>|x"},
        {true, "z", "1234567890123456", false,
         "<!-- start of p.tpl --><td>z</td>1234567890123456|z<!-- end of p.tpl -->"},
        {true, "", "", true, "<!-- start of p.tpl --><td></td>|<!-- end of p.tpl -->"},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.appended);
        app_state.debug_report_templates = step.framed;
        if (step.built_first) {
            engine.set_token("A"_token, "q");
            // Called only to build the work buffer; the view itself isn't needed. It leaves a
            // stale "q" text behind that the append must not pick up.
            engine.get_template_view();
        }
        engine.set_token("A"_token, step.a);
        engine.set_token("b"_token, step.b);
        // The bracket already in the string must still be there afterwards, which shows that the
        // piece is added and doesn't replace the page so far.
        out = "[";
        engine.append_filled_text_and_clear(&out);
        EXPECT_EQ(out, std::string("[") + step.appended);
        // The values are gone after the append, but the frames depend on the setting alone and
        // stay around the empty piece.
        const std::string empty = step.framed ? "<!-- start of p.tpl --><td></td>|<!-- end of p.tpl -->" : "<td></td>|";
        EXPECT_EQ(engine.get_template_view(), empty);
    }
    // Built without the frames and appended with them: once the frames go
    // again, the buffer's old values must not come back.
    app_state.debug_report_templates = false;
    engine.set_token("A"_token, "q");
    engine.get_template_view();
    app_state.debug_report_templates = true;
    out.clear();
    engine.append_filled_text_and_clear(&out);
    EXPECT_EQ(out, "<!-- start of p.tpl --><td>q</td>|q<!-- end of p.tpl -->");
    app_state.debug_report_templates = false;
    EXPECT_EQ(engine.get_template_view(), "<td></td>|");
}

// The text a table of values gives, set by name one after another and
// appended: what append_filled_with must give.
std::string set_one_by_one(TEMPLATES_ENGINE &engine, const std::vector<TEMPLATE_TOKEN_NAME> &names,
                           const std::vector<std::string_view> &values)
{
    // Going through the names in order is what makes the later of two matching names win.
    for (size_t i = 0; i < names.size(); ++i)
        engine.set_token(names[i], values[i]);
    // Starts with the same bracket as the string the table is appended to, so the two results can
    // be compared whole.
    std::string out = "[";
    engine.append_filled_text_and_clear(&out);
    return out;
}

TEST_F(TemplatesEngineTest, AValueTableFillsAsItsNamesSetOneAfterAnother)
{
    // Tokens met twice, in either case, none, or by two of the names (the
    // later wins); a slot none of them names keeps the value set before.
    struct CASE {
        const char *text;
        bool framed;
    };
    const CASE cases[] = {
        {"<td>[%AB]</td>[%Avg]|[%ab]-[%Spare]", false}, {"[%AVG][%AVG]x", true},
        {"plain", false},                               {"<b>[%Spare]</b>[%Ab]", true},
    };
    // "AVG" and "Avg" fold to one name, so the third value replaces the second, and "None" occurs
    // in no template and its value must be dropped.
    static constexpr TEMPLATE_TOKEN_NAME NAMES[] = {"AB"_token, "AVG"_token, "Avg"_token, "None"_token};
    const std::vector<TEMPLATE_TOKEN_NAME> names(std::begin(NAMES), std::end(NAMES));
    // In the first row against the first template, AB takes "12", Avg takes ".301" over ".287",
    // and Spare was set to "12", which gives "[", a cell with 12, then ".301|12-12". The second
    // row mixes empty values with one of 19 bytes.
    const std::vector<std::vector<std::string_view>> value_rows = {
        {"12", ".287", ".301", "z"}, {"", "", "1234567890123456789", ""}, {"3", "", ".250", "q"}};
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.text);
        app_state.debug_report_templates = one.framed;
        TEMPLATES_ENGINE engine, expected;
        ASSERT_TRUE(engine.load_template_text("t.tpl", one.text, std::strlen(one.text)));
        ASSERT_TRUE(expected.load_template_text("t.tpl", one.text, std::strlen(one.text)));
        for (const std::vector<std::string_view> &values : value_rows) {
            // Spare is in no table, so it is set directly in both engines. It has to be set again
            // for each row because appending empties all the slots, this one included.
            for (TEMPLATES_ENGINE *each : {&engine, &expected})
                each->set_token("spare"_token, values[0]);
            std::string out = "[";
            engine.append_filled_with(NAMES, values.data(), values.size(), &out);
            EXPECT_EQ(out, set_one_by_one(expected, names, values));
            EXPECT_EQ(engine.get_template_view(), expected.get_template_view());   // emptied
        }
    }
    app_state.debug_report_templates = false;
}

TEST_F(TemplatesEngineTest, ATableFillsTheSlotsOfTheTemplateAndNamesItHasNow)
{
    // Which slot takes which value is kept between calls: a template loaded
    // again, another table at the same place, or a runtime name spelt anew
    // in its buffer must each be found again.
    TEMPLATES_ENGINE engine;
    // ASSERT_TRUE returns from the function it stands in, which works here because the lambda
    // returns nothing. A failed load ends only the lambda, and the test goes on.
    const auto load = [&engine](const char *text) {
        ASSERT_TRUE(engine.load_template_text("t.tpl", text, std::strlen(text)));
    };
    const std::string_view values[] = {"1", "2"};
    const auto filled = [&](const TEMPLATE_TOKEN_NAME *names) {
        std::string out;
        engine.append_filled_with(names, values, 2, &out);
        return out;
    };
    // Static, so it keeps one address over both loads. After the second load the same table must
    // give "2++1": B comes first and takes "2", C has no value, and A takes "1" at the end.
    static constexpr TEMPLATE_TOKEN_NAME AB[] = {"A"_token, "B"_token};
    load("[%A]-[%B]");
    EXPECT_EQ(filled(AB), "1-2");
    load("[%B]+[%C]+[%A]");
    EXPECT_EQ(filled(AB), "2++1");
    TEMPLATE_TOKEN_NAME on_stack[] = {"C"_token, "A"_token};
    EXPECT_EQ(filled(on_stack), "+1+2");
    // The array stays where it was and only its second name changes, so recognising a table by its
    // address isn't enough. C takes "1" and B takes "2", giving "2+1+".
    on_stack[1] = "B"_token;
    EXPECT_EQ(filled(on_stack), "2+1+");
    char spelt[] = "A";
    const TEMPLATE_TOKEN_NAME runtime[] = {{spelt, 1, template_token_hash::of("A")}, "C"_token};
    EXPECT_EQ(filled(runtime), "+2+1");
    // The next table hands over the same buffer and the same length as before; only the letter in
    // it and the hash differ. Slots remembered for "A" would give "+2+1" again instead of "1+2+".
    spelt[0] = 'B';
    const TEMPLATE_TOKEN_NAME respelt[] = {{spelt, 1, template_token_hash::of("B")}, "C"_token};
    EXPECT_EQ(filled(respelt), "1+2+");
}

TEST_F(TemplatesEngineTest, APieceCutAtItsOneTokenGivesTheTextItsValueFills)
{
    // Cut only where one token of the name takes the value and no other
    // value is set; then the two sides around the value are the filled text.
    struct CASE {
        const char *text;
        bool framed;
        bool set_other;   // another token holds a value
        bool cut;
    };
    // A second token alone doesn't prevent the cut, as long as it is empty; once it holds a value
    // the cut is refused. Two tokens of the name can't be cut into two sides, and without a token
    // there is no place to cut.
    const CASE cases[] = {
        {"<span>[%Text]</span>", false, false, true}, {"[%text][%Other]!", true, false, true},
        {"[%Other]-[%TEXT]", false, true, false},      {"[%Text]|[%Text]", false, false, false},
        {"no token", false, false, false},            {"<i>[%Text]</i>", true, false, true},
    };
    constexpr TEMPLATE_TOKEN_NAME NAME = "Text"_token;
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.text);
        app_state.debug_report_templates = one.framed;
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_text("t.tpl", one.text, std::strlen(one.text)));
        engine.get_template_view();   // built without the frames or with them
        app_state.debug_report_templates = !one.framed;
        // The text built last has the frames the opposite way from the setting restored below, so
        // sides cut from that leftover text would carry or lack the frames wrongly.
        engine.get_template_view();
        app_state.debug_report_templates = one.framed;
        if (one.set_other)
            engine.set_token("Other"_token, "o");
        std::string_view before, after;
        ASSERT_EQ(engine.split_at_token(NAME, &before, &after), one.cut);
        // The two views mean something only after a successful cut, so rows that refuse it end
        // here.
        if (!one.cut)
            continue;
        // The same two views serve all three values although the engine appends in between, so
        // filling a piece must not move or change the text they point into.
        for (const std::string_view value : {"", "A. Name 2", "x"}) {
            std::string expected;
            // A single name and a single value are passed as tables of one.
            engine.append_filled_with(&NAME, &value, 1, &expected);
            EXPECT_EQ(std::string(before) + std::string(value) + std::string(after), expected);
        }
    }
    app_state.debug_report_templates = false;
}

TEST_F(TemplatesEngineTest, PiecesAndValuesOfEveryShortLengthAreCopiedWhole)
{
    // Short texts are copied in overlapping whole loads: every length up
    // to past the longest such copy, each byte different, built and appended.
    const auto bytes = [](size_t length, char first) {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += static_cast<char>(first + i % 40);
        return text;
    };
    for (size_t length = 0; length <= 34; ++length) {
        SCOPED_TRACE(length);
        // Counting up from 'A' reaches '[' at the 27th byte, but a percent sign never follows it,
        // so the piece stays literal text.
        const std::string piece = bytes(length, 'A');
        const std::string text = "[%V]" + piece + "[%W]";
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
        const std::string value = bytes(length, '0');
        // A value set again in place of a longer one is measured anew.
        engine.set_token("V"_token, bytes(length + 5, 'a'));
        engine.set_token("V"_token, value);
        // Half the length, so the two slots are copied at different sizes in one pass: at 34 the
        // first takes 34 bytes and the second 17.
        engine.set_token("W"_token, value.substr(0, length / 2));
        const std::string filled = value + piece + value.substr(0, length / 2);
        // Building the text leaves the values in place, which is why the append below can give the
        // same text again from the same values.
        EXPECT_EQ(engine.get_template_view(), filled);
        std::string out;
        engine.append_filled_text_and_clear(&out);
        EXPECT_EQ(out, filled);
    }
}

TEST_F(TemplatesEngineTest, DebugFramesNameTheTemplate)
{
    app_state.debug_report_templates = true;
    const std::string text = "<p>[%A]</p>";
    TEMPLATES_ENGINE engine;
    // The name given here is the one the frames show; the test writes no file of that name.
    ASSERT_TRUE(engine.load_template_text("page.tpl", text.data(), text.size()));
    engine.set_token("A", "x");
    EXPECT_STREQ(engine.get_template_text(), "<!-- start of page.tpl --><p>x</p><!-- end of page.tpl -->");
}

TEST_F(TemplatesEngineTest, FilesComeFromTheUsersTemplatesFolderOrTheLeaguesOwn)
{
    write_template_file("page.tpl", "user [%A]");
    TEMPLATES_ENGINE user;
    // The file was written as "page.tpl", so the lookup must ignore case whatever the file system
    // does.
    ASSERT_TRUE(user.load_template_file("PAGE.TPL"));
    user.set_token("A", "copy");
    EXPECT_STREQ(user.get_template_text(), "user copy");

    // A league with a templates folder of its own reads only that folder.
    DATABASE league("Own.lg");
    FOLDER own;
    ASSERT_TRUE(own.set_path("$SAVEDGAMES/Own.lg/templates", true));
    write_file_text(own.native_path("page.tpl"), "league [%A]");
    // Points at a local object, so it must be null again before this test ends. From here on
    // templates are looked up in the league's folder.
    app_state.database = &league;
    TEMPLATES_ENGINE from_league;
    EXPECT_TRUE(from_league.load_template_file("page.tpl"));
    EXPECT_STREQ(from_league.get_template_text(), "league ");
    TEMPLATES_ENGINE missing_there;
    // The file exists for the user, yet the league's lookup must fail: once a league has its own
    // templates folder there is no falling back.
    write_template_file("other.tpl", "user only");
    EXPECT_FALSE(missing_there.load_template_file("other.tpl"));
    app_state.database = nullptr;

    FOLDER help;
    ASSERT_TRUE(help.set_path("$MYCUSTDATA/help/templates", true));
    write_file_text(help.native_path("page.tpl"), "help");
    TEMPLATES_ENGINE help_page;
    // The user's folder still has a page.tpl with other text, so "help" can only have come through
    // the mode argument.
    ASSERT_TRUE(help_page.load_template_file("page.tpl", TEMPLATE_MODE_HELP));
    EXPECT_STREQ(help_page.get_template_text(), "help");
}

TEST_F(TemplatesEngineTest, AMissingOrOutsideFileFailsWithItsMessageAndAnEmptyText)
{
    // Gives the second name below a real file to point at, so that it is refused for leading out
    // of the folder and not for being absent.
    write_template_file("secret.txt", "not a template");
    for (const char *name : {"missing.tpl", "../templates/secret.txt", ""}) {
        SCOPED_TRACE(name);
        // The list collects across the loop, and the comparison below expects exactly one message
        // for each name.
        boxes_seen.clear();
        TEMPLATES_ENGINE engine;
        EXPECT_FALSE(engine.load_template_file(name));
        EXPECT_STREQ(engine.get_template_text(), "");
        EXPECT_EQ(boxes_seen, std::vector<std::string>{
                                  std::string("TEMPLATES_ENGINE::load_template_file - cannot open template file ")
                                  + name});
    }
}

TEST_F(TemplatesEngineTest, WritingWithoutAFileAppendsToTheTargetFile)
{
    const std::string text = "<p>[%A]</p>";
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_text("t.tpl", text.data(), text.size()));
    engine.set_token("A", "x");
    engine.target_file_name = "out.html";
    // With a null file the engine opens its own target by target_file_name. The second write adds
    // to the first, and the value of A is still set, so the same text appears twice.
    EXPECT_TRUE(engine.write_buffer_to_target_file(nullptr));
    EXPECT_TRUE(engine.write_buffer_to_target_file(nullptr));
    EXPECT_EQ(file_text(engine.get_target_folder().native_path("out.html")), "<p>x</p><p>x</p>");

    // A target that cannot be opened writes nothing.
    engine.target_file_name = "../out.html";
    EXPECT_FALSE(engine.write_buffer_to_target_file(nullptr));
    EXPECT_FALSE(engine.write_template(nullptr));
}

TEST_F(TemplatesEngineTest, APageIsWrittenPieceByPieceIntoItsTargetFile)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path("$MYUSERDATA/pages", true));
    // Longer than the new page, so leftover text would stay at the end if opening the target
    // didn't empty it first.
    write_file_text(folder.native_path("page.html"), "old page, longer than the new one");
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("page.html", folder);
    ASSERT_TRUE(file);
    for (const char *piece : {"<p>[%A]</p>", "<hr>"}) {
        // Each piece has an engine of its own, and the shared open file alone joins them into a
        // page in the order they are written. Setting A on the piece without tokens does nothing.
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_text("t.tpl", piece, std::strlen(piece)));
        engine.set_token("A", "a");
        // The pointer is only lent for the write; the unique_ptr keeps the file open for the next
        // piece.
        EXPECT_TRUE(engine.write_template(file.get()));
    }
    // Closed before the text is read back, so that nothing written is still waiting in the open
    // file.
    EXPECT_TRUE(close_template_target_file(file));
    EXPECT_EQ(file_text(folder.native_path("page.html")), "<p>a</p><hr>");
    EXPECT_FALSE(TEMPLATES_ENGINE::open_target_file("../page.html", folder));
}

TEST_F(TemplatesEngineTest, APageShownOnceGoesToTheLeaguesTemporaryFolderUnderTheTime)
{
    TEMPLATES_ENGINE engine;
    // The folder is found through the current league, so without one there is no place for the
    // page and no file comes back.
    EXPECT_FALSE(engine.open_temp_target_file());   // no league
    DATABASE league("Temp.lg");
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES/Temp.lg", true));
    app_state.database = &league;
    std::unique_ptr<DATA_FILE> file = engine.open_temp_target_file();
    // Taken back before the assertion below, which can leave the test early and would otherwise
    // leave the global pointing at a destroyed league.
    app_state.database = nullptr;
    ASSERT_TRUE(file);
    close_template_target_file(file);
    // Opening the file also stored the name it chose, which is how the caller learns where the
    // page went.
    const std::string name = engine.target_file_name.c_str();
    // "2024-01-05-14-30-09.html"
    ASSERT_EQ(name.size(), 24u) << name;
    EXPECT_EQ(name.substr(19), ".html");
    EXPECT_EQ(name[4], '-');
    EXPECT_EQ(name[16], '-');
    // The engine's target folder has moved along with the name, so the two together lead to the
    // file.
    EXPECT_TRUE(engine.get_target_folder().same_path(
        FOLDER::FOLDER_from_path("$SAVEDGAMES/Temp.lg/news/html/temp")));
    EXPECT_TRUE(engine.get_target_folder().file_exists(name.c_str()));
}
