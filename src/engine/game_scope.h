// game_scope.h - whether a game falls within one of the world's "Save ...
// from" scopes (replays, game logs, box scores).
#pragma once

#include <cstdint>

class GAME;

// scope is a SAVE_SCOPE value; any other value keeps nothing.
bool game_in_save_scope(const GAME *game, uint8_t scope);
