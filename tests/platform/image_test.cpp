// image_test.cpp - image blocks, clip and dirty rectangles, the blend, blits.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "platform/colour.h"

namespace {

// The right and bottom edges are inclusive: a whole 4 x 3 picture is (0,0)-(3,2). An empty clip
// reads as -1 on all four sides.
struct IMAGE_RECT {
    int left, top, right, bottom;
};

IMAGE_RECT dirty_of(const IMAGE &image)
{
    return {image.dirty_left, image.dirty_top, image.dirty_right, image.dirty_bottom};
}

IMAGE_RECT clip_of(const IMAGE &image)
{
    return {image.clip_left, image.clip_top, image.clip_right, image.clip_bottom};
}

// EXPECT_EQ needs this to compare rectangles. It is found by argument-dependent lookup, so it has
// to stay in the same namespace as IMAGE_RECT.
bool operator==(const IMAGE_RECT &a, const IMAGE_RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Googletest prints both rectangles through this when a comparison fails; without it the message
// would show raw bytes.
std::ostream &operator<<(std::ostream &out, const IMAGE_RECT &r)
{
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// A source whose pixel (x, y) is opaque and tells where it came from.
void fill_with_positions(IMAGE *image)
{
    // The row goes into the green byte and the column into the blue: pixel (2, 1) is 0xFF000102.
    // This holds for sides up to 256; a larger column would spill into the row's bits.
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
}

}  // namespace

TEST(ImageBlock, CreateKeepsPixelsAtTheSameSizeAndClearsAtANewOne)
{
    IMAGE image(4, 3);
    EXPECT_EQ(image.row_length, 4);
    EXPECT_TRUE(image.drawable);
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{0, 0, 3, 2}));
    EXPECT_FALSE(image.dirty_rect_is_set());
    *image.pixel_address(1, 1) = 0xFF123456;
    // The clip is narrowed first, so that the whole clip found after create shows that even a
    // create at the same size resets it.
    image.set_clip_rect(1, 1, 2, 2);
    image.create(4, 3);
    EXPECT_EQ(*image.pixel_address(1, 1), 0xFF123456u);
    EXPECT_EQ(dirty_of(image), (IMAGE_RECT{0, 0, 3, 2}));
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{0, 0, 3, 2}));

    // The dirty rectangle is cleared here so that the one checked next can only come from the
    // change of size.
    image.clear_dirty_rect();
    image.create(6, 2);
    EXPECT_EQ(*image.pixel_address(1, 1), 0u);
    // The rectangle reaches row 2 although the new picture has only rows 0 and 1: it tells what
    // the old picture covered.
    EXPECT_EQ(dirty_of(image), (IMAGE_RECT{0, 0, 3, 2}));   // the old area

    // One side of zero or less is enough: the block goes and both sides become 0, the valid one
    // too.
    const int16_t empty_sizes[][2] = {{0, 5}, {5, -1}};
    for (const auto &size : empty_sizes) {
        image.create(size[0], size[1]);
        EXPECT_FALSE(image.has_pixels());
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_FALSE(image.dirty_rect_is_set());
        EXPECT_TRUE(image.clip_is_empty());
    }
}

TEST(ImageBlock, LockedSizeIsKeptAndAlignmentPadsRows)
{
    IMAGE image(5, 2);
    image.size_locked = true;
    // While the size is locked, create leaves the picture as it is, whatever size is asked for.
    image.create(10, 10);
    EXPECT_EQ(image.width, 5);
    image.size_locked = false;
    // The alignment counts for blocks made after it is set. A row of 5 pixels is rounded up to the
    // next multiple of 4, so rows start 8 pixels apart while the width stays 5.
    image.row_alignment = 4;
    image.create(5, 3);
    EXPECT_EQ(image.row_length, 8);
    EXPECT_EQ(image.pixel_address(0, 1) - image.pixels, 8);
}

