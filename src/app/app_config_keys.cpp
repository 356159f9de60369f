// app_config_keys.cpp - the keys of "app.cfg": name, default and what is
// accepted. A new key is one more row.
#include "app/app_config.h"

namespace {

using enum APP_CONFIG_RULE;

constexpr APP_CONFIG_KEY KEYS[] = {
    {"trace_mode", "0", FLAG},
    {"storyline_trace_mode", "0", FLAG},
    {"performance_profiler", "0", NUMBER, 0, 2},
    {"MENU_MODE", "1", NUMBER, 1, 2},
    {"enable_developer_tools", "0", FLAG},
    {"dump_in_game_commentary_to_file", "0", FLAG},
    // No sound for the run; the word nosound on the command line sets it too.
    {"disable_sound", "0", FLAG},
    {"add_debug_info_to_in_game_commentary", "0", FLAG},
    // The live game screen reads its play-by-play aloud.
    {"enable_text_to_speech", "0", FLAG},
    {"dat_file_mode", "2", NUMBER, 1, 2},
    {"handle_team_files_after_import", "0", NUMBER},
    {"use_player_involvement_caches", "1", NUMBER},
    {"bb_quality_0_min_city_population", "0", NUMBER},
    {"bb_quality_1_min_city_population", "0", NUMBER},
    {"bb_quality_2_min_city_population", "0", NUMBER},
    {"bb_quality_3_min_city_population", "0", NUMBER},
    {"bb_quality_4_min_city_population", "0", NUMBER},
    {"bb_quality_5_min_city_population", "0", NUMBER},
    {"max_txt_file_cache_size", "3000", NUMBER, 1, 10000},
    {"compress_html", "1", FLAG},
    {"cache_templates", "1", FLAG},
    {"debug_templates", "0", FLAG},
    // Built-in leagues keep their real team nicknames.
    {"keep_it_real", "1", FLAG},
    {"my_browser_exe", "", TEXT},
    // The getting-started dialog's links; an empty address disables its button.
    {"manual_url", "", TEXT},
    // Posting a message to the social networks: the buttons exist while
    // this is on and their relay's address is set and begins "https://".
    {"social_media_features_enabled", "1", FLAG},
    {"social_relay_address_1", "", TEXT},
    {"social_relay_address_2", "", TEXT},
    {"tutorials_url", "", TEXT},
    {"forum_url", "", TEXT},
    {"my_browser_cmd", "", TEXT},
    {"HEIGHT_UNIT", "0", NUMBER},
    {"WEIGHT_UNIT", "2", NUMBER},
    // Cipher keys: empty means the program's built-in key (utility_settings.cpp),
    // which is never written into the user's file.
    {"legacy_world_pass_key", "", TEXT},
    {"manager_data_key", "", TEXT},
    {"accounts_key_suffix", "", TEXT},
    {"accounts_default_key_gms", "", TEXT},
    {"accounts_default_key_commish", "", TEXT},
    // The game data version last copied into "$MYCUSTDATA" (game_data_install.h).
    {"installed_data_version", "0", NUMBER, 0},
    // The key that, held during a heading click, adds a further sort key
    // (160: the left Shift key).
    {"TABLE_SUB_SORT_KEY", "160", NUMBER, 1, 254},
};

} // namespace

std::span<const APP_CONFIG_KEY> app_config_keys()
{
    return KEYS;
}
