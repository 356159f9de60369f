// global_texts.h - the platform's process-wide named objects: its nine debug
// streams (made together, first in the registry, so their indices are
// fixed) and the built-in texts of the application.
#pragma once

#include "platform/vond_string.h"

class DEBUG_STREAM;

// Default link texts; the application replaces each by its setting of the
// same name when that is present and not empty. The hosts are placeholders
// that never resolve; the paths and tokens are what the pages fill in.
extern VOND_STRING online_db_kvrn_url;           // a player's roster page
extern VOND_STRING online_db_retro_url;          // a historical database page
extern VOND_STRING online_db_bbref_url;          // a major-league statistics page
extern VOND_STRING online_db_bbref_minors_url;   // a minor-league statistics page
extern VOND_STRING online_map_url;               // a map format of latitude, longitude

// Texts the application decodes at start-up: the first plain, the other
// five in the scrambled form of obfuscate_string. All are empty here.
constexpr int START_UP_TEXT_COUNT = 6;
extern VOND_STRING start_up_texts[START_UP_TEXT_COUNT];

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
