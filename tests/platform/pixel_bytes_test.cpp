// pixel_bytes_test.cpp - pixel words to R, G, B, A bytes, and their copy
// when asked for, at every length the four-pixel steps leave a tail of.
#include "platform/pixel_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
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
