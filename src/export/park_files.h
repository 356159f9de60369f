// park_files.h - ballparks as ballpark files (".prk": one PARK record as its
// stored form writes it) with their pictures beside them.
#pragma once

#include <string>

class DATABASE;
class FOLDER;
class PARK;
class VOND_STRING;

constexpr const char *PARK_FILE_EXTENSION = ".prk";
constexpr const char *PARK_PICTURE_FOLDER = "$MYCUSTDATA/ballparks";

// The park's name made a plain file name, with ".prk": no name reaches
// outside the folder it is written in.
std::string park_file_name(const PARK &park);
// Writes the park's file into the folder; false when it could not be.
bool write_park_file(const PARK &park, const FOLDER &folder);
// The same under another name, made a plain file name with ".prk".
bool write_park_file(const PARK &park, const FOLDER &folder, const char *name);
// Reads the file into the park only when a trial read succeeds; the park
// keeps its park_id. False, the park untouched, otherwise.
bool read_park_file(PARK *park, const FOLDER &folder, const char *file_name);
// Copies the park's two pictures between folders. A picture name that is
// empty, absolute, holds a folder separator or is ".." is not copied; with
// clear_unsafe it is also cleared in the park (a logged line). Failed
// copies are not reported.
void copy_park_pictures(PARK *park, const FOLDER &from, const FOLDER &to, bool clear_unsafe);

// Every park not deleted into the league's import folder with its
// pictures: "Exported %a out of %b ballparks successfully."
std::string export_park_files(DATABASE *database);
// Every park not deleted from its file in the folder, its pictures copied
// into the picture folder: "Imported %a out of %b ballparks successfully."
std::string import_park_files(DATABASE *database, const FOLDER &folder);
