// player_creation.h - making a new random player.
#pragma once

#include <memory>

#include <cstdint>

class DATABASE;
class LEAGUE;
class NATION;
class PLAYER;

// One new random player (ratings, body, age, service time, names), owned
// by the caller, who adds him to the database. position_request: 0 any, 1
// a pitcher of a random role, 2..10 that position, 11..13 a pitcher of that
// role. kind: CREATED_PROSPECT .. CREATED_YOUTH. The league (or, without
// one, the nation) gives his rating context; with neither, neutral.
std::unique_ptr<PLAYER> create_player(uint8_t position_request, DATABASE *database, uint8_t kind,
                                      const LEAGUE *league, const NATION *nation, bool solid_talent,
                                      bool temporary, bool with_school_history, bool force_high_tier);

// A nation drawn from the league's origin shares and new names from the
// database's names for it. So far the nation stays and the names are drawn
// by the player's two languages (second for the first name, first for the
// last); the nation draw comes with the player generator.
void choose_player_nationality(DATABASE *database, PLAYER *player, int32_t value, LEAGUE *league);
