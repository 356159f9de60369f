// image_file_test.cpp - image files in folders: which decoder load_file
// picks and in what order, saving, and the scale after loading.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

void fill_colour(IMAGE *image, int16_t width, int16_t height, uint32_t colour)
{
    image->create(width, height);
    image->fill(colour, false);
}

class ImageFile : public TestHomeFixture {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs against a folder that
    // was not set.
    void SetUp() override { ASSERT_TRUE(folder.set_path("$USERDATA/pictures", true)); }

    // Writes a picture of one colour in the format the extension names.
    void save(const char *name, const char *format, uint32_t colour, int16_t width = 6,
              int16_t height = 4)
    {
        // Must stay void, since a failing ASSERT returns from the function it stands in. That ends
        // only this helper; the calling test goes on to its own load.
        IMAGE image;
        fill_colour(&image, width, height, colour);
        // Copied into a std::string so that == compares the text, not two pointers. A format other
        // than "png" or "jpg" is written as raw.
        const std::string kind = format;
        if (kind == "png")
            ASSERT_TRUE(image.save_png_file(folder, name));
        else if (kind == "jpg")
            ASSERT_TRUE(image.save_jpeg_file(folder, name, 95, false));
        else
            ASSERT_TRUE(image.save_raw_file(folder, name));
    }

    FOLDER folder;
};

// Gives 0 when there are no pixels, so a colour check fails normally instead of reading through a
// missing buffer.
uint32_t first_pixel(const IMAGE &image) { return image.has_pixels() ? image.pixels[0] : 0; }

// JPEG is lossy, so each channel may be off by up to 3: red 0x80 matches 0x83 but not 0x84. Alpha
// is not compared; use an exact check where it matters.
bool near_colour(uint32_t a, uint32_t b)
{
    return std::abs(colour_red(a) - colour_red(b)) <= 3 && std::abs(colour_green(a) - colour_green(b)) <= 3
        && std::abs(colour_blue(a) - colour_blue(b)) <= 3;
}

}  // namespace

TEST_F(ImageFile, ExtensionsChooseTheDecoderIgnoringCase)
{
    save("LOGO.PNG", "png", 0xFF112233);
    save("photo.jpg", "jpg", 0xFF808040);
    // The alpha of 0x80 shows that raw files bring back all four channels exactly.
    save("stream.raw", "raw", 0x80102030);
    IMAGE image;
    ASSERT_TRUE(image.load_file(folder, "LOGO.PNG"));
    EXPECT_EQ(first_pixel(image), 0xFF112233u);
    ASSERT_TRUE(image.load_file(folder, "photo.jpg", 12, 8));   // stretched while decoding
    EXPECT_EQ(image.width, 12);
    EXPECT_TRUE(near_colour(first_pixel(image), 0xFF808040));
    ASSERT_TRUE(image.load_file(folder, "stream.raw"));
    EXPECT_EQ(first_pixel(image), 0x80102030u);
}

TEST_F(ImageFile, FallbacksRunInOrder)
{
    // Each format gets its own colour, so the first pixel tells which file was decoded.
    save("logo.jpg", "jpg", 0xFF0000FF);
    save("logo.raw", "raw", 0xFF00FF00);
    IMAGE image;
    ASSERT_TRUE(image.load_file(folder, "logo"));   // no logo.png: the JPEG is next
    EXPECT_TRUE(near_colour(first_pixel(image), 0xFF0000FF));
    // Written only after the first load, because once logo.png exists it wins over the JPEG.
    save("logo.png", "png", 0xFFFF0000);
    ASSERT_TRUE(image.load_file(folder, "logo"));
    EXPECT_EQ(first_pixel(image), 0xFFFF0000u);

    // photo.jpeg has no known extension: found only by trying every decoder.
    save("photo.jpeg", "jpg", 0xFF40C040);
    ASSERT_TRUE(image.load_file(folder, "photo.jpeg"));
    EXPECT_TRUE(near_colour(first_pixel(image), 0xFF40C040));

    // A PNG named .jpg fails as JPEG, then loads through the last resort.
    save("wrong.jpg", "png", 0xFF445566);
    ASSERT_TRUE(image.load_file(folder, "wrong.jpg"));
    EXPECT_EQ(first_pixel(image), 0xFF445566u);
}

TEST_F(ImageFile, FailuresAndScaling)
{
    IMAGE image;
    EXPECT_FALSE(image.load_file(folder, nullptr));
    EXPECT_FALSE(image.load_file(folder, ""));
    EXPECT_FALSE(image.load_file(folder, "missing"));
    write_file_text(folder.native_path("junk.png"), "not a picture at all");
    EXPECT_FALSE(image.load_file(folder, "junk.png"));
    const std::string long_name(300, 'a');
    EXPECT_FALSE(image.load_file(folder, long_name.c_str()));   // no room for an extension

    save("big.png", "png", 0xFF336699, 20, 10);
    // With -1 the height stays as stored: 20x10 asked for at width 10 becomes 10x10.
    ASSERT_TRUE(image.load_file(folder, "big.png", 10, -1));
    EXPECT_EQ(image.width, 10);
    EXPECT_EQ(image.height, 10);
    // Now the -1 side follows the width: 10 * 10 / 20 = 5.
    image.keep_aspect = true;
    ASSERT_TRUE(image.load_file(folder, "big.png", 10, -1));
    EXPECT_EQ(image.height, 5);
    EXPECT_EQ(first_pixel(image), 0xFF336699u);

    EXPECT_FALSE(image.read_jpeg_file(folder, "missing.jpg"));
    // A quality of 101 is refused, and the next check makes sure that no file is left behind.
    EXPECT_FALSE(image.save_jpeg_file(folder, "bad.jpg", 101, false));
    EXPECT_FALSE(folder.file_exists("bad.jpg"));
}

TEST_F(ImageFile, PcxFromItsFile)
{
    std::vector<uint8_t> pcx = {10, 5, 1, 8, 0, 0, 0, 0, 1, 0, 0, 0};
    pcx.resize(65, 0);
    // These bytes must land at offsets 65 to 67, hence the padding before them; the padding after
    // them makes the pixel data start at 128.
    pcx.insert(pcx.end(), {1, 2, 0});
    pcx.resize(128, 0);
    pcx.insert(pcx.end(), {1, 2});   // one row of two pixels
    pcx.push_back(12);
    std::vector<uint8_t> palette(768, 0);
    // Entry n starts at byte 3 * n, so pixel value 1 reads bytes 3 to 5 and value 2 reads bytes 6
    // to 8.
    palette[3] = 0xFF;                                      // entry 1: red
    palette[6] = 139, palette[7] = 154, palette[8] = 37;    // entry 2: the key
    pcx.insert(pcx.end(), palette.begin(), palette.end());
    write_file_bytes(folder.native_path("flag.pcx"), pcx);
    IMAGE image;
    ASSERT_TRUE(image.load_file(folder, "flag"));
    ASSERT_EQ(image.width, 2);
    EXPECT_EQ(image.pixels[0], 0xFFFF0000u);
    // The key colour 139, 154, 37 is 8B 9A 25 in hex; it keeps its RGB but gets alpha 0, while the
    // red pixel is opaque.
    EXPECT_EQ(image.pixels[1], 0x008B9A25u);
}
