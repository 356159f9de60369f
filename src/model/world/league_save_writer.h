// league_save_writer.h - LEAGUE_SAVE_WRITER, the one way a file of a league
// save is written. DATABASE::save_database hands a writer to every saver of
// the league's files, the model's own and those of the areas above it (the
// mail's messages.dat and message texts, the trades, the storylines): a
// saver opens its file here, writes it and hands it back, and the save lists
// it, with its size and CRC-32, among the files it commits.
//
//     bool save_trades(LEAGUE_SAVE_WRITER &writer)
//     {
//         std::unique_ptr<DATA_FILE> file = writer.open_file("trades.dat");
//         if (!file)
//             return false;
//         const bool written = write_data_file_header(file.get(), ...) && ...;
//         return writer.finish_file(file, written);
//     }
//
// Inside the save transaction the files are made in the save's staging
// folder, beside the league's files of the last save, and reach their own
// names only once the whole save is on the disk; until then the league's
// earlier files stay as they were. A writer made on the league folder
// itself (a league saved in place, or one file saved on its own) writes
// over the league's files at once.
//
// A file that did not reach the disk whole is not listed: a record file
// fails its save, a message text may be left out of it (its old file then
// stays). A writer is for one save and one thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/world/save_manifest.h"
#include "platform/data_file.h"
#include "platform/folder.h"

class LEAGUE_SAVE_WRITER {
public:
    // Files are made in target; null makes a writer that opens nothing.
    // in_place: target is the league folder itself, so a failed file is not
    // deleted (it has already replaced the old one). Otherwise target is a
    // save's fresh staging folder, whose files are made under their names
    // exactly, with no look for another case.
    explicit LEAGUE_SAVE_WRITER(const FOLDER *target, bool in_place = true);

    // Opens a file of this save for writing, with open_data_file's
    // byte_order (BYTE_ORDER_HEADER for a record file, 0 for plain bytes):
    // name is a file of the league folder ("trades.dat") or of one of its
    // sub-folders ("messages/message12.txt"; the sub-folder is made). Null
    // for any other name, or when the file cannot be made.
    std::unique_ptr<DATA_FILE> open_file(const char *name, int byte_order = BYTE_ORDER_HEADER);

    // Ends a file open_file gave (and nulls the pointer): waits until its
    // bytes are on the disk (unless defer_disk_waits) and closes it. When writes_succeeded and every
    // byte reached the disk, the file is listed in the save and true is
    // answered; otherwise it is left out of the save (and, in the staging
    // folder, deleted) and false is answered.
    bool finish_file(std::unique_ptr<DATA_FILE> &file, bool writes_succeeded);

    // From here on finish_file does not wait for the disk: it lists the file
    // once its bytes reached the file, starts them on their way, and leaves
    // the wait to sync_finished_files, where the files of a whole save wait
    // about as long as one. For a writer whose files count only once that
    // call answered (a save's staging folder).
    void defer_disk_waits() { defers_disk_waits = true; }
    // Waits, file by file, until every file finish_file ended since the last
    // call is on the disk; one that is not is left out as finish_file leaves
    // one out. False when any was.
    bool sync_finished_files();

    // A whole file of plain bytes (a message text), written and closed
    // without waiting for the disk: it joins the save only through
    // sync_written_files. False when it could not be written.
    bool write_file(const char *name, const void *bytes, size_t length);
    // One wait for the disk for every file write_file made since the last
    // call, where a wait each would cost a disk flush each; then they are
    // listed. Answers the names of those left out (all of them when the
    // wait failed; in the staging folder they are deleted).
    std::vector<std::string> sync_written_files();

    // The files listed so far, in the order they were finished.
    const std::vector<SAVE_MANIFEST_ENTRY> &files() const { return listed; }

    // The last file that could not be written, and why, as a sentence
    // ("The file players.dat could not be written: no space left on the
    // device."); empty while none failed.
    std::string failure_reason() const;

private:
    bool open_folder_of(const std::string &name, FOLDER *folder, std::string *file_name);
    // The entry listed, or the file left out when its size and CRC cannot
    // be read back.
    bool list_written(const std::string &name, const FOLDER &folder, const std::string &file_name);
    void list_entry(SAVE_MANIFEST_ENTRY entry);
    // A file that did not reach the disk whole: noted, and out of the
    // staging folder.
    void leave_out(const std::string &name, const FOLDER &folder, const std::string &file_name);
    void note_failure(const std::string &name, int error_number);
    // listed_at again after entries left listed.
    void index_listed();

    FOLDER target;
    bool has_target = false;
    bool writes_in_place = true;
    SAVE_FOLDERS target_folders;   // the sub-folders of target, each entered once
    std::vector<SAVE_MANIFEST_ENTRY> listed;
    // Where each name stands in listed: a save lists thousands of message
    // texts, and a look along the list for each would cost their square.
    std::unordered_map<std::string, size_t> listed_at;
    // The save's name of each file open now.
    std::vector<std::pair<const DATA_FILE *, std::string>> open_names;
    struct UNSYNCED_FILE {
        std::string name;   // the save's name
        FOLDER folder;
        std::string file_name;
        // What write_file handed over, whole (finish_file's files read
        // theirs back).
        int64_t size = 0;
        uint32_t crc = 0;
    };
    std::vector<UNSYNCED_FILE> unsynced;
    bool defers_disk_waits = false;
    std::vector<UNSYNCED_FILE> unwaited;   // finished, listed, not yet synced
    std::string failed_name;
    int failed_error = 0;
};
