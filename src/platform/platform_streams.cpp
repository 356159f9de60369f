// platform_streams.cpp - the platform's nine debug streams, made on first use.
#include "platform/platform_streams.h"

#include "platform/debug_stream.h"

namespace {

struct PLATFORM_DEBUG_STREAMS {
    ~PLATFORM_DEBUG_STREAMS();
    // In registry order; the names are what users see and type.
    DEBUG_STREAM streams[PLATFORM_STREAM_COUNT] = {
        DEBUG_STREAM("Default Path Trace"),
        DEBUG_STREAM("Image Class Debug"),
        DEBUG_STREAM("HTTP Request Trace"),
        DEBUG_STREAM("Translation Debug"),
        DEBUG_STREAM("WAV file loading debug"),
        DEBUG_STREAM("Sound Manager Debug"),
        DEBUG_STREAM("VOND Platform"),
        DEBUG_STREAM("VOND Modules"),
        DEBUG_STREAM("Shows HTTP protocol debug"),
    };
};

bool is_making = false;
bool has_ended = false;
PLATFORM_DEBUG_STREAMS *made_streams = nullptr;

PLATFORM_DEBUG_STREAMS::~PLATFORM_DEBUG_STREAMS()
{
    // Writers that run while the program ends get null, never a stream
    // that has moved into a freed index.
    has_ended = true;
    made_streams = nullptr;
}

}  // namespace

void make_platform_debug_streams()
{
    if (is_making || made_streams || has_ended)
        return;
    is_making = true;
    static PLATFORM_DEBUG_STREAMS streams;
    made_streams = &streams;
    is_making = false;
}

DEBUG_STREAM *platform_debug_stream(PLATFORM_STREAM which)
{
    const int index = int(which);
    if (index < 0 || index >= PLATFORM_STREAM_COUNT)
        return nullptr;
    make_platform_debug_streams();
    if (made_streams)
        return &made_streams->streams[index];
    return is_making ? get_debug_stream(index) : nullptr;
}
