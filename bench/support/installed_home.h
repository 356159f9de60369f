// installed_home.h - a fresh scratch home with the game data installed in
// it as the program installs it at start-up, for the benches that play a
// league headless.
#pragma once

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/game_data_install.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "scratch_home.h"

// The fresh home, the game files installed and the program's basic game
// data loaded.
inline void start_in_fresh_home()
{
    use_fresh_scratch_home();
    FOLDER installed;
    if (installed.set("$APPDATA"))
        set_custom_folder_root("$MYAPPDATA", installed);
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    install_game_files();
    APP_FRAMEWORK::load_basic_game_data();
}
