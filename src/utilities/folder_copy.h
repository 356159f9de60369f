// folder_copy.h - copying and deleting whole folder trees.
#pragma once

#include <cstdint>

class FOLDER;

// Copies every file and sub-folder of source (hidden ones left out) into
// target, making sub-folders as needed. Without overwrite, files the target
// already holds are passed over. A symbolic link is copied as a link, never
// followed. False when a file could not be copied or source cannot be
// listed; the rest is still copied. Logs the outcome tagged "copy_tree".
// Unless quiet, an open progress dialog shows "Copying folder '<name>'
// (<n> files done)..." at most every 500 ms; the window is pumped at most
// every 300 ms.
bool copy_tree(const FOLDER &source, const FOLDER &target, bool quiet, bool overwrite);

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
