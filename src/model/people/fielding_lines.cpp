// fielding_lines.cpp - stored forms and order of the fielding lines.
#include "model/people/fielding_lines.h"

#include "model/people/line_keys.h"
#include "model/people/stat_line_pool.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

using BASIC = BASIC_FIELDING_STATS;
using FIELDING_FULL = FIELDING_STATS;

// The counters every version stores, in stored order (both classes alike).
constexpr int16_t BASIC::*COMPACT_COUNTERS[] = {
    &BASIC::g,   &BASIC::gs,  &BASIC::tc, &BASIC::a,  &BASIC::po,  &BASIC::e,  &BASIC::dp,
    &BASIC::pb,  &BASIC::sba, &BASIC::rto, &BASIC::tp, &BASIC::ip, &BASIC::ipf, &BASIC::er,
};

constexpr int32_t FIELDING_FULL::*FIELDING_LINES_FULL_LINE_COUNTERS[] = {
    &FIELDING_FULL::g, &FIELDING_FULL::gs, &FIELDING_FULL::tc, &FIELDING_FULL::a, &FIELDING_FULL::po, &FIELDING_FULL::e,
    &FIELDING_FULL::dp, &FIELDING_FULL::pb, &FIELDING_FULL::sba, &FIELDING_FULL::rto, &FIELDING_FULL::tp,
    &FIELDING_FULL::ip, &FIELDING_FULL::ipf, &FIELDING_FULL::er,
};

constexpr double FIELDING_FULL::*FIELDING_LINES_FULL_LINE_RATES[] = {
    &FIELDING_FULL::pct, &FIELDING_FULL::range, &FIELDING_FULL::rtop, &FIELDING_FULL::cera,
};

} // namespace

// The version tests are independent: a field of version 4 is read from 4 on
// whatever version 3 added.
template <typename MOVE> bool BASIC_FIELDING_STATS::move_fields(MOVE &move, int version)
{
    return move(year)
        && move(position)
        && move(team_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && move_each_field(*this, COMPACT_COUNTERS, move)
        && (version < FIELDING_LINE_VERSION_PLAYS || (move(plays) && move(plays_base)))
        && (version < FIELDING_LINE_VERSION_ROE || move(roe));
}

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::FIELDING_LINE, device, &version))
        return false;
    return get_plain_stored_fields(device, [&](auto &read) { return move_fields(read, version); });
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    const int version = current_record_version(RECORD_KIND::FIELDING_LINE);
    return put_plain_stored_fields(device, [&](auto &write) { return move_fields(write, version); });
}

template <typename MOVE> bool FIELDING_STATS::move_fields(MOVE &move, int version)
{
    return move(year)
        && move(position)
        && move(team_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && move_each_field(*this, FIELDING_LINES_FULL_LINE_COUNTERS, move)
        && move_each_field(*this, FIELDING_LINES_FULL_LINE_RATES, move)
        && (version < FIELDING_LINE_VERSION_PLAYS || (move(plays) && move(plays_base) && move(zr)))
        && (version < FIELDING_LINE_VERSION_ROE || (move(eff) && move(roe)));
}

bool FIELDING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::FIELDING_LINE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return move_fields(read, version);
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write, current_record_version(RECORD_KIND::FIELDING_LINE));
}

int compare_fielding_lines(const BASIC_FIELDING_STATS *line_a, const BASIC_FIELDING_STATS *line_b)
{
    return compare_line_keys(line_a, line_b);
}

void *BASIC_FIELDING_STATS::operator new(std::size_t size)
{
    return stat_line_pool<BASIC_FIELDING_STATS>().take(size);
}

void BASIC_FIELDING_STATS::operator delete(void *block, std::size_t size) noexcept
{
    stat_line_pool<BASIC_FIELDING_STATS>().give_back(block, size);
}
