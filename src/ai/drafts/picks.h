// picks.h - one pick of a draft: picks that changed hands before the order
// exists, whether a team still has a pick compensation may take, and
// making the due pick.
#pragma once

#include <cstdint>

class DRAFT;
class PLAYER;

// to_team_id 0: the pick is forfeited.
void add_traded_pick(DRAFT *draft, int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_slot);
// 0 past the last round; else 1, less each traded entry of the round the
// team gave away, plus each it received.
int32_t picks_held_in_round(DRAFT *draft, int32_t team_id, int16_t round);
bool has_unprotected_pick(DRAFT *draft, int32_t team_id, int32_t round);
// The user's pick; false, changing nothing, for an unknown player or team
// on the clock, or a player the league bars.
bool draft_player(DRAFT *draft, int32_t player_id);
// The due pick for the team on the clock; nothing when none is. Always
// ends by moving the draft on.
void make_pick(DRAFT *draft, PLAYER *player);

// One pick line of an imported draft file.
struct DRAFT_FILE_PICK {
    int32_t round = 0;
    int32_t pick = 0;   // place in its round, from 1
    bool supplemental = false;
    int32_t team_id = 0;
    int32_t player_id = 0;
};

// Makes a listed pick for its own team at its own place, numbered overall
// as given; the draft does not move on. False when the pick was lost (its
// log line is written) or the team is unknown.
bool make_file_pick(DRAFT *draft, const DRAFT_FILE_PICK &listed, PLAYER *player, int32_t overall);
