// game_data.h - the shipped game data copied into the bench's home as the
// program's first start copies it: the pages a bench writes read their
// templates from there, as an installed program's do.
#pragma once

#include "app/app_state.h"
#include "app/game_data_install.h"

// After the scratch home is made; the copy is never timed.
inline void install_shipped_game_data()
{
    app_state.config.set_for_run(INSTALLED_DATA_VERSION_SETTING, 0);
    install_game_files();
}
