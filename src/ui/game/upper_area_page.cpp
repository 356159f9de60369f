// upper_area_page.cpp - the top bar page and its score ticker refresh.
#include "ui/game/upper_area_page.h"

#include "ui/toolkit/screen_object.h"

UPPER_AREA_PAGE::UPPER_AREA_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : AREA_BAR_PAGE(page_manager, AREA_TOP_BAR, id, UPPER_AREA_STYLE, false)
{
}

void UPPER_AREA_PAGE::refresh_score_ticker()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR)) != nullptr)
        manager->mark_area_changed(AREA_TOP_BAR);
}
