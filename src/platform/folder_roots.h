// folder_roots.h - resolving symbolic root names to folders (inside the
// platform's folder code only; the public face is folder.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class FOLDER;
enum class FOLDER_LOOKUP : uint8_t;

enum class ROOT_RESULT { FOUND, FAILED, UNKNOWN };

// Resolves a root name such as "$USERDATA" to a folder path. current is the
// folder's path before the call ("$HERE" without a here-folder keeps it).
// CREATE_ROOT is not looked at: CREATE makes the root's folder.
ROOT_RESULT resolve_folder_root(const char *root, FOLDER_LOOKUP lookup, const FOLDER *here,
                                const std::string &current, std::string *path);

// The program folder: the base folder when one is set, else the folder of
// the running program.
std::string program_folder_path();

// Writes the root table under a heading to the "Default Path Trace" stream
// when that is on.
void write_path_trace(const char *heading);

// Path helpers on the program's own path text.
// One heap block for the joined path: asked for every file the program opens.
std::string join_path(std::string_view folder, std::string_view name);
std::string parent_path(const std::string &path);
bool make_folder(const std::string &path);
