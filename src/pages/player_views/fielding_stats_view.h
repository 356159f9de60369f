// fielding_stats_view.h - a player's fielding lines (this season's, every
// season's or the real-life ones) a row each, then a total for each
// position he played; one "League Scope" menu above them.
#pragma once

#include "pages/player_views/stats_table.h"

class DATABASE;
class PLAYER;
class WM_GRID;

// career: every season (else the current one); lines: OWN, REAL_LIFE or
// NEUTRALIZED (the last two imply the career). Resets the shared kind to
// the basic tables. A null player leaves the holder as it is.
WM_GRID *create_fielding_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, bool career,
                                     STATS_LINES lines, const STATS_VIEW_CONTEXT &context);

const std::vector<STATS_COLUMN> &fielding_stats_columns();
// The season the current-season view shows: the player's league's, else
// his last league's, else the main league's; 0 without any.
int32_t fielding_view_season(const DATABASE &database, const PLAYER &player);
