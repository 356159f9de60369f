// skin_state_images_test.cpp - widgets drawn from a skin read back from its
// compiled file look exactly as they do from the freshly compiled skin: the
// state images they find in the cache only were put there by the compile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/source_data.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_file.h"
#include "ui/toolkit/widget_images.h"

namespace fs = std::filesystem;

namespace {

class SkinStateImagesTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        skin_folder = home.path() + "/skins/default";
        copy_skin_sources(skin_folder);
        init_current_skin();
        set_widget_image_folder(skin_symbolic_folder((skin_folder + "/images").c_str()).c_str());
    }
    void TearDown() override
    {
        free_current_skin();
        get_image_cache()->clear();
        set_widget_image_folder(nullptr);
        WIDGET_TEST::TearDown();
    }

    const WM_STYLE_SET *style(const char *name)
    {
        const WM_STYLE_SET *found = current_skin->find_style_set(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? found : empty_style_set();
    }

    // Each widget the skin's styles give state images, alone on a cleared
    // screen: what the user sees of it.
    std::vector<std::vector<uint32_t>> draw_each()
    {
        using MAKE = std::function<WM_SCREEN_OBJECT *()>;
        // A box without its images would draw an "X" for ticked instead.
        auto check_box = [&](const char *style_name, bool checked) {
            auto *box = new WM_CHECK_BOX(0, nullptr, 10, 10, style(style_name), "Option");
            box->set_checked(checked);
            EXPECT_TRUE(box->box_button()->has_state_images()) << style_name;
            return box;
        };
        const MAKE makes[] = {
            [&] { return check_box("check_box", false); },
            [&] { return check_box("check_box", true); },
            [&] { return new WM_SCRIPT(style("PBP_BACKGROUND"), 10, 10, 120, 90, "Announcer"); },
            [&] {
                auto *button = new WM_BUTTON(0, nullptr, 10, 10, 40, 40,
                                             style("WIDGET_BUTTON_CLOSE"), "");
                EXPECT_TRUE(button->has_state_images());
                return button;
            },
        };
        std::vector<std::vector<uint32_t>> drawn;
        for (const MAKE &make : makes) {
            WM_SCREEN_OBJECT *widget = make();
            root->add_child(widget, false);
            redraw_screen();
            manager->frame();
            drawn.push_back(screen_copy());
            root->remove_child(widget, true, false);
            manager->frame();
        }
        return drawn;
    }

    TEST_HOME home;
    std::string skin_folder;
};

}   // namespace

TEST_F(SkinStateImagesTest, ReadBackSkinDrawsTheCompiledStateImages)
{
    ASSERT_TRUE(compile_skin(current_skin, skin_folder.c_str(),
                             (source_data_folder() + "/fonts").c_str()));
    ASSERT_TRUE(write_skin_file(skin_folder.c_str(), current_skin));
    const std::vector<std::vector<uint32_t>> compiled = draw_each();

    // Read from a copy, with the source images gone: whatever the widgets
    // draw comes from the compiled file's cache.
    const std::string copy = home.path() + "/copied";
    fs::create_directories(copy);
    fs::copy_file(skin_folder + "/skin.bin", copy + "/skin.bin");
    fs::remove_all(skin_folder + "/images");
    free_current_skin();
    get_image_cache()->clear();
    init_current_skin();
    ASSERT_TRUE(read_skin_file(current_skin, copy.c_str()));
    ASSERT_EQ(skin_image_load_flags, IMAGE_LOAD_CACHE_ONLY);
    current_skin->load_fonts();   // as the skin loader does after reading
    const std::vector<std::vector<uint32_t>> read_back = draw_each();

    ASSERT_EQ(read_back.size(), compiled.size());
    for (size_t i = 0; i < compiled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(read_back[i] == compiled[i]) << "drawn differently after reading back";
    }
    EXPECT_NE(compiled[0], compiled[1]) << "ticked and unticked look the same";
}

// A grid makes its check boxes as tall as its rows: the box keeps its
// image's own size where that fits, so its thin frame shows all four edges
// (scaled down to the row it lost its bottom and right edges); a row too
// low for it scales the box down to the row less a pixel each side, and
// the shrunk frame still shows all four.
TEST_F(SkinStateImagesTest, AGridsCheckBoxesDrawTheirWholeFrame)
{
    ASSERT_TRUE(compile_skin(current_skin, skin_folder.c_str(),
                             (source_data_folder() + "/fonts").c_str()));
    const WM_STYLE_SET *cells = style("GRID_ENTRY");
    struct CASE {
        int row_height;
        int side;
    } const CASES[] = {{16, 16}, {20, 16}, {12, 11}};
    for (const CASE &c : CASES) {
        SCOPED_TRACE(c.row_height);
        auto *grid = new WM_GRID(10, 10, 209, 109, c.row_height, 1, nullptr, cells, cells);
        root->add_child(grid, false);
        auto *box = new WM_CHECK_BOX(0, nullptr, 0, 0, style("DIALOG_CHECK_BOX"), "Offer Arbitration");
        ASSERT_NE(grid->set_cell(0, 1, box), nullptr);
        const WM_BUTTON *part = box->box_button();
        EXPECT_EQ(part->width, c.side);
        EXPECT_EQ(part->height, c.side);
        EXPECT_GE(part->y, box->y);
        EXPECT_LE(part->y + part->height, box->y + box->height);
        redraw_screen();
        manager->frame();
        const std::vector<uint32_t> screen = screen_copy();
        // Each edge of the frame is drawn: a pixel darker than the white
        // box in the middle of the box's first and last row and column.
        const auto is_edge = [&](int px, int py) {
            const uint32_t pixel = screen[static_cast<size_t>(py * SCREEN_WIDTH + px)];
            return ((pixel >> 16) & 0xFF) < 0xE0;
        };
        const int left = part->x, top = part->y, right = left + part->width - 1, bottom = top + part->height - 1;
        EXPECT_TRUE(is_edge(left + part->width / 2, top)) << "top";
        EXPECT_TRUE(is_edge(left + part->width / 2, bottom)) << "bottom";
        EXPECT_TRUE(is_edge(left, top + part->height / 2)) << "left";
        EXPECT_TRUE(is_edge(right, top + part->height / 2)) << "right";
        root->remove_child(grid, true, false);
        manager->frame();
    }
}
