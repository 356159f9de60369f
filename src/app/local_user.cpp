// local_user.cpp - the local user record and "user.dat".
#include "app/local_user.h"

#include <string>

#include "app/app_state.h"
#include "app/replaced_file.h"
#include "app/stats_choices.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

// Sets the defaults of the user record, turns the record into its stream form and back, and keeps
// it in a file. Loading sets the defaults, then lets read overwrite them group by group as far as
// the stored version goes, and a failure on the way puts all defaults back. Saving runs the other
// way and stores every group at the current version. The read and write functions come in pairs
// that must name the same fields in the same order, because the stream has no field names. Two
// free functions adjust the widget and play-by-play fields of a record passed to them.
void LOCAL_USER::set_defaults()
{
    first_name = "Jim";
    last_name = "Smith";
    nation_id = 0;
    birth_date = CALENDAR_DATE();
    birth_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1977), CALENDAR_DAY(15));
    set_game_screen_defaults();
    // A new user starts the statistics pages on their first choices.
    reset_stats_choices();
}

// The constructor reaches this through set_defaults, after the member initialisers in the class
// have run, so a value set here wins over the one in the header. A changed default belongs in both
// places.
void LOCAL_USER::set_game_screen_defaults()
{
    default_human_offense = default_human_defense = default_human_baserunning = 1;
    default_human_pitching = default_human_substitutions = 1;
    pitcher_warmup_rule = show_player_photos = show_field_header = game_sound = 1;
    ball_animation = 1;
    big_pbp_box = short_pbp = hide_announcer_picture = 0;
    simulate_world_in_background = auto_screen_layout = pause_after_each_play = 1;
    confirm_substitutions = 1;
    one_pitch_default = toolbar_collapsed = 0;
    pbp_font_size = 0;
    pbp_speed = 2;
    pbp_delay_per_character = 1;
    pbp_delay_ms = 30;
    ratings_scout = -1;
    field_alignment = 1;
    reset_widget_layout(this);
    auto_play_shows_standings = show_rating_bars = 1;
    use_page_selectors = 0;
    icon_bar_position = 0;
    show_start_dialog = 1;
    historical_season = 1977;
    always_open_wizard = 1;
    single_season_replay = 0;
}

// The chain stops at the first failed get and leaves the later fields as they were; read then
// resets the whole record. The types fix the layout: these eight fields take 12 bytes, and
// widening one would shift those behind it.
bool LOCAL_USER::read_display_fields(DATA_DEVICE *device)
{
    return device->get_uint8(&auto_play_shows_standings) && device->get_uint8(&show_rating_bars)
           && device->get_uint8(&use_page_selectors) && device->get_int16(&icon_bar_position)
           && device->get_uint8(&show_start_dialog) && device->get_int32(&historical_season)
           && device->get_uint8(&always_open_wizard) && device->get_uint8(&single_season_replay);
}

bool LOCAL_USER::write_display_fields(DATA_DEVICE *device) const
{
    return device->put_uint8(auto_play_shows_standings) && device->put_uint8(show_rating_bars)
           && device->put_uint8(use_page_selectors) && device->put_int16(icon_bar_position)
           && device->put_uint8(show_start_dialog) && device->put_int32(historical_season)
           && device->put_uint8(always_open_wizard) && device->put_uint8(single_season_replay);
}

