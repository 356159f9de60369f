// lower_area_page.h - LOWER_AREA_PAGE, the page of the bottom bar (area 1)
// in the "lower_area" style: the buttons of the command table's bottom bar
// entries (the news button with its count among them), and a refresh mark
// that the league's loading sets once its data is ready.
#pragma once

#include <vector>

#include "ui/game/area_bar_page.h"

class WM_BUTTON;

constexpr const char *LOWER_AREA_STYLE = "lower_area";

class LOWER_AREA_PAGE : public AREA_BAR_PAGE {
public:
    LOWER_AREA_PAGE(PAGE_MANAGER *manager, int32_t page_id);

    void create(PAGE_MANAGER *manager) override;

    // Flags the page area 1 shows, when it is a LOWER_AREA_PAGE; otherwise
    // does nothing.
    static void set_refresh_mark();
    // The bars' button switch (bar_buttons_on): both bars are marked for
    // rebuilding, so their controls come back greyed or restored.
    static void refresh_buttons(bool on = true);
    // A message may have become read: the news button and the top bar's
    // mail count are built again with their counts.
    static void refresh_news_button();

    // A flagged page clears its mark and has its area rebuilt at the next
    // frame, so many marks before it runs give one rebuild.
    int monitor() override;

    bool is_refresh_marked = false;
    std::vector<WM_BUTTON *> buttons;   // the last build's, in the table's order

protected:
    // The skin's LOWER_AREA_HEIGHT, the room the content area leaves it.
    int band_height() override;
};
