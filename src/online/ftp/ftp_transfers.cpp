// ftp_transfers.cpp - one-shot FTP transfers of the online league and the
// team file fetched from the league's server.
#include "online/ftp/ftp_transfers.h"

#include <memory>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/teams/team_file.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "platform/folder.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"

namespace {

// The connection test sends the first name from the local templates folder and stores it on the
// server under the second.
constexpr const char *TEST_PAGE_NAME = "test_page.tpl";
constexpr const char *TEST_PAGE_REMOTE_NAME = "index.html";

// The null test comes first, so a null pointer and an empty text both count as absent and neither
// is read further.
bool is_present(const char *text) { return text && text[0]; }

struct FTP_ERROR_TEXT {
    int32_t code;
    const char *text;
};

// Upload and download codes share texts such as "Connect error", so the text alone does not tell
// the direction; the import dialog therefore prints the code beside it.
constexpr FTP_ERROR_TEXT FTP_ERROR_TEXTS[] = {
    {FTP_MISSING_LOGIN, "Missing login data"},     {FTP_DOWNLOAD_CONNECT_ERROR, "Connect error"},
    {FTP_DOWNLOAD_ERROR, "Download error"},        {FTP_DOWNLOAD_WRONG_PATH, "Wrong path"},
    {FTP_FILE_NOT_FOUND, "File not found"},        {FTP_UNKNOWN_ERROR, "Unknown error"},
    {FTP_UPLOAD_CONNECT_ERROR, "Connect error"},   {FTP_UPLOAD_ERROR, "Upload error"},
    {FTP_UPLOAD_WRONG_PATH, "Wrong path"},         {FTP_WRONG_BASE_FOLDER, "Wrong base folder"},
};

}   // namespace

// The remote folder is walked step by step.
int16_t ftp_open_in_folder(FTP_CLIENT &client, const char *host, const char *password, const char *remote_folder,
                           const char *user_name, uint16_t port, int32_t mode, int32_t security, bool is_upload)
{
    // Host, user and password must all be non-empty, checked before the client is touched. The
    // remote folder may be empty, in which case no folder change is made after opening.
    if (!is_present(host) || !is_present(user_name) || !is_present(password))
        return FTP_MISSING_LOGIN;
    // Must come before open, because the connection takes its time limits from here.
    client.set_timeout();
    // The security value is passed on as open expects it: 0 plain, 1 implicit SSL, 2 AUTH TLS.
    if (!client.open(host, user_name, password, port, mode, security))
        return is_upload ? FTP_UPLOAD_CONNECT_ERROR : FTP_DOWNLOAD_CONNECT_ERROR;
    // is_upload doubles as the create flag: an upload makes missing folders on the way, while a
    // download fails with the wrong path code. Walking ignores a leading "/", so "/league/teams"
    // is entered as "league", then "teams", from the folder current after open.
    if (is_present(remote_folder) &&
        !ftp_change_remote_folder(&client, true, is_upload, VOND_STRING(remote_folder))) {
        // Closed here so that a nonzero result never leaves the caller with an open connection to
        // clean up.
        client.close();
        return is_upload ? FTP_UPLOAD_WRONG_PATH : FTP_DOWNLOAD_WRONG_PATH;
    }
    // On 0 the client is still connected and stands in the remote folder; closing it is now the
    // caller's task.
    return 0;
}

VOND_STRING get_ftp_error_text(int32_t code)
{
    // A code that is not in the table falls through to an empty text, so callers should show the
    // number as well.
    for (const FTP_ERROR_TEXT &one : FTP_ERROR_TEXTS)
        if (one.code == code)
            return VOND_STRING(one.text);
    return VOND_STRING("");
}

int32_t get_effective_ftp_mode(const DATABASE *database, int32_t mode)
{
    // The commissioner keeps the mode asked for, as does a program without a database or world.
    // The database pointer is tested first because the next test dereferences it.
    if (!database || active_manager_is_commissioner(*database) || !database->world)
        return mode;
    const int32_t forced = database->world->force_ftp_mode;
    // Only the active and passive values override; any other stored value means nothing is forced.
    // With MODE_PASSIVE in the world, a manager's MODE_ACTIVE becomes passive.
    return forced == FTP_SETTINGS::MODE_ACTIVE || forced == FTP_SETTINGS::MODE_PASSIVE ? forced : mode;
}

