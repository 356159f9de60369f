// database_save.cpp - saving a league: the record files inside a save
// transaction that keeps the last good save in "auto-save" until the new
// one is whole on disk, then the files whose loss is only a warning.
#include "model/world/database.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/human_manager.h"
#include "model/world/account_data_files.h"
#include "model/world/league_save_writer.h"
#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/game_explorer.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr const char *DATABASE_SAVE_SAVE_TAG = "save_database";
constexpr const char *CRITICAL_TAG = "save_critical_database_files";
constexpr int32_t SAVE_PROGRESS_STEPS = 19;

struct RECORD_FILE_WRITER {
    const char *log_line;
    const char *progress_text;   // null: no step of its own
    bool (*write)(DATABASE *database, LEAGUE_SAVE_WRITER &writer);
    const char *failure;
};

template <bool (DATABASE::*SAVE)(LEAGUE_SAVE_WRITER *)> bool write_with(DATABASE *database, LEAGUE_SAVE_WRITER &writer)
{
    return (database->*SAVE)(&writer);
}

// The games in progress are written whole, and let go only once the save
// is (save_database), so a save that fails leaves them playing on.
bool write_games_in_progress(DATABASE *database, LEAGUE_SAVE_WRITER &writer)
{
    return database->save_games_in_progress(&writer, false);
}

// The order of the writes; a failure stops at its file.
const RECORD_FILE_WRITER WRITERS[] = {
    {"Saving names...", "Saving names", &write_with<&DATABASE::save_names>,
     "DATABASE::save_database - could not save names file"},
    {"Saving players...", "Saving players", &write_with<&DATABASE::save_players>,
     "DATABASE::save_database - could not save players file"},
    {"Saving coaches...", "Saving coaches", &write_with<&DATABASE::save_coaches>,
     "DATABASE::save_database - could not save coaches file"},
    {"Saving teams...", "Saving teams", &write_with<&DATABASE::save_teams>,
     "DATABASE::save_database - could not save teams file"},
    {"Saving weather...", "Saving weather", &write_with<&DATABASE::save_weather>,
     "DATABASE::save_database - could not save weather file"},
    {"Saving ballparks...", "Saving ballparks", &write_with<&DATABASE::save_parks>,
     "DATABASE::save_database - could not save ballparks file"},
    {"Saving world...", "Saving leagues", &write_with<&DATABASE::save_world>,
     "DATABASE::save_database - could not save leagues file"},
    {"Saving scouting sets...", "Saving scouting sets", &write_with<&DATABASE::save_scouting_sets>,
     "DATABASE::save_database - could not save scouting file"},
    {"Saving contract offers...", "Saving contract offers", &write_with<&DATABASE::save_contract_offers>,
     "DATABASE::save_database - could not save offers file"},
    {"Saving trades...", "Saving trades", &write_with<&DATABASE::save_trades>,
     "DATABASE::save_database - could not save trades file"},
    {"Saving messages...", "Saving messages", &write_with<&DATABASE::save_messages>,
     "DATABASE::save_database - could not save messages file"},
    {"Saving human managers...", "Saving managers", &write_with<&DATABASE::save_human_managers>,
     "DATABASE::save_database - could not save managers file"},
    {"Saving faces...", "Saving faces", &write_with<&DATABASE::save_faces>,
     "DATABASE::save_database - could not save faces file"},
    {"Saving storylines...", "Saving storylines", &write_with<&DATABASE::save_storylines>,
     "DATABASE::save_database - could not save storylines file"},
    // Part of the save like any record file: a league must not open with the
    // games of another save.
    {"Saving games in progress...", nullptr, &write_games_in_progress,
     "DATABASE::save_database - could not save games in progress file"},
};

constexpr const char *COULD_NOT_SAVE = "DATABASE::save_database - could not save database files";
constexpr const char *COULD_NOT_COMMIT = "DATABASE::save_database - could not save the list of the saved files";

void database_save_log_line(const char *tag, const char *text, const std::string &name = std::string())
{
    add_to_log_file(tag, (text + name).c_str());
}

void show_progress_step(const char *text)
{
    update_progress_bar_dialog(text);
    step_progress_bar_dialog();
}

