// text_encoding_test.cpp - Windows-1252 text meets UTF-8 and UTF-16 at the
// edges without losing a character.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

TEST(TextEncoding, HighControlRangeMapsToRealCharacters)
{
    const std::pair<uint8_t, uint32_t> cases[] = {
        {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019}, {0x99, 0x2122}, {0x9F, 0x0178},
        {0x81, 0x0081}, {0x9D, 0x009D}, {0xE9, 0x00E9}, {0x41, 0x0041},
    };
    for (const auto &[byte, code_point] : cases) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(unicode_from_cp1252(byte), code_point);
        EXPECT_EQ(cp1252_from_unicode(code_point), byte);
    }
    EXPECT_EQ(cp1252_from_unicode(0x0080), -1);   // 0x80 is the euro sign
    EXPECT_EQ(cp1252_from_unicode(0x4E2D), -1);
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == RUN_MARK)
            continue;   // alone it opens an empty run
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(internal_from_utf8(utf8_from_internal(one)), one) << byte;
    }
}

TEST(TextEncoding, Utf8ConversionKeepsRunsAndFallsBackOnBadBytes)
{
    struct CASE {
        const char *what;
        std::string utf8;
        std::string internal;
    };
    const CASE cases[] = {
        {"latin", "caf\xC3\xA9", "caf\xE9"},
        {"euro", "\xE2\x82\xAC" "5", "\x80" "5"},
        {"run", "A\xE4\xB8\xAD\xE6\x96\x87" "B", "A\x01,4E2D,6587\x01" "B"},
        {"astral", "\xF0\x9F\x98\x80", "\x01,D83D,DE00\x01"},
        {"run mark itself", "\x01", "\x01,0001\x01"},
        {"a comma after a run", "\xE4\xB8\xAD,x", "\x01,4E2D\x01,x"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(internal_from_utf8(c.utf8), c.internal);
        EXPECT_EQ(utf8_from_internal(c.internal), c.utf8);
    }
    // Bytes that are not UTF-8 are taken as Windows-1252.
    EXPECT_EQ(internal_from_utf8("A\xE9" "B"), "A\xE9" "B");
    EXPECT_EQ(internal_from_utf8("\xC0\x80"), "\xC0\x80");   // over-long form
    EXPECT_EQ(internal_from_utf8("\xE2\x82"), "\xE2\x82");   // cut sequence
    EXPECT_EQ(internal_from_utf8("\xED\xA0\x80"), "\xED\xA0\x80");   // a surrogate
    EXPECT_EQ(internal_from_utf8("\xF4\x90\x80\x80"), "\xF4\x90\x80\x80");   // past U+10FFFF
    // Lower-case digits and a broken group in a run.
    EXPECT_EQ(utf8_from_internal("\x01,4e2d,12\x01x"), "\xE4\xB8\xAD" "x");
}

TEST(TextEncoding, Utf8OfTextsThatGrowMostIsWhole)
{
    // A byte of three UTF-8 bytes throughout, and groups of four digits
    // each three bytes long (lone surrogates as U+FFFD), beside plain text.
    std::string euros_utf8;
    for (int i = 0; i < 1000; ++i)
        euros_utf8 += "\xE2\x82\xAC";
    EXPECT_EQ(utf8_from_internal(std::string(1000, '\x80')), euros_utf8);
    std::string groups = "x\x01";
    std::string groups_utf8 = "x";
    for (int i = 0; i < 300; ++i) {
        groups += "D800";
        groups_utf8 += "\xEF\xBF\xBD";
    }
    EXPECT_EQ(utf8_from_internal(groups + "\x01\xE9"), groups_utf8 + "\xC3\xA9");
}

TEST(TextEncoding, Utf16UsesSurrogatePairsAboveTheBasicPlane)
{
    const std::string internal = "A\x01,4E2D,D83D,DE00\x01\xE9";
    const std::u16string utf16 = u"A\u4E2D\U0001F600\u00E9";
    EXPECT_EQ(utf16_from_internal(internal), utf16);
    EXPECT_EQ(internal_from_utf16(utf16), internal);
    const std::u16string lone = {0xD800, u'x'};
    EXPECT_EQ(internal_from_utf16(lone), "\x01,D800\x01x");
    EXPECT_EQ(utf8_from_internal("\x01,D800\x01"), "\xEF\xBF\xBD");   // no UTF-8 form
}

TEST(TextEncoding, Utf8OfMixedTextsEqualsTheCharacterWalk)
{
    // Plain stretches, high bytes and runs side by side: a pair split
    // between touching runs, a high surrogate left open before plain text,
    // a broken group, a run that never closes.
    const std::string texts[] = {
        "box \xE9t\xE9 \x80",
        "a\x01,D83D\x01\x01,DE00\x01z",
        "a\x01,D83D\x01,b\x01,DE00\x01",
        "\x01,D83D\x01\xE9\x01,DE00\x01\x01",
        "x\x01,4E2\x01y\x01,00E9,D800",
        "plain then \x01,4E2D",
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        std::string walked;
        for_each_internal_character(text, [&walked](uint32_t code_point) { append_utf8(walked, code_point); });
        EXPECT_EQ(utf8_from_internal(text), walked);
    }
}

TEST(TextEncoding, AnOddByteIsFoundAtEveryPlaceOfAPlainText)
{
    // Plain texts are tested 32 bytes at a time, in two halves, and then a
    // byte at a time: the run mark or a high byte at any place, in texts of
    // any length around a half's and past two blocks, next to the bytes
    // that sit beside them in value (0x00, 0x02, 0x7F).
    const char odd_bytes[] = {RUN_MARK, '\x80', '\xFF', '\xE9'};
    const char neighbours[] = {'a', '\0', '\x02', '\x7F'};
    for (size_t length = 1; length <= 70; ++length)
        for (char neighbour : neighbours) {
            const std::string plain(length, neighbour);
            EXPECT_TRUE(is_plain_ascii(plain));
            EXPECT_EQ(utf8_from_internal(plain), plain);
            for (size_t at = 0; at < length; ++at)
                for (char odd : odd_bytes) {
                    std::string text = plain;
                    text[at] = odd;
                    SCOPED_TRACE(testing::Message() << length << " " << at << " " << int(odd) << " " << int(neighbour));
                    EXPECT_FALSE(is_plain_ascii(text));
                    std::string walked;
                    for_each_internal_character(text, [&walked](uint32_t code_point) { append_utf8(walked, code_point); });
                    EXPECT_EQ(utf8_from_internal(text), walked);
                }
        }
}
