// skin_loader_test.cpp - the default skin: compiled, loaded again the same,
// drawn in its own fonts after a restart, rebuilt when out of date, and the
// lookups with their fallbacks.
#include "ui/game/skin_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/message.h"
#include "platform/vond_string.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin_file.h"
#include "ui/toolkit/widget_images.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

// Compiles a copy of the default skin in a temporary installed folder, loads it again and checks
// what the loader says about where it came from. The loader keeps its result in globals such as
// current_skin and the image cache, so restart() empties them whenever a test wants the next load
// to go to disk. last_skin_location() then tells a compile from a read of skin.bin. Damaged, moved
// and incomplete skin folders are put through the same load.
int progress_calls = 0;
int progress_argument = 0;
void count_progress(int argument)
{
    ++progress_calls;
    progress_argument = argument;
}

// An installed data folder of its own: a copy of the default skin beside the
// shipped fonts, so compiling never writes into the source tree.
class SkinLoaderTest : public TestHomeFixture {
protected:
    // The folders and sources must be in place and $MYAPPDATA must point at them before a test
    // loads a skin, as the loader finds the default skin through that root.
    void SetUp() override
    {
        start_font_system();
        installed = home.path() + "/installed";
        skin_folder = installed + "/skins/default";
        fs::create_directories(installed + "/skins");
        copy_skin_sources(skin_folder);
        // The skin is copied because skin.bin is written beside its sources; the fonts are only
        // linked.
        fs::create_directory_symlink(source_data_folder() + "/fonts",
                                     installed + "/fonts");
        FOLDER installed_folder;
        ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
        set_custom_folder_root("$MYAPPDATA", installed_folder);
        progress_calls = 0;
    }

    void TearDown() override
    {
        // The skin and the image cache are globals that outlive the fixture, so they are emptied
        // here before the next test starts.
        restart();
    }

    // What a new process starts from: no skin, no cached images, and the
    // fonts the last run loaded given back.
    void restart()
    {
        free_current_skin();
        get_image_cache()->clear();
    }

    // Writes the current skin into a message and copies the bytes out, since the message ends with
    // the function. Two skins can then be compared whole with one ==. A skin must be loaded.
    static std::vector<uint8_t> description_bytes()
    {
        MESSAGE device;
        EXPECT_TRUE(current_skin->put_to_data_device(&device));
        return std::vector<uint8_t>(device.bytes(), device.bytes() + device.size());
    }

    std::string installed, skin_folder;
};

IMAGE *render(const char *style_name)
{
    // Static, so the returned pointer stays valid, but the next call paints over the same image.
    // Copy the result with pixels_of() before rendering again.
    static IMAGE image(200, 30);
    image.fill(0xFFFFFFFF, true);
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    render_text(&image, 2, 2, 0xFF000000, COLOUR_INVISIBLE, COLOUR_INVISIBLE, style->font_id,
                style->font_x_sz, style->font_y_sz, "Pennant 1927", -1, false, -1, 0.0);
    return &image;
}

std::vector<uint32_t> pixels_of(const IMAGE *image)
{
    std::vector<uint32_t> pixels;
    // Row by row from the top, so equal vectors mean equal pictures for images of the same size.
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(image->get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    return pixels;
}

}   // namespace

