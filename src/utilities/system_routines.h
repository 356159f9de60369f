// system_routines.h - routines between the game and the platform: opening
// data files with retries, the system information text, shell opening,
// saved-game folders, whole text files, folders from path texts, moving
// files, logo import, the file chooser's standard folders, and speech.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

class DATA_FILE;

// The time of the last pump_messages of long operations (the progress
// dialog's too), monotonic milliseconds.
extern uint64_t last_pump_time;

// Opens a data file (mode 0 read, 1 write, 2 update) and, when that fails,
// tries five more times 400 ms apart while pumping messages; then reports
// "open_data_file_savely - could not open file '<folder>/<name>'" (to the
// log only when silent) and gives null. Mode 0 on a missing file gives null
// at once; mode 2 on a missing file writes a new one.
std::unique_ptr<DATA_FILE> open_data_file_savely(int32_t mode, const FOLDER &folder,
                                                 const char *name, bool silent, int byte_order);

// Copies the pointers of one array into the first slots of another; slots
// past the target's count are skipped. Always true.
bool copy_pointer_array(const PTRARRAY *from, PTRARRAY *to);

// The per-file callback of the game-data installation's folder copy: an
// open progress dialog shows "Installing game data. <n> files copied,
// please wait..." at once; the window is pumped at most every 300 ms.
void copy_progress_callback(int32_t files_copied);

// The operating system, processor, free disk space and memory, a line
// each, in a new string; the second form fills result (null for null) and
// returns it.
std::unique_ptr<VOND_STRING> get_system_info_text();
VOND_STRING *get_system_info_text(VOND_STRING *result);

// Opens the folder itself with the desktop's handler, once the main window exists.
void shell_open_file(const FOLDER &folder);
void set_folder_to_saved_games(FOLDER *folder);
// Some ".lg" folder of "$SAVEDGAMES" holds a "world.dat".
bool any_saved_game_exists();

// Reads a whole text file, each line followed by "\n", into the string
// read_text_file_string() gives (emptied first).
bool read_text_file_to_string(const char *name, const FOLDER &folder);
const VOND_STRING &read_text_file_string();
bool write_string_to_file(const char *name, const char *text, const FOLDER &folder);

// Points folder at an absolute path, its components cut at "\", "/" and
// ":" (a drive letter is passed over: one file system root). Unless create
// is set the components must exist; on a failure the folder goes to
// "$MYAPP" and the result is false.
bool set_folder_to_path(const char *path, FOLDER *folder, bool create);
// Enters each component ("/" or "\" between them, ".." goes up), creating
// nothing. False when any step failed; the others are still done.
bool enter_relative_path(const char *path, FOLDER *folder);
// Enters the path's folders and gives its file name and extension.
bool split_path_into_folder_and_file(const char *path, FOLDER *folder, VOND_STRING *file_name,
                                     VOND_STRING *extension);
void copy_folder_path(const FOLDER &from, FOLDER *to);
// Moves the files of from beginning with prefix (and, when given, ending
// with suffix; both ignoring case) to to, replacing files of the same name.
// False when a copy failed.
bool move_matching_files(const FOLDER &from, const char *prefix, const FOLDER &to,
                         const char *suffix);
// The colours a logo file name carries, at most max_colours, in order:
// "." counts as "_"; of the "_" pieces, nine digits are decimal red, green
// and blue (a triple above 255 is no colour and takes no place) and six hex
// digits a "#RRGGBB" colour; every colour has alpha 255. Returns how many.
int read_logo_file_name_colours(const char *file_name, uint32_t *colours, int max_colours);
// Copies a PNG logo, or converts a JPEG one to PNG, then reads up to eight
// colours from the source name's "_"-separated pieces: nine digits are
// decimal red, green and blue; six hex digits a "#RRGGBB" colour.
bool import_logo_file(const FOLDER &source_folder, const char *source_name,
                      const FOLDER &target_folder, const char *target_name,
                      uint32_t *colour1 = nullptr, uint32_t *colour2 = nullptr,
                      uint32_t *colour3 = nullptr, uint32_t *colour4 = nullptr,
                      uint32_t *colour5 = nullptr, uint32_t *colour6 = nullptr,
                      uint32_t *colour7 = nullptr, uint32_t *colour8 = nullptr);

// A shortcut of the file chooser.
struct STANDARD_FOLDER {
    FOLDER folder;
    VOND_STRING name;
    bool standard = false;   // set on the file chooser's own copies
    bool picture = false;    // "Logos" and "League Images"
};
extern OWNED_PTRARRAY<STANDARD_FOLDER> standard_folders;
// The program's and the loaded league's folders are passed in by the file
// chooser; a null one is left out of the list.
struct STANDARD_FOLDER_SOURCES {
    const FOLDER *caps = nullptr;
    const FOLDER *jerseys = nullptr;
    const FOLDER *league_images = nullptr;   // the league ones only while a league is loaded
    const FOLDER *league_caps = nullptr;
    const FOLDER *league_jerseys = nullptr;
};
void build_standard_folders_list(const STANDARD_FOLDER_SOURCES &sources = STANDARD_FOLDER_SOURCES());
void clear_standard_folders_list();

// The live game screen's voice (espeak-ng).
struct SPEECH_VOICE_HOLDER {
    void *voice = nullptr;           // non-null while the voice is ready
    bool com_initialised = false;    // the speech engine was started for it
};
// Starts the speech engine for the holder, after releasing an earlier
// start. False when there is no speech engine or no sound to speak to;
// the game then goes without speech.
bool create_speech_voice(SPEECH_VOICE_HOLDER *holder);
void release_speech_voice(SPEECH_VOICE_HOLDER *holder);
// Starts speaking and returns at once; true for a null text.
bool speak_text(const char *text, SPEECH_VOICE_HOLDER *holder);
