// world_io.cpp - the world record's stored form: the record versions it
// carries, its settings, and the order of its sections.
#include "model/world/world.h"

#include <type_traits>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/links/news.h"
#include "model/world/continent.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "model/world/world_io.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

// Field order on disk: the prologue (date, start year, record version,
// record version table, reserved words, pass key), then the settings and
// the list sections interleaved in the order of the version that added
// them. The settings run as one list of fields that the reader and the
// writer share; a field added in version n is read only when the record's
// version is n or later, and the writer, at the current version, writes
// every field. Fields that older versions carried and this one dropped are
// read and discarded only in those versions.

namespace {

// Thirteen words of four bytes make 52 bytes after the version table, in records from version 5
// on. read_prologue skips them and write_prologue writes them, so a change here moves the pass key
// and everything behind it.
constexpr int32_t RESERVED_WORD_COUNT = 13;
// These bytes stand after archive_html_reports in records below version 5 only;
// move_display_settings steps over them there.
constexpr int32_t OLD_SETTING_BYTES_BELOW_5 = 9;
constexpr int32_t OLD_AUTOMATOR_BYTES_BELOW_5 = 13;
// One old transfer block is this many texts followed by ten plain bytes; skip_old_transfer_block
// takes them in that order.
constexpr int32_t OLD_TRANSFER_BLOCK_TEXTS = 6;
constexpr int32_t FIRST_AUTOMATOR_OPTIONS = 9;   // the tenth came later

// Kept for the whole program, not in a WORLD. move_calendar_settings stores it with the world from
// version 19 on; a record below 19 leaves the value that was set before the load.
int32_t selected_league_id = 0;

// ---- Moves that differ between the directions.

bool move_scrambled(STORED_FIELD_READER &read, WORLD &w, VOND_STRING &text)
{
    // The text arrives in its scrambled form and is turned back in place, so the world holds the
    // plain text only after the read has succeeded.
    if (!read(text))
        return false;
    w.scrambled_forms.unscramble(&text);
    return true;
}

// The scrambled form is built in a string of its own, so the world's text is still plain after a
// save. Both overloads must be declared above the setting templates, which pick one by the type of
// their move object.
bool move_scrambled(STORED_FIELD_WRITER &write, WORLD &w, VOND_STRING &text)
{
    VOND_STRING scrambled = w.scrambled_forms.scramble(text);
    return write(scrambled);
}

// A setting kept wider than it is stored: the reader widens the stored
// value, the writer narrows a copy and leaves the setting as it is.
template <typename STORED, typename MOVE, typename VALUE> bool move_as(MOVE &move, VALUE &value)
{
    // When reading, this first value is only a placeholder that move overwrites. When writing, it
    // is what goes to disk, so the setting must fit the stored type: as uint8_t, 200 reads back as
    // 200, but 300 would be stored as 44.
    STORED stored = static_cast<STORED>(value);
    if (!move(stored))
        return false;
    // The comparison is with the exact type. Called with a const or derived reader, this branch
    // would be compiled out, and the stored value would be consumed without reaching the setting.
    if constexpr (std::is_same_v<MOVE, STORED_FIELD_READER>)
        value = static_cast<VALUE>(stored);
    return true;
}

// For settings held as int32_t but stored in one unsigned byte; values from 0 to 255 survive a
// save and load.
template <typename MOVE> bool move_as_uint8(MOVE &move, int32_t &value)
{
    return move_as<uint8_t>(move, value);
}

// The signed counterpart, for values from -128 to 127, so a negative mode can be stored too.
template <typename MOVE> bool move_as_int8(MOVE &move, int32_t &value)
{
    return move_as<int8_t>(move, value);
}

// Year, month, day; a date that cannot be stays unset.
bool move_short_date(STORED_FIELD_READER &read, CALENDAR_DATE &date)
{
    // The parts are read into locals first, so a record that ends in the middle of a date leaves
    // the world's old date untouched.
    int16_t year = 0;
    int8_t month = 0;
    int8_t day = 0;
    if (!(read(year) && read(month) && read(day)))
        return false;
    // The date is reset before set_date gets the stored parts; nothing of an earlier date can then
    // remain beside a stored one that is not accepted.
    date = CALENDAR_DATE();
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return true;
}

bool move_short_date(STORED_FIELD_WRITER &write, CALENDAR_DATE &date)
{
    // The widths and the order must match the reader's: a 16-bit year, then month and day in 8
    // bits each, four bytes in all.
    int16_t year = date.year;
    int8_t month = date.month;
    int8_t day = date.day;
    return write(year) && write(month) && write(day);
}

// Fields of older versions, read and dropped; never reached when writing.
template <typename MOVE> bool skip_texts(MOVE &move, int count)
{
    // Texts differ in length, so each one has to be read to find where the next field begins; a
    // fixed number of bytes could not be skipped instead.
    for (int i = 0; i < count; ++i) {
        VOND_STRING ignored;
        if (!move(ignored))
            return false;
    }
    return true;
}

template <typename MOVE> bool skip_old_transfer_block(MOVE &move)
{
    // Six texts, then 8 and 2 plain bytes. The && chain keeps that order and stops at the first
    // failure.
    return skip_texts(move, OLD_TRANSFER_BLOCK_TEXTS) && move.reserved(2 * 4) && move.reserved(2);
}

template <typename MOVE> bool skip_old_transfer_settings(MOVE &move, int version)
{
    // The caller comes here only for versions 18 to 24. Versions 18 to 20 hold two blocks and a
    // closing text, 13 texts and 20 bytes; versions 21 to 24 hold three blocks, 19 texts and 30
    // bytes.
    return skip_old_transfer_block(move) && skip_old_transfer_block(move)
        && (version < WORLD_VERSION_THIRD_TRANSFER_BLOCK || skip_old_transfer_block(move))
        && skip_texts(move, 1);
}

// ---- The settings, in stored order (rows 7 to 46, 63 to 69, 72 to 79, 83
// to 85 and 87 to 92 of the record).

template <typename MOVE> bool move_general_settings(MOVE &move, WORLD &w, int version)
{
    // The chain is the disk layout, so the order of its terms must not change. "version < N ||
    // move(x)" takes a field from version N on, and "version >= N || skip" drops one that ended at
    // N. A field passed over keeps the value the world already had. A version 41 record, for
    // example, has the online name, key and id, then four dropped bytes, then the league file name
    // and address; a version 37 record has only the name of these.
    return move(w.commish_pass) && move(w.use_scouts) && move(w.use_coaches)
        && move(w.batter_development_speed) && move(w.batter_aging_speed) && move(w.pitcher_development_speed)
        && move(w.pitcher_aging_speed) && move(w.financial_coefficient)
        && (version >= WORLD_VERSION_HTML_AND_FTP_MODE || move.reserved(1))
        && move(w.injuries_enabled) && move(w.injury_frequency) && move(w.trading_preference)
        && move(w.trading_difficulty) && move(w.ai_trading_frequency)
        && (version >= WORLD_VERSION_NO_OLD_TRANSFER_FIELDS || (skip_texts(move, 3) && move.reserved(2 * 4)))
        && move(w.disable_player_development)
        && (version >= WORLD_VERSION_NO_OLD_TRANSFER_FIELDS || skip_texts(move, 1))
        && move(w.online_league)
        && (version < WORLD_VERSION_ONLINE_WORLD
            || (move(w.online_world_registered) && move_scrambled(move, w, w.online_world_name)))
        && (version < WORLD_VERSION_ONLINE_WORLD_KEY || move_scrambled(move, w, w.online_world_key))
        && (version < WORLD_VERSION_ONLINE_WORLD_ID || move(w.online_world_id))
        && (version < WORLD_VERSION_OLD_ONLINE_VALUE || version >= WORLD_VERSION_NO_OLD_ONLINE_VALUE
            || move.reserved(4))
        && (version < WORLD_VERSION_ONLINE_LEAGUE_FILES
            || (move(w.online_league_file_name) && move(w.online_league_files_url)))
        && move(w.position_player_fatigue);
}

template <typename MOVE> bool move_display_settings(MOVE &move, WORLD &w, int version)
{
    // Several settings are stored narrower than they are held: the picture settings as unsigned
    // bytes, the facegen modes as signed bytes, the backup time in 32 bits. Records below version
    // 18 carry two dropped texts here, one after hidden_players and one after auto_play_confirmed;
    // records below 5 have nine more bytes between them.
    return move(w.player_ratings_scale) && move(w.potential_ratings_scale) && move(w.coach_ratings_scale)
        && move(w.save_box_scores_from) && move(w.save_game_logs_from) && move(w.auto_save)
        && move(w.hidden_players)
        && (version >= WORLD_VERSION_NO_OLD_TRANSFER_FIELDS || skip_texts(move, 1))
        && move(w.personality_ratings) && move(w.delete_never_majors) && move(w.current_manager_id)
        && move(w.lineup_selection) && move(w.overall_rating_display) && move(w.eval_current_year_weight)
        && move(w.eval_previous_year_weight) && move(w.eval_two_years_ago_weight) && move(w.eval_ratings_weight)
        && move(w.historical_weaken_hitters_ab) && move(w.historical_adjust_hitters_ab)
        && move(w.historical_weaken_pitchers_ip) && move(w.historical_adjust_pitchers_ip)
        && move(w.historical_draft_pool) && move(w.morale_system) && move(w.keep_career_splits)
        && move(w.keep_career_fielding) && move(w.keep_career_postseason)
        && move_as_uint8(move, w.player_pictures_for) && move_as_uint8(move, w.create_player_pictures)
        && move_as_uint8(move, w.update_player_pictures) && move_as_uint8(move, w.coach_pictures_for)
        && move(w.db_monthly_dump_csv) && move(w.db_monthly_dump_access) && move(w.db_monthly_dump_mysql)
        && move(w.db_yearly_dump_csv) && move(w.db_yearly_dump_access) && move(w.db_yearly_dump_mysql)
        && move(w.archive_html_reports)
        && (version >= WORLD_VERSION_VERSION_TABLE || move.reserved(OLD_SETTING_BYTES_BELOW_5))
        && move(w.other_ratings_scale) && move(w.auto_play_confirmed)
        && (version >= WORLD_VERSION_NO_OLD_TRANSFER_FIELDS || skip_texts(move, 1))
        && move(w.keep_news_logs) && move(w.keep_injury_logs) && move(w.keep_transaction_logs)
        && move(w.show_ratings_above_max) && move_as_int8(move, w.facegen_color_mode)
        && (version < WORLD_VERSION_BACKGROUND_MODE || move_as_int8(move, w.facegen_background_mode))
        && (version < WORLD_VERSION_BACKUP_TIME || move_as<int32_t>(move, w.last_backup_time))
        && (version < WORLD_VERSION_WORLD_DATES
            || (move_short_date(move, w.world_date_a) && move_short_date(move, w.world_date_b)));
}

template <typename MOVE> bool move_automator_settings(MOVE &move, WORLD &w, int version)
{
    // These four fields stand in records of every version, so they are moved before any version is
    // looked at.
    if (!(move(w.overall_vs_all_players) && move(w.spare_player_option) && move(w.talent_change_randomness)
          && move(w.top_prospect_list)))
        return false;
    // The automator block came whole with version 6. Only nine of its options belong here; the
    // tenth was added in version 17 and is stored with the calendar settings.
    if (version >= WORLD_VERSION_AUTOMATOR) {
        for (int i = 0; i < FIRST_AUTOMATOR_OPTIONS; ++i)
            if (!move(w.automator_options[i]))
                return false;
        if (!(move(w.automator_numbers[0]) && move(w.automator_numbers[1]) && move(w.team_files_after_import)))
            return false;
        // This date joined in version 66 but stands in the middle of the record, right after the
        // version 6 fields. Its version test is what lets older records go straight on to the
        // suspension settings.
        if (version >= WORLD_VERSION_LAST_SIM_EMAIL_DATE && !move(w.last_sim_email_date))
            return false;
    }
    // no_beard_share is in every version and closes this group. The beard styles come next in the
    // record, and read_world_beard_styles works from this share when no styles are stored.
    return (version < WORLD_VERSION_SUSPENSIONS
            || (move(w.suspensions_enabled) && move(w.drug_suspensions_enabled)))
        && (version < WORLD_VERSION_REPLAYS_FROM || move(w.save_replays_from))
        && (version < WORLD_VERSION_SCOUTING_ACCURACY || move(w.scouting_accuracy))
        && (version >= WORLD_VERSION_VERSION_TABLE || move.reserved(OLD_AUTOMATOR_BYTES_BELOW_5))
        && move(w.no_beard_share);
}

template <typename MOVE> bool move_calendar_settings(MOVE &move, WORLD &w, int version)
{
    // The move object needs a variable it can fill, so it gets a copy of the selected league. If
    // the read stops before this field, the copy still holds the old id and putting it back below
    // changes nothing.
    int32_t league_id = selected_league_id;
    // The old transfer settings occupy this place only in versions 18 to 24, between the tenth
    // automator option and the selected league. Both bounds are needed, since neither older nor
    // newer records have them.
    const bool moved = (version < WORLD_VERSION_REFERENCE_DATE || move(w.reference_date))
        && (version < WORLD_VERSION_TENTH_AUTOMATOR_OPTION || move(w.automator_options[FIRST_AUTOMATOR_OPTIONS]))
        && (version < WORLD_VERSION_NO_OLD_TRANSFER_FIELDS || version >= WORLD_VERSION_NO_OLD_TRANSFER_SETTINGS
            || skip_old_transfer_settings(move, version))
        && (version < WORLD_VERSION_SELECTED_LEAGUE || move(league_id))
        && (version < WORLD_VERSION_OVERALL_BY_AI || move(w.overall_by_ai_evaluation))
        && (version < WORLD_VERSION_HTML_AND_FTP_MODE
            || (move(w.prefer_html) && move_as_int8(move, w.force_ftp_mode)))
        && (version < WORLD_VERSION_JUST_CREATED || move(w.just_created));
    // Without this test the result would be the same for old records, as the copy is then
    // unchanged; when writing, the id just stored is put back.
    if (version >= WORLD_VERSION_SELECTED_LEAGUE)
        selected_league_id = league_id;
    return moved;
}

template <typename MOVE> bool move_online_league_settings(MOVE &move, WORLD &w, int version)
{
    // The dropped text after the two addresses exists only in versions 31 to 36. The league name
    // before them came later, in version 36, so a version 33 record begins here with the injury
    // switch and the addresses, then that text.
    return (version < WORLD_VERSION_HIDE_INJURY_RATING || move(w.hide_injury_rating))
        && (version < WORLD_VERSION_ONLINE_WORLD || move(w.online_league_name))
        && (version < WORLD_VERSION_ONLINE_LEAGUE_URLS
            || (move(w.online_league_logo_url) && move(w.online_league_website_url)))
        && (version < WORLD_VERSION_ONLINE_LEAGUE_URLS || version >= WORLD_VERSION_NO_OLD_ONLINE_TEXT
            || skip_texts(move, 1))
        && (version < WORLD_VERSION_WORLD_ID || move(w.show_potential_below_actual))
        && (version < WORLD_VERSION_ONLINE_LEAGUE_DETAILS
            || (move(w.online_league_format) && move(w.online_league_players)
                && move(w.online_league_export_deadlines) && move(w.online_league_description)
                && move(w.online_runs_per_week) && move(w.online_game_days_per_sim)))
        && (version < WORLD_VERSION_GM_REQUESTS || move(w.open_for_gm_requests));
}

template <typename MOVE> bool move_upload_settings(MOVE &move, WORLD &w, int version)
{
    // world_id is stored scrambled, like the online name and key, and comes back as plain text.
    // Below version 45 the world keeps the id it had before the read.
    return (version < WORLD_VERSION_REPORT_UPLOAD_MODE || move(w.report_upload_mode))
        && (version < WORLD_VERSION_WORLD_ID || move_scrambled(move, w, w.world_id))
        && (version < WORLD_VERSION_DELAYED_DIAGNOSIS || move(w.delayed_injury_diagnosis));
}

template <typename MOVE> bool move_broadcast_settings(MOVE &move, WORLD &w, int version)
{
    // The last settings of the record; nothing is read after them. A new field appended here with
    // its own version test leaves the layout of all older records as it is.
    return (version < WORLD_VERSION_SUSPENSION_FREQUENCY || move(w.suspension_frequency))
        && (version < WORLD_VERSION_PRESEASON_PREDICTIONS || move(w.preseason_predictions))
        && (version < WORLD_VERSION_BROADCAST
            || (move(w.rts_broadcast) && move(w.broadcast_interval) && move(w.broadcast_box_scores)
                && move(w.broadcast_game_logs)))
        && (version < WORLD_VERSION_BROADCAST_PATH || move(w.broadcast_target_path))
        && (version < WORLD_VERSION_HUMANS_CANNOT_BE_FIRED || move(w.humans_cannot_be_fired));
}

// ---- What each direction does beside the fields.

RATING_SCALE as_rating_scale(uint8_t scale)
{
    return static_cast<RATING_SCALE>(scale);
}

// Both directions leave the world's scales in force for the value styles.
void publish_rating_scales(const WORLD &w)
{
    // rating_scales is shared by the whole program, so the world read or written last decides the
    // scales in force, also when that read or write failed.
    rating_scales.actual = as_rating_scale(w.player_ratings_scale);
    rating_scales.potential = as_rating_scale(w.potential_ratings_scale);
    rating_scales.coach_scout = as_rating_scale(w.coach_ratings_scale);
    rating_scales.other = as_rating_scale(w.other_ratings_scale);
}

// Runs straight after the first three groups of settings, before their result is checked, so it
// also works on a world that was only partly read.
void complete_read_settings(WORLD &w)
{
    // A registered online world passes its stored league file name and address on to the download
    // settings, with FTP switched off. For other worlds the download settings are left alone.
    if (w.online_world_registered) {
        w.league_file_download.league_file_name.assign(w.online_league_file_name);
        w.league_file_download.url.assign(w.online_league_files_url);
        w.league_file_download.use_ftp = 0;
    }
    // Only modes 1 and 2 are accepted. Anything else becomes 2, including a value left in the
    // world by a record below version 61, which stores no mode.
    if (w.facegen_background_mode != 1 && w.facegen_background_mode != 2)
        w.facegen_background_mode = 2;
    // Zero is read as not set and becomes 100, so a randomness of 0 does not survive a save and
    // load.
    if (w.talent_change_randomness == 0)
        w.talent_change_randomness = 100;
    publish_rating_scales(w);
}

// The four weights of the AI's player evaluation always share 100.
void normalise_evaluation_weights(WORLD &w)
{
    // Pointers, not copies, so that the loop at the end writes the scaled weights into the world
    // itself.
    uint8_t *weights[] = {&w.eval_current_year_weight, &w.eval_previous_year_weight,
                          &w.eval_two_years_ago_weight, &w.eval_ratings_weight};
    // An int is needed, as four bytes can add up to 1020.
    int sum = 0;
    for (const uint8_t *weight : weights)
        sum += *weight;
    if (sum == 100)
        return;
    // With no weight at all there is nothing to scale and the division below would be by zero, so
    // a fixed split of 50, 15, 5 and 30 is used.
    if (sum == 0) {
        w.eval_current_year_weight = 50;
        w.eval_previous_year_weight = 15;
        w.eval_two_years_ago_weight = 5;
        w.eval_ratings_weight = 30;
        return;
    }
    // Each weight is scaled and rounded by itself. Weights of 60, 60, 40 and 40 add up to 200 and
    // become 30, 30, 20 and 20.
    for (uint8_t *weight : weights)
        *weight = static_cast<uint8_t>(round_to_int(*weight * 100.0 / sum));
}

// The key has three stored forms: as it is below version 12, enciphered in versions 12 and 13, and
// scrambled from 14 on.
bool read_pass_key(WORLD &w, DATA_DEVICE *device, int version)
{
    if (!device->get_client(&w.pass_key))
        return false;
    // The newest form is tested first, because a version 14 record would also pass the test for
    // 12. An empty key of version 12 or 13 is left empty and not deciphered.
    if (version >= WORLD_VERSION_SCRAMBLED_PASS_KEY)
        w.scrambled_forms.unscramble(&w.pass_key);
    else if (version >= WORLD_VERSION_CIPHERED_PASS_KEY && !w.pass_key.is_empty())
        w.pass_key = UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(LEGACY_WORLD_PASS_KEY_SETTING),
                                                             w.pass_key.c_str());
    return true;
}

