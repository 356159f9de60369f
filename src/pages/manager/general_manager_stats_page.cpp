// general_manager_stats_page.cpp - the general manager statistics page: its
// link value, title and empty frame.
#include "pages/manager/general_manager_stats_page.h"

#include <new>

#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *page_manager)
    : PAGE_BASE(page_manager, GENERAL_MANAGER_STATS_PAGE_ID)
{
}

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, GENERAL_MANAGER_STATS_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&user_id)) {
        user_id = -1;
        error_msgbox(
            "MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE - unable to read user id from page link");
    }
}

bool MANAGER_GENERAL_MANAGER_STATS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message(
            "MANAGER_GENERAL_MANAGER_STATS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

bool MANAGER_GENERAL_MANAGER_STATS_PAGE::create_page(PAGE_MANAGER *)
{
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width() - 1, area_height() - 1,
                                           "General Manager Statistics", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("MANAGER_GENERAL_MANAGER_STATS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    if (!set_title("General Manager Statistics", " "))
        error_msgbox("MANAGER_GENERAL_MANAGER_STATS_PAGE::create_page - unable to set title");
    return true;
}

void MANAGER_GENERAL_MANAGER_STATS_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, GENERAL_MANAGER_STATS_PAGE_ID, 0);
}

WM_PAGE_BASE *make_general_manager_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_GENERAL_MANAGER_STATS_PAGE(manager, link);
}

int open_general_manager_stats_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_GENERAL_MANAGER_STATS_PAGE(manager);
    if (!page)
        fatal_exit_with_message("MANAGER_GENERAL_MANAGER_STATS_PAGE - unable to create the page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
