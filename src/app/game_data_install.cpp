// game_data_install.cpp - copying the installed game data into the user's
// custom data folder.
#include "app/game_data_install.h"

#include <strings.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/process_end.h"
#include "ui/game/progress_dialog.h"
#include "utilities/folder_copy.h"
#include "utilities/game_explorer.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

constexpr const char *INSTALL_LOG_TAG = "install_game_files";
constexpr const char *READ_IN_PLACE_FOLDERS[] = {"skins", "fonts", "text"};
constexpr auto COUNT_SHOW_INTERVAL = std::chrono::milliseconds(100);

// The count is shown at once when it is shown, and each showing presents
// the window (paced to the frame rate): once per file would make the copy
// of a few hundred files take seconds. Real time, as the back end's clock
// only moves with what is shown.
std::chrono::steady_clock::time_point last_count_shown;

void show_copy_count(int32_t files_copied)
{
    const auto now = std::chrono::steady_clock::now();
    if (files_copied > 1 && now - last_count_shown < COUNT_SHOW_INTERVAL)
        return;
    last_count_shown = now;
    copy_progress_callback(files_copied);
}

// Copies one sub-folder of the installed data; false with the failing path
// in the report when something could not be copied.
bool copy_data_folder(const FOLDER &installed, const FOLDER &custom, const char *name,
                      COPY_TREE_REPORT *report)
{
    FOLDER source = installed;
    FOLDER target = custom;
    if (!source.enter_subfolder(name, false) || !target.enter_subfolder(name, true)) {
        if (report->first_failed_file.empty()) {
            report->first_failed_error = errno;
            report->first_failed_file = custom.file_path(name);
        }
        return false;
    }
    return copy_tree(source, target, true, false, report);
}

void record_installed_version()
{
    APP_CONFIG &config = app_state.config;
    if (!config.is_loaded())
        config.set_for_run(INSTALLED_DATA_VERSION_SETTING, GAME_DATA_VERSION);
    else if (!config.store(INSTALLED_DATA_VERSION_SETTING, GAME_DATA_VERSION))
        silent_error_msg("The installed game data version could not be written to app.cfg.");
}

// What an install that failed copied goes again: a later start copies
// the data whole, and never takes a part copy for the installed data.
void remove_part_copy(const std::vector<std::string> &files_made)
{
    std::error_code ignored;
    for (const std::string &path : files_made)
        std::filesystem::remove(path, ignored);
}

} // namespace

bool is_read_in_place_data_folder(const char *name)
{
    for (const char *folder : READ_IN_PLACE_FOLDERS)
        if (strcasecmp(name, folder) == 0)
            return true;
    return false;
}

int32_t install_game_files(std::string *failure)
{
    write_program_folder_registry_values();
    if (app_state.config.get_int(INSTALLED_DATA_VERSION_SETTING) == GAME_DATA_VERSION)
        return 0;

    FOLDER installed;
    FOLDER custom;
    std::vector<FOLDER_ITEM> folders;
    if (!installed.set_path("$MYAPPDATA") || !custom.set_path("$MYCUSTDATA", true)
        || !list_folder_entries(installed, &folders, true)) {
        silent_error_msg("The installed game data could not be found; nothing was copied.");
        return 0;
    }
    open_progress_bar_dialog("Installing game data", "Installing game data, please wait...");
    COPY_TREE_REPORT report;
    std::vector<std::string> files_made;
    report.files_made = &files_made;
    report.file_copied = show_copy_count;
    // A termination signal ends the copy within the grace time: the version
    // stays unrecorded, so the next start copies again.
    report.should_stop = [] { return termination_signal() != 0; };
    bool is_complete = true;
    for (const FOLDER_ITEM &folder : folders)
        if (!report.stopped && !is_read_in_place_data_folder(folder.name.c_str())
            && !copy_data_folder(installed, custom, folder.name.c_str(), &report))
            is_complete = false;
    if (report.files_copied > 0)
        copy_progress_callback(report.files_copied);   // the final count
    close_progress_bar_dialog();

    const std::string outcome = "Installed game data: " + std::to_string(report.files_copied)
                                + " files copied.";
    add_to_log_file(INSTALL_LOG_TAG, outcome.c_str(), true);
    if (is_complete) {
        record_installed_version();
    } else if (report.stopped) {
        add_to_log_file(INSTALL_LOG_TAG, "Stopped by a termination signal; copied again at the next start.", true);
    } else {
        remove_part_copy(files_made);
        const std::string message = "The game data could not be installed: "
                                    + file_error_reason(report.first_failed_error)
                                    + ". This file could not be copied:\n" + report.first_failed_file
                                    + "\nNothing of the copy was kept. Make room and start the program again.";
        add_to_log_file(INSTALL_LOG_TAG, message.c_str(), true);
        error_msgbox(message.c_str());
        if (failure)
            *failure = message;
        return 0;
    }
    return report.files_copied;
}
