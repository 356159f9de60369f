// league_transaction.h - what the save transaction, the restore and the load
// of a league share: the save mode, the "auto-save" folder, the flag file
// that marks a save in progress, the ".dat" files of a folder, and the
// steps of the transaction itself.
//
// A save writes its files into the staging folder "saving" of the league
// folder, beside the files of the last save, and waits until they are on
// the disk. It commits with one rename: its file list (save_manifest.h)
// takes its name in the staging folder. Only then are the files moved into
// place, each by a rename: the last save's files into "auto-save" with
// their list, the new ones into the league folder, the new list last. A
// save stopped at any moment is therefore one of two things, told apart by
// the committed list alone: not committed (the league folder holds the last
// save, and the staging folder is dropped) or committed (the moves are
// finished). Neither needs a copy, so neither needs free space.
#pragma once

#include <string>
#include <vector>

#include "model/world/save_manifest.h"

class DATABASE;
class FOLDER;

constexpr const char *AUTO_SAVE_FOLDER_NAME = "auto-save";
constexpr const char *SAVE_STAGING_FOLDER_NAME = "saving";
constexpr const char *SAVE_FLAG_FILE_NAME = "db_save_flag.txt";
constexpr int SAVE_MODE_DIRECT = 1;        // the files are written in place
constexpr int SAVE_MODE_TRANSACTION = 2;   // the last save waits in "auto-save"

// The application's "dat_file_mode": 1 or 2.
int save_mode();
// For the rest of the run: the files are written in place.
void turn_off_save_transaction();

// The names of the folder's files ending in ".dat" in any case, sorted;
// sub-folders are passed over.
std::vector<std::string> list_dat_files(const FOLDER &folder);

// The league's settings folder holds the flag file.
bool save_flag_file_exists(const DATABASE &database);
// Deleted when it exists; false when it stays.
bool delete_save_flag_file(const DATABASE &database);
// Its first line without the line break; empty when it cannot be read.
std::string read_save_flag_line(const DATABASE &database);

// ---- The transaction's steps, on the league folder.
// A save was begun: the staging folder exists.
bool has_staged_save(const FOLDER &league);
// A save was committed and its files still wait in the staging folder.
bool has_committed_save(const FOLDER &league);
// The league folder's own list; false when it has none that reads.
bool read_league_manifest(const FOLDER &league, SAVE_MANIFEST *manifest);
// The folder's files listed as they are, for the same list of the league
// folder or of "auto-save" when it has none that reads (a league of an
// earlier version): then a committed save knows the files it replaces.
// listed, when given, receives the list that vouches for them.
bool vouch_for_dat_files(const FOLDER &folder, SAVE_MANIFEST *listed = nullptr);
// The folder's list replaced by this one, on the disk, by one rename; false
// when the old list stays.
bool replace_save_manifest(const FOLDER &folder, const SAVE_MANIFEST &manifest);
// A staging folder without files, for a new save; false when it cannot be
// made, or when it holds a committed save not yet moved into place.
bool open_staging_folder(const FOLDER &league, FOLDER *staging);
// The commit: the list and its copy written beside the staged files, on
// the disk, then the list renamed to its name. True once the rename is
// done.
bool commit_staged_files(const FOLDER &staging, const SAVE_MANIFEST &manifest);
// Moves the files of a committed save into place (a restore drops the
// files it replaces, a save moves them into "auto-save"); can be run again
// after any interruption. False while any move is left undone.
bool finish_committed_save(const FOLDER &league);
// The same for the save that has just committed: committed is the list it
// committed and outgoing the league folder's list it replaces (what
// vouch_for_dat_files gave), so neither is read from the disk again.
bool finish_committed_save(const FOLDER &league, const SAVE_MANIFEST &committed, const SAVE_MANIFEST &outgoing);
// Deletes the staging folder of a save that was not committed; the league
// folder is left as it is.
void drop_staged_save(const FOLDER &league);
// The committed list of the staging folder; false when there is none that
// reads.
bool read_committed_save(const FOLDER &league, SAVE_MANIFEST *manifest);
// A committed list that no longer reads while the league folder's own list
// is there (so no file has moved yet): the staging folder is dropped, as
// for a save not committed. True when it was.
bool drop_unreadable_commit(const FOLDER &league);
// Checks the league folder's files against its list (or the list's copy
// when the list does not read): true when it has neither (an earlier
// version's league), or every file the list names, in the league folder
// and its sub-folders (the message texts), is there with its size and
// CRC-32; otherwise false with a sentence naming the first file that is
// not. A list that is there and does not read, with no copy that does, is
// damage too. With damaged, every file found so is named there.
bool check_league_files(const FOLDER &league, std::string *problem, std::vector<std::string> *damaged = nullptr);
// The files of the league's sub-folder that the new list lacks (those the
// save did not write), added to it as the last list has them, or as they
// are when no list knows them (a league of an earlier version), so that
// the new list vouches for every one.
void list_unwritten_sub_folder_files(const FOLDER &league, const SAVE_MANIFEST &previous, const char *sub_folder,
                                     SAVE_MANIFEST *manifest);
