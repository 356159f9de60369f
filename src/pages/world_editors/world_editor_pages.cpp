// world_editor_pages.cpp - the world editors' place in the page factory and
// in the global commands.
#include "pages/world_editors/world_editor_pages.h"

#include <cstdio>
#include <new>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/interrupt_pages.h"
#include "pages/page_factory.h"
#include "pages/world_editors/league_configuration_page.h"
#include "pages/world_editors/league_configuration_page.h"
#include "pages/world_editors/nation_page.h"
#include "pages/world_editors/park_page.h"
#include "pages/world_editors/schedule_editor_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "utilities/file_utilities.h"

namespace {

// Connects the world editors to the rest of the program: register_world_editor_pages gives the
// page factory one constructor per page id, and install_world_editor_commands fills the global
// command slots. The nation page is built through that factory from a page link, while an
// interrupt naming the schedule editor constructs its page directly. Page openers install the page
// and return PMC_INSTALL_PAGES; the city map opens in the web browser and returns PMC_NOTHING,
// because no game page changes.
void replace_all(std::string *text, const std::string &token, const std::string &value)
{
    // The search resumes after the inserted value, so a value that itself contains the token is
    // not expanded again.
    for (size_t at = text->find(token); at != std::string::npos; at = text->find(token, at + value.size()))
        text->replace(at, token.size(), value);
}

int open_nation_page(WM_SCREEN_OBJECT *, intptr_t nation_id)
{
    PAGE_LINK link;
    link.page_id = NATION_PAGE_ID;
    link.swap_bytes = false;
    link.put_int32(0);
    link.put_int32(static_cast<int32_t>(nation_id));
    link.put_int32(NATION_TAB_PROFILE);
    // The factory finds the constructor by the link's page id, so the registration below has to
    // come first. On null nothing is installed.
    WM_PAGE_BASE *page = create_page_from_link(wm_toolkit.page_manager, link);
    if (!page)
        return PMC_NOTHING;
    page->install(1);
    return PMC_INSTALL_PAGES;
}

int open_city_map(WM_SCREEN_OBJECT *, intptr_t city_id)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // Without a loaded database, or with an id of 0 or less, get_city is not called and the
    // command does nothing.
    const CITY *city = world && city_id > 0 ? world->get_city(static_cast<int32_t>(city_id)) : nullptr;
    if (city)
        open_url_in_web_browser(city_map_address(*city).c_str());
    return PMC_NOTHING;
}

// An interrupt that names the schedule editor opens it on its league.
int open_schedule_editor(int32_t league_id)
{
    // The nothrow form returns null when memory runs out, which lets the failure end in a named
    // message instead of an exception.
    auto *page = new (std::nothrow) EDIT_SCHEDULE_PAGE(wm_toolkit.page_manager, league_id);
    if (!page)
        fatal_exit_with_message("EDIT_SCHEDULE_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

std::string city_map_address(const CITY &city)
{
    std::string address = app_state.config.get_text("web_map_address");
    char number[64];
    // Six decimals are written whatever the value, so 40.5 becomes "40.500000"; snprintf cuts at
    // the buffer's size.
    std::snprintf(number, sizeof number, "%.6f", city.latitude);
    replace_all(&address, "%lat", number);
    std::snprintf(number, sizeof number, "%.6f", city.longitude);
    replace_all(&address, "%lon", number);
    return address;
}

void register_world_editor_pages()
{
    register_page_constructor(NATION_PAGE_ID, make_nation_page);
    register_page_constructor(LEAGUE_CONFIGURATION_PAGE_ID, make_league_configuration_page);
    register_page_constructor(PARK_PAGE_ID, make_park_page);
    register_page_constructor(SCHEDULE_EDITOR_PAGE_ID, make_schedule_editor_page);
    register_interrupt_page_opener(SCHEDULE_EDITOR_PAGE_ID, open_schedule_editor);
}

void install_world_editor_commands()
{
    global_command_link.open_nation_page = open_nation_page;
    global_command_link.open_city_map = open_city_map;
    install_league_configuration_import();
}
