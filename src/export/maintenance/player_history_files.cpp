// player_history_files.cpp - the players' history text files brought up to
// date on disk.
#include "export/maintenance/player_history_files.h"

#include "app/app_state.h"
#include "utilities/txt_file_cache.h"

bool export_player_history_files()
{
    if (!app_state.txt_file_cache)
        return false;
    app_state.txt_file_cache->flush_txt_file_cache();
    return true;
}
