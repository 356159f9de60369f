// owner_confidence_page.h - MANAGER_OWNER_CONFIDENCE_PAGE: its title and an empty frame
// captioned "Owner Confidence" (manager_titled_page.h).
#pragma once

#include "pages/manager/manager_titled_page.h"

class MANAGER_OWNER_CONFIDENCE_PAGE : public MANAGER_TITLED_PAGE {
public:
    explicit MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_MANAGER *manager);
    MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
};

WM_PAGE_BASE *make_owner_confidence_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_owner_confidence_page();
