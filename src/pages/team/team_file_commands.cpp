// team_file_commands.cpp - the team passed between the commissioner's and
// the general manager's copies of an online league: the team file written
// and read in import_export, sent and fetched through the league's FTP
// account or the online league server, and the strategy file.
#include <string>

#include "app/app_state.h"
#include "app/usage_events.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_file.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/ftp/ftp_transfers.h"
#include "online/server/online_league_interface.h"
#include "pages/team/strategy_tabs.h"
#include "pages/team/team_page.h"
#include "pages/world_editors/nation_page.h"
#include "platform/folder.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/file_utilities.h"
#include "utilities/system_routines.h"

// Holds the strategy file chooser between opening it and its answer. open_strategy_file_chooser
// hands its address to remember_in, and both the cancel and the confirm commands read it. Null is
// taken to mean that no chooser is open.
DIALOG_BASE *team_strategy_file_chooser = nullptr;

namespace {

// The usage kinds of the transfers; the id names the team page.
constexpr int32_t TEAM_FILE_USAGE_ID = 3;
constexpr int FTP_UPLOADED_HELP = 30000080;
constexpr int FTP_UPLOAD_FAILED_HELP = 30000081;
constexpr int TEAM_IMPORTED_HELP = 30000082;
constexpr int TEAM_IMPORT_FAILED_HELP = 30000083;
constexpr int TEAM_EXPORTED_HELP = 30000084;
constexpr int TEAM_EXPORT_FAILED_HELP = 30000085;
constexpr int NO_TOPIC_HELP = 20000004;
// Applies only to the path shown after a team export. The strategy export shows its path in full.
constexpr int SHORTENED_PATH_LENGTH = 40;

}  // namespace

// Returns true when the command belongs here, even if nothing could be done for it, and false to
// leave it to other handlers. For an unknown command *code is left untouched, so a caller may only
// rely on it after true.
bool TEAM_PAGE::handle_team_file_command(int32_t command, int *code)
{
    // This first switch only filters, so the guard below is written once for all file commands. A
    // new command needs a case in both switches: listed only here, it would fall into the default
    // of the second one and export the strategy.
    switch (command) {
    case TP_EXPORT_TEAM_TO_FILE:
    case TP_IMPORT_TEAM_FROM_FILE:
    case TP_EXPORT_TEAM_VIA_FTP:
    case TP_IMPORT_TEAM_VIA_FTP:
    case TP_EXPORT_TEAM_ONLINE:
    case TP_IMPORT_TEAM_ONLINE:
    case ST_IMPORT_STRATEGY:
    case ST_CONFIRM_STRATEGY_FILE:
    case ST_EXPORT_STRATEGY:
        break;
    // The cancel command is claimed only while the chooser pointer is set. Otherwise the answer is
    // false, and the command stays open to whichever other box it came from.
    case PAGE_BOX_CANCEL:
        // The strategy chooser's "Cancel".
        *code = team_strategy_file_chooser ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
        return team_strategy_file_chooser != nullptr;
    default:
        return false;
    }
    *code = PMC_NOTHING;
    // The methods below use team, the database and its import_export folder without checking them
    // again, so this guard must stay ahead of every call. The command still counts as handled.
    DATABASE *database = app_state.database;
    if (!team || !database || !database->import_export_folder)
        return true;
    switch (command) {
    case TP_EXPORT_TEAM_TO_FILE:
        // The first argument tells the six transfers apart: 0, 1 and 2 are export by file, FTP and
        // online, and 3, 4 and 5 are import in the same order. Counting comes before the attempt,
        // so failed transfers are counted too.
        count_usage_event(0, TEAM_FILE_USAGE_ID);
        export_team_to_file();
        return true;
    case TP_IMPORT_TEAM_FROM_FILE:
        count_usage_event(3, TEAM_FILE_USAGE_ID);
        import_team_from_file();
        return true;
    case TP_EXPORT_TEAM_VIA_FTP:
        count_usage_event(1, TEAM_FILE_USAGE_ID);
        export_team_via_ftp();
        return true;
    case TP_IMPORT_TEAM_VIA_FTP:
        count_usage_event(4, TEAM_FILE_USAGE_ID);
        import_team_file_from_ftp(team);
        mark_area_changed();
        return true;
    case TP_EXPORT_TEAM_ONLINE:
        count_usage_event(2, TEAM_FILE_USAGE_ID);
        export_team_online();
        return true;
    case TP_IMPORT_TEAM_ONLINE:
        count_usage_event(5, TEAM_FILE_USAGE_ID);
        import_team_online();
        return true;
    case ST_IMPORT_STRATEGY:
        // Both strategy exchange commands need control of the team. Without it the command is
        // swallowed and no message appears.
        if (may_control_team())
            open_strategy_file_chooser();
        return true;
    case ST_CONFIRM_STRATEGY_FILE:
        *code = import_chosen_strategy_file();
        return true;
    // Only ST_EXPORT_STRATEGY can get here, because the first switch has turned away everything
    // else that has no case above.
    default:
        if (may_control_team())
            export_strategy();
        return true;
    }
}

