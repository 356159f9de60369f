// picture_files_test.cpp - a kept PNG decoding, copied or lent, gives what a
// fresh read of the file gives, whatever became of the file since, and
// decodes only when the file's bytes changed; the check of a file's chunks
// refuses only what decoding refuses.
#include "faces/picture_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/png_bytes.h"
#include "support/test_home.h"

namespace fs = std::filesystem;

namespace {

// What became of the file before a read.
enum class FILE_STEP { RED, SAME_RED, BLUE, WIDE_BLUE, SPOILT, REMOVED, RED_AGAIN, REWRITTEN_RED };

class KeptPngTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        const std::string root = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        for (FOLDER *folder : {&first, &second}) {
            const std::string path = root + (folder == &first ? "/first" : "/second");
            fs::create_directories(path);
            ASSERT_TRUE(folder->set_from_existing_path(path.c_str()));
        }
    }
    static void write_picture(const FOLDER &folder, uint32_t colour, int width)
    {
        IMAGE picture(static_cast<int16_t>(width), 4);
        picture.fill(colour, true);
        // A pixel of its own shows a picture read shifted or cut.
        picture.set_pixel(1, 2, 0x80123456u);
        ASSERT_TRUE(picture.save_png_file(folder, "pattern.png"));
    }
    // The kept read against a fresh one: the same answer and the same
    // pixels, every one.
    static void expect_as_fresh(const FOLDER &folder, const char *what)
    {
        IMAGE kept, fresh;
        const bool kept_read = read_kept_png_picture(folder, "pattern.png", &kept);
        ASSERT_EQ(kept_read, read_png_picture(folder, "pattern.png", &fresh)) << what;
        // The lent picture follows the file as the copy does, and decodes
        // nothing the copy's read did not.
        const size_t before = kept_png_decodings();
        const IMAGE *lent = lend_kept_png_picture(folder, "pattern.png");
        ASSERT_EQ(lent != nullptr, kept_read) << what;
        if (!kept_read)
            return;
        EXPECT_EQ(kept_png_decodings(), before) << what;
        for (const IMAGE *read : {static_cast<const IMAGE *>(&kept), lent}) {
            ASSERT_EQ(read->width, fresh.width) << what;
            ASSERT_EQ(read->height, fresh.height) << what;
            for (int16_t y = 0; y < fresh.height; ++y)
                for (int16_t x = 0; x < fresh.width; ++x)
                    ASSERT_EQ(read->get_pixel(x, y), fresh.get_pixel(x, y)) << what << " at " << x << "," << y;
        }
    }

    FOLDER first, second;
};

TEST_F(KeptPngTest, ReadsAsTheFileIsAndDecodesOnlyChangedBytes)
{
    const struct {
        FILE_STEP step;
        bool decoded;
        const char *what;
    } cases[] = {
        {FILE_STEP::RED, true, "a new file"},
        {FILE_STEP::SAME_RED, false, "the same bytes again"},
        {FILE_STEP::BLUE, true, "rewritten at once to the same size"},
        {FILE_STEP::WIDE_BLUE, true, "rewritten to another size"},
        {FILE_STEP::SPOILT, true, "no picture any more"},
        {FILE_STEP::REMOVED, false, "gone"},
        {FILE_STEP::RED_AGAIN, true, "back to its first bytes"},
        {FILE_STEP::REWRITTEN_RED, false, "written again with the same bytes"},
    };
    const std::string path = first.native_path("pattern.png");
    for (const auto &c : cases) {
        switch (c.step) {
        case FILE_STEP::RED:
        case FILE_STEP::RED_AGAIN:
        case FILE_STEP::REWRITTEN_RED: write_picture(first, 0xFFD02020u, 6); break;
        case FILE_STEP::SAME_RED: break;
        case FILE_STEP::BLUE: write_picture(first, 0xFF2040D0u, 6); break;
        case FILE_STEP::WIDE_BLUE: write_picture(first, 0xFF2040D0u, 9); break;
        case FILE_STEP::SPOILT: std::ofstream(path, std::ios::trunc) << "not a picture"; break;
        case FILE_STEP::REMOVED: fs::remove(path); break;
        }
        const size_t before = kept_png_decodings();
        expect_as_fresh(first, c.what);
        EXPECT_EQ(kept_png_decodings() > before, c.decoded) << c.what;
    }
    // A file of the same name in another folder is its own file, kept
    // beside the first.
    write_picture(first, 0xFFD02020u, 6);
    write_picture(second, 0xFF20A040u, 6);
    expect_as_fresh(second, "the other folder's file");
    const size_t before = kept_png_decodings();
    expect_as_fresh(first, "the first folder's file once more");
    expect_as_fresh(second, "the other folder's file once more");
    EXPECT_EQ(kept_png_decodings(), before);
}

