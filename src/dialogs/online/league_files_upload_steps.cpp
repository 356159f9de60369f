// league_files_upload_steps.cpp - the league files dialog's work: the file
// list, the archive, its upload over FTP and its time stamp.
#include "dialogs/online/league_files_upload_dialog.h"

#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_client.h"
#include "online/ftp/ftp_transfers.h"
#include "online/league_files/league_file_engine.h"
#include "online/settings/league_files_upload_settings.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/progress_dialog_cancel.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Does the dialog's work in order: list the files, pack them into an archive, upload it and record
// its time stamp. handle_callback hands a control's code to handle_code, which starts a step or
// updates chosen, the choices the steps share. The upload has two halves: start_upload checks the
// account, connects and opens the progress bar, then finish_upload sends the archive and closes
// the connection through stop_upload. The steps report their outcome through set_status_text.
constexpr const char *TIMESTAMP_LOG_TAG = "log_date_league_file_uploaded";

// A missing box counts as checked, the same default that save_settings uses.
bool is_box_checked(const WM_CHECK_BOX *box)
{
    return !box || box->is_checked();
}

}  // namespace

int LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code)
{
    if (!dialog) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return PMC_NOTHING;
    }
    return reinterpret_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(dialog)->handle_code(source, code);
}

int LEAGUE_FILES_UPLOAD_DIALOG::handle_code(WM_SCREEN_OBJECT *source, intptr_t code)
{
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    // Worked out for every code, though only the four day cases use it. When the source is not a
    // text edit, edit is null and the empty text is parsed instead.
    const int16_t days = league_files_days_from_text(edit ? edit->get_text() : "");
    switch (code) {
    case LEAGUE_FILES_BOX_SCORE_DAYS: set_box_score_days(days, false); break;
    case LEAGUE_FILES_GAME_LOG_DAYS: set_game_log_days(days, false); break;
    case LEAGUE_FILES_MESSAGE_DAYS: set_message_days(days, false); break;
    case LEAGUE_FILES_REPLAY_DAYS: set_replay_days(days, false); break;
    case LEAGUE_FILES_CREATE_ARCHIVE: create_archive_step(); break;
    case LEAGUE_FILES_UPLOAD: start_upload(); break;
    case LEAGUE_FILES_DESTINATION: set_destination_folder(edit ? edit->get_text() : ""); break;
    case LEAGUE_FILES_OPEN_FOLDER: {
        FOLDER folder;
        if (set_folder_to_path(chosen.destination.c_str(), &folder, true))
            shell_open_file(folder);
        break;
    }
    case LEAGUE_FILES_LOG_DATE:
        set_status_text(log_date_league_file_uploaded() ? "League file timestamp saved."
                                                        : "Could not save league file timestamp!");
        break;
    case LEAGUE_FILES_CREATE: create_files_step(); break;
    case LEAGUE_FILES_CLOSE:
        stop_upload();
        set_status_text("Upload canceled.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_FILES_SAVE_SETTINGS:
        save_settings();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LEAGUE_FILES_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // The ranges are 20 to 22 and 40 to 42. Code 41 gives 41 - 40 + 1 = 2, so the League News
        // column is unchecked. Other codes, such as the 0 of the league boxes, do nothing here.
        if (code >= LEAGUE_FILES_ALL && code <= LEAGUE_FILES_ALL + 2)
            set_column(int(code - LEAGUE_FILES_ALL) + 1, true);
        else if (code >= LEAGUE_FILES_NONE && code <= LEAGUE_FILES_NONE + 2)
            set_column(int(code - LEAGUE_FILES_NONE) + 1, false);
        break;
    }
    return PMC_NOTHING;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::create_files_step()
{
    // Writing the counts back makes the edits show the numbers the list will use, whatever text
    // was typed.
    set_box_score_days(int16_t(chosen.box_scores.days), true);
    set_game_log_days(int16_t(chosen.game_logs.days), true);
    set_message_days(int16_t(chosen.messages.days), true);
    set_replay_days(int16_t(chosen.replays.days), true);
    DATABASE *database = app_state.database;
    // The save comes before the list is made. Later runs in the same dialog skip it.
    if (!is_league_saved && database) {
        database->save_database(false);
        is_league_saved = true;   // one dialog saves the league once
    }
    chosen.include_names = is_box_checked(names_box);
    chosen.include_retired = is_box_checked(retired_box);
    chosen.include_changed_images = is_box_checked(images_box);
    const bool is_listed = create_league_files_list(&chosen);
    set_status_text(is_listed ? "Files have been created. Click on 'Create Archive'." : "Files have not been created");
    // A new list puts an earlier archive out of date, so uploading stays closed until
    // create_archive_step succeeds again.
    if (upload_archive_button)
        upload_archive_button->set_enabled(false);
    if (create_archive_button)
        create_archive_button->set_enabled(true);
    close_progress_bar_dialog();
    update_files_count();
    set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
    set_button_enabled(true, DIALOG_BUTTON_NEGATIVE);
    return is_listed;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::create_archive_step()
{
    if (chosen.destination.is_empty())
        return false;
    const bool is_made = create_league_files_archive(&chosen);
    set_status_text(chosen.status_text.c_str());
    if (is_made && upload_archive_button)
        upload_archive_button->set_enabled(true);
    return is_made;
}

// Ends the waiting state: the blank replaces the connecting message, and step 0 keeps monitor from
// trying again.
void LEAGUE_FILES_UPLOAD_DIALOG::fail_upload()
{
    set_status_text(" ");
    step_counter = 0;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::start_upload()
{
    // Outside unattended mode only a call at step 3 connects. The click moves 0 to 1 and returns
    // false, which is no failure; monitor then counts to 3 and calls again. Unattended mode
    // connects at once, and after a true result its caller has to call finish_upload itself.
    if (mode != LEAGUE_FILES_UNATTENDED && step_counter < 3) {
        ++step_counter;
        return false;
    }
    DATABASE *database = app_state.database;
    if (!database || !database->world) {
        fail_upload();
        return false;
    }
    const FTP_SETTINGS &account = database->world->league_file_upload;
    // The first setting that fails is the one reported: with an empty host and port 0 the user
    // reads about the host.
    const char *refusal = account.host.is_empty() ? "Please enter a host name first."
                          : account.user_name.is_empty() ? "Please enter the FTP user name first."
                          : account.port <= 0           ? "Please enter a valid FTP port first."
                                                        : nullptr;
    if (refusal) {
        show_help_box(LEAGUE_FILES_FTP_HELP_TOPIC, 0, "Cannot start FTP Upload",
                      (std::string(refusal) + " You'll find the FTP options in the Game Setup screen.").c_str());
        fail_upload();
        return false;
    }
    if (client)
        client->close();
    client = std::make_unique<FTP_CLIENT>();
    client->set_timeout();
    // The dialog owns the client and the client holds this callback, so the captured pointer does
    // not outlive the dialog.
    client->upload_progress_callback = [this](int32_t percent) { return upload_progress(percent); };
    const int32_t ftp_mode = get_effective_ftp_mode(database, account.mode);
    if (!client->open(account.host.c_str(), account.user_name.c_str(), account.password.c_str(),
                      uint16_t(account.port), ftp_mode, account.use_secure_connection)) {
        msgbox("Error", "Could not connect to FTP server!", MSGBOX_OK);
        fail_upload();
        return false;
    }
    set_status_text("Please wait, uploading file...");
    archive_size = 0;
    last_percent = current_percent = 0;
    FILE_INFO info;
    // fail_upload is not used here because it would blank the error message; in an interactive
    // upload monitor resets the step counter.
    if (!chosen.archive_folder.get_file_info(chosen.archive_name.c_str(), &info) || chosen.archive_name.is_empty()) {
        set_status_text("Error: could not open source file");
        return false;
    }
    archive_size = info.size;
    open_progress_bar_dialog("Uploading file... (Hit ESC to cancel)", "Starting...", 100, 1);
    return true;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::finish_upload()
{
    if (!client)
        return false;
    const DATABASE *database = app_state.database;
    // database and world need no test here, since client is set only after start_upload has found
    // both.
    const FTP_SETTINGS &account = database->world->league_file_upload;
    const VOND_STRING remote = account.remote_path.is_empty() ? VOND_STRING("/") : account.remote_path;
    bool is_done = false;
    // The chain stops at the first failure, and each branch leaves its own message. A time stamp
    // that cannot be saved changes only the message: the upload still counts as done.
    if (!ftp_change_remote_folder(client.get(), true, true, remote)) {
        set_status_text("Error: Could not open export directory on server");
    } else if (!chosen.archive_folder.file_exists(chosen.archive_name.c_str())) {
        set_status_text("Error: Archive file not found");
    } else if (!client->put(chosen.archive_folder, chosen.archive_name.c_str(), chosen.archive_name.c_str())) {
        set_status_text("Error: Could not upload archive file");
    } else {
        is_done = true;
        set_status_text(log_date_league_file_uploaded() ? "Archive file has been uploaded. Timestamp saved."
                                                        : "Archive file uploaded. Could NOT save timestamp.");
    }
    // The copy carries the outcome past stop_upload and gives set_status_text a buffer other than
    // the one it overwrites.
    const std::string status = chosen.status_text.c_str();
    stop_upload();
    set_status_text(status.c_str());
    return is_done;
}

// May be called with no upload running, as Close does, because the client is tested first and
// cleared afterwards.
bool LEAGUE_FILES_UPLOAD_DIALOG::stop_upload()
{
    close_progress_bar_dialog();
    if (client) {
        client->close();
        client.reset();
    }
    step_counter = 0;
    return true;
}

// The result is the user's cancel request. Without an open progress bar there is nothing to cancel
// from, so it is false.
bool LEAGUE_FILES_UPLOAD_DIALOG::upload_progress(int32_t percent)
{
    current_percent = percent;
    if (!is_progress_bar_dialog_open())
        return false;
    // The bar is redrawn only on a change: reports of 0, 1, 1, 2 update it twice, as last_percent
    // starts at 0. The cancel request is still read when the percentage has not moved.
    if (current_percent != last_percent) {
        last_percent = current_percent;
        set_progress_bar_dialog_position(percent);
        update_progress_bar_dialog((std::string("Uploading ") + get_byte_size_text(archive_size).c_str()).c_str());
    }
    return progress_bar_dialog_cancelled();
}

// Records the archive's own modification time, not the current time, so repeating it for an
// unchanged file stores the same value. It serves both a finished upload and the "Log date & time"
// button.
bool LEAGUE_FILES_UPLOAD_DIALOG::log_date_league_file_uploaded()
{
    const DATABASE *database = app_state.database;
    if (chosen.archive_name.is_empty() || !chosen.archive_folder.file_exists(chosen.archive_name.c_str())) {
        msgbox("Could not save timestamp",
               "Attention: KVRN could not save the league file creation date & time because the league file does "
               "not exist!",
               MSGBOX_OK);
        return false;
    }
    int64_t modified = 0;
    if (!get_file_modification_time(chosen.archive_name.c_str(), chosen.archive_folder, &modified)) {
        add_to_log_file(TIMESTAMP_LOG_TAG, "Could not read file mod timestamp of league files archive", false);
        msgbox("Could not save timestamp", "Attention: KVRN could not read the league file creation date & time!",
               MSGBOX_OK);
        return false;
    }
    add_to_log_file(TIMESTAMP_LOG_TAG, "Successfully read file mod timestamp of league files archive", false);
    // A missing database or settings folder is reported in the same way as a failed write.
    if (!database || !database->settings_folder
        || !write_league_file_version_info(*database->settings_folder, uint32_t(modified), -1)) {
        add_to_log_file(TIMESTAMP_LOG_TAG, "Could not write league file export info", false);
        msgbox("Could not save timestamp", "Attention: KVRN could not save the league file creation date & time!",
               MSGBOX_OK);
        return false;
    }
    add_to_log_file(TIMESTAMP_LOG_TAG, "Successfully saved league file export info", false);
    return true;
}
