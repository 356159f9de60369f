// positional_leaders_page.h - a sub league season's five best hitters of
// each fielding position in twenty batting categories.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, for a null file, an unknown league or a
// sub-league index the league has not.
bool write_history_sub_league_posleaders(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year);
