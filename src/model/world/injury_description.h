// injury_description.h - the description of a player's injury, for the
// text engine's injury tokens.
#pragma once

class PLAYER;

// The loaded league's injury table entry's description (entry injury_id -
// 1), else the player's own injury text; a single blank when that is empty.
// The text stays valid for three more calls.
const char *get_injury_description(const PLAYER &player);
