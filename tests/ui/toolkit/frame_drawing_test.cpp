// frame_drawing_test.cpp - frame widths, frame colours, bevelled frames and
// arrows in the screen image.
#include "ui/toolkit/frame_drawing.h"

#include <gtest/gtest.h>

#include "platform/image.h"
#include "support/screen_fixture.h"

namespace {

// Draws frames and arrows into the screen image and reads single pixels back to check their place
// and colour. clear() paints the image opaque black, so 0xFF000000 at a point means nothing was
// drawn there; it has to run before each case, or lines of the previous one would still show. The
// width and colour tests draw nothing and compare returned values instead.
class FrameDrawingTest : public SCREEN_TEST {
protected:
    uint32_t pixel(int px, int py) { return get_screen_image()->get_pixel(px, py); }
    void clear() { get_screen_image()->fill(0xFF000000, true); }
};

TEST(FrameStyleWidth, EveryStyle)
{
    const int widths[] = {0, 2, 3, 1, 1, 2, 2, 3, 3, 4, 0};
    for (int style = 0; style <= 10; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(frame_style_width(style), widths[style]);
    }
    EXPECT_EQ(frame_style_width(-1), 0);
}

TEST_F(FrameDrawingTest, FrameColoursFallBackInOrder)
{
    uint32_t dark = 0, light = 0;
    TEST_BOX object(0, 0, 10, 10, 0);
    object.colour = 0xFF808080;
    // The object's own colour wins over the green fallback. 0x80 is 128, and the two shades come
    // out as 89 (0x59) and 166 (0xA6), some 30 percent darker and lighter.
    get_frame_colours(&object, 0xFF00FF00, &dark, &light);
    EXPECT_EQ(dark, 0xFF595959u);
    EXPECT_EQ(light, 0xFFA6A6A6u);

    object.colour = 0;   // unset: the overrides
    get_frame_colours(&object, 0xFF00FF00, &dark, &light);
    EXPECT_EQ(dark, 0xFF808080u);
    EXPECT_EQ(light, 0xFFFFFFFFu);

    frame_colours.dark_override = frame_colours.light_override = 0;   // then the fallback
    get_frame_colours(&object, 0xFF808080, &dark, &light);
    EXPECT_EQ(dark, 0xFF595959u);
    EXPECT_EQ(light, 0xFFA6A6A6u);

    // The overrides are still zero from the step above, which this case needs: their earlier
    // values equal the last resorts and would hide which of the two answered.
    get_frame_colours(nullptr, 0, &dark, &light);   // no skin: the last resorts
    EXPECT_EQ(dark, 0xFF808080u);
    EXPECT_EQ(light, 0xFFFFFFFFu);
}

TEST_F(FrameDrawingTest, StylesDrawTheirLinesOuterToInner)
{
    frame_colours.dark_override = 0xFF101010;
    frame_colours.light_override = 0xFFE0E0E0;
    const uint32_t D = 0xFF101010, L = 0xFFE0E0E0, F = frame_colours.line, M = frame_colours.middle;
    // Entries that a case leaves out are 0 and are not read, as the loop below stops at the
    // style's width: one line for style 4, three for 2 and 7, four for 9.
    struct CASE {
        int style;
        uint32_t flags;
        uint32_t top[4];      // column 20, rows 10.. (top side)
        uint32_t bottom[4];   // column 20, rows 50.. upward (bottom side)
    };
    const CASE cases[] = {
        {4, FRAME_ALL_SIDES, {L}, {D}},
        {4, FRAME_ALL_SIDES | FRAME_SUNKEN, {D}, {L}},
        {2, FRAME_ALL_SIDES, {D, M, L}, {L, M, D}},
        {7, FRAME_ALL_SIDES, {F, L, L}, {F, D, D}},
        {9, FRAME_ALL_SIDES | FRAME_SUNKEN, {F, D, D, D}, {F, L, L, L}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.style);
        clear();
        draw_frame(10, nullptr, 10, 60, 50, c.flags, 0, c.style, 0);
        const int lines = frame_style_width(c.style);
        for (int k = 0; k < lines; ++k) {
            EXPECT_EQ(pixel(30, 10 + k), c.top[k]) << "top line " << k;
            EXPECT_EQ(pixel(10 + k, 30), c.top[k]) << "left line " << k;
            EXPECT_EQ(pixel(30, 50 - k), c.bottom[k]) << "bottom line " << k;
            EXPECT_EQ(pixel(60 - k, 30), c.bottom[k]) << "right line " << k;
        }
        // The pixel just inside the last line is still background, so the frame is no thicker than
        // its width says; for style 4 that is row 11.
        EXPECT_EQ(pixel(30, 10 + lines), 0xFF000000u);
    }
    // Only the sides asked for; style 1 takes the object's style.
    clear();
    TEST_BOX object(0, 0, 1, 1, 0);
    object.frame_style = 3;
    draw_frame(10, &object, 10, 60, 50, FRAME_TOP, 0, 1, 0);
    EXPECT_EQ(pixel(30, 10), F);
    EXPECT_EQ(pixel(30, 50), 0xFF000000u);
    EXPECT_EQ(pixel(10, 30), 0xFF000000u);
}

TEST_F(FrameDrawingTest, RoundedCornersLeaveTheCornerPixel)
{
    clear();
    draw_frame(10, nullptr, 10, 70, 70, FRAME_ALL_SIDES | FRAME_ROUND_TOP_LEFT, 0, 4, 8);
    EXPECT_EQ(pixel(10, 10), 0xFF000000u);     // rounded off
    EXPECT_NE(pixel(10 + 8, 10), 0xFF000000u);   // the side starts past the radius
    EXPECT_NE(pixel(70, 70), 0xFF000000u);     // a square corner
}

TEST_F(FrameDrawingTest, ArrowsPointTheirWay)
{
    const uint32_t C = 0xFFFFFFFF;
    struct CASE {
        int direction;
        int apex_x, apex_y, base_x, base_y, off_x, off_y;
    };
    // A 31 x 31 box at (100, 100), insets of a third (10).
    const CASE cases[] = {
        {ARROW_UP, 115, 110, 110, 120, 111, 111},
        {ARROW_DOWN, 115, 120, 110, 110, 111, 119},
        {ARROW_LEFT, 110, 115, 120, 110, 111, 111},
        {ARROW_RIGHT, 120, 115, 110, 110, 119, 111},
    };
    // For ARROW_UP the insets leave 110 to 120 each way, with the tip at (115, 110) and a base
    // corner at (110, 120). The point (111, 111) lies inside that square but beside the slope, so
    // it tells a triangle from a filled square.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.direction);
        clear();
        draw_arrow(100, 100, 130, 130, C, c.direction, -1, -1);
        EXPECT_EQ(pixel(c.apex_x, c.apex_y), C);
        EXPECT_EQ(pixel(c.base_x, c.base_y), C);
        EXPECT_EQ(pixel(c.off_x, c.off_y), 0xFF000000u);
    }
    clear();
    // Direction 4 is none of the arrows, and the centre of the box stays background.
    draw_arrow(100, 100, 130, 130, C, 4, -1, -1);
    EXPECT_EQ(pixel(115, 115), 0xFF000000u);
}

}  // namespace
