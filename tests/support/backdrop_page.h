// backdrop_page.h - BACKDROP_PAGE, a page of nothing but the start screen's
// backdrop, for screenshot tests of dialogs that need a page under them.
#pragma once

#include "app/start_screen.h"
#include "ui/game/page_base.h"

class BACKDROP_PAGE : public PAGE_BASE {
public:
    explicit BACKDROP_PAGE(PAGE_MANAGER *manager) : PAGE_BASE(manager, 0) {}

    void create(PAGE_MANAGER *) override
    {
        auto *screen = new START_SCREEN;
        screen->width = static_cast<int16_t>(area_width());
        screen->height = static_cast<int16_t>(area_height());
        add_child(screen, false);
    }
};
