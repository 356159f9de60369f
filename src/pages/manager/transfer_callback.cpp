// transfer_callback.cpp - the commissioner panel's settings buttons: the
// report, league file and team file dialogs they open, and the owner codes
// those dialogs hand back.
#include <new>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "app/usage_events.h"
#include "dialogs/online/download_team_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "dialogs/online/zeft_upload_dialog.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/server/online_league_interface.h"
#include "pages/manager/manager_home_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

namespace {

// Topic given to show_help_box when the FTP account is incomplete; the login message passes 0 in
// the same place.
constexpr int TRANSFER_FTP_HELP = 30000006;
// Dialog help ids: the help page of the dialog, not a message box's topic.
constexpr int32_t TRANSFER_SERVICE_UPLOAD_HELP = 1040, TRANSFER_SERVICE_DOWNLOAD_HELP = 1041,
                  TRANSFER_FTP_DOWNLOAD_HELP = 1008;
// These numbers go into the dialogs' constructors as button codes and come back as the command of
// handle_callback. They share one switch with the CC_ and FTP_UPLOAD_ codes, so a new value must
// differ from all of those or the switch will not compile.
constexpr intptr_t TRANSFER_REPORTS_SAVE = 277, TRANSFER_REPORTS_CANCEL = 278, TRANSFER_REPORTS_CREATE = 531,
                   TRANSFER_LEAGUE_SAVE = 273, TRANSFER_LEAGUE_CANCEL = 274, TRANSFER_LEAGUE_CREATE = 272,
                   TRANSFER_LEAGUE_CLOSE = 275, TRANSFER_SERVICE_CLOSE = 550, TRANSFER_SERVICE_HELP = 551;

// One open dialog of each kind; each reference clears when its dialog goes.
DIALOG_BASE *transfer_report_dialog = nullptr;
// Shared by the settings form and the interactive form of the league files dialog, so a non-null
// value alone does not tell which of the two is open.
DIALOG_BASE *transfer_league_dialog = nullptr;
DIALOG_BASE *transfer_service_upload = nullptr;
// Kept apart from the FTP download below although both are later cast to TEAM_FILES_DIALOG: the
// separate references decide which dialog a start, help or stop code reaches.
DIALOG_BASE *transfer_service_download = nullptr;
DIALOG_BASE *transfer_ftp_download = nullptr;

// Finds the home page through the toolkit rather than through a stored pointer. The result is null
// when there is no page manager or when the content area holds some other kind of page.
MANAGER_HOME_PAGE *transfer_home_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    return manager ? dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT)) : nullptr;
}

// Common last step of every dialog opened here. The reference must be one of the file-level
// pointers above, because the dialog goes on using it after this call has returned.
void transfer_open(MANAGER_HOME_PAGE *page, DIALOG_BASE *dialog, DIALOG_BASE **reference, const char *what)
{
    // The callers allocate with std::nothrow, so running out of memory arrives here as a null
    // pointer instead of an exception.
    if (!dialog)
        fatal_exit_with_message("MANAGER_HOME_PAGE::handle_callback - unable to create %s", what);
    // Recorded before the dialog is shown, so that a code it sends while appearing already finds
    // its reference set.
    dialog->remember_in(reference);
    page->open_dialog(dialog, false);
    dialog->show(true);
}

// A missing service object counts as not logged in, so callers need only this one test.
bool transfer_logged_in()
{
    const ONLINE_LEAGUE_INTERFACE *service = online_league_interface();
    return service && service->is_logged_in();
}

void transfer_login_message(const MANAGER_HOME_PAGE &page)
{
    show_help_box(0, page.area_index, "Error", "You have to log in to the online league server first.");
}

// Returns the first problem in the order host, user name, port, or null when the download may
// start. The texts are string literals, so the pointer stays valid after the call. A port of 0 or
// -1 is refused, while 21 passes.
const char *transfer_ftp_problem(const FTP_SETTINGS &account)
{
    if (account.host.is_empty())
        return "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    if (account.user_name.is_empty())
        return "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    if (account.port < 1)
        return "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    return nullptr;
}

}  // namespace

