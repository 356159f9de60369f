// font_sound_glue.cpp - folders, debug streams and platform errors for the
// fonts and the sound layer.
#include "platform/font_sound_glue.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "platform/debug_stream.h"

[[noreturn]] void font_sound_fatal(int code)
{
    std::fprintf(stderr, "ERROR: %04X\n", code);
    std::abort();
}

void font_sound_warning(int code, const char *text)
{
    std::fprintf(stderr, "WARNING: %04X: %s\n", code, text ? text : "");
}

void font_sound_trace(PLATFORM_STREAM which, const char *format, ...)
{
    DEBUG_STREAM *stream = platform_debug_stream(which);
    if (!stream || !stream->is_on())
        return;   // traces are built only for a stream that writes
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    write_debug_stream(nullptr, stream, 0, text, false);
}

std::string folder_path_of(const FOLDER *)
{
    return std::string();
}

std::string font_folder_path(const FOLDER *folder)
{
    if (folder)
        return folder_path_of(folder);
    return std::string(KVRN_SOURCE_DATA_DIR) + "/fonts";
}

std::string find_file_in_folder(const std::string &folder_path, const char *file_name)
{
    if (folder_path.empty() || !file_name || !*file_name || std::strchr(file_name, '/'))
        return std::string();
    std::string exact = folder_path + "/" + file_name;
    struct stat info;
    if (stat(exact.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return exact;
    DIR *dir = opendir(folder_path.c_str());
    if (!dir)
        return std::string();
    std::string found;
    while (dirent *entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, file_name) == 0) {
            found = folder_path + "/" + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}
