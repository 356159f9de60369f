// image_raw_test.cpp - the "vondrawimg" stream, raw buffers and PCX pictures.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/memory_device.h"

namespace {

using BYTES = std::vector<uint8_t>;

// For the small pictures used here the first argument, x * 40 + y, differs at each position, so a
// swapped row or column shows up in a comparison.
void image_raw_fill_pattern(IMAGE *image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = pack_argb(x * 40 + y, x * 37, y * 53, x * y * 7);
}

// The casts keep the low eight bits each time, low byte first: 300 is written as 0x2C, 0x01.
void put_16(BYTES *bytes, int value)
{
    bytes->push_back(static_cast<uint8_t>(value));
    bytes->push_back(static_cast<uint8_t>(value >> 8));
}

// A 256-colour PCX: header, the run-length data as given, the palette.
BYTES pcx_file(int width, int height, int bytes_per_line, const BYTES &data,
               const std::vector<uint32_t> &palette)
{
    BYTES pcx = {10, 5, 1, 8};
    put_16(&pcx, 0);
    put_16(&pcx, 0);
    // PCX holds the last column and row, not the size: a width of 3 is stored as 2 at offset 8,
    // and the height less one follows at offset 10.
    put_16(&pcx, width - 1);
    put_16(&pcx, height - 1);
    put_16(&pcx, 72);
    put_16(&pcx, 72);
    // The zero padding brings the plane count to offset 65 and the bytes per line to offset 66,
    // places the format fixes and DamagedFilesFail relies on.
    pcx.resize(65, 0);
    pcx.push_back(1);   // one plane
    put_16(&pcx, bytes_per_line);
    put_16(&pcx, 1);
    pcx.resize(128, 0);
    pcx.insert(pcx.end(), data.begin(), data.end());
    // The marker and 256 entries of three bytes make a tail of 769 bytes, so the marker can be
    // found by counting back from the end of the file.
    pcx.push_back(12);
    for (int i = 0; i < 256; ++i) {
        // Entries past the given palette are black. The top byte of a given colour is dropped:
        // 0x102030 is written as 0x10, 0x20, 0x30.
        const uint32_t c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
        pcx.insert(pcx.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                               static_cast<uint8_t>(c)});
    }
    return pcx;
}

bool load_pcx(const BYTES &bytes, IMAGE *image)
{
    MEMORY_DEVICE device(bytes);
    return image->read_pcx(&device);
}

}  // namespace

TEST(RawImage, StreamRoundTripsWithAndWithoutSwap)
{
    IMAGE image(5, 3);
    image_raw_fill_pattern(&image);
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        const BYTES bytes = saved_bytes(image, swap);
        // Ten bytes of tag, one of version, two for each side and four for each of the 15 pixels:
        // 75 bytes.
        ASSERT_EQ(bytes.size(), 10u + 1 + 2 + 2 + 4 * 15);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "vondrawimg");
        // Each colour's bytes least significant first, reversed when swapped.
        const uint32_t last = image.pixels[14];
        const uint8_t *stored = bytes.data() + bytes.size() - 4;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stored[swap ? 3 - i : i], static_cast<uint8_t>(last >> (8 * i))) << i;
        IMAGE back;
        ASSERT_TRUE(load_from_bytes(back, bytes, swap));
        ASSERT_EQ(back.width, 5);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(back.pixels[i], image.pixels[i]);
    }
    IMAGE empty;
    // This picture starts with pixels, so the check below shows that loading an empty one takes
    // them away.
    IMAGE back(3, 3);
    EXPECT_TRUE(load_from_bytes(back, saved_bytes(empty)));
    EXPECT_FALSE(back.has_pixels());
}

TEST(RawImage, DamagedStreamsFail)
{
    IMAGE image(4, 2);
    image_raw_fill_pattern(&image);
    const BYTES bytes = saved_bytes(image);
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<IMAGE>(); }), -1);
    BYTES wrong_tag = bytes;
    wrong_tag[0] = 'V';
    BYTES wrong_version = bytes;
    // The version follows the ten tag bytes; the width is at offsets 11 and 12 and the height at
    // 13 and 14, low byte first.
    wrong_version[10] = 2;
    BYTES huge = bytes;   // 32767 x 32767 from a few bytes: refused before the block
    huge[11] = huge[13] = 0xFF;
    huge[12] = huge[14] = 0x7F;
    BYTES negative = bytes;
    // The width's high byte: 0x0004 becomes 0x8004, which is -32764 as a signed 16-bit number.
    negative[12] = 0x80;
    for (const BYTES *damaged : {&wrong_tag, &wrong_version, &huge, &negative}) {
        IMAGE back;
        EXPECT_FALSE(load_from_bytes(back, *damaged));
        EXPECT_FALSE(back.has_pixels());
    }
}

