// template_output.cpp - writing filled templates into their page files.
#include "reports/engine/templates_engine.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "platform/data_file.h"
#include "reports/engine/page_encoding.h"
#include "reports/engine/report_link_sweep.h"
#include "utilities/program_log.h"

namespace {

// Every page leaves in UTF-8, piece by piece: the conversion is byte by
// byte, so pieces written one after another make the same page.
bool write_text(DATA_FILE *file, const char *text, int32_t length)
{
    // A short write counts as a failure.
    const auto written = [file](std::string_view bytes) {
        return file->write(bytes.data(), static_cast<int32_t>(bytes.size())) == static_cast<int32_t>(bytes.size());
    };
    // A negative length becomes 0, as the cast would turn it into a huge size.
    const std::string_view internal(text, static_cast<size_t>(std::max(length, 0)));
    if (page_file_text_is_internal(internal))
        return written(internal);
    return written(page_file_text(internal));
}

} // namespace

std::unique_ptr<DATA_FILE> TEMPLATES_ENGINE::open_target_file(const char *file_name,
                                                              const FOLDER &folder)
{
    std::unique_ptr<DATA_FILE> file;
    // Page names are made from ids; one that would leave its folder is refused.
    if (is_plain_league_folder_name(file_name)) {
        file = open_data_file(folder, file_name, DATA_FILE_WRITE, 0);
        // A page that exists but can't be opened for writing is deleted and tried once more.
        if (!file && folder.file_exists(file_name) && folder.delete_file(file_name))
            file = open_data_file(folder, file_name, DATA_FILE_WRITE, 0);
    }
    // The caller gets null and has to test for it; only a page that was opened is noted.
    if (!file)
        silent_error_msg((std::string("TEMPLATES_ENGINE::open_target_file - could not create target file ")
                          + (file_name ? file_name : "")).c_str());
    else
        note_report_page(folder.native_path(file_name));
    return file;
}

bool TEMPLATES_ENGINE::write_buffer_to_target_file(DATA_FILE *file)
{
    // Comes before any use of work_length, which is set when the text is rebuilt.
    const char *text = get_template_text();
    if (file)
        return write_text(file, text, work_length);
    // Without a file the template's own target is used. Update mode is tried first; if the open or
    // the seek fails, target is null and write mode takes over.
    std::unique_ptr<DATA_FILE> target;
    if (is_plain_league_folder_name(target_file_name.c_str())) {
        target = open_data_file(target_folder, target_file_name.c_str(), DATA_FILE_UPDATE, 0);
        if (target && !target->seek(0, true))
            target.reset();
        if (!target)
            target = open_data_file(target_folder, target_file_name.c_str(), DATA_FILE_WRITE, 0);
    }
    const bool written = target && write_text(target.get(), text, work_length);
    if (target)
        note_report_page(target_folder.native_path(target_file_name.c_str()));
    // The close stands first so that it runs even after a failed write; with the two tests
    // swapped, the short circuit would skip it.
    if (!close_data_file(target) || !written) {
        silent_error_msg((std::string("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write "
                                      "data to file ") + target_file_name.c_str()).c_str());
        return false;
    }
    return true;
}

bool TEMPLATES_ENGINE::write_template(DATA_FILE *file)
{
    if (!file)
        return false;
    const char *text = get_template_text();
    return file->seek(0, true) && write_text(file, text, work_length);
}

std::unique_ptr<DATA_FILE> TEMPLATES_ENGINE::open_temp_target_file()
{
    FOLDER folder;
    if (!app_state.database || !app_state.database->open_league_folder(&folder))
        return nullptr;
    // Each level is made when missing, so the page's folder ends up as news/html/temp below the
    // league folder.
    for (const char *level : {"news", "html", "temp"})
        if (!folder.enter_subfolder(level, true))
            return nullptr;
    // Kept in the template, with the name below, so a later write_buffer_to_target_file without a
    // file goes to this same page.
    target_folder = folder;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0: 7 April 2031, 09:05:02 has 131 and 3 there and
    // gives 2031-04-07-09-05-02.html.
    std::snprintf(name, sizeof name, "%d-%02d-%02d-%02d-%02d-%02d.html", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    target_file_name = name;
    return open_target_file(name, target_folder);
}

bool close_template_target_file(std::unique_ptr<DATA_FILE> &file)
{
    close_data_file(file);
    return true;
}
