// sub_league_registers.h - the batting, pitching and fielding registers of
// one sub league's season: every player with his season totals there.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, for a null file, an unknown league or a
// sub-league index the league has not.
bool write_history_sub_league_batters(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year);
bool write_history_sub_league_pitchers(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year);
bool write_history_sub_league_fielders(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year);
