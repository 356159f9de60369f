// font_picture_test.cpp - writes font_box.png: boxes of wrapped text in two
// fonts and three sizes, and the effects, for a person to judge.
#include "platform/font.h"

#include <gtest/gtest.h>

#include "platform/folder.h"
#include "platform/image.h"

// Draws the same story into six white boxes, one column for each font and one row for each size,
// then six effect samples on a blue band, and saves the picture to the test binary folder. The
// checks cover only that the file can be written and read back at the same width; the look of the
// text is left to the viewer.
TEST(FontPicture, WritesBoxesInTwoFontsAndThreeSizes)
{
    start_font_system();
    IMAGE image(960, 900);
    image.fill(0xFFF4F1E8, false);
    // A pair of \x02 encloses a colour as alpha, red, green, blue, and an empty pair ends it; \x01
    // switches hex characters on and off. The literal is split after some escapes because a C++
    // hex escape takes every hex digit that follows: "\x80" joined to "5" would read as \x805.
    const char *story =
        "Opening Day: \x02" "255,200,0,0\x02" "Boston\x02\x02 at \x02" "255,0,90,200\x02"
        "New York\x02\x02, a well-played doubleheader. Caf\xE9 prices \x80" "5, "
        "\x01" "03A9\x01 rating. Unbelievablyextraordinarilylongsurname hyphenates, and the "
        "rest of this report is cut with an ellipsis because the box cannot hold it all.";
    const int fonts[2] = {DEFAULT_FONT, 22};
    const int sizes[3] = {14, 20, 28};
    const uint32_t aligns[3] = {TEXT_BOX_LEFT | TEXT_BOX_TOP, TEXT_BOX_TOP,
                                TEXT_BOX_RIGHT | TEXT_BOX_TOP};
    for (int f = 0; f < 2; ++f)
        for (int s = 0; s < 3; ++s) {
            // The last box, f = 1 and s = 2, spans 490 to 920 across and 420 to 590 down, which
            // ends above the effects band at 640.
            const int left = 20 + f * 470, top = 20 + s * 200;
            const int right = left + 430, bottom = top + 170;
            image.fill_rect(left, top, right, bottom, 0xFFFFFFFF, false);
            // The frame lies one pixel outside the box, so it never covers text drawn inside.
            image.draw_rect(left - 1, top - 1, right + 1, bottom + 1, 0xFF404040, 1, EDGE_ALL);
            draw_text_in_box(&image, left, top, right, bottom, 0xFF202020, 0, 0, fonts[f],
                             sizes[s], sizes[s], story, aligns[s]);
        }
    // The effects on a band of colour: plain, shadow, inset, chiselled,
    // reflection, underline with background.
    image.fill_rect(0, 640, 959, 899, 0xFF3A6EA5, false);
    struct EFFECT {
        const char *name;
        uint32_t flags;
        uint32_t colour, background, underline;
    } effects[] = {
        {"Plain", 0, 0xFFFFFFFF, 0, 0},
        {"Shadow", TEXT_SHADOW, 0xFFFFFFFF, 0, 0},
        {"Inset", TEXT_INSET, 0xFF20304A, 0, 0},
        {"Chiselled", TEXT_CHISELLED, 0xFFFFFFFF, 0, 0},
        {"Reflection", TEXT_REFLECTION, 0xFFFFE080, 0, 0},
        {"Underlined", 0, 0xFF000000, 0xC0FFFFFF, 0xFFFF0000},
    };
    for (int i = 0; i < 6; ++i) {
        // Fonts alternate from sample to sample, three to a row; the last, i = 5, starts at 640,
        // 770 in font 22.
        const int font = i % 2 ? 22 : DEFAULT_FONT;
        draw_text_effects(&image, 20 + (i % 3) * 310, 660 + (i / 3) * 110, effects[i].colour,
                          effects[i].background, effects[i].underline, font, 40, 40,
                          effects[i].name, effects[i].flags);
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(KVRN_TEST_BINARY_DIR));
    ASSERT_TRUE(image.save_png_file(folder, "font_box.png"));
    IMAGE again;
    ASSERT_TRUE(again.load_file(folder, "font_box.png"));
    EXPECT_EQ(again.width, image.width);
}
