// database_save.cpp - saving a league: the record files inside a save
// transaction that keeps the last good save in "auto-save" until the new
// one is whole on disk, then the files whose loss is only a warning.
#include "model/world/database.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/human_manager.h"
#include "model/world/account_data_files.h"
#include "model/world/league_transaction.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr const char *SAVE_TAG = "save_database";
constexpr const char *CRITICAL_TAG = "save_critical_database_files";
constexpr int32_t SAVE_PROGRESS_STEPS = 19;
constexpr int LOG_STAMP_DATE_STYLE = 15;   // "2012-01-05 14:30:09"
constexpr int DESCRIPTION_DATE_STYLE = 0;

struct RECORD_FILE_WRITER {
    const char *log_line;
    const char *progress_text;
    bool (DATABASE::*write)();
    const char *failure;
};

// The order of the writes; a failure stops at its file.
const RECORD_FILE_WRITER WRITERS[] = {
    {"Saving names...", "Saving names", &DATABASE::save_names,
     "DATABASE::save_database - could not save names file"},
    {"Saving players...", "Saving players", &DATABASE::save_players,
     "DATABASE::save_database - could not save players file"},
    {"Saving coaches...", "Saving coaches", &DATABASE::save_coaches,
     "DATABASE::save_database - could not save coaches file"},
    {"Saving teams...", "Saving teams", &DATABASE::save_teams,
     "DATABASE::save_database - could not save teams file"},
    {"Saving weather...", "Saving weather", &DATABASE::save_weather,
     "DATABASE::save_database - could not save weather file"},
    {"Saving ballparks...", "Saving ballparks", &DATABASE::save_parks,
     "DATABASE::save_database - could not save ballparks file"},
    {"Saving world...", "Saving leagues", &DATABASE::save_world,
     "DATABASE::save_database - could not save leagues file"},
    {"Saving scouting sets...", "Saving scouting sets", &DATABASE::save_scouting_sets,
     "DATABASE::save_database - could not save scouting file"},
    {"Saving contract offers...", "Saving contract offers", &DATABASE::save_contract_offers,
     "DATABASE::save_database - could not save offers file"},
    {"Saving trades...", "Saving trades", &DATABASE::save_trades,
     "DATABASE::save_database - could not save trades file"},
    {"Saving messages...", "Saving messages", &DATABASE::save_messages,
     "DATABASE::save_database - could not save messages file"},
    {"Saving human managers...", "Saving managers", &DATABASE::save_human_managers,
     "DATABASE::save_database - could not save managers file"},
    {"Saving faces...", "Saving faces", &DATABASE::save_faces,
     "DATABASE::save_database - could not save faces file"},
    {"Saving storylines...", "Saving storylines", &DATABASE::save_storylines,
     "DATABASE::save_database - could not save storylines file"},
};

void log_line(const char *tag, const char *text, const std::string &name = std::string())
{
    add_to_log_file(tag, (text + name).c_str());
}

// "Start saving database files at " and the time, in the settings folder.
bool write_save_flag_file(const DATABASE &database)
{
    FILE *file = database.settings_folder ? database.settings_folder->open_file("w", SAVE_FLAG_FILE_NAME) : nullptr;
    if (!file) {
        log_line(CRITICAL_TAG, "Could not create db_save_flag.txt");
        return false;
    }
    CALENDAR_DATE now;
    now.set_to_now();
    const std::string line =
        std::string("Start saving database files at ") + format_date(now, LOG_STAMP_DATE_STYLE, &stamp_date_text_ring) + "\n";
    const bool written = std::fputs(line.c_str(), file) >= 0 && sync_file(file);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        log_line(CRITICAL_TAG, "Could not create db_save_flag.txt");
        database.settings_folder->delete_file(SAVE_FLAG_FILE_NAME);
        return false;
    }
    log_line(CRITICAL_TAG, "Successfully created flag file");
    sync_folder(*database.settings_folder);
    return true;
}

// Moves the league's ".dat" files into "auto-save". When one will not move,
// those moved go back and the save does not start: the last good copy is
// never split between the two folders.
bool move_last_save_aside(const FOLDER &league, const FOLDER &auto_save)
{
    log_line(CRITICAL_TAG, "Transaction starts, moving .dat files to auto-save folder");
    std::vector<std::string> moved;
    bool all_moved = true;
    for (const std::string &name : list_dat_files(league)) {
        if (auto_save.file_exists(name.c_str()) && auto_save.delete_file(name.c_str()))
            log_line(CRITICAL_TAG, "Deleted file from folder 'auto-save': ", name);
        if (league.move_file(name.c_str(), auto_save)) {
            log_line(CRITICAL_TAG, "Moved file: ", name);
            moved.push_back(name);
            continue;
        }
        log_line(CRITICAL_TAG, "Transaction start ERROR. Could not move file: ", name);
        all_moved = false;
        break;
    }
    if (all_moved) {
        sync_folder(league);
        sync_folder(auto_save);
        log_line(CRITICAL_TAG, "Transaction successfully started. All .dat files moved to folder 'auto-save'");
        return true;
    }
    for (const std::string &name : moved)
        if (!auto_save.move_file(name.c_str(), league))
            log_line(CRITICAL_TAG, "Roll back ERROR. Could not restore from folder 'auto-save': ", name);
    sync_folder(league);
    sync_folder(auto_save);
    error_msgbox("Error moving league files to the 'auto-save' folder!",
                 "The auto-save function could not move one or more of the .dat files to the auto-save folder. "
                 "Please delete the files in the auto-save folder manually to fix this problem.");
    return false;
}