// "Start saving database files at " and the time, in the settings folder;
// the line (without its break) goes into the save's file list, which is
// how the next open tells a save that ended from one that did not.
bool write_save_flag_file(const DATABASE &database, std::string *started)
{
    FILE *file = database.settings_folder ? database.settings_folder->open_file("w", SAVE_FLAG_FILE_NAME) : nullptr;
    if (!file) {
        database_save_log_line(CRITICAL_TAG, "Could not create db_save_flag.txt");
        return false;
    }
    CALENDAR_DATE now;
    now.set_to_now();
    *started = std::string("Start saving database files at ")
        + format_date(now, DATABASE_LOG_STAMP_DATE_STYLE, &stamp_date_text_ring);
    const std::string line = *started + "\n";
    const bool written = std::fputs(line.c_str(), file) >= 0 && sync_file(file);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        database_save_log_line(CRITICAL_TAG, "Could not create db_save_flag.txt");
        database.settings_folder->delete_file(SAVE_FLAG_FILE_NAME);
        return false;
    }
    database_save_log_line(CRITICAL_TAG, "Successfully created flag file");
    sync_folder(*database.settings_folder);
    return true;
}

// The first writer that fails, or null when all wrote.
const RECORD_FILE_WRITER *write_record_files(DATABASE *database, LEAGUE_SAVE_WRITER &writer)
{
    for (const RECORD_FILE_WRITER &entry : WRITERS) {
        database_save_log_line(CRITICAL_TAG, entry.log_line);
        if (entry.progress_text)
            show_progress_step(entry.progress_text);
        if (!entry.write(database, writer))
            return &entry;
    }
    return nullptr;
}

void save_account_files(DATABASE *database, std::string *warnings)
{
    database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Saving gm accounts data...");
    if (!save_accounts_data(database, ACCOUNT_FILE::GENERAL_MANAGERS)) {
        *warnings += "Could not write file 'accountsdata_gms.dat'.\n";
        database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Could not write file 'accountsdata_gms.dat'");
    }
    database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Saving commish account data...");
    if (!save_accounts_data(database, ACCOUNT_FILE::COMMISSIONER)) {
        *warnings += "Could not write file 'accountsdata_commish.dat'.\n";
        database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Could not write file 'accountsdata_commish.dat'");
    }
}

void finish_transaction(const DATABASE &database)
{
    if (!save_flag_file_exists(database))
        return;
    database_save_log_line(CRITICAL_TAG, delete_save_flag_file(database) ? "Successfully deleted db_save_flag.txt"
                                                           : "Could not delete existing db_save_flag.txt");
    sync_folder(*database.settings_folder);
}

// "The folder 'saving' could not be made: no space left on the device."
std::string failed_step_reason(const char *what, int error_number)
{
    return std::string(what) + ": " + file_error_reason(error_number) + ".";
}

// A save that ends before any file of it is written.
bool fail_before_writing(DATABASE &database, const std::string &reason)
{
    database_save_log_line(CRITICAL_TAG, "An error occured, the msg is:");
    database_save_log_line(CRITICAL_TAG, COULD_NOT_SAVE);
    database_save_log_line(CRITICAL_TAG, reason.c_str());
    database.save_failure = reason;
    error_msgbox(COULD_NOT_SAVE, reason.c_str());
    finish_transaction(database);
    return false;
}

// The list of the new save, from the writer, with the message texts it did
// not write carried on from the last save's list.
SAVE_MANIFEST list_of_save(const FOLDER &league, const SAVE_MANIFEST &previous, const LEAGUE_SAVE_WRITER &writer)
{
    SAVE_MANIFEST manifest;
    manifest.files = writer.files();
    list_unwritten_sub_folder_files(league, previous, MESSAGE_TEXTS_FOLDER_NAME, &manifest);
    return manifest;
}

