// colour_test.cpp - colour texts, conversions and the small colour operations.
#include "platform/colour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform_error.h"

TEST(ColourText, ParsesEveryForm)
{
    struct CASE {
        const char *text;
        uint32_t expected;
    };
    // The first character sets the number form: # hex digits, % percent, & 0 to 255, @ 0 to 1,
    // with alpha ahead of the channels. Fractions are cut off: 50 percent of 255 is 127.5 and
    // gives 0x7F, and 0.25 gives 0x3F. Hex without alpha digits, as in #12, gets full alpha.
    const CASE cases[] = {
        {"#FF0000", 0xFFFF0000},
        {"#ff0000", 0xFFFF0000},
        {"#80FF0000", 0x80FF0000},
        {"# 00ff00", 0xFF00FF00},
        {"#12", 0xFF000012},
        {"%100,100,0,0", 0xFFFF0000},
        {"%50,0,0,100", 0x7F0000FF},
        {"&128,0,0,255", 0x800000FF},
        {"& 128, 0, 0, 255", 0x800000FF},
        {"@1,0,1,0", 0xFF00FF00},
        {"@0.5,1.0,0.25,0", 0x7FFF3F00},
        {"@AHSL 1,0,1,0.5", 0xFFFF0000},
        {"@ahsl1,0,0,0.5", 0xFF7F7F7F},
        {"@ACMYK 1,0.3,0.6,0.9,1", 0xFF000000},
        {"@ACMYK 1,1,0,0,0", 0xFF00FFFF},
        {"#AHSL FF000000", 0xFF000000},
        {"#AHSLFF00FF80", 0xFFFF0000},
        {"#ACMYK FFFF000000", 0xFF00FFFF},
        {"%AHSL 100,0,100,50", 0xFFFF0000},
        {"%ACMYK 100,0,0,0,100", 0xFF000000},
        {"&AHSL 255,0,0,128", 0xFF808080},
        {"&ACMYK 255,0,255,0,0", 0xFFFF00FF},
        {"&300,0,0,0", 0x2C000000},   // channels keep their low 8 bits
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects this value, so a colour left unwritten is noticed.
        uint32_t colour = 0x12345678;
        EXPECT_TRUE(parse_colour(c.text, &colour));
        EXPECT_EQ(colour, c.expected);
    }
}

TEST(ColourText, UnreadableTextsLeaveTheColour)
{
    // Too few fields, an empty field, foreign separators and bare dots are refused. Plain #12 is
    // accepted, but the AHSL form is not filled up in that way, so #AHSL 12 fails.
    const char *texts[] = {nullptr, "", "red", "#", "#xyz", "%1,2,3", "&1,2,,3", "@1;0;0;0",
                           "#AHSL 12", "@ACMYK 1,2,3,4", "%", "@.,.,.,."};
    for (const char *text : texts) {
        SCOPED_TRACE(text ? text : "(null)");
        uint32_t colour = 0x12345678;
        EXPECT_FALSE(parse_colour(text, &colour));
        EXPECT_EQ(colour, 0x12345678u);
    }
}

TEST(ColourText, HexTextDropsAlpha)
{
    char text[8];
    EXPECT_STREQ(colour_to_hex_text(0x00FF0000, text), "#FF0000");
    EXPECT_STREQ(colour_to_hex_text(0x800A0B0C, text), "#0A0B0C");
    uint32_t colour = 0;
    EXPECT_EQ(make_colour(1, 2, 3, &colour), 0xFF010203u);
    EXPECT_EQ(colour, 0xFF010203u);
    // Channels keep their low 8 bits: 0x1FF and -1 become 0xFF, and 0x100 becomes 0.
    EXPECT_EQ(pack_argb(0x1FF, -1, 0x100, 0x42), 0xFFFF0042u);
}

TEST(ColourConversion, AhslRoundTripsWithinOneStep)
{
    // A coarse walk over the whole cube, with alpha along for the ride.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const uint32_t colour = pack_argb((r + g) & 0xFF, r, g, b);
                double h, s, l, a;
                colour_to_ahsl(colour, &h, &s, &l, &a);
                uint32_t back = 0;
                // Alpha comes first here but last in colour_to_ahsl; the four are doubles, so the
                // compiler does not notice a swap.
                ahsl_to_colour(&back, a, h, s, l);
                const int channels[4][2] = {{colour_alpha(colour), colour_alpha(back)},
                                            {r, colour_red(back)},
                                            {g, colour_green(back)},
                                            {b, colour_blue(back)}};
                for (const auto &pair : channels)
                    ASSERT_LE(std::abs(pair[0] - pair[1]), 1) << std::hex << colour << " -> " << back;
            }
}

