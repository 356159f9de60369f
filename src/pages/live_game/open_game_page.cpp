// open_game_page.cpp - the opener protocol of the live game screen.
#include "pages/live_game/open_game_page.h"

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

int open_game_page(PAGE_MANAGER *manager, SCHEDULED_GAME *scheduled)
{
    if (!manager || !scheduled || manager->area_count <= AREA_LIVE_GAME)
        return PMC_NOTHING;
    OWNED_GAME game(create_interactive_game(scheduled));
    if (!game)
        return PMC_NOTHING;
    if (game->park)
        game->park->load_picture(scheduled->time >= SCHEDULED_GAME_NIGHT_TIME);
    for (int k : {AREA_TOP_BAR, AREA_CONTENT, AREA_BOTTOM_BAR})
        manager->areas[k].root->hide(false, true);
    const bool is_resumed = game->pregame == 0;
    auto *page = new GAME_PAGE(manager, is_resumed ? GAME_VIEW_BROADCAST : GAME_VIEW_OPTIONS, 0);
    page->game = std::move(game);
    page->install(0);
    manager->areas[AREA_LIVE_GAME].root->show(false);
    return PMC_INSTALL_PAGES;
}