// The order on disk; a new field of a later version goes after these.
bool LOCAL_USER::read_game_screen_fields(DATA_DEVICE *device)
{
    // Pointers let one loop fill fields of the same type. The table order is the disk order, so an
    // entry may only move together with its partner in write_game_screen_fields and never for
    // files already stored.
    uint8_t *bytes[] = {&default_human_offense, &default_human_defense,
                        &default_human_baserunning, &default_human_pitching,
                        &default_human_substitutions, &pitcher_warmup_rule, &show_player_photos,
                        &show_field_header, &game_sound, &ball_animation, &big_pbp_box, &short_pbp,
                        &hide_announcer_picture, &simulate_world_in_background,
                        &auto_screen_layout, &pause_after_each_play, &confirm_substitutions,
                        &one_pitch_default, &toolbar_collapsed};
    int32_t *numbers[] = {&pbp_font_size, &pbp_speed, &pbp_delay_per_character, &pbp_delay_ms,
                          &ratings_scout};
    for (uint8_t *value : bytes)
        if (!device->get_uint8(value))
            return false;
    for (int32_t *value : numbers)
        if (!device->get_int32(value))
            return false;
    // Each table is stored whole: 13 x values, then 13 y values, then 13 sizes, not three values
    // per widget. With 19 single bytes and five int32 before them and the alignment after, the
    // group takes 19 + 20 + 78 + 2 = 119 bytes. Changing LOCAL_USER_WIDGET_SLOTS changes that
    // layout.
    for (int16_t *table : {widget_x, widget_y, widget_size})
        for (int i = 0; i < LOCAL_USER_WIDGET_SLOTS; ++i)
            if (!device->get_int16(&table[i]))
                return false;
    return device->get_int16(&field_alignment);
}

bool LOCAL_USER::write_game_screen_fields(DATA_DEVICE *device) const
{
    // Two swapped entries would still compile, since all are uint8_t, and would exchange two
    // settings on the next load.
    const uint8_t bytes[] = {default_human_offense, default_human_defense,
                             default_human_baserunning, default_human_pitching,
                             default_human_substitutions, pitcher_warmup_rule, show_player_photos,
                             show_field_header, game_sound, ball_animation, big_pbp_box, short_pbp,
                             hide_announcer_picture, simulate_world_in_background,
                             auto_screen_layout, pause_after_each_play, confirm_substitutions,
                             one_pitch_default, toolbar_collapsed};
    const int32_t numbers[] = {pbp_font_size, pbp_speed, pbp_delay_per_character, pbp_delay_ms,
                               ratings_scout};
    for (uint8_t value : bytes)
        if (!device->put_uint8(value))
            return false;
    for (int32_t value : numbers)
        if (!device->put_int32(value))
            return false;
    for (const int16_t *table : {widget_x, widget_y, widget_size})
        for (int i = 0; i < LOCAL_USER_WIDGET_SLOTS; ++i)
            if (!device->put_int16(table[i]))
                return false;
    return device->put_int16(field_alignment);
}

bool LOCAL_USER::read(DATA_DEVICE *device)
{
    uint8_t byte_order = 0;
    int32_t version = 0;
    bool ok = device->get_uint8(&byte_order);
    // The single order byte reads the same either way, but the version after it does not, so
    // swapping has to be settled before the first int32.
    device->swap_bytes = byte_order != 0;
    // There is no upper limit: a version 4 record passes, its known fields are read and the bytes
    // behind them are left unread.
    ok = ok && device->get_int32(&version) && version >= 1;
    ok = ok && first_name.get_from_data_device(device) && last_name.get_from_data_device(device)
         && device->get_int32(&nation_id) && birth_date.get_from_data_device(device);
    // A version 1 record skips both groups, a version 2 record only the display group. Skipped
    // fields keep what the object held before, which is why load sets the defaults first.
    ok = ok && (version < LOCAL_USER_VERSION_GAME_SCREEN || read_game_screen_fields(device));
    ok = ok && (version < LOCAL_USER_VERSION_DISPLAY || read_display_fields(device));
    // Some fields may already hold stored values when a later get fails, so the whole record is
    // reset rather than left half read.
    if (!ok)
        set_defaults();
    return ok;
}

bool LOCAL_USER::write(DATA_DEVICE *device) const
{
    // The stream calls take non-const records; writing changes neither.
    LOCAL_USER copy(*this);
    // Has to agree with the 0 written as order byte, even when the device swapped values before.
    device->swap_bytes = false;
    return device->put_uint8(0) && device->put_int32(LOCAL_USER_VERSION)
           && copy.first_name.put_to_data_device(device)
           && copy.last_name.put_to_data_device(device) && device->put_int32(nation_id)
           && copy.birth_date.put_to_data_device(device) && write_game_screen_fields(device)
           && write_display_fields(device);
}

