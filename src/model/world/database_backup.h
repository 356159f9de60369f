// database_backup.h - backing a league folder up into a backup set, and
// restoring a set into a new league folder. Neither ever writes into the
// loaded league's folder, so a failed backup or restore loses nothing.
#pragma once

#include <cstdint>

class DATABASE;
class FOLDER;

constexpr const char *BACKUP_FAILED_MESSAGE =
    "Error during backup function. The backup could not be updated!";
constexpr const char *BACKUP_KEPT_MESSAGE = "The previous backup set is kept as it was.";
constexpr const char *BACKUP_FOLDER_ERROR =
    "BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg";
constexpr const char *RESTORE_TARGET_EXISTS_MESSAGE =
    "The target folder already exists. You have to enter a name which is not in use already. If "
    "you still want to use this target folder name, rename the existing folder and try again.";

struct BACKUP_COUNTS {
    int32_t files_copied = 0;
    int32_t files_unchanged = 0;
    int32_t files_failed = 0;
};

// Copies the league folder of the database into its backup set (a folder
// of the league folder's name in the backup folder): every file when
// copy_all_files is set, else the files whose size or modification time
// differ from the set's copy, or that the set lacks; the set ends as a
// copy of the league folder. The new set is made whole on the disk beside the old one and
// then takes its name, so a backup that fails at any step, or is cut
// short, leaves the previous set as it was.
// The world records the backup's time, real date (world_date_a) and game
// date (world_date_b), and so does the league's saved-games entry. The
// outcome is shown in a box that closes after message_seconds (-1: stays).
// False (after an error box naming the file that failed, why, and that
// the previous set is kept) when the folders cannot be reached or made, or
// a file could not be copied.
bool make_backup_of_database(DATABASE *database, bool copy_all_files, int message_seconds,
                             BACKUP_COUNTS *counts = nullptr);

// Copies the backup set into a new folder target_name of saved_games.
// Refused, making nothing, when target_name is not one plain name or a
// folder of that name exists there in any case; when the copy fails, the
// folder it made is deleted again, so no half-restored league is ever
// listed. Shows the outcome; true when every file came across.
bool restore_backup_of_database(const FOLDER &backup_set, const FOLDER &saved_games,
                                const char *set_name, const char *target_name,
                                BACKUP_COUNTS *counts = nullptr);
