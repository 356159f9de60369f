// pixel_bytes_test.cpp - pixel words to R, G, B, A bytes, and their copy
// when asked for, at every length the four-pixel steps leave a tail of.
#include "platform/pixel_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

TEST(PixelBytes, EveryWordBecomesRedGreenBlueAlpha)
{
    for (size_t count : {0u, 1u, 3u, 4u, 5u, 8u, 11u, 37u}) {
        SCOPED_TRACE(count);
        std::vector<uint32_t> words(count);
        uint32_t seed = static_cast<uint32_t>(count) * 977u + 1u;
        for (uint32_t &word : words) {
            seed = seed * 1664525u + 1013904223u;
            word = seed;
        }
        std::vector<uint8_t> bytes(count * 4 + 4, 0xA5);   // one pixel past the end stays
        std::vector<uint32_t> copy(count + 1, 0xA5A5A5A5u);
        argb_words_to_rgba_bytes(words.data(), count, bytes.data(), copy.data());
        // The copy is the words, each of them, and nothing past them.
        EXPECT_TRUE(std::equal(words.begin(), words.end(), copy.begin()));
        EXPECT_EQ(copy.back(), 0xA5A5A5A5u);
        std::vector<uint8_t> alone(count * 4 + 4, 0xA5);
        argb_words_to_rgba_bytes(words.data(), count, alone.data());
        EXPECT_EQ(alone, bytes);
        for (size_t i = 0; i < count; ++i) {
            const uint32_t w = words[i];
            EXPECT_EQ(bytes[i * 4], static_cast<uint8_t>(w >> 16)) << i;
            EXPECT_EQ(bytes[i * 4 + 1], static_cast<uint8_t>(w >> 8)) << i;
            EXPECT_EQ(bytes[i * 4 + 2], static_cast<uint8_t>(w)) << i;
            EXPECT_EQ(bytes[i * 4 + 3], static_cast<uint8_t>(w >> 24)) << i;
        }
        for (size_t i = count * 4; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], 0xA5) << i;
    }
}

// The match finds the conversion equal at every length a block or a step
// of four leaves a tail of, and finds any one byte changed, wherever it
// lies: in the G/A or R/B places, early, in a later block or in the tail.
TEST(PixelBytes, WordsMatchOnlyTheirOwnBytes)
{
    for (size_t count : {0u, 1u, 3u, 4u, 7u, 255u, 256u, 257u, 515u}) {
        SCOPED_TRACE(count);
        std::vector<uint32_t> words(count);
        uint32_t seed = static_cast<uint32_t>(count) * 131u + 7u;
        for (uint32_t &word : words) {
            seed = seed * 1664525u + 1013904223u;
            word = seed;
        }
        std::vector<uint8_t> bytes(count * 4);
        argb_words_to_rgba_bytes(words.data(), count, bytes.data());
        EXPECT_TRUE(argb_words_match_rgba_bytes(words.data(), count, bytes.data()));
        for (size_t at = 0; at < bytes.size(); ++at) {
            for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}}) {
                bytes[at] ^= flip;
                EXPECT_FALSE(argb_words_match_rgba_bytes(words.data(), count, bytes.data())) << at;
                bytes[at] ^= flip;
            }
        }
        // The words' own bytes, unswapped, are not their texels.
        if (count > 0) {
            std::vector<uint8_t> unswapped(count * 4);
            std::memcpy(unswapped.data(), words.data(), count * 4);
            EXPECT_FALSE(argb_words_match_rgba_bytes(words.data(), count, unswapped.data()));
        }
    }
}

// The steps are the converted bytes less the converted pixel before's,
// byte by byte with wrap-around, at every length the steps of four leave
// a tail of, and write nothing past the row.
TEST(PixelBytes, StepsAreEachPixelLessTheOneBefore)
{
    for (size_t count : {0u, 1u, 2u, 4u, 5u, 6u, 8u, 9u, 37u}) {
        SCOPED_TRACE(count);
        std::vector<uint32_t> words(count);
        uint32_t seed = static_cast<uint32_t>(count) * 733u + 3u;
        for (uint32_t &word : words) {
            seed = seed * 1664525u + 1013904223u;
            word = seed;
        }
        std::vector<uint8_t> plain(count * 4);
        argb_words_to_rgba_bytes(words.data(), count, plain.data());
        std::vector<uint8_t> steps(count * 4 + 4, 0xA5);
        argb_words_to_rgba_steps(words.data(), count, steps.data());
        for (size_t at = 0; at < plain.size(); ++at)
            EXPECT_EQ(steps[at], static_cast<uint8_t>(plain[at] - (at >= 4 ? plain[at - 4] : 0))) << at;
        for (size_t at = count * 4; at < steps.size(); ++at)
            EXPECT_EQ(steps[at], 0xA5) << at;
    }
}
