// general_manager_stats_page.cpp - the general manager statistics page: a manager's titled page.
#include "pages/manager/general_manager_stats_page.h"

#include <new>

#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

// Builds the page without a link, for opening it directly.
MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *page_manager)
    : MANAGER_TITLED_PAGE(page_manager, GENERAL_MANAGER_STATS_PAGE_ID,
                          "General Manager Statistics", "MANAGER_GENERAL_MANAGER_STATS_PAGE")
{
}

// Same id, caption and class name as the other constructor; only the link handed to the base
// differs.
MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : MANAGER_TITLED_PAGE(page_manager, link, GENERAL_MANAGER_STATS_PAGE_ID,
                          "General Manager Statistics", "MANAGER_GENERAL_MANAGER_STATS_PAGE")
{
}

WM_PAGE_BASE *make_general_manager_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    // Plain new throws when memory runs out, so this never returns null.
    return new MANAGER_GENERAL_MANAGER_STATS_PAGE(manager, link);
}

int open_general_manager_stats_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    // Without a page manager no page is created.
    if (!manager)
        return PMC_NOTHING;
    // This new gives null on failure instead of throwing, and that null is passed on together with
    // the class name.
    return open_manager_titled_page(new (std::nothrow) MANAGER_GENERAL_MANAGER_STATS_PAGE(manager),
                                    "MANAGER_GENERAL_MANAGER_STATS_PAGE");
}
