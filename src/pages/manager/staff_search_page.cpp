// staff_search_page.cpp - the staff search page's link values, tabs, title
// and its two coach lists.
#include "pages/manager/staff_search_page.h"

#include <new>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/recent_pages.h"
#include "panels/coach_list/coach_list_panel.h"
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

// Runs a page with two coach lists, the user's shortlist and a search over the hireable coaches,
// inside one tabbed frame. The page is made either from a tab number or from a page link, and both
// ways end in set_tab_item, whose value decides which list create_page gathers and hands to the
// list panel. A tab click does not change the page in place: handle makes a new page for the
// clicked tab and installs it. The link stores the user id and then the tab, and reading and
// writing must keep that order.
void gather_searchable_coaches(const DATABASE &database, PTRARRAY *coaches)
{
    coaches->clear_elements();
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        COACH *coach = database.coaches.get(i);
        // The team owners are coach records too; nobody hires them.
        if (coach && !coach->retired && !coach->deleted && coach->position != COACH_OWNER)
            coaches->add(coach);
    }
}

MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(PAGE_MANAGER *page_manager, int32_t tab)
    : PAGE_BASE(page_manager, STAFF_SEARCH_PAGE_ID)
{
    set_tab_item(tab);
}

// Reads the values in the order write_to_page_link puts them. A failed read returns at once, so
// set_tab_item is not reached and the tab stays 0, for which create_page builds the frame but no
// list.
MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, STAFF_SEARCH_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&user_id)) {
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    int32_t tab = 0;
    if (!link.get_int32(&tab)) {
        error_msgbox(
            "MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read tab item id from page link");
        return;
    }
    set_tab_item(tab);
}

// The list refers to the database's coaches; it owns none of them.
MANAGER_STAFF_SEARCH_PAGE::~MANAGER_STAFF_SEARCH_PAGE()
{
    coach_list.clear_elements();
}

// Both fields must change together, so the tab should be set through here and not by writing
// tab_item_id alone.
void MANAGER_STAFF_SEARCH_PAGE::set_tab_item(int32_t tab)
{
    tab_item_id = tab;
    usage_tab = tab;
}

bool MANAGER_STAFF_SEARCH_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        fatal_exit_with_message(
            "MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

// Two pages are equal when they are of this class and show the same tab; the user id takes no
// part. A null or a page of another class fails the cast and gives false.
bool MANAGER_STAFF_SEARCH_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const MANAGER_STAFF_SEARCH_PAGE *>(other);
    return shown && shown->tab_item_id == tab_item_id;
}

bool MANAGER_STAFF_SEARCH_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first so that an early return below can't leave a pointer from an earlier build;
    // handle relies on frame to know its own clicks.
    frame = nullptr;
    list_panel = nullptr;
    PANEL_FRAME_TAB tabs[2];
    init_panel_frame_tab(&tabs[0], "Staff Shortlist", 0, STAFF_SEARCH_TAB_SHORTLIST);
    init_panel_frame_tab(&tabs[1], "Staff Search", 0, STAFF_SEARCH_TAB_SEARCH);
    // The frame gets tab_item_id as its selected tab and page_owner_callback for its clicks, which
    // come back to handle.
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, 2,
                                           tab_item_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("MANAGER_STAFF_SEARCH_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    DATABASE *database = app_state.database;
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    link_title = tab_item_id == STAFF_SEARCH_TAB_SEARCH      ? "Staff Search"
                 : tab_item_id == STAFF_SEARCH_TAB_SHORTLIST ? "Staff Shortlist"
                                                             : "";
    TITLE_LOOK look;
    look.standard_colours = true;
    // A user exists only when the database does, so the database needs no test of its own here. A
    // team id of 0 means he has no team, and the title then has no logo.
    TEAM *team = user && user->team_id != 0 ? database->get_team(user->team_id) : nullptr;
    if (team)
        look.left_logo = team->get_logo_image(150, 150);
    if (!set_title("Staff Search & Shortlist", "", look) && !team) {
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::create_page - unable to set title");
        return true;
    }
    uint8_t list_kind = 0;
    // A second build of the same page would otherwise add each coach again.
    coach_list.clear_elements();
    if (tab_item_id == STAFF_SEARCH_TAB_SEARCH) {
        if (database)
            gather_searchable_coaches(*database, &coach_list);
        list_kind = COACH_LIST_SEARCH;
    } else if (tab_item_id == STAFF_SEARCH_TAB_SHORTLIST) {
        // The shortlist holds ids, not coaches; an id the database no longer finds is passed over,
        // and the order of the shortlist is kept.
        if (user)
            for (int32_t id : user->coach_shortlist)
                if (COACH *coach = database->get_coach(id))
                    coach_list.add(coach);
        list_kind = COACH_LIST_SEARCH_2;
    } else {
        // Any other tab ends here, before the recent pages entry, so a page without a list is not
        // recorded there.
        return true;
    }
    add_page_to_recent_pages(*this, STAFF_SEARCH_PAGE_ID, link_title.c_str());
    WM_SCREEN_OBJECT *content = frame->content();
    list_panel = new (std::nothrow)
        COACH_LIST_PANEL(content->width - 1, content->height - 1, list_kind, coach_list, 0, frame);
    // Without memory for the panel the page still opens, with an empty frame; only a missing frame
    // ends the program.
    if (list_panel)
        content->add_child(list_panel, true);
    return true;
}

// Only tab clicks arrive here; the extra word is the now selected tab.
int MANAGER_STAFF_SEARCH_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t, intptr_t extra)
{
    // Clicks from anything but the frame, or before create_page has built one, are left alone.
    if (!frame || source != frame)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_STAFF_SEARCH_PAGE(manager, static_cast<int32_t>(extra));
    if (!page)
        fatal_exit_with_message("MANAGER_SEARCH_PAGE::handle_page - unable to create STAFF page");
    // The result code has to follow the install, as it tells the caller that there are pages to
    // install.
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

void MANAGER_STAFF_SEARCH_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, STAFF_SEARCH_PAGE_ID, tab_item_id);
}

WM_PAGE_BASE *make_staff_search_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_STAFF_SEARCH_PAGE(manager, link);
}

// The way in from outside the page: the same steps as a tab click, but the manager comes from the
// toolkit, and without one nothing is opened.
int open_staff_search_page(int32_t tab)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) MANAGER_STAFF_SEARCH_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("MANAGER_SEARCH_PAGE::handle_page - unable to create STAFF page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
