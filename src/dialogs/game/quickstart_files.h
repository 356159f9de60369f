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
