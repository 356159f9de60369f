// debug_stream_settings.cpp - a stream's settings file in "$USERPREFS/debug".
#include "platform/debug_stream.h"

#include <cstdio>

void DEBUG_STREAM::settings_file_name(char *out, int size) const
{
    std::snprintf(out, size_t(size), "%.240s_release.cfg", name);
    for (char *at = out; *at; ++at)
        if (*at == '/' || *at == '\\')
            *at = '_';
}

void DEBUG_STREAM::load_settings()
{
    flags = 0;
    rolling_limit = DEBUG_DEFAULT_ROLLING_LIMIT;
    std::snprintf(file_name, sizeof file_name, "%.251s.txt", name);
}

bool DEBUG_STREAM::save_settings() const
{
    return false;
}
