// player_ratings.h - the groups of ratings and values a player carries in a
// shown (scouted) and a true form, built from the rating sets.
#pragma once

#include <cstdint>

#include "model/ratings/rating_sets.h"

struct PITCHING_MISC_RATINGS {
    uint8_t velocity = 0;
    uint8_t stamina = 0;
    uint8_t ground_fly = 0;
    uint8_t hold = 0;

    bool operator==(const PITCHING_MISC_RATINGS &other) const = default;
};

// One form of the batting ratings. The shown form is the player's
// batting_ratings, so its fields read as the export names them
// (batting_ratings_overall_contact).
struct BATTING_RATINGS {
    BATTING_RATING_SET overall;
    BATTING_RATING_SET vsr;       // against right-handed pitchers
    BATTING_RATING_SET vsl;
    BATTING_RATING_SET talent;
    BATTING_MISC_RATINGS misc;

    bool operator==(const BATTING_RATINGS &other) const = default;
};

// One form of the pitching ratings (pitching_ratings_pitches_talent_knucklecurve
// is pitching_ratings.pitches_talent[PITCH::KNUCKLECURVE]).
struct PITCHING_RATINGS {
    PITCHING_RATING_SET overall;
    PITCHING_RATING_SET vsr;      // against right-handed batters
    PITCHING_RATING_SET vsl;
    PITCHING_RATING_SET talent;
    PITCH_SET pitches;
    PITCH_SET pitches_talent;
    PITCHING_MISC_RATINGS misc;

    bool operator==(const PITCHING_RATINGS &other) const = default;
};

constexpr int PLAYER_VALUE_LIST_SIZE = 10;

// The value figures that the ratings computations derive. The player holds
// the stored block and a copy of it.
struct PLAYER_VALUES {
    int16_t offensive_value = 0;
    int16_t offensive_value_talent = 0;
    int16_t offensive_value_vsl = 0;
    int16_t offensive_value_vsr = 0;
    int16_t pitching_value = 0;
    int16_t pitching_value_talent = 0;
    int16_t pitching_value_vsl = 0;
    int16_t pitching_value_vsr = 0;
    int16_t value_list[PLAYER_VALUE_LIST_SIZE] = {};
    int16_t overall_value = 0;
    int16_t overall_value_vsl = 0;
    int16_t overall_value_vsr = 0;
    int16_t talent_value = 0;
    int16_t career_value = 0;
    int16_t leadoff_value_vsl = 0;
    int16_t leadoff_value_vsr = 0;
    int16_t running_value = 0;
    int16_t stealing_value = 0;
    int16_t stats_value = 0;              // cached stats part, overall kind
    int16_t pitching_stats_value = 0;     // cached stats part, pitching kind
    int16_t stats_mod = 0;                // percent of a blended value from stats
    int16_t ratings_value = 0;            // overall value from ratings alone
    int16_t relief_value = 0;             // pitching value as a reliever, blended
    int16_t relief_value_talent = 0;
    int16_t pitching_ratings_value = 0;   // pitching value from ratings alone
    double season_performance = 0;

    bool operator==(const PLAYER_VALUES &other) const = default;
};
