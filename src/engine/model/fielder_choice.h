// fielder_choice.h - who fields a ball in play, how hard it was hit, and
// which outfielders back the play up, over the values of the play they
// read; the game's step copies them in and out.
#pragma once

#include <cstdint>

constexpr int32_t ALIGNMENT_INFIELD_IN = 2;
constexpr int32_t ALIGNMENT_SHIFT_LEFT = 7;
constexpr int32_t ALIGNMENT_SHIFT_RIGHT = 8;

struct FIELDER_CHOICE {
    int32_t zone = 0;
    int32_t type = 0;          // BATTED_BALL_TYPE
    bool bats_left = false;
    int32_t alignment = 1;     // the defence's infield alignment
    bool bases_loaded = false;
    // The league's fielding modifiers of left, center and right field.
    double left_field_modifier = 1.0;
    double center_field_modifier = 1.0;
    double right_field_modifier = 1.0;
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
