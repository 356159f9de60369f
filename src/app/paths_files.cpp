// paths_files.cpp - reading and writing the folder settings files.
#include "app/paths_files.h"

#include <utility>

#include "app/app_state.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Reads and writes single folder settings in a configuration file of the preferences folder, and
// turns the stored paths into folders. A missing setting reads as an empty string, which the
// callers take as a request for the standard folder. The backup folder is looked up on each call,
// while the user data path is applied by redirecting the program's folder roots.
std::string read_paths_setting(const char *file_name, const char *key)
{
    CONFIG_FILE file(app_settings_folder(), file_name, false);
    char value[CONFIG_VALUE_SIZE] = {};
    if (!file.read(key, value))
        return std::string();
    return value;
}

bool write_paths_setting(const char *file_name, const char *key, const char *value)
{
    CONFIG_FILE file(app_settings_folder(), file_name, false);
    return file.write(key, value);
}

bool open_backup_folder(FOLDER *folder, const char *error_text)
{
    const std::string path = read_paths_setting(PATHS_FILE_NAME, PATH_BACKUPS_KEY);
    if (!path.empty()) {
        FOLDER chosen;
        if (set_folder_to_path(path.c_str(), &chosen, true)) {
            // *folder is assigned only after a lookup succeeded, so it is unchanged when the
            // answer is false.
            folder->assign(chosen);
            return true;
        }
        // An unreachable chosen folder is reported, but the standard one below still serves.
        error_msgbox(error_text, path.c_str());
    }
    FOLDER fallback;
    if (!fallback.set_path("$MYUSERDATA", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT)
        || !fallback.enter_subfolder(DEFAULT_BACKUPS_FOLDER_NAME, true))
        return false;
    folder->assign(fallback);
    return true;
}

bool store_backup_folder(const FOLDER &folder)
{
    return write_paths_setting(PATHS_FILE_NAME, PATH_BACKUPS_KEY, folder.path());
}

bool apply_user_data_path()
{
    const std::string path = read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY);
    if (path.empty())
        return true;
    FOLDER user_data;
    // Not created when missing: the path may be on a drive that is absent now.
    if (!set_folder_to_path(path.c_str(), &user_data, false)) {
        add_to_log_file("startup", ("The user data folder " + path + " cannot be reached; the "
                                    "standard one is used.").c_str(), true);
        return false;
    }
    static constexpr std::pair<const char *, const char *> BELOW_USER_DATA[] = {
        {"$SAVEDGAMES", "saved_games"},
        {"$MYCUSTDATA", "custom_data"},
        {"$HTML", "html"},
    };
    // The first pass makes every subfolder before any root is changed, so a failure returns with
    // all roots as they were.
    for (const auto &[root, subfolder] : BELOW_USER_DATA) {
        // enter_subfolder moves the folder itself, so each round starts from a fresh copy.
        FOLDER folder = user_data;
        if (!folder.enter_subfolder(subfolder, true))
            return false;
    }
    set_custom_folder_root("$MYUSERDATA", user_data);
    for (const auto &[root, subfolder] : BELOW_USER_DATA) {
        FOLDER folder = user_data;
        folder.enter_subfolder(subfolder, false);
        set_custom_folder_root(root, folder);
    }
    return true;
}
