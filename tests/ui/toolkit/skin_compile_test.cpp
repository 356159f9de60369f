// skin_compile_test.cpp - compiling a small skin: subfolders walked, records
// named by files and keys, style sets read from their settings, fonts
// loaded, the image cache's stream form and rescaled copies, and a compiled
// skin that a failed file call leaves as it was.
#include "ui/toolkit/skin_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/message.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/truncation.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Creates the missing folders first, as opening a stream does not, and replaces a file that is
// already there. Binary mode keeps line ends as given.
void write_text(const std::string &path, const std::string &text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Encodes the picture in memory and then writes the bytes. A failed assertion leaves only this
// helper; the calling test runs on.
void write_png(const std::string &path, int width, int height, uint32_t colour)
{
    IMAGE image(static_cast<int16_t>(width), static_cast<int16_t>(height));
    image.fill(colour, true);
    MESSAGE bytes;
    ASSERT_TRUE(image.write_png(&bytes));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.bytes()), bytes.size());
}

// Writes a small skin source tree into the test home: fonts, style sets, constants, colours and
// images, some in subfolders, so that each kind of record has a source with known values.
class SkinCompileTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // Comes first, since compiling the skin loads its fonts.
        start_font_system();
        folder = home.path() + "/tiny";
        const std::string fonts = source_data_folder() + "/fonts/";
        // Makes both font folders in one call; copy_file creates none itself.
        fs::create_directories(folder + "/fonts/more");
        // One name with both endings, and one in a subfolder.
        fs::copy_file(fonts + "DejaVuSans.ttf", folder + "/fonts/Plain.ttf");
        // The same font data under the other ending, which gives two records with one name.
        fs::copy_file(fonts + "DejaVuSans.ttf", folder + "/fonts/Plain.otf");
        fs::copy_file(fonts + "DejaVuSans-Bold.ttf", folder + "/fonts/more/Strong.ttf");
        // A key stands on its own line and its value on the next, after a tab. This set has a
        // name, a font given by name, two flags and only the left gap.
        write_text(folder + "/style_sets/a.ss",
                   "# a comment\nname\n\tbutton\nfont_name\n\tStrong\nfg_colour\n\t#FF102030\n"
                   "ssf_draw_border\n\t1\nssef_te_password\n\t1\nborder_left_gap\n\t6\n");
        write_text(folder + "/style_sets/deeper/b.ss", "fg_colour\n\t#FF000000\n");
        // One number and one word, to show that a constant can hold either.
        write_text(folder + "/constants/sizes.cfg", "UPPER_AREA_HEIGHT\n\t24\nWORD\n\tabc\n");
        write_text(folder + "/colours/deep/er/red.cfg", "RED\n\t#FF0000\n");
        fs::create_directories(folder + "/images");
        write_png(folder + "/images/dot.png", 3, 2, 0xFF00FF00);
        // The second key has an empty value: it still gets a record, but no image.
        write_text(folder + "/images/list.cfg", "DOT\n\tdot.png\nNONE\n\t\n");
    }
    // The shared cache outlives the test, so its images are dropped here.
    void TearDown() override { get_image_cache()->clear(); }

    std::string folder;
};

}   // namespace

TEST_F(SkinCompileTest, RecordsComeFromFilesKeysAndSubfolders)
{
    WM_DLX_APP_INFO skin;
    compile_skin(&skin, folder.c_str(), nullptr);

    ASSERT_EQ(skin.fonts.size(), 3u);
    EXPECT_EQ(skin.fonts[0]->name, "Plain");
    EXPECT_EQ(skin.fonts[1]->name, "Plain");   // .ttf and .otf both kept
    EXPECT_EQ(skin.find_font("Plain")->name, "Plain");
    const WM_DLX_FONT_INFO *strong = skin.find_font("Strong");
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->file_name, "Strong.ttf");
    ASSERT_NE(strong->font_id, 255);
    EXPECT_TRUE(font_loaded(strong->font_id));

    ASSERT_EQ(skin.style_sets.size(), 2u);
    const WM_STYLE_SET *button = skin.find_style_set("button");
    ASSERT_NE(button, nullptr);
    // The source gives the font by name; the compiled set holds the id of the loaded font.
    EXPECT_EQ(button->font_id, strong->font_id);
    EXPECT_EQ(button->colours[WM_STYLE_SET::FG_COLOUR], 0xFF102030u);
    // The two flag settings end up in different fields, the border in the drawing flags and the
    // password one in the extended flags.
    EXPECT_EQ(button->drawing_flags, SSF_DRAW_BORDER);
    EXPECT_EQ(button->extended_flags, 0x800u);
    EXPECT_EQ(button->border_left_gap, 6);
    // A gap that the source does not mention stays at -1.
    EXPECT_EQ(button->border_right_gap, -1);
    // A set without a name gets one from its position, here the second.
    EXPECT_NE(skin.find_style_set("Style Set 2"), nullptr);   // no name of its own

    EXPECT_EQ(skin.find_constant("UPPER_AREA_HEIGHT")->value.get_integer(PARAMETER_SLOT::VALUE),
              24);
    EXPECT_STREQ(skin.find_constant("WORD")->value.get_text(), "abc");
    ASSERT_EQ(skin.colours.size(), 1u);
    // Six digits leave out the alpha, which is filled in as FF: #FF0000 becomes 0xFFFF0000.
    EXPECT_EQ(skin.find_colour("RED")->colour, 0xFFFF0000u);
    const WM_DLX_IMAGE_INFO *dot = skin.find_image("DOT");
    ASSERT_TRUE(dot && dot->image);
    EXPECT_EQ(dot->image->width, 3);
    EXPECT_EQ(dot->folder, folder + "/images");   // outside every root: kept as it is
    EXPECT_EQ(skin.find_image("NONE")->image, nullptr);
}

