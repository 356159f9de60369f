// platform_streams.h - the platform's own nine debug streams, made together
// and first in the registry, so their indices are fixed.
#pragma once

class DEBUG_STREAM;

// Registry indices of the platform's streams, as "--vond-listdebug" shows.
enum class PLATFORM_STREAM {
    DEFAULT_PATH_TRACE = 0,   // "Default Path Trace": the folder roots
    IMAGE_CLASS_DEBUG,        // "Image Class Debug": the image layer
    HTTP_REQUEST_TRACE,       // "HTTP Request Trace"
    TRANSLATION_DEBUG,        // "Translation Debug"
    WAV_FILE_LOADING,         // "WAV file loading debug": the sound file loader
    SOUND_MANAGER,            // "Sound Manager Debug": the sound manager
    VOND_PLATFORM,            // "VOND Platform": settings files and colours
    VOND_MODULES,             // "VOND Modules": the MySQL client
    HTTP_PROTOCOL,            // "Shows HTTP protocol debug": the page server
};
constexpr int PLATFORM_STREAM_COUNT = 9;

// Makes the nine streams on first use (the registry's first entries).
// Every DEBUG_STREAM constructor calls it, so no other stream comes first.
void make_platform_debug_streams();

// One of the nine; null only while the program is ending, after they are
// gone. While they are being made, the streams made so far are returned.
DEBUG_STREAM *platform_debug_stream(PLATFORM_STREAM which);
