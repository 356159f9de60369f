// team_records.cpp - the stored forms of a game result and a draft-list entry.
#include "model/teams/team_records.h"

#include "model/world/stored_fields.h"

namespace {

// Saves and loads game results and draft-list entries through one field list per record: the same
// template runs with a reader or a writer, so the stored order matches both ways. The moves are
// chained with &&, so the first one to return false ends the run.
template <typename MOVE> bool move_game_result(MOVE &move, GAME_RESULT &result)
{
    // Sizes in this order are 1+1+4+1+1+1, the 9 bytes of STORED_SIZE.
    return move(result.day) && move(result.month) && move(result.opponent) && move(result.runs_scored)
        && move(result.runs_allowed) && move(result.home);
}

template <typename MOVE> bool move_draft_list(MOVE &move, DRAFT_LIST &entry)
{
    return move(entry.player_id) && move(entry.list_number) && move(entry.position) && move(entry.flag);
}

} // namespace

bool GAME_RESULT::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_game_result(read, *this);
}

bool GAME_RESULT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_game_result(write, *this);
}

bool DRAFT_LIST::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_draft_list(read, *this);
}

bool DRAFT_LIST::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_draft_list(write, *this);
}