bool read_prologue(WORLD &w, DATA_DEVICE *device, int *version)
{
    int32_t stored_version = 0;
    // The record version is only the third field, so the date and the start year before it have to
    // be read the same way for every version.
    if (!(device->get_client(&w.current_date) && device->get_int32(&w.start_year)
          && device->get_int32(&stored_version)))
        return false;
    w.date_at_load = w.current_date;
    // A later record is refused before the program's record versions are touched, so those still
    // describe the world read or written before.
    if (stored_version > CURRENT_WORLD_RECORD_VERSION) {
        VOND_STRING detail(stored_version);
        silent_error_msg("The world was written by a later version and cannot be read; record version",
                         detail.c_str());
        // No device call has failed at this point, so the failure is marked by hand.
        device->failed = true;
        return false;
    }
    *version = stored_version;
    // The versions are put in place here, ahead of the nested records, because they are kept for
    // the program and not handed to each record's reader.
    set_world_record_version(stored_version);
    set_world_legacy_format(stored_version < WORLD_VERSION_LEGACY_BELOW);
    // Records below version 5 have no table and no reserved words; every kind then counts as
    // version 1 and the pass key follows directly.
    if (stored_version < WORLD_VERSION_VERSION_TABLE) {
        set_every_record_version(1);
    } else {
        // The table stores neither a count nor the kinds: the position is the kind, starting from
        // 1. Both directions must therefore agree on RECORD_KIND_COUNT and on the numbers of the
        // kinds.
        for (int row = 1; row <= RECORD_KIND_COUNT; ++row) {
            int32_t slot = 0;
            if (!device->get_int32(&slot))
                return false;
            // This is only the first value for some kinds: from version 35 on, the geography and
            // school lists store a version of their own, which replaces it.
            set_record_version(static_cast<RECORD_KIND>(row), slot);
        }
        STORED_FIELD_READER read(device);
        if (!read.reserved(RESERVED_WORD_COUNT * 4))
            return false;
    }
    return read_pass_key(w, device, stored_version);
}

