// recent_pages.h - a page's visit as the recent pages list and the page
// history keep it.
#pragma once

#include <cstdint>

#include "app/app_framework.h"
#include "ui/toolkit/page_link.h"

// The page's link under the title into the recent pages; when counted, also
// kept as the page's visit, so Back returns to the page as it was left.
template <typename PAGE>
void add_page_to_recent_pages(PAGE &page, int32_t page_id, const char *title, bool counted = true)
{
    PAGE_LINK recent;
    recent.page_id = page_id;
    recent.title.set(title);
    page.write_to_page_link(&recent);
    APP_FRAMEWORK::add_recent_page_link(recent);
    if (counted)
        page.count_page_visit(recent);
}
