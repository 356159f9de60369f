// fielder_range.h - how far the chosen fielder is from the ball (0 hit right
// at him .. 4 far away), and whether a position plays drawn in.
#pragma once

#include <cstdint>

int32_t compute_fielder_range(int32_t fielder, int32_t zone, int32_t type, int32_t infield_alignment);
bool fielder_playing_in(int32_t position, int32_t infield_alignment, int32_t outfield_alignment);