// A release lets go of the pictures not read since the one before: the
// file read in between stays decoded, the other is decoded again, and both
// still read as the files are.
TEST_F(KeptPngTest, AReleaseKeepsOnlyThePicturesReadSinceTheLast)
{
    write_picture(first, 0xFFD02020u, 6);
    write_picture(second, 0xFF20A040u, 6);
    expect_as_fresh(first, "the first file");
    expect_as_fresh(second, "the second file");
    release_unread_kept_pngs();   // both read since the start: both stay
    expect_as_fresh(first, "the first file after the first release");
    release_unread_kept_pngs();   // only the first read since
    size_t before = kept_png_decodings();
    expect_as_fresh(first, "the first file, read lately");
    EXPECT_EQ(kept_png_decodings(), before);
    expect_as_fresh(second, "the second file, let go");
    EXPECT_EQ(kept_png_decodings(), before + 1);
}

// A picture held as runs reads as a fresh decoding: rows repeated, runs
// of one colour, a lone pixel and a varied picture that is not held (each
// read decodes it); a file rewritten to other bytes of the same size is
// decoded afresh. A picture held as it is written is read from its runs at
// once. Read recoloured, each is the fresh decoding filtered.
TEST_F(KeptPngTest, APictureHeldAsRunsReadsAsTheFile)
{
    const auto write = [&](uint32_t stripe, bool varied, bool held_as_written) {
        IMAGE picture(40, 24);
        picture.fill(0xFF102030u, true);
        for (int16_t y = 0; y < 24; ++y)
            for (int16_t x = 0; x < 40; ++x) {
                if (varied)
                    picture.set_pixel(x, y, 0xFF000000u | static_cast<uint32_t>(x * 977 + y * 131) * 2654435761u);
                else if (x % 7 < 2 || x == 39)
                    picture.set_pixel(x, y, stripe);
            }
        if (!varied)
            picture.set_pixel(5, 17, 0x80123456u);   // a row of its own
        ASSERT_TRUE(picture.save_png_file(first, "held.png"));
        if (held_as_written) {
            ASSERT_TRUE(hold_written_png_as_runs(first, "held.png", picture));
        }
    };
    // A recoloured read is the fresh decoding with the colour filter over it.
    const auto expect_recoloured_read = [&](const char *what) {
        static constexpr uint32_t COLOURS[3] = {0xFF8040C0u, 0xFF20A060u, 0xC0C0C0C0u};
        IMAGE recoloured, fresh;
        recoloured.create(3, 3);
        ASSERT_TRUE(read_recoloured_png_held_as_runs(first, "held.png", COLOURS, &recoloured)) << what;
        ASSERT_TRUE(read_png_picture(first, "held.png", &fresh)) << what;
        fresh.apply_colour_filter(COLOURS[0], COLOURS[1], COLOURS[2], false);
        ASSERT_EQ(recoloured.width, fresh.width) << what;
        ASSERT_EQ(recoloured.height, fresh.height) << what;
        for (int16_t y = 0; y < fresh.height; ++y)
            for (int16_t x = 0; x < fresh.width; ++x)
                ASSERT_EQ(recoloured.get_pixel(x, y), fresh.get_pixel(x, y)) << what << " at " << x << "," << y;
    };
    const struct {
        uint32_t stripe;
        bool varied, rewritten, held_as_written, decoded;
        const char *what;
    } cases[] = {
        {0xFFD02020u, false, true, false, true, "a new file"},
        {0xFFD02020u, false, false, false, false, "the same bytes, from its runs"},
        {0xFF20D020u, false, true, false, true, "rewritten to other bytes of the same size"},
        {0xFF20D020u, false, false, false, false, "those bytes again"},
        {0xFF2050D0u, false, true, true, false, "rewritten and held as written"},
        {0xFF2050D0u, false, false, false, false, "held as written, again"},
        {0, true, true, false, true, "a varied picture"},
        {0, true, false, false, true, "the varied picture again, not held"},
        {0, true, true, true, true, "a varied picture held as written, still not held"},
    };
    for (const auto &c : cases) {
        if (c.rewritten)
            write(c.stripe, c.varied, c.held_as_written);
        const size_t before = kept_png_decodings();
        IMAGE held, fresh;
        held.create(3, 3);   // a block of another size is made again
        ASSERT_TRUE(read_png_picture_held_as_runs(first, "held.png", &held)) << c.what;
        EXPECT_EQ(kept_png_decodings() > before, c.decoded) << c.what;
        ASSERT_TRUE(read_png_picture(first, "held.png", &fresh)) << c.what;
        ASSERT_EQ(held.width, fresh.width) << c.what;
        ASSERT_EQ(held.height, fresh.height) << c.what;
        for (int16_t y = 0; y < fresh.height; ++y)
            for (int16_t x = 0; x < fresh.width; ++x)
                ASSERT_EQ(held.get_pixel(x, y), fresh.get_pixel(x, y)) << c.what << " at " << x << "," << y;
        expect_recoloured_read(c.what);
    }
    // Recoloured at its first read, decoded, then from the runs it left.
    write(0xFF40C020u, false, false);
    expect_recoloured_read("a new file, recoloured");
    expect_recoloured_read("that file recoloured again");
    // Held from day to day: the releases of kept decodings leave it.
    write(0xFF2020D0u, false, false);
    IMAGE read;
    ASSERT_TRUE(read_png_picture_held_as_runs(first, "held.png", &read));
    release_unread_kept_pngs();
    release_unread_kept_pngs();
    const size_t before = kept_png_decodings();
    ASSERT_TRUE(read_png_picture_held_as_runs(first, "held.png", &read));
    EXPECT_EQ(kept_png_decodings(), before);
    EXPECT_EQ(read.get_pixel(0, 0), 0xFF2020D0u);
    fs::remove(first.native_path("held.png"));
    IMAGE gone;
    EXPECT_FALSE(read_png_picture_held_as_runs(first, "held.png", &gone));
}

