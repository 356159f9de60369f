// league_files_load.cpp - the general manager's load of the published
// league. The league is saved first, so that its last state waits in
// "auto-save"; the archive is unpacked into a folder of its own and its
// files enter the league folder as one committed save, so a failed or
// killed unpack never leaves old and new record files mixed, and a failure
// before the commit loads the league as it was.
#include "online/league_files/league_files_load.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/people/manager_rights.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/save_manifest.h"
#include "model/world/world.h"
#include "online/league_files/league_archive_staging.h"
#include "online/league_files/league_file_engine.h"
#include "online/league_files/league_web_space.h"
#include "online/server/online_act_values.h"
#include "online/server/online_league_interface.h"
#include "online/server/online_records.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"
#include "utilities/tar_file.h"

namespace {

constexpr const char *LOAD_LOG_TAG = "load_online_league_files";
constexpr const char *UNPACK_FOLDER_NAME = "league_files_unpacked";

struct LOAD_STATE {
    int32_t manager_id = 0;
    std::string manager_password;   // the stored hash, to see whether it changed
};

LOAD_STATE remember_manager(const DATABASE &database)
{
    LOAD_STATE state;
    if (const HUMAN_MANAGER *manager = database.active_human_manager) {
        state.manager_id = manager->player_id;
        state.manager_password = manager->password.c_str();
    }
    return state;
}

// The reloaded league's manager: the one who was active when he still is a
// manager of it. The typed password is never kept, so the login is asked
// for again when his stored password is no longer the one he logged in
// with.
void choose_manager_after_reload(DATABASE *database, const LOAD_STATE &state, bool *must_log_in_again)
{
    HUMAN_MANAGER *manager = state.manager_id > 0 ? database->get_human_manager(state.manager_id) : nullptr;
    if (manager && !manager->deleted) {
        database->active_human_manager = manager;
        *must_log_in_again = state.manager_password != manager->password.c_str();
    } else {
        database->active_human_manager = nullptr;
        *must_log_in_again = true;
    }
    database->select_current_league_and_team();
    // As after any choice of manager: the league's accounts (this very
    // download's among them) are read for him.
    load_accounts_data(database);
}

// The commissioner's archive from his web space into the league: true once
// its files reached the league folder. The league is saved and closed on
// the way; with false it is closed only when closed is set.
bool load_from_web_space(DATABASE *database, VOND_STRING *result, VOND_STRING *remote_time, bool *closed)
{
    *closed = false;
    VOND_STRING archive_name;
    VOND_STRING error_text;
    FOLDER import_export(*database->import_export_folder);
    bool is_downloaded = false;
    {
        ONLINE_LEAGUE_FILE_ENGINE engine;
        is_downloaded = engine.download_league_file(import_export, &archive_name, &error_text, remote_time);
    }
    if (!is_downloaded || archive_name.is_empty() || !import_export.file_exists(archive_name.c_str())) {
        *result = error_text.is_empty() ? VOND_STRING("Error: Could not unzip the league file.") : error_text;
        return false;
    }
    open_progress_bar_dialog("Load online league file", "Please wait, closing database...");
    const FOLDER league(*database->league_folder);
    // The save puts the league's last state into "auto-save"; a league that
    // cannot be saved stays open and untouched.
    if (!database->save_database(true)) {
        close_progress_bar_dialog();
        *result = "Error: could not save the league before loading the new files.";
        return false;
    }
    *closed = true;
    update_progress_bar_dialog("Please wait, unpacking files...");
    std::string problem;
    const bool is_put = put_league_archive_into_league(import_export, archive_name.c_str(), league, &problem);
    close_progress_bar_dialog();
    if (!is_put) {
        *result = ("Error: could not unpack files from archive. " + problem).c_str();
        add_to_log_file(LOAD_LOG_TAG, "Loading of the online league files failed. The league files were left as "
                                      "they were saved; loading the league again now.");
    }
    return is_put;
}

// An official league's newest versions through the online league service.
bool load_from_service(DATABASE *database, VOND_STRING *result)
{
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server) {
        *result = "Error: online league interface not loaded";
        return false;
    }
    if (!server->is_logged_in()) {
        *result = "Error: you need to log in first.";
        return false;
    }
    if (!server->list_worlds("id", "", database->world->online_world_id, true) || !server->single_world) {
        *result = "Error: no valid online league record found.";
        return false;
    }
    // The import asks the server again, so the record is taken out first.
    const std::unique_ptr<ONLINE_WORLD_INFO> record = std::move(server->single_world);
    ONLINE_LEAGUE_FILE_ENGINE engine;
    if (!import_online_league_archive(&engine, record.get(), *database->settings_folder, *database->league_folder)) {
        *result = engine.last_error;
        if (result->is_empty())
            *result = "Error: could not import the online league files.";
        return false;
    }
    return true;
}

}   // namespace

bool put_league_archive_into_league(const FOLDER &folder, const char *archive_name, const FOLDER &league,
                                    std::string *problem)
{
    std::string ignored;
    std::string &why = problem ? *problem : ignored;
    why.clear();
    folder.remove_subfolder(UNPACK_FOLDER_NAME, true);
    FOLDER unpacked(folder);
    bool is_put = unpacked.enter_subfolder(UNPACK_FOLDER_NAME, true);
    if (!is_put)
        why = "A folder for the unpacked league archive could not be made.";
    is_put = is_put && unpack_league_archive(folder, archive_name, unpacked, &why)
        && commit_unpacked_league_archive(unpacked, league, &why);
    if (!is_put)
        add_to_log_file(LOAD_LOG_TAG, why.c_str());
    folder.remove_subfolder(UNPACK_FOLDER_NAME, true);
    return is_put;
}

VOND_STRING load_online_league_files(bool *must_log_in_again)
{
    DATABASE *database = online_acts::loaded_database();
    if (!database || !database->league_folder || !database->settings_folder || !database->import_export_folder)
        return VOND_STRING("Error: No database loaded.");
    const LOAD_STATE state = remember_manager(*database);
    const bool is_official = database->world->online_world_registered != 0;
    VOND_STRING result;
    VOND_STRING remote_time;
    bool closed = false;
    bool is_replaced = is_official ? load_from_service(database, &result)
                                         : load_from_web_space(database, &result, &remote_time, &closed);
    if (!is_replaced && !closed)
        return result;
    const FOLDER settings(*database->settings_folder);
    // The service's import replaced the files under the open league.
    if (database->initialized)
        database->clear_database();
    if (!database->load_database(true)) {
        database->clear_database();
        return VOND_STRING(is_replaced ? "Error: could not load the downloaded database." : result.c_str());
    }
    // A new file the load refused gave way to the last save, from "auto-save".
    if (is_replaced && database->load_damage.restored) {
        result = ("Error: the downloaded league could not be loaded (" + database->load_damage.problem
                  + "); the league as it was before the download is loaded again.")
                     .c_str();
        is_replaced = false;
    }
    if (is_replaced) {
        mark_downloaded_league_copy(database->settings_file.get());
        if (!is_official)
            write_online_league_file_time(settings, remote_time.c_str());
        result = ("Success! The league files have been updated. The new game date is "
                  + std::string(get_date_text(DATE_STYLE_MONTH_DAY_YEAR, database->world->current_date).c_str()) + ".")
                     .c_str();
    }
    choose_manager_after_reload(database, state, must_log_in_again);
    return result;
}
