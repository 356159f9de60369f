// human_manager_io.cpp - the human manager's stored record and his block of
// a single-team file.
#include "model/people/human_manager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/people/stored_lists.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// Moves a human manager between memory and two byte layouts: the full stored record, steered by a
// version, and the block of a single-team file, moved without one. Each layout is one template run
// with either a reader or a writer, so the order of its chain is the byte order in both
// directions. Pieces whose form depends on direction or version are overload pairs, picked by the
// type of the first argument. Reading takes older versions through version checks; writing uses
// the current one. The first failed move ends the chain with false, and fields already read keep
// their new values.
constexpr int STORED_CONTROLS = 5;   // controls 0..4 in one run; 5 and 6 come later

const CIPHER_KEY &manager_data_key()
{
    return cipher_key_setting(MANAGER_DATA_KEY_SETTING);
}

// The manager key: enciphered with the manager-data key from version 4,
// plain before.
bool move_manager_key(STORED_FIELD_READER &read, VOND_STRING &key, int version)
{
    if (!read(key))
        return false;
    // An empty key is kept as read and not handed to the decryption.
    if (version >= MANAGER_VERSION_ENCIPHERED_KEY && !key.is_empty())
        key = UTILITY_FUNCTIONS::get_decrypted_string(manager_data_key(), key.text());
    return true;
}

bool move_manager_key(STORED_FIELD_WRITER &write, VOND_STRING &key, int)
{
    // The enciphered text goes into a local, so the key in memory stays plain after a save. The
    // version is ignored because a write always uses the newest form.
    VOND_STRING enciphered = UTILITY_FUNCTIONS::get_encrypted_string(manager_data_key(), key.c_str());
    return write(enciphered);
}

// The online user name, scrambled from version 12.
bool move_online_user_name(STORED_FIELD_READER &read, SCRAMBLED_FORMS &forms, VOND_STRING &name, int version)
{
    // A record older than this field has no bytes for it. Success without reading keeps the stream
    // in place and the name as it was; false would reject every such record.
    if (version < MANAGER_VERSION_ONLINE_USER_NAME)
        return true;
    if (!read(name))
        return false;
    if (version >= MANAGER_VERSION_SCRAMBLED_ONLINE_USER)
        forms.unscramble(&name);
    return true;
}

bool move_online_user_name(STORED_FIELD_WRITER &write, SCRAMBLED_FORMS &forms, VOND_STRING &name, int)
{
    VOND_STRING scrambled = forms.scramble(name);
    return write(scrambled);
}

// Decimal text to an id; anything that is not a number in range gives 0.
int32_t parse_user_id(const char *text)
{
    if (!text || !*text)
        return 0;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // turn a good number into 0.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text with no digits leaves end at the start, and "12x" stops at the x, so both give 0.
    // "3000000000" fits a 64-bit long but not an int32, and the range test catches it; where long
    // has 32 bits, errno does. A stored "0" gives the same result as a failure.
    if (errno != 0 || end == text || *end != 0 || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}

// The online user id: a plain int32 in version 11, its scrambled decimal
// text from version 12.
bool move_online_user_id(STORED_FIELD_READER &read, SCRAMBLED_FORMS &forms, int32_t &id, int version)
{
    if (version < MANAGER_VERSION_ONLINE_USER_ID)
        return true;
    if (version < MANAGER_VERSION_SCRAMBLED_ONLINE_USER)
        return read(id);
    VOND_STRING text;
    if (!read(text))
        return false;
    forms.unscramble(&text);
    // Text that does not parse is no read failure: the id becomes 0 and the rest of the record is
    // still read.
    id = parse_user_id(text.text());
    return true;
}

bool move_online_user_id(STORED_FIELD_WRITER &write, SCRAMBLED_FORMS &forms, int32_t &id, int)
{
    // The number becomes text before it is scrambled, the reverse of the reader, which unscrambles
    // first and parses after.
    VOND_STRING text = forms.scramble(VOND_STRING(static_cast<int>(id)));
    return write(text);
}

// The time zone: an int32 in version 14, a float from 15.
bool move_time_zone(STORED_FIELD_READER &, DATA_DEVICE *device, float &zone, int version)
{
    // The unnamed reader only selects this overload; the value itself comes straight from the
    // device, which the reader shares.
    if (version < MANAGER_VERSION_TIME_ZONE)
        return true;
    if (version >= MANAGER_VERSION_FLOAT_TIME_ZONE)
        return device->get_float(&zone);
    int32_t hours = 0;
    if (!device->get_int32(&hours))
        return false;
    // A stored -5 becomes -5.0, so the rest of the program deals with one type whatever the
    // record's age.
    zone = static_cast<float>(hours);
    return true;
}

bool move_time_zone(STORED_FIELD_WRITER &, DATA_DEVICE *device, float &zone, int)
{
    return device->put_float(zone);
}

// Team marks: each a date, then the team id.
bool move_team_marks(STORED_FIELD_READER &read, DATA_DEVICE *device, std::vector<TEAM_MARK> &marks)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    // Cleared only after the count has been read, so a failure there keeps the old marks. A
    // failure further on leaves the marks read up to that point.
    marks.clear();
    for (int32_t i = 0; i < count; ++i) {
        TEAM_MARK mark;
        if (!(read(mark.date) && read(mark.team_id)))
            return false;
        marks.push_back(mark);
    }
    return true;
}

