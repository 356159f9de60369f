// database_incidents.cpp - keeping a league's possibly damaged record files
// in an incident folder, putting the files of the last good save back from
// "auto-save", the two questions of a load that offer it, and what an open
// does with a save that was cut short.
#include "model/world/database.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "model/world/record_file_header.h"
#include "model/world/save_manifest.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// Handles a league whose record files may be damaged or whose last save was cut short. A failed
// check notes the problem and the damaged names in load_damage; the incident copy and the restore
// read that list later, so it must be filled before them for damaged message texts to be kept
// aside and removed. A restore is staged and committed as a save is, which lets
// settle_interrupted_save finish an interrupted one at the next open. The methods that put
// questions to the user return true to go on with loading and false to stop.
constexpr const char *INCIDENT_TAG = "save_db_incident_files";
constexpr const char *RESTORE_TAG = "restore_from_auto_save_folder";

void database_incidents_log_line(const char *tag, const char *text, const std::string &name = std::string())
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
            database_incidents_log_line(INCIDENT_TAG, failure, name);
            copied = false;
        }
    return copied;
}

bool is_listed(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A file of a league sub-folder ("messages/message12.txt"): its folder and
// its own name.
bool sub_folder_file(const FOLDER &league, const std::string &name, FOLDER *folder, std::string *file_name)
{
    // For "messages/message12.txt" the slash is at 8, which gives the folder "messages" and the
    // name "message12.txt". A name without a slash returns false and leaves both outputs alone; a
    // folder that cannot be entered also returns false, but by then both have been set.
    const size_t slash = name.find('/');
    if (slash == std::string::npos)
        return false;
    *folder = league;
    *file_name = name.substr(slash + 1);
    return folder->enter_subfolder(name.substr(0, slash).c_str(), false);
}

// The damaged files that are not ".dat" files (the list of the saved files,
// a message text), kept beside the ".dat" copies in the incident folder,
// a message text under its sub-folder.
bool copy_other_damaged_files(const FOLDER &league, const std::vector<std::string> &damaged, const FOLDER &dat_copies)
{
    bool copied = true;
    for (const std::string &name : damaged) {
        FOLDER from = league, to = dat_copies;
        std::string file_name = name;
        const bool in_sub_folder = name.find('/') != std::string::npos;
        // A damaged file may be one that is not there at all. It is passed over without counting
        // as a failed copy, since there is nothing to keep.
        if ((in_sub_folder && !sub_folder_file(league, name, &from, &file_name)) || !from.file_exists(file_name.c_str()))
            continue;
        // The sub-folder in the incident folder is made only here, once a file is known to go into
        // it.
        if ((in_sub_folder && !to.enter_subfolder(name.substr(0, name.find('/')).c_str(), true))
            || !from.copy_file(file_name.c_str(), to)) {
            database_incidents_log_line(INCIDENT_TAG, "Could not copy file to incident dat folder: ", name);
            copied = false;
        }
    }
    return copied;
}

// The message texts a restore keeps, listed as they are; those found
// damaged are left out, and go once the restore is in place.
void list_kept_message_texts(const FOLDER &league, const std::vector<std::string> &damaged, SAVE_MANIFEST *restored)
{
    SAVE_MANIFEST texts;
    // The texts go into a list of their own first, so that the damaged ones can be sifted out
    // before anything reaches the restored list.
    list_unwritten_sub_folder_files(league, SAVE_MANIFEST(), MESSAGE_TEXTS_FOLDER_NAME, &texts);
    for (const SAVE_MANIFEST_ENTRY &entry : texts.files)
        if (!is_listed(damaged, entry.name))
            restored->files.push_back(entry);
}

// Names without a sub-folder are skipped, because sub_folder_file returns false for them; only
// message texts and the like are deleted here. A file that cannot be deleted is left without a log
// line and does not fail the restore.
void delete_damaged_sub_folder_files(const FOLDER &league, const std::vector<std::string> &damaged)
{
    for (const std::string &name : damaged) {
        FOLDER folder;
        std::string file_name;
        if (sub_folder_file(league, name, &folder, &file_name) && folder.file_exists(file_name.c_str())
            && folder.delete_file(file_name.c_str()))
            database_incidents_log_line(RESTORE_TAG, "Deleted the damaged file: ", name);
    }
}

}   // namespace

