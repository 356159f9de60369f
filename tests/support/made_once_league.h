// made_once_league.h - a league saved once per run into a made folder
// (made_once_folder.h) and loaded by each test from its own copy: the two
// steps every made-once league fixture shares.
//
// Guide. In the fixture's make function, save the played league with
// "$SAVEDGAMES" pointed at the made folder; in the test, load a copy:
//
//     made_once_folder("my-league", inputs, [&](const std::string &folder) {
//         return save_into_made_folder(folder, [&] { return play_and_save(&why); }, &why);
//     });
//     DATABASE *database = load_made_once_league(made, "Mine.lg", "my league", &error);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "app/app_state.h"
#include "model/world/database.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "support/made_once_folder.h"

// Runs save with "$SAVEDGAMES" pointed at folder, so the league it saves
// lands there, and puts the test's own root back afterwards.
inline bool save_into_made_folder(const std::string &folder, const std::function<bool()> &save, std::string *why)
{
    FOLDER before;
    const bool had_root = before.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT);
    FOLDER made_folder;
    if (!made_folder.set_from_existing_path(folder.c_str())) {
        *why = "the made folder cannot be used";
        return false;
    }
    set_custom_folder_root("$SAVEDGAMES", made_folder);
    const bool saved = save();
    if (had_root)
        set_custom_folder_root("$SAVEDGAMES", before);
    return saved;
}

// The made folder's games folder folder_name copied into this test home's
// "$SAVEDGAMES" (an older copy replaced) and loaded, with the program's
// links installed, as the current database, which the caller then owns;
// null with *why naming the step that failed (what names the league).
inline DATABASE *load_made_once_league(const std::string &made_folder, const char *folder_name,
                                       const std::string &what, std::string *why)
{
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT)) {
        *why = "no saved-games folder";
        return nullptr;
    }
    const std::string copy = saved_games.native_path(folder_name);
    std::error_code ignored;
    std::filesystem::remove_all(copy, ignored);
    if (!copy_made_once_folder(made_folder + "/" + folder_name, copy)) {
        *why = what + " could not be copied";
        return nullptr;
    }
    install_all_links();
    auto loaded = std::make_unique<DATABASE>(folder_name);
    app_state.database = loaded.get();
    if (!loaded->load_database(true)) {
        loaded->clear_database();
        app_state.database = nullptr;
        *why = what + " could not be loaded";
        return nullptr;
    }
    return loaded.release();
}
