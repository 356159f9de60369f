// coach_page.cpp - the coach page's link values, tab list, title, holder
// buttons, the tab views' dispatch and the page's place in the factory.
#include "pages/coach/coach_page.h"

#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "faces/pictures/person_pictures.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/manager/coach_action_menu.h"
#include "pages/page_factory.h"
#include "pages/recent_pages.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/folder.h"
#include "reports/players/coach_report_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

namespace {

constexpr int COACH_HOLDER_BUTTON_HEIGHT = 20;

// Gives null with no database loaded, and passes on whatever manager the database holds, which may
// also be null. Callers test the result before using it.
HUMAN_MANAGER *coach_page_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The one way this code gets from coach_id to a COACH. An id of 0 or less, such as the default -1,
// and a missing database both give null, so a page with no coach ends in the same early exits as a
// page whose coach can't be found.
COACH *coach_page_lookup(int32_t id)
{
    return app_state.database && id > 0 ? app_state.database->get_coach(id) : nullptr;
}

}  // namespace

bool coach_page_commissioner()
{
    const HUMAN_MANAGER *human = coach_page_human();
    return human && human->is_commissioner();
}

// Builds the tabs in the order they are shown, which is not the order of their ids. Occupation 8
// with commissioner's rights gives the ids 1, 6, 2, 3, 5, 4; occupation 3 without them gives 1, 2,
// 3, 5. The captions are string literals, so the stored pointers stay valid after the vector is
// gone.
std::vector<COACH_TAB_ENTRY> coach_tab_list(uint8_t occupation, bool commissioner)
{
    std::vector<COACH_TAB_ENTRY> tabs = {{"Coach Profile & Ratings", COACH_TAB_PROFILE}};
    // The scouting director and the five scouts.
    if (occupation >= 6 && occupation <= 11)
        tabs.push_back({"Scout Task List", COACH_TAB_SCOUT_TASKS});
    tabs.push_back({"Strategy Preferences", COACH_TAB_STRATEGY});
    tabs.push_back({"History", COACH_TAB_HISTORY});
    tabs.push_back({"RUV Coach Page", COACH_TAB_REPORT});
    if (commissioner)
        tabs.push_back({"Editor", COACH_TAB_EDITOR});
    return tabs;
}

COACH_PAGE::COACH_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t tab)
    : PAGE_BASE(page_manager, COACH_PAGE_ID), coach_id(id), tab_item_id(tab),
      selected_league_id(app_state.current_league_id)
{
}

// Restores a page from the two numbers write_to_page_link stores, read in the same order: coach
// id, then tab.
COACH_PAGE::COACH_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, COACH_PAGE_ID), selected_league_id(app_state.current_league_id)
{
    link.swap_bytes = false;
    // Without a coach id the tab is not read either. coach_id stays -1, coach_page_lookup then
    // finds nobody, and create_page builds an empty page.
    if (!link.get_int32(&coach_id)) {
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read user id from page link");
        return;
    }
    // A lost tab is less serious than a lost coach: the page falls back to the profile tab and
    // still opens.
    if (!link.get_int32(&tab_item_id)) {
        tab_item_id = COACH_TAB_PROFILE;
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read tab item id from page link");
    }
}

COACH_PAGE::~COACH_PAGE() = default;

// The order of the two values must match the PAGE_LINK constructor. The history tab of coach 42 is
// written as 42, then 3. A coach id that can't be written ends the program, while a failed tab
// shows a box and the link still counts as written.
bool COACH_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(coach_id))
        fatal_exit_with_message("COACH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        error_msgbox("COACH_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

// Two pages are equal when both coach and tab match, so two tabs of one coach count as different
// pages. A page of another type fails the cast and is unequal. The editor's selections are not
// compared.
bool COACH_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const COACH_PAGE *>(other);
    return shown && shown->coach_id == coach_id && shown->tab_item_id == tab_item_id;
}

// Fills picture and records whose it is in picture_coach_id. Both change together: with no coach,
// no file or an image without pixels, the image is reset and the id goes to -1, so the next
// create_page tries again.
void COACH_PAGE::load_coach_picture()
{
    COACH *coach = coach_page_lookup(coach_id);
    if (coach && get_person_photo_file(coach, &picture) && picture.has_pixels()) {
        picture_coach_id = coach->player_id;
        return;
    }
    picture.init(-1, -1);
    picture_coach_id = -1;
}

