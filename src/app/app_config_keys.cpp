// app_config_keys.cpp - the keys of "app.cfg": name, default and what is
// accepted. A new key is one more row.
#include "app/app_config.h"

namespace {

using enum APP_CONFIG_RULE;

constexpr APP_CONFIG_KEY KEYS[] = {
    {"trace_mode", "0", FLAG},
    {"storyline_trace_mode", "0", FLAG},
    {"performance_profiler", "0", NUMBER, 0, 2},
    {"MENU_MODE", "1", NUMBER, 0, 2},   // 0 the default (click)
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
    // The start screen's official-website link; empty opens nothing.
    {"website_url", "", TEXT},
    // The tutorial the new game's welcome points to: the installed help.
    {"tutorial_address", "help/index.html", TEXT},
    {"my_browser_cmd", "", TEXT},
    // The web map of a city: %lat and %lon stand for its latitude and
    // longitude in degrees.
    {"web_map_address", "https://www.openstreetmap.org/?mlat=%lat&mlon=%lon#map=12/%lat/%lon", TEXT},
    {"HEIGHT_UNIT", "0", NUMBER},
    {"WEIGHT_UNIT", "2", NUMBER},
    // Cipher keys: empty means the program's built-in key (utility_settings.cpp),
    // which is never written into the user's file.
    {"legacy_world_pass_key", "", TEXT},
    {"manager_data_key", "", TEXT},
    {"accounts_key_suffix", "", TEXT},
    {"accounts_default_key_gms", "", TEXT},
    {"accounts_default_key_commish", "", TEXT},
    {"online_settings_key", "", TEXT},
    {"mysql_settings_key", "", TEXT},
    // The game data version last copied into "$MYCUSTDATA" (game_data_install.h).
    {"installed_data_version", "0", NUMBER, 0},
    // The key that, held during a heading click, adds a further sort key
    // (160: the left Shift key).
    {"TABLE_SUB_SORT_KEY", "160", NUMBER, 1, 254},
    // The window: the skin by name, full screen, and a size from the
    // preferences' list (98 the user's own width and height, 99 maximised).
    {"CURRENT_SKIN", "default", TEXT},
    {"FULL_SCREEN", "0", FLAG},
    {"WINDOW_SIZE", "0", NUMBER, 0, 99},
    {"WINDOW_SIZE_UDF_WIDTH", "1024", NUMBER, 1000, 9999},
    {"WINDOW_SIZE_UDF_HEIGHT", "768", NUMBER, 680, 9999},
    {"ftp_trace_mode", "0", FLAG},
    {"sqldump_csv_delimiter", ",", TEXT},
    {"help_dialog_mode", "0", NUMBER, 0, 1},
    // The online manual's server ("https://host/", empty: the help comes
    // from the local templates only) and the help pages' other addresses.
    {"help_manual_server", "", TEXT},
    {"help_home_url", "toc.html", TEXT},
    {"help_faq_url", "toc.html", TEXT},
    {"help_support_url", "toc.html", TEXT},
    // News and on-line content come from these addresses; empty ones fetch
    // nothing, so a new installation reaches no server until a user says so.
    {"load_news_from_server", "1", FLAG},
    {"news_server_url", "", TEXT},
    {"online_mode", "2", NUMBER, 0, 2},
    {"online_content_url", "", TEXT},
    {"news_system_error", "0", FLAG},
    // The id of the news the user asked not to see again; only a newer one shows.
    {"last_news_id", "0", NUMBER},
    // The online leagues; the start-up word "disable_zeft" turns them off for a run.
    {"enable_zeft", "1", FLAG},
    // The debug switches' dialog over the start screen once at start-up.
    {"show_debug_dialog", "0", FLAG},
    // The credits page's logo leads to the platform layer's page.
    {"platform_site_url", "", TEXT},
    {"confirmed_usage_tracker", "0", FLAG},
    // The start screen asks the usage question once, then sets this.
    {"asked_for_usage_tracking_confirmation", "0", FLAG},
    // The face pictures, stored and shown until the face system reads them.
    {"face_pictures_disabled", "0", FLAG},
    {"face_mode", "1", NUMBER, 1, 3},
    // New persons are made female (and get female faces).
    {"facegen_female_faces", "0", FLAG},
    // The face model's detail (3 high, 2 medium, 1 low) and the byte order
    // the face files were last read in (0 not known).
    {"face_detail_level", "3", NUMBER, 1, 3},
    {"endian_files_status", "0", NUMBER, 0, 2},
    {"face_angle", "0", NUMBER, 0, 3},
    {"face_zoom", "1", NUMBER, 0, 3},
    {"profile_picture_zoom", "1", NUMBER, 0, 3},
    {"picture_search_mode", "1", NUMBER, 0, 1},
    // The face camera in hundredths (near and far clipping as factors of
    // the face's size, the view scale) and the sepia pictures' tint.
    {"gl_perspective_near", "300", NUMBER, 1, 10000},
    {"gl_perspective_far", "550", NUMBER, 1, 10000},
    {"gl_scale", "55", NUMBER, 1, 1000},
    {"facegen_sepia_r", "206", NUMBER, 1, 255},
    {"facegen_sepia_g", "189", NUMBER, 1, 255},
    {"facegen_sepia_b", "163", NUMBER, 1, 255},
    // The folder of "bb_cards/templates" whose card templates new cards use.
    {"bb_cards_template_set", "kvrn13", TEXT},
    // The online league server: live and test host and script path (empty:
    // nothing is sent), "zeftsandbox" 1 for the test pair, the remembered
    // login (enciphered) and the HTTP time-out (raised to 1000 when lower).
    {"online_server_host", "", TEXT},
    {"online_server_path", "", TEXT},
    {"online_sandbox_host", "", TEXT},
    {"online_sandbox_path", "", TEXT},
    {"zeftsandbox", "0", FLAG},
    {"online_settings", "", TEXT},
    {"http_timeout_milliseconds", "30000", NUMBER},
    // The most a league archive's download may bring, in megabytes.
    {"league_file_download_limit_megabytes", "1024", NUMBER, 1},
    // The FTP client's connect, read and idle time-out and its send buffer.
    {"ftp_timeout_milliseconds", "30000", NUMBER},
    {"ftp_buffer_size", "131072", NUMBER},
    // An extra CA file the FTPS certificate checks trust (empty: the system's).
    {"ftp_ca_file", "", TEXT},
    // The default add-on server's host; the reserved name never resolves.
    {"addons_server_host", "addons.kvrn13.invalid", TEXT},
};

} // namespace

std::span<const APP_CONFIG_KEY> app_config_keys()
{
    return KEYS;
}
