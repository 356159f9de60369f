// shortlist_pages.cpp - the shortlist's rule for a page about to be built.
#include "panels/sorting/shortlist_pages.h"

#include "app/app_state.h"
#include "model/world/database.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

void keep_or_clear_shortlist(int32_t page_id)
{
    if (page_id != PLAYER_PAGE_ID && !page_history_navigation && app_state.database)
        app_state.database->clear_shortlist();
    page_history_navigation = false;
}