bool move_team_marks(STORED_FIELD_WRITER &write, DATA_DEVICE *device, std::vector<TEAM_MARK> &marks)
{
    // The size is checked before the cast so that the count cannot wrap. An empty list is written
    // as a count of 0 with nothing after it.
    if (marks.size() > static_cast<size_t>(INT32_MAX) || !device->put_int32(static_cast<int32_t>(marks.size())))
        return false;
    for (TEAM_MARK &mark : marks)
        if (!(write(mark.date) && write(mark.team_id)))
            return false;
    return true;
}

// The manager's mail recipient entries, newest slot first. Deleted ones
// stay behind: a purged message's entry shares its message id with the
// message that took the slot since.
bool move_mail_recipients(STORED_FIELD_WRITER &write, DATA_DEVICE *device, DATABASE *mail, int32_t manager_id)
{
    // Gathered before anything is written, because the count must precede the entries and is known
    // only after the filter has run.
    std::vector<MESSAGE_RECIPIENT *> entries;
    // Without a mail table the index starts at -1, the loop does not run, and a count of 0 goes
    // out, so the block keeps its shape.
    for (int32_t i = mail ? mail->message_recipients.count() - 1 : -1; i >= 0; --i) {
        MESSAGE_RECIPIENT *entry = mail->message_recipients.get(i);
        if (entry && !entry->deleted && entry->human_manager_id == manager_id)
            entries.push_back(entry);
    }
    if (!device->put_int32(static_cast<int32_t>(entries.size())))
        return false;
    for (MESSAGE_RECIPIENT *entry : entries)
        if (!write(*entry))
            return false;
    return true;
}

// Each entry read takes the place of his entry for the same message; one
// that matches none is dropped, as all are without a table to go into.
bool move_mail_recipients(STORED_FIELD_READER &read, DATA_DEVICE *device, DATABASE *mail, int32_t manager_id)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        MESSAGE_RECIPIENT entry;
        // The entry is read in full even when it will be dropped; otherwise the next one would
        // start in the wrong place.
        if (!read(entry))
            return false;
        // The search uses the manager being loaded, not the manager id inside the entry that was
        // read.
        MESSAGE_RECIPIENT *kept = mail ? mail->find_message_recipient(entry.message_id, manager_id) : nullptr;
        if (!kept)
            continue;
        // The assignment below overwrites the whole entry, id included. The id belongs to this
        // table, not to the file, so it is saved here and put back.
        const int32_t slot_id = kept->id;
        *kept = entry;
        kept->id = slot_id;
        kept->human_manager_id = manager_id;
        // The copied entry can bring a deleted mark with it. The delete call comes last, when the
        // entry has its own id and manager again.
        if (kept->deleted)
            mail->delete_message_recipient(kept);
    }
    return true;
}

