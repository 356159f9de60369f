// strength.h - two measures of a team's active roster: one strength figure
// (the league stores it with the team and ranks teams by it) and a grade
// of each position, the rotation, the bullpen and the closer against the
// league.
#pragma once

#include <cstdint>

class TEAM;

// The active roster's own values, each player's values computed afresh:
// the best player at each position and the leading pitchers of each kind
// (the rotation but one of its places, at least one; four relievers; one
// closer) at full value, every other player at half.
int32_t compute_roster_strength(TEAM *team);

// Entry k + 2 holds the grade of slot k: 2..9 the field positions, 11 the
// rotation, 12 the bullpen, 13 the closer; the other entries stay 0.
constexpr int ROSTER_GRADE_ENTRIES = 16;

// Each slot's mean value on the active roster (values computed afresh)
// against the league's average at it, from -3 (far below) to +3 (far
// above); an empty place counts as 0.
void grade_roster_slots(TEAM *team, int16_t grades[ROSTER_GRADE_ENTRIES]);
