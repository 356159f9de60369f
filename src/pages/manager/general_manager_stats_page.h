// general_manager_stats_page.h - MANAGER_GENERAL_MANAGER_STATS_PAGE: its title and an empty frame
// captioned "General Manager Statistics" (manager_titled_page.h).
#pragma once

#include "pages/manager/manager_titled_page.h"

class MANAGER_GENERAL_MANAGER_STATS_PAGE : public MANAGER_TITLED_PAGE {
public:
    explicit MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *manager);
    MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
};

WM_PAGE_BASE *make_general_manager_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_general_manager_stats_page();
