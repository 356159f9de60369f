// pitching_lines.cpp - stored forms and order of the pitching lines.
#include "model/people/pitching_lines.h"

#include <iterator>

#include "model/people/line_keys.h"
#include "model/people/stat_line_pool.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

using PITCHING_BASIC = BASIC_PITCHING_STATS;
using PITCHING_FULL = PITCHING_STATS;

// Order here is stored order: move_fields walks the table front to back, so moving an entry would
// misread every line already stored. These 13 counters take two bytes each, 26 in all.
constexpr int16_t PITCHING_BASIC::*COMPACT_WIDE_COUNTERS[] = {
    &PITCHING_BASIC::ip, &PITCHING_BASIC::ab, &PITCHING_BASIC::tb, &PITCHING_BASIC::ha, &PITCHING_BASIC::k,
    &PITCHING_BASIC::bf, &PITCHING_BASIC::rs, &PITCHING_BASIC::bb, &PITCHING_BASIC::r, &PITCHING_BASIC::er,
    &PITCHING_BASIC::gb, &PITCHING_BASIC::fb, &PITCHING_BASIC::pi,
};

// The one-byte counters follow the wide ones in the stored form, 28 bytes, with ipf first and so
// apart from ip.
constexpr uint8_t PITCHING_BASIC::*COMPACT_BYTE_COUNTERS[] = {
    &PITCHING_BASIC::ipf, &PITCHING_BASIC::g, &PITCHING_BASIC::gs, &PITCHING_BASIC::w, &PITCHING_BASIC::l,
    &PITCHING_BASIC::s, &PITCHING_BASIC::sa, &PITCHING_BASIC::da, &PITCHING_BASIC::sh, &PITCHING_BASIC::sf,
    &PITCHING_BASIC::ta, &PITCHING_BASIC::hra, &PITCHING_BASIC::bk, &PITCHING_BASIC::ci, &PITCHING_BASIC::iw,
    &PITCHING_BASIC::wp, &PITCHING_BASIC::hp, &PITCHING_BASIC::gf, &PITCHING_BASIC::dp, &PITCHING_BASIC::qs,
    &PITCHING_BASIC::svo, &PITCHING_BASIC::bs, &PITCHING_BASIC::ra, &PITCHING_BASIC::cg, &PITCHING_BASIC::sho,
    &PITCHING_BASIC::sb, &PITCHING_BASIC::cs, &PITCHING_BASIC::hld,
};

// The full line's counters in the compact line's order.
constexpr int32_t PITCHING_FULL::*PITCHING_LINES_FULL_LINE_COUNTERS[] = {
    &PITCHING_FULL::ip, &PITCHING_FULL::ab, &PITCHING_FULL::tb, &PITCHING_FULL::ha, &PITCHING_FULL::k,
    &PITCHING_FULL::bf, &PITCHING_FULL::rs, &PITCHING_FULL::bb, &PITCHING_FULL::r, &PITCHING_FULL::er,
    &PITCHING_FULL::gb, &PITCHING_FULL::fb, &PITCHING_FULL::pi, &PITCHING_FULL::ipf, &PITCHING_FULL::g,
    &PITCHING_FULL::gs, &PITCHING_FULL::w, &PITCHING_FULL::l, &PITCHING_FULL::s, &PITCHING_FULL::sa, &PITCHING_FULL::da,
    &PITCHING_FULL::sh, &PITCHING_FULL::sf, &PITCHING_FULL::ta, &PITCHING_FULL::hra, &PITCHING_FULL::bk,
    &PITCHING_FULL::ci, &PITCHING_FULL::iw, &PITCHING_FULL::wp, &PITCHING_FULL::hp, &PITCHING_FULL::gf,
    &PITCHING_FULL::dp, &PITCHING_FULL::qs, &PITCHING_FULL::svo, &PITCHING_FULL::bs, &PITCHING_FULL::ra,
    &PITCHING_FULL::cg, &PITCHING_FULL::sho, &PITCHING_FULL::sb, &PITCHING_FULL::cs, &PITCHING_FULL::hld,
};
// 13 wide and 28 byte counters of the compact line make 41. The count catches a dropped or extra
// entry, but not two that changed places.
static_assert(std::size(PITCHING_LINES_FULL_LINE_COUNTERS) == 41);

