// automator_services.cpp - the real operations behind an Automator run: the
// save, the backup, the team file downloads and imports, a day of play, the
// result e-mails, the league file, the reports and the status page.
#include "pages/manager/automator.h"

#include <cstdio>
#include <memory>
#include <new>

#include "app/app_state.h"
#include "dialogs/online/download_team_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "dialogs/online/zeft_upload_dialog.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/database_backup.h"
#include "model/world/day_step.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_transfers.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/release_dfa.h"
#include "platform/folder.h"
#include "reports/engine/error_pages.h"
#include "reports/sim_email/sim_emails.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"

namespace {

constexpr int AUTOMATOR_BACKUP_MESSAGE_SECONDS = 5;

bool automator_save(DATABASE *database)
{
    return database->save_database(false);
}

// The bar opened here is closed on the single way out, before the result is returned, so a failed
// backup leaves no progress dialog behind.
bool automator_backup(DATABASE *database)
{
    open_progress_bar_dialog("Backup", "Updating backup of database files...", 2);
    step_progress_bar_dialog();
    const bool done = make_backup_of_database(database, false, AUTOMATOR_BACKUP_MESSAGE_SECONDS);
    close_progress_bar_dialog();
    return done;
}

// Either dialog serves only as the holder of a TEAM_FILE_RUN, which is driven by hand:
// start_download once, then next_file until the run ends. True means that the download started and
// the loop finished; teams that failed to import show up only in lines.
bool automator_retrieve(DATABASE *, bool official, std::vector<std::string> *lines)
{
    // Both dialog classes are deleted through this base pointer, so the destructor of
    // TEAM_FILES_DIALOG has to stay virtual.
    std::unique_ptr<TEAM_FILES_DIALOG> dialog;
    if (official)
        dialog.reset(new (std::nothrow) ZEFT_DOWNLOAD_TEAM_FILES(TEAM_FILE_RUN_UNATTENDED));
    else
        dialog.reset(new (std::nothrow)
                         DOWNLOAD_LEAGUE_FILES("FTP Download", "Help", "Start Download", "Cancel", TEAM_FILE_RUN_UNATTENDED));
    // The nothrow new gives null when memory runs out. That case and a dialog without a file run
    // end with the same error line, before any download begins.
    if (!dialog || !dialog->file_run()) {
        lines->push_back(official ? "Error: Could not create download_team_files dialog"
                                  : "Error: Could not create download_league_files dialog");
        return false;
    }
    TEAM_FILE_RUN *run = dialog->file_run();
    if (!run->start_download()) {
        lines->push_back(run->get_last_error().c_str());
        return false;
    }
    // Either flag ends the loop: running going false or done going true. Nothing else here stops
    // it, so next_file has to bring one of them about in the end.
    while (run->running && !run->done) {
        const bool imported = run->next_file();
        // Read after next_file, so that the name and the result belong to the same step. A step
        // that leaves the name empty adds no line, and the loop goes on.
        const std::string name = run->get_last_team().c_str();
        if (name.empty())
            continue;
        if (imported)
            lines->push_back("Successfully imported team " + name + " from server");
        else
            lines->push_back("Error: Could not import team " + name + " from server. " + run->get_last_error().c_str());
    }
    return true;
}

int16_t automator_import(int32_t team_id)
{
    // Without a database or a team of this id the answer is -1; otherwise the code from
    // import_team_file is passed on unchanged.
    TEAM *team = app_state.database ? app_state.database->get_team(team_id) : nullptr;
    return team ? team->import_team_file() : -1;
}

bool automator_advance(WORLD *world)
{
    return advance_world(world, true);
}

// The last parameter has no name: this default leaves the caller's errors string as it was, and
// the counts go through sent and failed.
void automator_sim_emails(WORLD &world, bool create, bool send, const CALENDAR_DATE &from, int32_t *sent,
                          int32_t *failed, std::string *)
{
    make_sim_emails(world, create, send, from, sent, failed);
}

// The official route adds the text of each step to messages, while the other route adds a line
// only when its dialog cannot be created and otherwise answers through the result alone.
bool automator_league_file(bool official, std::vector<std::string> *messages)
{
    if (official) {
        std::unique_ptr<ZEFT_UPLOAD_DIALOG> dialog(
            new (std::nothrow) ZEFT_UPLOAD_DIALOG(0, 0, MANAGER_HOME_PAGE::handle_callback, 1, false));
        if (!dialog) {
            messages->push_back("Error: Could not create league_files dialog");
            return false;
        }
        VOND_STRING text;
        // The text is pushed whether the step worked or not, so a failed creation leaves one line
        // and a successful one is followed by a second line from the upload.
        bool ok = dialog->make_league_file(false, &text);
        messages->push_back(text.c_str());
        if (ok) {
            // Emptied so that the creation text cannot show up again in the upload's line.
            text = "";
            ok = dialog->upload_league_file(&text);
            messages->push_back(text.c_str());
        }
        return ok;
    }
    std::unique_ptr<LEAGUE_FILES_UPLOAD_DIALOG> dialog(new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
        0, MANAGER_HOME_PAGE::handle_callback, "Archive & Upload League Files", "Create Files", LEAGUE_FILES_CREATE,
        "Close", LEAGUE_FILES_CLOSE, LEAGUE_FILES_UNATTENDED));
    if (!dialog) {
        messages->push_back("Error: Could not create league_files dialog");
        return false;
    }
    // The four phases are timed while the profiler runs; their line goes to
    // the program log only, never to the run log.
    PERFORMANCE_DATASET *phases =
        performance_profiler ? start_performance_dataset("archive_and_upload_league_file") : nullptr;
    // The phase runs while the argument is evaluated, before the body, so the stamp marks its end.
    // Handing done back unchanged lets the call sit inside the && chain.
    const auto timed = [phases](bool done) {
        if (phases)
            add_performance_stamp(phases);
        return done;
    };
    // The && chain fixes the order and stops at the first phase that fails. If create_archive_step
    // returns false, two stamps have been made and no upload is started.
    const bool ok = timed(dialog->create_files_step()) && timed(dialog->create_archive_step())
                 && timed(dialog->start_upload()) && timed(dialog->finish_upload());
    // Reached after a failed run too; the line then covers just the phases that were tried.
    if (phases) {
        char total[64];
        std::snprintf(total, sizeof total, " - Total: %.1f", get_performance_dataset_usec(phases));
        VOND_STRING line;
        format_performance_dataset(&line, "list/archive/open ftp/upload: ", phases, total);
        add_to_log_file("archive_and_upload_league_file performance", line.c_str());
    }
    return ok;
}