// Builds the page from coach_id and tab_item_id, and runs again for each rebuild. What the last
// build left is cleared first, so an early return leaves no old frame, menu or tab list behind. A
// missing coach still returns true, with nothing on the page.
bool COACH_PAGE::create_page(PAGE_MANAGER *)
{
    frame = nullptr;
    picture_menu = nullptr;
    height_label = weight_label = nullptr;
    shown_tabs.clear();
    main_title.clear();
    link_title.clear();
    task_list_message.clear();
    COACH *coach = coach_page_lookup(coach_id);
    if (!coach)
        return true;
    // The image outlives a rebuild, so the photo is read again only when it belongs to another
    // coach or the last load failed. This has to come before set_coach_title, which puts the
    // picture in the title.
    if (coach_id != picture_coach_id)
        load_coach_picture();
    shown_tabs = coach_tab_list(coach->occupation, coach_page_commissioner());
    std::vector<PANEL_FRAME_TAB> records(shown_tabs.size());
    for (size_t i = 0; i < shown_tabs.size(); ++i)
        init_panel_frame_tab(&records[i], shown_tabs[i].caption, 0, shown_tabs[i].item_id);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                           records.data(), static_cast<int>(records.size()), tab_item_id,
                                           PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, COACH_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("COACH_PAGE::create_page - unable to create panel frame");
    // The caption follows the tab the frame reports as selected, not tab_item_id, so the title in
    // the recent pages names the same tab that create_view fills.
    const char *caption = "";
    for (const COACH_TAB_ENTRY &tab : shown_tabs)
        if (tab.item_id == frame->get_selected_item_id())
            caption = tab.caption;
    main_title = coach->get_full_name(true).c_str();
    link_title = std::string(coach->get_initial_and_last_name(false).c_str()) + " " + caption;
    if (!set_coach_title(*coach)) {
        // Never attached: the page stays empty.
        delete frame;
        frame = nullptr;
        return true;
    }
    // The frame is filled before it is attached to the page. The buttons and the view both need
    // the frame to exist, and add_child comes last so that the failed title above can simply
    // delete it.
    add_holder_buttons(*coach);
    create_view(*coach);
    add_page_to_recent_pages(*this, COACH_PAGE_ID, link_title.c_str());
    add_child(frame, true);
    return true;
}

// Needs a loaded database, which create_page has ensured by finding the coach. A coach without a
// team, or whose team isn't found, gets the standard colours and no logo.
bool COACH_PAGE::set_coach_title(COACH &coach)
{
    TITLE_LOOK look;
    TEAM *team = coach.team_id >= 1 ? app_state.database->get_team(coach.team_id) : nullptr;
    if (team) {
        // An affiliate's own colours with its organisation's logo.
        TEAM *organization = team->parent_team_id >= 1 ? app_state.database->get_team(team->parent_team_id) : nullptr;
        // A team with no parent id, or whose parent isn't found, counts as its own organisation,
        // so there is always a team to take the logo from.
        if (!organization)
            organization = team;
        look.text_colour = team->get_text_color();
        look.background_colour = team->get_background_color();
        look.left_logo = organization->get_logo_image(150, 150);
    } else {
        look.standard_colours = true;
    }
    // The title gets the address of the page's own image, not a separate one made for it.
    if (picture.has_pixels())
        look.face = &picture;
    if (set_title(main_title.c_str(), "", look))
        return true;
    error_msgbox("COACH_PAGE::create_page - unable to set title");
    return false;
}

void COACH_PAGE::add_holder_buttons(COACH &coach)
{
    // The frame takes the button over only when add_holder_button succeeds; otherwise it is still
    // ours and is deleted here. The callback decides where a click goes: the global handler for
    // commands shared with other pages, or page_owner_callback for this page's own CP_ commands.
    auto add = [this](const char *caption, const char *style, WM_CALLBACK callback, intptr_t command,
                      intptr_t extra) {
        auto *button = new (std::nothrow) WM_BUTTON(command, callback, 0, 0, 99, COACH_HOLDER_BUTTON_HEIGHT - 1,
                                                    skin_style_set(style), caption, nullptr, extra);
        if (!button)
            fatal_exit_with_message("COACH_PAGE::create_page - unable to create a button");
        if (!frame->add_holder_button(button))
            delete button;
    };
    add("Action", "PANEL_ACTION_BUTTON", APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_ACTION_MENU,
        coach_id);
    if (coach.former_player_id >= 1)
        add("View former Player Profile", "PANEL_BUTTON", APP_FRAMEWORK::global_handle_callback,
            COMMAND_OPEN_PLAYER_PAGE, coach.former_player_id);
    // Called between the other buttons so that the picture menu takes its place in the row before
    // the shortlist button. It may leave picture_menu null.
    create_picture_menu(coach);
    const HUMAN_MANAGER *human = coach_page_human();
    if (human && human->is_on_coach_shortlist(coach_id))
        add("Unshortlist", "PANEL_BUTTON", page_owner_callback, CP_UNSHORTLIST, 0);
    else
        add("Shortlist", "PANEL_BUTTON", page_owner_callback, CP_SHORTLIST, 0);
    // The row must be laid out before the popup is positioned, since the popup takes its place
    // from the button's final position.
    frame->layout_holder_objects();
    // The popup opens above the button where the row has put it.
    if (picture_menu)
        picture_menu->position_popup();
}

