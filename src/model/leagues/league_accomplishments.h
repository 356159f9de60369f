// league_accomplishments.h - recording a player's milestone or single-game
// feat in the league, with its morale boost and history line.
#pragma once

#include <cstdint>

class LEAGUE;

// Appends the accomplishment to the league's list (also for an id that
// names no player); an existing player gains morale (+50 for kinds 0..3,
// +150 else) and, for kinds 9..16, a history line with the milestone as
// an ordinal. Nothing for a stand-by player, who keeps no history.
void check_player_milestones(int32_t player_id, LEAGUE *league, uint8_t kind, int32_t team_id, int16_t first_value,
                             int16_t milestone, int16_t value_2, int16_t value_3, int16_t value_4, int16_t value_5);
