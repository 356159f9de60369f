// fielder_range.h - how far the chosen fielder is from the ball (0 hit right
// at him .. 4 far away), and whether a position plays drawn in.
#pragma once

#include <cstdint>

int32_t compute_fielder_range(int32_t fielder, int32_t zone, int32_t type, int32_t infield_alignment);
// The distance of a position 1..9 to a zone by the lists of each position's
// zones; 4 for any zone not listed and any other position.
int32_t listed_fielder_range(int32_t fielder, int32_t zone);
// listed_fielder_range's answer from an index built from the lists once:
// every ball in play asks.
int32_t indexed_fielder_range(int32_t fielder, int32_t zone);
bool fielder_playing_in(int32_t position, int32_t infield_alignment, int32_t outfield_alignment);