// Mode 2: the new files beside the last save's, committed by their list,
// then moved into place. Until the commit nothing of the league folder
// changes, so a failure only drops the new files.
bool save_in_transaction(DATABASE *database, std::string *warnings)
{
    const FOLDER &league = *database->league_folder;
    database_save_log_line(CRITICAL_TAG, "'auto backup' mode active. KVRN will save the .dat files in a transaction.");
    // A save committed before whose moves were cut short goes into place
    // first: it is the last save.
    drop_unreadable_commit(league);
    if (has_committed_save(league) && !finish_committed_save(league)) {
        database_save_log_line(CRITICAL_TAG, "The files of the last save could not be moved into place");
        return fail_before_writing(*database,
                                   failed_step_reason("The files of the last save could not be moved into place", errno));
    }
    FOLDER staging;
    std::string started;
    // The league folder's list: the files this save replaces, and the
    // message texts it carries on.
    SAVE_MANIFEST previous;
    if (!vouch_for_dat_files(league, &previous) || !open_staging_folder(league, &staging)) {
        database_save_log_line(CRITICAL_TAG, "Could not make the folder 'saving' for the new files");
        return fail_before_writing(*database, failed_step_reason("The folder 'saving' could not be made", errno));
    }
    if (!write_save_flag_file(*database, &started)) {
        const int error_number = errno;
        drop_staged_save(league);
        return fail_before_writing(*database,
                                   failed_step_reason("The file db_save_flag.txt could not be written", error_number));
    }
    database_save_log_line(CRITICAL_TAG, "Transaction starts, writing the .dat files into the folder 'saving'");
    LEAGUE_SAVE_WRITER writer(&staging, false);
    // Nothing counts before the commit, so the record files wait for the
    // disk together just before it.
    writer.defer_disk_waits();
    const RECORD_FILE_WRITER *failed = write_record_files(database, writer);
    const char *failure = failed ? failed->failure : nullptr;
    if (!failure && !writer.sync_finished_files())
        failure = COULD_NOT_SAVE;
    std::string reason = writer.failure_reason();
    SAVE_MANIFEST manifest;
    if (!failure) {
        manifest = list_of_save(league, previous, writer);
        manifest.started = started;
        if (!commit_staged_files(staging, manifest)) {
            failure = COULD_NOT_COMMIT;
            reason = failed_step_reason((std::string("The file ") + SAVE_MANIFEST_FILE_NAME + " could not be written").c_str(),
                                        errno);
        }
    }
    if (failure) {
        database_save_log_line(CRITICAL_TAG, "An error occured, the msg is:");
        database_save_log_line(CRITICAL_TAG, failure);
        database_save_log_line(CRITICAL_TAG, reason.c_str());
        database->save_failure = reason;
        error_msgbox(failure, (reason + (reason.empty() ? "" : " ") + "KVRN tries to roll back the transaction").c_str());
        database_save_log_line(CRITICAL_TAG,
                               "Roll back. The new files are dropped; the league folder keeps the last save's");
        drop_staged_save(league);
        msgbox("Please read",
               "KVRN successfully restored the database files. Your database is NOT saved yet. Please check the "
               "disk space and the league folder, then try again.",
               MSGBOX_OK, nullptr, "database_files_restored");
        finish_transaction(*database);
        return false;
    }
    database_save_log_line(CRITICAL_TAG, "Successfully saved database files. Transaction ended!");
    database->confirm_saved_message_texts();
    // The save is whole on the disk from here; what is left only moves
    // files, and the next save or open finishes it when it is cut short.
    if (!finish_committed_save(league, manifest, previous)) {
        database_save_log_line(CRITICAL_TAG, "The saved files could not all be moved into place yet");
        *warnings += "The saved files could not all be moved into place; KVRN finishes this when the league is "
                     "next saved or opened.\n";
    } else {
        database_save_log_line(CRITICAL_TAG,
                               "Transaction successfully ended. The last save's .dat files are in folder 'auto-save'");
    }
    finish_transaction(*database);
    return true;
}

// Mode 1: every file written over its old one.
bool save_in_place(DATABASE *database)
{
    const FOLDER &league = *database->league_folder;
    database_save_log_line(CRITICAL_TAG, "'auto backup' mode is off. KVRN writes the .dat files in place.");
    // The league's list would vouch for files this save is about to replace.
    SAVE_MANIFEST previous;
    read_league_manifest(league, &previous);
    if (!delete_folder_manifest(league))
        return fail_before_writing(*database,
                                   failed_step_reason((std::string("The file ") + SAVE_MANIFEST_FILE_NAME
                                                       + " could not be deleted").c_str(),
                                                      errno));
    LEAGUE_SAVE_WRITER writer(&league, true);
    const RECORD_FILE_WRITER *failed = write_record_files(database, writer);
    if (failed) {
        database_save_log_line(CRITICAL_TAG, "An error occured, the msg is:");
        database_save_log_line(CRITICAL_TAG, failed->failure);
        database->save_failure = writer.failure_reason();
        error_msgbox(failed->failure, database->save_failure.c_str());
        return false;
    }
    const SAVE_MANIFEST manifest = list_of_save(league, previous, writer);
    if (!replace_save_manifest(league, manifest))
        database_save_log_line(CRITICAL_TAG, "Could not write the list of the saved files");
    database->confirm_saved_message_texts();
    database_save_log_line(CRITICAL_TAG, "Successfully saved database files. Transaction ended!");
    return true;
}

bool save_record_files_in_transaction(DATABASE *database, std::string *warnings)
{
    if (save_mode() == SAVE_MODE_TRANSACTION) {
        FOLDER auto_save = *database->league_folder;
        if (auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, true)) {
            database_save_log_line(CRITICAL_TAG, "'auto backup' mode active. Folder 'auto-save' opened.");
        } else {
            turn_off_save_transaction();
            error_msgbox("Could not create folder 'auto-save'!",
                         "The auto-save function could not create the auto-save folder and will be disabled!");
        }
    }
    if (!delete_save_flag_file(*database))
        database_save_log_line(CRITICAL_TAG, "Could not delete existing db_save_flag.txt");
    return save_mode() == SAVE_MODE_TRANSACTION ? save_in_transaction(database, warnings) : save_in_place(database);
}

}   // namespace

