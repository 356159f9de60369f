// league_default_totals.h - the season totals a league of each level starts
// from before it has played: what new leagues take, and what rates fall back
// on while a league's own totals are still empty.
#pragma once

#include <cstdint>

struct LEAGUE_DEFAULT_TOTALS {
    int32_t at_bats;
    int32_t hits;
    int32_t doubles;
    int32_t triples;
    int32_t home_runs;
    int32_t strikeouts;
    int32_t walks;
    int32_t hit_by_pitch;

    int32_t plate_appearances() const { return at_bats + walks + hit_by_pitch; }
    // (h - hr) / (ab - hr - k).
    double babip() const;
};

// Triple A to the rookie leagues have their own row; every other level
// (the majors, international, winter, college, high school) shares one.
const LEAGUE_DEFAULT_TOTALS &default_league_totals(int league_level);
