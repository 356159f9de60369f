// face_mip_levels_test.cpp - each mip level is the mean of the four texels
// below it, sides of one and odd sides included.
#include "faces/face/face_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "faces/face_model_part.h"

namespace {

FG_IMAGE patterned(int32_t width, int32_t height)
{
    FG_IMAGE image;
    image.resize(width, height);
    uint32_t state = 12345;
    for (uint8_t &byte : image.pixels) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return image;
}

// The level below halved texel by texel, its last column and row repeated
// where it has only one.
FG_IMAGE halved(const FG_IMAGE &below, int32_t width, int32_t height)
{
    FG_IMAGE level;
    level.resize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t x0 = std::min(x * 2, below.width - 1), x1 = std::min(x * 2 + 1, below.width - 1);
            const int32_t y0 = std::min(y * 2, below.height - 1), y1 = std::min(y * 2 + 1, below.height - 1);
            for (int c = 0; c < 4; ++c)
                level.pixel(x, y)[c] = static_cast<uint8_t>((below.pixel(x0, y0)[c] + below.pixel(x1, y0)[c]
                                                             + below.pixel(x0, y1)[c] + below.pixel(x1, y1)[c])
                                                            / 4);
        }
    return level;
}

}   // namespace

TEST(FaceMipLevels, EachLevelIsTheMeanOfTheFourTexelsBelow)
{
    struct SIDES {
        int32_t width, height;
    };
    for (const SIDES sides : {SIDES{1, 1}, SIDES{2, 2}, SIDES{1, 8}, SIDES{8, 1}, SIDES{7, 3}, SIDES{16, 4},
                              SIDES{5, 12}, SIDES{512, 512}}) {
        SCOPED_TRACE(std::to_string(sides.width) + " x " + std::to_string(sides.height));
        FACE_MODEL_PART part;
        part.texture = patterned(sides.width, sides.height);
        build_mip_levels(&part);
        ASSERT_TRUE(part.flags.mip_levels_ready);
        const int count = integer_log2(static_cast<uint32_t>(std::max(sides.width, sides.height))) + 1;
        ASSERT_EQ(part.mip_levels.size(), static_cast<size_t>(count));
        EXPECT_EQ(part.mip_levels[0].pixels, part.texture.pixels);
        for (int k = 1; k < count; ++k) {
            const FG_IMAGE &level = part.mip_levels[static_cast<size_t>(k)];
            const FG_IMAGE expected = halved(part.mip_levels[static_cast<size_t>(k - 1)],
                                             std::max(1, sides.width >> k), std::max(1, sides.height >> k));
            EXPECT_EQ(level.width, expected.width) << "level " << k;
            EXPECT_EQ(level.height, expected.height) << "level " << k;
            EXPECT_EQ(level.pixels, expected.pixels) << "level " << k;
        }
    }
}
