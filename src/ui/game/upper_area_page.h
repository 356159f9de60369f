// upper_area_page.h - UPPER_AREA_PAGE, the page of the top bar (area 0) in
// the "upper_area" style, whose score ticker is rebuilt on request.
#pragma once

#include "ui/game/area_bar_page.h"

constexpr const char *UPPER_AREA_STYLE = "upper_area";

class UPPER_AREA_PAGE : public AREA_BAR_PAGE {
public:
    UPPER_AREA_PAGE(PAGE_MANAGER *manager, int32_t page_id);

    // Rebuilds the top bar, and with it the score ticker, at the next frame
    // when area 0 shows an UPPER_AREA_PAGE; otherwise does nothing. Any
    // number of calls in one frame give one rebuild.
    static void refresh_score_ticker();
};