// Every ".dat" file of "auto-save" copied back over the league's, which
// keeps "auto-save" as it is.
void roll_back(const FOLDER &league, const FOLDER &auto_save)
{
    log_line(CRITICAL_TAG, "Roll back. Trying to restore .dat files from folder 'auto-save'");
    bool restored = true;
    for (const std::string &name : list_dat_files(auto_save)) {
        if (league.file_exists(name.c_str()) && league.delete_file(name.c_str()))
            log_line(CRITICAL_TAG, "Roll back. Deleted: ", name);
        if (auto_save.copy_file(name.c_str(), league)) {
            log_line(CRITICAL_TAG, "Roll back. Restored from folder 'auto-save': ", name);
        } else {
            log_line(CRITICAL_TAG, "Roll back ERROR. Could not restore from folder 'auto-save': ", name);
            restored = false;
        }
    }
    sync_folder(league);
    if (restored)
        msgbox("Please read",
               "KVRN successfully restored the database files. Your database is NOT saved yet. Please check the "
               "disk space and the league folder, then try again.",
               MSGBOX_OK, nullptr, "database_files_restored");
    else
        msgbox("Please read",
               "KVRN could not restore the database files! Your database is not saved yet and seems to be "
               "inconsistent. Please review the kvrn.txt file, check the disk space and the league folder, then "
               "try again.",
               MSGBOX_OK, nullptr, "could_not_restore_database_files");
}

// The first writer that fails, or null when all wrote.
const RECORD_FILE_WRITER *write_record_files(DATABASE *database)
{
    for (const RECORD_FILE_WRITER &writer : WRITERS) {
        log_line(CRITICAL_TAG, writer.log_line);
        update_progress_bar_dialog(writer.progress_text);
        if (!(database->*writer.write)())
            return &writer;
    }
    return nullptr;
}

void save_account_files(DATABASE *database, std::string *warnings)
{
    log_line(SAVE_TAG, "Saving gm accounts data...");
    if (!save_accounts_data(database, ACCOUNT_FILE::GENERAL_MANAGERS)) {
        *warnings += "Could not write file 'accountsdata_gms.dat'.\n";
        log_line(SAVE_TAG, "Could not write file 'accountsdata_gms.dat'");
    }
    log_line(SAVE_TAG, "Saving commish account data...");
    if (!save_accounts_data(database, ACCOUNT_FILE::COMMISSIONER)) {
        *warnings += "Could not write file 'accountsdata_commish.dat'.\n";
        log_line(SAVE_TAG, "Could not write file 'accountsdata_commish.dat'");
    }
}

void finish_transaction(const DATABASE &database)
{
    if (!save_flag_file_exists(database))
        return;
    log_line(CRITICAL_TAG, delete_save_flag_file(database) ? "Successfully deleted db_save_flag.txt"
                                                           : "Could not delete existing db_save_flag.txt");
    sync_folder(*database.settings_folder);
}

bool save_record_files_in_transaction(DATABASE *database)
{
    FOLDER auto_save = *database->league_folder;
    if (save_mode() == SAVE_MODE_TRANSACTION) {
        if (auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, true)) {
            log_line(CRITICAL_TAG, "'auto backup' mode active. Folder 'auto-save' opened.");
        } else {
            turn_off_save_transaction();
            error_msgbox("Could not create folder 'auto-save'!",
                         "The auto-save function could not create the auto-save folder and will be disabled!");
        }
    }
    if (!delete_save_flag_file(*database))
        log_line(CRITICAL_TAG, "Could not delete existing db_save_flag.txt");
    const bool in_transaction = save_mode() == SAVE_MODE_TRANSACTION;
    if (in_transaction) {
        log_line(CRITICAL_TAG, "'auto backup' mode active. KVRN will save the .dat files in a transaction.");
        if (!write_save_flag_file(*database)) {
            log_line(CRITICAL_TAG, "An error occured, the msg is:");
            log_line(CRITICAL_TAG, "DATABASE::save_database - could not save database files");
            error_msgbox("DATABASE::save_database - could not save database files");
            return false;
        }
        if (!move_last_save_aside(*database->league_folder, auto_save)) {
            finish_transaction(*database);
            return false;
        }
    } else {
        log_line(CRITICAL_TAG, "'auto backup' mode is off. KVRN writes the .dat files in place.");
    }
    const RECORD_FILE_WRITER *failed = write_record_files(database);
    if (!failed) {
        sync_folder(*database->league_folder);
        log_line(CRITICAL_TAG, "Successfully saved database files. Transaction ended!");
    } else {
        log_line(CRITICAL_TAG, "An error occured, the msg is:");
        log_line(CRITICAL_TAG, failed->failure);
        error_msgbox(failed->failure, in_transaction ? "KVRN tries to roll back the transaction" : nullptr);
        if (in_transaction)
            roll_back(*database->league_folder, auto_save);
    }
    finish_transaction(*database);
    return !failed;
}

}   // namespace