// The stored order of the rate figures, which is not their declaration order.
constexpr double PITCHING_FULL::*PITCHING_LINES_FULL_LINE_RATES[] = {
    &PITCHING_FULL::r9, &PITCHING_FULL::avg, &PITCHING_FULL::obp, &PITCHING_FULL::slg, &PITCHING_FULL::ops,
    &PITCHING_FULL::h9, &PITCHING_FULL::k9, &PITCHING_FULL::hr9, &PITCHING_FULL::bb9, &PITCHING_FULL::cgp,
    &PITCHING_FULL::fip, &PITCHING_FULL::qsp, &PITCHING_FULL::rsg, &PITCHING_FULL::svp, &PITCHING_FULL::bsvp,
    &PITCHING_FULL::gfp, &PITCHING_FULL::era, &PITCHING_FULL::pig, &PITCHING_FULL::kbb, &PITCHING_FULL::ws,
    &PITCHING_FULL::winp, &PITCHING_FULL::whip, &PITCHING_FULL::gbfbp, &PITCHING_FULL::babip, &PITCHING_FULL::vorp,
};
// With 16 bytes of keys and 41 counters of four bytes, 25 doubles give the stored size: 16 + 164 +
// 200 = 380. vorp closes the table, while era_plus and war are absent and so keep their values
// through a read.
static_assert(std::size(PITCHING_LINES_FULL_LINE_RATES) == 25);

} // namespace

// One field list serves both directions, with move either reading into a field or writing from it,
// so the two layouts can't drift apart.
template <typename MOVE> bool BASIC_PITCHING_STATS::move_fields(MOVE &move, int version)
{
    // The chain stops at the first move that fails, leaving the later fields as they were. Below
    // version 3 the stint test is already true, so no byte is taken and stint keeps its value, 0
    // in a new line. Sizes: 17 bytes of keys with stint, 26 + 28 of counters and 8 of vorp make
    // 79.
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
    // The version must be known before the first field, since it decides whether a stint byte is
    // there. If it can't be had, the line is left untouched.
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::BASIC_PITCHING_LINE, device, &version))
        return false;
    return get_plain_stored_fields(device, [&](auto &read) { return move_fields(read, version); });
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    // Writing doesn't remember the version a line was read under, so an older line goes out in the
    // current layout.
    const int version = current_record_version(RECORD_KIND::BASIC_PITCHING_LINE);
    return put_plain_stored_fields(device, [&](auto &write) { return move_fields(write, version); });
}

template <typename MOVE> bool PITCHING_STATS::move_fields(MOVE &move)
{
    // The full line has no stint and takes no version, so any change to this list or its two
    // tables changes the form of all stored full lines.
    return move(year)
        && move(team_id)
        && move(game_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && move_each_field(*this, PITCHING_LINES_FULL_LINE_COUNTERS, move)
        && move_each_field(*this, PITCHING_LINES_FULL_LINE_RATES, move);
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
    // Both pointers go on unchecked, so a missing line is dealt with in compare_line_keys.
    return compare_line_keys(line_a, line_b);
}

void *BASIC_PITCHING_STATS::operator new(std::size_t size)
{
    // Only single lines made with new come here; arrays and lines held by value don't use this
    // pool.
    return stat_line_pool<BASIC_PITCHING_STATS>().take(size);
}

void BASIC_PITCHING_STATS::operator delete(void *block, std::size_t size) noexcept
{
    // Must name the same pool as operator new, so that a block returns to where it was taken.
    stat_line_pool<BASIC_PITCHING_STATS>().give_back(block, size);
}
