// game_dialog_fixture.h - a headless screen showing the default skin, for the
// game's dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"

// The installed data of the dialog tests: the default skin compiled from a
// copy of the source tree's (its compiled file never lands there), once per
// process, in a folder that goes when the process ends. Each test copies
// it, compiled file and all, so only the first one compiles it.
class GAME_DIALOG_COMPILED_SKIN {
public:
    static const GAME_DIALOG_COMPILED_SKIN &get()
    {
        static const GAME_DIALOG_COMPILED_SKIN compiled;
        return compiled;
    }
    bool ready() const { return is_ready; }
    // An installed data folder at installed holding a copy of the skin
    // (read from its compiled file) and the source fonts.
    void install_at(const std::string &installed) const
    {
        namespace fs = std::filesystem;
        fs::create_directories(installed + "/skins");
        fs::copy(folder + "/skins/default", installed + "/skins/default", fs::copy_options::recursive);
        fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    }

private:
    GAME_DIALOG_COMPILED_SKIN() : owner(getpid())
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "kvrn-skin-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder = pattern;
        // A copy that fails (a full disk) leaves the skin not ready, and the
        // folder still goes with the object: a throw here would leave it
        // behind and make the next test try again in a new one.
        try {
            copy_skin_sources(folder + "/skins/default");
            fs::create_directory_symlink(source_data_folder() + "/fonts", folder + "/fonts");
        } catch (const fs::filesystem_error &) {
            return;
        }
        FOLDER compiled_folder;
        if (!compiled_folder.set_from_existing_path(folder.c_str()))
            return;
        set_custom_folder_root("$MYAPPDATA", compiled_folder);
        is_ready = load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0)
                   && fs::exists(folder + "/skins/default/skin.bin");
        free_current_skin();
        get_image_cache()->clear();
    }
    ~GAME_DIALOG_COMPILED_SKIN()
    {
        std::error_code ignored;
        if (!folder.empty() && getpid() == owner)   // a forked child leaves it to its parent
            std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    pid_t owner;
    bool is_ready = false;
};

class GAME_DIALOG_TEST : public WIDGET_TEST {
protected:
    TEST_HOME home;

    // The default skin (see GAME_DIALOG_COMPILED_SKIN) in the test home's
    // installed data, on a screen of the given size; after SetUp.
    void show_default_skin_on_screen(int width, int height)
    {
        close_main_window();
        SCREEN_MODE mode;
        mode.width = width;
        mode.height = height;
        ASSERT_TRUE(create_main_window(mode));
        const GAME_DIALOG_COMPILED_SKIN &compiled = GAME_DIALOG_COMPILED_SKIN::get();
        ASSERT_TRUE(compiled.ready());
        const std::string installed = home.path() + "/installed";
        compiled.install_at(installed);
        FOLDER installed_folder;
        ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
        set_custom_folder_root("$MYAPPDATA", installed_folder);
        manager->background_images[0].create(width, height);
        manager->background_images[0].fill(0xFF203040, true);
        for (int k = 0; k < manager->area_count; ++k)
            manager->areas[k].root->resize(width, height, false);
        ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    }
};