// The range is half open: 0 and STORED_CONTROLS move kinds 0 to 4. Callers keep end within
// MANAGER_CONTROL_COUNT.
template <typename MOVE> bool move_controls(MOVE &move, uint8_t (&controls)[MANAGER_CONTROL_COUNT], int first, int end)
{
    for (int kind = first; kind < end; ++kind)
        if (!move(controls[kind]))
            return false;
    return true;
}

// The length comes from the array's type, so resizing such an array also changes the number of
// bytes stored.
template <typename MOVE, size_t COUNT> bool move_bytes(MOVE &move, uint8_t (&bytes)[COUNT])
{
    for (uint8_t &byte : bytes)
        if (!move(byte))
            return false;
    return true;
}

// These makers are passed to move_owned_list, and each hands over ownership of one new row. A
// history row is built with 0, while the other two need no argument.
std::unique_ptr<TEAM_HISTORY> human_manager_io_make_history_row() { return std::make_unique<TEAM_HISTORY>(0); }
std::unique_ptr<MANAGER_NOTE> make_note() { return std::make_unique<MANAGER_NOTE>(); }
std::unique_ptr<LEAGUE_TRANS> make_transaction() { return std::make_unique<LEAGUE_TRANS>(); }

} // namespace

// Apart from the key's form, the first chain has no version checks: its fields are expected in
// every readable record. A field added or moved within it would shift all that follows, so later
// fields stand after it behind a version check.
template <typename MOVE> bool HUMAN_MANAGER::move_manager_fields(MOVE &move, DATA_DEVICE *device, int version)
{
    if (!(move_manager_key(move, manager_key, version)
          && move(seed_1)
          && move(seed_2)
          && move(value_a)
          && move(flag_a)
          && move(experience)
          && move(password)
          && move(flag_b)
          && move(rights_code)
          && move(news_scope)
          && move(news_shortlisted)
          && move(needs_setup)
          && move(use_password)
          && move(expectation_score)
          && move(on_vacation)
          && move_controls(move, team_controls, 0, STORED_CONTROLS)
          && move_controls(move, vacation_controls, 0, STORED_CONTROLS)
          && move(stop_on_dtd_injury)
          && move(stop_on_injury)
          && move(stop_on_personal_message)
          && move(stop_on_trade_proposal)
          && move(injury_threshold)
          && move(dtd_threshold)
          && move_id_list(move, device, player_shortlist, player_id_resolves)
          && move_id_list(move, device, coach_shortlist, coach_id_resolves)
          && move_owned_list(move, device, history, human_manager_io_make_history_row)
          && move(stop_on_dl_eligible)
          && move(shops_left_today)
          && move_team_marks(move, device, team_marks)
          && move(flag_f)
          && move(team_controls[5])
          && move(vacation_controls[5])
          && move(cannot_be_fired)
          && move.reserved(MANAGER_RESERVED_BYTES)))
        return false;
    if (version >= MANAGER_VERSION_CONTROLS_6) {
        if (!(move(team_controls[6]) && move(vacation_controls[6])))
            return false;
    } else {
        // Kind 6 was split from kind 2.
        team_controls[6] = team_controls[2];
        // Kind 2 was read in the run of kinds 0 to 4 above, so this copy must come after that run
        // or it would take over the values from before the load.
        vacation_controls[6] = vacation_controls[2];
    }
    // Each step means "too old to have it, or moved": below the named version the left side is
    // true, the move is skipped and the field keeps its value. A version 13 record, for example,
    // holds a scrambled user name and id but no time zone, which begins with version 14.
    return (version < MANAGER_VERSION_VALUE_B || move(value_b))
        && (version < MANAGER_VERSION_EMAIL || move(email_address))
        && (version < MANAGER_VERSION_NEWS_SUBSCRIPTIONS || move_bytes(move, news_subscriptions))
        && (version < MANAGER_VERSION_NOTES || move_owned_list(move, device, notes, make_note))
        && (version < MANAGER_VERSION_RECENT_PLAYERS
            || move_id_list(move, device, recent_players, player_id_resolves))
        && move_online_user_name(move, scrambled_forms, online_user_name, version)
        && move_online_user_id(move, scrambled_forms, online_user_id, version)
        && (version < MANAGER_VERSION_TRANSACTIONS || move_owned_list(move, device, transactions, make_transaction))
        && move_time_zone(move, device, time_zone, version)
        && (version < MANAGER_VERSION_MINOR_INJURIES || move(stop_on_minor_injuries))
        && (version < MANAGER_VERSION_ACT_AS_GM_ONLY || move(act_as_gm_only))
        && move_job_flags(move, version);
}

