// rookie_draft_pages.h - a season's rookies of the league with their
// career totals there, and its drafted players in draft order, batters
// first, then pitchers. Both list the whole league; the sub league only
// chooses the sub menu.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, without a file, for an unknown league or a
// sub-league index outside its list.
bool write_history_sub_league_rookies(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int32_t year);
// A drafted player without games in the league shows his minor-league
// totals, marked.
bool write_history_sub_league_draft(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int32_t year);
