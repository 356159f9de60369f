// managers_pages.h - a league's managers index (everyone who managed in it,
// with his record there) and its leaders page (the top 50 by wins,
// winning percentage, losses and games over .500).
#pragma once

#include <cstdint>

class DATA_FILE;

// Both list the human managers who do more than act as general manager
// and, with the complete coaching system on, the coaches who managed in
// the league; false, writing nothing, without a file or for an unknown
// league.
bool write_history_all_managers_index(DATA_FILE *file, int32_t league_id);
bool write_history_all_managers_leaders(DATA_FILE *file, int32_t league_id);
