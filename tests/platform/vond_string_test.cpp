// vond_string_test.cpp - building, searching, comparing, editing and the
// stored and scrambled forms of VOND_STRING, with both kinds of empty.
#include "platform/vond_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform_random.h"
#include "support/memory_device.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Restores the process-wide default whatever a test sets it to.
struct DEFAULT_SIZE_GUARD {
    int32_t saved = default_minimum_string_size;
    ~DEFAULT_SIZE_GUARD() { default_minimum_string_size = saved; }
};

} // namespace

TEST(VondString, NoBufferAndEmptyTextStayDistinct)
{
    VOND_STRING none;
    VOND_STRING empty("");
    EXPECT_EQ(none.text(), nullptr);
    ASSERT_NE(empty.text(), nullptr);
    EXPECT_TRUE(none.is_empty());
    EXPECT_TRUE(empty.is_empty());
    EXPECT_FALSE(none.equals(empty));
    EXPECT_TRUE(none.equals(VOND_STRING()));
    EXPECT_TRUE(none.equals_text(nullptr));
    EXPECT_FALSE(none.equals_text(""));
    EXPECT_TRUE(none.differs_from_text(""));
    EXPECT_EQ(none.compare(empty), -1);
    EXPECT_EQ(empty.compare(none), 1);
    EXPECT_EQ(none.compare(VOND_STRING()), 0);
    EXPECT_TRUE(none < empty);
    EXPECT_FALSE(none < VOND_STRING());
    EXPECT_FALSE(none > VOND_STRING());
    VOND_STRING copy(none);
    EXPECT_EQ(copy.text(), nullptr);
}

TEST(VondString, SetNullKeepsBufferOnlyWithMinimumSize)
{
    VOND_STRING kept("abc", 50);
    kept.set(nullptr);
    ASSERT_NE(kept.text(), nullptr);
    EXPECT_STREQ(kept.text(), "");
    VOND_STRING freed("abc", 0);
    freed.set(nullptr);
    EXPECT_EQ(freed.text(), nullptr);
    VOND_STRING never;
    never.clear();
    EXPECT_EQ(never.text(), nullptr);
}

TEST(VondString, GrowthUsesMinimumSizeAndNeverShrinks)
{
    DEFAULT_SIZE_GUARD guard;
    VOND_STRING small("hi");
    EXPECT_EQ(small.allocated(), 50);
    std::string long_text(80, 'z');
    small.set(long_text.c_str());
    EXPECT_EQ(small.allocated(), 81);
    small.set("x");
    EXPECT_EQ(small.allocated(), 81);
    default_minimum_string_size = 1;
    VOND_STRING tight("hi");
    EXPECT_EQ(tight.allocated(), 3);
    VOND_STRING reserved;
    ASSERT_TRUE(reserved.reserve(10));
    EXPECT_STREQ(reserved.text(), "");
}

TEST(VondString, SwapBuffersExchangesTextsAndKeepsEachMinimumSize)
{
    VOND_STRING notes("first", 80);
    VOND_STRING kept("second", 20);
    VOND_STRING none;
    none.set_minimum_size(5);
    notes.swap_buffers(kept);
    EXPECT_STREQ(notes.text(), "second");
    EXPECT_EQ(notes.allocated(), 20);
    EXPECT_EQ(notes.minimum_size(), 80);
    EXPECT_STREQ(kept.text(), "first");
    EXPECT_EQ(kept.allocated(), 80);
    EXPECT_EQ(kept.minimum_size(), 20);
    // A string without a buffer hands on its absence.
    none.swap_buffers(notes);
    EXPECT_STREQ(none.text(), "second");
    EXPECT_EQ(none.minimum_size(), 5);
    EXPECT_EQ(notes.text(), nullptr);
    EXPECT_EQ(notes.allocated(), 0);
}

