// league_home_page.cpp - the league home page's fields, link values,
// per-frame work and actions, and its place in the page factory.
#include "pages/league/league_home_page.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/history_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/standings_page.h"
#include "pages/league/vote_page.h"
#include "pages/league/world_page.h"
#include "pages/page_factory.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

// Holds the chosen tab and leaderboard scope for all league home pages. They are kept outside the
// page, so they outlast it and take no part in its link or in equal_values.
LEAGUE_HOME_SETTINGS league_home_settings;

namespace {

bool league_exists(int32_t league_id)
{
    return app_state.database && app_state.database->get_league(league_id) != nullptr;
}

}  // namespace

// Takes no league id: create_page fills user_id from the current league.
LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE(PAGE_MANAGER *page_manager)
    : PAGE_BASE(page_manager, LEAGUE_HOME_PAGE_ID), last_scroll_time(get_tick_count_ms())
{
}

// Reads user id, headline and standings group in the order write_to_page_link wrote them. A change
// to one needs the same change in the other.
LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_HOME_PAGE_ID), user_id(-1), last_scroll_time(get_tick_count_ms())
{
    link.swap_bytes = false;
    // Without an id nothing else is read and the current league stays as it is, so create_page
    // builds the page for that one.
    if (!link.get_int32(&user_id)) {
        error_msgbox("LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - unable to read user id from page link");
        return;
    }
    // A link cut short keeps the starting values of the rest.
    if (!link.get_int32(&selected_headline))
        selected_headline = 0;
    if (!link.get_int32(&standings_group))
        standings_group = -1;
    // Bookmarks and recent pages are files: their league may be gone.
    if (league_exists(user_id))
        app_state.current_league_id = user_id;
    else
        error_msgbox("LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - league of page link not found");
    last_scroll_time = get_tick_count_ms();
    scroll_paused = true;
    scroll_offset = 0;
}

// Only the user id is essential, so only its failure is fatal. The reader has starting values for
// the two numbers after it.
bool LEAGUE_HOME_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("LEAGUE_HOME_PAGE::write_to_page_link - unable to write user id to page link");
    device->put_int32(selected_headline);
    device->put_int32(standings_group);
    return true;
}

// Two pages are equal when the three values stored in the link agree. A null pointer or a page of
// another type fails the cast and gives false.
bool LEAGUE_HOME_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_HOME_PAGE *>(other);
    return shown && shown->user_id == user_id && shown->selected_headline == selected_headline
           && shown->standings_group == standings_group;
}

int LEAGUE_HOME_PAGE::monitor()
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // Real time may begin after the page was built with a strip, so it is checked again here and
    // not just in create_page.
    if (scores_strip && !(world && world->real_time_running))
        scroll_scores_strip();
    return PAGE_BASE::monitor();
}

int LEAGUE_HOME_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Commands that change the view break out of the switch and mark the page as changed. Those that
// open something, and unknown ones, return directly without marking it.
int LEAGUE_HOME_PAGE::handle_page(WM_SCREEN_OBJECT *, int32_t command, intptr_t extra)
{
    // The meaning depends on the command: a headline row, a tab, a group, a scope, the number in a
    // box score's file name or a message id.
    const auto value = static_cast<int32_t>(extra);
    switch (command) {
    case LH_SELECT_HEADLINE:
        selected_headline = value;
        break;
    case LH_SELECT_TAB:
        league_home_settings.home_page_tab = value;
        break;
    case LH_SELECT_STANDINGS_GROUP:
        standings_group = value;
        break;
    case LH_SELECT_LEADERBOARD_SCOPE:
        league_home_settings.leaderboard_scope = value;
        break;
    case LH_OPEN_BOX_SCORE: {
        const DATABASE *database = app_state.database;
        // The box score opens in the in-game browser; without the browser
        // page (a bare test) or the league's box-score folder nothing opens.
        if (!global_command_link.open_browser_page || !database || !database->box_scores_folder)
            return PMC_NOTHING;
        // A value of 42 gives game_box_42.html.
        const std::string file_name = "game_box_" + std::to_string(value) + ".html";
        return global_command_link.open_browser_page(*database->box_scores_folder, file_name.c_str());
    }
    case LH_READ_MORE:
        return read_more(value);
    default:
        return PMC_NOTHING;
    }
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_HOME_PAGE::read_more(int32_t message_id)
{
    // The league news page on its news listing with the message chosen, made
    // by the factory from the link that page writes; nothing while no page
    // is registered for its id.
    constexpr int32_t NEWS_LISTING_TAB = 1;
    constexpr int32_t FIRST_MESSAGE_FILTER = 2010;
    constexpr int NEWS_BACK_STEP_COUNT = 100;
    PAGE_LINK link;
    link.page_id = LEAGUE_NEWS_PAGE_ID;
    link.swap_bytes = false;
    // The order and number of these values form the layout the news page reads back, so they must
    // change together with that page.
    link.put_int32(user_id);
    link.put_int32(NEWS_LISTING_TAB);
    link.put_int32(message_id);
    link.put_int32(0);   // league report
    link.put_int32(FIRST_MESSAGE_FILTER);
    // Adds 103 zeros, 3 for the newspaper place and 100 for the back steps. With the five values
    // before them the link holds 108 numbers.
    for (int k = 0; k < 3 + NEWS_BACK_STEP_COUNT; ++k)   // newspaper place and back steps
        link.put_int32(0);
    WM_PAGE_BASE *page = create_page_from_link(wm_toolkit.page_manager, link);
    if (!page)
        return PMC_NOTHING;
    // The page is installed first; the return code then tells the caller that pages have to be
    // taken over.
    page->install(1);
    return PMC_INSTALL_PAGES;
}

// The factory calls this for links with the home page's id. It returns a page even when the link
// could not be read, as the constructor reports that itself.
WM_PAGE_BASE *make_league_home_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_HOME_PAGE(manager, link);
}

namespace {

int open_league_home_page(WM_SCREEN_OBJECT *, intptr_t league_id)
{
    // Tested before the state is touched, so an unknown id leaves the current league unchanged.
    if (!league_exists(static_cast<int32_t>(league_id)))
        return PMC_NOTHING;
    // Must come before the page is built, since this constructor is given no league id.
    app_state.current_league_id = static_cast<int32_t>(league_id);
    auto *page = new (std::nothrow) LEAGUE_HOME_PAGE(wm_toolkit.page_manager);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_league_home_page - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

// Registers the home page for links and for the global command, then lets the other league pages
// install themselves. It has to run before any of these pages is opened by link or command.
void install_league_pages()
{
    register_page_constructor(LEAGUE_HOME_PAGE_ID, make_league_home_page);
    global_command_link.open_league_home_page = open_league_home_page;
    install_schedule_pages();
    install_standings_page();
    install_history_page();
    install_league_news_page();
    install_vote_page();
    install_world_page();
}
