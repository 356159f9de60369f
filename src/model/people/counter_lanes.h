// counter_lanes.h - adding a row of a compact line's counters of one width
// as lanes: the game adds a few counts to several lines on every plate
// appearance, and a row of 12 or 28 counters then costs a few vector adds
// in place of a load, add and store each.
#pragma once

#include <cstddef>
#include <cstring>

namespace counter_lanes_detail {

// LANES counters at target take those at source (SIGN 1) or lose them
// (SIGN -1), each wrapping in its own width as the static_cast of the sum
// to the field's type does.
template <int SIGN, typename LANE, std::size_t LANES>
[[gnu::always_inline]] inline void add_chunk(unsigned char *target, const unsigned char *source)
{
    LANE sum[LANES];
    LANE added[LANES];
    std::memcpy(sum, target, sizeof sum);
    std::memcpy(added, source, sizeof added);
    for (std::size_t i = 0; i < LANES; ++i)
        sum[i] = static_cast<LANE>(SIGN > 0 ? sum[i] + added[i] : sum[i] - added[i]);
    std::memcpy(target, sum, sizeof sum);
}

} // namespace counter_lanes_detail

// COUNT counters of type LANE declared in a row from first (the caller
// proves the row has no gap), added from the same row of another line:
// chunks of 16 bytes, then one each of 8, 4, 2 and 1 as the rest needs.
template <int SIGN, std::size_t COUNT, typename LANE>
[[gnu::always_inline]] inline void add_counter_lanes(LANE &first, const LANE &other_first)
{
    static_assert(SIGN == 1 || SIGN == -1);
    using counter_lanes_detail::add_chunk;
    auto *target = reinterpret_cast<unsigned char *>(&first);
    const auto *source = reinterpret_cast<const unsigned char *>(&other_first);
    constexpr std::size_t BYTES = COUNT * sizeof(LANE);
    constexpr std::size_t WIDE = 16;
    std::size_t at = 0;
    for (std::size_t chunk = 0; chunk < BYTES / WIDE; ++chunk, at += WIDE)
        add_chunk<SIGN, LANE, WIDE / sizeof(LANE)>(target + at, source + at);
    constexpr std::size_t REST = BYTES % WIDE;
    if constexpr ((REST & 8) != 0) {
        add_chunk<SIGN, LANE, 8 / sizeof(LANE)>(target + at, source + at);
        at += 8;
    }
    if constexpr ((REST & 4) != 0 && sizeof(LANE) <= 4) {
        add_chunk<SIGN, LANE, 4 / sizeof(LANE)>(target + at, source + at);
        at += 4;
    }
    if constexpr ((REST & 2) != 0 && sizeof(LANE) <= 2) {
        add_chunk<SIGN, LANE, 2 / sizeof(LANE)>(target + at, source + at);
        at += 2;
    }
    if constexpr ((REST & 1) != 0 && sizeof(LANE) == 1)
        add_chunk<SIGN, LANE, 1>(target + at, source + at);
}