bool save_critical_database_files(DATABASE *database)
{
    if (!database->league_folder)
        return false;
    // The lists refer into the id table, so they live for this save only.
    database->build_player_save_lists();
    const bool saved = save_record_files_in_transaction(database);
    database->clear_player_save_lists();
    return saved;
}

bool save_saved_game_file(const DATABASE &database)
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list) {
        add_to_log_file("save_saved_game_file", "Missing saved games list object");
        return false;
    }
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES", true))
        return false;
    load_saved_games_list(list, saved_games);
    SAVED_GAME_FILE *entry = find_or_add_saved_game(list, database.saved_game_name.c_str());
    if (!entry || !database.league_folder || !database.world)
        return false;
    entry->game_name.assign(database.saved_game_name);
    entry->game_date = database.world->current_date;
    entry->folder_path.set(database.league_folder->path());
    entry->folder_name.assign(database.folder_name);
    entry->world_date_a = database.world->world_date_a;
    entry->world_date_b = database.world->world_date_b;
    const LEAGUE *main_league = database.get_main_league();
    std::string description = main_league ? main_league->name.c_str() : "";
    description += " - ";
    description += format_date(database.world->current_date, DESCRIPTION_DATE_STYLE, &stamp_date_text_ring);
    entry->description.set(description.c_str());
    if (main_league) {
        entry->main_league_name.assign(main_league->name);
        entry->main_league_abbr.assign(main_league->abbr);
    }
    if (database.league_logos_folder)
        entry->league_location.set(database.league_logos_folder->path());
    return save_saved_games_list(*list, saved_games);
}

bool DATABASE::save_database(bool closing)
{
    // Nothing is touched for a league that was never loaded whole.
    if (folder_name.is_empty() || !initialized)
        return false;
    if (!league_folder) {
        auto folder = std::make_unique<FOLDER>();
        if (!folder->set_path((std::string("$SAVEDGAMES/") + folder_name.c_str()).c_str(), true)) {
            error_msgbox("DATABASE::save_database - Could not open or create league folder!");
            return false;
        }
        league_folder = std::move(folder);
    }
    open_progress_bar_dialog("Please wait, saving database...", "Initializing", SAVE_PROGRESS_STEPS);
    set_shutdown_block_reason("Please wait, KVRN is saving the current game...");
    if (app_state.database == this) {
        APP_FRAMEWORK::save_recent_page_links();
        APP_FRAMEWORK::save_bookmark_page_links();
    }
    if (active_human_manager && world)
        world->current_manager_id = active_human_manager->player_id;
    if (!world || !world->world_data_exported)
        check_database();
    const bool saved = save_critical_database_files(this);
    std::string warnings;
    if (saved) {
        log_line(SAVE_TAG, "Saving news...");
        update_progress_bar_dialog("Saving news");
        if (app_state.txt_file_cache)
            app_state.txt_file_cache->flush_txt_file_cache();
        if (world) {
            log_line(SAVE_TAG, "Saving games in progress...");
            if (!save_games_in_progress(closing)) {
                warnings += "Could not write file games_in_progress.dat.\n";
                log_line(SAVE_TAG, "Could not write file 'games_in_progress.dat'");
            }
        }
        if (world && world->online_league && active_manager_is_commissioner(*this))
            save_account_files(this, &warnings);
        log_line(SAVE_TAG, "Saving saved games list...");
        if (!save_saved_game_file(*this)) {
            warnings += "Could not write file 'saved_games.dat'.\n";
            log_line(SAVE_TAG, "Could not save saved_game file");
        }
    }
    if (closing) {
        log_line(SAVE_TAG, "Closing database...");
        update_progress_bar_dialog("Closing database");
        clear_database();
    }
    update_progress_bar_dialog("Closing...");
    close_progress_bar_dialog();
    if (!warnings.empty())
        msgbox("Warning",
               "An error occurred while saving the database. The error is not critical but you should check your "
               "database files and find out what's wrong:\n",
               MSGBOX_OK, warnings.c_str(), "db_save_warnings");
    set_shutdown_block_reason(nullptr);
    return saved;
}
