// folder_copy.cpp - copy_tree and delete_folder_tree.
#include "utilities/folder_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Copies and deletes whole folder trees while keeping the window responsive and the progress text
// current. Both walks read a folder's entries completely, sort them by entry_kind and call
// themselves for sub-folders, so symbolic links are handled as links and not entered. copy_tree
// first refuses a target inside the source, then lets copy_tree_entries do the work, and syncs the
// file system once at the end. Failures do not stop a walk: they are logged or counted, and the
// first one of a copy is kept in the caller's report.
constexpr uint64_t COPY_PUMP_INTERVAL_MS = 300;
constexpr uint64_t PROGRESS_TEXT_INTERVAL_MS = 500;

// LINK is separate from FOLDER so that a link to a folder is copied or removed itself and its
// target is not walked.
enum class ENTRY_KIND { MISSING, FILE, FOLDER, LINK };

ENTRY_KIND entry_kind(const FOLDER &folder, const char *name)
{
    struct stat status;
    // lstat describes the link itself, where stat would describe what it points to. Any failure of
    // the call counts as MISSING.
    if (lstat(folder.native_path(name).c_str(), &status) != 0)
        return ENTRY_KIND::MISSING;
    if (S_ISLNK(status.st_mode))
        return ENTRY_KIND::LINK;
    // Whatever is neither a link nor a folder counts as a file.
    return S_ISDIR(status.st_mode) ? ENTRY_KIND::FOLDER : ENTRY_KIND::FILE;
}

// All entries of a folder, read before anything in it changes.
bool list_entries(const FOLDER &folder, bool include_hidden, std::vector<std::string> *names)
{
    // False means the folder could not be opened, which differs from an empty folder: that gives
    // true and adds no names.
    FOLDER_LISTING_PTR listing = open_folder_listing(folder, nullptr, include_hidden,
                                                     MATCH_ENDS_WITH, false);
    if (!listing)
        return false;
    FOLDER_ENTRY entry;
    while (next_folder_entry(listing.get(), &entry))
        names->push_back(entry.name);
    close_folder_listing(listing);
    return true;
}

bool copy_link(const FOLDER &source, const FOLDER &target, const char *name, bool overwrite)
{
    std::vector<char> link(4096);
    // readlink writes no terminating zero, so one byte of the buffer is held back for the one
    // added below.
    const ssize_t length = readlink(source.native_path(name).c_str(), link.data(), link.size() - 1);
    if (length < 0)
        return false;
    link[static_cast<size_t>(length)] = 0;
    const std::string destination = target.native_path(name);
    const ENTRY_KIND existing = entry_kind(target, name);
    if (existing != ENTRY_KIND::MISSING) {
        // A name already taken is no failure when overwriting is off; the entry there stays.
        if (!overwrite)
            return true;
        // A real folder is not removed to make room for a link. Anything else has to go first,
        // because symlink fails when the name exists.
        if (existing == ENTRY_KIND::FOLDER || unlink(destination.c_str()) != 0)
            return false;
    }
    // The link's text is copied unchanged, so a relative link is resolved from its new place.
    return symlink(link.data(), destination.c_str()) == 0;
}

// Keeps the window alive on a large tree without spending the walk on it.
void pump_now_and_then()
{
    const uint64_t now = get_tick_count_ms();
    // last_pump_time outlives the call, so the interval runs on across sub-folders instead of
    // starting afresh in each.
    if (now - last_pump_time >= COPY_PUMP_INTERVAL_MS) {
        pump_messages();
        last_pump_time = now;
    }
}

// The copy's progress text, at the first file of a stretch and then at
// most every 500 ms; only an open progress dialog shows it.
struct COPY_PROGRESS {
    bool is_text_due = true;
    uint64_t last_text_ms = 0;
};

void show_copy_progress(const FOLDER &source, int32_t files_done, COPY_PROGRESS *progress)
{
    const uint64_t now = get_tick_count_ms();
    // With the last text at 10000 ms, a call at 10400 is dropped and one at 10500 passes. A text
    // that is due ignores the clock.
    if (!progress->is_text_due && now - progress->last_text_ms < PROGRESS_TEXT_INTERVAL_MS)
        return;
    // The turn is used up even when no dialog is open, so the dialog is not asked about for each
    // file.
    progress->is_text_due = false;
    progress->last_text_ms = now;
    if (!game_ui_link.is_progress_bar_dialog_open())
        return;
    std::string text = std::string("Copying folder '") + source.name() + "'";
    if (files_done > 0)
        text += " (" + std::to_string(files_done) + " files done)";
    text += "...";
    game_ui_link.update_progress_bar_dialog(text.c_str());
}