TEST(VondString, NumbersAndAppending)
{
    VOND_STRING number(-42);
    EXPECT_STREQ(number.text(), "-42");
    number.set_short(-32768);
    EXPECT_STREQ(number.text(), "-32768");
    number.append_int(7);
    EXPECT_STREQ(number.text(), "-327687");
    VOND_STRING none;
    none.append("first");
    EXPECT_STREQ(none.text(), "first");
    none.append(nullptr);
    EXPECT_STREQ(none.text(), "first");
    none.append(none.text_from(3));   // its own tail
    EXPECT_STREQ(none.text(), "firstst");

    // Growth ahead of need keeps many appends, and an append of the
    // string's own tail after the growth, whole.
    VOND_STRING notes;
    for (int i = 0; i < 10000; ++i)
        notes.append("K;");
    ASSERT_EQ(notes.length(), 20000);
    notes.append(notes.text_from(19996));
    EXPECT_EQ(notes.length(), 20004);
    EXPECT_STREQ(notes.text_from(19994), "K;K;K;K;K;");

    VOND_STRING left("ab");
    const VOND_STRING joined = left.concat(VOND_STRING("cd"));
    EXPECT_STREQ(joined.text(), "abcd");
    EXPECT_STREQ(left.text(), "ab");
    EXPECT_STREQ(left.concat_text("x").text(), "abx");
    EXPECT_STREQ(concat_text_and_string("x", left).text(), "xab");
}

// A day's moves are kept by appending each line so: the text and the
// growth must be those of one append of the text and its newline.
TEST(VondString, AppendLineIsOneAppendOfTextAndNewline)
{
    const std::string wide(70, 'w');
    for (const char *start : {static_cast<const char *>(nullptr), "", "ab"}) {
        for (const char *text : {static_cast<const char *>(nullptr), "", "cd", wide.c_str()}) {
            VOND_STRING by_line, by_piece;
            if (start) {
                by_line.set(start);
                by_piece.set(start);
            }
            by_line.append_line(text);
            by_piece.append((std::string(text ? text : "") + "\n").c_str());
            EXPECT_STREQ(by_line.text(), by_piece.text());
            EXPECT_EQ(by_line.allocated(), by_piece.allocated());
        }
    }
    VOND_STRING own("abc");
    own.append_line(own.text_from(1));   // its own tail
    EXPECT_STREQ(own.text(), "abcbc\n");
}

TEST(VondString, TextFromAndSubstring)
{
    const VOND_STRING text("abcdef");
    EXPECT_STREQ(text.text_from(2), "cdef");
    EXPECT_STREQ(text.text_from(6), "");
    EXPECT_STREQ(text.text_from(-1), "");
    EXPECT_STREQ(VOND_STRING().text_from(0), "");

    struct CASE {
        int32_t start, end;
        const char *expected;
    };
    const CASE cases[] = {{2, -1, "cdef"}, {3, 3, "d"}, {4, 2, ""}, {6, -1, ""}, {-1, 2, ""}, {0, 6, ""}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        const VOND_STRING part = text.substring(c.start, c.end);
        ASSERT_NE(part.text(), nullptr);
        EXPECT_STREQ(part.text(), c.expected);
    }
    const VOND_STRING from_none = VOND_STRING().substring(0, 0);
    ASSERT_NE(from_none.text(), nullptr);
    EXPECT_STREQ(from_none.text(), "");
}

TEST(VondString, Searching)
{
    const VOND_STRING text("abcabc");
    EXPECT_EQ(VOND_STRING("abc").find_text("B", 0, false), 1);
    EXPECT_EQ(VOND_STRING("abc").find_text("B", 0, true), -1);
    EXPECT_EQ(text.find_text("c", 3), 5);
    EXPECT_EQ(text.find_text("c", 6), -1);
    EXPECT_EQ(text.find_text("c", -1), -1);
    EXPECT_EQ(text.find_text(""), -1);
    EXPECT_EQ(text.find_text(nullptr), -1);
    EXPECT_EQ(text.find_text("abcabcd"), -1);
    EXPECT_EQ(VOND_STRING().find_text("a"), -1);
    EXPECT_EQ(text.find_last_text("bc"), 4);
    EXPECT_EQ(text.find_last_text("x"), -1);
    EXPECT_EQ(text.find_last_text(""), -1);
}

