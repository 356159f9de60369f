// game_explorer.h - the desktop's game services: the parental-control check
// at start-up, the rich saved-game file beside every saved league, the
// program's registry values, and running another program until it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FOLDER;

struct GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
};

// The game's identifier in the saved-game header.
constexpr const char *GAME_ID_TEXT = "{6B1D4E27-93C5-4F8A-B20E-5D7C19A3E640}";

// The saved-game file: a header of RICH_SAVE_HEADER_SIZE bytes, four zero
// bytes, then the picture file's bytes as they are.
constexpr int32_t RICH_SAVE_HEADER_SIZE = 8232;
constexpr uint32_t RICH_SAVE_HEADER_VERSION = 1;   // what we write
constexpr int32_t RICH_SAVE_TEXT_CHARACTERS = 1024;   // per UTF-16 field, its zero included
constexpr int32_t RICH_SAVE_THUMBNAIL_LIMIT = 16 << 20;   // larger pictures are left out

// Results of run_program_and_wait.
constexpr int RUN_PROGRAM_DONE = 0;          // the program ran and ended
constexpr int RUN_PROGRAM_EMPTY_PATH = 1;
constexpr int RUN_PROGRAM_NOT_STARTED = 2;   // it could not be started

// This desktop has no parental controls to ask: true, denied unchanged.
bool verify_access(const char *program_path, bool *denied);

// Points the folder at "$SAVEDGAMES/shortcuts" (made when missing).
bool get_game_explorer_saved_games_folder(FOLDER *folder);

// Writes "<save name>.kvrnlg" into the saved-games folder, replacing an old
// one. Texts are UTF-8; the display name and the description are cut to
// fit their fields. A save name that is empty or is not a plain file name,
// or a file that cannot be made or written, gives false. A picture that
// cannot be read (or is larger than RICH_SAVE_THUMBNAIL_LIMIT) is left out.
bool write_game_explorer_saved_game_file(const char *save_name, const char *picture_path,
                                         const char *display_name, const char *description);

// The program's registry values live in the settings file
// "registry_values" in "$USERPREFS".
bool set_program_registry_value(const char *name, const char *value);
bool get_program_registry_value(const char *name, std::string *value);
// The values that tell other tools where the folders are: "pref_data" (the
// folder above "$MYPREFDATA"), "user_data" ("$MYUSERDATA"), "cust_data"
// ("$MYCUSTDATA") and "app_path" ("$MYAPP"), each a full path. Written
// once per run before any archive is unpacked; the results do not matter.
void write_program_folder_registry_values();

// Runs the program at program_path and waits until it ends. The command line
// holds its arguments: words separated by blanks or tabs; double quotes
// group blanks into a word and are removed ("" inside quotes is one quote).
// When the first word is the program's path or file name it stands for the
// program itself and is not passed again. No shell takes part. The
// program's exit status goes to *exit_status (-1 when it did not end
// normally) when that is given.
int run_program_and_wait(const char *program_path, const char *command_line,
                         int *exit_status = nullptr);
// The argument vector run_program_and_wait passes, the program first.
std::vector<std::string> program_arguments(const char *program_path, const char *command_line);

// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; false (and a zero GUID)
// for anything else.
bool guid_from_text(const char *text, GUID *guid);

// UTF-16 to the program's Windows-1252 text; null for null.
std::unique_ptr<char[]> wide_to_ansi(const char16_t *text);
