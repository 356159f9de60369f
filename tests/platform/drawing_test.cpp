// drawing_test.cpp - exact pixels of lines, outlines, fills, gradients,
// circles and rounded rectangles, with clipping and dirty rectangles.
#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;

using POINTS = std::set<std::pair<int, int>>;

// Every pixel that is no longer 0.
POINTS drawn_points(const IMAGE &image)
{
    // Works on images that start as all zeros, and misses a pixel drawn with the value 0. The set
    // sorts its points, so comparisons do not depend on drawing order.
    POINTS points;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (*image.pixel_address(x, y) != 0)
                points.insert({x, y});
    return points;
}

int red_at(const IMAGE &image, int x, int y) { return colour_red(*image.pixel_address(x, y)); }

}  // namespace

// The error grows by the minor extent at each step and is compared with the major extent. From
// (0,0) to (4,1) it runs 1, 2, 3, 4 and reaches 4 at x = 4, so y steps on the last pixel.
TEST(DrawLine, StepsTheMinorAxisWhenTheErrorReachesTheMajor)
{
    IMAGE image(8, 8);
    image.draw_line(0, 0, 4, 1, WHITE, 1, false);
    EXPECT_EQ(drawn_points(image), (POINTS{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}));
    // The dirty rectangle includes its last column and row: right is 4 and not 5.
    EXPECT_EQ(image.dirty_left, 0);
    EXPECT_EQ(image.dirty_right, 4);
    EXPECT_EQ(image.dirty_bottom, 1);

    IMAGE reversed(8, 8);   // drawn from the other end: the same pixels
    // Applying the same rule from (4,1) would put the step at x = 0 and give (3,1), (2,1) and
    // (1,1), so the end points have to be put in order before drawing.
    reversed.draw_line(4, 1, 0, 0, WHITE, 1, false);
    EXPECT_EQ(drawn_points(reversed), drawn_points(image));

    IMAGE steep(8, 8);
    steep.draw_line(1, 5, 0, 0, WHITE, 1, false);
    EXPECT_EQ(drawn_points(steep), (POINTS{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}}));

    IMAGE dot(4, 4);
    // A line of no length still marks its one pixel.
    dot.draw_line(2, 3, 2, 3, WHITE, 1, false);
    EXPECT_EQ(drawn_points(dot), (POINTS{{2, 3}}));
}

