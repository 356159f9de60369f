// image_scale_test.cpp - resizing in place: sizes, aspect, both resamplers;
// a changed picture resized from its unchanged one's resize.
#include "platform/image_scale.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace {

void fill_positions(IMAGE *image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
}

void fill_noise(IMAGE *image, uint32_t state)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            *image->pixel_address(x, y) = state;
        }
}

// The pixels of changed resized as a copy is resized.
std::vector<uint32_t> resized_copy(const IMAGE &changed, int width, int height)
{
    IMAGE copy;
    copy.copy(&changed);
    copy.resize(static_cast<int16_t>(width), static_cast<int16_t>(height), true);
    return {copy.pixels, copy.pixels + static_cast<size_t>(width) * static_cast<size_t>(height)};
}

void expect_resized_as_a_copy(const IMAGE &changed, const IMAGE &unchanged, int width, int height)
{
    IMAGE unchanged_resized;
    unchanged_resized.copy(&unchanged);
    unchanged_resized.resize(static_cast<int16_t>(width), static_cast<int16_t>(height), true);
    IMAGE resized(3, 3);   // of another size, and not clear
    resized.fill(0xFF123456u, false);
    resize_changed_image(changed, unchanged, unchanged_resized, &resized);
    ASSERT_EQ(resized.width, width);
    ASSERT_EQ(resized.height, height);
    const std::vector<uint32_t> expected = resized_copy(changed, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(*resized.pixel_address(x, y), expected[static_cast<size_t>(y * width + x)])
                << "at " << x << "," << y;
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

// Each target pixel takes the source pixel under its centre: a shrink keeps
// the first and last rows and columns (a thin frame keeps its four edges),
// an enlargement repeats each pixel evenly.
TEST(ImageResize, NearestNeighbourTakesThePixelUnderEachCentre)
{
    struct CASE {
        int old_width, old_height, new_width, new_height;
    } const CASES[] = {{4, 3, 8, 2}, {16, 16, 11, 11}, {16, 16, 14, 14}, {5, 5, 3, 9}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(std::to_string(c.old_width) + "x" + std::to_string(c.old_height) + " to "
                     + std::to_string(c.new_width) + "x" + std::to_string(c.new_height));
        IMAGE image(static_cast<int16_t>(c.old_width), static_cast<int16_t>(c.old_height));
        fill_positions(&image);
        image.resize(static_cast<int16_t>(c.new_width), static_cast<int16_t>(c.new_height), false);
        for (int i = 0; i < c.new_height; ++i)
            for (int j = 0; j < c.new_width; ++j) {
                const int row = (2 * i + 1) * c.old_height / (2 * c.new_height);
                const int column = (2 * j + 1) * c.old_width / (2 * c.new_width);
                EXPECT_EQ(*image.pixel_address(j, i), 0xFF000000u | static_cast<uint32_t>(row << 8 | column));
            }
        const auto row_of = [&](int px, int py) { return (*image.pixel_address(px, py) >> 8) & 0xFF; };
        const auto column_of = [&](int px, int py) { return *image.pixel_address(px, py) & 0xFF; };
        EXPECT_EQ(row_of(0, 0), 0u);
        EXPECT_EQ(column_of(0, 0), 0u);
        EXPECT_EQ(row_of(c.new_width - 1, c.new_height - 1), static_cast<uint32_t>(c.old_height - 1)) << "last row lost";
        EXPECT_EQ(column_of(c.new_width - 1, c.new_height - 1), static_cast<uint32_t>(c.old_width - 1))
            << "last column lost";
    }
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

// Rows that begin or end in a run of one colour (a logo's margins): the
// outputs whose taps lie in runs of one colour take it, across and down,
// the others are worked out. The runs' lengths and colours differ from row
// to row. Each case is held to the resize of the picture made over one
// differing in every pixel, which works out every output.
TEST(ImageResize, RowsEndingInRunsOfOneColourResizeAsEveryOutputWorkedOut)
{
    struct CASE {
        int16_t width, height, new_width, new_height;
    } cases[] = {{150, 12, 110, 7}, {150, 20, 16, 5}, {150, 9, 25, 4}, {37, 8, 9, 3}, {9, 6, 20, 11}, {5, 2, 2, 1}};
    for (const CASE &c : cases)
        for (const int lead : {0, 1, 3, 8, 40, 149})
            for (const int trail : {0, 2, 7, 33})
                for (const bool same_colour : {false, true}) {
                    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " to " << c.new_width << "x"
                                                    << c.new_height << ", runs " << lead << " and " << trail
                                                    << (same_colour ? ", one colour" : ""));
                    IMAGE changed(c.width, c.height);
                    fill_noise(&changed, 88172645u + static_cast<uint32_t>(lead * 31 + trail));
                    for (int y = 0; y < c.height; ++y) {
                        uint32_t *row = changed.pixel_address(0, y);
                        // Every fourth row's runs of another colour; the last row all one colour.
                        const uint32_t left_colour = y % 4 == 3 ? 0x01000000u : 0x00000000u;
                        const uint32_t right_colour = same_colour ? left_colour : y % 4 == 1 ? 0x80FF2041u : 0x80FF2040u;
                        const int left = y == c.height - 1 ? c.width : std::min<int>(lead + y % 3 * 5, c.width);
                        std::fill(row, row + left, left_colour);
                        const int right = std::min<int>(trail + y % 2 * 4, c.width - left);
                        std::fill(row + c.width - right, row + c.width, right_colour);
                    }
                    IMAGE unchanged;
                    unchanged.copy(&changed);
                    for (int y = 0; y < c.height; ++y)
                        for (int x = 0; x < c.width; ++x)
                            *unchanged.pixel_address(x, y) ^= 1;
                    expect_resized_as_a_copy(changed, unchanged, c.new_width, c.new_height);
                }
}

// Every single changed pixel in turn, through shrinks (a tap pair's second
// past the row too) and a growth: an output its taps reach and one they do
// not are told apart exactly, across and down.
TEST(ImageResize, AChangedPixelRemakesWhatItsTapsReach)
{
    struct CASE {
        int16_t width, height, new_width, new_height;
    } cases[] = {{23, 17, 9, 7}, {19, 29, 9, 13}, {7, 5, 13, 9}, {12, 1, 5, 1}, {40, 9, 40, 4}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " to " << c.new_width << "x" << c.new_height);
        IMAGE unchanged(c.width, c.height);
        fill_noise(&unchanged, 2463534242u);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                SCOPED_TRACE(testing::Message() << "changed " << x << "," << y);
                IMAGE changed;
                changed.copy(&unchanged);
                *changed.pixel_address(x, y) ^= 0x01000100u;
                expect_resized_as_a_copy(changed, unchanged, c.new_width, c.new_height);
            }
    }
}

