// game_dialog_fixture.h - a headless screen showing the default skin, for the
// game's dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"

class GAME_DIALOG_TEST : public WIDGET_TEST {
protected:
    TEST_HOME home;

    // The default skin from a copy in the test home (its compiled file never
    // lands in the source tree) as the installed data, on a screen of the
    // given size; after SetUp.
    void show_default_skin_on_screen(int width, int height)
    {
        namespace fs = std::filesystem;
        const std::string installed = home.path() + "/installed";
        fs::create_directories(installed + "/skins");
        fs::copy(source_data_folder() + "/skins/default", installed + "/skins/default",
                 fs::copy_options::recursive);
        fs::remove(installed + "/skins/default/skin.bin");
        fs::remove(installed + "/skins/default/skin_bin.cfg");
        fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
        FOLDER installed_folder;
        ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
        set_custom_folder_root("$MYAPPDATA", installed_folder);
        close_main_window();
        SCREEN_MODE mode;
        mode.width = width;
        mode.height = height;
        ASSERT_TRUE(create_main_window(mode));
        manager->background_images[0].create(width, height);
        manager->background_images[0].fill(0xFF203040, true);
        for (int k = 0; k < manager->area_count; ++k)
            manager->areas[k].root->resize(width, height, false);
        ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    }
};
