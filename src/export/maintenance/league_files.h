// league_files.h - maintenance of a loaded league's files: names fixed in
// bulk from a text file, pictures and logos moved into the folders the game
// keeps them in, and the report style installed.
#pragma once

#include <string>

class DATABASE;
class FOLDER;

// Every file (no sub-folder) of from whose name begins with prefix and ends
// with ending, both ignoring case, copied into to (replacing a file of that
// name) and, once copied, deleted in from. False when a copy failed; that
// file stays where it was.
bool move_files_between_folders(const FOLDER &from, const FOLDER &to, const char *prefix, const char *ending);

// Reads namefixes.txt of the import_export folder: each line "old<TAB>new"
// renames the first names-database entry equal to old (ignoring case).
// False, with the text saying so and nothing changed, without the file.
bool replace_names(DATABASE *database, std::string *result);
bool replace_names(std::string *result);   // the loaded league's

// The pictures of players, coaches and managers and the team and league
// logos moved from the images folder into their sub-folders; false when a
// file could not be moved.
bool copy_person_pictures(DATABASE *database);
bool copy_person_pictures();   // the loaded league's

// The league logos' file-name prefix of a league name: "St. Louis League"
// gives "st_louis_league".
std::string league_logo_prefix(const char *league_name);

// "styles_<style>.css" of "$MYCUSTDATA/templates" installed as the league's
// "styles.css", and "ruv_bg_<style>.jpg" of its images folder as the
// league's "ruv_bg.jpg". The style must be one plain file-name part. True
// unless an argument or a league folder is missing or a copy failed; true
// without copying when there is no templates folder.
bool install_report_styles(DATABASE *database, const char *style_name);
