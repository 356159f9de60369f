// player_search_page.cpp - the player search page's link values, tabs,
// title, list views and the comparison's commands.
#include "pages/manager/player_search_page.h"

#include <new>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/manager/owner_confidence_page.h"
#include "pages/manager/staff_search_page.h"
#include "pages/page_factory.h"
#include "pages/recent_pages.h"
#include "panels/player_list/player_list_panel.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Keeps the state of a three-tab player page and turns it into widgets. A page starts from a tab
// and two player ids or from a page link, which write_to_page_link fills in the order the link
// constructor reads. create_page builds the frame and the chosen tab's view; handle_page then
// installs a new page for a clicked tab, or changes one value and marks the area changed. The
// scouting source declared here belongs to no page and no link, so it carries over from page to
// page, with 0 for no choice yet.
int32_t comparison_scouting_source = 0;

namespace {

HUMAN_MANAGER *search_page_user()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

const char *player_search_tab_caption(int32_t tab)
{
    // An unknown tab gives an empty caption; the range test in create_page keeps such a tab off
    // the recent pages.
    switch (tab) {
    case PLAYER_SEARCH_TAB_SEARCH: return "Player Search";
    case PLAYER_SEARCH_TAB_SHORTLIST: return "Player Shortlist";
    case PLAYER_SEARCH_TAB_COMPARISON: return "Player Comparison";
    default: return "";
    }
}

}  // namespace

void gather_searchable_players(const DATABASE &database, PTRARRAY *players)
{
    // Cleared first because create_page passes the page's own list, which may still hold players
    // from an earlier build.
    players->clear_elements();
    for (PLAYER *player : database.active_players)
        if (player && !player->retired && !player->deleted && !player->hidden && player->discovered_days == 0)
            players->add(player);
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(PAGE_MANAGER *page_manager, int32_t tab, int32_t player_1,
                                                       int32_t player_2)
    : PAGE_BASE(page_manager, PLAYER_SEARCH_PAGE_ID), player_1_id(player_1), player_2_id(player_2)
{
    set_tab_item(tab);
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, PLAYER_SEARCH_PAGE_ID)
{
    link.swap_bytes = false;
    // The reads follow write_to_page_link: user id, tab, the two players, category, by-age.
    // Without a user id or a tab the constructor stops after its message and leaves the later
    // values unread.
    if (!link.get_int32(&user_id)) {
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    int32_t tab = 0;
    if (!link.get_int32(&tab)) {
        error_msgbox(
            "MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read tab_item_id from page link");
        return;
    }
    set_tab_item(tab);
    // These results are not tested, so a link that ends after the tab still yields a page.
    link.get_int32(&player_1_id);
    link.get_int32(&player_2_id);
    link.get_int32(&compare_category);
    link.get_uint8(&by_age);
}

// The list refers to the league's players; it owns none of them.
MANAGER_PLAYER_SEARCH_PAGE::~MANAGER_PLAYER_SEARCH_PAGE()
{
    player_list.clear_elements();
}

void MANAGER_PLAYER_SEARCH_PAGE::set_tab_item(int32_t tab)
{
    // Both constructors set the tab through here, which keeps the two fields equal.
    tab_item_id = tab;
    usage_tab = tab;
}

bool MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // Order and widths must match the link constructor's reads, so a new value goes in at the same
    // place in both. A failure on the first two values is fatal; the other four are written
    // untested.
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        fatal_exit_with_message(
            "MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write tab item id to page link");
    device->put_int32(player_1_id);
    device->put_int32(player_2_id);
    device->put_int32(compare_category);
    device->put_uint8(by_age);
    return true;
}

bool MANAGER_PLAYER_SEARCH_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for a null pointer or another type of page, and the result is then
    // false. user_id takes no part in the comparison.
    const auto *shown = dynamic_cast<const MANAGER_PLAYER_SEARCH_PAGE *>(other);
    return shown && shown->tab_item_id == tab_item_id && shown->player_1_id == player_1_id
           && shown->player_2_id == player_2_id && shown->compare_category == compare_category
           && shown->by_age == by_age;
}

