// account_data_files.h - the online league's account data files in the
// league's settings folder: what a general manager needs to reach the
// league's servers ("accountsdata_gms.dat") and the commissioner's own
// accounts ("accountsdata_commish.dat"), every text enciphered.
#pragma once

#include "platform/vond_string.h"

class DATABASE;

enum class ACCOUNT_FILE {
    GENERAL_MANAGERS,
    COMMISSIONER,
};

constexpr const char *GMS_ACCOUNT_FILE_NAME = "accountsdata_gms.dat";
constexpr const char *COMMISH_ACCOUNT_FILE_NAME = "accountsdata_commish.dat";
// The league's "db.cfg" keys of the two files' keys; an empty one takes the
// program's default key (an "app.cfg" setting), which is then written here.
constexpr const char *GMS_ACCOUNT_KEY_SETTING = "key_gms";
constexpr const char *COMMISH_ACCOUNT_KEY_SETTING = "key_commish";

// Stored form, after the byte-order byte and the record-file header (count
// 0, the world's date):
//   check text, world id (gm files from version 2, commissioner files from 4)
//   gm file: league file download, team file transfer accounts
//   commissioner file: league file upload, report upload accounts, the
//     e-mail settings, then (from version 2) the MySQL report texts, seven
//     in version 2 (no reports path), eight from 3
// An account is its six texts, int32 port, int32 mode, three switch bytes;
// every group ends with int32 1234. Each text is a VOND_STRING of the
// string cipher's output under the file's key.

// The league's key of the file, trimmed; an empty or missing one is the
// program's default key, which is then written into "db.cfg".
VOND_STRING read_account_file_key(const DATABASE &database, ACCOUNT_FILE which);

// The database's active manager holds commissioner rights in its world.
bool active_manager_is_commissioner(const DATABASE &database);

// Only for a commissioner of the world: the file is written beside the old
// one and renamed over it once it is on the disk, so a failed save keeps
// the file saved before. False, logged, when it could not be written.
bool save_accounts_data(DATABASE *database, ACCOUNT_FILE which);

// Reads the file into the world's settings. True without reading for a
// manager who may not hold the file (any non-commissioner for the
// commissioner's file; for the gm file, one in a world registered with the
// league server, which sends him his settings), and when the file is
// missing or empty. False for a damaged file, a wrong key (silent), or a
// file of another world ("Incorrect file key!"); what was read before the
// failure stays in the world.
bool load_accounts_data_file(DATABASE *database, ACCOUNT_FILE which);

// Both files, the commissioner's first; a file that fails shows its box.
void load_accounts_data(DATABASE *database);
