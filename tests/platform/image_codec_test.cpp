// image_codec_test.cpp - PNG, JPEG, PCX and raw pictures in memory, checked
// against PIL and ImageMagick where they are installed.
#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "platform/message.h"
#include "platform/png_packing.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/run_program.h"
#include "support/source_data.h"

namespace {

using BYTES = std::vector<uint8_t>;

// A folder of this process's own, since the tests of this file may run in
// parallel processes; removed when the process ends.
struct WORK_FOLDER {
    WORK_FOLDER()
        : path(std::string(KVRN_TEST_BINARY_DIR) + "/image_codec/" + std::to_string(getpid()))
    {
        std::filesystem::create_directories(path);
    }
    ~WORK_FOLDER()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

std::string work_folder()
{
    static const WORK_FOLDER folder;
    return folder.path;
}

// The python that has PIL: the one on the PATH, else the system's.
std::string pil_python()
{
    static const std::string found = [] {
        for (const char *candidate : {"python3", "/usr/bin/python3"})
            if (run_program({candidate, "-c",
                             "import importlib.util, sys; sys.exit(not importlib.util.find_spec('PIL'))"})
                == 0)
                return std::string(candidate);
        return std::string();
    }();
    return found;
}

std::string picture_tool() { return std::string(KVRN_TEST_DATA_DIR) + "/platform/data/picture_tool.py"; }

// The folder of PIL-made pictures, made once per run.
const std::string &pil_pictures()
{
    static const std::string folder = [] {
        const std::string made = work_folder() + "/pil";
        std::filesystem::create_directories(made);
        if (run_program({pil_python(), picture_tool(), "make", made}) != 0)
            return std::string();
        return made;
    }();
    return folder;
}

// The image's pixels as R, G, B, A bytes, the order PIL dumps.
BYTES rgba_bytes(const IMAGE &image)
{
    BYTES bytes;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = *image.pixel_address(x, y);
            bytes.insert(bytes.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                       static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    return bytes;
}

bool load_png(const BYTES &bytes, IMAGE *image)
{
    MEMORY_DEVICE device(bytes);
    return image->read_png(&device);
}

BYTES png_of(IMAGE &image)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(image.write_png(&device));
    return device.contents();
}

BYTES jpeg_of(IMAGE &image, int quality, bool progressive)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(image.write_jpeg(&device, static_cast<uint8_t>(quality), progressive));
    return device.contents();
}

int largest_difference(const BYTES &a, const BYTES &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

void put_chunk(BYTES *png, const char *type, const BYTES &data)
{
    const uint32_t length = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png->push_back(static_cast<uint8_t>(length >> shift));
    BYTES body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png->insert(png->end(), body.begin(), body.end());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png->push_back(static_cast<uint8_t>(crc >> shift));
}

// A well-formed PNG header claiming the size, with a few bytes of pixel data.
BYTES png_with_size(uint32_t width, uint32_t height)
{
    BYTES png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    BYTES header;
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<uint8_t>(value >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    put_chunk(&png, "IHDR", header);
    put_chunk(&png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    put_chunk(&png, "IEND", {});
    return png;
}

void fill_pattern(IMAGE *image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_address(x, y) = pack_argb(x * 16 + y * 8, x * 37, y * 53, x * y * 7);
}

void fill_smooth(IMAGE *image)
{
    const int w = image->width, h = image->height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *image->pixel_address(x, y)
                = pack_argb(255, x * 255 / (w - 1), y * 255 / (h - 1), (x + y) * 255 / (w + h - 2));
}

// The IDAT data of a PNG inflated: a filter byte before each row's pixels.
BYTES inflated_rows(const BYTES &png, size_t expected)
{
    BYTES deflated;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length
            = static_cast<uint32_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::equal(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8, "IDAT"))
            deflated.insert(deflated.end(), png.begin() + static_cast<long>(at) + 8,
                            png.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    BYTES rows(expected + 1);
    uLongf size = static_cast<uLongf>(rows.size());
    EXPECT_EQ(uncompress(rows.data(), &size, deflated.data(), static_cast<uLong>(deflated.size())), Z_OK);
    rows.resize(size);
    return rows;
}

}  // namespace

TEST(PngCodec, RoundTripKeepsEveryPixel)
{
    IMAGE image(13, 7);
    fill_pattern(&image);
    const BYTES png = png_of(image);
    IMAGE back;
    ASSERT_TRUE(load_png(png, &back));
    EXPECT_EQ(rgba_bytes(back), rgba_bytes(image));
    const std::string text(png.begin(), png.end());
    EXPECT_NE(text.find("Created by VOND Ltd Platform Library"), std::string::npos);
    EXPECT_NE(text.find("sBIT"), std::string::npos);
}

// A PNG of the given rows, each led by its filter byte, deflated as one
// stream cut into image data chunks at cut (0: one chunk); extra chunks
// before the image data when given.
BYTES png_of_rows(uint32_t width, uint32_t height, uint8_t colour_type, const BYTES &rows, size_t cut,
                  const BYTES &before_data = {}, bool small_window = false)
{
    BYTES png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    BYTES header;
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<uint8_t>(value >> shift));
    header.insert(header.end(), {8, colour_type, 0, 0, 0});
    put_chunk(&png, "IHDR", header);
    png.insert(png.end(), before_data.begin(), before_data.end());
    uLongf length = compressBound(static_cast<uLong>(rows.size()));
    BYTES deflated(length);
    EXPECT_EQ(compress2(deflated.data(), &length, rows.data(), static_cast<uLong>(rows.size()), 6), Z_OK);
    deflated.resize(length);
    if (small_window) {
        // The stream's header names a window of 256 bytes, its check bits
        // made right; the data still reaches further back.
        deflated[0] = 0x08;
        deflated[1] = static_cast<uint8_t>(deflated[1] & 0xE0);
        deflated[1] = static_cast<uint8_t>(deflated[1] + (31 - (deflated[0] * 256 + deflated[1]) % 31) % 31);
    }
    cut = std::min(cut, deflated.size());
    if (cut > 0)
        put_chunk(&png, "IDAT", BYTES(deflated.begin(), deflated.begin() + static_cast<std::ptrdiff_t>(cut)));
    put_chunk(&png, "IDAT", BYTES(deflated.begin() + static_cast<std::ptrdiff_t>(cut), deflated.end()));
    put_chunk(&png, "IEND", {});
    return png;
}

// read_png_bytes gives what libpng's read gives: the same answer and, when
// read, the same pixels. Plain files of every filter, both colour types and
// widths that leave a short group; and files it leaves to libpng.
TEST(PngCodec, BytesReadAsLibpngReadsThem)
{
    uint32_t seed = 12345;
    const auto next_byte = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint8_t>(seed >> 16);
    };
    const auto expect_as_libpng = [](const BYTES &png, const std::string &what) {
        IMAGE fast, libpng;
        const bool read = read_png_bytes(png.data(), png.size(), &fast);
        ASSERT_EQ(read, load_png(png, &libpng)) << what;
        if (!read)
            return;
        ASSERT_EQ(fast.width, libpng.width) << what;
        ASSERT_EQ(fast.height, libpng.height) << what;
        EXPECT_EQ(rgba_bytes(fast), rgba_bytes(libpng)) << what;
    };
    for (const uint8_t colour_type : {uint8_t{2}, uint8_t{6}})
        for (const uint32_t width : {1u, 2u, 3u, 5u, 7u, 9u, 33u})
            for (int filters = 0; filters <= 5; ++filters) {
                // 0 to 4: every row that filter; 5: each row the next one.
                const uint32_t height = 7;
                const size_t row_bytes = width * (colour_type == 6 ? 4 : 3);
                BYTES rows;
                for (uint32_t y = 0; y < height; ++y) {
                    rows.push_back(static_cast<uint8_t>(filters == 5 ? y % 5 : filters));
                    for (size_t i = 0; i < row_bytes; ++i)
                        rows.push_back(next_byte());
                }
                const std::string what = "colour type " + std::to_string(colour_type) + ", width "
                                       + std::to_string(width) + ", filters " + std::to_string(filters);
                expect_as_libpng(png_of_rows(width, height, colour_type, rows, 0), what);
                expect_as_libpng(png_of_rows(width, height, colour_type, rows, 5), what + ", two chunks");
            }
    BYTES rows;
    for (uint32_t y = 0; y < 4; ++y) {
        rows.push_back(static_cast<uint8_t>(4 - y % 2));
        for (int i = 0; i < 24; ++i)
            rows.push_back(next_byte());
    }
    BYTES text;
    put_chunk(&text, "tEXt", {'a', 0, 'b'});
    expect_as_libpng(png_of_rows(6, 4, 6, rows, 0, text), "a text before the image data");
    for (const BYTES &odd : {BYTES{0, 'b'}, BYTES{'a', 'b'}, BYTES(81, 'k')}) {
        BYTES odd_text;
        put_chunk(&odd_text, "tEXt", odd);
        expect_as_libpng(png_of_rows(6, 4, 6, rows, 0, odd_text), "a text without a keyword or its end");
    }
    BYTES other;
    put_chunk(&other, "gAMA", {0, 0, 0x9C, 0x40});
    expect_as_libpng(png_of_rows(6, 4, 6, rows, 0, other), "a gamma before the image data");
    for (const BYTES &bits : {BYTES{8, 8, 8, 8}, BYTES{5, 6, 5, 8}, BYTES{0, 8, 8, 8}, BYTES{8, 8, 8}, BYTES{9, 8, 8, 8}}) {
        BYTES significant;
        put_chunk(&significant, "sBIT", bits);
        expect_as_libpng(png_of_rows(6, 4, 6, rows, 0, significant), "significant bits");
    }
    // A background colour, which touches no pixel read: of its length for
    // both colour types, of colours past the bit depth (libpng drops it),
    // of a wrong length, and after the significant bits.
    BYTES rgb_rows;
    for (uint32_t y = 0; y < 4; ++y) {
        rgb_rows.push_back(static_cast<uint8_t>(y % 5));
        for (int i = 0; i < 24; ++i)
            rgb_rows.push_back(next_byte());
    }
    for (const BYTES &colour : {BYTES{0, 10, 0, 20, 0, 30}, BYTES{1, 10, 2, 20, 3, 30}, BYTES{0, 10}}) {
        BYTES background;
        put_chunk(&background, "bKGD", colour);
        expect_as_libpng(png_of_rows(6, 4, 6, rows, 0, background), "a background colour");
        expect_as_libpng(png_of_rows(8, 4, 2, rgb_rows, 0, background), "a background colour, RGB");
        BYTES after_bits;
        put_chunk(&after_bits, "sBIT", {8, 8, 8});
        after_bits.insert(after_bits.end(), background.begin(), background.end());
        expect_as_libpng(png_of_rows(8, 4, 2, rgb_rows, 0, after_bits), "significant bits, then a background");
    }
    // Our own files, their texts after the header.
    IMAGE ours(9, 5);
    for (int16_t y = 0; y < 5; ++y)
        for (int16_t x = 0; x < 9; ++x)
            ours.set_pixel(x, y, static_cast<uint32_t>(x * 0x1F2E3D4Cu + y * 0x0A0B0C0Du));
    expect_as_libpng(png_of(ours), "a picture as we write it");
    BYTES far_rows;
    for (int y = 0; y < 3; ++y) {
        far_rows.push_back(0);
        for (int i = 0; i < 600; ++i)
            far_rows.push_back(static_cast<uint8_t>(i * 7 + i / 13));
    }
    expect_as_libpng(png_of_rows(150, 3, 6, far_rows, 0), "rows repeated from far back");
    expect_as_libpng(png_of_rows(150, 3, 6, far_rows, 0, {}, true), "a stream past the window it names");
    BYTES short_rows(rows.begin(), rows.end() - 3);
    expect_as_libpng(png_of_rows(6, 4, 6, short_rows, 0), "rows short of the picture");
    BYTES more_rows = rows;
    more_rows.insert(more_rows.end(), {0, 1, 2, 3});
    expect_as_libpng(png_of_rows(6, 4, 6, more_rows, 0), "data past the rows");
    BYTES bad_filter = rows;
    bad_filter[25] = 5;
    expect_as_libpng(png_of_rows(6, 4, 6, bad_filter, 0), "a filter type past Paeth");
    BYTES wrong_sum = png_of_rows(6, 4, 6, rows, 0);
    const size_t idat = static_cast<size_t>(
        std::search(wrong_sum.begin(), wrong_sum.end(), std::begin("IDAT"), std::begin("IDAT") + 4) - wrong_sum.begin());
    const size_t idat_length = static_cast<size_t>(wrong_sum[idat - 1]) | static_cast<size_t>(wrong_sum[idat - 2]) << 8;
    wrong_sum[idat + 4 + idat_length - 1] ^= 0x40;   // the stream's adler32, the chunk's CRC made right
    const uint32_t crc = static_cast<uint32_t>(crc32(0, wrong_sum.data() + idat, static_cast<uInt>(idat_length + 4)));
    for (int i = 0; i < 4; ++i)
        wrong_sum[idat + 4 + idat_length + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    expect_as_libpng(wrong_sum, "a wrong adler32");
    BYTES bad_end = png_of_rows(6, 4, 6, rows, 0);
    bad_end[bad_end.size() - 1] ^= 1;
    expect_as_libpng(bad_end, "the end chunk's CRC wrong");
}

// A picture read straight into its block, without clearing it first, whose
// rows then stop short is cleared: no pixel keeps what the block held,
// whether memory given afresh or (here, where it can be known) the last
// picture of that size.
TEST(PngCodec, RowsStoppingShortLeaveNothingTheBlockHeld)
{
    constexpr int16_t WIDTH = 40, HEIGHT = 30;
    BYTES rows;
    for (int y = 0; y < HEIGHT; ++y) {
        rows.push_back(0);
        for (int i = 0; i < WIDTH * 4; ++i)
            rows.push_back(static_cast<uint8_t>(i * 3 + y));
    }
    const BYTES whole = png_of_rows(WIDTH, HEIGHT, 6, rows, 0);
    rows.resize(rows.size() - 2 * (WIDTH * 4 + 1));
    const BYTES cut = png_of_rows(WIDTH, HEIGHT, 6, rows, 0);
    constexpr uint32_t HELD = 0xABABABABu;
    IMAGE image(WIDTH, HEIGHT);
    image.fill(HELD, true);
    EXPECT_FALSE(read_png_bytes(cut.data(), cut.size(), &image));
    for (int16_t y = 0; y < image.height; ++y)
        for (int16_t x = 0; x < image.width; ++x)
            ASSERT_NE(*image.pixel_address(x, y), HELD) << x << ", " << y;
    // A whole file read into the same block gives every pixel its own.
    image.fill(HELD, true);
    IMAGE expected;
    ASSERT_TRUE(load_png(whole, &expected));
    ASSERT_TRUE(read_png_bytes(whole.data(), whole.size(), &image));
    EXPECT_EQ(rgba_bytes(image), rgba_bytes(expected));
}

TEST(PngCodec, DamagedDataFails)
{
    IMAGE image(9, 5);
    fill_pattern(&image);
    const BYTES png = png_of(image);
    const auto reads = [&](size_t cut) {
        IMAGE back;
        return load_png(BYTES(png.begin(), png.begin() + static_cast<long>(cut)), &back);
    };
    EXPECT_EQ(first_cut_that_reads(png.size(), reads, 7), -1);
    BYTES wrong = png;
    wrong[1] = 'Q';
    IMAGE back;
    EXPECT_FALSE(load_png(wrong, &back));
    EXPECT_FALSE(back.has_pixels());   // refused before anything was made
}

// The inflated rows' own sum is not checked: a changed byte of the image
// data must still be refused through its chunk's CRC, wherever it lies.
TEST(PngCodec, ChangedImageDataIsRefused)
{
    IMAGE image(9, 5);
    fill_pattern(&image);
    const BYTES png = png_of(image);
    const std::string text(png.begin(), png.end());
    const size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const size_t length = static_cast<size_t>(png[idat - 4]) << 24 | png[idat - 3] << 16 | png[idat - 2] << 8
                        | png[idat - 1];
    // The stream's header, a byte of the rows, and the stream's closing sum.
    for (const size_t at : {size_t{0}, length / 2, length - 1}) {
        SCOPED_TRACE(at);
        BYTES changed = png;
        changed[idat + 4 + at] ^= 0x01;
        IMAGE back;
        EXPECT_FALSE(load_png(changed, &back));
    }
}

TEST(PngCodec, SizesBeyondTheImageOrTheDataAreRefused)
{
    struct CASE {
        uint32_t width, height;
    };
    // Too wide for an image, and far more rows than a few bytes can inflate to.
    const CASE cases[] = {{40000, 1}, {1, 32768}, {30000, 30000}, {1000, 1000}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        IMAGE image;
        EXPECT_FALSE(load_png(png_with_size(c.width, c.height), &image));
        EXPECT_FALSE(image.has_pixels());
    }
    IMAGE fits;   // the same forgery at a size the data can hold reads far enough to fail late
    EXPECT_FALSE(load_png(png_with_size(4, 4), &fits));
}

TEST(PngCodec, ChunksAreReadUpToWhatTheDataHolds)
{
    IMAGE image(3, 2);
    fill_pattern(&image);
    const BYTES png = png_of(image);
    const auto after_header = png.begin() + 33;

    // A large text chunk is read and passed over.
    BYTES with_text(png.begin(), after_header);
    BYTES text(300000, 'x');
    text[7] = '\0';
    put_chunk(&with_text, "tEXt", text);
    with_text.insert(with_text.end(), after_header, png.end());
    IMAGE back;
    ASSERT_TRUE(load_png(with_text, &back));
    EXPECT_EQ(rgba_bytes(back), rgba_bytes(image));

    // One claiming 1.5 GB is refused; the fuzz seed of it, under the fuzz
    // timeout, guards that this takes no buffer of that size.
    BYTES claimed(png.begin(), after_header);
    claimed.insert(claimed.end(), {0x5A, 0xD1, 0x2C, 0x0C, 't', 'E', 'X', 't', 'k', 0, 'v'});
    claimed.insert(claimed.end(), after_header, png.end());
    EXPECT_FALSE(load_png(claimed, &back));
}

TEST(PngCodec, PicturesOfPilLoadExactly)
{
    if (pil_python().empty() || pil_pictures().empty())
        GTEST_SKIP() << "python3 with PIL is not installed";
    for (const char *name : {"rgba.png", "rgb.png", "grey.png", "grey_alpha.png", "grey_1bit.png",
                             "palette.png", "palette_transparent.png"}) {
        SCOPED_TRACE(name);
        const std::string path = pil_pictures() + "/" + name;
        IMAGE image;
        ASSERT_TRUE(load_png(file_bytes(path), &image));
        EXPECT_EQ(rgba_bytes(image), file_bytes(path + ".rgba"));
        // Read whole, the plain files by the plain decoder, the others by libpng.
        MEMORY_DEVICE whole(file_bytes(path));
        IMAGE read_whole;
        ASSERT_TRUE(read_png_whole(&whole, &read_whole));
        EXPECT_EQ(rgba_bytes(read_whole), file_bytes(path + ".rgba"));
    }
}

TEST(PngCodec, PicturesOfImageMagickLoadExactly)
{
    if (pil_python().empty() || pil_pictures().empty() || !program_exists("convert"))
        GTEST_SKIP() << "ImageMagick or PIL is not installed";
    struct CASE {
        const char *name, *source, *option, *format;
    };
    const CASE cases[] = {
        {"interlaced.png", "rgba.png", "-interlace", "PNG32:"},
        {"rgb16.png", "rgb.png", "-depth", "PNG48:"},
        {"rgba16.png", "rgba.png", "-depth", "PNG64:"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = pil_pictures() + "/" + c.source;
        const std::string made = work_folder() + "/" + c.name;
        const std::string value = std::string(c.option) == "-depth" ? "16" : "PNG";
        ASSERT_EQ(run_program({"convert", source, c.option, value, std::string(c.format) + made}), 0);
        IMAGE image;
        ASSERT_TRUE(load_png(file_bytes(made), &image));
        EXPECT_EQ(rgba_bytes(image), file_bytes(source + ".rgba"));
        MEMORY_DEVICE whole(file_bytes(made));
        IMAGE read_whole;
        ASSERT_TRUE(read_png_whole(&whole, &read_whole));
        EXPECT_EQ(rgba_bytes(read_whole), file_bytes(source + ".rgba"));
    }
}

TEST(PngCodec, OurPicturesOpenInPilAndImageMagick)
{
    if (pil_python().empty())
        GTEST_SKIP() << "python3 with PIL is not installed";
    IMAGE image(13, 7);
    fill_pattern(&image);
    const std::string path = work_folder() + "/ours.png";
    write_file_bytes(path, png_of(image));
    ASSERT_EQ(run_program({pil_python(), picture_tool(), "decode", path, path + ".rgba"}), 0);
    EXPECT_EQ(file_bytes(path + ".rgba"), rgba_bytes(image));
    if (program_exists("convert")) {
        ASSERT_EQ(run_program({"convert", path, "-depth", "8", "RGBA:" + path + ".magick"}), 0);
        EXPECT_EQ(file_bytes(path + ".magick"), rgba_bytes(image));
    }
}

// The quick packing the season's cards and faces are written with: other
// bytes, the same pixels, over pictures of every kind a card holds.
TEST(PngCodec, FastPackingKeepsEveryPixel)
{
    std::vector<std::pair<std::string, std::unique_ptr<IMAGE>>> pictures;
    const auto add = [&](const char *name, int16_t width, int16_t height) -> IMAGE & {
        pictures.emplace_back(name, std::make_unique<IMAGE>(width, height));
        return *pictures.back().second;
    };
    *add("one pixel", 1, 1).pixel_address(0, 0) = pack_argb(128, 1, 2, 3);
    fill_pattern(&add("pattern", 13, 7));
    fill_smooth(&add("smooth", 203, 151));
    add("transparent", 40, 30);
    IMAGE &noise = add("noise", 97, 61);
    uint32_t seed = 12345;
    for (int y = 0; y < noise.height; ++y)
        for (int x = 0; x < noise.width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            *noise.pixel_address(x, y) = seed;
        }
    pictures.emplace_back("card frame", std::make_unique<IMAGE>());
    ASSERT_TRUE(load_png(file_bytes(source_data_folder() + "/bb_cards/templates/kvrn13/images/frame_all_star.png"),
                         pictures.back().second.get()));
    for (auto &[name, picture] : pictures) {
        SCOPED_TRACE(name);
        IMAGE &image = *picture;
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_png_packed(&image, &device, PNG_PACKING_FAST));
        const BYTES fast = device.contents();
        const BYTES small = png_of(image);
        IMAGE from_fast, from_small;
        ASSERT_TRUE(load_png(fast, &from_fast));
        ASSERT_TRUE(load_png(small, &from_small));
        EXPECT_EQ(rgba_bytes(from_fast), rgba_bytes(image));
        EXPECT_EQ(rgba_bytes(from_fast), rgba_bytes(from_small));
        // Every row with the one filter, and deflate's quickest level in
        // the stream's header: no search over the filters was made.
        const size_t stride = static_cast<size_t>(image.width) * 4 + 1;
        const BYTES rows = inflated_rows(fast, stride * static_cast<size_t>(image.height));
        ASSERT_EQ(rows.size(), stride * static_cast<size_t>(image.height));
        // libpng leaves a one-pixel row unfiltered: it has no left neighbour.
        const uint8_t filter = image.width == 1 ? 0 : 1;
        for (size_t at = 0; at < rows.size(); at += stride)
            EXPECT_EQ(rows[at], filter) << "row " << at / stride;
        const std::string text(fast.begin(), fast.end());
        const size_t idat = text.find("IDAT");
        ASSERT_NE(idat, std::string::npos);
        EXPECT_EQ(fast[idat + 5] >> 6, 0);
        EXPECT_NE(text.find("Created by VOND Ltd Platform Library"), std::string::npos);
    }
    IMAGE empty;
    MEMORY_DEVICE device;
    EXPECT_FALSE(write_png_packed(&empty, &device, PNG_PACKING_FAST));
    EXPECT_FALSE(write_png_packed(nullptr, &device, PNG_PACKING_FAST));
}

// A device that takes its first room bytes and refuses the rest.
class FULL_DEVICE : public DATA_DEVICE {
public:
    explicit FULL_DEVICE(size_t room) : room(room) {}
    int32_t tell() override { return static_cast<int32_t>(taken); }
    bool seek(int32_t, bool) override { return false; }
    int32_t read(void *, int32_t) override { return 0; }
    int32_t write(const void *, int32_t length) override
    {
        const int32_t count = static_cast<int32_t>(std::min(room - taken, static_cast<size_t>(length)));
        taken += static_cast<size_t>(count);
        return count;
    }

private:
    size_t room, taken = 0;
};

// A file the device stops taking anywhere (in the signature, the header,
// the texts, the image data or the end) is not written, in each packing
// and for libpng's own rows (a picture one pixel wide) as for the streams
// made here.
TEST(PngCodec, WritingStopsWhereTheDeviceFails)
{
    for (const PNG_PACKING packing : {PNG_PACKING_SMALL, PNG_PACKING_FAST, PNG_PACKING_BALANCED})
        for (const int16_t width : {1, 150}) {
            IMAGE image(width, 150);
            fill_pattern(&image);
            MEMORY_DEVICE whole;
            ASSERT_TRUE(write_png_packed(&image, &whole, packing));
            const size_t size = whole.contents().size();
            for (const size_t room : {size_t{0}, size_t{7}, size_t{20}, size_t{60}, size / 2, size - 5, size - 1}) {
                SCOPED_TRACE(testing::Message() << "packing " << int{packing} << ", width " << width << ", room " << room);
                FULL_DEVICE device(room);
                EXPECT_FALSE(write_png_packed(&image, &device, packing));
            }
            FULL_DEVICE device(size);
            EXPECT_TRUE(write_png_packed(&image, &device, packing));
        }
}

// The quick packing's files keep their bytes, not only their pixels: the
// season's cards and faces are compared file by file between builds. The
// hashes are of the files libpng's own row writer made; the sizes take in
// both sides of the 16 KB of row data below which libpng narrows deflate's
// window, row data for each narrower window (and each header it leaves),
// a one-pixel width (no filter), odd widths, streams of one and of
// many IDAT chunks, rows longer than adler32's block and a stream whose
// sum is cut between two chunks.
TEST(PngCodec, FastPackingKeepsItsBytes)
{
    const auto noise = [](IMAGE *image, uint32_t seed) {
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                *image->pixel_address(x, y) = seed;
            }
    };
    const auto hash = [](const BYTES &bytes) {
        uint64_t value = 14695981039346656037ull;
        for (uint8_t byte : bytes)
            value = (value ^ byte) * 1099511628211ull;
        return value;
    };
    struct CASE {
        const char *name;
        int16_t width, height;
        int pattern;   // 0 noise, 1 smooth, 2 pattern, 3 clear, 4 the card frame, 5 filtered to 0xFF
        uint64_t expected;
    };
    const CASE cases[] = {
        {"within the narrow window", 8, 496, 0, 0x8503a8fd9b819c24ull},
        {"9 bytes of rows", 2, 1, 0, 0x695ad31d2896d8c9ull},
        {"360 bytes of rows", 2, 40, 0, 0xe714d540672a718aull},
        {"780 bytes of rows", 3, 60, 0, 0x3ef634ad79abea18ull},
        {"3300 bytes of rows", 8, 100, 0, 0xa89cb0d02cfc3e60ull},
        {"8320 bytes of rows", 16, 128, 0, 0x68f110b4ba4ff7d6ull},
        {"just past it", 8, 497, 0, 0xbd4526bda93c6ea7ull},
        {"one wide", 1, 5000, 0, 0x66d2277c39e741aeull},
        {"two wide", 2, 3000, 0, 0xde496591f7438eb3ull},
        {"odd width", 37, 200, 1, 0xd60296026275ce7aull},
        {"noise", 97, 61, 0, 0xa53515a36a964952ull},
        {"card of noise", 250, 350, 0, 0x27e3b1e041382cfaull},
        {"smooth card", 250, 350, 1, 0xc5e7d389e75507d2ull},
        {"pattern", 131, 77, 2, 0xe8e4e5485539b461ull},
        {"clear", 300, 100, 3, 0x8035e3936206f424ull},
        {"card frame", 0, 0, 4, 0xb27fd83b082bae93ull},
        {"rows longer than a sum block", 1500, 12, 0, 0xa12cfbe075280073ull},
        {"the sum across two chunks", 3, 3229, 0, 0xfb9ccf60c16d1985ull},
        {"the largest sums", 1500, 40, 5, 0x84133a9d727c65dfull},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE image(c.width, c.height);
        if (c.pattern == 0)
            noise(&image, static_cast<uint32_t>(c.width * 7919 + c.height));
        else if (c.pattern == 1)
            fill_smooth(&image);
        else if (c.pattern == 2)
            fill_pattern(&image);
        else if (c.pattern == 5) {
            // Each byte one less than its left neighbour's: the rows' bytes
            // are 0xFF after the filter, the most the sums can grow by.
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    *image.pixel_address(x, y) = 0x01010101u * static_cast<uint8_t>(-x);
        } else if (c.pattern == 4) {
            ASSERT_TRUE(load_png(
                file_bytes(source_data_folder() + "/bb_cards/templates/kvrn13/images/frame_all_star.png"), &image));
        }
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_png_packed(&image, &device, PNG_PACKING_FAST));
        EXPECT_EQ(hash(device.contents()), c.expected) << std::hex << hash(device.contents());
    }
}

