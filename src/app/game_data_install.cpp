// game_data_install.cpp - copying the installed game data into the user's
// custom data folder, and the installed-files list that lets a new version
// replace what the user left as it was shipped.
#include "app/game_data_install.h"

#include <strings.h>


#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "app/replaced_file.h"
#include "platform/crc32.h"
#include "platform/data_file.h"
#include "platform/file_fault_seam.h"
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
constexpr const char *INSTALLED_DATABASE_FOLDER = "database";
constexpr const char *READ_IN_PLACE_FOLDERS[] = {"skins", "fonts", "text"};
constexpr auto COUNT_SHOW_INTERVAL = std::chrono::milliseconds(100);
constexpr const char *LIST_FIRST_LINE = "KVRN installed game files 1";

// An install refused: logged, shown and handed to the caller; nothing copied.
int32_t refuse_install(const std::string &message, std::string *failure)
{
    add_to_log_file(INSTALL_LOG_TAG, message.c_str(), true);
    error_msgbox(message.c_str());
    if (failure)
        *failure = message;
    return 0;
}
constexpr size_t LIST_TEXT_LIMIT = 8u << 20;
// Replacements are copied here whole before any is renamed into place; a
// hidden name, so no listing shows it, and removed again at each install.
constexpr const char *STAGING_FOLDER_NAME = ".install_staging";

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

// The installed-files list by relative name ("database/world.xml"): the
// CRC-32 of the file as the install put it there.
using INSTALLED_LIST = std::map<std::string, uint32_t>;

uint32_t text_crc32(const std::string &text)
{
    return crc32_sum(0, text.data(), text.size());
}

std::string list_end_line(size_t count, uint32_t crc)
{
    char line[64];
    std::snprintf(line, sizeof line, "end %zu %08x", count, crc);
    return line;
}

// A line "<crc> <name>" per file, then an end line with the count and the
// CRC-32 of every line before it, so that a list cut short or changed is
// told apart from a whole one.
std::string format_installed_list(const INSTALLED_LIST &list)
{
    std::string text = std::string(LIST_FIRST_LINE) + "\n";
    for (const auto &[name, crc] : list) {
        char crc_text[16];
        std::snprintf(crc_text, sizeof crc_text, "%08x ", crc);
        text += crc_text + name + "\n";
    }
    return text + list_end_line(list.size(), text_crc32(text)) + "\n";
}

// A relative name that stays inside the custom data folder.
bool is_list_name(const std::string &name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return ("/" + name + "/").find("/../") == std::string::npos;
}

bool parse_list_line(const std::string &line, INSTALLED_LIST *list)
{
    if (line.size() < 10 || line[8] != ' ')
        return false;
    uint32_t crc = 0;
    for (size_t i = 0; i < 8; ++i) {
        const char c = line[i];
        const bool is_digit = c >= '0' && c <= '9';
        if (!is_digit && !(c >= 'a' && c <= 'f'))
            return false;
        crc = (crc << 4) | static_cast<uint32_t>(is_digit ? c - '0' : c - 'a' + 10);
    }
    const std::string name = line.substr(9);
    return is_list_name(name) && list->emplace(name, crc).second;
}

// False, with the list empty, for any text that is not a whole list.
bool parse_installed_list(const std::string &text, INSTALLED_LIST *list)
{
    list->clear();
    const size_t end_start = text.size() < 2 ? std::string::npos : text.rfind('\n', text.size() - 2);
    if (text.empty() || text.back() != '\n' || end_start == std::string::npos)
        return false;
    const std::string body = text.substr(0, end_start + 1);
    size_t position = body.find('\n');
    bool ok = body.substr(0, position) == LIST_FIRST_LINE;
    while (ok && position + 1 < body.size()) {
        const size_t end = body.find('\n', position + 1);
        ok = parse_list_line(body.substr(position + 1, end - position - 1), list);
        position = end;
    }
    ok = ok && text.substr(end_start + 1, text.size() - end_start - 2) == list_end_line(list->size(), text_crc32(body));
    if (!ok)
        list->clear();
    return ok;
}