TEST_F(SkinCompileTest, WrittenSkinReadsBackListForList)
{
    // Declared outside the block, so the bytes outlive the skin they were written from.
    MESSAGE compiled;
    {
        WM_DLX_APP_INFO skin;
        compile_skin(&skin, folder.c_str(), nullptr);
        ASSERT_TRUE(write_skin_file(folder.c_str(), &skin));
        ASSERT_TRUE(skin.put_to_data_device(&compiled));
    }   // its fonts are given back, as at the end of a run

    WM_DLX_APP_INFO back;
    ASSERT_TRUE(read_skin_file(&back, folder.c_str()));
    // Reading the file and loading the fonts are separate steps; the fonts follow here before the
    // skin is written out again.
    back.load_fonts();
    MESSAGE read;
    ASSERT_TRUE(back.put_to_data_device(&read));
    // The sizes must agree first, or the comparison below could read past the shorter buffer.
    ASSERT_EQ(read.size(), compiled.size());
    EXPECT_EQ(std::memcmp(read.bytes(), compiled.bytes(), static_cast<size_t>(read.size())), 0);
    EXPECT_EQ(back.find_image("DOT")->image->width, 3);   // from the file's image cache
}

TEST_F(SkinCompileTest, SkinWithoutSourcesStillWritesAValidFile)
{
    // A folder with no sources at all gives empty lists, and the file written from them must still
    // read back.
    const std::string empty = home.path() + "/empty";
    fs::create_directories(empty);
    WM_DLX_APP_INFO skin;
    compile_skin(&skin, empty.c_str(), nullptr);
    ASSERT_TRUE(write_skin_file(empty.c_str(), &skin));
    WM_DLX_APP_INFO back;
    EXPECT_TRUE(read_skin_file(&back, empty.c_str()));
    EXPECT_TRUE(back.style_sets.empty() && back.fonts.empty() && back.images.empty());
}