// The logos' packing: the small packing's rows (every filter tried), only
// deflated at another level, so each pixel reads back as written. The
// hashes are of files libpng's own row writer made at that level.
TEST(PngCodec, BalancedPackingKeepsTheSmallPackingsRows)
{
    struct CASE {
        const char *name;
        int16_t width, height;   // 0: the shield template at its own size
        uint64_t expected;
    };
    const CASE cases[] = {
        {"one wide, libpng's own rows", 1, 40, 0xad07a60f2448cd1eull},
        {"a 16 pixel copy, narrow window", 16, 16, 0xded069a12999fc33ull},
        {"a 110 pixel copy", 110, 110, 0xb45051967fd6ca85ull},
        {"a template", 0, 0, 0x23ac2c41dea77956ull},
    };
    const auto hash = [](const BYTES &bytes) {
        uint64_t value = 14695981039346656037ull;
        for (uint8_t byte : bytes)
            value = (value ^ byte) * 1099511628211ull;
        return value;
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE image(c.width, c.height);
        if (c.width == 0)
            ASSERT_TRUE(load_png(file_bytes(source_data_folder() + "/logo_templates/team_logo_shield.png"), &image));
        else if (c.width == 1)
            fill_pattern(&image);
        else
            fill_smooth(&image);
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_png_packed(&image, &device, PNG_PACKING_BALANCED));
        const BYTES balanced = device.contents();
        const BYTES small = png_of(image);
        IMAGE back;
        ASSERT_TRUE(load_png(balanced, &back));
        EXPECT_EQ(rgba_bytes(back), rgba_bytes(image));
        const size_t size = (static_cast<size_t>(image.width) * 4 + 1) * static_cast<size_t>(image.height);
        EXPECT_EQ(inflated_rows(balanced, size), inflated_rows(small, size));
        // Level 3 in the stream's header: zlib's flag for the quick levels.
        const std::string text(balanced.begin(), balanced.end());
        const size_t idat = text.find("IDAT");
        ASSERT_NE(idat, std::string::npos);
        EXPECT_EQ(balanced[idat + 5] >> 6, 1);
        EXPECT_EQ(hash(balanced), c.expected) << std::hex << hash(balanced);
    }
}