bool MANAGER_PLAYER_SEARCH_PAGE::create_page(PAGE_MANAGER *)
{
    // Reset before building, as handle_page compares a command's source with frame and must not
    // match one from an earlier build.
    frame = nullptr;
    list_panel = nullptr;
    PANEL_FRAME_TAB tabs[3];
    // The order here is the order of display; the id given last is what a click hands to
    // handle_page as its value.
    init_panel_frame_tab(&tabs[0], "Player Shortlist", 0, PLAYER_SEARCH_TAB_SHORTLIST);
    init_panel_frame_tab(&tabs[1], "Player Search", 0, PLAYER_SEARCH_TAB_SEARCH);
    init_panel_frame_tab(&tabs[2], "Player Comparison", 0, PLAYER_SEARCH_TAB_COMPARISON);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, 3,
                                           tab_item_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    HUMAN_MANAGER *user = search_page_user();
    // Set before the recent-pages call below, which passes it on as the title.
    link_title = player_search_tab_caption(tab_item_id);
    TITLE_LOOK look;
    look.standard_colours = true;
    // A user implies a database, since search_page_user took him from it, so the pointer needs no
    // test of its own here.
    TEAM *team = user && user->team_id != 0 ? app_state.database->get_team(user->team_id) : nullptr;
    if (team)
        look.left_logo = team->get_logo_image(150, 150);
    if (!set_title("Player Search & Shortlist", "", look) && !team) {
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to set title");
        return true;
    }
    // Relies on the search and comparison ids being the two ends of the tab range.
    if (tab_item_id >= PLAYER_SEARCH_TAB_SEARCH && tab_item_id <= PLAYER_SEARCH_TAB_COMPARISON)
        add_page_to_recent_pages(*this, PLAYER_SEARCH_PAGE_ID, link_title.c_str());
    switch (tab_item_id) {
    case PLAYER_SEARCH_TAB_SEARCH:
        if (app_state.database)
            gather_searchable_players(*app_state.database, &player_list);
        create_list_view(PLAYER_LIST_SEARCH);
        break;
    case PLAYER_SEARCH_TAB_SHORTLIST:
        // Refilled from ids: one that gives no player is dropped, and without a user the list
        // stays empty.
        player_list.clear_elements();
        if (user && app_state.database)
            for (int32_t id : user->player_shortlist)
                if (PLAYER *player = app_state.database->get_player(id))
                    player_list.add(player);
        create_list_view(PLAYER_LIST_SEARCH_2);
        break;
    case PLAYER_SEARCH_TAB_COMPARISON: create_comparison_view(); break;
    default: break;
    }
    return true;
}

// Needs the frame in place and player_list already filled, as the panel is given the list on
// creation. If the panel can't be made, the page stands without it.
void MANAGER_PLAYER_SEARCH_PAGE::create_list_view(uint8_t list_kind)
{
    WM_SCREEN_OBJECT *content = frame->content();
    list_panel = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, list_kind,
                                                      player_list, 0, frame, false, 0);
    if (list_panel)
        content->add_child(list_panel, true);
}

int MANAGER_PLAYER_SEARCH_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), static_cast<int32_t>(extra));
}

int MANAGER_PLAYER_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, int32_t value)
{
    // A tab click starts the chosen tab afresh: no players, category 0,
    // by-age off; the scouting source is the run's and stays. The value is
    // the now selected tab.
    if (frame && source == frame) {
        auto *page = new (std::nothrow) MANAGER_PLAYER_SEARCH_PAGE(manager, value, 0, 0);
        if (!page)
            fatal_exit_with_message("MANAGER_SEARCH_PAGE::handle_page - unable to create PLAYER page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    // A known command changes one value and goes on to mark_area_changed; an unknown one returns
    // before that, so it causes no rebuild.
    switch (command) {
    case PLAYER_SEARCH_SELECT_PLAYER_1: player_1_id = value; break;
    case PLAYER_SEARCH_SELECT_PLAYER_2: player_2_id = value; break;
    case PLAYER_SEARCH_COMPARE_CATEGORY: compare_category = value; break;
    case PLAYER_SEARCH_SCOUTED_BY: comparison_scouting_source = value; break;
    // Any nonzero value counts as on and turns to 0; 0 turns to 1.
    case PLAYER_SEARCH_BY_AGE: by_age = by_age ? 0 : 1; break;
    default: return PMC_NOTHING;
    }
    mark_area_changed();
    return PMC_NOTHING;
}

void MANAGER_PLAYER_SEARCH_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, PLAYER_SEARCH_PAGE_ID, tab_item_id);
}

WM_PAGE_BASE *make_player_search_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    // An unreadable link still gives a page, since the constructor reports the failure in a
    // message and returns.
    return new MANAGER_PLAYER_SEARCH_PAGE(manager, link);
}

int open_player_search_page(int32_t tab, int32_t player_1, int32_t player_2)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_PLAYER_SEARCH_PAGE(manager, tab, player_1, player_2);
    if (!page)
        fatal_exit_with_message("MANAGER_SEARCH_PAGE::handle_page - unable to create PLAYER page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Ties each page id to the function that rebuilds the page from a link. The id must be the one the
// page's constructor passes to its base, as PLAYER_SEARCH_PAGE_ID is in
// MANAGER_PLAYER_SEARCH_PAGE.
void install_search_pages()
{
    register_page_constructor(PLAYER_SEARCH_PAGE_ID, make_player_search_page);
    register_page_constructor(STAFF_SEARCH_PAGE_ID, make_staff_search_page);
    register_page_constructor(OWNER_CONFIDENCE_PAGE_ID, make_owner_confidence_page);
}