// A copy writes every pixel of its new block but not a padded row's end or
// the rows past the height: those must still come out clear, even from a
// block that held other bytes before.
TEST(ImageBlock, ACopysPaddingAndExtraRowsStayClear)
{
    IMAGE source(5, 3);
    fill_with_positions(&source);
    struct CASE {
        const char *name;
        int16_t alignment, extra_rows;
    } cases[] = {{"no padding", 0, 0}, {"padded rows", 4, 0}, {"extra rows", 0, 2}, {"both", 8, 1}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A freed block of the size the copy asks for, left full of ones:
        // the copy's block is likely to be that one.
        const int row = c.alignment ? (5 + c.alignment - 1) / c.alignment * c.alignment : 5;
        // The block's real size, padding included: alignment 8 with one extra row gives 8 x 4 = 32
        // pixels, of which the picture fills 5 x 3.
        const int rows = 3 + c.extra_rows;
        {
            // The inner scope matters: the block must be freed before the copy asks for its own.
            IMAGE used(static_cast<int16_t>(row), static_cast<int16_t>(rows));
            used.fill(0xFFFFFFFFu, true);
        }
        IMAGE copy;
        // Both fields are set before copy, which lays out its block by them and does not take them
        // from the source.
        copy.row_alignment = c.alignment;
        copy.extra_rows = c.extra_rows;
        copy.copy(&source);
        ASSERT_EQ(copy.row_length, row);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < row; ++x) {
                // The source has no padding, so its rows are 5 apart, while the copy's are row
                // apart. Whatever lies outside the 5 x 3 picture must be 0.
                const uint32_t expected = x < 5 && y < 3 ? source.pixels[y * 5 + x] : 0u;
                EXPECT_EQ(copy.pixels[y * row + x], expected) << "at " << x << ", " << y;
            }
    }
}

// A resize with nothing to resample makes its new block clear; one that
// resamples writes every pixel itself.
TEST(ImageBlock, AResizeOfNoPixelsIsClear)
{
    {
        IMAGE used(6, 4);
        used.fill(0xFFFFFFFFu, true);
    }
    IMAGE image;
    // Setting the fields directly goes round create, which would have made a block along with the
    // size.
    image.width = 3;   // a size without a block: nothing to resample
    image.height = 2;
    image.resize(6, 4, true);
    ASSERT_TRUE(image.has_pixels());
    for (int at = 0; at < 6 * 4; ++at)
        EXPECT_EQ(image.pixels[at], 0u) << "at " << at;
}

