// platoon_generation.h - a new player's bunting and hitter type, and his
// vs-right and vs-left batting and pitching sets made from the overall ones
// by his handedness. Also used by the imports that make players.
#pragma once

class PLAYER;

constexpr int HITTER_TYPE_NORMAL = 0;
constexpr int HITTER_TYPE_SPRAY = 1;
constexpr int HITTER_TYPE_PULL = 2;

void generate_bunting_and_hitter_type(PLAYER *player);
// apply_split off: the split sets become copies of the overall set (within
// the clamps). sync_talent: a talent set below 0.9 of the overall one
// becomes the overall set.
void generate_batting_platoon_splits(PLAYER *player, bool apply_split, bool sync_talent);
void generate_pitching_platoon_splits(PLAYER *player, bool apply_split, bool sync_talent);
