// game_data_install.h - putting the shipped game data where the readers and
// the user look first: a copy of the installed data in "$MYCUSTDATA".
#pragma once

#include <cstdint>
#include <string>

// The program's data version: raise it when the shipped data gains or
// changes files, so that the next start copies what is new. "app.cfg"
// keeps the version last installed.
constexpr int32_t GAME_DATA_VERSION = 18;
constexpr const char *INSTALLED_DATA_VERSION_SETTING = "installed_data_version";

// Once per run, at start-up: writes the program's folder registry values,
// then, when the installed data version differs from GAME_DATA_VERSION,
// copies every sub-folder of "$MYAPPDATA" except the ones read where they
// are installed ("skins", "fonts", "text") into "$MYCUSTDATA", never
// replacing a file the user's copy already holds, while the progress
// dialog shows the count. A complete copy records the version. When a file
// cannot be copied (a full disk), what this run copied is removed again,
// so no part copy is ever taken for the data, and an error box says why and
// which file; failure then holds that text, for the start to end with it.
// Returns the number of files copied and kept.
int32_t install_game_files(std::string *failure = nullptr);

// Whether the sub-folder of the installed data is read where it is
// installed, and so never copied (any case).
bool is_read_in_place_data_folder(const char *name);