bool automator_reports(int32_t method, std::string *status)
{
    std::unique_ptr<FTP_UPLOAD_DIALOG> dialog(new (std::nothrow) FTP_UPLOAD_DIALOG(
        MANAGER_HOME_PAGE::handle_callback, FTP_UPLOAD_CLOSE, "Create Reports & FTP Upload", "reports_set_online_league",
        "Previous page", 0, FTP_UPLOAD_PAGE, "Close", 0, FTP_UPLOAD_MODE_UNATTENDED, false));
    if (!dialog) {
        *status = "";
        return false;
    }
    // The reports come first. When they fail, no progress bar is opened and nothing is sent, and
    // status still receives the dialog's last error.
    bool ok = dialog->create_reports();
    if (ok) {
        open_progress_bar_dialog("Uploading files... (Hit ESC to cancel)", "Connecting to FTP server....", 0, 1);
        switch (method) {
        // The archive's upload step answers true whatever the server did;
        // its error says whether the archive (and the unpack script) arrived.
        case 1:
            ok = dialog->create_archive() && dialog->start_archive_upload(false) && dialog->upload_archive()
              && dialog->get_last_error().is_empty();
            break;
        case 2:
            ok = dialog->create_php_archive() && dialog->start_mysql_archive_upload() && dialog->upload_archive()
              && dialog->get_last_error().is_empty();
            break;
        default:
            // Every method other than 1 and 2 ends here and sends file by file. The loop runs
            // while the transfer reports uploading, and the first false from upload_next_file ends
            // it and becomes the result.
            ok = dialog->start_upload();
            while (ok && dialog->transfer.uploading)
                ok = dialog->upload_next_file();
            break;
        }
        // Stands in the same block as the opening call, so the two stay paired even when the
        // upload has turned ok to false.
        close_progress_bar_dialog();
    }
    *status = dialog->get_last_error().c_str();
    return ok;
}

int16_t automator_status_report(const char *log_so_far, const FTP_SETTINGS &account)
{
    DATABASE *database = app_state.database;
    const VOND_STRING name = make_online_league_status_page(log_so_far);
    // The folder is a pointer and is dereferenced in the call below, so it is tested here. The
    // status page has already been made by then.
    if (!database || !database->import_export_folder)
        return FTP_UPLOAD_WRONG_PATH;
    // Mind the argument order: the password follows the host, and the user name comes after the
    // remote path. The port is cut to 16 bits, so 21 stays 21 but 65557 would also become 21.
    return ftp_upload_file(account.host.c_str(), account.password.c_str(), *database->import_export_folder,
                           name.c_str(), account.remote_path.c_str(), account.user_name.c_str(),
                           static_cast<uint16_t>(account.port), get_effective_ftp_mode(database, account.mode),
                           account.use_secure_connection);
}

// The day's ends of designations, as the server mode settles them too.
void automator_release_dfa(int32_t days)
{
    release_dfa(days);
}

// Filled by position, so the order has to match the members of AUTOMATOR_SERVICES. The save and
// the backup have the same signature: swapping those two would still compile and would run each in
// place of the other.
const AUTOMATOR_SERVICES AUTOMATOR_DEFAULTS = {
    automator_save,     automator_backup,        automator_retrieve,     automator_import,
    automator_release_dfa, automator_advance,       automator_sim_emails,   automator_league_file,
    automator_reports,  automator_status_report, open_url_in_web_browser,
};

// A copy, not a reference: changing a member here leaves AUTOMATOR_DEFAULTS intact, so assigning
// default_automator_services() to automator_services() restores everything.
AUTOMATOR_SERVICES automator_in_use = AUTOMATOR_DEFAULTS;

}  // namespace

// Hands out the one shared table itself, so a member replaced by one caller stays replaced for all
// later callers until it is put back.
AUTOMATOR_SERVICES &automator_services()
{
    return automator_in_use;
}

const AUTOMATOR_SERVICES &default_automator_services()
{
    return AUTOMATOR_DEFAULTS;
}
