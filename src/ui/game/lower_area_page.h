// lower_area_page.h - LOWER_AREA_PAGE, the page of the bottom bar (area 1)
// in the "lower_area" style, with a refresh mark that the league's loading
// sets once its data is ready.
#pragma once

#include "ui/game/area_bar_page.h"

constexpr const char *LOWER_AREA_STYLE = "lower_area";

class LOWER_AREA_PAGE : public AREA_BAR_PAGE {
public:
    LOWER_AREA_PAGE(PAGE_MANAGER *manager, int32_t page_id);

    // Flags the page area 1 shows, when it is a LOWER_AREA_PAGE; otherwise
    // does nothing.
    static void set_refresh_mark();
    // The bars' button switch (bar_buttons_on): both bars are marked for
    // rebuilding, so their controls come back greyed or restored.
    static void refresh_buttons(bool on = true);

    // A flagged page clears its mark and has its area rebuilt at the next
    // frame, so many marks before it runs give one rebuild.
    int monitor() override;

    bool is_refresh_marked = false;

protected:
    // The skin's LOWER_AREA_HEIGHT, the room the content area leaves it.
    int band_height() override;
};
