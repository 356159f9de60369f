// paths_files.h - the settings files of folders the user chose, all in
// "$MYPREFDATA": "paths.cfg" (the backup folder), "recent_paths.cfg" (the
// file chooser's recent folders of each purpose) and "favorite_paths.cfg"
// (its favourite folders). Values are read fresh each time, so two dialogs
// never hold different copies.
#pragma once

#include <string>

class FOLDER;

constexpr const char *PATHS_FILE_NAME = "paths.cfg";
constexpr const char *RECENT_PATHS_FILE_NAME = "recent_paths.cfg";
constexpr const char *FAVORITE_PATHS_FILE_NAME = "favorite_paths.cfg";
constexpr const char *PATH_BACKUPS_KEY = "path_backups";
constexpr const char *DEFAULT_BACKUPS_FOLDER_NAME = "backups";
// The user's own data folder, chosen in the preferences; both keys get the
// same path and the program reads path_user_data at its next start.
constexpr const char *PATH_USER_DATA_KEY = "path_user_data";
constexpr const char *PATH_CUST_DATA_KEY = "path_cust_data";

// The value of the key, empty when the file or the key is missing.
std::string read_paths_setting(const char *file_name, const char *key);
// False when the file could not be written.
bool write_paths_setting(const char *file_name, const char *key, const char *value);

// The backup folder: the full path of "path_backups" when it is set and can
// be reached (missing parts are made); otherwise, after an error box with
// error_text and the path when the key was set, "backups" in "$MYUSERDATA",
// made when missing. False when neither can be reached.
bool open_backup_folder(FOLDER *folder, const char *error_text);
// Stores the folder's full path under "path_backups".
bool store_backup_folder(const FOLDER &folder);

// Start-up: when path_user_data names a folder that exists, "$MYUSERDATA"
// becomes it and the saved games, custom data and pages folders go below
// it (made when missing). False when the path is set but cannot be used,
// which leaves the standard folders.
bool apply_user_data_path();
