// database_backup.cpp - the league's backup set and its restore.
#include "model/world/database_backup.h"

#include <cerrno>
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
// Beside the set and never ending in ".lg", so the restore dialog lists
// neither: the new set while it is copied, and the old one while a swap
// made of two renames is under way.
constexpr const char *STAGING_ENDING = ".saving";
constexpr const char *PREVIOUS_ENDING = ".previous";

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

// The first failure of a backup: the file and why.
struct BACKUP_FAILURE {
    std::string file;
    std::string reason;
};

bool fail(BACKUP_FAILURE *failure, const std::string &file, int error_number)
{
    failure->file = file;
    failure->reason = file_error_reason(error_number);
    silent_error_msg("A league file could not be backed up.", (file + ": " + failure->reason).c_str());
    return false;
}

// One file of the league into the new set: a file the old set holds as it
// is comes from there (linked, as nothing ever writes into a set), any
// other from the league with the league's time.
bool stage_file(const FOLDER &source, const FOLDER *old_set, const FOLDER &staging, const std::string &name,
                bool copy_all, BACKUP_COUNTS *counts, BACKUP_FAILURE *failure)
{
    const std::string from = source.native_path(name.c_str());
    if (!copy_all && old_set && copy_is_current(from, old_set->native_path(name.c_str()))) {
        if (link_file(*old_set, name.c_str(), staging)
            || copy_file_unsynced(*old_set, name.c_str(), staging)) {
            ++counts->files_unchanged;
            return true;
        }
        return fail(failure, old_set->native_path(name.c_str()), errno);
    }
    if (!copy_file_unsynced(source, name.c_str(), staging))
        return fail(failure, from, errno);
    std::error_code error;
    std::filesystem::last_write_time(staging.native_path(name.c_str()), std::filesystem::last_write_time(from, error),
                                     error);
    ++counts->files_copied;
    step_progress_bar_dialog();
    return true;
}

// The league folder's tree into the staging folder; stops at the first
// file or folder that fails.
bool stage_tree(const FOLDER &source, const FOLDER *old_set, const FOLDER &staging, bool copy_all,
                BACKUP_COUNTS *counts, BACKUP_FAILURE *failure)
{
    std::vector<FOLDER_ITEM> files;
    if (!list_folder_entries(source, &files, false))
        return fail(failure, source.native_path(), errno);
    for (const FOLDER_ITEM &file : files)
        if (!stage_file(source, old_set, staging, file.name, copy_all, counts, failure))
            return false;
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(source, &folders, true);
    for (const FOLDER_ITEM &folder : folders) {
        FOLDER from(source), to(staging), old_from;
        if (old_set)
            old_from = *old_set;
        const bool has_old = old_set && old_from.enter_subfolder(folder.name.c_str(), false);
        if (!from.enter_subfolder(folder.name.c_str(), false) || !to.enter_subfolder(folder.name.c_str(), true))
            return fail(failure, to.native_path(folder.name.c_str()), errno);
        if (!stage_tree(from, has_old ? &old_from : nullptr, to, copy_all, counts, failure))
            return false;
    }
    if (!sync_folder(staging))
        return fail(failure, staging.native_path(), errno);
    return true;
}

bool has_subfolder(const FOLDER &parent, const std::string &name)
{
    FOLDER folder(parent);
    return folder.enter_subfolder(name.c_str(), false);
}

// What a backup cut short left beside the set: a swap stopped between its
// renames gets its old set back, and a staging folder is dropped.
void settle_cut_backup(const FOLDER &backups, const std::string &set_name)
{
    const std::string previous = set_name + PREVIOUS_ENDING;
    if (has_subfolder(backups, previous)) {
        if (!has_subfolder(backups, set_name))
            backups.move_file(previous.c_str(), backups, set_name.c_str());
        else
            backups.remove_subfolder(previous.c_str(), true);
    }
    const std::string staging = set_name + STAGING_ENDING;
    if (has_subfolder(backups, staging))
        backups.remove_subfolder(staging.c_str(), true);
    sync_folder(backups);
}

