// report_transfer.cpp - the connection, the file-by-file upload and the
// archive upload of the report web.
#include "online/reports/report_transfer.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/ftp/ftp_transfers.h"
#include "online/reports/report_path_codes.h"
#include "platform/backend.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/text_file.h"
#include "reports/engine/reports_set.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Uploads the report web over FTP, either one listed file per call or as one archive, with
// connection, counts and state kept in the transfer object. A start call connects and prepares;
// the caller then repeats the file call while the upload is marked as running, or makes the
// archive call once. A file that fails leads to one reconnect and a second try, whereas an archive
// gets a single attempt. Stopping, failing to connect and destruction all pass through the same
// closing method, which drops both the client and the open file list.
constexpr int FTP_DATA_MISSING_TOPIC = 30000006;

// Points into the loaded world, so it is fetched again for each use rather than kept; null when no
// league is loaded.
const FTP_SETTINGS *report_account()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? &database->world->report_upload : nullptr;
}

// On the back end's clock, so a test's virtual clock passes it at once.
void wait_on_clock(uint32_t wait_ms)
{
    if (!has_platform_backend())
        return;
    // Input may end a wait early, so the loop waits again for the time left until the clock
    // reaches the end.
    const uint64_t end = get_tick_count_ms() + wait_ms;
    for (uint64_t now = get_tick_count_ms(); now < end; now = get_tick_count_ms())
        if (platform_backend()->wait_for_input(int(end - now)) && get_tick_count_ms() == now)
            return;   // input waits and the clock stands: no way to wait longer
}

// The archive goes up under a passing name and takes its own only once the
// server holds all of its bytes: the unpack script, opened meanwhile, never
// finds half of one, and an upload cut short is never reported done.
bool put_archive_whole(FTP_CLIENT &client, const FOLDER &folder, const char *name, int64_t size)
{
    // "reports.tar.gz" travels as "reports.tar.gz.part".
    const std::string passing = std::string(name) + ".part";
    // Starts at a size no file can have, so an unanswered size query cannot pass for a match.
    int32_t served_size = -1;
    if (!client.put(folder, name, passing.c_str()) || !client.get_remote_file_size(passing.c_str(), &served_size)
        || served_size != size) {
        // Clears away whatever part arrived; whether that works does not change the failed result.
        client.remove_remote_file(passing.c_str());
        return false;
    }
    client.remove_remote_file(name);   // not every server renames over a file
    return client.rename_remote_file(passing.c_str(), name);
}

} // namespace

REPORT_TRANSFER::REPORT_TRANSFER(const char *report_set_name) : set_name(report_set_name ? report_set_name : "") {}

REPORT_TRANSFER::~REPORT_TRANSFER() { close_connection(); }

std::string REPORT_TRANSFER::file_list_name() const { return report_file_list_name(set_name.c_str()); }

void REPORT_TRANSFER::log(const char *text) const
{
    // Hooks are optional, so an unattended run can leave them unset.
    if (hooks.log_line)
        hooks.log_line(text);
}

void REPORT_TRANSFER::enable_buttons() const
{
    if (hooks.enable_buttons)
        hooks.enable_buttons();
}

bool REPORT_TRANSFER::open_file_list(std::unique_ptr<TEXT_FILE> *list, int32_t *count) const
{
    const DATABASE *database = app_state.database;
    if (!database || !database->import_export_folder)
        return false;
    const std::string name = file_list_name();
    // The list is read twice: once to count its lines, which the progress text and the step counts
    // need up front, and once for the caller.
    auto counting = std::make_unique<TEXT_FILE>();
    if (!counting->open(*database->import_export_folder, TEXT_FILE_READ, false, name.c_str()))
        return false;
    char line[REPORT_FILE_LINE_SIZE];
    *count = 0;
    // Counts lines of any kind, so the total can be higher than the number of files uploaded.
    while (counting->read_line(line, sizeof line))
        ++*count;
    counting->close();
    // Read again from its start.
    auto reading = std::make_unique<TEXT_FILE>();
    if (!reading->open(*database->import_export_folder, TEXT_FILE_READ, false, name.c_str()))
        return false;
    *list = std::move(reading);
    return true;
}