TEST(ImageClip, SetNarrowAndPixelAccess)
{
    IMAGE image(10, 8);
    // The columns 12 and 3 become 3 to 9 and the rows 6 and -4 become 0 to 6, since the last
    // column is 9 and the first row 0.
    image.set_clip_rect(12, 6, 3, -4);   // corners in any order, clamped
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{3, 0, 9, 6}));
    // Narrowing intersects with the clip in force: the left edge stays 3 although 0 is asked for,
    // and the bottom stays 6 although 20 is.
    image.narrow_clip_rect(0, 2, 5, 20);
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{3, 2, 5, 6}));

    image.fill(0xFF00FF00, true);
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{3, 2, 5, 6}));   // restored after the fill
    EXPECT_EQ(image.get_pixel(3, 2), 0xFF00FF00u);
    EXPECT_EQ(image.get_pixel(2, 2), COLOUR_INVISIBLE);   // inside the image, outside the clip
    // Column 6 is just past the clip's right edge of 5, so the write is dropped; column 5 below is
    // the last that takes one.
    image.set_pixel(6, 6, 0xFFFFFFFF);
    EXPECT_EQ(*image.pixel_address(6, 6), 0xFF00FF00u);
    image.set_pixel(5, 6, 0xFFFFFFFF);
    EXPECT_EQ(*image.pixel_address(5, 6), 0xFFFFFFFFu);

    image.narrow_clip_rect(7, 0, 9, 1);   // no overlap: nothing may be drawn
    EXPECT_TRUE(image.clip_is_empty());
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{-1, -1, -1, -1}));
    // With false the fill obeys the clip, and an empty clip lets nothing through, so the green of
    // the earlier fill stays.
    image.fill(0xFF0000FF, false);
    EXPECT_EQ(*image.pixel_address(0, 0), 0xFF00FF00u);
    image.fill(0xFF0000FF, true);   // ignoring the clip fills, and the empty clip stays
    EXPECT_EQ(*image.pixel_address(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(image.clip_is_empty());
    image.reset_clip_rect();
    EXPECT_EQ(clip_of(image), (IMAGE_RECT{0, 0, 9, 7}));
}

TEST(ImageClip, WholeRowsOnlyWhileTheClipTakesInThePicture)
{
    IMAGE image(4, 3);
    fill_with_positions(&image);
    for (int y = 0; y < 3; ++y) {
        // A caller may read the row through this pointer without a clip test for each pixel, so it
        // must agree with get_pixel across the whole width.
        const uint32_t *row = image.whole_row(y);
        ASSERT_NE(row, nullptr) << y;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(row[x], image.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    }
    EXPECT_EQ(image.whole_row(-1), nullptr);
    EXPECT_EQ(image.whole_row(3), nullptr);
    // Any narrower clip, on any side, and an empty one: pixel by pixel.
    const IMAGE_RECT narrower[] = {{1, 0, 3, 2}, {0, 1, 3, 2}, {0, 0, 2, 2}, {0, 0, 3, 1}};
    // Each of these clips cuts off one side only, and row 1 lies inside all four. A null pointer
    // therefore comes from the clip being narrower than the picture, not from the row being out of
    // reach.
    for (const IMAGE_RECT &clip : narrower) {
        image.set_clip_rect(static_cast<int16_t>(clip.left), static_cast<int16_t>(clip.top),
                            static_cast<int16_t>(clip.right), static_cast<int16_t>(clip.bottom));
        EXPECT_EQ(image.whole_row(1), nullptr) << clip;
        image.reset_clip_rect();
    }
    image.narrow_clip_rect(9, 9, 12, 12);
    EXPECT_EQ(image.whole_row(0), nullptr);
    // A picture made without a size has no pixels to point at.
    EXPECT_EQ(IMAGE().whole_row(0), nullptr);
}

TEST(ImageClip, DirtyRectangleGrowsByUnion)
{
    IMAGE image(10, 10);
    // The corners are given in reverse and must be put in order.
    image.add_dirty_rect(5, 6, 3, 2);
    EXPECT_EQ(dirty_of(image), (IMAGE_RECT{3, 2, 5, 6}));
    // Clamped, the new rectangle is (0,8)-(1,9). The union is the smallest rectangle around both,
    // so it also takes in pixels that neither of them covered.
    image.add_dirty_rect(-4, 8, 1, 30);
    EXPECT_EQ(dirty_of(image), (IMAGE_RECT{0, 2, 5, 9}));
}

TEST(ImageBlend, ThresholdAndMix)
{
    uint32_t pixel = 0xFF000000;
    // The third argument is the weight: white at 128 over black gives 255 * 128 / 256, cut down to
    // 127 or 0x7F.
    mix_colour(0xFFFFFFFF, &pixel, 128);
    EXPECT_EQ(pixel, 0xFF7F7F7Fu);
    pixel = 0x40000000;
    // The colour's own alpha of 0x80 does not weaken it further: the weight passed in alone
    // decides, and the result is again 0x7F.
    mix_colour(0x80FFFFFF, &pixel, 128);
    EXPECT_EQ(pixel, 0x407F7F7Fu);   // the destination keeps its alpha

    struct CASE {
        int threshold;
        uint32_t colour;
        uint32_t expected;
    };
    // In the second case the alpha 0xF9 is 249, so red becomes (255 * 249 + 16 * 7) / 256 = 248,
    // or 0xF8, and blue 48 * 7 / 256 = 1. In the last, 0xE6 is 230, which reaches 220 and is
    // stored whole; at 250 it would be mixed.
    const CASE cases[] = {
        {250, 0xFAFF0000, 0xFAFF0000},   // at the threshold: stored as it is
        {250, 0xF9FF0000, 0xFFF80001},   // just below: mixed onto the pixel
        {250, 0x00FF0000, 0xFF102030},   // invisible: nothing
        {220, 0xE6FF0000, 0xE6FF0000},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.colour);
        opaque_alpha_threshold = static_cast<uint8_t>(c.threshold);
        pixel = 0xFF102030;
        blend_colour(c.colour, &pixel);
        EXPECT_EQ(pixel, c.expected);
    }
    // The threshold is a global that other tests share, so it must not keep the last case's value.
    // The loop uses EXPECT, which does not leave the test early.
    opaque_alpha_threshold = 250;
}

TEST(ImageBlit, ModesOnOnePixel)
{
    struct CASE {
        int mode;
        uint32_t source, destination, expected;
    };
    // The stencil makes the destination opaque where the source has any alpha and clear where it
    // has none; the multiply scales the destination's alpha, 0xFF * 0x80 / 255 = 0x80. Both keep
    // the destination's colour and ignore the source's.
    const CASE cases[] = {
        {BLIT_COPY, 0x01020304, 0xFFFFFFFF, 0x01020304},
        {BLIT_ALPHA_STENCIL, 0x01FFFFFF, 0x00112233, 0xFF112233},
        {BLIT_ALPHA_STENCIL, 0x00FFFFFF, 0xFF112233, 0x00112233},
        {BLIT_ALPHA_MULTIPLY, 0x80FFFFFF, 0xFF112233, 0x80112233},
        {BLIT_ALPHA_MULTIPLY, 0xFF000000, 0xFF112233, 0xFF112233},
        {BLIT_BLEND, 0x80FFFFFF, 0xFF000000, 0xFF7F7F7F},
        {7, 0xFF00FF00, 0xFF000000, 0xFF00FF00},   // unknown modes blend
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.mode);
        IMAGE source(1, 1), destination(1, 1);
        *source.pixels = c.source;
        *destination.pixels = c.destination;
        destination.blit(0, 0, &source, 0, 0, 1, 1, c.mode);
        EXPECT_EQ(*destination.pixels, c.expected);
    }
}