// The staged set takes the set's name. Where the file system cannot swap
// two names in one step, the old set steps aside first; a cut between the
// two renames is settled by the next backup.
bool swap_in_staged_set(const FOLDER &backups, const std::string &set_name, BACKUP_FAILURE *failure)
{
    const std::string staging = set_name + STAGING_ENDING;
    const std::string previous = set_name + PREVIOUS_ENDING;
    bool swapped = false;
    if (!has_subfolder(backups, set_name)) {
        swapped = backups.move_file(staging.c_str(), backups, set_name.c_str());
    } else if (exchange_subfolders(backups, staging.c_str(), set_name.c_str())) {
        swapped = true;
        sync_folder(backups);
        if (!backups.remove_subfolder(staging.c_str(), true))
            add_to_log_file(BACKUP_TAG, "The files of the previous backup set could not all be deleted");
    } else if (backups.move_file(set_name.c_str(), backups, previous.c_str())) {
        swapped = backups.move_file(staging.c_str(), backups, set_name.c_str());
        if (!swapped) {
            const int error_number = errno;
            backups.move_file(previous.c_str(), backups, set_name.c_str());
            errno = error_number;
        } else if (!backups.remove_subfolder(previous.c_str(), true)) {
            add_to_log_file(BACKUP_TAG, "The files of the previous backup set could not all be deleted");
        }
    }
    if (!swapped)
        return fail(failure, backups.native_path(set_name.c_str()), errno);
    sync_folder(backups);
    return true;
}

// The whole backup: a new set made beside the old one, on the disk, then
// swapped in. Until the swap the old set is untouched; a failure drops
// the new one.
bool back_up_into_new_set(const FOLDER &league, const FOLDER &backups, const std::string &set_name,
                          bool copy_all, BACKUP_COUNTS *counts, BACKUP_FAILURE *failure)
{
    settle_cut_backup(backups, set_name);
    const std::string staging_name = set_name + STAGING_ENDING;
    FOLDER staging(backups), old_set(backups);
    const bool has_old = old_set.enter_subfolder(set_name.c_str(), false);
    if (!staging.enter_subfolder(staging_name.c_str(), true))
        return fail(failure, backups.native_path(staging_name.c_str()), errno);
    bool made = stage_tree(league, has_old ? &old_set : nullptr, staging, copy_all, counts, failure);
    // The copies were left to the cache: one wait puts them all on the disk.
    if (made && !sync_file_system(staging))
        made = fail(failure, staging.native_path(), errno);
    if (made && !sync_folder(backups))
        made = fail(failure, backups.native_path(), errno);
    if (made && swap_in_staged_set(backups, set_name, failure))
        return true;
    if (has_subfolder(backups, staging_name) && !backups.remove_subfolder(staging_name.c_str(), true))
        add_to_log_file(BACKUP_TAG, "The files of the failed backup could not all be deleted");
    sync_folder(backups);
    if (counts->files_failed == 0)
        counts->files_failed = 1;
    return false;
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
        || !open_backup_folder(&backup_folder, BACKUP_FOLDER_ERROR)) {
        error_msgbox(BACKUP_FAILED_MESSAGE, database ? database->folder_name.c_str() : nullptr);
        return false;
    }
    open_progress_bar_dialog("Please wait", "Please wait, making backup of the database...");
    BACKUP_FAILURE failure;
    const bool backed_up =
        back_up_into_new_set(league_folder, backup_folder, database->folder_name.c_str(), copy_all_files, &made,
                             &failure);
    close_progress_bar_dialog();
    const std::string detail = counts_text(made);
    add_to_log_file(BACKUP_TAG, detail.c_str());
    if (!backed_up) {
        const std::string why = "The file " + failure.file + " could not be backed up: " + failure.reason
                                + ". " + BACKUP_KEPT_MESSAGE;
        add_to_log_file(BACKUP_TAG, why.c_str());
        error_msgbox(BACKUP_FAILED_MESSAGE, why.c_str());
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
