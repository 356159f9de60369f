// rating_sets.h - the groups of rating bytes a player carries, in their
// field order, as scouting reports copy them.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

// Two sets equal byte for byte: one wide compare where the defaulted
// operator compares member by member, each a branch. Only for a set with no
// padding, whose bytes are its value.
template <typename SET> bool same_rating_bytes(const SET &a, const SET &b)
{
    static_assert(std::has_unique_object_representations_v<SET>);
    return std::memcmp(&a, &b, sizeof(SET)) == 0;
}

// Every rating is a byte on the player's scale (0 = not present, seen
// values 1..255) except batting power, 16-bit.
struct BATTING_RATING_SET {
    uint8_t contact = 0;
    uint8_t gap = 0;
    uint8_t eye = 0;
    uint8_t strikeouts = 0;   // avoidance
    uint8_t hp = 0;           // hit by pitch
    uint8_t babip = 0;
    int16_t power = 0;

    bool operator==(const BATTING_RATING_SET &other) const = default;
};

// The split sets blended rating by rating: mostly against right-handers
// (3 x vsr + vsl) / 4, else (vsr + vsl) / 2, integer division
// (player_projections.cpp).
BATTING_RATING_SET blend_batting_sets(const BATTING_RATING_SET &vsr, const BATTING_RATING_SET &vsl,
                                      bool mostly_right);

struct PITCHING_RATING_SET {
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t balk = 0;
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;

    bool operator==(const PITCHING_RATING_SET &other) const = default;
};

struct BATTING_MISC_RATINGS {
    uint8_t bunt = 0;
    uint8_t bunt_for_hit = 0;
    uint8_t hitter_type = 0;
    uint8_t groundball_pct = 0;

    bool operator==(const BATTING_MISC_RATINGS &other) const = default;
};

struct FIELDING_RATING_SET {
    uint8_t infield_range = 0;
    uint8_t infield_arm = 0;
    uint8_t turn_doubleplay = 0;
    uint8_t outfield_range = 0;
    uint8_t outfield_arm = 0;
    uint8_t catcher_arm = 0;
    uint8_t catcher_ability = 0;
    uint8_t infield_error = 0;
    uint8_t outfield_error = 0;

    bool operator==(const FIELDING_RATING_SET &other) const { return same_rating_bytes(*this, other); }
};

struct RUNNING_RATING_SET {
    uint8_t speed = 0;
    uint8_t stealing = 0;
    uint8_t baserunning = 0;

    bool operator==(const RUNNING_RATING_SET &other) const = default;
};

// The pitches in pitch order; a pitch's code is its index plus one.
enum class PITCH : int {
    FASTBALL,
    SLIDER,
    CURVEBALL,
    SCREWBALL,
    FORKBALL,
    CHANGEUP,
    SINKER,
    SPLITTER,
    KNUCKLEBALL,
    CUTTER,
    CIRCLECHANGE,
    KNUCKLECURVE,
};

constexpr int PITCH_COUNT = 12;

// One byte per pitch, 0 for a pitch the player does not throw.
struct PITCH_SET {
    uint8_t rating[PITCH_COUNT] = {};

    uint8_t &operator[](PITCH pitch) { return rating[static_cast<int>(pitch)]; }
    uint8_t operator[](PITCH pitch) const { return rating[static_cast<int>(pitch)]; }
    bool operator==(const PITCH_SET &other) const { return same_rating_bytes(*this, other); }
};
