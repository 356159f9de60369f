// base64_test.cpp - encoded and decoded lengths, padding and bad input.
#include "platform/base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Base64, EncodesWithPaddingAndWritesOnlyWhenItFits)
{
    char out[16];
    // The two bytes give the 6-bit groups 62, 63 and 60, so the text holds both + and /, with one
    // = to fill up to four.
    EXPECT_EQ(base64_encode("\xFB\xFF", 2, out, sizeof out), 4);
    EXPECT_STREQ(out, "+/8=");
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(base64_encode("abcd", 4, out, 8), 8);   // needs 9 with the terminator
    EXPECT_EQ(out[0], 'z');
    // No buffer and size 0 asks for the length alone.
    EXPECT_EQ(base64_encode("abcd", 4, nullptr, 0), 8);
    EXPECT_EQ(base64_encode("abcd", 0, out, sizeof out), 0);
}

TEST(Base64, DecodeLengthsAndErrors)
{
    struct CASE {
        const char *text;
        int32_t length;
    };
    // -1 covers a length that is no multiple of four, a foreign character, data after padding and
    // padding without data.
    const CASE cases[] = {
        {"", 0}, {"Zg==", 1}, {"Zm8=", 2}, {"Zm9v", 3}, {"Zm9vYg==", 4},
        {"Zm9", -1}, {"Zm9v!A==", -1}, {"Z=9v", -1}, {"Zg=a", -1}, {"====", -1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base64_decode(c.text, nullptr, 0), c.length);
    }
}

TEST(Base64, RoundTripsEveryByte)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    // The sizes leave remainders of 1, 2 and 0 after division by three, so two =, one = and no
    // padding all occur. 256 bytes make 344 characters, which fit in text.
    for (size_t size : {size_t(1), size_t(2), size_t(3), size_t(255), size_t(256)}) {
        SCOPED_TRACE(size);
        char text[400];
        const int32_t encoded = base64_encode(bytes.data(), static_cast<int32_t>(size), text, sizeof text);
        ASSERT_EQ(encoded, static_cast<int32_t>(4 * ((size + 2) / 3)));
        char back[300];
        char tiny[1] = {'q'};
        EXPECT_EQ(base64_decode(text, tiny, 0), static_cast<int32_t>(size));   // too small: length only
        EXPECT_EQ(tiny[0], 'q');
        ASSERT_EQ(base64_decode(text, back, sizeof back), static_cast<int32_t>(size));
        EXPECT_EQ(std::memcmp(back, bytes.data(), size), 0);
    }
}
