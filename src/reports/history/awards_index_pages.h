// awards_index_pages.h - a league's awards index (the award pages of each
// sub league and the Hall of Fame) and its Hall of Fame inductees with
// their careers in the league, batters first, then pitchers.
#pragma once

#include <cstdint>

class DATA_FILE;

// Each is false, writing nothing, without a file or for an unknown league.
bool write_history_league_awards_index(DATA_FILE *file, int32_t league_id);
// During a report run the inductees come from the league's involvement
// cache; on demand from the player table, those with lines in the league.
bool write_history_hall_of_fame_inductees(DATA_FILE *file, int32_t league_id);
