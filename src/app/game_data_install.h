// game_data_install.h - putting the shipped game data where the readers and
// the user look first: a copy of the installed data in "$MYCUSTDATA".
#pragma once

#include <cstdint>
#include <string>

// The program's data version: raise it when the shipped data gains or
// changes files, so that the next start copies what is new. "app.cfg"
// keeps the version last installed.
constexpr int32_t GAME_DATA_VERSION = 44;
constexpr const char *INSTALLED_DATA_VERSION_SETTING = "installed_data_version";

// The installed-files list in "$MYCUSTDATA": the name and zlib CRC-32 of
// each file the install put there as shipped, so that a later version can
// tell the files it may replace from the ones the user changed.
constexpr const char *INSTALLED_FILES_LIST_NAME = "installed_files.txt";

// Once per run, at start-up: writes the program's folder registry values,
// then, when the installed data version differs from GAME_DATA_VERSION,
// brings every sub-folder of "$MYAPPDATA" except the ones read where they
// are installed ("skins", "fonts", "text") into "$MYCUSTDATA", while the
// progress dialog shows the count. A missing file is copied. A listed file
// still as the list has it is replaced by the shipped one; a listed file
// the user changed is kept, and logged by name; a file the list does not
// name is never touched. Without a readable list (a copy from before the
// list, or a damaged one, which is logged) only missing files are copied.
// The list is then written anew for what is installed as shipped (a file
// equal to the shipped one), and the version recorded. When a file cannot
// be copied or read (a full disk), what this run copied is removed again,
// so no part copy is ever taken for the data, and an error box says why and
// which file; failure then holds that text, for the start to end with it.
// A list that cannot be written is reported in an error box and leaves the
// version unrecorded, so the next start installs again; the data itself is
// whole. Returns the number of files copied, replacements included.
int32_t install_game_files(std::string *failure = nullptr);

// Whether the sub-folder of the installed data is read where it is
// installed, and so never copied (any case).
bool is_read_in_place_data_folder(const char *name);