void TEAM_PAGE::export_team_to_file()
{
    const std::string path = app_state.database->import_export_folder->file_path(team->get_team_file_name().c_str());
    if (!team->export_team_file()) {
        show_help_box(TEAM_EXPORT_FAILED_HELP, area_index, "Error!", "Could not export team.");
        return;
    }
    const std::string text = std::string("Team export successfully generated:\n")
                             + shorten_path_text(path.c_str(), SHORTENED_PATH_LENGTH).c_str();
    show_help_box(TEAM_EXPORTED_HELP, area_index, "Done!", text.c_str());
}

void TEAM_PAGE::import_team_from_file()
{
    // Zero means success. Any other value goes into the error box as it is, so a user can quote
    // it.
    const int16_t result = team->import_team_file();
    if (result == 0) {
        // Runs only after a successful import and ahead of the message, so the follow-up work is
        // done by the time the user reads that the import succeeded.
        handle_imported_team_file(*team);
        show_help_box(TEAM_IMPORTED_HELP, area_index, "Done!", "Team imported successfully!");
    } else {
        show_help_box(TEAM_IMPORT_FAILED_HELP, area_index, "Error!",
                      ("Could not import team. The error code is " + std::to_string(result)).c_str());
    }
    // Rebuilt on the team as it now is, imported or not.
    mark_area_changed();
}

void TEAM_PAGE::export_team_via_ftp()
{
    // The team file is written afresh before the transfer, so the upload carries the current team
    // and not an earlier export. If writing fails, no connection is tried.
    if (!team->export_team_file()) {
        show_help_box(FTP_UPLOAD_FAILED_HELP, area_index, "Error!", "Could not export team.");
        return;
    }
    DATABASE *database = app_state.database;
    const VOND_STRING file_name = team->get_team_file_name();
    open_progress_bar_dialog("Please wait...", (std::string("Uploading file ") + file_name.c_str() + " to server...").c_str(),
                             2);
    step_progress_bar_dialog();
    const FTP_SETTINGS &account = database->world->team_file_transfer;
    // The password is handed over in memory only; nothing here shows or logs it.
    const int16_t result = ftp_upload_file(account.host.c_str(), account.password.c_str(),
                                           *database->import_export_folder, file_name.c_str(),
                                           account.remote_path.c_str(), account.user_name.c_str(),
                                           static_cast<uint16_t>(account.port),
                                           get_effective_ftp_mode(database, account.mode),
                                           account.use_secure_connection);
    // Closed straight after the transfer and before the result is looked at, so neither outcome
    // leaves the progress dialog standing behind a message box.
    close_progress_bar_dialog();
    if (result == 0) {
        show_help_box(FTP_UPLOADED_HELP, area_index, "Success", "The file has been uploaded.");
        return;
    }
    const std::string text = "Could not upload file. Error " + std::to_string(result) + ": "
                             + get_ftp_error_text(result).c_str();
    show_help_box(FTP_UPLOAD_FAILED_HELP, area_index, "Error!", text.c_str());
}

