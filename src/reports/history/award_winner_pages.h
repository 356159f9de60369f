// award_winner_pages.h - a sub league's award winners by season: the
// hitter, pitcher and rookie awards, the league's custom award, and the
// defense award by fielding position.
#pragma once

#include <cstdint>

class DATA_FILE;

// Each is false, writing nothing, without a file, for an unknown league or
// a sub-league index outside its list. A season without a history record
// writes no line; a winner id that names no player leaves his column (or
// position) empty on a written line.
bool write_history_sub_league_award_winners(DATA_FILE *file, int32_t league_id, int32_t sub_league_index);
bool write_history_sub_league_custom_award_winners(DATA_FILE *file, int32_t league_id, int32_t sub_league_index);
bool write_history_sub_league_golden_glove_award_winners(DATA_FILE *file, int32_t league_id,
                                                         int32_t sub_league_index);
