// league_transaction.h - what the save transaction, the restore and the load
// of a league share: the save mode, the "auto-save" folder, the flag file
// that marks a save in progress, and the ".dat" files of a folder.
#pragma once

#include <string>
#include <vector>

class DATABASE;
class FOLDER;

constexpr const char *AUTO_SAVE_FOLDER_NAME = "auto-save";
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
