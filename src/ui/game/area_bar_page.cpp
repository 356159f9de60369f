// area_bar_page.cpp - the band of the top and bottom bar pages.
#include "ui/game/area_bar_page.h"

#include <algorithm>

#include "ui/game/fixed_size_script.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/style_set.h"

AREA_BAR_PAGE::AREA_BAR_PAGE(PAGE_MANAGER *page_manager, int area, int32_t id,
                             const char *style, bool at_bottom)
    : WM_PAGE_BASE(page_manager, area, id), style_name(style), is_at_bottom(at_bottom)
{
}

int AREA_BAR_PAGE::band_height()
{
    return get_style_set(nullptr, style_name)->get_line_height(nullptr);
}

void AREA_BAR_PAGE::create(PAGE_MANAGER *)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    const int area_bottom = area_height() - 1;
    const int height = std::min(band_height(), area_height());
    const int top = is_at_bottom ? area_bottom - height + 1 : 0;
    band = new FIXED_SIZE_WM_SCRIPT(style, 0, top, area_width() - 1, top + height - 1, "");
    add_child(band, false);
}