// A picture's crop under a face: changes in blocks, rows of differing reach,
// none, all; and a background of another size, which is resized whole.
TEST(ImageResize, ChangedAreasOfAPictureResizeAsACopy)
{
    IMAGE unchanged(194, 291);
    fill_noise(&unchanged, 88675123u);
    struct AREA {
        int left, top, right, bottom;   // inclusive; left > right for none
    } areas[] = {{60, 20, 130, 150}, {0, 180, 193, 290}, {0, 0, 193, 290}, {1, 0, 0, 0}, {193, 7, 193, 7},
                 {5, 100, 6, 240}};
    for (const AREA &area : areas) {
        SCOPED_TRACE(testing::Message() << area.left << "," << area.top << " to " << area.right << "," << area.bottom);
        IMAGE changed;
        changed.copy(&unchanged);
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left + y % 3; x <= area.right - y % 5; ++x)
                *changed.pixel_address(x, y) = ~*changed.pixel_address(x, y);
        expect_resized_as_a_copy(changed, unchanged, 90, 135);
        expect_resized_as_a_copy(changed, unchanged, 150, 225);
    }
    // A face over nothing: a clear crop resizes to a clear picture.
    const IMAGE clear(194, 291), clear_resized(90, 135);
    IMAGE face;
    face.copy(&clear);
    for (int y = 40; y < 291; ++y)
        for (int x = 70 - y / 4; x < 120 + y / 5; ++x)
            *face.pixel_address(x, y) = *unchanged.pixel_address(x, y);
    IMAGE face_resized;
    resize_changed_image(face, clear, clear_resized, &face_resized);
    const std::vector<uint32_t> face_expected = resized_copy(face, 90, 135);
    ASSERT_EQ(face_resized.width, 90);
    EXPECT_TRUE(std::equal(face_expected.begin(), face_expected.end(), face_resized.pixels));

    IMAGE other(100, 100);
    other.fill(0xFF000000u, false);
    IMAGE other_resized;
    other_resized.copy(&other);
    other_resized.resize(90, 135, true);
    IMAGE resized;
    resize_changed_image(unchanged, other, other_resized, &resized);
    const std::vector<uint32_t> expected = resized_copy(unchanged, 90, 135);
    ASSERT_EQ(resized.width, 90);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), resized.pixels));
}