TEST_F(SkinCompileTest, ImageCacheSharesRescalesAndStreams)
{
    IMAGE_CACHE cache;
    const std::string images = folder + "/images";
    // Each get_image() hands out a reference that has to be released later, also when it returns
    // an image that is already loaded. The two calls here load the file once.
    IMAGE *first = cache.get_image(images.c_str(), "dot.png", 0);
    IMAGE *again = cache.get_image(images.c_str(), "dot.png", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(cache.file_loads(), 1);
    EXPECT_EQ(cache.find_image(images.c_str(), "missing.png", 0), nullptr);
    EXPECT_EQ(cache.get_image(images.c_str(), "missing.png", IMAGE_LOAD_CACHE_ONLY), nullptr);

    IMAGE *slot = first;
    // Puts the 6 by 4 copy into the slot in place of the original; the slot's reference moves with
    // it, so the caller does not release the old image.
    cache.get_resized(&slot, 6, 4, false);
    ASSERT_NE(slot, first);
    EXPECT_EQ(slot->width, 6);
    EXPECT_EQ(slot->cache_entry->sizes[0], 6);
    EXPECT_EQ(slot->cache_entry->sizes[2], 3);   // the size as loaded
    IMAGE *shared = again;
    cache.get_resized(&shared, 6, 4, false);
    EXPECT_EQ(shared, slot);                     // one copy per size
    // Both earlier references have moved to the copies by now, but the cache still has the
    // original, so a new reference can be taken.
    IMAGE *own = cache.add_reference(first);
    cache.get_resized(&own, 6, 4, true);
    EXPECT_NE(own, slot);                        // a private copy
    IMAGE *unchanged = cache.add_reference(first);
    // A width of -1 asks for no rescaling, and the slot keeps its image.
    cache.get_resized(&unchanged, -1, 4, false);
    EXPECT_EQ(unchanged, first);

    MESSAGE stream;
    ASSERT_TRUE(cache.put_to_data_device(&stream));
    // Writing leaves the position at the end, and reading has to start at the front.
    stream.rewind();
    IMAGE_CACHE back;
    ASSERT_TRUE(back.get_from_data_device(&stream));
    ASSERT_EQ(back.entry_count(), 1);   // rescaled copies and misses are not written
    EXPECT_EQ(back.entry(0)->file_name, "dot.png");
    EXPECT_NE(back.get_image(images.c_str(), "dot.png", IMAGE_LOAD_CACHE_ONLY), nullptr);
    // Tells whether the stream's first cut bytes are accepted. Each try gets a new cache, so
    // nothing read from an earlier piece remains.
    const auto reads = [&](size_t cut) {
        MESSAGE part(stream.bytes(), static_cast<int32_t>(cut));
        IMAGE_CACHE damaged;
        return damaged.get_from_data_device(&part);
    };
    // -1 means that no shortened stream tried was accepted.
    EXPECT_EQ(first_cut_that_reads(static_cast<size_t>(stream.size()), reads, 97), -1);

    // In use while cleared: dropped when the last user lets go.
    cache.clear();
    EXPECT_GT(cache.entry_count(), 0);
    // The two first references went into the rescaled slots.
    for (IMAGE *image : {slot, shared, own, unchanged})
        cache.release_image(image);
    // Four references are given back: two on the shared copy, one on the private copy and one on
    // the original. With the last of them gone no entry is left.
    EXPECT_EQ(cache.entry_count(), 0);
}

// Fonts and images are left out: a font or image that cannot be read is
// passed over as a damaged one is, so only the settings sources and
// skin.bin carry the promise.
TEST_F(SkinCompileTest, EveryFailedFileCallKeepsTheCompiledSkin)
{
    const std::string skin_folder = home.path() + "/faults";
    write_text(skin_folder + "/style_sets/a.ss", "name\n\tbutton\nfg_colour\n\t#FF102030\n");
    write_text(skin_folder + "/style_sets/deeper/b.ss", "fg_colour\n\t#FF000000\n");
    write_text(skin_folder + "/constants/sizes.cfg", "UPPER_AREA_HEIGHT\n\t24\nWORD\n\tabc\n");
    write_text(skin_folder + "/colours/deep/er/red.cfg", "RED\n\t#FF0000\n");
    write_text(skin_folder + "/images/list.cfg", "GONE\n\tmissing.png\n");
    const std::string compiled = skin_folder + "/" + SKIN_FILE_NAME;
    // Puts the folder back to its starting state before each build: no temporary file left from a
    // failed write, and a known old text in place of the compiled skin.
    const auto prepare = [&] {
        std::remove((compiled + ".tmp").c_str());
        write_text(compiled, "the skin compiled before");
    };
    // True only if both compiling and writing succeed; after a failed compile nothing is written.
    const auto build = [&] {
        WM_DLX_APP_INFO skin;
        return compile_skin(&skin, skin_folder.c_str(), nullptr)
            && write_skin_file(skin_folder.c_str(), &skin);
    };
    prepare();
    ASSERT_TRUE(build());
    // The folder after a build without faults. It is taken before prepare() puts the old text
    // back, and the second snapshot then records the state that a failed build must leave.
    const FOLDER_SNAPSHOT done = snapshot_folder(skin_folder);
    prepare();
    const FOLDER_SNAPSHOT before = snapshot_folder(skin_folder);
    int failures = 0;
    // After each fault the whole folder must match one of the two snapshots, so a half-written
    // skin or a forgotten temporary file shows up as well.
    check_each_file_fault(prepare, build, [&](bool ok, const FILE_FAULT &) {
        failures += !ok;
        EXPECT_EQ(snapshot_folder(skin_folder), ok ? done : before);
    });
    // If no fault had made a build fail, the old state would never have been compared.
    EXPECT_GT(failures, 0);
    WM_DLX_APP_INFO back;
    // The last run may have left the old text in the file, so the good bytes are put back from the
    // snapshot before reading.
    write_file_text(compiled, done.at(SKIN_FILE_NAME));
    ASSERT_TRUE(read_skin_file(&back, skin_folder.c_str()));
    EXPECT_EQ(back.style_sets.size(), 2u);
}
