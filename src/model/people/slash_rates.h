// slash_rates.h - the average, on-base and slugging of a line's counts: the
// one working of them that batting lines, pitchers' opponent lines and the
// engine's park-neutral rates share.
#pragma once

#include <cstdint>

inline int32_t total_bases(int32_t h, int32_t d, int32_t t, int32_t hr)
{
    return h + d + 2 * t + 3 * hr;
}

// The counts the three rates are taken from.
struct SLASH_COUNTS {
    int32_t ab = 0;
    int32_t h = 0;
    int32_t total_bases = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t sf = 0;
};

// Average and slugging need at bats, on-base chances to reach base; a rate
// whose condition fails keeps the value it had.
inline void set_slash_rates(const SLASH_COUNTS &counts, double &avg, double &obp, double &slg)
{
    if (counts.ab > 0) {
        avg = static_cast<double>(counts.h) / counts.ab;
        slg = static_cast<double>(counts.total_bases) / counts.ab;
    }
    const int32_t on_base_chances = counts.ab + counts.bb + counts.sf + counts.hp;
    if (on_base_chances > 0)
        obp = static_cast<double>(counts.bb + counts.hp + counts.h) / on_base_chances;
}
