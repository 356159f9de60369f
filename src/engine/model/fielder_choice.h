// fielder_choice.h - who fields a ball in play, how hard it was hit, and
// which outfielders back the play up, over the values of the play they
// read; the game's step copies them in and out.
#pragma once

#include <cstdint>

constexpr int32_t ALIGNMENT_INFIELD_IN = 2;
constexpr int32_t ALIGNMENT_SHIFT_LEFT = 7;
constexpr int32_t ALIGNMENT_SHIFT_RIGHT = 8;

// The draws of 1..100 below which a ball in a gap goes to left, center or
// right field instead: each outfield position's league modifier above 1.0,
// in whole percents.
struct GAP_THRESHOLDS {
    int32_t left = 0;
    int32_t center = 0;
    int32_t right = 0;
};
GAP_THRESHOLDS gap_thresholds(double left_modifier, double center_modifier, double right_modifier);

// The thresholds of the modifiers last asked for, kept by those modifiers'
// values: every ball in play asks, and they change only with the league's
// options. A NaN never matches, so it is worked out each time.
struct KEPT_GAP_THRESHOLDS {
    double left_modifier = 1.0;
    double center_modifier = 1.0;
    double right_modifier = 1.0;
    GAP_THRESHOLDS thresholds;
    const GAP_THRESHOLDS &of(double left, double center, double right);
};

struct FIELDER_CHOICE {
    int32_t zone = 0;
    int32_t type = 0;          // BATTED_BALL_TYPE
    bool bats_left = false;
    int32_t alignment = 1;     // the defence's infield alignment
    bool bases_loaded = false;
    GAP_THRESHOLDS gaps;       // of the league's outfield modifiers
    int32_t direction = 3;     // the ball's direction, adjusted by the choice
    int32_t fielder = 0;       // the choice; 0 when no one could be found
};

// Shift, table row, the gap adjustments and the zone's area, in that order;
// "NO BALL PERSON :(" goes to the error box when no one is found.
void choose_fielder(FIELDER_CHOICE *choice);
// With "Shift Left" or "Shift Right", the fielder of a zone the shifted
// infield covers; false for any other zone or alignment.
bool choose_shift_fielder(int32_t alignment, int32_t zone, int32_t *fielder);
int32_t get_zone_fielder(int32_t zone);   // 0 for zones 78..85 and invalid ones

// 0 soft, 1 normal, 2 hard.
int32_t choose_ball_speed(int32_t type, int32_t zone, int32_t depth, int32_t row, int32_t outcome,
                          int32_t fielder_range);

struct OUTFIELD_BACKUP {
    int32_t retrieving_outfielder = 0;
    int32_t bypassed_infielder = 0;
    int32_t converging_fielder = -1;
};
OUTFIELD_BACKUP choose_outfield_backup(int32_t fielder, int32_t outcome, bool infield_hit, int32_t zone,
                                       int32_t direction, int32_t type, int32_t fielder_range);

// A bunted ball's fielder and zone.
void choose_bunted_ball(int32_t *fielder, int32_t *zone);