TEST(VondString, ComparisonsAreUnsignedAndCaseFoldAscii)
{
    EXPECT_EQ(VOND_STRING("a").compare_text("\xE9"), -1);   // 0xE9 sorts after 'a'
    EXPECT_EQ(VOND_STRING("abc").compare_text("ABD", true), -1);
    EXPECT_EQ(VOND_STRING("abc").compare_text("ABC", true), 0);
    EXPECT_EQ(VOND_STRING("abc").compare_text("ABC", false), 1);
    EXPECT_EQ(VOND_STRING("ab").compare_text("abc"), -1);
    EXPECT_EQ(VOND_STRING("\xE9").compare_text("\xC9", true), 1);   // only ASCII folds
    EXPECT_EQ(VOND_STRING("").compare_text(nullptr), 1);
}

TEST(VondString, Latin1CaseRule)
{
    VOND_STRING text("\xE9\xF7\xFFz\x80\xBF");
    text.to_upper();
    EXPECT_STREQ(text.text(), "\xC9\xD7\xDFZ\x80\xBF");
    text.to_lower();
    EXPECT_STREQ(text.text(), "\xE9\xF7\xFFz\x80\xBF");
    VOND_STRING words("jean-luc de la cruz\t\xE9t\xE9");
    words.capitalise_words();
    EXPECT_STREQ(words.text(), "Jean-Luc De La Cruz\t\xC9t\xE9");
}

TEST(VondString, Trimming)
{
    VOND_STRING text(" \tabc\r\n");
    text.trim();
    EXPECT_STREQ(text.text(), "abc");
    VOND_STRING high("abc\xA0");
    high.trim_right();
    EXPECT_STREQ(high.text(), "abc\xA0");
    VOND_STRING blank("  \n ");
    blank.trim();
    EXPECT_STREQ(blank.text(), "");
    VOND_STRING left("  x ");
    left.trim_left();
    EXPECT_STREQ(left.text(), "x ");
}

TEST(VondString, EscapeHtml)
{
    VOND_STRING text("a<b & \"c\"");
    text.escape_html();
    EXPECT_STREQ(text.text(), "a&lt;b &amp; &quot;c&quot;");
    VOND_STRING percent("50%'>");
    percent.escape_html();
    EXPECT_STREQ(percent.text(), "50&#37;&#39;&gt;");
    VOND_STRING plain("plain");
    const char *before = plain.text();
    plain.escape_html();
    EXPECT_EQ(plain.text(), before);
}

TEST(VondString, EraseAndInsert)
{
    VOND_STRING text("abcdef");
    EXPECT_TRUE(text.erase(1, 2));
    EXPECT_STREQ(text.text(), "adef");
    EXPECT_FALSE(text.erase(2, 4));
    EXPECT_FALSE(text.erase(-1, 1));
    EXPECT_FALSE(text.erase(2, 1));
    EXPECT_TRUE(text.erase(0, -1));
    EXPECT_STREQ(text.text(), "");
    EXPECT_FALSE(VOND_STRING().erase(0, -1));

    VOND_STRING base("abcdef");
    base.insert_text("XY", 6);
    EXPECT_STREQ(base.text(), "abcdefXY");
    base.insert_text("Q", 9);
    EXPECT_STREQ(base.text(), "abcdefXY");
    base.insert_text("Q", -1);
    EXPECT_STREQ(base.text(), "abcdefXY");
    base.insert(VOND_STRING("-"), 0);
    EXPECT_STREQ(base.text(), "-abcdefXY");
    base.insert_text("", 1);
    EXPECT_STREQ(base.text(), "-abcdefXY");
    for (VOND_STRING empty : {VOND_STRING(), VOND_STRING("")}) {
        empty.insert_text("XY", 5);
        EXPECT_STREQ(empty.text(), "XY");
    }
}