void note_file_copied(COPY_TREE_REPORT *report)
{
    if (!report)
        return;
    // This total lives in the report and so covers the whole tree, while files_done in the walk
    // starts at 0 in each folder.
    ++report->files_copied;
    if (report->file_copied)
        report->file_copied(report->files_copied);
}

void show_delete_progress(const char *name)
{
    const std::string message = std::string("Please wait... deleting folder '") + name + "'";
    game_ui_link.open_progress_bar_dialog("Deleting", message.c_str());
}

// copy_tree's walk; *copied counts the files copied, none of them synced.
bool copy_tree_entries(const FOLDER &source, const FOLDER &target, bool quiet, bool overwrite,
                       COPY_TREE_REPORT *report, int32_t *copied)
{
    bool ok = true;
    int32_t files_done = 0;
    COPY_PROGRESS progress;
    std::vector<std::string> names;
    const bool listed = list_entries(source, false, &names);
    if (!listed)
        ok = false;
    for (const std::string &name : names) {
        // Asked before each entry. The answer is stored in the report, so after a stop deep in the
        // tree each calling level ends its own loop without asking again.
        if (report && (report->stopped || (report->should_stop && report->should_stop()))) {
            report->stopped = true;
            ok = false;
            break;
        }
        const char *entry = name.c_str();
        switch (entry_kind(source, entry)) {
        case ENTRY_KIND::FOLDER: {
            // Copies are moved into the sub-folder, so source and target still name this level for
            // the entries that follow.
            FOLDER from = source;
            FOLDER to = target;
            if (from.enter_subfolder(entry, false) && to.enter_subfolder(entry, true) &&
                !copy_tree_entries(from, to, quiet, overwrite, report, copied))
                ok = false;
            // The sub-folder may have put its own name in the dialog; the next file here shows
            // this folder's name again without waiting.
            progress.is_text_due = true;
            continue;
        }
        case ENTRY_KIND::LINK:
            if (!copy_link(source, target, entry, overwrite)) {
                const std::string path = source.file_path(entry);
                add_to_log_file("copy_tree", ("Could not copy link " + path).c_str(), true);
                if (report && report->first_failed_file.empty()) {
                    report->first_failed_file = path;
                    report->first_failed_error = errno;
                }
                ok = false;
            }
            break;
        case ENTRY_KIND::FILE: {
            if (!quiet)
                show_copy_progress(source, files_done, &progress);
            // The target's entry is looked at once for both questions.
            if (const ENTRY_KIND in_place = entry_kind(target, entry); in_place != ENTRY_KIND::MISSING) {
                // Goes on with the next entry of the loop, not just out of the switch: the file in
                // place is neither counted nor treated as a failure.
                if (!overwrite)
                    continue;
                // A link in the target's place is replaced, not written through.
                if (in_place == ENTRY_KIND::LINK)
                    target.delete_file(entry);
            }
            // The entry was just seen as a file under this name.
            uint32_t crc = 0;
            // The checksum is requested only when the report collects the files made; otherwise a
            // null pointer is passed.
            const bool summed = report && report->files_made;
            if (copy_file_unsynced(source, entry, target, FOLDER::NAME::EXACT, summed ? &crc : nullptr)) {
                target.clear_file_attributes(entry);   // a read-only source gives a writable copy
                // Shared by all levels of the walk; copy_tree reads it to decide whether anything
                // needs syncing.
                ++*copied;
                if (summed)
                    report->files_made->push_back({target.native_path(entry), crc});
                note_file_copied(report);
            } else {
                // Saved at once, because building the text and writing the log may change errno.
                const int error_number = errno;
                const std::string path = source.file_path(entry);
                add_to_log_file("copy_tree", ("Could not copy file " + path).c_str(), true);
                // Only the first failure is kept; later ones appear in the log alone.
                if (report && report->first_failed_file.empty()) {
                    report->first_failed_file = path;
                    report->first_failed_error = error_number;
                }
                ok = false;
            }
            break;
        }
        // An entry may vanish between the listing and this look at it; it is passed over and does
        // not make the copy fail.
        case ENTRY_KIND::MISSING:
            continue;
        }
        pump_now_and_then();
        ++files_done;
    }
    std::string line = source.path();
    line += " -->> ";
    line += target.path();
    line += ": Successfully copied " + std::to_string(files_done) + " files.";
    add_to_log_file("copy_tree", line.c_str(), true);
    return ok;
}

}   // namespace

