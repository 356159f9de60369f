// league_transaction.cpp - the save mode, the flag file and the ".dat"
// listing of the league's save transaction.
#include "model/world/league_transaction.h"

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

int save_mode()
{
    return app_state.config.get_int("dat_file_mode") == SAVE_MODE_DIRECT ? SAVE_MODE_DIRECT : SAVE_MODE_TRANSACTION;
}

void turn_off_save_transaction()
{
    app_state.config.set_for_run("dat_file_mode", SAVE_MODE_DIRECT);
}

std::vector<std::string> list_dat_files(const FOLDER &folder)
{
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(folder, &items, false, ".dat", MATCH_ENDS_WITH_IGNORE_CASE);
    std::vector<std::string> names;
    for (const FOLDER_ITEM &item : items)
        if (!item.is_folder)
            names.push_back(item.name);
    return names;
}

bool save_flag_file_exists(const DATABASE &database)
{
    return database.settings_folder && database.settings_folder->file_exists(SAVE_FLAG_FILE_NAME);
}

bool delete_save_flag_file(const DATABASE &database)
{
    return !save_flag_file_exists(database) || database.settings_folder->delete_file(SAVE_FLAG_FILE_NAME);
}
