// game_entry.cpp - leaving the start screen for the game's first page.
#include "pages/start/game_entry.h"

#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "pages/frame/game_frame.h"
#include "pages/page_factory.h"
#include "pages/start/game_usage.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

// Switches the screen from the start page to a loaded game. The enter functions all end in
// enter_loaded_game, which swaps the visible areas, installs the bars, marks old pages for
// re-creation and counts the entry before it makes the first page. That page comes from the
// starting link if wanted and possible, else from make_game_first_page, and show_game_first_page
// turns it into the code returned to the caller.
void show_area(PAGE_MANAGER *manager, int area, bool shown)
{
    // An area that has no root yet is passed over.
    if (manager->areas[area].root)
        manager->areas[area].root->visible = shown ? 1 : 0;
}

// The link carries nothing but the page id, so this suits pages that can be built without further
// stored values.
WM_PAGE_BASE *page_from_factory(PAGE_MANAGER *manager, int32_t page_id)
{
    PAGE_LINK link;
    link.page_id = page_id;
    return create_page_from_link(manager, link);
}

}  // namespace

void leave_start_screen(PAGE_MANAGER *manager)
{
    show_area(manager, AREA_START_PAGE, false);
    for (const int area : {AREA_TOP_BAR, AREA_CONTENT, AREA_BOTTOM_BAR})
        show_area(manager, area, true);
}

WM_PAGE_BASE *make_game_first_page(PAGE_MANAGER *manager, int32_t page_id)
{
    WM_PAGE_BASE *page = page_from_factory(manager, page_id);
    // The second try is skipped when the database page itself was asked for, as it would only
    // repeat the failed request.
    if (!page && page_id != DATABASE_INFO_PAGE_ID)
        page = page_from_factory(manager, DATABASE_INFO_PAGE_ID);
    return page;
}

int show_game_first_page(PAGE_MANAGER *manager, WM_PAGE_BASE *page, uint8_t keep)
{
    manager->mark_area_changed(AREA_TOP_BAR);
    manager->mark_area_changed(AREA_BOTTOM_BAR);
    if (!page)
        return PMC_NOTHING;
    page->install(keep);
    return PMC_CROSS_FADE;
}

namespace {

int enter_loaded_game(PAGE_MANAGER *manager, bool from_starting_link)
{
    if (!manager)
        return PMC_NOTHING;
    leave_start_screen(manager);
    install_game_bars(manager);
    manager->mark_all_pages_for_recreation();
    count_game_entry(app_state.database);
    WM_PAGE_BASE *page = nullptr;
    PAGE_LINK starting;
    // The tests run in this order, so the starting link is not even fetched for a game just set
    // up. A page id of 0 counts as no starting page.
    if (from_starting_link && APP_FRAMEWORK::get_starting_page_link(&starting) && starting.page_id != 0) {
        // Copied before the factory receives the link, so the log message names the requested page
        // whatever happens to the link.
        const int32_t page_id = starting.page_id;
        page = create_page_from_link(manager, starting);
        // Stopping the program here would leave the saved league unreachable.
        if (!page)
            add_to_log_file("entry_page",
                            ("the starting page " + std::to_string(page_id) + " could not be made").c_str(), true);
    }
    // Reached with null when there was no starting link to use or its page could not be made.
    if (!page)
        page = make_game_first_page(manager, MANAGER_HOME_PAGE_ID);
    return show_game_first_page(manager, page, 1);
}

}  // namespace

int enter_game(PAGE_MANAGER *manager)
{
    return enter_loaded_game(manager, true);
}

int enter_game_after_dialog(PAGE_MANAGER *manager)
{
    // Only this call needs the null check, since enter_game copes with a null manager itself.
    if (manager)
        manager->close_auto_close_dialogs();
    return enter_game(manager);
}

int enter_set_up_game(PAGE_MANAGER *manager)
{
    return enter_loaded_game(manager, false);
}