TEST(ColourConversion, AhslOfPrimaries)
{
    double h, s, l, a;
    colour_to_ahsl(0xFF00FF00, &h, &s, &l, &a);
    EXPECT_NEAR(h, 1.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(s, 1);
    EXPECT_DOUBLE_EQ(l, 0.5);
    EXPECT_DOUBLE_EQ(a, 1);
    colour_to_ahsl(0xFFFF00FF, &h, &s, &l, &a);   // magenta wraps to 5/6
    EXPECT_NEAR(h, 5.0 / 6, 1e-9);
    uint32_t colour = 0;
    // In the order alpha, hue, saturation, lightness the values become 1, 0, 1 and 0.5, which is
    // pure red.
    ahsl_to_colour(&colour, 2, -3, 7, 0.5);   // out-of-range values are limited
    EXPECT_EQ(colour & 0xFFFFFF, 0xFF0000u);
}

TEST(ColourOperations, ShadeGreyAndTint)
{
    // A positive percentage darkens, so 50 halves the channels; a negative one brightens, so -100
    // doubles them, with 400 limited to 255.
    uint32_t colour = make_colour(200, 100, 0);
    EXPECT_TRUE(shade_colour(50, &colour));
    EXPECT_EQ(colour, make_colour(100, 50, 0));
    colour = make_colour(200, 100, 0);
    EXPECT_TRUE(shade_colour(-100, &colour));
    EXPECT_EQ(colour, make_colour(255, 200, 0));
    EXPECT_EQ(config_file_error_code(), 0);
    // Outside -100 to 100 the call fails, sets the error code and leaves the colour alone, alpha
    // included.
    colour = 0x80C86400;
    EXPECT_FALSE(shade_colour(101, &colour));
    EXPECT_EQ(config_file_error_code(), 4096);
    EXPECT_FALSE(shade_colour(-101, &colour));
    EXPECT_EQ(colour, 0x80C86400u);
    EXPECT_TRUE(shade_colour(0, &colour));   // a good shade clears the error
    EXPECT_EQ(config_file_error_code(), 0);

    // Red counts for about 0.3 of the grey, so 255 becomes 76, or 0x4C; alpha is carried over.
    EXPECT_EQ(colour_to_grey(0xFFFF0000), 0xFF4C4C4Cu);
    EXPECT_EQ(colour_to_grey(0x40FFFFFF), 0x40FFFFFFu);

    EXPECT_EQ(tint_colour(0x80000000, 0xFF000000), 0x80000000u);   // black on black
    // A mid grey tinted red: the tint brightens to the grey's level.
    EXPECT_EQ(tint_colour(0xFF808080, 0xFFFF0000), 0xFFFF4040u);
    // A bright tint on a dark colour is scaled down.
    EXPECT_EQ(tint_colour(0xFF303030, 0xFFC0C0C0), 0xFF303030u);
}

TEST(ColourOperations, ChannelColours)
{
    const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;
    // The red, green and blue bytes of the second argument weigh these three colours in turn.
    const uint32_t colours[3] = {red, green, blue};
    EXPECT_EQ(apply_channel_colours(colours, 0x00FF0000), red);
    // Red blended with green at weight 128: (128 * c2 + 127 * c1) / 256.
    EXPECT_EQ(apply_channel_colours(colours, 0x00808000), 0xFF7E7F00u);
    EXPECT_EQ(apply_channel_colours(colours, 0x000000FF), blue);
    // A weight in one channel alone ends up as alpha: 0x80 of blue is pure blue at alpha 0x80.
    EXPECT_EQ(apply_channel_colours(colours, 0x00000080), 0x800000FFu);
    EXPECT_EQ(apply_channel_colours(colours, 0x00000000), 0u);
    // The alpha of 0 takes this colour out of the mix: its weight of 0xFF has no effect, and
    // green's 0x80 becomes the result's alpha.
    const uint32_t no_red[3] = {0x00FF0000, green, blue};
    EXPECT_EQ(apply_channel_colours(no_red, 0x00FF8000), 0x8000FF00u);
    // Weights at the threshold take the colour whole.
    EXPECT_EQ(apply_channel_colours(colours, 0x0040FA00), 0xFF00FF00u);
}

TEST(ColourOperations, SimilarColoursAreMovedApart)
{
    uint32_t colour = 0xFF808080;
    // A lightness of 0.502 is too near the other's 0.533, so the colour is moved to 0.2 below
    // that. The dark grey against white further down is far enough apart and stays.
    EXPECT_TRUE(colours_similar_blend(&colour, 0xFF888888));
    double h, s, l, a;
    colour_to_ahsl(colour, &h, &s, &l, &a);
    EXPECT_NEAR(l, 0.5333 - 0.2, 0.01);
    colour = 0xFF202020;
    EXPECT_FALSE(colours_similar_blend(&colour, 0xFFFFFFFF));
    EXPECT_EQ(colour, 0xFF202020u);
}