// Every cut and every changed byte of a small picture's file: the check
// refuses exactly what decoding refuses, a changed text included (libpng
// only warns of its CRC). Only image data that does not inflate, its CRC
// made right, passes the check and fails the decoding.
TEST(PngChunks, TheCheckRefusesWhatDecodingRefuses)
{
    IMAGE picture(6, 4);
    picture.fill(0xFFD02020u, true);
    picture.set_pixel(1, 2, 0x80123456u);
    const std::vector<uint8_t> whole = png_bytes_of(&picture);
    ASSERT_GT(whole.size(), 60u);
    IMAGE decoded;
    ASSERT_TRUE(png_chunks_are_whole(whole.data(), whole.size()));
    ASSERT_TRUE(decode_png_bytes(whole, &decoded));
    EXPECT_EQ(decoded.get_pixel(1, 2), 0x80123456u);

    auto expect_agreement = [&](const std::vector<uint8_t> &bytes, const std::string &what) {
        IMAGE read;
        EXPECT_EQ(png_chunks_are_whole(bytes.data(), bytes.size()), decode_png_bytes(bytes, &read)) << what;
    };
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(png_chunks_are_whole(bytes.data(), bytes.size())) << "cut at " << cut;
        expect_agreement(bytes, "cut at " + std::to_string(cut));
    }
    size_t passed = 0;
    for (size_t at = 0; at < whole.size(); ++at)
        for (const uint8_t flip : {uint8_t{0x01}, uint8_t{0x20}, uint8_t{0x80}}) {
            std::vector<uint8_t> bytes = whole;
            bytes[at] ^= flip;
            passed += png_chunks_are_whole(bytes.data(), bytes.size());
            expect_agreement(bytes, "byte " + std::to_string(at) + " ^ " + std::to_string(flip));
        }
    EXPECT_GT(passed, 0u);   // the texts' changes, which both take

    std::vector<uint8_t> spoilt = whole;
    spoil_image_stream(&spoilt);
    ASSERT_NE(spoilt, whole);
    EXPECT_TRUE(png_chunks_are_whole(spoilt.data(), spoilt.size()));
    EXPECT_FALSE(decode_png_bytes(spoilt, &decoded));
}

} // namespace