// Makes a fresh client and logs in. It leaves the file list and the counts alone, which is what
// lets reconnect() use it in the middle of an upload.
bool REPORT_TRANSFER::open_client(const FTP_SETTINGS &account)
{
    client = std::make_unique<FTP_CLIENT>();
    client->set_timeout();
    // Set before the connection opens. The callback holds a bare this, and the client is a member
    // that goes away with the transfer.
    client->upload_progress_callback = [this](int32_t value) { return upload_progress(value); };
    const int32_t mode = get_effective_ftp_mode(app_state.database, account.mode);
    if (!client->open(account.host.c_str(), account.user_name.c_str(), account.password.c_str(),
                      uint16_t(account.port), mode, account.use_secure_connection))
        return false;
    // Where the server puts the account after login; remote_path() builds absolute paths from it.
    login_folder = client->current_folder();
    return true;
}

bool REPORT_TRANSFER::connect(const FTP_SETTINGS &account)
{
    // Names the first thing missing, in the order host, user name, port.
    const char *missing = nullptr;
    if (!account.host.c_str()[0])
        missing = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    else if (!account.user_name.c_str()[0])
        missing = "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    else if (account.port <= 0)
        missing = "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    // The reason stays the last error: an unattended run has no box to read.
    last_error.clear();
    if (missing) {
        last_error.set(missing);
        show_help_box(FTP_DATA_MISSING_TOPIC, -1, "Cannot start FTP Upload", missing);
        return false;
    }
    // Also drops an open file list and zeroes the counts, so callers open their list after
    // connecting, not before.
    close_connection();
    if (!open_client(account)) {
        last_error.set("Could not connect to FTP server!");
        msgbox("Error", last_error.c_str(), MSGBOX_OK);
        // A failed login still leaves a client object behind. It has to go, because the upload
        // calls take a non-null client as a sign that they can work.
        close_connection();
        return false;
    }
    return true;
}

// Makes the folder absolute, so changing to it does not depend on the folder the session is in.
// With login folder "/home" the folder "www" becomes "/home/www"; with login folder "/" it becomes
// "/www", without a double slash.
std::string REPORT_TRANSFER::remote_path(const char *folder) const
{
    if (folder[0] == '/')
        return folder;
    return (login_folder == "/" ? std::string() : login_folder) + "/" + folder;
}

bool REPORT_TRANSFER::start_upload()
{
    // In an attended run the first three calls only count and return false; the fourth starts the
    // upload. The caller therefore has to keep calling and cannot take a single false for a
    // failure.
    if (!unattended && upload_step < 3) {
        ++upload_step;
        return false;
    }
    const FTP_SETTINGS *account = report_account();
    std::unique_ptr<TEXT_FILE> list;
    int32_t count = 0;
    if (!account || !connect(*account)) {
        log(" ");
        upload_step = 0;
        return false;
    }
    if (!open_file_list(&list, &count)) {
        visible_error_msg("FTP_UPLOAD_DIALOG::start_upload - could not open file list");
        log(" ");
        upload_step = 0;
        // The connection is already open at this point, so a missing list has to close it again.
        close_connection();
        return false;
    }
    log("Please wait, uploading files...");
    file_list = std::move(list);
    line_count = count;
    uploading = true;
    uploaded_count = failed_count = 0;
    // Empty matches no wanted path, so the first file always changes the remote folder.
    current_remote_folder.clear();
    upload_step = 0;
    return true;
}

bool REPORT_TRANSFER::reconnect()
{
    const FTP_SETTINGS *account = report_account();
    // Without an account the loop does not run and the result is false.
    for (int attempt = 1; account && attempt <= RECONNECT_ATTEMPTS; ++attempt) {
        log(("FTP error, trying to reconnect (" + std::string(long_to_ordinal_text(attempt)) + " attempt)").c_str());
        // Only the client is replaced. close_connection() would also drop the file list and the
        // counts, and the upload could not go on from its current line.
        if (client)
            client->close();
        client.reset();
        if (open_client(*account))
            return true;
        // Waits after each failed attempt, the last one included.
        wait_on_clock(RECONNECT_WAIT_MS);
    }
    return false;
}