bool save_critical_database_files(DATABASE *database, std::string *warnings)
{
    if (!database->league_folder)
        return false;
    std::string ignored;
    database->save_failure.clear();
    // The lists refer into the id table, so they live for this save only.
    database->build_player_save_lists();
    const bool saved = save_record_files_in_transaction(database, warnings ? warnings : &ignored);
    database->clear_player_save_lists();
    return saved;
}

bool save_saved_game_file(const DATABASE &database)
{
    // The list is read again from the file below, so a program without the
    // windowed start-up's list (a headless tool, a test's league) lists the
    // league through a list of this save's own.
    SAVED_GAMES_LIST own_list;
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list)
        list = &own_list;
    FOLDER saved_games;
    if (!saved_games.set_path("$SAVEDGAMES", true))
        return false;
    load_saved_games_list(list, saved_games);
    SAVED_GAME_FILE *entry = find_or_add_saved_game(list, database.saved_game_name.c_str());
    if (!entry || !database.league_folder || !database.world)
        return false;
    mark_last_played_saved_game(list, entry);
    entry->game_name.assign(database.saved_game_name);
    entry->game_date = database.world->current_date;
    entry->folder_path.set(database.league_folder->path());
    entry->folder_name.assign(database.folder_name);
    entry->world_date_a = database.world->world_date_a;
    entry->world_date_b = database.world->world_date_b;
    const LEAGUE *main_league = database.get_main_league();
    VOND_STRING game_description;
    database.get_game_description(&game_description);
    const std::string description = game_description.c_str();
    entry->description.set(description.c_str());
    if (main_league) {
        entry->main_league_name.assign(main_league->name);
        entry->main_league_abbr.assign(main_league->abbr);
    }
    if (database.league_logos_folder)
        entry->league_location.set(database.league_logos_folder->path());
    // The desktop's saved-game entry, with the main league's logo picture.
    std::string picture;
    if (main_league && database.images_folder)
        picture = database.images_folder->native_path((std::string(main_league->abbr.c_str()) + ".png").c_str());
    if (!write_game_explorer_saved_game_file(database.saved_game_name.c_str(), picture.empty() ? nullptr : picture.c_str(),
                                             database.saved_game_name.c_str(), description.c_str()))
        add_to_log_file("save_saved_game_file", "Could not write game_explorer_saved_game_file");
    return save_saved_games_list(*list, saved_games);
}

bool DATABASE::save_database(bool closing)
{
    const PERFORMANCE_TIMER_SCOPE timed("save_database");
    // Nothing is touched for a league that was never loaded whole.
    if (folder_name.is_empty() || !initialized)
        return false;
    if (!league_folder) {
        std::unique_ptr<FOLDER> folder(new (std::nothrow) FOLDER());
        if (!folder) {
            error_msgbox("DATABASE::save_database - Could not create folder object!");
            return false;
        }
        if (!folder->set("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)) {
            error_msgbox("DATABASE::save_database - Could not open saved games folder!");
            return false;
        }
        if (!folder->enter_subfolder(folder_name.c_str(), true)) {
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
    std::string warnings;
    const bool saved = save_critical_database_files(this, &warnings);
    if (saved) {
        database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Saving news...");
        show_progress_step("Saving news");
        if (app_state.txt_file_cache)
            app_state.txt_file_cache->flush_txt_file_cache();
        if (world && world->online_league && active_manager_is_commissioner(*this))
            save_account_files(this, &warnings);
        database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Saving saved games list...");
        if (!save_saved_game_file(*this)) {
            warnings += "Could not write file 'saved_games.dat'.\n";
            database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Could not save saved_game file");
        }
    }
    // A league whose save failed stays loaded: closing it would lose what
    // the user could not save.
    if (closing && saved) {
        if (world)
            world->release_games_after_save();
        database_save_log_line(DATABASE_SAVE_SAVE_TAG, "Closing database...");
        show_progress_step("Closing database");
        clear_database();
    }
    show_progress_step("Closing...");
    close_progress_bar_dialog();
    if (!warnings.empty())
        msgbox("Warning",
               "An error occurred while saving the database. The error is not critical but you should check your "
               "database files and find out what's wrong:\n",
               MSGBOX_OK, warnings.c_str(), "db_save_warnings");
    set_shutdown_block_reason(nullptr);
    return saved;
}
