// font_sound_glue.h - what the fonts and the sound layer need of the folders,
// the debug streams and the platform errors, in one place (internal).
#pragma once

#include <string>

#include "platform/global_texts.h"

class FOLDER;

// Platform error (fatal) and warning of the platform's tables.
[[noreturn]] void font_sound_fatal(int code);
// Platform warning with the caller's text added, as a warning box.
void font_sound_warning(int code, const char *text);
// The text of the last warning box raised here (empty before the first).
const char *last_font_sound_warning();

// A line to one of the platform's named debug streams.
void font_sound_trace(PLATFORM_STREAM stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// The folder's path, or the fonts folder for a null folder; empty when it
// cannot be found.
std::string font_folder_path(const FOLDER *folder);
// The path of a file inside a folder; a name that differs only in case is
// found too. Empty when there is no such file.
std::string find_file_in_folder(const std::string &folder_path, const char *file_name);
std::string folder_path_of(const FOLDER *folder);