// A blended blit is blend_colour of each pixel, however the row's clear,
// opaque and partly clear pixels fall into groups, at every threshold.
TEST(ImageBlit, BlendedRowsMatchThePixelBlend)
{
    // The row holds four clear pixels together, four opaque ones, the two alternating, and groups
    // broken by a single odd alpha. 219 and 220 lie on either side of the threshold of 220.
    const uint32_t alphas[] = {0, 0, 0, 0, 255, 255, 255, 255, 0, 255, 0, 255, 1, 219, 220, 254,
                               0, 0, 0, 1, 255, 255, 255, 219, 220, 220, 220, 220, 0, 7, 0};
    // The 31 pixels are no multiple of four. Skipping 0, 1 or 3 of them leaves 31, 30 or 28, so
    // the groups start at different pixels and end with and without a short tail.
    constexpr int WIDTH = static_cast<int>(std::size(alphas));
    IMAGE source(WIDTH, 2);
    // Even the last pixel's colour, 0x9030C0 + 30 * 0x10307, stays below 0x1000000, so it does not
    // carry into the alpha.
    for (int x = 0; x < WIDTH; ++x)
        for (int y = 0; y < 2; ++y)
            source.pixels[y * source.row_length + x] = alphas[x] << 24 | static_cast<uint32_t>(0x9030C0 + x * 0x10307);
    const uint8_t kept = opaque_alpha_threshold;
    for (const int threshold : {0, 1, 220, 255})
        for (const int skipped : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "threshold " << threshold << ", from " << skipped);
            opaque_alpha_threshold = static_cast<uint8_t>(threshold);
            // The destination is two pixels wider than the source and the blit starts at column 1,
            // so a write just before or after the drawn span is caught.
            IMAGE destination(WIDTH + 2, 2);
            for (int i = 0; i < destination.row_length * 2; ++i)
                destination.pixels[i] = 0x80204060u + static_cast<uint32_t>(i) * 0x01030507u;
            IMAGE expected;
            expected.copy(&destination);
            for (int y = 0; y < 2; ++y)
                for (int x = skipped; x < WIDTH; ++x)
                    blend_colour(source.pixels[y * source.row_length + x],
                                 &expected.pixels[y * expected.row_length + x - skipped + 1]);
            destination.blit(1, 0, &source, static_cast<int16_t>(skipped), 0, static_cast<int16_t>(WIDTH - skipped),
                             2, BLIT_BLEND);
            for (int i = 0; i < destination.row_length * 2; ++i)
                ASSERT_EQ(destination.pixels[i], expected.pixels[i]) << "pixel " << i;
        }
    opaque_alpha_threshold = kept;
}

