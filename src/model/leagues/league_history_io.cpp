// league_history_io.cpp - the stored forms of a season archive and of the
// playoff series it keeps.
#include "model/leagues/league_history.h"

#include <memory>

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

template <typename MOVE, typename FIELD, size_t COUNT> bool move_array(MOVE &move, FIELD (&values)[COUNT])
{
    for (FIELD &value : values)
        if (!move(value))
            return false;
    return true;
}

bool put_count(DATA_DEVICE *device, int32_t count)
{
    return count >= 0 && device->put_int32(count);
}

// Team ids: the whole run must fit what the device still holds before the
// first cell is made.
bool read_team_ids(DATA_DEVICE *device, DIVISION *division)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    if (!device->can_hold(static_cast<int64_t>(count) * 4)) {
        device->failed = true;
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t team_id = 0;
        if (!device->get_int32(&team_id) || !division->add_team_id(team_id))
            return false;
    }
    return true;
}

bool read_division(DATA_DEVICE *device, DIVISION *division)
{
    STORED_FIELD_READER read(device);
    return read(division->division_id) && read(division->name) && read(division->gender)
        && read_team_ids(device, division);
}

bool write_division(DATA_DEVICE *device, DIVISION *division)
{
    STORED_FIELD_WRITER write(device);
    if (!(write(division->division_id) && write(division->name) && write(division->gender)
          && put_count(device, division->team_count())))
        return false;
    for (int32_t i = 0; i < division->team_count(); ++i)
        if (!device->put_int32(division->get_team_id(i)))
            return false;
    return true;
}

template <typename MOVE> bool move_sub_league_fields(MOVE &move, SUB_LEAGUE *sub_league)
{
    return move(sub_league->sub_league_id) && move(sub_league->abbr) && move(sub_league->name)
        && move(sub_league->gender) && move(sub_league->designated_hitter);
}

// Each division joins its sub-league before it is read, so a cut-off read
// keeps what it got, as the owner's cleanup expects.
bool read_sub_league(DATA_DEVICE *device, SUB_LEAGUE *sub_league)
{
    STORED_FIELD_READER read(device);
    int32_t count = 0;
    if (!(move_sub_league_fields(read, sub_league) && device->get_length(&count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto division = std::make_unique<DIVISION>();
        DIVISION *reading = division.get();
        if (!sub_league->divisions.add(std::move(division)) || !read_division(device, reading))
            return false;
    }
    return true;
}

bool write_sub_league(DATA_DEVICE *device, SUB_LEAGUE *sub_league)
{
    STORED_FIELD_WRITER write(device);
    if (!(move_sub_league_fields(write, sub_league) && put_count(device, sub_league->division_count())))
        return false;
    for (int32_t i = 0; i < sub_league->division_count(); ++i)
        if (!write_division(device, sub_league->get_division(i)))
            return false;
    return true;
}

// Owned records of a list, each made, added and then read.
template <typename RECORD, typename READ>
bool read_list(DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, READ read_one)
{
    list.clear_elements();
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        RECORD *reading = record.get();
        if (!list.add(std::move(record)) || !read_one(reading))
            return false;
    }
    return true;
}

template <typename RECORD, typename WRITE>
bool write_list(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list, WRITE write_one)
{
    if (!put_count(device, list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (!write_one(list.get(i)))
            return false;
    return true;
}

template <typename MOVE> bool move_fixture_fields(MOVE &move, PLAYOFF_FIXTURE &fixture)
{
    return move(fixture.best_of) && move(fixture.finished) && move(fixture.played) && move(fixture.result0)
        && move(fixture.result1) && move(fixture.round) && move(fixture.team_id0) && move(fixture.team_id1)
        && move(fixture.winner);
}

} // namespace

bool PLAYOFF_FIXTURE::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fixture_fields(read, *this);
}

bool PLAYOFF_FIXTURE::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fixture_fields(write, *this);
}

template <typename MOVE> bool LEAGUE_HISTORY::move_sub_league_block(MOVE &move, int sub_league)
{
    return move(batting_stats[sub_league]) && move(pitching_stats[sub_league]) && move(fielding_stats[sub_league])
        && move(best_hitter_id[sub_league]) && move(best_pitcher_id[sub_league]) && move(best_rookie_id[sub_league])
        && move(custom_award_winner_id[sub_league]) && move_array(move, best_fielder_id[sub_league])
        && move_array(move, all_star[sub_league]);
}

template <typename MOVE> bool LEAGUE_HISTORY::move_playoff_settings(MOVE &move)
{
    return move_array(move, best_of) && move_array(move, round_names) && move(max_round) && move(play_off_mode)
        && move(round) && move(num_wild_cards) && move(split_season) && move(winner) && move(allstar_winner)
        && move(allstar_winner_homefield);
}

bool LEAGUE_HISTORY::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    if (!(read(league_id) && read(year)))
        return false;
    for (int sub_league = 0; sub_league < LEAGUE_HISTORY_SUB_LEAGUES; ++sub_league)
        if (!move_sub_league_block(read, sub_league))
            return false;
    return move_playoff_settings(read)
        && read_list(device, fixtures, [&](PLAYOFF_FIXTURE *fixture) { return device->get_client(fixture); })
        && read_list(device, sub_leagues, [&](SUB_LEAGUE *sub_league) { return read_sub_league(device, sub_league); })
        && (version < LEAGUE_VERSION_HISTORY_POSITION_FIELDING || move_array(read, position_fielding_stats));
}

bool LEAGUE_HISTORY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    if (!(write(league_id) && write(year)))
        return false;
    for (int sub_league = 0; sub_league < LEAGUE_HISTORY_SUB_LEAGUES; ++sub_league)
        if (!move_sub_league_block(write, sub_league))
            return false;
    return move_playoff_settings(write)
        && write_list(device, fixtures, [&](PLAYOFF_FIXTURE *fixture) { return device->put_client(fixture); })
        && write_list(device, sub_leagues, [&](SUB_LEAGUE *sub_league) { return write_sub_league(device, sub_league); })
        && move_array(write, position_fielding_stats);
}
