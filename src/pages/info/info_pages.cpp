// info_pages.cpp - the info pages' registrations.
#include "pages/info/info_pages.h"

#include "app/links/global_commands.h"
#include "pages/info/browser_page.h"
#include "pages/info/database_info_page.h"
#include "pages/info/global_find_page.h"
#include "pages/info/manager_status_page.h"
#include "pages/page_factory.h"

// Connects the info pages to the rest of the program: each page id is paired with the function
// that rebuilds that page from a link, so an id must go with its own page's function.
void install_info_pages()
{
    register_page_constructor(DATABASE_INFO_PAGE_ID, make_database_info_page);
    register_page_constructor(MANAGER_STATUS_PAGE_ID, make_manager_status_page);
    register_page_constructor(BROWSER_PAGE_ID, make_browser_page);
    register_page_constructor(GLOBAL_FIND_PAGE_ID, make_global_find_page);
    // A function pointer, so callers can open the browser page through the link without including
    // its header.
    global_command_link.open_browser_page = open_browser_page;
}
