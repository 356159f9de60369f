// frame_image_set_test.cpp - frame image sets: which pieces make a set,
// proportional shrinking, centring, composed-image caching, natural sizes,
// sizes that draw nothing, and a sheet of the default skin's sets.
#include "ui/toolkit/frame_image_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.h"
#include "platform/message.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/toolkit/image_cache.h"

namespace {

// Writes small one-colour PNG pieces to a folder in the test's home, loads them as frame image
// sets by base name, and reads pixels of a target image to see which piece landed where. In the
// nine-piece sets red is the left column, green the middle and blue the right. Files have to be
// written before load(), and the rectangles given to draw() include their right and bottom edges.
// The last test takes the default skin's own images instead and leaves a sheet to look at.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, GREY = 0xFF808080;

class FrameImageSetTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        folder = home.path() + "/pieces";
        std::filesystem::create_directories(folder);
    }
    // The sets are locals of the test bodies, so they are gone before the cache is emptied.
    void TearDown() override { cache.clear(); }

    void piece(const std::string &name, int width, int height, uint32_t colour)
    {
        IMAGE image(static_cast<int16_t>(width), static_cast<int16_t>(height));
        image.fill(colour, true);
        MESSAGE bytes;
        // A failed assertion returns from this helper only; the calling test goes on without the
        // file.
        ASSERT_TRUE(image.write_png(&bytes));
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // written by the time load() reads it.
        std::ofstream(folder + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.bytes()), bytes.size());
    }

    // Sides 10 (left, red) and 20 (right, blue), top and bottom 4, green
    // centre and edges.
    void nine_pieces(const std::string &base)
    {
        for (const char *row : {"top", "mid", "bottom"}) {
            // The rows add up to 4 + 6 + 4 = 14 high and the columns to 10 + 5 + 20 = 35 wide, the
            // natural size checked later.
            const int height = std::string(row) == "mid" ? 6 : 4;
            piece(base + "_" + row + "_left", 10, height, RED);
            piece(base + "_" + row + "_mid", 5, height, GREEN);
            piece(base + "_" + row + "_right", 20, height, BLUE);
        }
    }

    IMAGE_CACHE cache;
    std::string folder;
};

uint32_t at(const IMAGE &image, int x, int y)
{
    return image.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}   // namespace

TEST_F(FrameImageSetTest, WhichPiecesMakeASet)
{
    nine_pieces("nine");
    piece("three_left", 4, 8, RED);
    piece("three_mid", 4, 8, GREEN);
    piece("three_right", 4, 8, BLUE);
    piece("half_left", 4, 8, RED);
    piece("half_mid", 4, 8, GREEN);
    piece("tall_top", 8, 4, RED);
    piece("tall_mid", 8, 4, GREEN);
    piece("tall_bottom", 8, 4, BLUE);
    piece("single", 6, 6, GREY);
    // Eight of the nine pieces are left, which is enough to make this set incomplete.
    std::filesystem::remove(folder + "/nine_bottom_right.png");
    piece("whole_top_left", 2, 2, RED);   // a nine-piece start wins over the rest

    struct CASE {
        const char *base;
        bool complete;
    } const cases[] = {{"three", true},  {"half", false},   {"tall", true},
                       {"single", true}, {"nine", false},   {"nowhere", false},
                       {"whole", false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.base);
        FRAME_IMAGE_SET set(&cache);
        EXPECT_EQ(set.load(c.base, folder.c_str(), 0), c.complete);
    }
    FRAME_IMAGE_SET half(&cache);
    // Returns false for want of a right piece, yet the set keeps what it found.
    half.load("half", folder.c_str(), 0);
    EXPECT_NE(half.piece(FRAME_IMAGE_SET::MID), nullptr);   // found pieces stay
}