bool write_prologue(WORLD &w, DATA_DEVICE *device)
{
    if (!(device->put_client(&w.current_date) && device->put_int32(w.start_year)
          && device->put_int32(CURRENT_WORLD_RECORD_VERSION)))
        return false;
    // Saving also moves the versions in memory to the current ones, so a world loaded from an old
    // record has its nested records written under the current numbers.
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    for (int row = 1; row <= RECORD_KIND_COUNT; ++row) {
        const RECORD_KIND kind = static_cast<RECORD_KIND>(row);
        if (!device->put_int32(current_record_version(kind)))
            return false;
        set_record_version(kind, current_record_version(kind));
    }
    STORED_FIELD_WRITER write(device);
    // The key goes out scrambled, the form read_pass_key expects from version 14 on; the order,
    // reserved words and then key, is the reader's.
    return write.reserved(RESERVED_WORD_COUNT * 4) && move_scrambled(write, w, w.pass_key);
}

// A record of version 43 carries nations whose languages and data the
// built-in table replaces.
void apply_version_43_repairs(WORLD &w)
{
    delete_cached_addons_list();
    const NATION *usa = w.get_nation(w.get_usa_nation_id());
    // The table is applied only if the USA is found and it or its continent carries language
    // shares. Without such a nation, or with neither set of shares, the nations stay as read.
    if (usa && (usa->language_shares || (usa->continent && usa->continent->language_shares)))
        w.apply_builtin_nation_table();
}

