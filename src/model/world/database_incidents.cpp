// database_incidents.cpp - keeping a league's possibly damaged record files
// in an incident folder, putting the files of the last good save back from
// "auto-save", and the two questions of a load that offer it.
#include "model/world/database.h"

#include <string>
#include <vector>

#include "model/world/league_transaction.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *INCIDENT_TAG = "save_db_incident_files";
constexpr const char *RESTORE_TAG = "restore_from_auto_save_folder";

void log_line(const char *tag, const char *text, const std::string &name = std::string())
{
    add_to_log_file(tag, (text + name).c_str());
}

// Every ".dat" file of the source copied into the target; false when one
// was not, after trying them all.
bool copy_dat_files(const FOLDER &source, const FOLDER &target, const char *failure)
{
    bool copied = true;
    for (const std::string &name : list_dat_files(source))
        if (!source.copy_file(name.c_str(), target)) {
            log_line(INCIDENT_TAG, failure, name);
            copied = false;
        }
    return copied;
}

}   // namespace

bool DATABASE::save_db_incident_files() const
{
    FOLDER incident;
    if (!make_incident_folder(&incident))
        return false;
    FOLDER dat_copies = incident;
    FOLDER auto_save_copies = incident;
    if (!dat_copies.enter_subfolder("dat", true) || !auto_save_copies.enter_subfolder(AUTO_SAVE_FOLDER_NAME, true)) {
        log_line(INCIDENT_TAG, "Error, could not create folder to save .dat files!");
        return false;
    }
    bool copied = copy_dat_files(*league_folder, dat_copies, "Could not copy file to incident dat folder: ");
    FOLDER auto_save = *league_folder;
    if (auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false))
        copied = copy_dat_files(auto_save, auto_save_copies, "Could not copy file to incident save folder: ")
                 && copied;
    return copied;
}

bool DATABASE::restore_from_auto_save_folder() const
{
    log_line(RESTORE_TAG, "Trying to restore from auto-save folder");
    FOLDER auto_save;
    if (league_folder)
        auto_save = *league_folder;
    if (!league_folder || !auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false)) {
        log_line(RESTORE_TAG, "Could not open folder 'auto-save'!");
        msgbox("Error", "Could not open folder 'auto-save'!", MSGBOX_OK,
               "The restore process failed because there is no folder 'auto-save' in your league folder!",
               "could_not_open_auto_save");
        log_line(RESTORE_TAG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    bool restored = true;
    for (const std::string &name : list_dat_files(auto_save)) {
        if (league_folder->file_exists(name.c_str()) && league_folder->delete_file(name.c_str()))
            log_line(RESTORE_TAG, "Deleted: ", name);
        if (auto_save.copy_file(name.c_str(), *league_folder)) {
            log_line(RESTORE_TAG, "Restored from folder 'auto-save': ", name);
        } else {
            log_line(RESTORE_TAG, "Could not restore from folder 'auto-save': ", name);
            restored = false;
        }
    }
    sync_folder(*league_folder);
    log_line(RESTORE_TAG, restored ? "Successfully restored from auto-save folder"
                                   : "Problems occured while restoring from auto-save folder");
    return restored;
}

bool DATABASE::restore_after_interrupted_save() const
{
    if (msgbox("Database Problem",
               "A problem occurred the last time you saved, and your saved game may have been corrupted.",
               MSGBOX_OK_CANCEL,
               "Click OK to have KVRN restore your game to the state of the last previous successful save. "
               "Click Cancel to return to the previous screen without loading the saved game.",
               "db_save_flag_is_set")
        != MSGBOX_ANSWER_OK)
        return false;
    if (!save_db_incident_files()
        && msgbox("Database Problem",
                  "The restore process failed to back up your potentially damaged saved game files, possibly due "
                  "to a lack of disk space.",
                  MSGBOX_OK_CANCEL,
                  "You can continue with the restore, but there will be no way to retrieve your potentially "
                  "damaged saved game files. Click Cancel to return to the previous game screen.",
                  "could_not_backup_current_files")
               != MSGBOX_ANSWER_OK)
        return false;
    if (restore_from_auto_save_folder()) {
        msgbox("Success", "Your saved game has been restored to the point of the last successful save.", MSGBOX_OK,
               "The potentially damaged files have been backed up to the folder /incident in your league folder. "
               "Loading the saved game now.",
               "last_successful_save_restored");
    } else if (msgbox("Error",
                      "One or more of the saved game files could not be restored, perhaps due to an operating "
                      "system permissions problem or a locked file.",
                      MSGBOX_HELP_YES_NO_CANCEL,
                      "Would you like to try loading the game anyway? We recommend you click Cancel, try to "
                      "understand what happened, and then try loading the saved game again.",
                      "could_not_restore_save_game_files")
               != MSGBOX_ANSWER_YES) {
        return false;
    }
    delete_save_flag_file(*this);
    return true;
}

bool DATABASE::restore_after_failed_load() const
{
    if (msgbox("Database Problem", "A problem occurred while loading the league files.", MSGBOX_OK_CANCEL,
               "Click OK to save the current files in a folder named 'incident' inside your league folder now "
               "and to let KVRN try to restore your game to the state of the last previous successful save. "
               "Click Cancel to return to the previous screen.",
               "problem_occurred_while_loading_league")
        != MSGBOX_ANSWER_OK)
        return false;
    const bool kept = save_db_incident_files();
    const int answer =
        kept ? msgbox("Incident Files Saved",
                      "KVRN saved the potentially damaged database files in a folder named 'incident' inside your "
                      "league folder.",
                      MSGBOX_OK_CANCEL, "Click OK to restore the league files, or Cancel to restore the files manually.",
                      "incident_files_saved")
             : msgbox("Database Problem",
                      "The process failed to back up your potentially damaged saved game files, possibly due to a "
                      "lack of disk space.",
                      MSGBOX_OK_CANCEL,
                      "You can continue with the restore, but there will be no way to retrieve your potentially "
                      "damaged saved game files. Click Cancel to return to the previous game screen.",
                      "could_not_save_incident_files");
    if (answer != MSGBOX_ANSWER_OK)
        return false;
    if (save_mode() != SAVE_MODE_TRANSACTION || !restore_from_auto_save_folder()) {
        msgbox("Database Problem", "The auto-save feature is not activated or did not work.", MSGBOX_OK,
               "Click OK to return to the previous screen. If you have a backup, restore the database using the "
               "Restore feature in the Preferences dialog. Please do not delete the 'incident' folder inside your "
               "league folder now. The files there will probably be helpful for finding the problem.",
               "auto_save_not_active");
        return false;
    }
    msgbox("Database Restored", "KVRN restored the league files from the auto-save folder.", MSGBOX_OK,
           "Click OK to try loading your saved game from the last valid save.", "auto_save_restored");
    return true;
}
