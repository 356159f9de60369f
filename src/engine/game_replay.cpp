// game_replay.cpp - the stored form of a replay and its parts. Every list
// is an int32 count and its elements; a count the device cannot hold at
// the element's smallest size fails before anything is made.
#include "engine/game_replay.h"

#include "model/world/stored_fields.h"

namespace {

// The smallest stored size of each record (texts empty, lists empty).
constexpr int64_t MIN_SOUND_BYTES = 3 * 4;
// Four bytes for the empty text and four for the zero count of its sounds.
constexpr int64_t MIN_PBP_BYTES = 4 + 4;
// The sum at 4 bytes a text: 9 up to crowd_excitement, 76 for fielder and batter names, 76 for
// their ids, 9 positions, 24 for runner names and ids, 6 single-byte fields, 6 for runs, hits and
// errors, 80 for the line score, 10 reserved and 4 for the line count make 300. A change to the
// stored fields changes it.
constexpr int64_t MIN_ENTRY_BYTES = 300;

// Stops at the first element that fails. N comes from the array itself, so no count is stored with
// it.
template <typename MOVE, typename T, int N> bool move_array(MOVE &move, T (&values)[N])
{
    for (T &value : values)
        if (!move(value))
            return false;
    return true;
}

template <typename RECORD> bool put_list(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list)
{
    if (!device->put_int32(list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (!list.get(i)->put_to_data_device(device))
            return false;
    return true;
}

// With 3000 bytes left, a count of 11 entries at 300 bytes each is refused before the first is
// read.
template <typename RECORD> bool get_list(DATA_DEVICE *device, int64_t min_bytes, OWNED_PTRARRAY<RECORD> &list)
{
    return read_counted_records<RECORD>(device, min_bytes, list,
                                        [device](RECORD &record) { return record.get_from_data_device(device); });
}

// Every field of an entry before its lines, in stored order.
template <typename MOVE> bool move_entry_fields(GAME_REPLAY_ENTRY &entry, MOVE &move)
{
    // One list serves reading and writing, so the two orders cannot drift apart; && runs it left
    // to right. Moving a field breaks replays already stored, as no version tells them apart.
    return move(entry.batting_side) && move(entry.inning) && move(entry.ball_x) && move(entry.ball_y)
        && move(entry.batted_ball_type) && move(entry.ball_speed) && move(entry.crowd_excitement)
        && move_array(move, entry.fielder_names) && move_array(move, entry.batter_names)
        && move_array(move, entry.fielder_ids) && move_array(move, entry.batter_ids)
        && move_array(move, entry.batter_positions) && move_array(move, entry.runner_names)
        && move_array(move, entry.runner_ids) && move(entry.batting_order_pos) && move(entry.foul_ball)
        && move(entry.batter_bats_left) && move(entry.outs) && move(entry.balls) && move(entry.strikes)
        && move_array(move, entry.runs) && move_array(move, entry.hits) && move_array(move, entry.errors)
        && move_array(move, entry.line_score[0]) && move_array(move, entry.line_score[1])
        && move.reserved(REPLAY_RESERVED_BYTES);
}

template <typename MOVE> bool move_replay_header(GAME_REPLAY &replay, MOVE &move)
{
    // The stored order is not the order of the members in the class.
    return move(replay.title) && move(replay.crowd_base) && move(replay.park_id) && move(replay.away_team_id)
        && move(replay.home_team_id) && move(replay.team_names[0]) && move(replay.team_names[1])
        && move(replay.team_abbrs[0]) && move(replay.team_abbrs[1]) && move(replay.game_id)
        && move(replay.description);
}

}   // namespace

bool GAME_PBP_SOUND::get_from_data_device(DATA_DEVICE *device)
{
    return device->get_int32(&sound_id) && device->get_int32(&volume) && device->get_int32(&crowd_boost);
}

bool GAME_PBP_SOUND::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_int32(sound_id) && device->put_int32(volume) && device->put_int32(crowd_boost);
}

bool GAME_PBP::get_from_data_device(DATA_DEVICE *device)
{
    return device->get_client(&text) && get_list(device, MIN_SOUND_BYTES, sounds);
}

bool GAME_PBP::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_client(&text) && put_list(device, sounds);
}

bool GAME_REPLAY_ENTRY::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER move(device);
    if (!move_entry_fields(*this, move) || !get_list(device, MIN_PBP_BYTES, pbp_lines))
        return false;
    // Side 1 gives 0, any other side gives 1. A change to top_half alone is lost on saving.
    top_half = batting_side != 1;
    return true;
}

bool GAME_REPLAY_ENTRY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER move(device);
    return move_entry_fields(*this, move) && put_list(device, pbp_lines);
}

// A failure in a sound passes up through its line and its entry to here. The replay may then be
// partly filled, so only a true result means it is complete.
bool GAME_REPLAY::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER move(device);
    return move_replay_header(*this, move) && get_list(device, MIN_ENTRY_BYTES, entries);
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER move(device);
    return move_replay_header(*this, move) && put_list(device, entries);
}
