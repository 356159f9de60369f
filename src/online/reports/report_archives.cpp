// report_archives.cpp - the plain archive, the PHP archive with its batch
// files, and the copy of the listed files into a local folder.
#include "online/reports/report_transfer.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "online/reports/report_path_codes.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/text_file.h"
#include "ui/game/progress_dialog.h"
#include "utilities/folder_copy.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/tar_file.h"

namespace {

// Turns the report file list into a tar.gz archive, either plain or for the PHP unpacker, or into
// a local folder copy. All three read the list line by line, let the path code table name source
// and destination, and pass over lines that are no file lines. The PHP variant gathers HTML pages
// as text lines in numbered batch files instead of adding them one by one. Both archives stop at
// the first error and end through the same steps: finish the tar, compress it, delete it, then
// record the result for the upload.
constexpr const char *TAR_NAME = "reports.tar";
constexpr const char *GZIP_NAME = "reports.tar.gz";
constexpr const char *WEB_EXPORT = "web_export";
// Starting size for the page buffer; a page that needs more makes it grow, and later pages reuse
// the larger one.
constexpr size_t FIRST_BUFFER_SIZE = 16384;

// The global progress dialog, closed however the work ends.
struct PROGRESS_SCOPE {
    PROGRESS_SCOPE(const char *title, const char *message, int32_t steps)
    {
        open_progress_bar_dialog(title, message, steps);
    }
    ~PROGRESS_SCOPE() { close_progress_bar_dialog(); }
    PROGRESS_SCOPE(const PROGRESS_SCOPE &) = delete;
    PROGRESS_SCOPE &operator=(const PROGRESS_SCOPE &) = delete;
};

void step_with_count(const char *verb, int32_t count, int32_t total)
{
    // Moves the bar by one step; the loops call this once per 20 or 40 lines, matching the divisor
    // of their step counts or staying below it.
    step_progress_bar_dialog();
    update_progress_bar_dialog((std::string(verb) + " file " + long_to_text(count) + " out of " +
                                long_to_text(total) + "...")
                                   .c_str());
}

bool is_html_page(const std::string &name)
{
    // The length test keeps the pointer inside the name. Case does not matter, so "INDEX.HTML" is
    // a page as well.
    return name.size() >= 5 && strcasecmp(name.c_str() + name.size() - 5, ".html") == 0;
}

// The file's bytes up to its first zero byte, TAB, CR and LF as spaces, in
// the buffer that only grows; false when it cannot be read.
bool read_page_content(const FOLDER &folder, const std::string &name, std::vector<char> *buffer, size_t *length)
{
    FILE *file = folder.open_file("rb", name.c_str());
    if (!file)
        return false;
    bool is_read = std::fseek(file, 0, SEEK_END) == 0;
    // -1 stands for a failed seek or tell, and the size test below catches both.
    const long size = is_read ? std::ftell(file) : -1;
    is_read = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    // One byte more than the file, for the zero that ends the content. An empty file therefore
    // still has a valid buffer and yields length 0.
    if (is_read && buffer->size() < size_t(size) + 1)
        buffer->resize(size_t(size) + 1);
    is_read = is_read && std::fread(buffer->data(), 1, size_t(size), file) == size_t(size);
    std::fclose(file);
    if (!is_read)
        return false;
    (*buffer)[size_t(size)] = 0;
    *length = std::strlen(buffer->data());
    // A batch line separates its fields with TABs and ends at LF, so neither may remain inside the
    // page text.
    for (size_t i = 0; i < *length; ++i) {
        char &c = (*buffer)[i];
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return true;
}

// The batch files of the PHP archive: each opened with its zero byte,
// closed and added to the archive's root once full or at the end.
class BATCH_WRITER {
public:
    BATCH_WRITER(TAR_FILE &archive, const FOLDER &folder) : tar(archive), web_export(folder) {}

    // Opens the next batch when none is open or the open one is full.
    bool make_room()
    {
        if (file && lines < REPORT_BATCH_LINES)
            return true;
        if (!finish())
            return false;
        // Counted up before use, so the first batch is "reports_1.txt". The line after a batch has
        // reached REPORT_BATCH_LINES closes it and opens "reports_2.txt".
        name = "reports_" + std::to_string(++number) + ".txt";
        file = open_data_file(web_export, name.c_str(), DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        lines = 0;
        return file != nullptr;
    }
    // Needs a successful make_room() right before it, since it writes to the open file without a
    // test. The line is code, TAB, page name, TAB, content, LF.
    bool add_line(char code, const std::string &page_name, const char *content, size_t length)
    {
        const std::string head = std::string(1, code) + "\t" + page_name + "\t";
        ++lines;
        // A short write of any part counts as failure, and the caller then gives up the whole
        // archive.
        return file->write(head.data(), int32_t(head.size())) == int32_t(head.size()) &&
               file->write(content, int32_t(length)) == int32_t(length) && file->write("\n", 1) == 1;
    }
    bool finish()
    {
        // Nothing open is a success, which lets make_room() call this before the very first batch.
        if (!file)
            return true;
        // Closed before it is added, so that the tar reads the complete file from disk.
        const bool is_closed = close_data_file(file);
        return is_closed && tar.add_file(nullptr, name.c_str(), web_export);
    }

private:
    // Both references are borrowed: the archive and the folder have to outlive the writer.
    TAR_FILE &tar;
    const FOLDER &web_export;
    std::unique_ptr<DATA_FILE> file;
    std::string name;
    int32_t number = 0;
    int32_t lines = 0;
};

// Ends the tar archive, compresses it when all went well, and deletes the
// tar in any case; whether the compressed archive was made.
bool compress_archive(TAR_FILE &tar, const FOLDER &folder, bool is_good)
{
    // is_good stands last so that the archive is finished even after an earlier error; with it
    // first, the tar file would stay open when it is deleted below.
    is_good = tar.finish_archive() && tar.close() && is_good;
    if (is_good) {
        update_progress_bar_dialog("Compressing archive...");
        is_good = gzip_file(TAR_NAME, folder, nullptr);
    }
    folder.delete_file(TAR_NAME);
    return is_good;
}

} // namespace

bool REPORT_TRANSFER::open_archive_list(const char *function, std::unique_ptr<TEXT_FILE> *list, int32_t *count)
{
    if (!open_file_list(list, count)) {
        // The function name only labels the message, so the user sees which of the two archives
        // failed.
        error_msgbox(("FTP_UPLOAD_DIALOG::" + std::string(function) + " - could not open text file").c_str());
        return false;
    }
    // An empty list makes no archive: an upload would find none to send.
    if (*count < 1) {
        (*list)->close();
        log("No report files listed.");
        // The callers return at once on false, so the buttons have to come back here.
        enable_buttons();
        return false;
    }
    return true;
}

bool REPORT_TRANSFER::archive_made(const FOLDER &folder, bool is_php, bool is_good)
{
    if (is_good) {
        // The name is set on success only. The callers clear it before they start, so after a
        // failed run the archive upload finds an empty name and refuses.
        archive_name.set(GZIP_NAME);
        archive_folder.assign(folder);
        log(("Created archive file " + std::string(GZIP_NAME) + " in /import_export folder").c_str());
        (is_php ? php_archive_created : plain_archive_created) = true;
        // The hook belongs to an attended run; an unattended one just gets the return value.
        if (!unattended && hooks.archive_created)
            hooks.archive_created(is_php);
    }
    enable_buttons();
    return is_good;
}

bool REPORT_TRANSFER::create_archive()
{
    archive_name.clear();
    DATABASE *database = app_state.database;
    std::unique_ptr<TEXT_FILE> list;
    int32_t count = 0;
    if (!open_archive_list("create_archive", &list, &count))   // also false without a league
        return false;
    const FOLDER &folder = *database->import_export_folder;
    bool is_good = true;
    {
        // 400 listed files give 400 / 20 + 50 = 70 steps, of which the loop uses 20. The inner
        // block closes the dialog before archive_made() enables the buttons and calls the hook.
        PROGRESS_SCOPE progress("Creating archive", "Adding files...", count / 20 + 50);
        TAR_FILE tar;
        if (!tar.create_archive(TAR_NAME, folder)) {
            error_msgbox("FTP_UPLOAD_DIALOG::create_archive - could not open target file");
            is_good = false;
        }
        char line[REPORT_FILE_LINE_SIZE];
        // read counts list lines, including those passed over below, so it stays comparable with
        // count.
        for (int32_t read = 1; is_good && list->read_line(line, sizeof line); ++read) {
            if (read % 20 == 0)
                step_with_count("Adding", read, count);
            REPORT_FILE_ENTRY entry;
            if (!read_report_file_entry(*database, line, &entry))
                continue;
            // A null folder covers both an unknown code and a league without that folder. Past
            // this test the row is known to be set, as a folder is only looked up for a known
            // code.
            if (!entry.folder) {
                error_msgbox("FTP_UPLOAD_DIALOG::create_archive - unknown path code");
                is_good = false;
            } else if (!tar.add_file(entry.row->archive_path, entry.name.c_str(), *entry.folder)) {
                is_good = false;
            }
        }
        is_good = compress_archive(tar, folder, is_good);
    }
    list->close();
    return archive_made(folder, false, is_good);
}

bool REPORT_TRANSFER::create_php_archive()
{
    DATABASE *database = app_state.database;
    FOLDER web_export;
    if (database && database->import_export_folder) {
        // The folder of an earlier run goes first, so that no old batch file is left among the new
        // ones.
        delete_folder_tree(*database->import_export_folder, WEB_EXPORT, true);
        // Starts as a copy of the import/export folder and moves down into web_export in the
        // condition below.
        web_export.assign(*database->import_export_folder);
    }
    if (!database || !database->import_export_folder || !web_export.enter_subfolder(WEB_EXPORT, true)) {
        error_msgbox("Error: FTP_UPLOAD_DIALOG::create_php_archive could not create web_export folder");
        return false;
    }
    archive_name.clear();
    std::unique_ptr<TEXT_FILE> list;
    int32_t count = 0;
    if (!open_archive_list("create_php_archive", &list, &count))
        return false;
    bool is_good = true;
    {
        std::vector<char> buffer(FIRST_BUFFER_SIZE);
        PROGRESS_SCOPE progress("Creating PHP archive", "Adding files...", count / 20 + 50);
        TAR_FILE tar;
        if (!tar.create_archive(TAR_NAME, web_export)) {
            error_msgbox("FTP_UPLOAD_DIALOG::create_php_archive - could not open target file");
            is_good = false;
        }
        // Declared after the tar it refers to, so it is destroyed before it.
        BATCH_WRITER batches(tar, web_export);
        char line[REPORT_FILE_LINE_SIZE];
        for (int32_t read = 1; is_good && list->read_line(line, sizeof line); ++read) {
            if (read % 40 == 0)
                step_with_count("Adding", read, count);
            // Runs before the line is parsed, so the first line read opens "reports_1.txt" even
            // when no HTML page follows.
            if (!batches.make_room()) {
                error_msgbox("FTP_UPLOAD_DIALOG::create_php_archive - could not open target file");
                is_good = false;
                break;
            }
            REPORT_FILE_ENTRY entry;
            if (!read_report_file_entry(*database, line, &entry))
                continue;
            const std::string &name = entry.name;
            // Codes such as m to r and z have a row but no PHP path, and one such line ends the
            // archive just like an unknown code.
            if (!entry.folder || !entry.row->php_archive_path) {
                error_msgbox("FTP_UPLOAD_DIALOG::create_php_archive - unknown path code");
                is_good = false;
            } else if (entry.row->batches_html_pages && is_html_page(name)) {
                size_t length = 0;
                if (!read_page_content(*entry.folder, name, &buffer, &length)) {
                    error_msgbox("FTP_UPLOAD_DIALOG::create_php_archive - could not open report file");
                    is_good = false;
                } else {
                    // The page goes in without its ".html": "player_12.html" is written as
                    // "player_12". is_html_page() has made sure that the 5 characters are there.
                    is_good = batches.add_line(entry.code, name.substr(0, name.size() - 5), buffer.data(), length);
                }
            } else {
                is_good = tar.add_file(entry.row->php_archive_path, name.c_str(), *entry.folder);
            }
        }
        // finish() stands first so that the last, partly filled batch is closed and added even
        // after an error. As an argument it also runs before compress_archive() ends the tar,
        // after which nothing could be added.
        is_good = compress_archive(tar, web_export, batches.finish() && is_good);
    }
    list->close();
    return archive_made(web_export, true, is_good);
}

bool REPORT_TRANSFER::copy_files_now()
{
    DATABASE *database = app_state.database;
    if (!copy_folder.c_str()[0] || !database)
        return false;
    std::unique_ptr<TEXT_FILE> list;
    int32_t count = 0;
    if (!open_file_list(&list, &count)) {
        error_msgbox("FTP_UPLOAD_DIALOG::copy_files_now - could not open text file");
        return false;
    }
    // An empty list is no error here: nothing is copied and the result is true.
    if (count >= 1) {
        PROGRESS_SCOPE progress("Copy files", "Copying file...", count / 20);
        FOLDER target;
        if (!set_folder_to_path(copy_folder.c_str(), &target, false))
            return false;
        for (const char *sub : REPORT_COPY_SUBFOLDERS) {
            // Entering a sub-folder changes the FOLDER itself, so each one starts from a fresh
            // copy of the target.
            FOLDER made(target);
            made.enter_subfolder(sub, true);
        }
        char line[REPORT_FILE_LINE_SIZE];
        for (int32_t read = 1; list->read_line(line, sizeof line); ++read) {
            if (read % 20 == 0)
                step_with_count("Copying", read, count);
            REPORT_FILE_ENTRY entry;
            // Lines without a source folder or a copy folder, such as the scripts of code k, are
            // passed over without ending the copy.
            if (!read_report_file_entry(*database, line, &entry) || !entry.folder || !entry.row->copy_folder)
                continue;
            FOLDER destination(target);
            // An empty copy folder means the target itself, as for code a.
            if (entry.row->copy_folder[0] && !destination.enter_subfolder(entry.row->copy_folder, true))
                continue;
            // A file that cannot be copied is passed over, as the copy promises.
            copy_file_unsynced(*entry.folder, entry.name.c_str(), destination);
        }
    }
    list->close();
    return true;
}
