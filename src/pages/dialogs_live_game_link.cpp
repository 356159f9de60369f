// dialogs_live_game_link.cpp - the dialogs' way onto the live game screen:
// the screen's own opener, at the view the dialog asks for.
#include "pages/dialogs_live_game_link.h"

#include "dialogs/links/live_game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/open_game_page.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

bool open_game_page_at_view(SCHEDULED_GAME *scheduled, int32_t view)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (open_game_page(manager, scheduled) == PMC_NOTHING)
        return false;
    // The page waits in its area until the dialog's code installs it, so
    // its view can still be chosen.
    auto *pending = static_cast<WM_PAGE_BASE *>(manager->areas[AREA_LIVE_GAME].pending.data);
    if (auto *page = dynamic_cast<GAME_PAGE *>(pending))
        page->view_id = view;
    return true;
}

}  // namespace

void install_dialogs_live_game_link()
{
    DIALOGS_LIVE_GAME_LINK link;
    link.open_game_page = open_game_page_at_view;
    set_dialogs_live_game_link(link);
}
