// batting_splits_view.h - a batter's season split by split (overall, hands,
// periods, months, game types, parks, roles, innings, outs, bases, counts,
// batting-order spots), at one level or against one team, each split also
// cut by a double split; one grid row per split he batted in.
#pragma once

#include "pages/player_views/split_view_menus.h"

// Menus from layout->view_x (the header's width + 2) at the top, the title
// line and the grid below them into holder; a view mode above 1 turns back
// to 0 in choices first. The player's batting totals are left cleared.
void create_batting_splits_view(WM_SCREEN_OBJECT *holder, PLAYER &player, SPLIT_VIEW_CHOICES *choices,
                                const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout);