TEST(ImageBlit, ClipsAtEveryEdge)
{
    IMAGE source(8, 8);
    fill_with_positions(&source);
    struct CASE {
        const char *name;
        int dx, dy, sx, sy, w, h;
        IMAGE_RECT drawn;             // in the destination
        int first_sx, first_sy; // source pixel at the drawn area's top-left
    };
    // On the left, five of eight columns fall off, so source column 5 lands at column 0 and three
    // are drawn. A negative source start moves the destination instead: from (3,3) by 2 and 1 to
    // (5,4), leaving 2 x 3 of the 4 x 4 pixels.
    const CASE cases[] = {
        {"inside", 2, 3, 1, 1, 4, 3, {2, 3, 5, 5}, 1, 1},
        {"left", -5, 0, 0, 0, 8, 2, {0, 0, 2, 1}, 5, 0},
        {"top", 0, -6, 0, 0, 3, 8, {0, 0, 2, 1}, 0, 6},
        {"right", 8, 1, 0, 0, 8, 1, {8, 1, 9, 1}, 0, 0},
        {"bottom", 1, 9, 0, 0, 2, 8, {1, 9, 2, 9}, 0, 0},
        {"negative source", 3, 3, -2, -1, 4, 4, {5, 4, 6, 6}, 0, 0},
        {"source edge", 0, 0, 6, 6, 5, 5, {0, 0, 1, 1}, 6, 6},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE destination(10, 10);
        destination.blit(static_cast<int16_t>(c.dx), static_cast<int16_t>(c.dy), &source,
                         static_cast<int16_t>(c.sx), static_cast<int16_t>(c.sy),
                         static_cast<int16_t>(c.w), static_cast<int16_t>(c.h), BLIT_COPY);
        // The dirty rectangle must be the clipped area, not the one asked for, or more than was
        // drawn would be taken as changed.
        EXPECT_EQ(dirty_of(destination), c.drawn);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= c.drawn.left && x <= c.drawn.right && y >= c.drawn.top
                    && y <= c.drawn.bottom;
                const uint32_t expected = inside
                    ? 0xFF000000u | static_cast<uint32_t>((c.first_sy + y - c.drawn.top) << 8
                                                          | (c.first_sx + x - c.drawn.left))
                    : 0u;
                ASSERT_EQ(*destination.pixel_address(x, y), expected) << x << "," << y;
            }
    }
}

TEST(ImageBlit, NothingOutsideOrOnAnUndrawableImage)
{
    IMAGE source(4, 4);
    fill_with_positions(&source);
    IMAGE destination(6, 6);
    destination.blit(6, 0, &source, 0, 0, 4, 4, BLIT_COPY);    // at the width
    destination.blit(0, 6, &source, 0, 0, 4, 4, BLIT_COPY);    // at the height
    destination.blit(0, 0, &source, 4, 0, 4, 4, BLIT_COPY);    // past the source
    destination.blit(0, 0, nullptr, 0, 0, 4, 4, BLIT_COPY);
    // The blit below covers columns and rows 0 and 1, ending just before this clip starts at 2.
    destination.set_clip_rect(2, 2, 3, 3);
    destination.blit(0, 0, &source, 0, 0, 2, 2, BLIT_COPY);    // ends before the clip
    destination.reset_clip_rect();
    destination.drawable = false;
    destination.blit(0, 0, &source, 0, 0, 4, 4, BLIT_COPY);
    // One check after all the calls is enough, because the dirty rectangle only grows: a single
    // blit that drew would have left it set.
    EXPECT_FALSE(destination.dirty_rect_is_set());
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(destination.pixels[i], 0u);
}