TEST_F(FrameImageSetTest, NarrowNinePieceSetShrinksSidesInProportion)
{
    nine_pieces("box");
    FRAME_IMAGE_SET set(&cache);
    ASSERT_TRUE(set.load("box", folder.c_str(), 0));
    IMAGE target(40, 20);
    // Full sides need 10 + 20 = 30 pixels. With 15 they are halved to columns 0 to 4 and 5 to 14,
    // which leaves no room for the centre; the height of 14 is the natural one, so the rows keep
    // their size.
    set.draw(0, 0, 14, 13, false, &target, BLIT_COPY, true);   // 15 wide: sides 5 and 10
    EXPECT_EQ(at(target, 4, 7), RED);
    EXPECT_EQ(at(target, 5, 7), BLUE);
    EXPECT_EQ(at(target, 14, 7), BLUE);
    EXPECT_EQ(at(target, 15, 7), 0u);
    EXPECT_EQ(set.get_natural_width(), 35);    // as loaded, after rescaling
    EXPECT_EQ(set.get_natural_height(), 14);   // current heights

    target.fill(0, true);
    // The sides are back at 10 and 20, with green on columns 10 to 19, so an earlier narrow draw
    // must not leave its halved widths behind.
    set.draw(0, 0, 39, 13, false, &target, BLIT_COPY, true);   // wide again: full sides
    EXPECT_EQ(at(target, 9, 7), RED);
    EXPECT_EQ(at(target, 10, 7), GREEN);
    EXPECT_EQ(at(target, 20, 7), BLUE);
}

TEST_F(FrameImageSetTest, SizesThatDrawNothingAndTinySizesFinish)
{
    nine_pieces("box");
    piece("single", 6, 6, GREY);
    FRAME_IMAGE_SET nine(&cache), one(&cache);
    ASSERT_TRUE(nine.load("box", folder.c_str(), 0));
    ASSERT_TRUE(one.load("single", folder.c_str(), 0));
    IMAGE target(20, 20);
    // Edges are inclusive, so these are 4 - 5 + 1 = 0 wide, then 0 high, then -14 both ways.
    const int rectangles[][4] = {{5, 5, 4, 9}, {5, 5, 9, 4}, {5, 5, -10, -10}};
    for (const auto &r : rectangles) {
        nine.draw(r[0], r[1], r[2], r[3], true, &target, BLIT_COPY, false);
        one.draw(r[0], r[1], r[2], r[3], true, &target, BLIT_COPY, false);
    }
    // Checked before the tiny sizes below, which do paint and set the dirty rectangle.
    EXPECT_FALSE(target.dirty_rect_is_set());
    // Sides that shrink to nothing leave zero-size pieces, which are skipped.
    for (int size = 1; size <= 3; ++size)
        nine.draw(0, 0, size - 1, size - 1, false, &target, BLIT_COPY, true);
    EXPECT_TRUE(target.dirty_rect_is_set());
}

TEST_F(FrameImageSetTest, OnePieceIsCentredOrStretched)
{
    piece("dot", 4, 4, RED);
    FRAME_IMAGE_SET set(&cache);
    ASSERT_TRUE(set.load("dot", folder.c_str(), 0));
    IMAGE target(10, 10);
    // (10 - 4) / 2 = 3, so the dot covers pixels 3 to 6 each way.
    set.draw(0, 0, 9, 9, false, &target, BLIT_COPY, true);
    EXPECT_EQ(at(target, 2, 2), 0u);
    EXPECT_EQ(at(target, 3, 3), RED);
    EXPECT_EQ(at(target, 6, 6), RED);
    EXPECT_EQ(at(target, 7, 7), 0u);
    EXPECT_TRUE(set.is_opaque_at(3, 3, 10, 10));
    EXPECT_FALSE(set.is_opaque_at(1, 1, 10, 10));
    set.draw(0, 0, 9, 9, true, &target, BLIT_COPY, true);
    EXPECT_EQ(at(target, 0, 0), RED);
    EXPECT_EQ(at(target, 9, 9), RED);
}