namespace {

// Opens a connection for a single file and closes it again. Returns 0 or one of the FTP error
// codes, with upload and download failures kept apart.
int16_t one_shot_transfer(bool is_upload, const char *host, const char *password, const FOLDER &folder,
                          const char *file_name, const char *remote_folder, const char *user_name, uint16_t port,
                          int32_t mode, int32_t security)
{
    FTP_CLIENT client;
    const int16_t opened =
        ftp_open_in_folder(client, host, password, remote_folder, user_name, port, mode, security, is_upload);
    if (opened != 0)
        return opened;
    int32_t size = 0;
    // In the download branch the comma operator runs the size query first, but only the result of
    // get decides is_done, so a server that refuses the size query does not fail the download.
    const bool is_done = is_upload ? client.put(folder, file_name, nullptr)
                                   : (client.get_remote_file_size(file_name, &size), client.get(folder, file_name));
    client.close();
    return is_done ? 0 : is_upload ? FTP_UPLOAD_ERROR : FTP_DOWNLOAD_ERROR;
}

}   // namespace

int16_t ftp_upload_file(const char *host, const char *password, const FOLDER &folder, const char *file_name,
                        const char *remote_folder, const char *user_name, uint16_t port, int32_t mode,
                        int32_t security)
{
    return one_shot_transfer(true, host, password, folder, file_name, remote_folder, user_name, port, mode,
                             security);
}

int16_t ftp_download_file(const char *host, const char *password, const FOLDER &folder, const char *file_name,
                          const char *remote_folder, const char *user_name, uint16_t port, int32_t mode,
                          int32_t security)
{
    return one_shot_transfer(false, host, password, folder, file_name, remote_folder, user_name, port, mode,
                             security);
}

bool ftp_handle_imported_remote_file(const FTP_SETTINGS &account, int32_t mode, const char *file_name)
{
    const int32_t handling = app_state.config.get_int(HANDLE_TEAM_FILES_SETTING);
    // Settings other than 1 (remove) and 2 (rename) leave the server's file alone, so this
    // succeeds without making a connection.
    if (handling != 1 && handling != 2)
        return true;
    FTP_CLIENT client;
    // Opened as a download, so a missing remote folder is an error and is not created.
    if (ftp_open_in_folder(client, account.host.c_str(), account.password.c_str(), account.remote_path.c_str(),
                           account.user_name.c_str(), uint16_t(account.port), mode, account.use_secure_connection,
                           false) != 0)
        return false;
    const bool is_done = ftp_handle_imported_remote_file_on(&client, file_name);
    client.close();
    return is_done;
}

// Works on a connection the caller has already opened, standing in the file's folder, and leaves
// it open. The setting is read here again because this can be called without the function above.
bool ftp_handle_imported_remote_file_on(FTP_CLIENT *client, const char *file_name)
{
    const int32_t handling = app_state.config.get_int(HANDLE_TEAM_FILES_SETTING);
    if (handling == 1)
        return client->remove_remote_file(file_name);
    if (handling == 2)
        return client->rename_remote_file(file_name, imported_team_file_name(file_name).c_str());
    return true;
}

void team_file_import_outcome(int32_t code, VOND_STRING *title, VOND_STRING *text)
{
    static constexpr const char *NOT_IMPORTED = "Team file has been loaded from the server, but not imported. ";
    static constexpr const char *REASONS[] = {
        "The file could not be opened.",
        "It contains a wrong game date.",
        "It contains a wrong number of games played.",
        "It contains a wrong team id.",
        "It was exported using a different version of the game.",
    };
    if (code == 0) {
        *title = "Done!";
        *text = "Team file imported successfully!";
        return;
    }
    *title = "Error!";
    // Codes 1 to 5 map to indexes 0 to 4, so code 3 gives "It contains a wrong number of games
    // played." Negative codes and those above 5 must stay out of the array and get the general
    // text with their number.
    if (code >= 1 && code <= 5)
        *text = (std::string(NOT_IMPORTED) + REASONS[code - 1]).c_str();
    else
        *text = (std::string(NOT_IMPORTED) +
                 "It is either corrupt, incomplete or has an old file format. The error code is " +
                 std::to_string(code) + ".")
                    .c_str();
}

