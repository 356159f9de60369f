// player_editor_state.h - what the player editor derives from its typed
// statistics lines: the pitching estimate of a typed line (hits, innings,
// runs and ERA from at-bats, strikeouts, walks, hit batsmen and homers) and
// the suggested-role text.
#pragma once

#include <cstdint>

class PITCHING_STATS;
class PLAYER;

// The pitcher traits the estimate reads.
struct EDITOR_PITCHER {
    double height_cm = 183;
    double groundball_pct = 54;
    bool left_handed = false;
    bool knuckleballer = false;   // a knuckleball and no fastball
};
EDITOR_PITCHER editor_pitcher_of(const PLAYER &player);

// The average on balls in play of the estimate.
double editor_balls_in_play_average(const EDITOR_PITCHER &pitcher);

// Fills BF, HA, the opponents' average, the innings (whole and thirds),
// runs and ERA of the line from its AB, K, BB, HP and HRA; false, changing
// nothing, while AB is not above 0. *bip_average takes the estimate's
// average on balls in play when given.
bool estimate_editor_pitching_line(const EDITOR_PITCHER &pitcher, PITCHING_STATS *line, double *bip_average);

