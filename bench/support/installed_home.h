// installed_home.h - a fresh scratch home with the game data installed in
// it as the program installs it at start-up, for the benches that play a
// league headless.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/game_data_install.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "scratch_home.h"

// The fresh home, the game files installed and the program's basic game
// data loaded. A failed install ends the bench: a league made without the
// data is smaller and its figures mean nothing.
inline void start_in_fresh_home()
{
    use_fresh_scratch_home();
    FOLDER installed;
    if (installed.set("$APPDATA"))
        set_custom_folder_root("$MYAPPDATA", installed);
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    if (std::string failure; install_game_files(&failure), !failure.empty()) {
        std::fprintf(stderr, "the game data could not be installed:\n%s\n", failure.c_str());
        std::exit(1);
    }
    APP_FRAMEWORK::load_basic_game_data();
}
