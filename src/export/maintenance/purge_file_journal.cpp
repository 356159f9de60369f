// purge_file_journal.cpp - the purge's file changes, undoable until saved.
#include "export/maintenance/purge_file_journal.h"

#include "utilities/program_log.h"

namespace {

// Keeps three lists of files: moved aside, newly made and stale. Until the end, old files are only
// renamed; then either commit deletes them or roll_back restores them, and both empty the lists.
constexpr const char *JOURNAL_LOG_TAG = "purge";

} // namespace

bool PURGE_FILE_JOURNAL::set_aside(const FOLDER &folder, const std::string &name, const std::string &saved_name)
{
    // An inactive journal reports success, so callers need no case of their own.
    if (!active)
        return true;
    // An existing file of the saved name is never overwritten; the call fails instead.
    if (folder.file_exists(saved_name.c_str()) || !folder.move_file(name.c_str(), folder, saved_name.c_str())) {
        silent_error_msg("A file could not be set aside for the purge.", folder.native_path(name.c_str()).c_str());
        return false;
    }
    // Recorded only after the move worked, so roll_back handles only files that really moved.
    set_aside_files.push_back(ENTRY{folder, name, saved_name});
    return true;
}

void PURGE_FILE_JOURNAL::note_made(const FOLDER &folder, const std::string &name)
{
    if (active)
        made_files.push_back(ENTRY{folder, name, ""});
}

void PURGE_FILE_JOURNAL::note_stale(const FOLDER &folder, const std::string &name)
{
    if (active)
        stale_files.push_back(ENTRY{folder, name, ""});
}

bool PURGE_FILE_JOURNAL::commit()
{
    bool all_deleted = true;
    for (const std::vector<ENTRY> *list : {&set_aside_files, &stale_files})
        for (const ENTRY &entry : *list) {
            // Stale entries have no saved name and go by their own.
            const std::string &name = entry.saved_name.empty() ? entry.name : entry.saved_name;
            if (!entry.folder.delete_file(name.c_str())) {
                add_to_log_file(JOURNAL_LOG_TAG, ("Could not delete " + entry.folder.native_path(name.c_str())).c_str());
                all_deleted = false;
            }
        }
    set_aside_files.clear();
    made_files.clear();
    stale_files.clear();
    return all_deleted;
}

bool PURGE_FILE_JOURNAL::roll_back()
{
    bool all_back = true;
    // Made files go first, since they may occupy the names that the old files need back.
    for (auto made = made_files.rbegin(); made != made_files.rend(); ++made)
        if (made->folder.file_exists(made->name.c_str()))
            made->folder.delete_file(made->name.c_str());
    // A failed move is reported, but the remaining files are still put back.
    for (auto entry = set_aside_files.rbegin(); entry != set_aside_files.rend(); ++entry)
        if (!entry->folder.move_file(entry->saved_name.c_str(), entry->folder, entry->name.c_str())) {
            silent_error_msg("A file set aside by the purge could not be put back.",
                             entry->folder.native_path(entry->saved_name.c_str()).c_str());
            all_back = false;
        }
    set_aside_files.clear();
    made_files.clear();
    stale_files.clear();
    return all_back;
}
