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
#include "platform/platform_output.h"

[[noreturn]] void font_sound_fatal(int code)
{
    std::fprintf(stderr, "ERROR: %04X\n", code);
    std::abort();
}

namespace {

std::string last_warning;

// The warnings these layers raise; each adds the caller's text.
const char *warning_message(int code)
{
    return code == 3 ? "Sound layer was unable to start" : nullptr;
}

}  // namespace

void font_sound_warning(int code, const char *text)
{
    const char *message = warning_message(code);
    char box[1024];
    if (message)
        std::snprintf(box, sizeof box, "WARNING: %04X:\n%s %s", code, message, text ? text : "");
    else
        std::snprintf(box, sizeof box, "WARNING: Undefined warning encountered");
    last_warning = box;
    platform_warning_box("Warning", box);
}

const char *last_font_sound_warning()
{
    return last_warning.c_str();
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
