// league_history_io.cpp - the stored forms of a season archive and of the
// playoff series it keeps.
#include "model/leagues/league_history.h"

#include <memory>

#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {


// Owned records of a list, each made, added and then read.
template <typename RECORD, typename READ>
bool read_list(DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, READ read_one)
{
    // Emptied before the count is read, so after a failure the list holds just what this read
    // delivered and nothing from before.
    list.clear_elements();
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        RECORD *reading = record.get();
        // The list takes ownership before the record is read. The plain pointer taken above stays
        // valid through the move, and a record whose reading fails stays in the list, partly
        // filled.
        if (!list.add(std::move(record)) || !read_one(reading))
            return false;
    }
    return true;
}

// Counterpart of read_list: the count first, then the records in list order. No slot is skipped,
// since the reader will expect exactly as many records as the count says.
template <typename RECORD, typename WRITE>
bool write_list(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list, WRITE write_one)
{
    if (!put_stored_count(device, list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (!write_one(list.get(i)))
            return false;
    return true;
}

// Serves both directions: MOVE is a reader or a writer, and the order of the chain is the stored
// order. Moving, adding or removing a field here changes both sides at once, and fixtures stored
// before would then be read wrongly. The chain stops at the first field that fails.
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

// The stored order of one sub-league's block, shared by reading and writing. It differs from the
// order of the members in the class, so don't rearrange it to match. The index is not checked
// here; both callers loop over 0 and 1.
template <typename MOVE> bool LEAGUE_HISTORY::move_sub_league_block(MOVE &move, int sub_league)
{
    return move(batting_stats[sub_league]) && move(pitching_stats[sub_league]) && move(fielding_stats[sub_league])
        && move(best_hitter_id[sub_league]) && move(best_pitcher_id[sub_league]) && move(best_rookie_id[sub_league])
        && move(custom_award_winner_id[sub_league]) && move_stored_array(move, best_fielder_id[sub_league])
        && move_stored_array(move, all_star[sub_league]);
}

// Also a stored order rather than the declared one: the two arrays come first, then the single
// values.
template <typename MOVE> bool LEAGUE_HISTORY::move_playoff_settings(MOVE &move)
{
    return move_stored_array(move, best_of) && move_stored_array(move, round_names) && move(max_round) && move(play_off_mode)
        && move(round) && move(num_wild_cards) && move(split_season) && move(winner) && move(allstar_winner)
        && move(allstar_winner_homefield);
}

// The version is fetched first because the last step depends on it. A failure at any step returns
// false at once and leaves the fields read so far in place.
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
    // The && chain runs from left to right, which keeps the parts in stored order. A record of
    // version 23 ends after the sub-leagues and succeeds with position_fielding_stats untouched;
    // from version 24 on the totals are read as well.
    return move_playoff_settings(read)
        && read_list(device, fixtures, [&](PLAYOFF_FIXTURE *fixture) { return device->get_client(fixture); })
        && read_list(device, sub_leagues, [&](SUB_LEAGUE *sub_league) { return read_sub_league(device, sub_league); })
        && (version < LEAGUE_VERSION_HISTORY_POSITION_FIELDING || move_stored_array(read, position_fielding_stats));
}

// Has to follow the same sequence as get_from_data_device. The position totals are written without
// a version test, so the data reads back in full only under a league version of 24 or higher.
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
        && move_stored_array(write, position_fielding_stats);
}