bool folder_lies_within(const FOLDER &folder, const FOLDER &outer)
{
    std::error_code error;
    // weakly_canonical resolves links and ".." and accepts a path whose last parts do not exist
    // yet, as a copy's target may not.
    const std::filesystem::path inner = std::filesystem::weakly_canonical(folder.native_path(), error);
    if (error)
        return false;
    const std::filesystem::path around = std::filesystem::weakly_canonical(outer.native_path(), error);
    if (error)
        return false;
    // Whole path parts are compared, not characters: "/a/b/c" lies within "/a/b", but "/a/bc" does
    // not, since "bc" differs from "b". A folder also lies within itself.
    auto part = inner.begin();
    for (auto it = around.begin(); it != around.end(); ++it, ++part) {
        // "/a/b/" yields an empty last part, which would match nothing in the inner path.
        if (it->empty() && std::next(it) == around.end())
            break;   // a trailing separator
        if (part == inner.end() || *part != *it)
            return false;
    }
    return true;
}

bool copy_tree(const FOLDER &source, const FOLDER &target, bool quiet, bool overwrite,
               COPY_TREE_REPORT *report)
{
    // Without this test the walk could keep meeting the folders it has just made and copy them
    // into themselves. Source and target being the same folder is refused too.
    if (folder_lies_within(target, source)) {
        const std::string path = target.path();
        add_to_log_file("copy_tree",
                        ("Refused to copy " + std::string(source.path()) + " into " + path + ", which lies inside it")
                            .c_str(),
                        true);
        if (report && report->first_failed_file.empty()) {
            report->first_failed_file = path;
            report->first_failed_error = EINVAL;
        }
        return false;
    }
    int32_t copied = 0;
    bool ok = copy_tree_entries(source, target, quiet, overwrite, report, &copied);
    // The copies reach the disk together before the copy is called done.
    if (copied > 0 && !sync_file_system(target)) {
        const int error_number = errno;
        const std::string path = target.path();
        add_to_log_file("copy_tree", ("Could not write the copies in " + path + " to the disk").c_str(), true);
        if (report && report->first_failed_file.empty()) {
            report->first_failed_file = path;
            report->first_failed_error = error_number;
        }
        ok = false;
    }
    return ok;
}

// The counters are only added to, so the first caller sets them to 0 and the recursive calls carry
// on with the same ones.
void delete_folder_contents(const FOLDER &folder, const char *name, bool quiet,
                            int32_t *files_deleted, int32_t *files_undeleted, int32_t *folders_left)
{
    if (!name || !name[0])
        return;
    const ENTRY_KIND kind = entry_kind(folder, name);
    if (kind == ENTRY_KIND::LINK) {
        // A link in place of the folder goes, its target stays.
        if (folder.delete_file(name))
            ++*files_deleted;
        else
            ++*folders_left;
        return;
    }
    FOLDER inside = folder;
    // A plain file or a missing name is left alone and changes no counter.
    if (kind != ENTRY_KIND::FOLDER || !inside.enter_subfolder(name, false))
        return;
    if (!quiet)
        show_delete_progress(name);
    std::vector<std::string> names;
    // Hidden entries are included here, unlike in the copy, since the folder has to be emptied
    // before it is removed.
    list_entries(inside, true, &names);
    for (const std::string &entry : names) {
        // A link to a folder is not FOLDER, so it takes the delete_file branch below and its
        // target keeps its contents.
        if (entry_kind(inside, entry.c_str()) == ENTRY_KIND::FOLDER) {
            delete_folder_contents(inside, entry.c_str(), quiet, files_deleted, files_undeleted,
                                   folders_left);
            // The recursive call has put the sub-folder's name in the dialog; this brings back the
            // current one.
            if (!quiet)
                show_delete_progress(name);
        } else if (inside.delete_file(entry.c_str())) {
            ++*files_deleted;
        } else {
            ++*files_undeleted;
        }
        pump_now_and_then();
    }
    // Comes last, after the entries and sub-folders inside have been dealt with.
    if (!folder.remove_subfolder(name, false))
        ++*folders_left;
}

bool delete_folder_tree(const FOLDER &parent, const char *name, bool quiet)
{
    int32_t files_deleted = 0;
    int32_t files_undeleted = 0;
    int32_t folders_left = 0;
    // A null or missing name deletes nothing, which ends as "Deleted 0 files." and a result of
    // true.
    delete_folder_contents(parent, name, quiet, &files_deleted, &files_undeleted, &folders_left);
    std::string text = "Deleted " + std::to_string(files_deleted) + " files.";
    if (files_undeleted)
        text += " " + std::to_string(files_undeleted) + " files could not be deleted.";
    if (folders_left)
        text += " " + std::to_string(folders_left) + " folders could not be deleted.";
    // The outcome goes to the log, quiet or not, as the copy's does.
    add_to_log_file("delete_folder_tree",
                    (std::string(parent.file_path(name ? name : "")) + ": " + text).c_str(), true);
    if (!quiet) {
        // The message counts files as well as folders, while the returned value depends on
        // folders_left alone.
        const bool success = files_undeleted == 0 && folders_left == 0;
        msgbox(success ? "Success" : "Attention", text.c_str(), MSGBOX_OK);
    }
    return folders_left == 0;
}
