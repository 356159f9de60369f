// gm_view.h - players as a team's evaluator sees them: the GM-view value
// block (PLAYER::gm_values) the front-office routines judge by.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

class PLAYER;
class PTRARRAY;
class TEAM;

// The staff id that judges players for the team: its manager when a human
// runs it, else its general manager (0 for none).
int32_t get_team_evaluator_id(const TEAM &team);

// Each player's gm_values as the staff member of that id sees him (plain
// values when the id is 0 or names nobody). A player whose ratings and
// values are unchanged since the block was last computed for the same
// evaluator gets that block copied back, so what a routine added to
// gm_values is gone and nothing is worked out twice.
void compute_player_values_seen_by(int32_t staff_id, PLAYER *player);
// The same for every player of the list, or of the team's working list
// without one.
void compute_values_seen_by(int32_t staff_id, const PTRARRAY *players, TEAM *team);

// The value with a share f of itself added (f may be negative), rounded half
// away from zero and held to the 16-bit range (0 for no number). In line:
// the roster and signing walks raise three or four keys of every player
// they value.
inline int16_t apply_share(int16_t value, double share)
{
    const double raised = value + share * value;
    if (std::isnan(raised))
        return 0;
    // Held first, it rounds to what the rounded value held would be: the
    // conversion's truncation of it moved half a step away from zero.
    const double held = std::clamp(raised, -32768.0, 32767.0);
    return static_cast<int16_t>(held + std::copysign(0.5, held));
}
