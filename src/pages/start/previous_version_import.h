// previous_version_import.h - a league saved by the previous version made a
// saved game of this one, and the first-frame check that the custom data
// folder can be written to (with the offer to copy the data folders into
// the user data folder when it cannot).
#pragma once

#include <string>

class FOLDER;

constexpr const char *IMPORT_CHOOSER_TITLE = "Select WORLD.DAT file from a KVRN 12 league folder...";
constexpr const char *IMPORT_NAME_TITLE = "Destination Game Name";
constexpr int IMPORT_NAME_LENGTH = 36;

enum class PREVIOUS_IMPORT {
    DONE,         // the imported league is the current one, saved
    BAD_NAME,     // not one plain league folder name; nothing touched
    EXISTS,       // a saved game of the name is there; nothing touched
    NO_FOLDER,    // the saved game's folder could not be made
    NOT_SAVED,    // the current league could not be saved; the copy stays
    NOT_LOADED,   // the copy did not load; it stays as copied, no league is current
};

// The saved game's folder name of the typed name: blanks trimmed at both
// ends, ".lg" appended.
std::string import_folder_name(const char *typed_name);

// Copies the league folder source (the one holding the old world.dat) into
// the saved game of the typed name, cleans out what the previous version
// cached, loads it in place of the current league and brings it up to this
// version: history lists, expansion rules, ratings, ballparks from the old
// data folder, the world's nations, logos and report files.
PREVIOUS_IMPORT import_previous_version_league(const FOLDER &source, const char *typed_name);

// The data-folder check of the start screen's first frame; true only when
// the data folders were copied into the user data folder, after which the
// program ends so that the player restarts it.
bool check_data_folder_write_permissions();

// The 19 data folders copied by the check, in order.
extern const char *const DATA_FOLDER_NAMES[19];