void import_team_file_from_ftp(TEAM *team)
{
    DATABASE *database = app_state.database;
    // Without a team, world or either folder this returns silently, before a dialog is opened.
    if (!team || !database || !database->world || !database->temp_folder || !database->import_export_folder)
        return;
    const FTP_SETTINGS &account = database->world->team_file_transfer;
    const VOND_STRING file_name = team->get_team_file_name();
    open_progress_bar_dialog("Please wait...", (std::string("Loading file ") + file_name.c_str() + " from server...").c_str(), 2);
    step_progress_bar_dialog();
    const FOLDER &temp = *database->temp_folder;
    // Removes a leftover of the same name, so that what lies here after the download comes from
    // this download.
    temp.delete_file(file_name.c_str());
    // Kept in a variable because the later handling of the server's copy connects again and must
    // use the same mode.
    const int32_t mode = get_effective_ftp_mode(database, account.mode);
    const int16_t code = ftp_download_file(account.host.c_str(), account.password.c_str(), temp, file_name.c_str(),
                                           account.remote_path.c_str(), account.user_name.c_str(),
                                           uint16_t(account.port), mode, account.use_secure_connection);
    // Closed before the result is looked at, so both the error and the success path show their box
    // without the progress dialog.
    close_progress_bar_dialog();
    if (code != 0) {
        const std::string text = "Could not import team file from FTP server.\nError " + std::to_string(code) +
                                 ": " + get_ftp_error_text(code).c_str();
        show_help_box(0, 0, "Error!", text.c_str());
        return;
    }
    const FOLDER &import_export = *database->import_export_folder;
    // The earlier local file is given up only now that the new one has arrived; a failed download
    // returns above and leaves it untouched. It is deleted first to free the name for the move.
    import_export.delete_file(file_name.c_str());
    temp.move_file(file_name.c_str(), import_export, file_name.c_str());
    const int16_t result = team->import_team_file();
    VOND_STRING title, text;
    team_file_import_outcome(result, &title, &text);
    if (result == 0) {
        // Only a good import may touch the server's copy or the local one.
        ftp_handle_imported_remote_file(account, mode, file_name.c_str());
        handle_imported_team_file(*team);
    }
    show_help_box(0, 0, title.c_str(), text.c_str());
}

bool test_ftp_connection(const FTP_SETTINGS *settings, VOND_STRING *caption, VOND_STRING *text)
{
    *caption = "";
    *text = "";
    // Null settings give false with both texts empty and no dialog opened.
    if (!settings)
        return false;
    open_progress_bar_dialog("Please wait...", "Connecting to FTP server", 2);
    step_progress_bar_dialog();
    bool is_uploaded = false;
    {
        // The inner block destroys the client before the progress dialog is closed.
        FTP_CLIENT client;
        client.set_timeout();
        const std::string host = settings->host.c_str();
        const std::string folder = settings->remote_path.c_str();
        const int32_t mode = get_effective_ftp_mode(app_state.database, settings->mode);
        std::string report;
        if (!client.open(settings->host.c_str(), settings->user_name.c_str(), settings->password.c_str(),
                         uint16_t(settings->port), mode, settings->use_secure_connection)) {
            report = "KVRN could not connect to " + host + ".";
        } else {
            // Create is true, so the test makes a missing folder just as an upload would.
            const bool is_entered = ftp_change_remote_folder(&client, true, true, settings->remote_path);
            step_progress_bar_dialog();
            update_progress_bar_dialog("Success!");
            report = "KVRN connected successfully to " + host + ".";
            VOND_STRING listing;
            // Only success adds a line; a failed listing changes neither the result nor the steps
            // that follow.
            if (client.get_dir_listing("", &listing))
                report += "\nDirectory listing received.";
            if (is_entered) {
                report += "\nFolder '" + folder + "' exists";
                FOLDER templates;
                // If the template is not found locally, nothing is uploaded, the report has no
                // line on it, and the function returns false despite a good connection.
                if (templates.set_path("$MYCUSTDATA/templates") && templates.file_exists(TEST_PAGE_NAME)) {
                    is_uploaded = client.put(templates, TEST_PAGE_NAME, TEST_PAGE_REMOTE_NAME);
                    report += is_uploaded
                                  ? "\nSucessfully uploaded a file."
                                  : "\nAttention - KVRN could not open upload a file. Check folder permissions.";
                }
            } else {
                report += "\nAttention - KVRN could not open the folder '" + folder + "'";
            }
        }
        *text = report.c_str();
        client.close();
    }
    *caption = "FTP connection test completed.";
    close_progress_bar_dialog();
    // True only when the test page was uploaded. Connecting and entering the folder are not
    // enough, so the caller needs the text to tell how far the test came.
    return is_uploaded;
}
