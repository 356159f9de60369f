// local_user.h - LOCAL_USER, the person playing on this computer: the name,
// nation and birth date the first human manager of a new league is made
// from. Kept in "user.dat" in the preferences folder (app_settings_folder).
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class FOLDER;

constexpr const char *LOCAL_USER_FILE_NAME = "user.dat";
constexpr const char *LOCAL_USER_BAD_FILE_NAME = "user.dat.bad";
constexpr int32_t LOCAL_USER_VERSION_GAME_SCREEN = 2;   // the game-screen preferences
constexpr int32_t LOCAL_USER_VERSION_DISPLAY = 3;       // display, start and new-game settings
constexpr int32_t LOCAL_USER_VERSION = 3;
constexpr int LOCAL_USER_WIDGET_SLOTS = 13;   // widgets 1..12 of the game screen; 0 unused

// "user.dat", in the order written:
//   uint8   byte order: 0 as written; any other value swaps every value
//   int32   record version (1)
//   text    first name (VOND_STRING form: int32 length, the bytes)
//   text    last name
//   int32   nation id; 0 for none, read as the world's USA nation
//   7 bytes birth date (CALENDAR_DATE form)
//   since 2, the game-screen preferences in the order of game_screen_fields:
//   the bytes as uint8, the int32 values, then widget_x, widget_y and
//   widget_size (13 int16 each) and field_alignment (int16)
//   since 3: auto_play_shows_standings, show_rating_bars, use_page_selectors
//   (uint8 each), icon_bar_position (int16), show_start_dialog (uint8),
//   historical_season (int32), always_open_wizard, single_season_replay
//   (uint8 each)
// Later versions append their fields after these; a file of an older
// version leaves them at their defaults, and a newer file's extra fields
// are passed over by an older reader.
class LOCAL_USER {
public:
    LOCAL_USER() { set_defaults(); }

    // "Jim" "Smith", no nation, born 15 March 1977; the game-screen
    // preferences at their defaults.
    void set_defaults();

    // Reads the record from its stream form (byte-order byte first); false
    // for a damaged or cut-off record, which then holds the defaults.
    bool read(DATA_DEVICE *device);
    bool write(DATA_DEVICE *device) const;

    // Reads "user.dat" from folder. Without the file the defaults hold and
    // the answer is true. A damaged file gives the defaults, a log line, and
    // is moved aside as "user.dat.bad" so a later save cannot replace what
    // the user had; the answer is then false.
    bool load(const FOLDER &folder);
    // Writes "user.dat" through a temporary file; false on a failed write,
    // which leaves the old file in place.
    bool save(const FOLDER &folder) const;
    // The same in the preferences folder.
    bool load();
    bool save() const;

    bool same_as(const LOCAL_USER &other) const;

    VOND_STRING first_name;
    VOND_STRING last_name;
    int32_t nation_id = 0;
    CALENDAR_DATE birth_date;

    // ---- the game-screen preferences (since version 2). game_sound is the
    // one switch of a game's sound effects.
    uint8_t default_human_offense = 1;
    uint8_t default_human_defense = 1;
    uint8_t default_human_baserunning = 1;
    uint8_t default_human_pitching = 1;
    uint8_t default_human_substitutions = 1;
    uint8_t pitcher_warmup_rule = 1;
    uint8_t show_player_photos = 1;
    uint8_t show_field_header = 1;
    uint8_t game_sound = 1;
    uint8_t ball_animation = 1;
    uint8_t big_pbp_box = 0;
    uint8_t short_pbp = 0;
    uint8_t hide_announcer_picture = 0;
    uint8_t simulate_world_in_background = 1;
    uint8_t auto_screen_layout = 1;
    uint8_t pause_after_each_play = 1;
    uint8_t confirm_substitutions = 1;
    uint8_t one_pitch_default = 0;
    uint8_t toolbar_collapsed = 0;
    int32_t pbp_font_size = 0;              // -4, -2, 0, 2, 4 or 8
    int32_t pbp_speed = 2;                  // 0 very fast .. 4 very slow, 5 custom, 6 instant
    int32_t pbp_delay_per_character = 1;    // 1: the delay is per character, 0 per line
    int32_t pbp_delay_ms = 30;
    int32_t ratings_scout = -1;             // a coach id; -1 the scouting agency
    int16_t widget_x[LOCAL_USER_WIDGET_SLOTS] = {};
    int16_t widget_y[LOCAL_USER_WIDGET_SLOTS] = {};
    int16_t widget_size[LOCAL_USER_WIDGET_SLOTS] = {};
    int16_t field_alignment = 1;
    bool show_announcer_picture() const { return hide_announcer_picture == 0; }

    // ---- since version 3. The in-game sound is game_sound above; the
    // new-game start request lives only in the running program.
    uint8_t auto_play_shows_standings = 1;   // auto-play shows standings and leaderboards
    uint8_t show_rating_bars = 1;     // "Player Rating Bars"
    uint8_t use_page_selectors = 0;   // "Player / Coaches Lists": 0 scroll bars, 1 page selectors
    int16_t icon_bar_position = 0;   // 0 right, 1 left, 2 bottom
    uint8_t show_start_dialog = 1;   // the getting-started dialog at start
    int32_t historical_season = 1977;
    uint8_t always_open_wizard = 1;
    uint8_t single_season_replay = 0;

private:
    bool read_display_fields(DATA_DEVICE *device);
    bool write_display_fields(DATA_DEVICE *device) const;
    bool read_game_screen_fields(DATA_DEVICE *device);
    bool write_game_screen_fields(DATA_DEVICE *device) const;
    void set_game_screen_defaults();
};

// Widgets 1..12 hidden at (36 i, 36 i); then the field (1) at (382, 0) size
// 1, the play-by-play (2) at (382, 505), 3 at (0, 0), 4 at (0, 120), 6 at
// (0, 355) and 7 at (0, 505), each of these size 0.
void reset_widget_layout(LOCAL_USER *user);
// The play-by-play delay from its speed: 5 (custom) keeps pbp_delay_ms, 6
// (instant) sets 0; otherwise speed x 15 + 5 per character, speed x 400 +
// 200 per line.
void update_pbp_delay(LOCAL_USER *user);
