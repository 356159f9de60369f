// font_picture_test.cpp - writes font_box.png: boxes of wrapped text in two
// fonts and three sizes, and the effects, for a person to judge.
#include "platform/font.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/image.h"

namespace {

bool write_png(const IMAGE &image, const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> rows(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = *image.pixel_address(x, y);
            uint8_t *out = &rows[(static_cast<size_t>(y) * image.width + x) * 4];
            out[0] = static_cast<uint8_t>(p >> 16);
            out[1] = static_cast<uint8_t>(p >> 8);
            out[2] = static_cast<uint8_t>(p);
            out[3] = static_cast<uint8_t>(p >> 24);
        }
    std::vector<png_bytep> pointers(image.height);
    for (int y = 0; y < image.height; ++y)
        pointers[y] = &rows[static_cast<size_t>(y) * image.width * 4];
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

void outline(IMAGE *image, int left, int top, int right, int bottom, uint32_t colour)
{
    image->fill_rect(left - 1, top - 1, right + 1, top - 1, colour, false);
    image->fill_rect(left - 1, bottom + 1, right + 1, bottom + 1, colour, false);
    image->fill_rect(left - 1, top, left - 1, bottom, colour, false);
    image->fill_rect(right + 1, top, right + 1, bottom, colour, false);
}

}  // namespace

TEST(FontPicture, WritesBoxesInTwoFontsAndThreeSizes)
{
    start_font_system();
    IMAGE image(960, 900);
    image.fill(0xFFF4F1E8, false);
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
            const int left = 20 + f * 470, top = 20 + s * 200;
            const int right = left + 430, bottom = top + 170;
            image.fill_rect(left, top, right, bottom, 0xFFFFFFFF, false);
            outline(&image, left, top, right, bottom, 0xFF404040);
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
        const int font = i % 2 ? 22 : DEFAULT_FONT;
        draw_text_effects(&image, 20 + (i % 3) * 310, 660 + (i / 3) * 110, effects[i].colour,
                          effects[i].background, effects[i].underline, font, 40, 40,
                          effects[i].name, effects[i].flags);
    }
    const std::string path = std::string(KVRN_TEST_BINARY_DIR) + "/font_box.png";
    ASSERT_TRUE(write_png(image, path));
}
