// pitching_splits_view.h - a pitcher's season split by split, and the
// batting of every batter he faced split the same way.
#pragma once

#include <vector>

#include "pages/player_views/split_view_menus.h"

class SHORT_BATTING_STATS;

// Splits 1 to 32 of his pitching, in the table kind of choices (0 basic,
// 1 opponents' batting, 2 and 3 expanded); a row where he has games. The
// player's pitching totals are left cleared.
void create_pitching_splits_view(WM_SCREEN_OBJECT *holder, PLAYER &player, const SPLIT_VIEW_CHOICES &choices,
                                 const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout);

// Every plate appearance of every player of the database against the
// pitcher, in table order, each marked with its batter (player_id).
std::vector<SHORT_BATTING_STATS *> gather_plate_appearances_against(const DATABASE &database, int32_t pitcher_id);

// Splits 1 to 74 of the batting against him, basic or expanded; a view mode
// above 1 turns back to 0 in choices first. His batting totals are left
// cleared.
void create_opponents_batting_view(WM_SCREEN_OBJECT *holder, PLAYER &player, SPLIT_VIEW_CHOICES *choices,
                                   const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout);