void DATABASE::note_load_damage(const std::string &problem, const std::vector<std::string> &files)
{
    // The first problem noted is the one kept: later calls return here while its text is set, so
    // follow-on errors cannot replace the cause or its list of files.
    if (!load_damage.problem.empty() || !league_folder)
        return;
    load_damage.problem = problem;
    load_damage.damaged_files = files;
    load_damage.file_name = files.empty() ? std::string() : files.front();
    // Every record file of a save holds the save's game date; one that is
    // not damaged tells it.
    for (const std::string &name : list_dat_files(*league_folder)) {
        // A damaged file could give a wrong date, so it is not asked.
        if (is_listed(files, name))
            continue;
        std::unique_ptr<DATA_FILE> file = open_data_file(*league_folder, name.c_str(), DATA_FILE_READ, BYTE_ORDER_HEADER);
        const bool dated = file && read_record_file_game_date(file.get(), &load_damage.save_date);
        if (file)
            file->close();
        // One date is enough. A file that cannot be opened or gives no date passes the question on
        // to the next one.
        if (dated)
            break;
    }
}

// Copies the league's files to "dat" and those of the last good save to a second folder within one
// new incident folder. It tries all the copies even after one fails, and returns true only when
// none did. The league folder's own files are only read.
bool DATABASE::save_db_incident_files() const
{
    FOLDER incident;
    if (!make_incident_folder(&incident))
        return false;
    FOLDER dat_copies = incident;
    FOLDER auto_save_copies = incident;
    if (!dat_copies.enter_subfolder("dat", true) || !auto_save_copies.enter_subfolder(AUTO_SAVE_FOLDER_NAME, true)) {
        database_incidents_log_line(INCIDENT_TAG, "Error, could not create folder to save .dat files!");
        return false;
    }
    bool copied = copy_dat_files(*league_folder, dat_copies, "Could not copy file to incident dat folder: ");
    // The call stands before "&& copied" on purpose: the other way round, an earlier failure would
    // skip these copies altogether. The auto-save copy below is written the same way.
    copied = copy_other_damaged_files(*league_folder, load_damage.damaged_files, dat_copies) && copied;
    FOLDER auto_save = *league_folder;
    // A league without an "auto-save" folder is no failure; its place in the incident folder just
    // stays empty.
    if (auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false))
        copied = copy_dat_files(auto_save, auto_save_copies, "Could not copy file to incident save folder: ")
                 && copied;
    return copied;
}

