// select_colour_test.cpp - the picker's RGB and HSL fields stay in step, and
// the colour set is the colour read back.
#include "ui/game/select_colour.h"

#include <gtest/gtest.h>

#include <string>

#include "support/widget_fixture.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Checks the colour conversions both ways on known colours, then drives a picker through its text
// fields. A typed value goes in with set_text and a direct call of the picker's callback, after
// which the colour and the other fields are read back. The function here does nothing, because the
// test asks the picker itself.
int ignore(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return 0;
}

TEST(SelectColourConversions, MeetAtTheKnownColours)
{
    const struct {
        uint32_t rgb;
        HSL_COLOUR hsl;
    } colours[] = {
        {0xFFFF0000, {0, 100, 50}},   {0xFF008000, {120, 100, 25}}, {0xFF0000FF, {240, 100, 50}},
        {0xFF000000, {0, 0, 0}},      {0xFFFFFFFF, {0, 0, 100}},    {0xFFFF00FF, {300, 100, 50}},
    };
    // Rounding matters for 0xFF008000: hue 120, saturation 100 and lightness 25 give green 0.5 *
    // 255 = 127.5, which has to come out as 128, or 0x80.
    for (const auto &c : colours) {
        SCOPED_TRACE(c.rgb);
        const HSL_COLOUR hsl = hsl_of_rgb((c.rgb >> 16) & 0xFF, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF);
        EXPECT_EQ(hsl.hue, c.hsl.hue);
        EXPECT_EQ(hsl.saturation, c.hsl.saturation);
        EXPECT_EQ(hsl.lightness, c.hsl.lightness);
        EXPECT_EQ(rgb_of_hsl(c.hsl), c.rgb);
    }
}

class SelectColourTest : public WIDGET_TEST {};

TEST_F(SelectColourTest, TheFieldsFollowEachOtherAndTheColourComesBack)
{
    auto picker = std::make_unique<SELECT_COLOUR>(1, 2, 1, 3, 1, 4, ignore);
    EXPECT_STREQ(picker->get_title(), "Select color...");
    EXPECT_EQ(picker->width, SELECT_COLOUR_WIDTH);
    EXPECT_EQ(picker->height, SELECT_COLOUR_HEIGHT);
    SELECT_COLOUR::set_colour(picker.get(), 0x80FF0000);
    EXPECT_EQ(SELECT_COLOUR::get_colour(picker.get()), 0x80FF0000u);
    auto text = [&](int channel) { return std::string(picker->field(channel)->get_text()); };
    EXPECT_EQ(text(PICK_RED), "255");
    EXPECT_EQ(text(PICK_HUE), "0");
    EXPECT_EQ(text(PICK_SATURATION), "100");
    EXPECT_EQ(text(PICK_LIGHTNESS), "50");

    const intptr_t self = reinterpret_cast<intptr_t>(picker.get());
    // set_text alone stands for the typing; the callback with the field's own id is what makes the
    // picker take the text over.
    auto type = [&](int channel, const char *typed) {
        picker->field(channel)->set_text(typed);
        SELECT_COLOUR::handle_callback(picker->field(channel), self, SELECT_COLOUR_FIELD + channel);
    };
    type(PICK_HUE, "120");
    type(PICK_LIGHTNESS, "25");
    // The alpha of 0x80 has no part in the typing and must survive the edits.
    EXPECT_EQ(SELECT_COLOUR::get_colour(picker.get()), 0x80008000u);
    EXPECT_EQ(text(PICK_RED), "0");
    EXPECT_EQ(text(PICK_GREEN), "128");
    type(PICK_BLUE, "x7");   // no number: 0
    type(PICK_GREEN, "300");   // held to 255
    EXPECT_EQ(SELECT_COLOUR::get_colour(picker.get()), 0x8000FF00u);
    EXPECT_EQ(text(PICK_LIGHTNESS), "50");
    // The swatch shows the colour, opaque.
    EXPECT_EQ(*picker->swatch_control()->image.pixel_address(3, 3), 0xFF00FF00u);
}

}  // namespace