TEST(ImageBlit, OverlappingWithinOneImage)
{
    IMAGE image(6, 6);
    fill_with_positions(&image);
    // The rows must be taken from the bottom up or by way of a copy. From the top down, pixel (0,
    // 0) would be carried along the diagonal, and (5, 5) would hold 0xFF000000 instead of the
    // pixel from (4, 4).
    image.blit(1, 1, &image, 0, 0, 5, 5, BLIT_BLEND);   // down and right
    EXPECT_EQ(*image.pixel_address(5, 5), 0xFF000404u);
    EXPECT_EQ(*image.pixel_address(1, 1), 0xFF000000u);
    fill_with_positions(&image);
    // Here the danger is the other way: taken from right to left, column 5 would be smeared over
    // the whole row, and (0, 3) would hold 0xFF000305.
    image.blit(0, 0, &image, 1, 0, 5, 6, BLIT_COPY);    // left on the same rows
    EXPECT_EQ(*image.pixel_address(0, 3), 0xFF000301u);
    EXPECT_EQ(*image.pixel_address(4, 3), 0xFF000305u);
}

TEST(ImageBlit, CopyAndDrawHelpers)
{
    IMAGE source(3, 2);
    fill_with_positions(&source);
    IMAGE copy;
    copy.copy(&source);
    ASSERT_EQ(copy.width, 3);
    EXPECT_EQ(*copy.pixel_address(2, 1), 0xFF000102u);

    IMAGE target(5, 5);
    // Two by two pixels from source column 1, row 0, land at (1,1), so target column 3 stays
    // clear.
    source.draw_part_to(&target, 1, 1, 1, 2, 2, BLIT_COPY);
    EXPECT_EQ(*target.pixel_address(1, 1), 0xFF000001u);
    EXPECT_EQ(*target.pixel_address(2, 2), 0xFF000102u);
    EXPECT_EQ(*target.pixel_address(3, 1), 0u);

    IMAGE part(2, 2);
    // The pixels go from target into part, which acts as a window on it at (1, 1): part's pixel
    // (1, 1) is target's (2, 2).
    part.draw_to_same_position(&target, 1, 1);
    EXPECT_EQ(*part.pixel_address(1, 1), 0xFF000102u);
    source.draw_to(&source, 0, 0, BLIT_COPY);   // onto itself: nothing
    EXPECT_FALSE(source.dirty_rect_is_set());
}

TEST(ImageColours, PassesStayInsideTheClip)
{
    IMAGE image(3, 1);
    image.fill(0x80FF0000, false);
    // Pixel 0 is left outside the clip to show that the greyscale pass does not touch it.
    image.set_clip_rect(1, 0, 2, 0);
    image.to_greyscale();
    EXPECT_EQ(*image.pixel_address(0, 0), 0x80FF0000u);
    // Red counts for about 0.299 of the brightness: 255 gives 76, or 0x4C, in all three channels.
    // The alpha is kept.
    EXPECT_EQ(*image.pixel_address(1, 0), 0x804C4C4Cu);
    // With true the alpha is scaled, 0x80 * 128 / 255 = 64 or 0x40; with false, below, it is
    // replaced by the value given.
    image.set_alpha(128, true);
    EXPECT_EQ(*image.pixel_address(1, 0), 0x404C4C4Cu);
    image.set_alpha(7, false);
    EXPECT_EQ(*image.pixel_address(2, 0), 0x074C4C4Cu);
    image.reset_clip_rect();
    image.fill(0x80FF0000, false);
    // The first colour stands in for the red channel, so full red turns into full blue, while the
    // last argument keeps the pixel's alpha of 0x80.
    image.apply_colour_filter(0xFF0000FF, 0, 0, true);
    EXPECT_EQ(*image.pixel_address(0, 0), 0x800000FFu);
    image.tint(0xFF00FF00);
    EXPECT_EQ(*image.pixel_address(0, 0), 0x8000FF00u);
}