bool LOCAL_USER::load(const FOLDER &folder)
{
    // Comes before everything else, as the missing-file return, a file that cannot be opened and
    // an older version all rely on it.
    set_defaults();
    if (!folder.file_exists(LOCAL_USER_FILE_NAME))
        return true;
    DATA_FILE file;
    // The result of the open is kept apart from that of the read, so the log line can tell a file
    // that cannot be opened from one with bad content.
    const bool opened = file.open(folder, LOCAL_USER_FILE_NAME, DATA_FILE_READ, 0);
    const bool ok = opened && read(&file);
    // Closed before move_file below, since an open file can block its own renaming on some
    // platforms.
    file.close();
    if (ok)
        return true;
    std::string line = std::string("LOCAL_USER::load - ") + folder.file_path(LOCAL_USER_FILE_NAME)
                       + (opened ? " is damaged or cut short" : " cannot be opened");
    // The log line mentions the kept copy only when the move worked; a failed move does not change
    // the answer.
    if (folder.move_file(LOCAL_USER_FILE_NAME, folder, LOCAL_USER_BAD_FILE_NAME))
        line += "; kept as " "user.dat.bad";
    line += "; the defaults are used.\n";
    append_to_pending_log_text(line.c_str());
    return false;
}

bool LOCAL_USER::save(const FOLDER &folder) const
{
    return write_replacing_file(folder, LOCAL_USER_FILE_NAME,
                                [this](DATA_DEVICE *device) { return write(device); });
}

bool LOCAL_USER::load()
{
    return load(app_settings_folder());
}

bool LOCAL_USER::save() const
{
    return save(app_settings_folder());
}

void reset_widget_layout(LOCAL_USER *user)
{
    // Starts at 1: slot 0 belongs to no widget and keeps its values, though it is stored with the
    // others.
    for (int i = 1; i < LOCAL_USER_WIDGET_SLOTS; ++i) {
        user->widget_x[i] = user->widget_y[i] = static_cast<int16_t>(36 * i);
        user->widget_size[i] = -1;   // hidden
    }
    struct PLACE {
        int widget, x, y, size;
    };
    // Widgets 5 and 8 to 12 are not listed and so stay hidden at their diagonal places, widget 5
    // at (180, 180). The widget number is used directly as index and must stay below
    // LOCAL_USER_WIDGET_SLOTS.
    constexpr PLACE shown[] = {{1, 382, 0, 1}, {2, 382, 505, 0}, {3, 0, 0, 0},
                               {4, 0, 120, 0}, {6, 0, 355, 0},   {7, 0, 505, 0}};
    for (const PLACE &place : shown) {
        user->widget_x[place.widget] = static_cast<int16_t>(place.x);
        user->widget_y[place.widget] = static_cast<int16_t>(place.y);
        user->widget_size[place.widget] = static_cast<int16_t>(place.size);
    }
}

void update_pbp_delay(LOCAL_USER *user)
{
    if (user->pbp_speed == 5)
        return;
    // Speed 6 is tested before the formulas, which would give it 95 ms per character. Speed 2
    // gives 35 ms per character or 1000 ms per line, speed 0 gives 5 or 200.
    if (user->pbp_speed == 6)
        user->pbp_delay_ms = 0;
    else if (user->pbp_delay_per_character)
        user->pbp_delay_ms = user->pbp_speed * 15 + 5;
    else
        user->pbp_delay_ms = user->pbp_speed * 400 + 200;
}

bool LOCAL_USER::same_as(const LOCAL_USER &other) const
{
    // Only the person is compared. Records with different preferences still count as the same, so
    // this cannot tell whether a record needs saving.
    return first_name.equals(other.first_name) && last_name.equals(other.last_name)
           && nation_id == other.nation_id && birth_date.same_day(other.birth_date);
}
