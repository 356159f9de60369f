// owner_confidence_page.cpp - the owner confidence page: a manager's titled page.
#include "pages/manager/owner_confidence_page.h"

#include <new>

#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

// Opens a page of fixed title and id in two ways: open_owner_confidence_page builds one on the
// toolkit's page manager, make_owner_confidence_page rebuilds one from a page link, and both
// constructors hand the base class the same id, caption and name.
MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_MANAGER *page_manager)
    : MANAGER_TITLED_PAGE(page_manager, OWNER_CONFIDENCE_PAGE_ID, "Owner Confidence", "MANAGER_OWNER_CONFIDENCE_PAGE")
{
}

MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : MANAGER_TITLED_PAGE(page_manager, link, OWNER_CONFIDENCE_PAGE_ID,
                          "Owner Confidence", "MANAGER_OWNER_CONFIDENCE_PAGE")
{
}

WM_PAGE_BASE *make_owner_confidence_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_OWNER_CONFIDENCE_PAGE(manager, link);
}

int open_owner_confidence_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    // The nothrow new may give null, which goes on to open_manager_titled_page with the page's
    // name.
    return open_manager_titled_page(new (std::nothrow) MANAGER_OWNER_CONFIDENCE_PAGE(manager),
                                    "MANAGER_OWNER_CONFIDENCE_PAGE");
}
