// pitching_stats_view.h - a pitcher's seasons in one of four column sets
// (basic, opponents' batting, expanded, expanded 2): a row per line, a year
// total for each season at one level with several teams, then "TOTAL" and
// "Career Highs".
#pragma once

#include "pages/player_views/stats_table.h"

class PLAYER;
class WM_GRID;

// The menus go into holder from x even without a player; the table only
// with one. A kind above 3 shows kind 3's columns.
WM_GRID *create_pitching_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, STATS_LINES lines,
                                     const STATS_VIEW_CONTEXT &context);

const std::vector<STATS_COLUMN> &pitching_stats_columns(int kind);