// Handles one line of the list. True means the file was sent, its source is missing, or the list
// has ended; false covers failures and lines passed over. Whether to call again is told by
// uploading, not by this result.
bool REPORT_TRANSFER::upload_line()
{
    char line[REPORT_FILE_LINE_SIZE];
    if (!file_list || !file_list->read_line(line, sizeof line)) {
        uploading = false;
        // For example "Uploaded 118 files, out of 120, with 2 errors".
        std::string text = std::string("Uploaded ") + long_to_text(uploaded_count) + " files, out of " +
                           long_to_text(line_count);
        text += failed_count ? std::string(", with ") + long_to_text(failed_count) + " errors" : std::string(".");
        log(text.c_str());
        enable_buttons();
        last_error.clear();
        return true;
    }
    REPORT_FILE_ENTRY entry;
    const DATABASE *database = app_state.database;
    // A line that is no file line is passed over without counting as an error.
    if (!database || !read_report_file_entry(*database, line, &entry))
        return false;
    const std::string &name = entry.name;
    const FOLDER *folder = entry.folder;
    const FTP_SETTINGS *account = report_account();
    // A code with no FTP folder, such as k or m, counts as failed here, as does a local folder
    // that does not exist. No contact with the server is needed for either.
    if (!folder || !entry.row->ftp_folder || !account || !is_directory(folder->native_path().c_str())) {
        ++failed_count;
        return false;
    }
    // The table's folder begins with a slash, so "www" and "/html/teams" join to "www/html/teams"
    // before the login folder goes in front.
    const std::string wanted =
        remote_path((account->remote_path.c_str() + std::string(entry.row->ftp_folder)).c_str());
    bool has_reconnected = false;
    // Runs at most twice: a pass either returns or reconnects, and a second failure after the
    // reconnect returns too.
    for (;;) {
        bool success = true;
        // Neighbouring lines often share a folder; remembering it saves a folder change for each
        // file.
        if (wanted != current_remote_folder) {
            current_remote_folder = wanted;
            last_error.set(("Could not FTP_CD to folder " + wanted).c_str());
            success = ftp_change_remote_folder(client.get(), false, true, VOND_STRING(wanted.c_str()));
        }
        const bool is_there = folder->file_exists(name.c_str());
        if (success && is_there) {
            add_to_log_file("FTP_UPLOAD", ("Uploading file " + name).c_str());
            log(("Uploading " + name + " (" + long_to_text(uploaded_count + failed_count + 1) + " out of " +
                 long_to_text(line_count) + ")")
                    .c_str());
            success = client->put(*folder, name.c_str(), name.c_str());
            add_to_log_file("FTP_UPLOAD", success ? "Success" : "ERROR");
            if (!success)
                last_error.set(("Could not FTP_UPLOAD file " + name).c_str());
        } else if (success) {
            last_error.set(("Could not upload file because source file does not exist: " + name).c_str());
            // A missing local file is no connection trouble, so it is counted and left without a
            // reconnect.
            ++failed_count;
            return true;
        }
        if (success) {
            ++uploaded_count;
            return true;
        }
        // A new session starts in the login folder, so the remembered folder no longer holds and
        // the next pass must change to it again.
        current_remote_folder.clear();
        // A file that fails again on a good new connection is the server's
        // answer to this file, not a lost line: count it and go on.
        if (has_reconnected) {
            ++failed_count;
            return false;
        }
        if (!reconnect()) {
            // With no connection to be had, the remaining lines are given up as well.
            uploading = false;
            last_error.set("Lost connection");
            log(last_error.c_str());
            enable_buttons();
            ++failed_count;
            return false;
        }
        has_reconnected = true;
    }
}

void REPORT_TRANSFER::end_of_call()
{
    const uint64_t now = get_tick_count_ms();
    // Messages are pumped at most once per interval, so many small files do not each pay for it.
    if (now - last_pump_ms >= PUMP_INTERVAL_MS) {
        pump_messages();
        last_pump_ms = now;
    }
    if (last_key == VK_ESCAPE) {
        // The key is used up here, so one press does not cancel the next upload too.
        last_key = -1;
        uploading = false;
        last_error.set("Upload cancelled");
        log(last_error.c_str());
        enable_buttons();
    }
}

bool REPORT_TRANSFER::upload_next_file()
{
    if (!client)
        return false;
    // Cleared per call, so the text belongs to this file and not to an earlier one.
    last_error.clear();
    const bool result = upload_line();
    end_of_call();
    return result;
}

