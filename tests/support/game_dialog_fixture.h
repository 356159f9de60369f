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
#include "support/made_once_folder.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/game/dialog_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"

// The installed data of the dialog tests: the default skin compiled from a
// copy of the source tree's (its compiled file never lands there), made
// once per run (made_once_folder.h) and found again by each process. Each
// test copies it, compiled file and all, so no test compiles it again.
class GAME_DIALOG_COMPILED_SKIN {
public:
    static const GAME_DIALOG_COMPILED_SKIN &get()
    {
        static const GAME_DIALOG_COMPILED_SKIN compiled;
        return compiled;
    }
    bool ready() const { return !folder.empty(); }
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
    GAME_DIALOG_COMPILED_SKIN()
    {
        const std::string sources = source_data_folder();
        folder = made_once_folder("compiled-skin",
                                  folder_listing(sources + "/skins/default",
                                                 [](const std::string &name) { return is_compiled_skin_file(name); })
                                      + folder_listing(sources + "/fonts"),
                                  [&](const std::string &made) {
                                      namespace fs = std::filesystem;
                                      // A copy that fails (a full disk) throws: nothing is kept.
                                      copy_skin_sources(made + "/skins/default");
                                      fs::create_directory_symlink(sources + "/fonts", made + "/fonts");
                                      FOLDER compiled_folder;
                                      if (!compiled_folder.set_from_existing_path(made.c_str()))
                                          return false;
                                      set_custom_folder_root("$MYAPPDATA", compiled_folder);
                                      const bool compiled = load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0)
                                                            && fs::exists(made + "/skins/default/skin.bin");
                                      free_current_skin();
                                      get_image_cache()->clear();
                                      return compiled;
                                  });
    }

    std::string folder;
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

    // The dialog on top of the dialog stack; null when none is open.
    static DIALOG_BASE *top_dialog()
    {
        return wm_toolkit.dialog_stack.empty() ? nullptr
                                               : dynamic_cast<DIALOG_BASE *>(wm_toolkit.dialog_stack.back());
    }
};
