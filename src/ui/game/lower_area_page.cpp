// lower_area_page.cpp - the bottom bar page and its refresh mark.
#include "ui/game/lower_area_page.h"

#include "ui/game/skin_loader.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/screen_object.h"

LOWER_AREA_PAGE::LOWER_AREA_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : AREA_BAR_PAGE(page_manager, AREA_BOTTOM_BAR, id, LOWER_AREA_STYLE, true)
{
}

int LOWER_AREA_PAGE::band_height()
{
    // A skin without the constant keeps the style's line height.
    const int height = get_style_constant("LOWER_AREA_HEIGHT");
    return height > 0 ? height : AREA_BAR_PAGE::band_height();
}

void LOWER_AREA_PAGE::set_refresh_mark()
{
    auto *page = dynamic_cast<LOWER_AREA_PAGE *>(area_page(wm_toolkit.page_manager, AREA_BOTTOM_BAR));
    if (page != nullptr)
        page->is_refresh_marked = true;
}

void LOWER_AREA_PAGE::refresh_buttons(bool on)
{
    bar_buttons_on = on;
    set_refresh_mark();
    UPPER_AREA_PAGE::refresh_score_ticker();
}

int LOWER_AREA_PAGE::monitor()
{
    if (is_refresh_marked) {
        is_refresh_marked = false;
        manager->mark_area_changed(area_index);
    }
    return PMC_NOTHING;
}
