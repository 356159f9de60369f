// text_services_test.cpp - HTTP dates, accent folding and the translation
// lookup against tables of known answers.
#include "platform/text_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

// Calls small text functions with fixed inputs and compares the results with known answers, mostly
// from tables. Seconds since 1970 become HTTP dates, and single-byte accented characters fold to
// plain letters, first one at a time, then over a whole text, then as the basis of an ordering.
// The lookup test at the end pins down that the text passed in comes back unchanged. SCOPED_TRACE
// names the table entry in a failure message.
TEST(HttpDate, KnownMoments)
{
    const struct {
        int64_t seconds;
        const char *text;
    } cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {784111777, "Sun, 06 Nov 1994 08:49:37 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},          // leap day of a 400-year
        {4107542400, "Mon, 01 Mar 2100 00:00:00 GMT"},         // 2100 is no leap year
        {2147483648, "Tue, 19 Jan 2038 03:14:08 GMT"},         // past 32 bits
        {-1, "Wed, 31 Dec 1969 23:59:59 GMT"},
        {-86400 * 365 - 1, "Tue, 31 Dec 1968 23:59:59 GMT"},
        {1704067199, "Sun, 31 Dec 2023 23:59:59 GMT"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.seconds);
        EXPECT_STREQ(http_date(entry.seconds), entry.text);
    }
    // The ends of the range still give a date, without overflow.
    EXPECT_NE(std::strstr(http_date(INT64_MAX), " GMT"), nullptr);
    // Taken literally, these counts lie some 292 billion years from 1970, so only the zone at the
    // end is looked for.
    EXPECT_NE(std::strstr(http_date(INT64_MIN), " GMT"), nullptr);
}

TEST(FoldAccentedChar, LatinOneTable)
{
    // Bytes below 0x80 stay as they are. The two halves of the table are not mirror images: 0xDE
    // gives "?" but 0xFE gives "p", so lower case cannot be derived from upper case.
    const struct {
        unsigned char character;
        const char *text;
    } cases[] = {
        {'a', "a"}, {'Z', "Z"}, {' ', " "}, {0x7F, "\x7F"},
        {0x80, "?"}, {0xA9, "?"}, {0xBF, "?"},
        {0xC0, "A"}, {0xC5, "A"}, {0xC6, "AE"}, {0xC7, "C"}, {0xCB, "E"}, {0xCF, "I"},
        {0xD0, "D"}, {0xD1, "N"}, {0xD6, "O"}, {0xD7, "?"}, {0xD8, "O"}, {0xDC, "U"},
        {0xDD, "Y"}, {0xDE, "?"}, {0xDF, "?"},
        {0xE0, "a"}, {0xE6, "ae"}, {0xE7, "c"}, {0xEB, "e"}, {0xEF, "i"}, {0xF0, "d"},
        {0xF1, "n"}, {0xF6, "o"}, {0xF7, "?"}, {0xF8, "o"}, {0xFC, "u"}, {0xFD, "y"},
        {0xFE, "p"}, {0xFF, "?"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(int(entry.character));
        // The longest fold is two letters and a NUL. Filling with 'x' makes a missing NUL visible.
        char buffer[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(fold_accented_char(buffer, entry.character), buffer);
        EXPECT_STREQ(buffer, entry.text);
        // Without a buffer the function must still return readable text.
        EXPECT_STREQ(fold_accented_char(nullptr, entry.character), entry.text);
    }
}

TEST(FoldAccentedText, FoldsEveryCharacterAndStopsNearTheBufferEnd)
{
    char output[FOLDED_TEXT_BUFFER_SIZE];
    fold_accented_text("J\xF6rg \xC6sir M\xFCller-\xC9\xA9", output);
    EXPECT_STREQ(output, "Jorg AEsir Muller-E?");

    fold_accented_text(nullptr, output);
    EXPECT_STREQ(output, "");

    // Two-letter folds all the way: the output never passes its buffer.
    const std::string long_text(3000, '\xC6');
    std::memset(output, 'x', sizeof output);
    fold_accented_text(long_text.c_str(), output);
    const size_t length = std::strlen(output);
    EXPECT_GT(length, 1020u);
    EXPECT_LT(length, sizeof output);
    // An even length shows that no "AE" was cut in half at the end.
    EXPECT_EQ(length % 2, 0u);
}

TEST(CompareTextAccentFolded, OrdersOnFoldedCharacters)
{
    // A null text sorts like an empty one, and results are exactly -1, 0 or 1. Both "\xC6gir" and
    // "AEgir" fold to the same whole text, yet they do not compare equal, so comparing the outputs
    // of fold_accented_text would not give the same order.
    const struct {
        const char *left;
        const char *right;
        bool ignore_case;
        int result;
    } cases[] = {
        {nullptr, nullptr, false, 0}, {"", nullptr, false, 0}, {nullptr, "a", false, -1},
        {"", "a", false, -1}, {"a", nullptr, false, 1}, {"a", "", false, 1},
        {"M\xFCller", "Muller", false, 0},   // the accent does not count
        {"M\xFCller", "Mvller", false, -1},
        {"abc", "abcd", false, -1}, {"abcd", "abc", false, 1},
        {"abc", "ABC", false, 1}, {"abc", "ABC", true, 0}, {"\xE9t\xE9", "ETE", true, 0},
        {"\xC6gir", "AEgir", false, 1},   // folded one character at a time: "AE" > "A"
        {"AEgir", "\xC6gir", false, -1},
        {"\xC6", "AE", false, 1},          // "AE" against "A" decides at once
        {"b", "\xE1", false, 1},           // the accented a sorts as "a"
        {"\x80", "A", false, -1},          // "?" sorts before the letters
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(std::string(entry.left ? entry.left : "(null)") + " vs " +
                     (entry.right ? entry.right : "(null)"));
        EXPECT_EQ(compare_text_accent_folded(entry.left, entry.right, entry.ignore_case), entry.result);
    }
}

TEST(LookupTranslation, GivesTheTextBackAndClearsTheFlag)
{
    // Starts as true so that clearing it can be seen.
    bool found = true;
    const char *text = " versus ";
    // EXPECT_EQ on two char pointers compares addresses: the very same pointer must come back, not
    // a copy of the text.
    EXPECT_EQ(lookup_translation(text, &found), text);
    EXPECT_FALSE(found);
    EXPECT_EQ(lookup_translation(text, nullptr), text);
}
