// league_structure_io.cpp - the stored forms of a sub-league with its
// divisions and their team ids, shared by the league and its archives.
#include "model/leagues/league_structure.h"

#include <memory>

#include "model/people/stored_lists.h"
#include "model/world/stored_fields.h"

namespace {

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
          && put_stored_count(device, division->team_count())))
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

} // namespace

// Each division joins its sub-league before it is read, so a cut-off read
// keeps what it got, as the owner's cleanup expects.
bool read_sub_league(DATA_DEVICE *device, SUB_LEAGUE *sub_league)
{
    STORED_FIELD_READER read(device);
    int32_t count = 0;
    constexpr int64_t STORED_DIVISION_MIN = 16;
    if (!(move_sub_league_fields(read, sub_league) && device->get_int32(&count)))
        return false;
    if (count < 0 || !device->can_hold(count * STORED_DIVISION_MIN)) {
        device->failed = true;
        return false;
    }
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
    if (!(move_sub_league_fields(write, sub_league) && put_stored_count(device, sub_league->division_count())))
        return false;
    for (int32_t i = 0; i < sub_league->division_count(); ++i)
        if (!write_division(device, sub_league->get_division(i)))
            return false;
    return true;
}

