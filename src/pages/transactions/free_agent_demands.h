// free_agent_demands.h - what the free-agent views worked out that each
// player would ask of the manager's team: kept by player id while the
// league is open, shown on the players' trading cards and sorted on.
#pragma once

#include <cstdint>

class PLAYER;

// The player's asking salary and years towards the team, stored and
// returned (the amount 0 when he would not talk to the team).
int32_t store_free_agent_demand(PLAYER *player, int32_t team_id);
// The stored amount; 0 for a player none was stored for.
int32_t stored_free_agent_demand(int32_t player_id);
void forget_free_agent_demands();
// The card's and the demand comparator's lookups.
void install_free_agent_demands();
