// preview_panels.cpp - the preview right of the game options panel: the
// two clubs' lineups and starting pitchers, or their records, splits and
// statistical rankings.
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/options_view.h"

void build_game_preview(GAME_PAGE &, WM_SCREEN_OBJECT *, int, int) {}