bool read_record(WORLD &w, DATA_DEVICE *device)
{
    // Set by read_prologue, and from then on it steers each version test of this load.
    int version = 0;
    if (!read_prologue(w, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    const bool settings_read = move_general_settings(read, w, version) && move_display_settings(read, w, version)
        && move_automator_settings(read, w, version);
    // Done before the result is checked and before any list is read, so the rating scales are
    // already in force for the nested readers and also after a failure.
    complete_read_settings(w);
    // The order is that of the record, and some steps rest on earlier ones: the beard styles need
    // no_beard_share, and the games need the leagues. The comma expression only makes the void
    // weight call fit the chain; it yields true and runs once the stories have been read.
    if (!(settings_read && read_world_beard_styles(w, device) && read_world_geography(w, device, version)
          && read_world_leagues_and_calendar(w, device, version) && move_calendar_settings(read, w, version)
          && read_world_schools(w, device, version) && move_online_league_settings(read, w, version)
          && read_world_stories(w, device, version) && (normalise_evaluation_weights(w), true)
          && move_upload_settings(read, w, version)
          && read_world_associations(w, device, version) && move_broadcast_settings(read, w, version)))
        return false;
    // Tested for exactly 43, and only after the last section, because the repair replaces data
    // that the geography section has just filled.
    if (version == WORLD_VERSION_BUILTIN_NATION_TABLE)
        apply_version_43_repairs(w);
    return true;
}

}   // namespace

int32_t get_selected_league_id()
{
    return selected_league_id;
}

// The id set here is what the next save of any world stores, since the writer takes it from this
// variable.
void set_selected_league_id(int32_t league_id)
{
    selected_league_id = league_id;
}

// The world is published for the nested readers only while it is read, and
// the storyline engine is let go on every exit, so a failed read leaves no
// pointer behind to a world or engine its owner deletes.
bool WORLD::get_from_data_device(DATA_DEVICE *device)
{
    WORLD_BEING_LOADED_SCOPE published(this);
    const bool read = read_record(*this, device);
    // The owner has to set the engine again before each further load or save: the story section of
    // a record from version 32 on fails without one.
    storyline_engine = nullptr;
    return read;
}

// Needs storyline_engine set beforehand, as write_world_stories fails on null, and clears it at
// the end, so a second save needs it set anew.
bool WORLD::put_to_data_device(DATA_DEVICE *device)
{
    const int version = CURRENT_WORLD_RECORD_VERSION;
    STORED_FIELD_WRITER write(device);
    // The sections must follow each other as in read_record. Unlike there, the evaluation weights
    // are written as they stand and get normalised only when the record is read.
    const bool written = write_prologue(*this, device) && move_general_settings(write, *this, version)
        && move_display_settings(write, *this, version) && move_automator_settings(write, *this, version)
        && write_world_beard_styles(device) && write_world_geography(*this, device)
        && write_world_leagues_and_calendar(*this, device) && move_calendar_settings(write, *this, version)
        && write_world_schools(*this, device) && move_online_league_settings(write, *this, version)
        && write_world_stories(*this, device) && move_upload_settings(write, *this, version)
        && write_world_associations(*this, device) && move_broadcast_settings(write, *this, version);
    publish_rating_scales(*this);
    storyline_engine = nullptr;
    return written;
}