// Passed to the dialogs as a plain function, so there is no object to work on and the page has to
// be looked up on each call. The return value tells the caller what to do with the dialog stack;
// this code deletes no dialog itself.
int MANAGER_HOME_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t)
{
    MANAGER_HOME_PAGE *page = transfer_home_page();
    if (!source || !page) {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    // The panel is a commissioner's; nothing opens for anyone else.
    if (!page->is_acting_commissioner())
        return PMC_NOTHING;
    WORLD *world = app_state.database->world.get();
    // The casts give null both when no dialog is open and when the open one is of another type. A
    // late code from a dialog that has gone is therefore ignored by the tests in the cases below.
    auto *reports = dynamic_cast<FTP_UPLOAD_DIALOG *>(transfer_report_dialog);
    auto *league_files = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(transfer_league_dialog);
    // Codes matched in this switch return from it; only unmatched ones go on to the second switch.
    // A value present in both would be taken here and never reach the later one.
    switch (command) {
    case CC_REPORTS_CENTER:
        transfer_open(page,
                      new (std::nothrow) FTP_UPLOAD_DIALOG(
                          handle_callback, FTP_UPLOAD_CLOSE, "Create Reports & FTP Upload", "reports_set_online_league",
                          "Previous page", FTP_UPLOAD_PAGE, FTP_UPLOAD_PAGE, "Close", FTP_UPLOAD_CLOSE,
                          FTP_UPLOAD_MODE_INTERACTIVE, false),
                      &transfer_report_dialog, "the report dialog");
        return PMC_NOTHING;
    // Same dialog class and same reference as the interactive form, but with its own save and
    // cancel codes, so closing the settings does not go through stop_upload.
    case CC_REPORTS_SETTINGS:
        transfer_open(page,
                      new (std::nothrow) FTP_UPLOAD_DIALOG(
                          handle_callback, TRANSFER_REPORTS_CANCEL, "Create Reports & FTP Upload - Settings",
                          "reports_set_online_league", "Save settings", TRANSFER_REPORTS_SAVE, TRANSFER_REPORTS_SAVE,
                          "Cancel", TRANSFER_REPORTS_CANCEL, FTP_UPLOAD_MODE_SETTINGS, true),
                      &transfer_report_dialog, "the report settings dialog");
        return PMC_NOTHING;
    case TRANSFER_REPORTS_SAVE:
        if (!reports)
            return PMC_NOTHING;
        // Saving comes before the return, while the dialog and its fields still exist; the removal
        // code takes it off the stack afterwards.
        reports->save_settings();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TRANSFER_REPORTS_CANCEL: return reports ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    case TRANSFER_REPORTS_CREATE:
        if (reports)
            reports->create_reports();
        return PMC_NOTHING;
    case FTP_UPLOAD_CLOSE:
        // The dialog goes only if stop_upload returns true. Otherwise PMC_NOTHING leaves it open
        // and no line is logged.
        if (reports && reports->stop_upload()) {
            reports->add_log_line("Upload canceled.");
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        return PMC_NOTHING;
    case FTP_UPLOAD_PAGE:
        if (reports)
            reports->toggle_page();
        return PMC_NOTHING;
    case CC_LEAGUE_FILE_SETTINGS:
        transfer_open(page,
                      new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(
                          0, handle_callback, "Archive & Upload League Files - Settings", "Save settings",
                          TRANSFER_LEAGUE_SAVE, "Cancel", TRANSFER_LEAGUE_CANCEL, LEAGUE_FILES_SETTINGS),
                      &transfer_league_dialog, "the league files settings dialog");
        return PMC_NOTHING;
    case CC_LEAGUE_FILE_CENTER:
        // An official online league sends its file through the service dialog and needs a login
        // first. Any other league gets the archive and upload dialog, which has no login test
        // here.
        if (page->official_online_league) {
            if (!transfer_logged_in()) {
                transfer_login_message(*page);
                return PMC_NOTHING;
            }
            transfer_open(page,
                          new (std::nothrow) ZEFT_UPLOAD_DIALOG(TRANSFER_SERVICE_HELP, TRANSFER_SERVICE_CLOSE,
                                                                handle_callback, 0, true),
                          &transfer_service_upload, "the league file upload dialog");
            return PMC_NOTHING;
        }
        transfer_open(page,
                      new (std::nothrow) LEAGUE_FILES_UPLOAD_DIALOG(0, handle_callback, "Archive & Upload League Files",
                                                                    "Create Files", TRANSFER_LEAGUE_CREATE, "Close",
                                                                    TRANSFER_LEAGUE_CLOSE, LEAGUE_FILES_INTERACTIVE),
                      &transfer_league_dialog, "the league files dialog");
        return PMC_NOTHING;
    case TRANSFER_LEAGUE_SAVE:
        if (!league_files)
            return PMC_NOTHING;
        // As with the report settings, the values are stored first and the dialog is removed by
        // the return code.
        league_files->save_settings();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TRANSFER_LEAGUE_CANCEL: return league_files ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    case TRANSFER_LEAGUE_CREATE:
        if (league_files)
            league_files->create_files_step();
        return PMC_NOTHING;
    case TRANSFER_LEAGUE_CLOSE:
        // Follows the rule of the report dialog: the status text and the removal both depend on
        // stop_upload returning true.
        if (league_files && league_files->stop_upload()) {
            league_files->set_status_text("Upload canceled.");
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        return PMC_NOTHING;
    case TRANSFER_SERVICE_CLOSE: return transfer_service_upload ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    case TRANSFER_SERVICE_HELP:
        dialog_help_hook(transfer_service_upload, TRANSFER_SERVICE_UPLOAD_HELP);
        return PMC_NOTHING;
    case CC_IMPORT_ALL_TEAMS: {
        if (page->official_online_league) {
            // Counted before the login test, so an attempt that ends in the login message is
            // counted as well.
            if (app_state.usage_tracking)
                count_usage_event(6, 3);
            if (!transfer_logged_in()) {
                transfer_login_message(*page);
                return PMC_NOTHING;
            }
            transfer_open(page, new (std::nothrow) ZEFT_DOWNLOAD_TEAM_FILES(TEAM_FILE_RUN_SHOWN),
                          &transfer_service_download, "the team files download dialog");
            return PMC_NOTHING;
        }
        // The FTP route has its own event number, and here too the count comes before the check
        // that may refuse the download.
        if (app_state.usage_tracking)
            count_usage_event(7, 3);
        // A non-null text stops the start: with an empty host and port 0, only the host message
        // appears, since the check returns at the first problem.
        if (const char *problem = transfer_ftp_problem(world->team_file_transfer)) {
            show_help_box(TRANSFER_FTP_HELP, page->area_index, "Cannot start FTP Download", problem);
            return PMC_NOTHING;
        }
        transfer_open(page,
                      new (std::nothrow)
                          DOWNLOAD_LEAGUE_FILES("FTP Download", "Help", "Start Download", "Cancel", TEAM_FILE_RUN_SHOWN),
                      &transfer_ftp_download, "the FTP download dialog");
        return PMC_NOTHING;
    }
    default: break;
    }
    // The download dialogs' own buttons: help, start and stop.
    auto *service = dynamic_cast<TEAM_FILES_DIALOG *>(transfer_service_download);
    // Null when no FTP download dialog is open, which turns its start, help and stop codes into
    // no-ops.
    auto *ftp = dynamic_cast<TEAM_FILES_DIALOG *>(transfer_ftp_download);
    switch (command) {
    case ZEFT_DOWNLOAD_TEAM_FILES_HELP:
        if (service)
            dialog_help_hook(service, TRANSFER_SERVICE_DOWNLOAD_HELP);
        return PMC_NOTHING;
    case ZEFT_DOWNLOAD_TEAM_FILES_START:
        if (service)
            service->file_run()->start_download();
        return PMC_NOTHING;
    case ZEFT_DOWNLOAD_TEAM_FILES_STOP:
        // The short-circuit keeps file_run from being called without a dialog. When
        // cancel_download returns false, the dialog and its status text stay as they are.
        if (service && service->file_run()->cancel_download()) {
            service->file_run()->set_status_text("Download canceled.");
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        return PMC_NOTHING;
    case DOWNLOAD_LEAGUE_FILES_START:
        if (ftp)
            ftp->file_run()->start_download();
        return PMC_NOTHING;
    case DOWNLOAD_LEAGUE_FILES_HELP:
        if (ftp)
            dialog_help_hook(ftp, TRANSFER_FTP_DOWNLOAD_HELP);
        return PMC_NOTHING;
    case DOWNLOAD_LEAGUE_FILES_STOP:
        if (ftp && ftp->file_run()->cancel_download()) {
            ftp->file_run()->set_status_text("Download canceled.");
            // Unlike the service download, which only leaves the dialog stack, stopping this one
            // asks for a full rebuild with the dialogs deleted.
            return PMC_REBUILD_ALL_DELETE_DIALOGS;
        }
        return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
