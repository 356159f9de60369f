// font_sound_glue.h - what the fonts and the sound layer need of the folders,
// the debug streams and the platform errors, in one place (internal).
#pragma once

#include "platform/platform_streams.h"

// Platform error (fatal) and warning of the platform's tables.
[[noreturn]] void font_sound_fatal(int code);
// Platform warning with the caller's text added, as a warning box.
void font_sound_warning(int code, const char *text);
// The text of the last warning box raised here (empty before the first).
const char *last_font_sound_warning();

// A line to one of the platform's named debug streams.
void font_sound_trace(PLATFORM_STREAM stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