// Copies at several sizes at once, held to copying and resizing for each:
// a logo's picture (a disc of flat colour with rings, letters and specks
// inside clear margins, the rows' runs differing), noise, and pictures not
// square; sides that shrink, grow, keep the size, take no pixels or are
// asked for twice, in any order. A picture without pixels gives what its
// copies' resizes give.
TEST(ImageResize, ResizedCopiesAreCopiesResized)
{
    IMAGE logo(150, 150);
    logo.fill(0x00000000u, false);
    logo.draw_circle(75, 75, 73, 0xFFC0C0C0u, 0, CIRCLE_DISC, 1, true);
    logo.draw_circle(75, 75, 70, 0xFF1F3A93u, 0, CIRCLE_DISC, 1, true);
    logo.draw_circle(75, 75, 64, 0xFFFFFFFFu, 0, CIRCLE_DISC, 1, true);
    for (int y = 50; y < 100; ++y)
        std::fill(logo.pixel_address(60 + y % 7, y), logo.pixel_address(90 - y % 5, y), 0xFF000000u);
    uint32_t state = 2463534242u;
    for (int speck = 0; speck < 40; ++speck) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        *logo.pixel_address(static_cast<int>(state % 150), static_cast<int>(state / 150 % 150)) = state;
    }
    IMAGE noise(61, 47);
    fill_noise(&noise, 88172645u);
    IMAGE tall(9, 40);
    fill_positions(&tall);
    IMAGE empty;
    struct CASE {
        const IMAGE *picture;
        std::vector<int16_t> sides;
    } const cases[] = {
        {&logo, {110, 90, 60, 50, 40, 25, 16}},
        {&logo, {16, 150, 0, 3, 200, 16, 75}},
        {&noise, {30, 61, 47, 90, 1, 12}},
        {&tall, {20, 9, 4}},
        {&empty, {16, 50}},
    };
    for (const CASE &c : cases) {
        const std::vector<std::unique_ptr<IMAGE>> copies = resized_copies(*c.picture, c.sides);
        ASSERT_EQ(copies.size(), c.sides.size());
        for (size_t i = 0; i < c.sides.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.picture->width << "x" << c.picture->height << " to " << c.sides[i]);
            IMAGE expected;
            expected.copy(c.picture);
            expected.resize(c.sides[i], c.sides[i], true);
            const IMAGE &copy = *copies[i];
            ASSERT_EQ(copy.width, expected.width);
            ASSERT_EQ(copy.height, expected.height);
            ASSERT_EQ(copy.has_pixels(), expected.has_pixels());
            for (int y = 0; y < copy.height; ++y)
                for (int x = 0; x < copy.width; ++x)
                    ASSERT_EQ(*copy.pixel_address(x, y), *expected.pixel_address(x, y)) << "at " << x << "," << y;
        }
    }
}