TEST_F(SkinLoaderTest, DefaultSkinCompilesWithEveryNameThePagesUse)
{
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, count_progress, 7));
    EXPECT_TRUE(last_skin_location().was_compiled);
    EXPECT_EQ(last_skin_location().binary_folder, skin_folder);
    EXPECT_TRUE(fs::exists(skin_folder + "/skin.bin"));
    EXPECT_GT(progress_calls, 0);
    // The 7 given to the load must reach the callback unchanged.
    EXPECT_EQ(progress_argument, 7);
    // The load must not leave its callback installed, or later work could report progress to a
    // caller that has finished.
    EXPECT_EQ(skin_progress_callback, nullptr);

    for (const char *name : SKIN_STYLE_SET_NAMES)
        EXPECT_NE(current_skin->find_style_set(name), nullptr) << "style set " << name;
    for (const char *name : SKIN_CONSTANT_NAMES)
        EXPECT_NE(current_skin->find_constant(name), nullptr) << "constant " << name;
    for (const char *name : SKIN_COLOUR_NAMES)
        EXPECT_NE(current_skin->find_colour(name), nullptr) << "colour " << name;
    for (const char *name : SKIN_IMAGE_NAMES) {
        const WM_DLX_IMAGE_INFO *image = current_skin->find_image(name);
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_NE(image, nullptr) << "image " << name;
        EXPECT_TRUE(image->image && image->image->has_pixels()) << "image file of " << name;
    }
    // 255 is the id that stands for no font, the same one an unknown font name gives.
    for (const char *name : SKIN_FONT_NAMES)
        EXPECT_NE(get_skin_font_id(name), 255) << "font " << name;
    for (const auto &style : current_skin->style_sets)
        EXPECT_NE(style->font_id, 255) << "font of " << style->name;
    EXPECT_TRUE(get_style_set(nullptr, "button")->frame_set(FRAME_SET_NORMAL));
    // A load also sets the font of the screen image, for text drawn without a style of its own.
    EXPECT_EQ(get_screen_image()->font, get_skin_font_id("LiberationSans-Regular"));
    EXPECT_EQ(get_screen_image()->font_height, 17);
    // Widgets look for their state images in the skin's own images folder.
    EXPECT_EQ(std::string(widget_image_folder()),
              skin_symbolic_folder((skin_folder + "/images").c_str()));
}

TEST_F(SkinLoaderTest, LookupsUseTheirIndexAndFallBack)
{
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    // The first lookup joins "button" and "accent" into "button_accent" and stores the position
    // found in index; the second starts from that position and must give the same style.
    int32_t index = -1;
    EXPECT_EQ(get_style_set("button", "accent", nullptr, &index)->name, "button_accent");
    EXPECT_GE(index, 0);
    EXPECT_EQ(get_style_set("button", "accent", nullptr, &index)->name, "button_accent");
    int32_t wrong = 0;   // a stale index is checked against the name
    EXPECT_EQ(get_style_set(nullptr, "grid", nullptr, &wrong)->name, "grid");
    // An unknown style gives a nameless placeholder with font 255 instead of null, so callers can
    // read its fields without a check.
    const WM_STYLE_SET *missing = get_style_set(nullptr, "no_such_style");
    EXPECT_TRUE(missing->name.empty());
    EXPECT_EQ(missing->font_id, 255);

    EXPECT_EQ(get_style_constant("UPPER_AREA_HEIGHT"), 48);
    EXPECT_EQ(get_style_constant("NO_SUCH_CONSTANT"), 0);
    EXPECT_EQ(get_skin_colour("ACCENT"), 0xFF2F6F9Fu);
    EXPECT_EQ(get_skin_colour("NO_SUCH_COLOUR"), 0u);
    EXPECT_TRUE(get_skin_image("MENU_ARROW_RIGHT")->has_pixels());
    // The same goes for images: an unknown name gives an image without pixels, not null.
    EXPECT_FALSE(get_skin_image("NO_SUCH_IMAGE")->has_pixels());
    EXPECT_EQ(get_skin_font_id("NoSuchFont"), 255);
}

TEST_F(SkinLoaderTest, SecondStartReadsTheSameSkinAndDrawsInItsFonts)
{
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    const std::vector<uint8_t> compiled = description_bytes();
    // Kept as a copy, because the second render below reuses the same static image.
    const std::vector<uint32_t> compiled_text = pixels_of(render("title"));

    restart();
    // restart() gives back what the skin loaded; this drops the remaining fonts too, so a font id
    // that works afterwards was loaded by the second start.
    unload_font(-1);   // a new process has only what it loads itself
    start_font_system();
    progress_calls = 0;
    // Taken after the compile and the restart, so image files read for the first load do not
    // count.
    const int32_t loads_before = get_image_cache()->file_loads();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, count_progress, 0));
    EXPECT_EQ(get_image_cache()->file_loads(), loads_before);   // images came with the file
    EXPECT_FALSE(last_skin_location().was_compiled);
    EXPECT_GT(progress_calls, 0);
    // Comparing the serialised form covers the whole description, including the order of its
    // lists, which the index lookups depend on.
    EXPECT_EQ(description_bytes(), compiled);   // every list, in order
    EXPECT_EQ(skin_image_load_flags, IMAGE_LOAD_CACHE_ONLY);

    const WM_STYLE_SET *title = get_style_set(nullptr, "title");
    ASSERT_TRUE(font_loaded(title->font_id));
    EXPECT_STREQ(font_display_name(title->font_id), "LiberationSans-Bold");
    const std::vector<uint32_t> read_text = pixels_of(render("title"));
    EXPECT_EQ(read_text, compiled_text);
    // Two blank pictures would also be equal, so at least one pixel must differ from the white
    // background.
    EXPECT_NE(std::count(read_text.begin(), read_text.end(), 0xFFFFFFFFu),
              static_cast<long>(read_text.size()));   // something was drawn
    EXPECT_TRUE(get_style_set(nullptr, "button")->frame_set(FRAME_SET_NORMAL)->piece(0));
}