TEST(DrawLine, WideLinesAndClipping)
{
    IMAGE image(30, 30);
    // Width 3 puts one row on each side of the line: rows 9 to 11 of 11 columns make 33 pixels.
    image.draw_line(10, 10, 20, 10, WHITE, 3, false);
    const POINTS points = drawn_points(image);
    EXPECT_EQ(points.size(), 33u);
    EXPECT_TRUE(points.count({10, 9}) && points.count({20, 11}));
    EXPECT_FALSE(points.count({10, 12}));

    IMAGE clipped(10, 10);
    // Clip bounds are inclusive, so 2 to 5 leaves four columns of a line that starts and ends
    // outside the image.
    clipped.set_clip_rect(2, 0, 5, 9);
    clipped.draw_line(-20, 3, 40, 3, 0x80FFFFFF, 1, true);
    EXPECT_EQ(drawn_points(clipped), (POINTS{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    // Alpha 0x80 gives 128 * 255 >> 8 = 127, or 0x7F, in each colour channel, and blending keeps
    // the destination's alpha of 0.
    EXPECT_EQ(*clipped.pixel_address(3, 3), 0x007F7F7Fu);   // blended onto 0
}

// EXPECT_DEATH runs each call in a child process and looks for the text in its error output, so
// the test itself goes on. A blended fill with the same colour is no error, as FillBlendAndShade
// shows.
TEST(DrawLine, InvisibleColourIsAFatalError)
{
    IMAGE image(4, 4);
    EXPECT_DEATH(image.draw_line(0, 0, 3, 3, 0x00FFFFFF, 1, false), "COLOUR_INVISIBLE");
    EXPECT_DEATH(image.draw_rect(0, 0, 3, 3, COLOUR_INVISIBLE, 1, EDGE_ALL), "COLOUR_INVISIBLE");
}

TEST(DrawRect, EdgesWidthsAndClip)
{
    IMAGE image(8, 8);
    // The corners are given in reverse and get sorted. The top edge stops at x = 4, because (5,1)
    // belongs to the right edge, which was not asked for.
    image.draw_rect(5, 4, 1, 1, WHITE, 1, EDGE_LEFT | EDGE_TOP);
    EXPECT_EQ(drawn_points(image),
              (POINTS{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 1}, {4, 1}}));

    IMAGE wide(10, 10);
    wide.draw_rect(3, 3, 6, 6, WHITE, 2, EDGE_ALL);
    const POINTS points = drawn_points(wide);
    EXPECT_EQ(points.size(), 20u + 12u);   // the 6 x 6 ring grown by one and the 4 x 4 one
    EXPECT_TRUE(points.count({2, 2}) && points.count({7, 7}) && points.count({3, 3}));
    // The extra width went outward, so the inside of the rectangle stays empty.
    EXPECT_FALSE(points.count({4, 4}));

    IMAGE clipped(10, 10);
    clipped.set_clip_rect(0, 3, 9, 9);
    clipped.draw_rect(1, 1, 5, 5, WHITE, 1, EDGE_ALL);   // the top lies above the clip
    POINTS expected;
    // Inside the clip just rows 3 to 5 of the two sides and the bottom edge remain; the bottom's
    // end points are already in through the sides.
    for (int y = 3; y <= 5; ++y)
        expected.insert({{1, y}, {5, y}});
    for (int x = 2; x <= 4; ++x)
        expected.insert({x, 5});
    EXPECT_EQ(drawn_points(clipped), expected);
    // The dirty rectangle follows the clipped drawing, not the row 1 that was asked for.
    EXPECT_EQ(clipped.dirty_top, 3);

    // Cut at the right: the top edge still reaches the clip rectangle's side.
    IMAGE cut(10, 10);
    cut.set_clip_rect(0, 0, 4, 9);
    cut.draw_rect(1, 1, 8, 3, WHITE, 1, EDGE_ALL);
    EXPECT_NE(*cut.pixel_address(4, 1), 0u);
    // The clip must not invent a side: column 4 is where the rectangle is cut, not its right edge
    // at 8.
    EXPECT_EQ(*cut.pixel_address(4, 2), 0u);
}

TEST(DrawXorRect, TwiceRestoresTheColours)
{
    IMAGE image(8, 6);
    // Gives the 48 pixels different colours under alpha 0x40. The largest product stays below
    // 0x1000000, so it never runs into the alpha byte.
    for (int i = 0; i < 48; ++i)
        image.pixels[i] = 0x40000000u | static_cast<uint32_t>(i * 0x030507);
    std::vector<uint32_t> before(image.pixels, image.pixels + 48);
    image.set_clip_rect(0, 0, 5, 5);
    image.draw_xor_rect(1, 1, 7, 4, 0xFF00FFFF);   // the right side is clipped
    // Drawing flips the colour bits and then forces alpha to 255, whatever the XOR made of it.
    EXPECT_EQ(image.pixels[1 * 8 + 3], (before[11] ^ 0xFF00FFFF) | 0xFF000000u);
    EXPECT_EQ(image.pixels[2 * 8 + 5], before[21]);   // no right edge drawn
    // The corner lies on both the top and the left edge, so its colour is flipped back within one
    // call and just the alpha changes.
    EXPECT_EQ(image.pixels[1 * 8 + 1], before[9] | 0xFF000000u);   // corner flipped twice
    image.draw_xor_rect(1, 1, 7, 4, 0xFF00FFFF);
    // Alpha is masked out because it does not come back: touched pixels went from 0x40 to 0xFF.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(image.pixels[i] & 0xFFFFFF, before[i] & 0xFFFFFF) << i;
}

TEST(DrawFill, FillBlendAndShade)
{
    IMAGE image(6, 6);
    // Reversed corners again: columns 1 to 4 and rows 2 to 4 make 12 pixels.
    image.fill_rect(4, 4, 1, 2, 0xFF102030, false);
    EXPECT_EQ(drawn_points(image).size(), 12u);
    image.fill_rect(0, 0, 5, 5, 0x00FFFFFF, true);   // transparent: nothing changes
    EXPECT_EQ(drawn_points(image).size(), 12u);

    // The free fill functions draw into this target and not into an argument. It must be cleared
    // before the image goes out of scope, or it would point at a dead object.
    set_drawing_target(&image);
    image.fill(0xFFC8C8C8, false);
    // Darkens by a percentage: 200 less 50 percent is 100, or 0x64. Column 2 is included and
    // column 3 is untouched. Amounts of 0 and below change nothing.
    fill_rect_shaded(0, 0, 2, 5, 50);
    EXPECT_EQ(*image.pixel_address(2, 0), 0xFF646464u);
    EXPECT_EQ(*image.pixel_address(3, 0), 0xFFC8C8C8u);
    fill_rect_shaded(0, 0, 5, 5, 0);
    fill_rect_shaded(0, 0, 5, 5, -30);
    EXPECT_EQ(*image.pixel_address(3, 0), 0xFFC8C8C8u);
    fill_rect_shaded(3, 0, 3, 0, 250);   // beyond 100 counts as 100
    EXPECT_EQ(*image.pixel_address(3, 0), 0xFF000000u);
    set_drawing_target(nullptr);
}

TEST(DrawGradient, ColumnsRowsAndClipping)
{
    IMAGE image(256, 4);
    set_drawing_target(&image);
    fill_rect_horizontal_gradient(0, 0, 255, 3, 0xFF000000, 0xFFFFFFFF);
    // Over an extent of 255 from black to white, column k has the value k. Steps of 17 land on
    // both ends, 0 and 255.
    for (int k = 0; k < 256; k += 17)
        EXPECT_EQ(*image.pixel_address(k, 2), pack_argb(255, k, k, k)) << k;

    image.fill(0, false);
    image.set_clip_rect(128, 0, 255, 3);
    fill_rect_horizontal_gradient(0, 0, 255, 3, 0xFF000000, 0xFFFFFFFF);
    // The gradient is laid over the requested rectangle and then clipped; started afresh at the
    // clip edge, this pixel would be 0.
    EXPECT_EQ(red_at(image, 128, 0), 128);   // the middle of the full gradient
    EXPECT_EQ(*image.pixel_address(127, 0), 0u);
    EXPECT_EQ(image.dirty_left, 0);   // the earlier full gradient

    // Channels rising and falling over an odd extent, clipped on the left:
    // each column is start + (end - start) * k / D truncated toward zero.
    IMAGE odd(40, 1);
    set_drawing_target(&odd);
    odd.set_clip_rect(5, 0, 39, 0);
    fill_rect_horizontal_gradient(2, 0, 39, 0, 0xFF10F0A0, 0xFEF01005);
    for (int x = 5; x < 40; ++x) {
        const int k = x - 2;
        // Integer division drops the fraction toward zero for falling channels too. At x = 5, k is
        // 3 and green is 240 - 224 * 3 / 37 = 240 - 18 = 222, where rounding down would give 221.
        auto at = [k](int a, int b) { return a + (b - a) * k / 37; };
        EXPECT_EQ(*odd.pixel_address(x, 0),
                  pack_argb(at(0xFF, 0xFE), at(0x10, 0xF0), at(0xF0, 0x10), at(0xA0, 0x05)))
            << x;
    }

    IMAGE tall(2, 11);
    set_drawing_target(&tall);
    // The rows are given bottom first and get sorted, but the colours do not swap: the start
    // colour stays at the top.
    fill_rect_vertical_gradient(0, 10, 1, 0, 0xFF0000FF, 0xFFFF0000);
    EXPECT_EQ(*tall.pixel_address(1, 0), 0xFF0000FFu);
    // Halfway, red is 255 * 5 / 10 = 127 and blue is 255 - 127 = 128.
    EXPECT_EQ(*tall.pixel_address(1, 5), 0xFF7F0080u);
    EXPECT_EQ(*tall.pixel_address(0, 10), 0xFFFF0000u);
    // With equal rows the extent is 0, which must not be divided by.
    fill_rect_vertical_gradient(0, 3, 1, 3, 0xFF00FF00, 0xFFFF0000);   // no extent: start colour
    EXPECT_EQ(*tall.pixel_address(0, 3), 0xFF00FF00u);
    set_drawing_target(nullptr);
}

TEST(DrawRounded, CornerRadiusAndRoundedRects)
{
    // Here and in the 90 by 30 rectangle below, the radius is a third of the shorter side: 12 / 3
    // = 4 and 30 / 3 = 10. Passing -1 asks for this automatic radius.
    EXPECT_EQ(corner_radius_for(0, 29, 0, 11), 4);
    IMAGE image(90, 30);
    image.draw_rounded_rect(0, 0, 89, 29, -1, CORNER_ALL, WHITE, 0, 0, ROUNDED_BLEND);
    EXPECT_EQ(*image.pixel_address(0, 0), 0u);            // corner cut away (radius 10)
    EXPECT_EQ(*image.pixel_address(10, 0), WHITE);
    EXPECT_EQ(*image.pixel_address(3, 3), WHITE);         // 9.9 from the corner's centre
    EXPECT_EQ(*image.pixel_address(2, 2), 0u);            // 11.3 from it
    EXPECT_EQ(*image.pixel_address(89, 29), 0u);
    EXPECT_EQ(*image.pixel_address(45, 15), WHITE);

    // With no corner flag set the automatic radius cuts nothing away.
    IMAGE square(90, 30);
    square.draw_rounded_rect(0, 0, 89, 29, -1, 0, WHITE, 0, 0, ROUNDED_BLEND);
    EXPECT_EQ(drawn_points(square).size(), 90u * 30u);

    IMAGE gradient(11, 3);
    gradient.draw_rounded_rect(0, 0, 10, 2, 1, 0, 0x00000000, 0x00FF6400, 0,
                               ROUNDED_HORIZONTAL_GRADIENT);
    // Both gradient colours have alpha 0, yet the pixels come out opaque: this mode does not use
    // the alpha it is given.
    EXPECT_EQ(*gradient.pixel_address(0, 1), 0xFF000000u);
    EXPECT_EQ(*gradient.pixel_address(5, 1), 0xFF7F3200u);
    EXPECT_EQ(*gradient.pixel_address(10, 1), 0xFFFF6400u);

    IMAGE nothing(10, 10);
    // Radius 0 draws nothing at all, not a square rectangle, and an unknown mode such as 4 draws
    // nothing either.
    nothing.draw_rounded_rect(0, 0, 9, 9, 0, CORNER_ALL, WHITE, 0, 0, ROUNDED_BLEND);
    nothing.draw_rounded_rect(0, 0, 9, 9, 3, CORNER_ALL, WHITE, 0, 0, 4);
    EXPECT_TRUE(drawn_points(nothing).empty());
}

TEST(DrawRounded, OutlineCorners)
{
    IMAGE image(20, 20);
    draw_outline_corner(&image, 4, 0, 0, CORNER_TOP_LEFT, WHITE);
    // s(i) = trunc(sqrt(16 - i * i) - 1): points (4 + i, 3 - s(i)) for i = -4..0.
    const POINTS expected_ends = {{0, 4}, {4, 0}};
    // At i = -4 the root is 0, so s is -1 and the point is (0,4); at i = 0 it is 4, so s is 3 and
    // the point is (4,0).
    const POINTS points = drawn_points(image);
    for (const auto &p : expected_ends)
        EXPECT_TRUE(points.count(p)) << p.first << "," << p.second;
    for (const auto &p : points)
        EXPECT_TRUE(p.first <= 4 && p.second <= 4);
    IMAGE none(4, 4);
    // The corner value 3 matches no corner and leaves the image untouched.
    draw_outline_corner(&none, 2, 1, 1, 3, WHITE);
    EXPECT_TRUE(drawn_points(none).empty());

    IMAGE outline(30, 12);
    set_drawing_target(&outline);
    draw_rounded_outline(0, 0, 29, 11, WHITE);
    EXPECT_EQ(*outline.pixel_address(15, 0), WHITE);
    EXPECT_EQ(*outline.pixel_address(0, 6), WHITE);
    EXPECT_EQ(*outline.pixel_address(0, 0), 0u);
    EXPECT_EQ(*outline.pixel_address(29, 11), 0u);
    set_drawing_target(nullptr);
}

TEST(DrawCircle, RingCoverageOnTheCentreRow)
{
    // Radius 10, width 2: outer radius 11; distances 11, 10 and 9 from the
    // centre are covered 6, 9 and 3 subsamples of 9.
    IMAGE plain(40, 40);
    // Without smoothing a pixel is either full or empty: 6 of 9 subsamples are enough, 3 of 9 are
    // not.
    plain.draw_circle(20, 20, 10, WHITE, 0, CIRCLE_RING, 2, false);
    EXPECT_EQ(*plain.pixel_address(31, 20), WHITE);
    EXPECT_EQ(*plain.pixel_address(30, 20), WHITE);
    EXPECT_EQ(*plain.pixel_address(29, 20), 0u);
    EXPECT_EQ(*plain.pixel_address(20, 20), 0u);
    // The box spans the outer radius of 11 around the centre: 20 - 11 = 9 and 20 + 11 = 31.
    EXPECT_EQ(plain.dirty_left, 9);
    EXPECT_EQ(plain.dirty_bottom, 31);

    IMAGE smooth(40, 40);
    // 216 divides evenly by 9, so partial coverage gives the whole alphas 144 and 72.
    smooth.draw_circle(20, 20, 10, 0xD8FFFFFF, 0, CIRCLE_RING, 2, true);   // alpha 216
    EXPECT_EQ(colour_alpha(*smooth.pixel_address(31, 20)), 0);   // mixed: destination alpha kept
    EXPECT_EQ(red_at(smooth, 31, 20), 144 * 255 >> 8);            // 6/9 of 216
    EXPECT_EQ(*smooth.pixel_address(30, 20), 0x00D7D7D7u);        // 216: mixed, below 250
    EXPECT_EQ(red_at(smooth, 29, 20), 72 * 255 >> 8);             // 3/9
    EXPECT_EQ(*smooth.pixel_address(9, 20) & 0xFFFFFF, *smooth.pixel_address(31, 20) & 0xFFFFFF);
}

TEST(DrawCircle, DiscsShadingAndLimits)
{
    IMAGE image(30, 30);
    image.draw_circle(15, 15, 5, WHITE, 0, CIRCLE_DISC, 0, false);
    EXPECT_EQ(*image.pixel_address(15, 15), WHITE);
    EXPECT_EQ(*image.pixel_address(20, 15), WHITE);
    EXPECT_EQ(*image.pixel_address(21, 15), 0u);
    EXPECT_EQ(*image.pixel_address(19, 19), 0u);   // outside the circle, inside the box
    // Symmetric in both axes and across the diagonal.
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            // Compares each pixel with its mirror images left to right, top to bottom and with the
            // axes swapped.
            const uint32_t p = *image.pixel_address(15 + dx, 15 + dy);
            EXPECT_EQ(p, *image.pixel_address(15 - dx, 15 + dy));
            EXPECT_EQ(p, *image.pixel_address(15 + dx, 15 - dy));
            EXPECT_EQ(p, *image.pixel_address(15 + dy, 15 + dx));
        }

    IMAGE shaded(30, 30);
    shaded.fill(0xFFC8C8C8, false);
    shaded.draw_circle(15, 15, 5, WHITE, 50, CIRCLE_SHADED_DISC, 0, true);
    // Shading works on what is already there and not on the WHITE passed in: 200 less 50 percent
    // is 100.
    EXPECT_EQ(*shaded.pixel_address(15, 15), 0xFF646464u);
    EXPECT_EQ(*shaded.pixel_address(0, 0), 0xFFC8C8C8u);
    // Along the row from the centre the smoothed rim must leave a value strictly between the
    // shaded 100 and the untouched 200.
    bool any_partial = false;
    for (int x = 15; x < 22; ++x) {
        const int red = red_at(shaded, x, 15);
        any_partial = any_partial || (red > 100 && red < 200);
    }
    EXPECT_TRUE(any_partial);

    IMAGE big(10, 10);
    big.draw_circle(5, 5, 300, WHITE, 0, CIRCLE_DISC, 0, false);   // outer radius beyond 295
    EXPECT_TRUE(drawn_points(big).empty());
    // A circle over the size limit draws no pixel but still marks its box dirty.
    EXPECT_TRUE(big.dirty_rect_is_set());
    big.draw_circle(5, 5, 295, WHITE, 0, CIRCLE_DISC, 0, false);
    // Radius 295 is the largest accepted and covers the whole 10 by 10 image.
    EXPECT_EQ(drawn_points(big).size(), 100u);
    IMAGE none(10, 10);
    none.draw_circle(5, 5, 0, WHITE, 0, CIRCLE_DISC, 0, false);
    none.draw_circle(5, 5, 3, WHITE, 0, 5, 0, false);
    none.draw_circle(5, 5, 3, WHITE, 0, CIRCLE_RING, 0, false);   // width 0 marks nothing
    EXPECT_TRUE(drawn_points(none).empty());
}

TEST(DrawCircle, SmallCircleAfterBigOneIsUnchanged)
{
    // The mask is shared: what a big circle left in it must not leak into a
    // small one drawn next.
    IMAGE fresh(20, 20);
    // The reference has to be drawn before the big circle, or both small ones could carry the same
    // leftovers and still agree.
    fresh.draw_circle(10, 10, 4, WHITE, 0, CIRCLE_RING, 2, true);
    IMAGE big(600, 600);
    // Radius 290 stays under the limit of 295, so the circle really is drawn and fills the mask.
    big.draw_circle(300, 300, 290, WHITE, 0, CIRCLE_DISC, 0, true);
    IMAGE after(20, 20);
    after.draw_circle(10, 10, 4, WHITE, 0, CIRCLE_RING, 2, true);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(after.pixels[i], fresh.pixels[i]) << i;
}
