// general_manager_stats_page.h - MANAGER_GENERAL_MANAGER_STATS_PAGE: its
// title and an empty frame captioned "General Manager Statistics".
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;

class MANAGER_GENERAL_MANAGER_STATS_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *manager);
    MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    // A failed write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    // The page has no commands.
    int handle(WM_SCREEN_OBJECT *, intptr_t, intptr_t) override { return 0; }
    void open_page_help() override;

    int32_t user_id = -1;
    PANEL_FRAME *frame = nullptr;
};

WM_PAGE_BASE *make_general_manager_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_general_manager_stats_page();
