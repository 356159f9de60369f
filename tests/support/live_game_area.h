// live_game_area.h - a game page on the live game screen alone, as the
// window tests show it: the top and bottom bars and the content area hidden.
#pragma once

#include "pages/live_game/game_page.h"
#include "ui/toolkit/page_manager.h"

// Installs the page (its game set) in the live game area over any page shown
// there before; the next frame draws it.
inline void show_in_live_game_area(PAGE_MANAGER &manager, GAME_PAGE *page)
{
    page->install(0);
    for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        manager.areas[k].root->hide(false, true);
    manager.areas[AREA_LIVE_GAME].root->show(false);
    manager.install_area_page(AREA_LIVE_GAME);
}
