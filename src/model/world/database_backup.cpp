// database_backup.cpp - the league's backup set and its restore.
#include "model/world/database_backup.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/paths_files.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *BACKUP_TAG = "database_backup";

// The copy is current when it has the source's size and modification time;
// a copy takes the source's time, so an unchanged file is never copied twice.
bool copy_is_current(const std::string &source, const std::string &copy)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto source_size = fs::file_size(source, error);
    if (error)
        return false;
    const auto copy_size = fs::file_size(copy, error);
    if (error || copy_size != source_size)
        return false;
    const auto source_time = fs::last_write_time(source, error);
    if (error)
        return false;
    const auto copy_time = fs::last_write_time(copy, error);
    return !error && copy_time == source_time;
}

void copy_changed_files(const FOLDER &source, const FOLDER &target, bool copy_all,
                        BACKUP_COUNTS *counts)
{
    std::vector<FOLDER_ITEM> files;
    list_folder_entries(source, &files, false);
    for (const FOLDER_ITEM &file : files) {
        const std::string from = source.native_path(file.name.c_str());
        const std::string to = target.native_path(file.name.c_str());
        if (!copy_all && copy_is_current(from, to)) {
            ++counts->files_unchanged;
            continue;
        }
        std::error_code error;
        if (!source.copy_file(file.name.c_str(), target)) {
            ++counts->files_failed;
            silent_error_msg("A league file could not be backed up.", from.c_str());
            continue;
        }
        std::filesystem::last_write_time(to, std::filesystem::last_write_time(from, error), error);
        ++counts->files_copied;
        step_progress_bar_dialog();
    }
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(source, &folders, true);
    for (const FOLDER_ITEM &folder : folders) {
        FOLDER from(source), to(target);
        if (!from.enter_subfolder(folder.name.c_str(), false)
            || !to.enter_subfolder(folder.name.c_str(), true)) {
            ++counts->files_failed;
            continue;
        }
        copy_changed_files(from, to, copy_all, counts);
    }
}

std::string counts_text(const BACKUP_COUNTS &counts)
{
    return std::to_string(counts.files_copied) + " files copied, "
           + std::to_string(counts.files_unchanged) + " files unchanged, "
           + std::to_string(counts.files_failed) + " files failed.";
}

// The list shows the backup line before the league is saved again.
void note_backup_in_saved_games(const DATABASE &database)
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    FOLDER saved_games;
    if (!list || !saved_games.set_path("$SAVEDGAMES", false))
        return;
    load_saved_games_list(list, saved_games);
    for (int32_t i = 0; i < list->count(); ++i) {
        SAVED_GAME_FILE *entry = list->get(i);
        if (entry && !entry->missing
            && entry->folder_name.compare_text(database.folder_name.c_str(), true) == 0) {
            entry->world_date_a = database.world->world_date_a;
            entry->world_date_b = database.world->world_date_b;
        }
    }
    save_saved_games_list(*list, saved_games);
}

}  // namespace

bool make_backup_of_database(DATABASE *database, bool copy_all_files, int message_seconds,
                             BACKUP_COUNTS *counts)
{
    BACKUP_COUNTS local;
    BACKUP_COUNTS &made = counts ? *counts : local;
    made = BACKUP_COUNTS{};
    FOLDER league_folder, backup_folder;
    if (!database || !database->world || !database->open_league_folder(&league_folder)
        || !open_backup_folder(&backup_folder, BACKUP_FOLDER_ERROR)
        || !backup_folder.enter_subfolder(database->folder_name.c_str(), true)) {
        error_msgbox(BACKUP_FAILED_MESSAGE, database ? database->folder_name.c_str() : nullptr);
        return false;
    }
    open_progress_bar_dialog("Please wait", "Please wait, making backup of the database...");
    copy_changed_files(league_folder, backup_folder, copy_all_files, &made);
    close_progress_bar_dialog();
    const std::string detail = counts_text(made);
    add_to_log_file(BACKUP_TAG, detail.c_str());
    if (made.files_failed > 0) {
        error_msgbox(BACKUP_FAILED_MESSAGE, detail.c_str());
        return false;
    }
    WORLD &world = *database->world;
    world.last_backup_time = static_cast<uint32_t>(std::time(nullptr));
    world.world_date_a.set_to_now();
    world.world_date_b = world.current_date;
    note_backup_in_saved_games(*database);
    msgbox("Information", "Successfully updated the database backup.", MSGBOX_OK, detail.c_str(),
           nullptr, message_seconds);
    return true;
}

bool restore_backup_of_database(const FOLDER &backup_set, const FOLDER &saved_games,
                                const char *set_name, const char *target_name,
                                BACKUP_COUNTS *counts)
{
    BACKUP_COUNTS local;
    BACKUP_COUNTS &made = counts ? *counts : local;
    made = BACKUP_COUNTS{};
    if (!is_plain_league_folder_name(target_name)) {
        error_msgbox(BACKUP_FAILED_MESSAGE, target_name);
        return false;
    }
    if (is_directory(saved_games.file_path(saved_games.existing_name(target_name).c_str()))) {
        error_msgbox(RESTORE_TARGET_EXISTS_MESSAGE, target_name);
        return false;
    }
    FOLDER target(saved_games);
    if (!target.enter_subfolder(target_name, true)) {
        // It was not there before: whatever the failed step made goes again.
        delete_folder_tree(saved_games, target_name, true);
        error_msgbox("RESTORE_DIALOG::start_restore - could not create target folder", target_name);
        return false;
    }
    open_progress_bar_dialog("Please wait", "Please wait, restoring database...");
    COPY_TREE_REPORT report;
    const bool copied = copy_tree(backup_set, target, true, false, &report);
    close_progress_bar_dialog();
    made.files_copied = report.files_copied;
    if (!copied) {
        made.files_failed = 1;
        delete_folder_tree(saved_games, target_name, true);
        error_msgbox(BACKUP_FAILED_MESSAGE, report.first_failed_file.c_str());
        return false;
    }
    const std::string text = std::string("Successfully restored the backup set '")
                             + (set_name ? set_name : "") + "' to '" + target_name + "'.";
    msgbox("Database Backup", text.c_str(), MSGBOX_OK, counts_text(made).c_str());
    return true;
}