// Copies the files of "auto-save" into the staging folder, checks them there, commits them under a
// new list and then has them moved into place. One bad copy means no commit, so the league never
// gets a mix of restored and unrestored files from here.
bool DATABASE::restore_from_auto_save_folder() const
{
    database_incidents_log_line(RESTORE_TAG, "Trying to restore from auto-save folder");
    FOLDER auto_save;
    if (league_folder)
        auto_save = *league_folder;
    if (!league_folder || !auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false)) {
        database_incidents_log_line(RESTORE_TAG, "Could not open folder 'auto-save'!");
        msgbox("Error", "Could not open folder 'auto-save'!", MSGBOX_OK,
               "The restore process failed because there is no folder 'auto-save' in your league folder!",
               "could_not_open_auto_save");
        database_incidents_log_line(RESTORE_TAG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    const FOLDER &league = *league_folder;
    // The last save's own list says which files it holds and what they
    // hold; "auto-save" of an earlier version has none, and all its ".dat"
    // files come back.
    SAVE_MANIFEST kept;
    // Without a readable list the names come from the folder itself, and there is no recorded size
    // or checksum to hold the copies against.
    const bool listed = read_folder_manifest(auto_save, &kept) == FOLDER_MANIFEST::READ;
    const std::vector<std::string> names = listed ? kept.top_level_names() : list_dat_files(auto_save);
    // Nothing to bring back counts as success, and the league folder is left as it is.
    if (names.empty()) {
        database_incidents_log_line(RESTORE_TAG, "Successfully restored from auto-save folder");
        return true;
    }
    FOLDER staging;
    drop_unreadable_commit(league);
    // The order matters. A save already committed is completed before a new one is staged, and the
    // staging folder is opened last, only when both steps before it succeeded.
    if ((has_committed_save(league) && !finish_committed_save(league)) || !vouch_for_dat_files(league)
        || !open_staging_folder(league, &staging)) {
        database_incidents_log_line(RESTORE_TAG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    SAVE_MANIFEST restored;
    // Stored with the commit, so that settle_interrupted_save can tell the user whether it
    // completed a restore or a save.
    restored.is_restore = true;
    bool copied = true;
    for (const std::string &name : names) {
        SAVE_MANIFEST_ENTRY entry;
        entry.name = name;
        const SAVE_MANIFEST_ENTRY *expected = listed ? kept.find(name) : nullptr;
        // Size and checksum are read from the staged copy, not from the source, so this catches a
        // bad copy as well as a file that had changed in "auto-save". If the list says 4096 bytes
        // and the copy has 4000, the file is refused.
        if (!auto_save.copy_file(name.c_str(), staging)
            || !read_file_size_and_crc32(staging, name.c_str(), &entry.size, &entry.crc)
            || (expected && (expected->size != entry.size || expected->crc != entry.crc))) {
            database_incidents_log_line(RESTORE_TAG, "Could not restore from folder 'auto-save': ", name);
            copied = false;
            // The loop goes on after a failure so that the log names each file that could not be
            // restored; the commit is ruled out already.
            continue;
        }
        restored.files.push_back(entry);
    }
    // These texts are not staged, as they stay where they are. They are added so that the new list
    // covers them along with the restored files.
    if (copied)
        list_kept_message_texts(league, load_damage.damaged_files, &restored);
    if (!copied || !commit_staged_files(staging, restored)) {
        // The staged copies are removed, so that the next open does not find a half-made restore.
        drop_staged_save(league);
        database_incidents_log_line(RESTORE_TAG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    // Committed: a restore cut short from here is finished by the next open.
    if (!finish_committed_save(league)) {
        database_incidents_log_line(RESTORE_TAG, "Problems occured while restoring from auto-save folder");
        return false;
    }
    delete_damaged_sub_folder_files(league, load_damage.damaged_files);
    for (const std::string &name : names)
        database_incidents_log_line(RESTORE_TAG, "Restored from folder 'auto-save': ", name);
    database_incidents_log_line(RESTORE_TAG, "Successfully restored from auto-save folder");
    return true;
}

// Asks before each step that cannot be taken back. Returning false leaves the save flag in place,
// so in transaction mode the next open comes to the same question again.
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
    // The second question appears only when the backup failed; after a good backup the restore
    // goes straight on.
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
    // A save of this version that was not committed changed nothing of the
    // league folder: dropping its new files is the whole restore. Only a
    // league saved by an earlier version (no list, no staging folder) has
    // its last save's files to bring back from "auto-save".
    const bool earlier_version = !has_folder_manifest(*league_folder) && !has_staged_save(*league_folder);
    // Stays true when only staged files are dropped, since that branch has no result to test.
    bool restored = true;
    if (earlier_version)
        restored = restore_from_auto_save_folder();
    else
        drop_staged_save(*league_folder);
    if (restored) {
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
        // Only Yes goes on past a failed restore; No and Cancel both stop the load.
        return false;
    }
    // Reached after a good restore, but also when the user chose to try loading after a failed
    // one. Either way the flag goes, and the next open no longer asks about this save.
    delete_save_flag_file(*this);
    return true;
}

// Takes the cases in a fixed order: a committed save is completed, a flagged one is judged by its
// flag or put to the user, and a leftover staging folder is dropped. True means the open may go
// on. It belongs before the record files are loaded, as it can replace them.
bool DATABASE::settle_interrupted_save() const
{
    const FOLDER &league = *league_folder;
    // A commit that cannot be read must not pass for a finished save, so it is cleared away before
    // the question below is asked.
    drop_unreadable_commit(league);
    SAVE_MANIFEST committed;
    if (read_committed_save(league, &committed)) {
        // Every file of that save is on the disk: it is the last save, and
        // only its moves are left.
        if (!finish_committed_save(league)) {
            error_msgbox("The last save could not be completed: its files could not be moved into place.",
                         "Nothing of it is lost. Please check the disk and the league folder, then try loading "
                         "the saved game again.");
            // The flag file is kept here, and the move is tried again at the next open.
            return false;
        }
        delete_save_flag_file(*this);
        if (committed.is_restore)
            msgbox("Restore Completed", "An interrupted restore from the auto-save folder has been completed.",
                   MSGBOX_OK, "Your saved game opens as of its last successful save.",
                   "interrupted_restore_completed");
        else
            msgbox("Save Completed",
                   "The last save was interrupted after all of its files had been written; KVRN has completed it.",
                   MSGBOX_OK, "Your saved game opens as of that save.", "interrupted_save_completed");
        return true;
    }
    if (save_mode() == SAVE_MODE_TRANSACTION && save_flag_file_exists(*this)) {
        // The flag names the save it marked; when the league's list is that
        // save's, the save ended and only the flag stayed.
        SAVE_MANIFEST current;
        const std::string flag = read_save_flag_line(*this);
        // An empty flag line or a missing league list proves nothing, so both fall through to the
        // user's decision. Only an exact match with the start recorded in the list shows that the
        // flagged save had ended.
        if (!flag.empty() && read_league_manifest(league, &current) && current.started == flag) {
            database_incidents_log_line(RESTORE_TAG, "The last save ended; its flag file was left and is deleted");
            // The flag goes last: if the program stops between these two steps, the next open
            // still finds the flag, matches it again and finishes the clearing.
            drop_staged_save(league);
            delete_save_flag_file(*this);
            return true;
        }
        return restore_after_interrupted_save();
    }
    // Reached when no flag is set or saves do not run as transactions. The staged files were never
    // committed, so they can go without a question.
    if (has_staged_save(league)) {
        database_incidents_log_line(RESTORE_TAG, "A save that failed left the folder 'saving'; it is deleted");
        drop_staged_save(league);
    }
    return true;
}

bool DATABASE::league_files_match_their_save()
{
    std::string problem;
    std::vector<std::string> damaged;
    if (check_league_files(*league_folder, &problem, &damaged))
        return true;
    // Noted before the message is shown, because the incident copy and the restore take the names
    // of the damaged files from here.
    note_load_damage(problem, damaged);
    add_to_log_file("load_database", problem.c_str());
    error_msgbox("An error occurred while loading the database!", problem.c_str());
    return false;
}

// Keeps the present files aside, then restores. It does not load anything itself: true tells the
// caller that a new try at loading makes sense. Both questions come before the restore, so a
// Cancel at either leaves the league's files as they were.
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
    // The two boxes differ in their text, but OK means the same in both: go on to the restore,
    // with or without a backup.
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
    // The save mode is tested first, so outside transaction mode no restore is tried and its own
    // error box does not appear.
    if (save_mode() != SAVE_MODE_TRANSACTION || !restore_from_auto_save_folder()) {
        msgbox("Database Problem", "The auto-save feature is not activated or did not work.", MSGBOX_OK,
               "Click OK to return to the previous screen. If you have a backup, restore the database using the "
               "Restore feature in the Preferences dialog. Please do not delete the 'incident' folder inside your "
               "league folder now. The files there will probably be helpful for finding the problem.",
               "auto_save_not_active");
        // The incident folder made above is not removed on this path, so its copies remain for a
        // repair by hand.
        return false;
    }
    msgbox("Database Restored", "KVRN restored the league files from the auto-save folder.", MSGBOX_OK,
           "Click OK to try loading your saved game from the last valid save.", "auto_save_restored");
    return true;
}
