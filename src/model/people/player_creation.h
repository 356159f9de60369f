// player_creation.h - making a new random player.
#pragma once

#include <memory>

#include <cstdint>

class DATABASE;
class LEAGUE;
class NATION;
class PLAYER;

// A new player of the nation for the database at a talent tier (3 the
// nation's amateur pool). So far he carries only his nation; his names,
// body and ratings come with the player generator.
std::unique_ptr<PLAYER> create_player(DATABASE *database, int talent_tier, const NATION *nation);

// A nation drawn from the league's origin shares and new names from the
// database's names for it. So far the nation stays and the names are drawn
// by the player's two languages (second for the first name, first for the
// last); the nation draw comes with the player generator.
void choose_player_nationality(DATABASE *database, PLAYER *player, int32_t value, LEAGUE *league);
