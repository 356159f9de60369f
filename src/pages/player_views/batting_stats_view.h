// batting_stats_view.h - a player's batting season by season: a row per
// line, a year total for each season at one level with several teams, then
// his career "TOTAL", "162 Game AVG" and "Career Highs"; in the basic or
// expanded form, for one level or all and one split, chosen in the menus.
#pragma once

#include "pages/player_views/stats_table.h"

class PLAYER;
class WM_GRID;

// Into holder from x (right of the header); a null player leaves the holder
// as it is. Reads and, where they are out of range, resets the shared
// choices. Returns the table (null when none was made).
WM_GRID *create_batting_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, STATS_LINES lines,
                                    const STATS_VIEW_CONTEXT &context);

// The column sets: 0 basic, 1 expanded.
const std::vector<STATS_COLUMN> &batting_stats_columns(int kind);