// Fills the frame with the view of the selected tab; one view is built per create_page, and
// another tab gets a page of its own through open_tab.
void COACH_PAGE::create_view(COACH &coach)
{
    switch (frame->get_selected_item_id()) {
    case COACH_TAB_PROFILE:
        create_ratings_view(coach);
        break;
    case COACH_TAB_STRATEGY:
        create_strategy_view(coach);
        break;
    case COACH_TAB_HISTORY:
        create_history_view(coach);
        break;
    case COACH_TAB_REPORT:
        create_report_view();
        break;
    case COACH_TAB_SCOUT_TASKS:
        create_scout_task_list_view(coach);
        break;
    case COACH_TAB_EDITOR:
        create_editor_view(coach);
        break;
    default:
        // The editor's tab without the rights, or an id of no tab: the frame alone.
        break;
    }
}

// Writes the report first and then shows the resulting file in a browser panel. The database is
// not tested here because create_page has already found the coach in it.
bool COACH_PAGE::create_report_view()
{
    const DATABASE *database = app_state.database;
    VOND_STRING file_name;
    make_coach_report_page(coach_id, &file_name);
    WM_SCREEN_OBJECT *content = frame->content();
    BROWSER_PANEL *panel = nullptr;
    if (database->html_coaches_folder && file_name.c_str()[0])
        panel = new (std::nothrow) BROWSER_PANEL(*database->html_coaches_folder, static_cast<int16_t>(content->width - 1),
                                                 static_cast<int16_t>(content->height), frame, 0, 0, 0,
                                                 file_name.c_str());
    // A panel without a browser counts as a failure too. It has not been added to the content yet,
    // so it is deleted here; deleting null does nothing when no panel was made.
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("COACH_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    content->add_child(panel, true);
    return true;
}

int COACH_PAGE::monitor()
{
    // The flag is cleared before the rebuild is requested; left set, it would ask for another
    // rebuild on the next call.
    if (team_colours_changed) {
        team_colours_changed = false;
        return PMC_REBUILD_PAGE;
    }
    return PAGE_BASE::monitor();
}

void COACH_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, COACH_PAGE_ID, tab_item_id);
}

int COACH_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Sends a command to its handler. Tab picks come first, as they need no coach; everything below
// returns PMC_NOTHING when the coach can't be found.
int COACH_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    if (frame && source == frame && command == COACH_TAB_COMMAND)
        return open_tab(static_cast<int32_t>(extra));
    COACH *coach = coach_page_lookup(coach_id);
    if (!coach)
        return PMC_NOTHING;
    HUMAN_MANAGER *human = coach_page_human();
    switch (command) {
    case CP_SHORTLIST:
        // The test keeps a coach from being added twice. The rebuild then swaps the button to
        // "Unshortlist", because add_holder_buttons reads the list again.
        if (human && !human->is_on_coach_shortlist(coach_id))
            human->add_to_coach_shortlist(coach_id);
        return PMC_REBUILD_PAGE;
    case CP_UNSHORTLIST:
        if (human)
            human->remove_from_coach_shortlist(coach_id);
        return PMC_REBUILD_PAGE;
    case CP_CLEAR_TASK:
    case CP_PICK_TASK:
    case CP_DELETE_TASK:
    case CP_CLEAR_TASK_LIST:
        return handle_task_command(command, extra);
    default:
        break;
    }
    // What the switch leaves is sorted by number range: 236 goes to the picture commands, 101 to
    // the team change and 350 to the editor. The ranges don't overlap, and a new command has to
    // stay clear of them.
    if (command >= CP_NEW_PICTURE && command <= CP_RELOAD_PICTURE)
        return handle_picture_command(command, extra);
    if (command >= 100 && command <= 103)
        return handle_team_change(source, command);
    if (command >= 300 && command <= 500)
        return apply_editor_field(source, command);
    return PMC_NOTHING;
}

// A tab pick opens a new page instead of changing tab_item_id. The new page starts with its own
// defaults, so it loads the picture again, and the editor's city search and team choices do not
// carry over.
int COACH_PAGE::open_tab(int32_t tab)
{
    auto *page = new (std::nothrow) COACH_PAGE(manager, coach_id, tab);
    if (!page)
        fatal_exit_with_message("COACH_PAGE::handle_page - unable to create COACH page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

WM_PAGE_BASE *make_coach_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new COACH_PAGE(manager, link);
}

// The same steps as open_tab, for callers with no coach page at hand; the manager comes from
// wm_toolkit.
int open_coach_page_on_tab(int32_t coach_id, int32_t tab)
{
    auto *page = new (std::nothrow) COACH_PAGE(wm_toolkit.page_manager, coach_id, tab);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_coach_page - unable to create COACH page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

// Adapts open_coach_page_on_tab to the global command's signature: the source is ignored and the
// page opens on the profile tab.
int open_coach_page_command(WM_SCREEN_OBJECT *, intptr_t coach_id)
{
    return open_coach_page_on_tab(static_cast<int32_t>(coach_id), COACH_TAB_PROFILE);
}

}  // namespace

// Connects the page to the rest of the program: the factory can then rebuild it from a link, and
// the global command can open it by coach id.
void install_coach_pages()
{
    register_page_constructor(COACH_PAGE_ID, make_coach_page);
    global_command_link.open_coach_page = open_coach_page_command;
    install_coach_action_menu();
}
