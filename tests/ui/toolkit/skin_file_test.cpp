// skin_file_test.cpp - skin.bin of older versions from fixtures, refusal of
// newer and damaged files, and fonts loaded again after reading.
#include "ui/toolkit/skin_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/font.h"
#include "support/test_home.h"
#include "support/truncation.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"

namespace {

std::vector<char> fixture(const char *name)
{
    std::ifstream in(std::string(KVRN_TEST_DATA_DIR) + "/ui/toolkit/data/" + name,
                     std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class SkinFileTest : public TestHomeFixture {
protected:
    void TearDown() override { get_image_cache()->clear(); }

    std::string place(const std::vector<char> &bytes)
    {
        const std::string folder = home.path() + "/skin";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/skin.bin", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return folder;
    }
};

}   // namespace

TEST_F(SkinFileTest, OlderVersionsReadAsTheirLayoutSays)
{
    struct CASE {
        const char *file;
        uint32_t load_flags;
        int32_t s16;
        uint16_t s18;
        uint8_t s5, s31;
        size_t image_count;         // old pages add their own image record
        const char *page_image;
        const char *object_string;  // O14: stored from 26, else O13's text
        int32_t o20;
        bool has_o23;
    };
    const CASE cases[] = {
        {"skin_v14.bin", IMAGE_LOAD_NULL_ON_FAILURE, 10, 0x11, 1, 0, 2, "Page ab", "thirteen",
         -1, false},
        {"skin_v16.bin", IMAGE_LOAD_NULL_ON_FAILURE, 10, 0x11, 1, 0, 2, "Page ab", "thirteen",
         -1, false},
        {"skin_v26.bin", IMAGE_LOAD_CACHE_ONLY, 11, 0x31, 5, 31, 1, "ARROW", "fourteen", 20,
         true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.file);
        WM_DLX_APP_INFO skin;
        ASSERT_TRUE(read_skin_file(&skin, place(fixture(c.file)).c_str()));
        EXPECT_EQ(skin_image_load_flags, c.load_flags);
        EXPECT_EQ(skin.scalars.s1, 1024);
        EXPECT_EQ(skin.scalars.s9, 9);
        EXPECT_EQ(skin.scalars.s16, c.s16);
        EXPECT_EQ(skin.scalars.s18, c.s18);
        EXPECT_EQ(skin.scalars.s5, c.s5);
        EXPECT_EQ(skin.scalars.s30, 30);
        EXPECT_EQ(skin.scalars.s31, c.s31);
        ASSERT_EQ(skin.style_sets.size(), 1u);
        EXPECT_EQ(skin.style_sets[0]->colours[WM_STYLE_SET::FG_COLOUR], 0xFF223344u);
        ASSERT_EQ(skin.fonts.size(), 1u);
        EXPECT_EQ(skin.fonts[0]->folder, "$MYAPPDATA/fonts");
        EXPECT_EQ(skin.fonts[0]->font_id, 255);   // not loaded by reading
        EXPECT_EQ(skin.fonts[0]->stored_font_id, 40);
        EXPECT_EQ(skin.find_colour("ACCENT")->colour, 0xFF2F6F9Fu);
        ASSERT_NE(skin.find_constant("UPPER_AREA_HEIGHT"), nullptr);
        EXPECT_EQ(skin.find_constant("UPPER_AREA_HEIGHT")->value.get_integer(PARAMETER_SLOT::VALUE),
                  24);
        EXPECT_EQ(skin.images.size(), c.image_count);
        ASSERT_EQ(skin.areas.size(), 1u);
        ASSERT_EQ(skin.areas[0].pages.size(), 1u);
        const WM_DLX_PAGE_INFO &page = skin.areas[0].pages[0];
        ASSERT_NE(page.image, nullptr);
        EXPECT_EQ(page.image->name, c.page_image);
        ASSERT_EQ(page.objects.size(), 1u);
        const WM_DLX_OBJECT_INFO &object = page.objects[0];
        EXPECT_EQ(object.o2_kind, 2u);
        EXPECT_EQ(object.o3_text, "caption");
        EXPECT_EQ(object.o11, 11);
        EXPECT_STREQ(object.o14_string.c_str(), c.object_string);
        EXPECT_EQ(object.o15_style, skin.style_sets[0].get());
        EXPECT_EQ(object.o17_text, "seventeen");
        EXPECT_EQ(object.o20, c.o20);
        EXPECT_EQ(object.o23_image != nullptr, c.has_o23);
    }
}

TEST_F(SkinFileTest, NewerShortAndDamagedFilesAreRefused)
{
    WM_DLX_APP_INFO skin;
    EXPECT_FALSE(read_skin_file(&skin, (home.path() + "/nowhere").c_str()));
    EXPECT_FALSE(read_skin_file(&skin, place(fixture("skin_v28.bin")).c_str()));
    EXPECT_EQ(skin.name, "");   // refused before the description
    const std::vector<char> good = fixture("skin_v26.bin");
    const auto reads = [&](size_t cut) {
        const std::vector<char> part(good.begin(), good.begin() + static_cast<long>(cut));
        return read_skin_file(&skin, place(part).c_str());
    };
    EXPECT_EQ(first_cut_that_reads(good.size(), reads, 61), -1);
}

TEST_F(SkinFileTest, FontsLoadedAgainMoveTheirStyleSets)
{
    start_font_system();
    WM_DLX_APP_INFO skin;
    ASSERT_TRUE(read_skin_file(&skin, place(fixture("skin_v26.bin")).c_str()));
    skin.load_fonts();
    const uint8_t slot = skin.fonts[0]->font_id;
    ASSERT_NE(slot, 255);
    EXPECT_TRUE(font_loaded(slot));
    EXPECT_STREQ(font_display_name(slot), "DejaVuSans");
    EXPECT_EQ(skin.style_sets[0]->font_id, slot);   // was the writer's slot 40
}

TEST_F(SkinFileTest, WrittenFileReadsBackTheSame)
{
    WM_DLX_APP_INFO skin;
    skin.add_constant()->name = "X";
    skin.add_colour()->name = "Y";
    const std::string folder = home.path() + "/written";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(write_skin_file(folder.c_str(), &skin));
    EXPECT_FALSE(std::filesystem::exists(folder + "/skin.bin.tmp"));
    WM_DLX_APP_INFO back;
    ASSERT_TRUE(read_skin_file(&back, folder.c_str()));
    EXPECT_EQ(skin_file_version, SKIN_FILE_VERSION);
    EXPECT_NE(back.find_constant("X"), nullptr);
    EXPECT_NE(back.find_colour("Y"), nullptr);
    EXPECT_FALSE(write_skin_file((home.path() + "/missing/folder").c_str(), &skin));
}
