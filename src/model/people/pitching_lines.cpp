// pitching_lines.cpp - stored forms and order of the pitching lines.
#include "model/people/pitching_lines.h"

#include <iterator>

#include "model/people/line_keys.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

using BASIC = BASIC_PITCHING_STATS;
using FULL = PITCHING_STATS;

constexpr int16_t BASIC::*COMPACT_WIDE_COUNTERS[] = {
    &BASIC::ip, &BASIC::ab, &BASIC::tb, &BASIC::ha, &BASIC::k,  &BASIC::bf, &BASIC::rs,
    &BASIC::bb, &BASIC::r,  &BASIC::er, &BASIC::gb, &BASIC::fb, &BASIC::pi,
};

constexpr uint8_t BASIC::*COMPACT_BYTE_COUNTERS[] = {
    &BASIC::ipf, &BASIC::g,   &BASIC::gs, &BASIC::w,  &BASIC::l,   &BASIC::s,   &BASIC::sa,
    &BASIC::da,  &BASIC::sh,  &BASIC::sf, &BASIC::ta, &BASIC::hra, &BASIC::bk,  &BASIC::ci,
    &BASIC::iw,  &BASIC::wp,  &BASIC::hp, &BASIC::gf, &BASIC::dp,  &BASIC::qs,  &BASIC::svo,
    &BASIC::bs,  &BASIC::ra,  &BASIC::cg, &BASIC::sho, &BASIC::sb, &BASIC::cs,  &BASIC::hld,
};

// The full line's counters in the compact line's order.
constexpr int32_t FULL::*FULL_LINE_COUNTERS[] = {
    &FULL::ip, &FULL::ab, &FULL::tb, &FULL::ha,  &FULL::k,   &FULL::bf,  &FULL::rs,
    &FULL::bb, &FULL::r,  &FULL::er, &FULL::gb,  &FULL::fb,  &FULL::pi,  &FULL::ipf,
    &FULL::g,  &FULL::gs, &FULL::w,  &FULL::l,   &FULL::s,   &FULL::sa,  &FULL::da,
    &FULL::sh, &FULL::sf, &FULL::ta, &FULL::hra, &FULL::bk,  &FULL::ci,  &FULL::iw,
    &FULL::wp, &FULL::hp, &FULL::gf, &FULL::dp,  &FULL::qs,  &FULL::svo, &FULL::bs,
    &FULL::ra, &FULL::cg, &FULL::sho, &FULL::sb, &FULL::cs,  &FULL::hld,
};
static_assert(std::size(FULL_LINE_COUNTERS) == 41);

// The stored order of the rate figures, which is not their declaration order.
constexpr double FULL::*FULL_LINE_RATES[] = {
    &FULL::r9,  &FULL::avg,  &FULL::obp, &FULL::slg, &FULL::ops,   &FULL::h9,  &FULL::k9,
    &FULL::hr9, &FULL::bb9,  &FULL::cgp, &FULL::fip, &FULL::qsp,   &FULL::rsg, &FULL::svp,
    &FULL::bsvp, &FULL::gfp, &FULL::era, &FULL::pig, &FULL::kbb,   &FULL::ws,  &FULL::winp,
    &FULL::whip, &FULL::gbfbp, &FULL::babip, &FULL::vorp,
};
static_assert(std::size(FULL_LINE_RATES) == 25);

} // namespace

template <typename MOVE> bool BASIC_PITCHING_STATS::move_fields(MOVE &move, int version)
{
    return move(year)
        && move(team_id)
        && move(game_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && (version < BASIC_PITCHING_LINE_VERSION_STINT || move(stint))
        && move_each_field(*this, COMPACT_WIDE_COUNTERS, move)
        && move_each_field(*this, COMPACT_BYTE_COUNTERS, move)
        && move(vorp);
}

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::BASIC_PITCHING_LINE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return move_fields(read, version);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write, current_record_version(RECORD_KIND::BASIC_PITCHING_LINE));
}

template <typename MOVE> bool PITCHING_STATS::move_fields(MOVE &move)
{
    return move(year)
        && move(team_id)
        && move(game_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && move_each_field(*this, FULL_LINE_COUNTERS, move)
        && move_each_field(*this, FULL_LINE_RATES, move);
}

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

int compare_pitching_lines(const BASIC_PITCHING_STATS *line_a, const BASIC_PITCHING_STATS *line_b)
{
    return compare_line_keys(line_a, line_b);
}
