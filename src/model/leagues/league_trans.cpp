// league_trans.cpp - the stored form of a transaction log line.
#include "model/leagues/league_trans.h"

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

// Reads and writes one log line as a run of fields whose order must stay the same in both
// functions. Records older than a field's version end before it, and that field keeps its value.
// The first failed field stops the run.
bool LEAGUE_TRANS::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return read(player_id) && read(team_id) && read(trans_type) && read(date)
        && (version < LEAGUE_VERSION_TRANS_OTHER_TEAM || (read(other_team_id) && read(text)))
        && (version < LEAGUE_VERSION_TRANS_OTHER_SIDE || read(other_side));
}

bool LEAGUE_TRANS::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return write(player_id) && write(team_id) && write(trans_type) && write(date) && write(other_team_id)
        && write(text) && write(other_side);
}
