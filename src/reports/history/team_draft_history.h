// team_draft_history.h - a team's draft history: for every season of its
// league the players it drafted, in draft order, five to a row beside a
// box with the year and the team's record of that season.
#pragma once

#include <cstdint>

class DATA_FILE;
class PLAYER;

// The order of a draft: by round with a supplemental pick after the first
// round and before the second, then by pick; equal ones by last and first
// name from Z to A, then the higher id first. For PTRARRAY::sort of PLAYERs.
int16_t compare_players_in_draft_order(const void *player_a, const void *player_b, intptr_t user_value);

// False, writing nothing, without a file, for a team id outside the team
// table, a missing team or one whose league is unknown.
bool write_history_team_draft_history(DATA_FILE *file, int32_t team_id);