// The filter reuses a result along a run of one colour: every pixel must
// still get its own colour's result, runs broken and colours met again.
TEST(ImageColours, ColourFilterGivesEachPixelItsOwnColoursResult)
{
    const uint32_t colours[3] = {0xFF2040C0u, 0x80FFFFFFu, 0xC0102030u};
    // The third pixel has the red of its neighbours but another alpha, so reusing a result on the
    // colour bytes alone would give it the wrong one. Red also comes back later, after other
    // colours.
    const uint32_t row[] = {0xFFFF0000u, 0xFFFF0000u, 0x80FF0000u, 0xFFFF0000u, 0xFF00FF00u,
                            0xFF00FF00u, 0xFF0000FFu, 0x00000000u, 0x40808080u, 0x40808080u,
                            0xFFFF0000u, 0xFF7F3F1Fu};
    const int width = static_cast<int>(std::size(row));
    for (bool keep_alpha : {false, true}) {
        IMAGE image(static_cast<int16_t>(width), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)   // the second row starts where the first ended
                *image.pixel_address(x, y) = row[(x + y * (width - 1)) % width];
        image.apply_colour_filter(colours[0], colours[1], colours[2], keep_alpha);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[(x + y * (width - 1)) % width];
                uint32_t expected = apply_channel_colours(colours, p);
                // The kept alpha is the product of both: a pixel at 0x80 with a result of 0xFF
                // stays at 0x80, and a clear pixel stays clear.
                if (keep_alpha)
                    expected = (expected & 0xFFFFFF) | ((p >> 24) * (expected >> 24) / 255) << 24;
                EXPECT_EQ(*image.pixel_address(x, y), expected) << x << "," << y << " keep " << keep_alpha;
            }
    }
}

// Runs are taken four pixels at a time: a group with one other pixel in
// it, a run ending inside a group, a row's short tail and the clip's edges
// must each keep their own results.
TEST(ImageColours, ColourFilterRunsKeepTheirEdges)
{
    const uint32_t colours[3] = {0xFF2040C0u, 0x80FFFFFFu, 0xC0102030u};
    const uint32_t a = 0xFFFF0000u, b = 0xFF00FF00u, c = 0x40808080u;
    const std::vector<std::pair<uint32_t, int>> runs = {{a, 9}, {b, 1}, {a, 6}, {c, 4}, {a, 3}, {b, 8}, {c, 2}};
    std::vector<uint32_t> row;
    for (const auto &[colour, length] : runs)
        row.insert(row.end(), static_cast<size_t>(length), colour);
    const int width = static_cast<int>(row.size());   // 33: a tail past the last group of four
    struct CASE {
        int left, right;
    };
    // The clips start at columns 0, 1 and 3, which moves the groups of four against the runs. The
    // last is 7 pixels wide: one group and a tail of three.
    for (const CASE clip : {CASE{0, width - 1}, CASE{1, width - 2}, CASE{3, 9}}) {
        IMAGE image(static_cast<int16_t>(width), 3);
        // Each row starts five pixels further into the pattern, so the same runs meet the groups
        // at other places.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                *image.pixel_address(x, y) = row[static_cast<size_t>((x + y * 5) % width)];
        image.set_clip_rect(static_cast<int16_t>(clip.left), 0, static_cast<int16_t>(clip.right), 2);
        image.apply_colour_filter(colours[0], colours[1], colours[2], false);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[static_cast<size_t>((x + y * 5) % width)];
                // Pixels outside the clip must keep their old colour, even where a run goes on
                // across the clip's edge.
                const uint32_t expected = x < clip.left || x > clip.right ? p : apply_channel_colours(colours, p);
                EXPECT_EQ(*image.pixel_address(x, y), expected) << x << "," << y << " clip " << clip.left;
            }
    }
}

TEST(ImageColours, MirrorReversesColumns)
{
    IMAGE image(3, 2);
    fill_with_positions(&image);
    // Columns 0 and 2 change places and the middle one of the odd width stays; the green byte
    // shows that the rows do not move.
    image.mirror_horizontal();
    EXPECT_EQ(*image.pixel_address(0, 1), 0xFF000102u);
    EXPECT_EQ(*image.pixel_address(1, 1), 0xFF000101u);
    EXPECT_EQ(*image.pixel_address(2, 1), 0xFF000100u);
}