TEST(JpegCodec, RoundTripWithinTolerance)
{
    IMAGE image(64, 48);
    fill_smooth(&image);
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const BYTES jpeg = jpeg_of(image, 90, progressive);
        IMAGE back;
        ASSERT_TRUE(back.read_jpeg_buffer(jpeg.data(), static_cast<int32_t>(jpeg.size())));
        EXPECT_LE(largest_difference(rgba_bytes(back), rgba_bytes(image)), 12);
        MEMORY_DEVICE device(jpeg);
        IMAGE from_device;
        ASSERT_TRUE(from_device.read_jpeg(&device));
        EXPECT_EQ(rgba_bytes(from_device), rgba_bytes(back));
    }
    MEMORY_DEVICE nothing;
    EXPECT_FALSE(image.write_jpeg(&nothing, 101, false));
    EXPECT_EQ(nothing.size(), 0);
}

TEST(JpegCodec, DamagedDataFails)
{
    IMAGE image(32, 32);
    fill_smooth(&image);
    for (const bool progressive : {false, true}) {
        const BYTES jpeg = jpeg_of(image, 75, progressive);
        const auto reads = [&](size_t cut) {
            IMAGE back;
            MEMORY_DEVICE device(jpeg.data(), cut);
            return back.read_jpeg_buffer(jpeg.data(), static_cast<int32_t>(cut))
                || back.read_jpeg(&device);
        };
        EXPECT_EQ(first_cut_that_reads(jpeg.size() - 2, reads, 11), -1);
    }
    IMAGE back;
    EXPECT_FALSE(back.read_jpeg_buffer(nullptr, 10));
    const uint8_t one = 0xFF;
    EXPECT_FALSE(back.read_jpeg_buffer(&one, 0));
}