TEST_F(FrameImageSetTest, ComposedDrawingIsMadeOncePerSizeAndPiecesShared)
{
    nine_pieces("box");
    FRAME_IMAGE_SET first(&cache), second(&cache);
    ASSERT_TRUE(first.load("box", folder.c_str(), 0));
    const int32_t loads = cache.file_loads();
    ASSERT_TRUE(second.load("box", folder.c_str(), 0));
    EXPECT_EQ(cache.file_loads(), loads);   // the second set shares the pieces
    EXPECT_EQ(second.piece(FRAME_IMAGE_SET::TOP_LEFT), first.piece(FRAME_IMAGE_SET::TOP_LEFT));

    IMAGE target(100, 60);
    first.draw(0, 0, 59, 29, false, &target, BLIT_BLEND, false);
    // Also 60 x 30, so the image composed above is used again at a new place. The first draw ends
    // at row 29, so red at row 30 can only come from this one.
    first.draw(10, 20, 69, 49, false, &target, BLIT_BLEND, false);
    EXPECT_EQ(first.compose_count(), 1);
    EXPECT_EQ(at(target, 10, 30), RED);   // the blit of the composed image
    first.draw(0, 0, 49, 29, false, &target, BLIT_BLEND, false);
    EXPECT_EQ(first.compose_count(), 2);
    // The next draw has the same size as the last, so only this mark can cause a third composing.
    first.mark_out_of_date();
    first.draw(0, 0, 49, 29, false, &target, BLIT_BLEND, false);
    EXPECT_EQ(first.compose_count(), 3);
    // A global switch, put back right after the draw so that later tests still cache. With it off,
    // the draw leaves the count at 3.
    frame_image_caching = false;
    first.draw(0, 0, 49, 29, false, &target, BLIT_BLEND, false);
    frame_image_caching = true;
    EXPECT_EQ(first.compose_count(), 3);

    first.release();
    second.release();
    for (int32_t i = 0; i < cache.entry_count(); ++i)   // rescaled copies went with their users
        EXPECT_EQ(cache.entry(i)->flags & IMAGE_ENTRY_TEMPORARY, 0) << i;
}

// Draws every frame image set of the default skin at three sizes onto one
// sheet and writes it beside the test binaries, to be looked at.
TEST_F(FrameImageSetTest, SheetOfTheDefaultSkinSets)
{
    const std::string images = source_data_folder() + "/skins/default/images";
    struct SET {
        const char *base;
        const char *form;
    } const sets[] = {{"button", "nine + shaped overlay"}, {"button_over", "nine"},
                      {"button_highlighted", "nine"},       {"button_accent", "nine"},
                      {"panel", "nine"},                    {"tab", "three + tiled overlay"},
                      {"bar", "three, vertical"},           {"badge", "one + centre overlay"}};
    const int sizes[][2] = {{24, 18}, {90, 30}, {180, 64}};
    // Eight rows of 72, made of at most 64 for a drawing and 8 between, plus a margin. The widest
    // row ends at column 4 + 32 + 98 + 180 - 1 = 313.
    IMAGE sheet(320, 8 * 72 + 8);
    sheet.fill(0xFFE4E6E9, true);
    int y = 4;
    for (const SET &set : sets) {
        SCOPED_TRACE(set.base);
        FRAME_IMAGE_SET frames(&cache);
        ASSERT_TRUE(frames.load(set.base, images.c_str(), 0)) << set.form;
        if (std::string(set.base) == "button") {
            EXPECT_NE(frames.overlay(FRAME_IMAGE_SET::SHAPED_OVERLAY), nullptr);
        }
        int x = 4;
        bool stretch = false;   // one-piece sets: centred, stretched, centred
        for (const auto &size : sizes) {
            // True for the middle size only; comparing addresses tells which entry of sizes this
            // pass is on.
            stretch = !stretch && &size == &sizes[1];
            // The vertical bar swaps the two measures: 24 x 18 becomes 9 wide and 68 high, and the
            // height is then cut to 64.
            const int width = std::string(set.base) == "bar" ? size[1] / 2 : size[0];
            const int height = std::string(set.base) == "bar" ? size[0] * 2 + 20 : size[1];
            // The stretch flag matters for the badge alone; the other sets pass true at every
            // size.
            frames.draw(x, y, x + width - 1, y + std::min(height, 64) - 1,
                        stretch || std::string(set.base) != "badge", &sheet, BLIT_BLEND, false);
            // The sheet's background colour still at the centre would mean the set drew nothing
            // there.
            EXPECT_NE(at(sheet, x + width / 2, y + std::min(height, 64) / 2), 0xFFE4E6E9u)
                << width << " x " << height;
            x += width + 8;
        }
        y += 72;
    }
    MESSAGE png;
    ASSERT_TRUE(sheet.write_png(&png));
    const std::string out = std::string(KVRN_TEST_BINARY_DIR) + "/frame_image_sets.png";
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char *>(png.bytes()), png.size());
    EXPECT_TRUE(std::filesystem::exists(out));
}
