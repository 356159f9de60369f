// batting_lines.cpp - stored forms, read rules and order of the batting lines.
#include "model/people/batting_lines.h"

#include <initializer_list>

#include "model/people/line_keys.h"
#include "model/people/stat_line_pool.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// The full line stores its counters in the compact line's order, then its
// rate figures in declaration order.
constexpr int32_t BATTING_STATS::*FULL_LINE_COUNTERS[] = {
    &BATTING_STATS::ab, &BATTING_STATS::h,   &BATTING_STATS::k,   &BATTING_STATS::pa,
    &BATTING_STATS::pitches_seen,            &BATTING_STATS::g,   &BATTING_STATS::gs,
    &BATTING_STATS::d,  &BATTING_STATS::t,   &BATTING_STATS::hr,  &BATTING_STATS::r,
    &BATTING_STATS::rbi, &BATTING_STATS::sb, &BATTING_STATS::cs,  &BATTING_STATS::bb,
    &BATTING_STATS::ibb, &BATTING_STATS::gdp, &BATTING_STATS::sh, &BATTING_STATS::sf,
    &BATTING_STATS::hp, &BATTING_STATS::ci,
};

// With 16 bytes of keys and 21 counters of four bytes before them, these 11 doubles bring the line
// to its 188 bytes. An entry added, dropped or moved here changes the stored layout.
constexpr double BATTING_STATS::*FULL_LINE_RATES[] = {
    &BATTING_STATS::avg, &BATTING_STATS::obp,  &BATTING_STATS::slg, &BATTING_STATS::rc,
    &BATTING_STATS::rc27, &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops,
    &BATTING_STATS::sbp, &BATTING_STATS::ws,   &BATTING_STATS::vorp,
};

// Counters of a damaged line may be anything; their sums wrap as the stored
// widths do instead of overflowing.
int32_t wrapping_sum(std::initializer_list<int32_t> values)
{
    // Unsigned addition wraps modulo 2^32, where signed overflow would be undefined: 2147483647
    // and 1 add to 2147483648, which the cast below turns into -2147483648.
    uint32_t sum = 0;
    for (int32_t value : values)
        sum += static_cast<uint32_t>(value);
    return static_cast<int32_t>(sum);
}

} // namespace

// One chain serves reading and writing, so the two layouts can't drift apart: the mover passed in
// decides the direction, and && stops at the first field that fails. Below version 3 the stint
// test is already true, so move(stint) is not called, stint keeps the value it had and ab follows
// position directly.
template <typename MOVE> bool BASIC_BATTING_STATS::move_counters(MOVE &move, int version)
{
    return move(year)
        && move(team_id)
        && move(game_id)
        && move(league_id)
        && move(level_id)
        && move(split_id)
        && move(position)
        && (version < BASIC_BATTING_LINE_VERSION_STINT || move(stint))
        && move(ab)
        && move(h)
        && move(k)
        && move(pa)
        && move(pitches_seen)
        && move(g)
        && move(gs)
        && move(d)
        && move(t)
        && move(hr)
        && move(r)
        && move(rbi)
        && move(sb)
        && move(cs)
        && move(bb)
        && move(ibb)
        && move(gdp)
        && move(sh)
        && move(sf)
        && move(hp)
        && move(ci);
}

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    // The version has to be known before the first field, because it decides whether the byte
    // after position is stint or the start of ab.
    if (!get_readable_record_version(RECORD_KIND::BASIC_BATTING_LINE, device, &version))
        return false;
    if (!get_plain_stored_fields(device, [&](auto &read) { return move_counters(read, version) && read(vorp); }))
        return false;
    // ibb is not part of the sum. With ab 4, bb 1 and sf 1 a stored 0 becomes 6; a line without
    // counts stays 0. The cast keeps the low 16 bits.
    if (pa == 0)
        pa = static_cast<int16_t>(ab + bb + hp + sh + sf + ci);
    return true;
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    const int version = current_record_version(RECORD_KIND::BASIC_BATTING_LINE);
    return put_plain_stored_fields(device, [&](auto &write) { return move_counters(write, version) && write(vorp); });
}

template <typename MOVE> bool BATTING_STATS::move_fields(MOVE &move)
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

bool BATTING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    if (!move_fields(read))
        return false;
    // This has to follow the read of d, t and hr: 20, 3 and 10 give 33. tb and s are not stored
    // either and are not set here.
    ebh = wrapping_sum({d, t, hr});
    if (pa == 0)
        pa = wrapping_sum({ab, bb, hp, sh, sf});
    return true;
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

int compare_batting_lines(const BASIC_BATTING_STATS *line_a, const BASIC_BATTING_STATS *line_b)
{
    return compare_line_keys(line_a, line_b);
}

// Blocks taken here go back through the operator delete below, to the same pool, so the two must
// change together. An array made with new[] passes through neither.
void *BASIC_BATTING_STATS::operator new(std::size_t size)
{
    return stat_line_pool<BASIC_BATTING_STATS>().take(size);
}

void BASIC_BATTING_STATS::operator delete(void *block, std::size_t size) noexcept
{
    stat_line_pool<BASIC_BATTING_STATS>().give_back(block, size);
}