TEST(JpegCodec, StretchRepeatsRowsAndColumns)
{
    IMAGE small(10, 5);
    fill_smooth(&small);
    const BYTES jpeg = jpeg_of(small, 95, false);
    IMAGE plain;
    ASSERT_TRUE(plain.read_jpeg_buffer(jpeg.data(), static_cast<int32_t>(jpeg.size())));
    MEMORY_DEVICE device(jpeg);
    IMAGE big;
    ASSERT_TRUE(big.read_jpeg(&device, 20, 10));
    ASSERT_EQ(big.width, 20);
    // Source k lands on (target - 1) * k / (source - 1); the gaps repeat the
    // pixel to the left or the row above.
    auto source_of = [](int target, int target_size, int source_size) {
        int best = 0;
        for (int k = 0; k < source_size; ++k)
            if ((target_size - 1) * k / (source_size - 1) <= target)
                best = k;
        return best;
    };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(*big.pixel_address(x, y),
                      *plain.pixel_address(source_of(x, 20, 10), source_of(y, 10, 5)))
                << x << "," << y;
}

TEST(JpegCodec, OnePixelWideOrHighStretchesWithoutDividingByZero)
{
    const int16_t sizes[][2] = {{1, 6}, {6, 1}, {1, 1}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        IMAGE source(size[0], size[1]);
        source.fill(0xFF3080C0, false);
        MEMORY_DEVICE device(jpeg_of(source, 95, false));
        IMAGE stretched;
        ASSERT_TRUE(stretched.read_jpeg(&device, 5, 4));
        const uint32_t first = stretched.pixels[0];
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(stretched.pixels[i], first);
        EXPECT_LE(std::abs(colour_red(first) - 0x30), 3);
    }
}