enum class LIST_READ { READ, MISSING, DAMAGED, UNREADABLE };

// A list that is there but cannot be read (the disk) is told apart from a
// damaged one: the first ends the install, to be tried again; the second
// is taken as missing.
LIST_READ read_installed_list(const FOLDER &custom, INSTALLED_LIST *list)
{
    if (!custom.file_exists(INSTALLED_FILES_LIST_NAME))
        return LIST_READ::MISSING;
    FILE *file = custom.open_file("rb", INSTALLED_FILES_LIST_NAME);
    if (!file)
        return LIST_READ::UNREADABLE;
    std::string text;
    char buffer[8192];
    bool is_read = true;
    for (;;) {
        if (file_call_fails(FILE_CALL::READ)) {
            is_read = false;
            break;
        }
        const size_t got = std::fread(buffer, 1, sizeof buffer, file);
        text.append(buffer, got);
        if (text.size() > LIST_TEXT_LIMIT)
            break;   // no list of ours is so long: damaged
        if (got < sizeof buffer) {
            is_read = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!is_read)
        return LIST_READ::UNREADABLE;
    return parse_installed_list(text, list) ? LIST_READ::READ : LIST_READ::DAMAGED;
}

// Written beside the old list and on the disk before it takes the name.
bool write_installed_list(const FOLDER &custom, const INSTALLED_LIST &list)
{
    const std::string text = format_installed_list(list);
    const bool written = write_replacing_file(custom, INSTALLED_FILES_LIST_NAME, [&text](DATA_DEVICE *device) {
        auto *file = dynamic_cast<DATA_FILE *>(device);
        return file && file->write(text.data(), static_cast<int32_t>(text.size())) == static_cast<int32_t>(text.size())
               && file->sync();
    });
    return written && sync_folder(custom);
}

struct REPLACEMENT {
    FOLDER source;
    FOLDER target;
    std::string file;
};

// What the install does beyond copying missing files, and the list it
// writes afterwards.
struct INSTALL_PLAN {
    INSTALLED_LIST list;
    std::vector<REPLACEMENT> replacements;
    std::vector<std::string> kept;   // listed files the user changed
    bool stopped = false;
    std::string failed_file;
    int failed_error = 0;
    const char *failed_step = "copied";

    bool fail(const std::string &path, const char *step)
    {
        failed_error = errno;
        failed_file = path;
        failed_step = step;
        return false;
    }
};

// What this run copied: the native path and the sum of each copy.
using COPIES_MADE = std::map<std::string, uint32_t>;

// Decides for each shipped file of source what becomes of its copy in
// target. copies_made holds what this run copied; old_list is null without
// a readable list.
bool plan_folder(const FOLDER &source, const FOLDER &target, const std::string &prefix,
                 const INSTALLED_LIST *old_list, const COPIES_MADE &copies_made, INSTALL_PLAN *plan)
{
    std::vector<FOLDER_ITEM> files;
    std::vector<FOLDER_ITEM> folders;
    if (!list_folder_files_and_folders(source, &files, &folders))
        return plan->fail(source.path(), "read");
    for (const FOLDER_ITEM &item : files) {
        if (termination_signal() != 0) {
            plan->stopped = true;
            return false;
        }
        const char *file = item.name.c_str();
        const std::string name = prefix + item.name;
        // A copy of this run is listed with the sum taken as it was copied.
        if (const auto made = copies_made.find(target.native_path(file)); made != copies_made.end()) {
            plan->list[name] = made->second;
            continue;
        }
        int64_t size = 0;
        uint32_t shipped = 0;
        if (!read_file_size_and_crc32(source, file, &size, &shipped))
            return plan->fail(source.file_path(file), "read");
        // A folder of the user's in a file's place is his, as a file is.
        FILE_INFO info;
        uint32_t installed = 0;
        if (!target.get_file_info(file, &info) || info.is_folder)
            continue;
        if (!read_file_size_and_crc32(target, file, &size, &installed))
            return plan->fail(target.file_path(file), "read");
        const auto listed = old_list ? old_list->find(name) : INSTALLED_LIST::const_iterator();
        if (installed == shipped) {
            plan->list[name] = shipped;
        } else if (!old_list || listed == old_list->end()) {
            continue;   // the user's own file, never touched
        } else if (listed->second == installed) {
            plan->replacements.push_back({source, target, item.name});
            plan->list[name] = shipped;
        } else {
            plan->kept.push_back(name);
            plan->list[name] = listed->second;   // still the user's, at a later version too
        }
    }
    for (const FOLDER_ITEM &item : folders) {
        FOLDER from = source;
        FOLDER to = target;
        if (from.enter_subfolder(item.name.c_str(), false) && to.enter_subfolder(item.name.c_str(), false)
            && !plan_folder(from, to, prefix + item.name + "/", old_list, copies_made, plan))
            return false;
    }
    return true;
}

// Every replacement is copied whole and on the disk before the first one
// takes its file's name, so a full disk replaces nothing.
bool replace_files(const FOLDER &custom, INSTALL_PLAN *plan, int32_t *files_copied)
{
    if (plan->replacements.empty())
        return true;
    FOLDER staging = custom;
    if (!staging.enter_subfolder(STAGING_FOLDER_NAME, true))
        return plan->fail(custom.file_path(STAGING_FOLDER_NAME), "copied");
    for (size_t i = 0; i < plan->replacements.size(); ++i) {
        const REPLACEMENT &replacement = plan->replacements[i];
        if (!replacement.source.copy_file(replacement.file.c_str(), staging, std::to_string(i).c_str()))
            return plan->fail(replacement.source.file_path(replacement.file.c_str()), "copied");
    }
    for (size_t i = 0; i < plan->replacements.size(); ++i) {
        const REPLACEMENT &replacement = plan->replacements[i];
        if (!staging.move_file(std::to_string(i).c_str(), replacement.target, replacement.file.c_str()))
            return plan->fail(replacement.target.file_path(replacement.file.c_str()), "replaced");
        show_copy_count(++*files_copied);
    }
    if (!sync_file_system(custom))
        return plan->fail(custom.path(), "replaced");
    return true;
}

void remove_staging_folder(const FOLDER &custom)
{
    if (custom.file_exists(STAGING_FOLDER_NAME))
        custom.remove_subfolder(STAGING_FOLDER_NAME, true);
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
void remove_part_copy(const std::vector<COPIED_FILE> &files_made)
{
    std::error_code ignored;
    for (const COPIED_FILE &made : files_made)
        std::filesystem::remove(made.native_path, ignored);
}

// A failed install: what this run copied goes again, and the error box
// says which file and why.
int32_t end_failed_install(const FOLDER &custom, const std::vector<COPIED_FILE> &files_made, int error_number,
                           const std::string &path, const char *step, std::string *failure)
{
    remove_part_copy(files_made);
    remove_staging_folder(custom);
    const std::string message = "The game data could not be installed: " + file_error_reason(error_number)
                                + ". This file could not be " + step + ":\n" + path
                                + "\nNothing of the copy was kept. Make room and start the program again.";
    add_to_log_file(INSTALL_LOG_TAG, message.c_str(), true);
    error_msgbox(message.c_str());
    if (failure)
        *failure = message;
    return 0;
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
    // A program copied away from its data takes its own folder for the
    // installed data; a home inside that folder would be copied into itself.
    if (folder_lies_within(custom, installed)) {
        const std::string message = std::string("The game data could not be installed: the custom data folder\n")
                                    + custom.path() + "\nlies inside the installed data folder\n" + installed.path()
                                    + "\nNothing was copied. Start the program where it was installed, or keep"
                                      " its home folder outside that folder.";
        return refuse_install(message, failure);
    }
    // Without its database folder every new league would be made from
    // defaults, smaller than the one the data describes: named and refused.
    if (FOLDER database = installed; !database.enter_subfolder(INSTALLED_DATABASE_FOLDER, false)) {
        const std::string message = std::string("The game data was not found: the installed data folder\n")
                                    + installed.path() + "\nholds no folder \"" + INSTALLED_DATABASE_FOLDER
                                    + "\". The program reads its data from a folder \"data\" beside it or above"
                                      " it, else from share/kvrn13 beside its bin folder. Nothing was copied.";
        return refuse_install(message, failure);
    }
    std::vector<COPIED_FILE> files_made;
    INSTALLED_LIST old_list;
    const LIST_READ list_read = read_installed_list(custom, &old_list);
    if (list_read == LIST_READ::UNREADABLE)
        return end_failed_install(custom, files_made, errno, custom.file_path(INSTALLED_FILES_LIST_NAME), "read",
                                  failure);
    if (list_read == LIST_READ::DAMAGED) {
        const std::string line = std::string("The installed-files list ") + custom.file_path(INSTALLED_FILES_LIST_NAME)
                                 + " is damaged and taken as missing: only missing files are copied, and the list"
                                   " is written anew.";
        add_to_log_file(INSTALL_LOG_TAG, line.c_str(), true);
    }
    remove_staging_folder(custom);   // what a killed install left
    open_progress_bar_dialog("Installing game data", "Installing game data, please wait...");
    COPY_TREE_REPORT report;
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
    // Then the files already there: replaced, kept or left alone.
    INSTALL_PLAN plan;
    if (is_complete) {
        COPIES_MADE copies_made;
        for (const COPIED_FILE &made : files_made)
            copies_made.emplace(made.native_path, made.crc32);
        for (const FOLDER_ITEM &folder : folders) {
            FOLDER source = installed;
            FOLDER target = custom;
            if (is_complete && !is_read_in_place_data_folder(folder.name.c_str())
                && source.enter_subfolder(folder.name.c_str(), false)
                && target.enter_subfolder(folder.name.c_str(), false)
                && !plan_folder(source, target, folder.name + "/", list_read == LIST_READ::READ ? &old_list : nullptr,
                                copies_made, &plan))
                is_complete = false;
        }
        report.stopped = plan.stopped;
        if (is_complete && !replace_files(custom, &plan, &report.files_copied))
            is_complete = false;
    }
    if (report.files_copied > 0)
        copy_progress_callback(report.files_copied);   // the final count
    close_progress_bar_dialog();

    const std::string outcome = "Installed game data: " + std::to_string(report.files_copied) + " files copied.";
    add_to_log_file(INSTALL_LOG_TAG, outcome.c_str(), true);
    if (report.stopped) {
        remove_staging_folder(custom);
        add_to_log_file(INSTALL_LOG_TAG, "Stopped by a termination signal; copied again at the next start.", true);
        return report.files_copied;
    }
    if (!is_complete) {
        if (!plan.failed_file.empty())
            return end_failed_install(custom, files_made, plan.failed_error, plan.failed_file, plan.failed_step,
                                      failure);
        return end_failed_install(custom, files_made, report.first_failed_error, report.first_failed_file, "copied",
                                  failure);
    }
    remove_staging_folder(custom);
    for (const std::string &name : plan.kept) {
        const std::string line = "Kept " + name + ": the user changed it, so the shipped version was not installed.";
        add_to_log_file(INSTALL_LOG_TAG, line.c_str(), true);
    }
    if (!write_installed_list(custom, plan.list)) {
        // The data is whole; only the version stays unrecorded, so that
        // the next start writes the list again. (No reason: the clean-up
        // of the temporary file has taken the failure's errno.)
        const std::string message = std::string("The list of installed game files could not be written:\n")
                                    + custom.file_path(INSTALLED_FILES_LIST_NAME)
                                    + "\nThe game data is installed; the next start writes the list again.";
        add_to_log_file(INSTALL_LOG_TAG, message.c_str(), true);
        error_msgbox(message.c_str());
        return report.files_copied;
    }
    record_installed_version();
    return report.files_copied;
}
