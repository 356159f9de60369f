// image_scale_test.cpp - resizing in place: sizes, aspect, both resamplers.
#include "platform/image.h"

#include <gtest/gtest.h>

namespace {

void fill_positions(IMAGE *image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
}

}  // namespace

TEST(ImageResize, SizesAndAspect)
{
    struct CASE {
        int16_t width, height;
        bool keep_aspect;
        int expected_width, expected_height;
    };
    const CASE cases[] = {
        {50, 50, true, 50, 25},     // the width decides: 200/50 > 100/50
        {100, 20, true, 40, 20},    // the height decides
        {-1, 25, true, 50, 25},     // only the height given
        {80, -1, true, 80, 40},     // only the width given
        {80, -1, false, 80, 100},
        {-1, -1, false, 200, 100},  // unchanged
        {0, 30, false, 0, 0},       // nothing left
        {-2, 30, false, 200, 100},  // negative: nothing happens
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.keep_aspect);
        IMAGE image(200, 100);
        image.keep_aspect = c.keep_aspect;
        image.resize(c.width, c.height, false);
        EXPECT_EQ(image.width, c.expected_width);
        EXPECT_EQ(image.height, c.expected_height);
    }
    IMAGE same(4, 4);
    fill_positions(&same);
    same.resize(-1, -1, true);
    EXPECT_TRUE(same.dirty_rect_is_set());
    EXPECT_EQ(*same.pixel_address(3, 2), 0xFF000203u);
    IMAGE locked(4, 4);
    locked.size_locked = true;
    locked.resize(8, 8, true);
    EXPECT_EQ(locked.width, 4);
}

TEST(ImageResize, NearestNeighbourPicksByFixedPointSteps)
{
    IMAGE image(4, 3);
    fill_positions(&image);
    image.resize(8, 2, false);
    // step x = 4 * 65536 / 8, step y = 3 * 65536 / 2: column j takes j / 2,
    // row i takes trunc(i * 1.5).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(*image.pixel_address(j, i),
                      0xFF000000u | static_cast<uint32_t>((i * 3 / 2) << 8 | (j / 2)));
}

TEST(ImageResize, FilterKeepsFlatAreasAndAverages)
{
    IMAGE flat(7, 5);
    flat.fill(0x80336699, false);
    flat.resize(13, 3, true);
    for (int i = 0; i < 13 * 3; ++i)
        ASSERT_EQ(flat.pixels[i], 0x80336699u) << i;

    // Halving a checkerboard of black and white gives mid grey everywhere
    // inside (edges keep their own weighting).
    IMAGE board(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            *board.pixel_address(x, y) = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    board.resize(8, 8, true);
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            EXPECT_NEAR(colour_red(*board.pixel_address(x, y)), 128, 2) << x << "," << y;

    IMAGE ramp(2, 1);   // enlarging blends between neighbours
    *ramp.pixel_address(0, 0) = 0xFF000000;
    *ramp.pixel_address(1, 0) = 0xFFFFFFFF;
    ramp.resize(8, 1, true);
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(colour_red(*ramp.pixel_address(x, 0)), colour_red(*ramp.pixel_address(x - 1, 0)));
    EXPECT_EQ(colour_red(*ramp.pixel_address(0, 0)), 0);
    EXPECT_EQ(colour_red(*ramp.pixel_address(7, 0)), 255);
}

// The filtered resize byte for byte as it has always been made: pictures
// of faces, cards and logos written by earlier versions must come out the
// same. Noise of every byte value, alpha included, through shrinks (the
// picture crops), growths, single rows and columns and a steep shrink whose
// samples take hundreds of weights. Each size is resized twice, in turn
// with the others, and sizes share one side with another's: the weights
// worked out for one pair of sizes serve no other.
TEST(ImageResize, FilteredPixelsKeepTheirBytes)
{
    struct CASE {
        int16_t width, height, new_width, new_height;
        uint64_t hash;
    } cases[] = {
        {194, 291, 90, 135, 11942772507525299230ull}, {244, 366, 150, 225, 8189311042512937588ull},
        {7, 5, 13, 9, 9473598489590535635ull},        {1, 50, 3, 20, 1255411009419676672ull},
        {50, 1, 17, 1, 2258206199659062322ull},       {700, 12, 3, 5, 7067008586782383997ull},
        {9, 9, 8, 10, 6121977131521750580ull},        {194, 291, 150, 225, 129736676496211393ull},
        {200, 291, 90, 135, 5253660321156959315ull},  {194, 300, 90, 135, 7676677824158061051ull},
    };
    for (int round = 0; round < 2; ++round) {
        for (const CASE &c : cases) {
            IMAGE image(c.width, c.height);
            uint32_t state = 2463534242u ^ static_cast<uint32_t>(c.width * 131 + c.height);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    state ^= state << 13;
                    state ^= state >> 17;
                    state ^= state << 5;
                    *image.pixel_address(x, y) = state;
                }
            image.resize(c.new_width, c.new_height, true);
            ASSERT_EQ(image.width, c.new_width);
            ASSERT_EQ(image.height, c.new_height);
            uint64_t hash = 14695981039346656037ull;
            for (int y = 0; y < c.new_height; ++y)
                for (int x = 0; x < c.new_width; ++x)
                    hash = (hash ^ *image.pixel_address(x, y)) * 1099511628211ull;
            EXPECT_EQ(hash, c.hash) << c.width << "x" << c.height << " to " << c.new_width << "x" << c.new_height;
        }
    }
}