TEST(JpegCodec, PilPicturesMatchWithinTolerance)
{
    if (pil_python().empty() || pil_pictures().empty())
        GTEST_SKIP() << "python3 with PIL is not installed";
    for (const char *name : {"photo.jpg", "photo_progressive.jpg", "photo_grey.jpg"}) {
        SCOPED_TRACE(name);
        const std::string path = pil_pictures() + "/" + name;
        const BYTES jpeg = file_bytes(path);
        IMAGE image;
        ASSERT_TRUE(image.read_jpeg_buffer(jpeg.data(), static_cast<int32_t>(jpeg.size())));
        EXPECT_LE(largest_difference(rgba_bytes(image), file_bytes(path + ".rgba")), 2);
    }
    IMAGE ours(64, 48);
    fill_smooth(&ours);
    for (const bool progressive : {false, true}) {
        const std::string path = work_folder() + (progressive ? "/ours_progressive.jpg" : "/ours.jpg");
        write_file_bytes(path, jpeg_of(ours, 90, progressive));
        ASSERT_EQ(run_program({pil_python(), picture_tool(), "decode", path, path + ".rgba"}), 0);
        EXPECT_LE(largest_difference(file_bytes(path + ".rgba"), rgba_bytes(ours)), 12);
    }
}

// The small packing's files keep libpng's bytes: each row's filter is the
// one of the five whose bytes sum least as signed values (the first on a
// tie), over the last row's bytes unfiltered. The hashes are of the files
// libpng's own row writer made. The mixed rows are made so that each filter
// is the best for some of them; the sizes take in both sides of the 16 KB
// of row data below which libpng narrows deflate's window, row data for
// each narrower window, a picture one row high (no filter over the row
// above) and one pixel wide.
TEST(PngCodec, SmallPackingKeepsItsBytes)
{
    const auto hash = [](const BYTES &bytes) {
        uint64_t value = 14695981039346656037ull;
        for (uint8_t byte : bytes)
            value = (value ^ byte) * 1099511628211ull;
        return value;
    };
    // Each row's bytes (red first) made from the row above by a rule that
    // suits one filter: noise, the row above, steps from the left, the mean
    // of left and above, the Paeth guess, and small changes of the row above.
    const auto fill_rows = [](IMAGE *image, uint32_t seed, int kinds) {
        const size_t length = static_cast<size_t>(image->width) * 4;
        BYTES above(length, 0), row(length);
        for (int y = 0; y < image->height; ++y) {
            for (size_t i = 0; i < length; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = static_cast<int>(seed >> 24);
                const int a = i >= 4 ? row[i - 4] : 0, b = above[i], c = i >= 4 ? above[i - 4] : 0;
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                const int kind = kinds == 1 ? 0 : y % kinds;
                const int value = kind == 0 ? noise
                                : kind == 1 ? b
                                : kind == 2 ? (i >= 4 ? a + 3 : noise)
                                : kind == 3 ? (a + b) / 2
                                : kind == 4 ? paeth
                                            : b + (noise & 3);
                row[i] = static_cast<uint8_t>(value);
            }
            for (int x = 0; x < image->width; ++x) {
                const uint8_t *p = &row[static_cast<size_t>(x) * 4];
                *image->pixel_address(x, y) = pack_argb(p[3], p[0], p[1], p[2]);
            }
            above = row;
        }
    };
    struct CASE {
        const char *name;
        int16_t width, height;
        // 0 noise, 1 smooth, 2 pattern, 3 clear, 4 the card frame, 5 mixed rows, 6 halving steps
        int pattern;
        uint64_t expected;
    };
    const CASE cases[] = {
        {"within the narrow window", 8, 496, 5, 0x8a35cb23f3ffaec5ull},
        {"9 bytes of rows", 2, 1, 5, 0x4a227eb5d2512f49ull},
        {"360 bytes of rows", 2, 40, 5, 0xf39167828bfa6cbdull},
        {"780 bytes of rows", 3, 60, 5, 0xefce89077775c47cull},
        {"3300 bytes of rows", 8, 100, 5, 0x89503436dbc49fffull},
        {"8320 bytes of rows", 16, 128, 5, 0x57fc273a0f1ca96aull},
        {"narrow pattern", 13, 7, 2, 0xd119a10d2c5bea0bull},
        {"just past it", 8, 497, 5, 0x499001da107ae3d7ull},
        {"one wide", 1, 5000, 5, 0x593e4305b4d685acull},
        {"two wide", 2, 3000, 5, 0xad5ee74ac1feb6c8ull},
        {"one high", 4200, 1, 0, 0x3dac0a7e0e26a6afull},
        // The mean of the left and none above would be best: not tried.
        {"one high of halving steps", 4200, 1, 6, 0xe28f8975be8a0b13ull},
        {"two high", 4200, 2, 5, 0xdc776a93ee3df250ull},
        {"noise", 97, 61, 0, 0x7d2a14fdfdfa012dull},
        {"mixed rows", 251, 349, 5, 0xee68f2e11cceb719ull},
        {"logo of mixed rows", 150, 150, 5, 0x3c67b4fff9270317ull},
        {"smooth card", 250, 350, 1, 0x8173d34a6e8b6550ull},
        {"pattern", 131, 77, 2, 0xd9e142ebd9003c7aull},
        {"clear", 300, 100, 3, 0x63d575f88f09375dull},
        {"card frame", 0, 0, 4, 0xd7e9746b41ec545eull},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE image(c.width, c.height);
        if (c.pattern == 0)
            fill_rows(&image, static_cast<uint32_t>(c.width * 7919 + c.height), 1);
        else if (c.pattern == 1)
            fill_smooth(&image);
        else if (c.pattern == 2)
            fill_pattern(&image);
        else if (c.pattern == 5)
            fill_rows(&image, static_cast<uint32_t>(c.width * 31 + c.height), 6);
        else if (c.pattern == 6) {
            for (int x = 0; x < image.width; ++x)
                *image.pixel_address(x, 0) = 0x01010101u * (200u >> (x % 9));
        } else if (c.pattern == 4) {
            ASSERT_TRUE(load_png(
                file_bytes(source_data_folder() + "/bb_cards/templates/kvrn13/images/frame_all_star.png"), &image));
        }
        const BYTES png = png_of(image);
        EXPECT_EQ(hash(png), c.expected) << std::hex << hash(png);
        if (c.pattern == 5 && c.width > 2 && c.height >= 6) {
            // Every filter is chosen for some row.
            const size_t stride = static_cast<size_t>(image.width) * 4 + 1;
            const BYTES rows = inflated_rows(png, stride * static_cast<size_t>(image.height));
            ASSERT_EQ(rows.size(), stride * static_cast<size_t>(image.height));
            std::set<uint8_t> filters;
            for (size_t at = 0; at < rows.size(); at += stride)
                filters.insert(rows[at]);
            EXPECT_EQ(filters.size(), 5u);
        }
    }
}
