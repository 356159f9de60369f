// paths_files.cpp - reading and writing the folder settings files.
#include "app/paths_files.h"

#include "app/app_state.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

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
            folder->assign(chosen);
            return true;
        }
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
