// quickstart_files.h - writing a quick-start game: the loaded league saved
// and put into "<name>.quick" of a quick-start folder, as its files or as
// one archive "<name>.quick.tar", beside its "description.txt". The save
// dialog and the program's make_quickstart job share it.
#pragma once

#include <string>

class DATABASE;
class FOLDER;

enum class QUICKSTART_WRITE {
    DONE,
    BAD_NAME,     // not one plain folder name
    EXISTS,       // the entry is there already; nothing is touched
    NO_FOLDER,    // the entry's folder cannot be made
    NOT_SAVED,    // the league could not be saved
    NOT_WRITTEN,  // its files could not be copied or packed, or the description written
};

// With as_archive the league's files are packed into one tar archive
// (without the copy of the last save), else copied as they lie. Whatever fails after the entry's folder was made
// removes that folder again, so no half entry is left.
QUICKSTART_WRITE write_quickstart_game(DATABASE *league, const FOLDER &quickstarts, const std::string &name,
                                       const std::string &description, bool as_archive);

// Packs every file below folder (its sub-folders' files under their paths,
// but for the sub-folder left_out when one is named) into the archive
// archive_name of target; false when any file failed.
bool pack_folder_into_archive(const FOLDER &folder, const FOLDER &target, const char *archive_name,
                              const char *left_out = nullptr);

// The box of a refused game name, saying why: the name becomes the
// league's folder.
constexpr const char *GAME_NAME_REFUSED_TEXT =
    "This game name cannot be used! A game's name becomes its folder's: it cannot be empty or only dots, nor hold "
    "\"/\", \"\\\" or control characters.";

enum class QUICKSTART_START {
    LOADED,       // the new league is the current one, its managers cleared
    BAD_NAME,     // not a plain league folder name
    EXISTS,       // a saved game of the name is there; nothing is touched
    NO_FOLDER,    // the saved game's folder cannot be made
    NOT_COPIED,   // the files could not be copied or unpacked
    NOT_SAVED,    // the current league could not be saved; it stays loaded
    NOT_LOADED,   // the copy did not load; no league is current
};

// Starts a game from the quick-start entry ("<x>.quick") of quickstarts: its
// archive "<entry>.tar" unpacked, else its files copied, into the saved game
// "<name>.lg", and that loaded as the current league in place of the one
// loaded (saved first). The new league has no human managers, its teams
// their logos, and is marked just created. Whatever fails after the saved
// game's folder was made removes that folder again.
QUICKSTART_START start_quickstart_game(const FOLDER &quickstarts, const std::string &entry,
                                       const std::string &name);

// After "Set Up Your Manager" was confirmed: every manager not deleted who
// holds a team but no league yet takes that team over.
void hand_teams_to_new_managers(DATABASE *database);
// After it was cancelled: those managers give their team back.
void drop_teams_of_new_managers(DATABASE *database);

// The current league saved and replaced by the saved game folder_name,
// loaded with the version check. NOT_SAVED: the current one stays loaded;
// NOT_LOADED: no league is current. A league of the previous version is
// loaded without the version check and without making its logos (the
// importer makes them once its folders are cleaned).
QUICKSTART_START replace_current_league(const std::string &folder_name, bool previous_version = false);
