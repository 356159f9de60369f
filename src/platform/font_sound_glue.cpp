// font_sound_glue.cpp - folders, debug streams and platform errors for the
// fonts and the sound layer.
#include "platform/font_sound_glue.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/debug_stream.h"
#include "platform/platform_error.h"
#include "platform/platform_output.h"

[[noreturn]] void font_sound_fatal(int code)
{
    report_platform_error(code);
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
    va_list arguments;
    va_start(arguments, format);
    debug_stream_vprintf(platform_debug_stream(which), format, arguments);
    va_end(arguments);
}