template <typename MOVE> bool HUMAN_MANAGER::move_job_flags(MOVE &move, int version)
{
    if (version >= MANAGER_VERSION_JOB_FLAGS)
        return move(has_job) && move(active_manager) && move_bytes(move, firing_exemptions);
    // Decided at compile time, so a write cannot alter the manager. A record without the flags
    // derives them from the team: team_id 7 sets both to 1, while 0 or less sets both to 0. The
    // manager fields do not set team_id, so it must be in place beforehand.
    if constexpr (is_stored_reading<MOVE>) {
        has_job = active_manager = team_id > 0 ? 1 : 0;
        firing_exemptions[0] = firing_exemptions[1] = 0;
    }
    return true;
}

// The version is fetched first because it steers the manager's fields, which follow the person's
// part. A false return can leave the manager partly overwritten.
bool HUMAN_MANAGER::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::HUMAN_MANAGER, device, &version))
        return false;
    if (!PERSON::get_from_data_device(device))
        return false;
    STORED_FIELD_READER read(device);
    return move_manager_fields(read, device, version);
}

// The person's part goes out first, matching the order of reading.
bool HUMAN_MANAGER::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return PERSON::put_to_data_device(device)
        && move_manager_fields(write, device, current_record_version(RECORD_KIND::HUMAN_MANAGER));
}

// With no version to check, any change to this chain changes the format of every team file. Fields
// it omits, such as the manager key, history and team marks, keep their values when a block is
// read.
template <typename MOVE> bool HUMAN_MANAGER::move_team_file_fields(MOVE &move, DATA_DEVICE *device, DATABASE *mail)
{
    // The old notes go before the first read, so a block that fails early leaves the manager
    // without notes. A write skips this and keeps them.
    if constexpr (is_stored_reading<MOVE>)
        clear_notes();
    return move(password)
        && move(news_scope)
        && move(news_shortlisted)
        && move(use_password)
        && move(on_vacation)
        && move_controls(move, team_controls, 0, STORED_CONTROLS)
        && move_controls(move, vacation_controls, 0, STORED_CONTROLS)
        && move(stop_on_dtd_injury)
        && move(stop_on_injury)
        && move(stop_on_personal_message)
        && move(stop_on_trade_proposal)
        && move(injury_threshold)
        && move(dtd_threshold)
        && move_id_list(move, device, player_shortlist, player_id_resolves)
        && move_id_list(move, device, coach_shortlist, coach_id_resolves)
        && move_mail_recipients(move, device, mail, player_id)
        && move(team_controls[5])
        && move(vacation_controls[5])
        && move(team_controls[6])
        && move(vacation_controls[6])
        && move(email_address)
        && move.reserved(MANAGER_TEAM_FILE_RESERVED_BYTES)
        && move(stop_on_minor_injuries)
        && move_bytes(move, news_subscriptions)
        && move_owned_list(move, device, notes, make_note);
}

// The mail entries are matched to this manager's own player_id, so it must be set before the call.
// With a null mail the entries are still read, then dropped.
bool HUMAN_MANAGER::read_team_file_block(DATA_DEVICE *device, DATABASE *mail)
{
    STORED_FIELD_READER read(device);
    return move_team_file_fields(read, device, mail);
}

bool HUMAN_MANAGER::write_team_file_block(DATA_DEVICE *device, DATABASE *mail)
{
    STORED_FIELD_WRITER write(device);
    return move_team_file_fields(write, device, mail);
}
