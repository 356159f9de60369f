// player_creation.h - making a new random player.
#pragma once

#include <memory>

class DATABASE;
class NATION;
class PLAYER;

// A new player of the nation for the database at a talent tier (3 the
// nation's amateur pool). So far he carries only his nation; his names,
// body and ratings come with the player generator.
std::unique_ptr<PLAYER> create_player(DATABASE *database, int talent_tier, const NATION *nation);
