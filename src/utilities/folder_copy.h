// folder_copy.h - copying and deleting whole folder trees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;

// A file a copy_tree made: its native path and the CRC-32 of its bytes.
struct COPIED_FILE {
    std::string native_path;
    uint32_t crc32 = 0;
};

// What a caller may learn of a copy_tree as it runs: file_copied (when
// set) is called after each file copied with the count so far; the count
// and the first file that could not be copied are kept here. The counts
// take in the sub-folders. should_stop (when set) is asked before each
// entry: true ends the copy there, incomplete, with stopped set.
struct COPY_TREE_REPORT {
    void (*file_copied)(int32_t files_copied) = nullptr;
    bool (*should_stop)() = nullptr;
    int32_t files_copied = 0;
    bool stopped = false;
    std::string first_failed_file;   // full path; empty when none failed
    int first_failed_error = 0;      // errno of that failure
    // When set, each file copied is added here, with the sum of the bytes
    // copied (summed as they pass through the copy, so a caller that lists
    // the copies' sums need not read them again).
    std::vector<COPIED_FILE> *files_made = nullptr;
};

// Copies every file and sub-folder of source (hidden ones left out) into
// target, making sub-folders as needed. Without overwrite, files the target
// already holds are passed over. A symbolic link is copied as a link, never
// followed. False when a file could not be copied or source cannot be
// listed; the rest is still copied. Logs the outcome tagged "copy_tree".
// Unless quiet, an open progress dialog shows "Copying folder '<name>'
// (<n> files done)..." at most every 500 ms; the window is pumped at most
// every 300 ms. A report, when given, follows the copy. The copies are on
// the disk when it returns, written there together at the end; false (the
// target in the report's first_failed_file) when they could not be.
// A target that is the source or lies inside it is refused before anything
// is copied (the copy would walk into itself without end): false, the
// target in the report's first_failed_file with EINVAL.
bool copy_tree(const FOLDER &source, const FOLDER &target, bool quiet, bool overwrite,
               COPY_TREE_REPORT *report = nullptr);

// True when folder is outer or lies inside it, their links resolved.
bool folder_lies_within(const FOLDER &folder, const FOLDER &outer);

// Deletes the sub-folder name of parent with everything in it (hidden files
// too) and, unless quiet, tells the user how it went: the progress dialog
// "Deleting" while it walks, then a message box. The outcome is logged
// tagged "delete_folder_tree" either way, and the window is pumped at most
// every 300 ms. True when no folder had to be left behind. A missing
// sub-folder counts as deleted.
bool delete_folder_tree(const FOLDER &parent, const char *name, bool quiet);
// The recursive worker, counting into the three counters. Symbolic links,
// to folders too, are deleted as links; their targets are never touched.
void delete_folder_contents(const FOLDER &folder, const char *name, bool quiet,
                            int32_t *files_deleted, int32_t *files_undeleted,
                            int32_t *folders_left);
