// account_data_fuzz.cpp - reads arbitrary bytes as a league's account data
// file (the first byte picks which one) for the commissioner of a fixed
// world under the default keys: a file that loads saves a file that loads
// again, and saving that gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/people/human_manager.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "support/record_file_bytes.h"

namespace {

// The league's settings folder and file, its world and its commissioner.
bool set_up_league(DATABASE &league)
{
    league.settings_folder = std::make_unique<FOLDER>();
    if (!league.settings_folder->set_path("$SAVEDGAMES/Fuzz.lg/settings", true))
        return false;
    if (!league.settings_folder->file_exists(LEAGUE_SETTINGS_FILE_NAME)) {
        FILE *created = league.settings_folder->open_file("w", LEAGUE_SETTINGS_FILE_NAME);
        if (!created)
            return false;
        std::fclose(created);
    }
    league.settings_file = std::make_unique<CONFIG_FILE>(*league.settings_folder, LEAGUE_SETTINGS_FILE_NAME);
    league.world = std::make_unique<WORLD>(&league);
    league.world->world_id.set("fuzz-world");
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->player_id = 1;
    league.active_human_manager = manager.get();
    league.human_managers.add(std::move(manager));
    RIGHTS_CONTEXT context;
    context.settings = league.settings_file.get();
    context.world_id = league.world->world_id.c_str();
    return league.active_human_manager->set_rights_code(true, context);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || !set_up_fuzz_home("account_fuzz"))
        return 0;
    const ACCOUNT_FILE which = data[0] & 1 ? ACCOUNT_FILE::COMMISSIONER : ACCOUNT_FILE::GENERAL_MANAGERS;
    const char *name = which == ACCOUNT_FILE::COMMISSIONER ? COMMISH_ACCOUNT_FILE_NAME : GMS_ACCOUNT_FILE_NAME;
    DATABASE league{"Fuzz.lg"};
    if (!set_up_league(league))
        return 0;
    FILE *file = league.settings_folder->open_file("wb", name);
    if (!file)
        return 0;
    const bool written = std::fwrite(data + 1, 1, size - 1, file) == size - 1;
    std::fclose(file);
    if (!written || !load_accounts_data_file(&league, which))
        return 0;
    if (!save_accounts_data(&league, which) || !load_accounts_data_file(&league, which)
        || !save_accounts_data(&league, which))
        std::abort();
    const std::string first = record_file_bytes(*league.settings_folder, name);
    if (!load_accounts_data_file(&league, which) || !save_accounts_data(&league, which)
        || record_file_bytes(*league.settings_folder, name) != first)
        std::abort();
    return 0;
}