TEST_F(SkinLoaderTest, OutOfDateNewerOrDamagedFilesAreRebuilt)
{
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    const std::string bin = skin_folder + "/skin.bin";
    // A way to spoil the compiled skin. The lambdas capture nothing, which lets them convert to
    // plain function pointers; the one array passes both paths, and a step uses the one it needs.
    struct STEP {
        const char *what;
        void (*damage)(const std::string &bin, const std::string &folder);
    };
    const STEP steps[] = {
        {"version mismatch",
         [](const std::string &, const std::string &folder) {
             // Opening for output replaces the whole file, so this version is the only entry left
             // in it.
             std::ofstream(folder + "/skin_bin.cfg") << "skin_version\n\t0\n";
         }},
        {"cut short", [](const std::string &file, const std::string &) { fs::resize_file(file, 100); }},
        {"newer version",
         [](const std::string &file, const std::string &) {
             // Opening for both input and output keeps the contents; only the byte at offset 1 is
             // replaced and the length stays the same, unlike in the step before.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(1);
             f.put(28);
         }},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.what);
        // Empties memory before the damage, so the load must face the spoiled file.
        restart();
        step.damage(bin, skin_folder);
        ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
        EXPECT_TRUE(last_skin_location().was_compiled);
        EXPECT_NE(current_skin->find_style_set("button"), nullptr);
        // A second load without damage shows that the rebuild also wrote a file that can be read
        // back.
        restart();
        ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
        EXPECT_FALSE(last_skin_location().was_compiled);   // the rebuilt file is good
    }
    restart();
    // The last pass left a good skin.bin, so the compile here comes from the true argument alone.
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, true, nullptr, 0));
    EXPECT_TRUE(last_skin_location().was_compiled);
}

TEST_F(SkinLoaderTest, CompiledFileInCustomDataIsFoundFirst)
{
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    const std::string custom = skin_absolute_folder("$MYCUSTDATA") + "/skins/default";
    fs::create_directories(custom);
    // Moved, not copied: the only compiled file is now in the custom folder, while the sources
    // stay in the installed one. skin_bin.cfg has to go along, as its version is checked against
    // the skin.
    fs::rename(skin_folder + "/skin.bin", custom + "/skin.bin");
    fs::rename(skin_folder + "/skin_bin.cfg", custom + "/skin_bin.cfg");
    restart();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    EXPECT_FALSE(last_skin_location().was_compiled);
    EXPECT_EQ(last_skin_location().binary_folder, custom);
}

TEST_F(SkinLoaderTest, MissingSubfolderIsSkippedAndMissingImageLogged)
{
    fs::remove_all(skin_folder + "/colours");
    // Names an image whose file is not there. The compile must still succeed and keep the entry.
    std::ofstream(skin_folder + "/images/ghost.cfg") << "GHOST\n\tghost.png\n";
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    EXPECT_TRUE(current_skin->colours.empty());
    EXPECT_NE(current_skin->find_style_set("button"), nullptr);
    const WM_DLX_IMAGE_INFO *ghost = current_skin->find_image("GHOST");
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghost->image, nullptr);   // an empty entry, not a hole
    EXPECT_FALSE(ghost->image->has_pixels());
    EXPECT_NE(get_pending_log_text().find_text("ghost.png"), -1);

    // Read into a separate object instead of current_skin, to show that the file itself holds the
    // empty colour list and the entry without pixels.
    WM_DLX_APP_INFO read;
    EXPECT_TRUE(read_skin_file(&read, skin_folder.c_str()));
    EXPECT_TRUE(read.colours.empty());
    EXPECT_NE(read.find_image("GHOST"), nullptr);
}
