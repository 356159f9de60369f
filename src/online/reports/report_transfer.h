// report_transfer.h - REPORT_TRANSFER, what moves a written report web from
// the league's folders to its destinations: the upload of every listed file
// over FTP (one file a call, with reconnection), the plain tar.gz archive
// for unpacking by hand, the archive of a PHP/MySQL report site (pages in
// batch files), the upload of either archive and the copy into a local
// folder. The report upload dialog owns one; it needs no screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/folder.h"
#include "platform/vond_string.h"

class DATABASE;
class FTP_CLIENT;
class TEXT_FILE;
struct FTP_SETTINGS;

// Archive upload states.
constexpr int32_t REPORT_ARCHIVE_NONE = 0, REPORT_ARCHIVE_MYSQL = 1, REPORT_ARCHIVE_PLAIN = 2;
// A batch file of the PHP archive holds at most this many pages.
constexpr int32_t REPORT_BATCH_LINES = 500;
constexpr const char *REPORT_UNPACK_SCRIPT = "unpackreports.php";

// What the transfers tell their owner; each may be left empty.
struct REPORT_TRANSFER_HOOKS {
    std::function<void(const char *text)> log_line;   // the progress line
    std::function<void()> enable_buttons;
    std::function<void(bool php)> archive_created;     // its upload may start
};

class REPORT_TRANSFER {
public:
    // Four attempts, this far apart on the back end's clock.
    static constexpr int RECONNECT_ATTEMPTS = 4;
    static constexpr uint32_t RECONNECT_WAIT_MS = 3000;
    static constexpr uint64_t PUMP_INTERVAL_MS = 300;

    explicit REPORT_TRANSFER(const char *report_set_name);
    ~REPORT_TRANSFER();
    REPORT_TRANSFER(const REPORT_TRANSFER &) = delete;
    REPORT_TRANSFER &operator=(const REPORT_TRANSFER &) = delete;

    // File by file: start_upload connects and opens the list (in the
    // interactive modes only on its third call, so that the "connecting"
    // line is drawn first); upload_next_file then handles one line a call.
    bool start_upload();
    bool upload_next_file();
    bool start_archive_upload(bool mysql);
    bool start_mysql_archive_upload() { return start_archive_upload(true); }
    bool upload_archive();
    bool stop_upload();
    void close_connection();

    bool create_archive();
    bool create_php_archive();
    bool copy_files_now();

    // The FTP client's progress during an archive upload; true cancels.
    bool upload_progress(int32_t value);
    const VOND_STRING &get_last_error() const { return last_error; }

    // The report file list of the set in the league's "import_export".
    std::string file_list_name() const;

    REPORT_TRANSFER_HOOKS hooks;
    bool unattended = false;       // the Automator's run: starts go on at once
    VOND_STRING set_name;
    VOND_STRING copy_folder;       // empty: not set
    bool plain_archive_created = false;
    bool php_archive_created = false;
    VOND_STRING archive_name;      // the archive made last
    FOLDER archive_folder;
    VOND_STRING last_error;

    std::unique_ptr<FTP_CLIENT> client;
    std::unique_ptr<TEXT_FILE> file_list;
    bool uploading = false;
    int32_t archive_upload_state = REPORT_ARCHIVE_NONE;
    std::string current_remote_folder;   // empty: the next file changes folder
    int32_t uploaded_count = 0;
    int32_t failed_count = 0;
    int32_t line_count = 0;
    bool open_unpack_script = false;
    int16_t upload_step = 0, plain_archive_step = 0, mysql_archive_step = 0;

    // The archive upload's progress.
    int64_t archive_size = 0;
    int32_t last_progress = 0, current_progress = 0;

private:
    void log(const char *text) const;
    void enable_buttons() const;
    // The settings checks and the connection; false with the boxes shown.
    bool connect(const FTP_SETTINGS &account);
    bool open_client(const FTP_SETTINGS &account);
    bool reconnect();
    // The remote folder anchored at the folder the login gave.
    std::string remote_path(const char *folder) const;
    bool upload_line();
    void end_of_call();
    // Opens the list and counts its lines; false when it cannot be opened.
    bool open_file_list(std::unique_ptr<TEXT_FILE> *list, int32_t *count) const;
    // The list of an archive build: false, with the error box or the log
    // line, when it cannot be opened or is empty.
    bool open_archive_list(const char *function, std::unique_ptr<TEXT_FILE> *list, int32_t *count);
    // Records the archive made (when it was) and enables the buttons.
    bool archive_made(const FOLDER &folder, bool is_php, bool is_good);

    std::string login_folder = "/";
    uint64_t last_pump_ms = 0;
};
