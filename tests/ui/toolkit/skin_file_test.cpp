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

// Returns the raw bytes of one fixture. Binary mode keeps line-ending translation from altering
// them.
std::vector<char> fixture(const char *name)
{
    std::ifstream in(std::string(KVRN_TEST_DATA_DIR) + "/ui/toolkit/data/" + name,
                     std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened gives an
    // empty vector, not an error, so the failure only shows once the bytes are read as a skin.
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Feeds read_skin_file with chosen bytes from a folder below the test home. The image cache is
// shared by the whole process, so it is emptied after each test; otherwise images cached by one
// fixture could answer a lookup in the next.
class SkinFileTest : public TestHomeFixture {
protected:
    void TearDown() override { get_image_cache()->clear(); }

    // Returns the folder, not the file, because read_skin_file looks for skin.bin itself. Every
    // call uses the same folder and replaces the file the previous call left there.
    std::string place(const std::vector<char> &bytes)
    {
        const std::string folder = home.path() + "/skin";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller reads the file. Truncating matters when a shorter file follows a
        // longer one: leftover bytes would complete a cut file.
        std::ofstream(folder + "/skin.bin", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return folder;
    }
};

}   // namespace

TEST_F(SkinFileTest, OlderVersionsReadAsTheirLayoutSays)
{
    // Holds only what differs between the versions; the literals in the loop are the same for all
    // three files. Versions 14 and 16 share one set of expectations, and 26 differs in every
    // column.
    struct CASE {
        const char *file;
        // Expected in the global skin_image_load_flags, which reading a skin sets as a side
        // effect.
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
        // A fresh description per file, so a value a reader fails to fill cannot be covered by the
        // previous version's.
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
        // The sizes are asserted rather than expected because the next lines index element 0. A
        // failed assert leaves the whole test, including the files still to come.
        ASSERT_EQ(skin.style_sets.size(), 1u);
        EXPECT_EQ(skin.style_sets[0]->colours[WM_STYLE_SET::FG_COLOUR], 0xFF223344u);
        ASSERT_EQ(skin.fonts.size(), 1u);
        EXPECT_EQ(skin.fonts[0]->folder, "$MYAPPDATA/fonts");
        EXPECT_EQ(skin.fonts[0]->font_id, 255);   // not loaded by reading
        // The slot number the writer used is kept apart from font_id, so that load_fonts can later
        // find the style sets still naming slot 40 and move them to the new slot.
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
        // Compares addresses: the object must point at the skin's own style set, not at an equal
        // copy.
        EXPECT_EQ(object.o15_style, skin.style_sets[0].get());
        EXPECT_EQ(object.o17_text, "seventeen");
        EXPECT_EQ(object.o20, c.o20);
        EXPECT_EQ(object.o23_image != nullptr, c.has_o23);
    }
}

// Before the named lists: the area follows the scalar block, its objects are
// in the legacy form (a button holding a label), and S9 ends the file.
TEST_F(SkinFileTest, LegacyVersionsReadTheirAreasAndObjects)
{
    // Both versions hold the same content, except that version 7 also stores o17_text and the font
    // id and size of the styles. For version 5 these stay at their defaults: empty text, 255 and
    // -1.
    for (const bool is_v7 : {false, true}) {
        SCOPED_TRACE(is_v7 ? "version 7" : "version 5");
        WM_DLX_APP_INFO skin;
        ASSERT_TRUE(read_skin_file(&skin, place(fixture(is_v7 ? "skin_v7.bin" : "skin_v5.bin")).c_str()));
        EXPECT_EQ(skin.name, is_v7 ? "old skin v7" : "old skin v5");
        EXPECT_EQ(skin.scalars.s30, 30);
        EXPECT_EQ(skin.scalars.s9, 9);
        EXPECT_EQ(skin.style_b.colours[WM_STYLE_SET::BG_COLOUR], 0xFF200000u);
        EXPECT_EQ(skin.style_d.colours[WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR], 0xFF200007u);
        EXPECT_TRUE(skin.style_sets.empty() && skin.fonts.empty() && skin.colours.empty());
        ASSERT_EQ(skin.areas.size(), 1u);
        const WM_DLX_AREA_INFO &area = skin.areas[0];
        EXPECT_EQ(area.name, "main");
        EXPECT_EQ(area.bottom, 768);
        EXPECT_EQ(area.value, 2);
        ASSERT_EQ(area.pages.size(), 1u);
        EXPECT_EQ(area.pages[0].image, skin.find_image("Page ab"));
        // Needed beside the comparison above, which would also hold if the page had no image and
        // the lookup found none.
        ASSERT_NE(area.pages[0].image, nullptr);
        EXPECT_EQ(area.pages[0].image->file_name, "page.png");
        ASSERT_EQ(area.pages[0].objects.size(), 1u);

        const WM_DLX_OBJECT_INFO &button = area.pages[0].objects[0];
        EXPECT_EQ(button.o2_kind, 2u);
        EXPECT_EQ(button.o3_text, "caption");
        EXPECT_EQ(button.o6_text, "six");
        EXPECT_EQ(button.o7, 7);
        EXPECT_EQ(button.o11, 11);
        EXPECT_EQ(button.o13_text, "thirteen");
        EXPECT_EQ(button.o17_text, is_v7 ? "seventeen" : "");
        EXPECT_EQ(button.o18, 0);
        ASSERT_NE(button.o12_style, nullptr);
        const WM_STYLE_SET &button_style = *button.o12_style;
        EXPECT_EQ(button_style.shading_type, 3);
        EXPECT_EQ(button_style.colours[WM_STYLE_SET::BG_COLOUR], 0xFF010101u);
        EXPECT_EQ(button_style.colours[WM_STYLE_SET::ACTIVE_COLOUR], 0xFF040404u);
        EXPECT_EQ(button_style.colours[WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR], 0xFF060606u);
        // F = 0x1 | 0x10 | 0x200 | 0x1000 | 0x100000, shading flags 0xF, B set.
        EXPECT_EQ(button_style.drawing_flags, 0x40u | 0x5u | 0x1u | 0x10000u);
        // The legacy flags end up spread over two words: the drawing flags combine to 0x10045 (0x1
        // is already part of 0x5) and the extended flags to 0x6.
        EXPECT_EQ(button_style.extended_flags, 0x4u | 0x2u);
        EXPECT_EQ(button_style.shading_flags, 0xF);
        EXPECT_EQ(button_style.image_filename, "ok_button");
        EXPECT_EQ(button_style.image_folder, "$DATA/buttons");
        EXPECT_EQ(button_style.font_id, is_v7 ? 40 : 255);
        EXPECT_EQ(button_style.font_y_sz, is_v7 ? 14 : -1);

        // The label must hang below its button as a child, not beside it in the page's list, which
        // was checked above to hold one object.
        ASSERT_EQ(button.children.size(), 1u);
        const WM_DLX_OBJECT_INFO &label = button.children[0];
        EXPECT_EQ(label.o2_kind, 16u);
        EXPECT_EQ(label.o13_text, "label text");
        ASSERT_NE(label.o12_style, nullptr);
        EXPECT_EQ(label.o12_style->colours[WM_STYLE_SET::FADING_COLOUR], 0xFF0C0C0Cu);
        EXPECT_EQ(label.o12_style->drawing_flags, 0x3u | 0x400u);
        EXPECT_EQ(label.o12_style->font_id, is_v7 ? 41 : 255);

        // Written as today's version, the legacy objects and their button
        // image folder come back.
        const std::string written = home.path() + "/rewritten";
        // write_skin_file does not create its folder; it returns false when the folder is missing.
        std::filesystem::create_directories(written);
        ASSERT_TRUE(write_skin_file(written.c_str(), &skin));
        WM_DLX_APP_INFO back;
        ASSERT_TRUE(read_skin_file(&back, written.c_str()));
        ASSERT_EQ(back.areas.size(), 1u);
        ASSERT_EQ(back.areas[0].pages.size(), 1u);
        ASSERT_EQ(back.areas[0].pages[0].objects.size(), 1u);
        const WM_DLX_OBJECT_INFO &again = back.areas[0].pages[0].objects[0];
        ASSERT_NE(again.o12_style, nullptr);
        EXPECT_EQ(again.o12_style->image_folder, "$DATA/buttons");
        EXPECT_EQ(again.o12_style->drawing_flags, button_style.drawing_flags);
        ASSERT_EQ(again.children.size(), 1u);
        EXPECT_EQ(again.children[0].o13_text, "label text");
        EXPECT_EQ(back.areas[0].pages[0].image, back.find_image("Page ab"));
    }
}

TEST_F(SkinFileTest, NewerShortAndDamagedFilesAreRefused)
{
    // One description serves all the refused reads, so each attempt also starts from whatever the
    // failed one before it left behind.
    WM_DLX_APP_INFO skin;
    EXPECT_FALSE(read_skin_file(&skin, (home.path() + "/nowhere").c_str()));
    EXPECT_FALSE(read_skin_file(&skin, place(fixture("skin_v28.bin")).c_str()));
    EXPECT_EQ(skin.name, "");   // refused before the description
    const std::vector<char> good = fixture("skin_v26.bin");
    // Writes the first cut bytes as skin.bin and tells whether they read. The whole file does
    // read, as the first test shows, so only cuts shorter than it can give the expected -1.
    const auto reads = [&](size_t cut) {
        const std::vector<char> part(good.begin(), good.begin() + static_cast<long>(cut));
        return read_skin_file(&skin, place(part).c_str());
    };
    EXPECT_EQ(first_cut_that_reads(good.size(), reads, 61), -1);
}

TEST_F(SkinFileTest, FontsLoadedAgainMoveTheirStyleSets)
{
    // Must come before load_fonts, which needs a running font system to get a slot.
    start_font_system();
    WM_DLX_APP_INFO skin;
    ASSERT_TRUE(read_skin_file(&skin, place(fixture("skin_v26.bin")).c_str()));
    skin.load_fonts();
    const uint8_t slot = skin.fonts[0]->font_id;
    // 255 marks a font that is not loaded, so the checks below would have no slot to ask about.
    ASSERT_NE(slot, 255);
    EXPECT_TRUE(font_loaded(slot));
    EXPECT_STREQ(font_display_name(slot), "DejaVuSans");
    EXPECT_EQ(skin.style_sets[0]->font_id, slot);   // was the writer's slot 40
}

TEST_F(SkinFileTest, WrittenFileReadsBackTheSame)
{
    WM_DLX_APP_INFO skin;
    // Replaces the numbered name that add_constant gives a new record.
    skin.add_constant()->name = "X";
    skin.add_colour()->name = "Y";
    const std::string folder = home.path() + "/written";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(write_skin_file(folder.c_str(), &skin));
    EXPECT_FALSE(std::filesystem::exists(folder + "/skin.bin.tmp"));
    WM_DLX_APP_INFO back;
    ASSERT_TRUE(read_skin_file(&back, folder.c_str()));
    // A global set by the last read, so it is checked only after reading back.
    EXPECT_EQ(skin_file_version, SKIN_FILE_VERSION);
    EXPECT_NE(back.find_constant("X"), nullptr);
    EXPECT_NE(back.find_colour("Y"), nullptr);
    // A missing parent folder is reported as a failure, not created.
    EXPECT_FALSE(write_skin_file((home.path() + "/missing/folder").c_str(), &skin));
}