TEST(VondString, Replacing)
{
    VOND_STRING text("aaa");
    text.replace_all("a", "aa");
    EXPECT_STREQ(text.text(), "aaaaaa");

    VOND_STRING tokens("[n] and [n]");
    int32_t position = 0;
    EXPECT_TRUE(tokens.replace_next("[n]", "Kim", &position));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(tokens.replace_next_string(VOND_STRING("[n]"), VOND_STRING(), &position));
    EXPECT_STREQ(tokens.text(), "Kim and ");
    EXPECT_EQ(position, 8);
    EXPECT_FALSE(tokens.replace_next("[n]", "x", &position));   // position at the end
    position = 0;
    EXPECT_FALSE(tokens.replace_next("", "x", &position));
    EXPECT_FALSE(tokens.replace_next("zz", "x", &position));
    position = -1;
    EXPECT_FALSE(tokens.replace_next("K", "x", &position));
    EXPECT_FALSE(VOND_STRING("").replace_next_text("a", "b", &position));

    VOND_STRING removal("a-b-c");
    removal.replace_all_text("-", nullptr);
    EXPECT_STREQ(removal.text(), "abc");
}

TEST(VondString, Base64)
{
    struct CASE {
        const char *bytes;
        const char *expected;
    };
    const CASE cases[] = {{"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const CASE &c : cases) {
        VOND_STRING text;
        text.set_base64(c.bytes, static_cast<int32_t>(std::strlen(c.bytes)));
        EXPECT_STREQ(text.text(), c.expected);
    }
    VOND_STRING kept("kept");
    kept.set_base64("x", 0);
    kept.set_base64(nullptr, 3);
    EXPECT_STREQ(kept.text(), "kept");
}

TEST(VondString, StreamForm)
{
    VOND_STRING text("abc");
    EXPECT_EQ(saved_bytes(text), (BYTES{3, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(saved_bytes(text, true), (BYTES{0, 0, 0, 3, 'a', 'b', 'c'}));
    VOND_STRING no_buffer;
    EXPECT_EQ(saved_bytes(no_buffer), (BYTES{0, 0, 0, 0}));

    VOND_STRING back("old");
    ASSERT_TRUE(load_from_bytes(back, {0, 0, 0, 3, 'x', 'y', 'z'}, true));
    EXPECT_STREQ(back.text(), "xyz");

    VOND_STRING none;
    ASSERT_TRUE(load_from_bytes(none, {0, 0, 0, 0}));
    EXPECT_EQ(none.text(), nullptr);
    VOND_STRING negative("old");
    EXPECT_FALSE(load_from_bytes(negative, {0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(negative.is_empty());

    const BYTES bytes = saved_bytes(text = "hello");
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<VOND_STRING>("x"); }), -1);
}

TEST(VondString, ScrambledFormRoundTripsAndVaries)
{
    seed_platform_random(12345u << 10 | 623);
    const char *originals[] = {"a", "secret password", "\xE9\xFF\x01,0041\x01", "0123456789012345678901234567890"};
    for (const char *original : originals) {
        SCOPED_TRACE(original);
        VOND_STRING first(original);
        VOND_STRING second(original);
        obfuscate_string(&first);
        obfuscate_string(&second);
        const size_t n = std::strlen(original);
        EXPECT_EQ(static_cast<size_t>(first.length()), 4 * ((n + 4) / 3));
        EXPECT_FALSE(first.equals(second));
        deobfuscate_string(&first);
        deobfuscate_string(&second);
        EXPECT_STREQ(first.text(), original);
        EXPECT_STREQ(second.text(), original);
    }
    VOND_STRING none;
    obfuscate_string(&none);
    EXPECT_EQ(none.text(), nullptr);
    for (const char *unchanged : {"", "AAA=", "not base64!"}) {
        VOND_STRING text(unchanged);
        deobfuscate_string(&text);
        EXPECT_STREQ(text.text(), unchanged);
    }
}