bool REPORT_TRANSFER::start_archive_upload(bool mysql)
{
    // Each archive kind counts its own calls; as in start_upload(), an attended run does its work
    // on the fourth.
    int16_t &step = mysql ? mysql_archive_step : plain_archive_step;
    if (!unattended && step < 3) {
        ++step;
        return false;
    }
    const FTP_SETTINGS *account = report_account();
    if (!account || !connect(*account)) {
        log(" ");
        plain_archive_step = mysql_archive_step = 0;
        return false;
    }
    step = 0;
    log("Please wait, uploading archive...");
    archive_size = 0;
    // Reset before the transfer, because upload_progress() moves the bar only for values above
    // last_progress.
    current_progress = last_progress = 0;
    auto archive = archive_name.c_str()[0]
                       ? open_data_file(archive_folder, archive_name.c_str(), DATA_FILE_READ, 0)
                       : nullptr;
    // No name set, meaning no archive was made, ends up here just like a file that cannot be
    // opened.
    if (!archive) {
        log("Error: could not open source file");
        close_connection();
        return false;
    }
    // The exact byte count, which put_archive_whole() later compares with the size the server
    // reports.
    archive_size = archive->size();
    archive->close();
    open_progress_bar_dialog("Uploading file...", "Starting...", 100, 0);
    archive_upload_state = mysql ? REPORT_ARCHIVE_MYSQL : REPORT_ARCHIVE_PLAIN;
    uploaded_count = failed_count = 0;
    current_remote_folder.clear();
    return true;
}

// Does the whole transfer in one call. The steps form a chain in which the first failure sets the
// text and skips the rest. True means the attempt is over, not that it worked.
bool REPORT_TRANSFER::upload_archive()
{
    if (!client)
        return false;
    const FTP_SETTINGS *account = report_account();
    bool is_complete = false;
    if (archive_name.c_str()[0] && account) {
        const std::string folder = remote_path(account->remote_path.c_str());
        const char *text = nullptr;
        if (!ftp_change_remote_folder(client.get(), false, true, VOND_STRING(folder.c_str())))
            text = "Error: Could not open export directory on server";
        else if (!archive_folder.file_exists(archive_name.c_str()))
            text = "Error: Archive file not found";
        else if (!put_archive_whole(*client, archive_folder, archive_name.c_str(), archive_size))
            text = "Error: Could not upload archive file";
        else {
            text = "Archive file has been uploaded";
            is_complete = true;
        }
        log(text);
        // The unpack script follows only after the archive has its final name, so it is not
        // offered without something to unpack.
        if (is_complete && archive_upload_state == REPORT_ARCHIVE_MYSQL) {
            FOLDER scripts;
            const bool has_folder = scripts.set_path("$MYCUSTDATA/online_scripts", false) &&
                                    is_directory(scripts.native_path().c_str());
            if (!has_folder)
                text = "Error: Could not open local online_scripts directory";
            else if (!scripts.file_exists(REPORT_UNPACK_SCRIPT))
                text = "Error: file unpackreports.php not found";
            else if (!client->put(scripts, REPORT_UNPACK_SCRIPT, REPORT_UNPACK_SCRIPT))
                text = "Error: Could not upload unpackreports.php file";
            else {
                text = "File unpackreports.php has been uploaded";
                open_unpack_script = true;
            }
            is_complete = open_unpack_script;
            log(text);
        }
        if (!is_complete)
            last_error.set(text);
    }
    archive_upload_state = REPORT_ARCHIVE_NONE;
    if (is_complete)
        ++uploaded_count;
    else
        ++failed_count;
    // Closes the dialog and the connection after success and failure alike.
    stop_upload();
    return true;
}

bool REPORT_TRANSFER::stop_upload()
{
    close_progress_bar_dialog();
    uploading = false;
    archive_upload_state = REPORT_ARCHIVE_NONE;
    // Zeroes the three call counters, so the next attended start counts its calls from the
    // beginning.
    upload_step = plain_archive_step = mysql_archive_step = 0;
    close_connection();
    enable_buttons();
    return true;
}

void REPORT_TRANSFER::close_connection()
{
    // Both pointers are tested and then emptied, so a repeated call, such as the destructor's
    // after stop_upload(), finds nothing left to close.
    if (client) {
        client->close();
        client.reset();
    }
    if (file_list) {
        file_list->close();
        file_list.reset();
    }
    uploaded_count = failed_count = 0;
}

bool REPORT_TRANSFER::upload_progress(int32_t value)
{
    current_progress = value;
    // A repeated or lower value changes nothing, so the bar never moves back.
    if (value > last_progress) {
        last_progress = value;
        if (KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog()) {
            // Steps the bar until it has caught up: from position 37 a value of 40 takes three
            // steps. The test against the step count ends the loop when the value lies beyond the
            // bar's end.
            while (dialog->get_position() < value && dialog->get_position() < dialog->get_steps())
                dialog->step();
        }
        update_progress_bar_dialog(("Uploading " + std::string(get_byte_size_text(archive_size).c_str())).c_str());
    }
    // True once the user has cancelled in the open dialog; with no dialog open it is false and
    // nothing can be cancelled this way.
    return is_progress_bar_dialog_open() && progress_bar_dialog_cancelled();
}