void TEAM_PAGE::export_team_online()
{
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server || !server->is_logged_in()) {
        show_help_box(NO_TOPIC_HELP, area_index, "Error!", "You need to login at the online league server first.");
        return;
    }
    const HUMAN_MANAGER *human = app_state.database->active_human_manager;
    // Either right is enough: a commissioner passes with no active human manager at all, while
    // anyone else needs one who can control this very team. The null test has to come before
    // can_control_team.
    if (!user_has_commissioner_rights() && !(human && human->can_control_team(team_id))) {
        show_help_box(NO_TOPIC_HELP, area_index, "Error!",
                      "You need to be either the commish or the GM of the team to export the team data.");
        return;
    }
    // Nothing is written or sent until the login and the rights have both been checked.
    if (!team->export_team_file()) {
        show_help_box(NO_TOPIC_HELP, area_index, "Error!", "Could not export team.");
        return;
    }
    open_progress_bar_dialog("Please wait...", "Uploading team data to server...", 2);
    step_progress_bar_dialog();
    const int32_t result = server->upload_team_data(team);
    close_progress_bar_dialog();
    if (result == 0)
        show_help_box(NO_TOPIC_HELP, area_index, "Success", "The team data has been uploaded.");
    else
        show_help_box(NO_TOPIC_HELP, area_index, "Error.",
                      ("Could not upload team data. Error " + std::to_string(result) + ": "
                       + server->reply_text.c_str())
                          .c_str());
}

void TEAM_PAGE::import_team_online()
{
    ONLINE_LEAGUE_INTERFACE *server = online_league_interface();
    if (!server || !server->is_logged_in()) {
        show_help_box(TEAM_IMPORT_FAILED_HELP, area_index, "Error!",
                      "You need to login at the online league server first");
        return;
    }
    const int32_t result = server->download_team_data(team);
    // A failed download must stop here. Going on would import whatever team file happens to lie in
    // the folder already.
    if (result != 0) {
        show_help_box(NO_TOPIC_HELP, area_index, "Error!",
                      ("Could not download team data. Error " + std::to_string(result) + ": "
                       + server->reply_text.c_str())
                          .c_str());
        return;
    }
    // From here the online import is the same as the one from a file, including its message boxes
    // and the rebuild. Usage is counted in the command handler, so this call does not add a file
    // import to the count.
    import_team_from_file();
}

void TEAM_PAGE::open_strategy_file_chooser()
{
    build_standard_folders_list();
    // The chooser reports back through page_owner_callback: its confirm and cancel commands arrive
    // in handle_team_file_command as separate, later commands. The nothrow form makes a failed
    // allocation come back as null, which the check below turns into a fatal exit with a message.
    auto *chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select a *.str file ...", *app_state.database->import_export_folder, nullptr, 0, nullptr, "STRATEGY", 0, 0,
        "Confirm", ST_CONFIRM_STRATEGY_FILE, 0, PAGE_BOX_CANCEL, 0, page_owner_callback);
    if (!chooser)
        fatal_exit_with_message("TEAM_PAGE::handle_page - unable to create select file dialog");
    chooser->remember_in(&team_strategy_file_chooser);
    open_dialog(chooser, false);
    chooser->show(true);
}

int TEAM_PAGE::import_chosen_strategy_file()
{
    // The cast gives null both when no chooser is remembered and when the remembered dialog is of
    // another type. Control of the team is tested again, since confirming is a command of its own.
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(team_strategy_file_chooser);
    if (!chooser || !may_control_team())
        return PMC_NOTHING;
    chooser->store_recent_paths();
    VOND_STRING file_name;
    chooser->get_selected_file_name(&file_name);
    // The folder is copied and the file name fetched before any dialogs are closed, so the import
    // below needs nothing more from the chooser.
    const FOLDER folder = chooser->current_folder;
    if (manager)
        manager->close_auto_close_dialogs();
    team->import_strategy_file(folder, file_name.c_str());
    keep_list_view = true;
    // The chooser closes with the rebuild.
    return PMC_REBUILD_PAGE_DELETE_DIALOGS;
}

void TEAM_PAGE::export_strategy()
{
    const std::string path =
        app_state.database->import_export_folder->file_path(team->get_strategy_file_name().c_str());
    if (!team->export_strategy_file()) {
        show_help_box(NO_TOPIC_HELP, area_index, "Error!", "Could not export the strategy.");
        return;
    }
    show_help_box(NO_TOPIC_HELP, area_index, "Information",
                  ("The strategy has been exported to the following file: " + path).c_str());
}
