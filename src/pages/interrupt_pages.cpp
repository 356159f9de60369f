// interrupt_pages.cpp - the pages a simulation interrupt opens.
#include "pages/interrupt_pages.h"

#include <map>
#include <new>

#include "model/people/human_manager.h"
#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "pages/team/team_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Keeps the table that leads from a page id to the function opening that page, and hands a raised
// interrupt over to the caller. A caller first takes the interrupt, which lowers it, and then
// passes its page id and argument to open_interrupt_page. The table is made on first use, so an
// opener can be registered at any point of the start-up.
std::map<int32_t, INTERRUPT_PAGE_OPENER> &openers()
{
    static std::map<int32_t, INTERRUPT_PAGE_OPENER> table;
    return table;
}

// Without an active manager, or with one who has no team, nothing is opened.
int open_manager_team_page(int32_t view)
{
    const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager : nullptr;
    if (!manager || manager->team_id <= 0)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) TEAM_PAGE(wm_toolkit.page_manager, manager->team_id, view, 0);
    if (!page)
        fatal_exit_with_message("open_interrupt_page - unable to create TEAM page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

void register_interrupt_page_opener(int32_t page_id, INTERRUPT_PAGE_OPENER opener)
{
    if (opener)
        openers()[page_id] = opener;
    else
        openers().erase(page_id);
}

bool take_raised_sim_interrupt(std::string *message, int32_t *page_id, int32_t *argument)
{
    const SIM_INTERRUPT &interrupt = get_sim_interrupt();
    if (!interrupt.raised)
        return false;
    *message = interrupt.message.c_str();
    *page_id = interrupt.page;
    *argument = interrupt.page_argument;
    // Comes after the three copies, since interrupt refers to the shared record that this call
    // resets.
    request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
    return true;
}

int open_interrupt_page(int32_t page_id, int32_t argument)
{
    if (page_id == SIM_INTERRUPT_TEAM_PAGE)
        return open_manager_team_page(argument);
    const auto found = openers().find(page_id);
    return found == openers().end() ? PMC_NOTHING : found->second(argument);
}
