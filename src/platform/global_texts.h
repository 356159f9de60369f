// global_texts.h - the built-in texts of the application, process-wide.
#pragma once

#include "platform/vond_string.h"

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
