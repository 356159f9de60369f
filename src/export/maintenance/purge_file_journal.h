// purge_file_journal.h - every file change of a purge, kept undoable until
// the purged league is saved: a file that would be rewritten, renamed or
// deleted is first set aside under a ".save" name, and every file made is
// noted. A commit deletes what was set aside; a roll-back deletes what was
// made and puts back what was set aside, newest first.
#pragma once

#include <string>
#include <vector>

#include "platform/folder.h"

class PURGE_FILE_JOURNAL {
public:
    // When false, nothing is done or noted: the database of a game being
    // created has no files.
    explicit PURGE_FILE_JOURNAL(bool touches_files = true) : active(touches_files) {}

    // Renames name to saved_name in the folder; false, changing nothing,
    // when saved_name exists already or the rename fails.
    bool set_aside(const FOLDER &folder, const std::string &name, const std::string &saved_name);
    // A file the purge made; a roll-back deletes it.
    void note_made(const FOLDER &folder, const std::string &name);
    // A file that already had a ".save" name before the purge and goes
    // with the commit.
    void note_stale(const FOLDER &folder, const std::string &name);

    // Deletes every file set aside or stale; false when one could not be
    // deleted (it stays, and is only logged).
    bool commit();
    // Every file made is deleted and every file set aside gets its name
    // back; false when one could not be put back.
    bool roll_back();

    bool touches_files() const { return active; }

private:
    struct ENTRY {
        FOLDER folder;
        std::string name;
        std::string saved_name;
    };
    bool active;
    std::vector<ENTRY> set_aside_files;
    std::vector<ENTRY> made_files;
    std::vector<ENTRY> stale_files;
};