TEST(RawImage, BufferLayoutAndBounds)
{
    // Five bytes come before the pixels, the sides high byte first: 0, 2 is the width and 0, 1 the
    // height. Pixels are low byte first, so 4, 3, 2, 1 reads as 0x01020304.
    const BYTES buffer = {7, 0, 2, 0, 1, 0x04, 0x03, 0x02, 0x01, 0xDD, 0xCC, 0xBB, 0xAA};
    IMAGE image;
    ASSERT_TRUE(image.load_raw_buffer(buffer.data(), static_cast<int32_t>(buffer.size())));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels[0], 0x01020304u);
    EXPECT_EQ(image.pixels[1], 0xAABBCCDDu);
    IMAGE short_one;
    // Two pixels need 5 + 2 * 4 = 13 bytes, and only 12 are declared here.
    EXPECT_FALSE(short_one.load_raw_buffer(buffer.data(), static_cast<int32_t>(buffer.size()) - 1));
    EXPECT_FALSE(short_one.has_pixels());
    // The width bytes 0x80, 0x00 make 32768, one more than a signed 16-bit side can hold.
    const BYTES too_big = {0, 0x80, 0x00, 0, 1};
    EXPECT_FALSE(short_one.load_raw_buffer(too_big.data(), 5));
    EXPECT_FALSE(short_one.load_raw_buffer(nullptr, 100));
}

TEST(PcxImage, RunsPaletteAndTransparentKey)
{
    // 3 x 2, 4 bytes per line: a run of 5 crosses into the second row.
    const BYTES data = {1, 0xC3 /* run of 3 */, 2, 0xC5, 3};
    const std::vector<uint32_t> palette = {0, 0x102030, 0x8B9A25, 0xFFFFFF};
    // Decoded, the first line is 1, 2, 2, 2, whose fourth byte is padding past the width of 3. The
    // second line takes four of the five 3s, and the one left over must not make the load fail.
    const BYTES pcx = pcx_file(3, 2, 4, data, palette);
    IMAGE image;
    ASSERT_TRUE(load_pcx(pcx, &image));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // Ordinary palette colours come out with full alpha; the key colour below keeps its red, green
    // and blue but gets alpha 0.
    EXPECT_EQ(*image.pixel_address(0, 0), 0xFF102030u);
    EXPECT_EQ(*image.pixel_address(1, 0), 0x008B9A25u);   // the key colour: transparent
    EXPECT_EQ(*image.pixel_address(2, 0), 0x008B9A25u);
    EXPECT_EQ(*image.pixel_address(0, 1), 0xFFFFFFFFu);   // the run carried over
    EXPECT_EQ(*image.pixel_address(2, 1), 0xFFFFFFFFu);
}

TEST(PcxImage, DamagedFilesFail)
{
    const BYTES data = {1, 1, 1, 1, 1, 1};
    const BYTES good = pcx_file(3, 2, 3, data, {0, 0xFF0000});
    IMAGE image;
    // The undamaged file must load first, or the failures below would prove nothing about the
    // single byte each case changes.
    ASSERT_TRUE(load_pcx(good, &image));
    struct CASE {
        const char *name;
        size_t at;
        uint8_t value;
    };
    // With six data bytes the marker is at 128 + 6 = 134, which is the size of 903 less 769.
    // Offset 11 is the high byte of the last row: 0x0001 becomes 0x7001, asking for 28674 rows
    // from six bytes.
    const CASE cases[] = {
        {"manufacturer", 0, 11},
        {"palette marker", good.size() - 769, 13},
        {"bits per pixel", 3, 4},
        {"planes", 65, 3},
        {"bytes per line below the width", 66, 2},
        {"rows the data cannot hold", 11, 0x70},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        BYTES damaged = good;
        damaged[c.at] = c.value;
        IMAGE back;
        EXPECT_FALSE(load_pcx(damaged, &back));
        EXPECT_FALSE(back.has_pixels());
    }
    IMAGE short_data;   // one row's data missing
    EXPECT_FALSE(load_pcx(pcx_file(3, 2, 3, {1, 1, 1}, {0, 0xFF0000}), &short_data));
    const auto reads = [&](size_t cut) {
        IMAGE back;
        return load_pcx(BYTES(good.begin(), good.begin() + static_cast<long>(cut)), &back);
    };
    EXPECT_EQ(first_cut_that_reads(200, reads, 13), -1);
}
