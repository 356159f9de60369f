// manager_home_page.cpp - the manager home page's link values, tabs, title
// and per-frame checks, and its place in the page factory and page numbers.
#include "pages/manager/manager_home_page.h"

#include <filesystem>
#include <new>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "dialogs/links/pages.h"
#include "model/links/faces.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/draft_negotiation_page.h"
#include "online/links/server_mode.h"
#include "pages/manager/arbitration_page.h"
#include "pages/manager/available_jobs_page.h"
#include "pages/manager/draft_page.h"
#include "pages/manager/general_manager_stats_page.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/news_page.h"
#include "pages/manager/player_search_page.h"
#include "pages/manager/release_dfa.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/start/game_entry.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "app/app_framework.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Runs the active human manager's home page, with a home, an options and a commissioner view, and
// registers the manager pages with the page factory, page numbers and links. view_id selects the
// view; create_page corrects it if needed, then builds tabs, title and content. The flag
// open_commissioner_home_next forces the commissioner view once: the view constructor or
// create_page, whichever sees it first, clears it. While the page is shown, monitor asks for a
// rebuild after a colour change and raises the resignation question. install_manager_pages has to
// run before these pages are opened by link or number.
bool open_commissioner_home_next = false;
std::string automator_log;

namespace {

HUMAN_MANAGER *home_page_manager()
{
    // Null without a database or without an active manager; every caller tests for it.
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

bool official_league_on()
{
    const DATABASE *database = app_state.database;
    // Each step is tested before the next is followed, so a missing database or world simply means
    // no.
    return database && database->world && database->world->online_world_registered;
}

bool online_league_on()
{
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->online_league;
}

int open_by_number(int32_t number)
{
    // Number 9 opens the options. This function is also the fallback for numbers without an
    // opener, and those land on the home view.
    return open_manager_home_page(number == 9 ? MANAGER_VIEW_OPTIONS : MANAGER_VIEW_HOME);
}

// Openers receive the page number; this page needs none, so the wrapper only fits the expected
// signature.
int open_arbitration_by_number(int32_t)
{
    return open_arbitration_page();
}

int open_available_jobs_by_number(int32_t)
{
    return open_available_jobs_page();
}

// Gives release_dfa the shape the online server link stores.
void release_dfa_for_server(int32_t days)
{
    release_dfa(days);
}

}  // namespace

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(PAGE_MANAGER *page_manager, int32_t view)
    : PAGE_BASE(page_manager, MANAGER_HOME_PAGE_ID)
{
    official_online_league = official_league_on();
    // Cleared as it is used, so only one page is redirected and the next one opens in the view it
    // was asked for.
    if (open_commissioner_home_next) {
        open_commissioner_home_next = false;
        view = MANAGER_VIEW_COMMISSIONER;
    }
    set_view(view);
}

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, MANAGER_HOME_PAGE_ID)
{
    official_online_league = official_league_on();
    link.swap_bytes = false;
    // A link without a user id falls back to the active manager's id, or -1 without one, and to
    // the home view.
    if (!link.get_int32(&user_id)) {
        const HUMAN_MANAGER *manager = home_page_manager();
        user_id = manager ? manager->player_id : -1;
        set_view(MANAGER_VIEW_HOME);
        return;
    }
    int32_t view = MANAGER_VIEW_HOME;
    // A link that ends after the user id opens the home view.
    set_view(link.get_int32(&view) ? view : MANAGER_VIEW_HOME);
}

MANAGER_HOME_PAGE::~MANAGER_HOME_PAGE() = default;

void MANAGER_HOME_PAGE::set_view(int32_t view)
{
    // Only records the view; what is on screen changes when create_page next runs.
    view_id = view;
}

bool MANAGER_HOME_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const MANAGER_HOME_PAGE *>(other);
    // user_id is left out of the comparison because create_page shows the active manager whatever
    // that id is.
    return shown && shown->view_id == view_id;
}

bool MANAGER_HOME_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // User id first, then view, the order the link constructor reads them in. A failed id ends the
    // program, a failed view only reports and returns false.
    if (!device->put_int32(user_id))
        fatal_exit_with_message("MANAGER_HOME_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(view_id)) {
        error_msgbox("Unable to save the page.",
                     "MANAGER_HOME_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

void MANAGER_HOME_PAGE::load_manager_picture()
{
    HUMAN_MANAGER *manager = home_page_manager();
    if (manager) {
        faces_picture_link.load_person_picture(manager);
        const std::filesystem::path path = manager->get_picture_path().c_str();
        FOLDER folder;
        // The path is split into folder and file name, and the file is tried only once the folder
        // has been accepted.
        if (!path.empty() && folder.set_path(path.parent_path().c_str())
            && manager_picture.load_file(folder, path.filename().c_str())) {
            shown_picture_id = manager->player_id;
            return;
        }
    }
    // Reached without a manager, with an empty path or after a failed load. The id of -1 matches
    // no ordinary player id, so the next create_page tries again.
    manager_picture.init(-1, -1);
    shown_picture_id = -1;
}

bool MANAGER_HOME_PAGE::create_page(PAGE_MANAGER *)
{
    // All widget pointers are cleared before anything can return early, so none survives from an
    // earlier build of the same page.
    frame = nullptr;
    left_grid = right_grid = nullptr;
    picture_menu = nullptr;
    for (WM_CHECK_BOX *&box : automator_boxes)
        box = nullptr;
    file_handling_list = nullptr;
    dfa_days_field = autoplay_days_field = nullptr;
    run_log_box = nullptr;
    // Tested again here because the flag can be set after the page was constructed, and the link
    // constructor does not look at it.
    if (open_commissioner_home_next) {
        open_commissioner_home_next = false;
        set_view(MANAGER_VIEW_COMMISSIONER);
    }
    // Worked out before the view is corrected further down. That order does no harm, since the
    // correction only turns commissioner into home and both give 0.
    const uint32_t frame_option = view_id != MANAGER_VIEW_HOME && view_id != MANAGER_VIEW_COMMISSIONER
                                      ? PANEL_FRAME_HOLDER_ROW
                                      : 0;
    HUMAN_MANAGER *manager = home_page_manager();
    // Without a manager the page stays empty, with no frame, and still counts as created.
    if (!manager)
        return true;
    // The picture is kept between builds and loaded again only when another manager is active or
    // the last load failed.
    if (manager->player_id != shown_picture_id)
        load_manager_picture();
    // Both are needed: a commissioner outside an online league gets no commissioner tab.
    commissioner = manager->is_commissioner() && online_league_on();
    PANEL_FRAME_TAB tabs[3];
    tab_count = 0;
    // A link or the flag can ask for a view this manager may not have. It must be changed before
    // the frame is built, which selects its tab by view_id.
    if (!commissioner && view_id == MANAGER_VIEW_COMMISSIONER)
        set_view(MANAGER_VIEW_HOME);
    // tab_count grows with each filled entry, ending at 2, or at 3 for a commissioner, which is
    // all the array holds.
    init_panel_frame_tab(&tabs[tab_count++], "Manager Home", 0, MANAGER_VIEW_HOME);
    init_panel_frame_tab(&tabs[tab_count++], "Manager Options", 0, MANAGER_VIEW_OPTIONS);
    if (commissioner)
        init_panel_frame_tab(&tabs[tab_count++], "Commissioner Home", 0, MANAGER_VIEW_COMMISSIONER);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "", tabs, tab_count,
                                           view_id, frame_option, nullptr, page_owner_callback, MANAGER_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("MANAGER_HOME_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    const std::string name = manager->get_full_name().c_str();
    main_title = name + " Home";
    const char *caption = view_id == MANAGER_VIEW_OPTIONS       ? "Manager Options"
                          : view_id == MANAGER_VIEW_COMMISSIONER ? "Commissioner Home"
                                                                 : "Manager Home";
    // The options view of a manager gives his name followed by " Home (Manager Options)", while
    // the title on the page stops after "Home".
    link_title = main_title + " (" + caption + ")";
    // The team's logo and the manager's picture beside the plain title.
    TITLE_LOOK look;
    look.standard_colours = true;
    TEAM *team = manager->team_id != 0 ? app_state.database->get_team(manager->team_id) : nullptr;
    if (team)
        look.left_logo = team->get_logo_image(150, 150);
    // Only a picture that has pixels is passed on, so the title does without a face otherwise.
    if (manager_picture.has_pixels())
        look.face = &manager_picture;
    // Without a team the page has nothing to show but its title.
    if (!set_title(main_title.c_str(), "", look) && manager->team_id == 0) {
        // With a team a failed title is passed over and the view is still built; without one the
        // page ends here, yet still reports success.
        error_msgbox("MANAGER_HOME_PAGE::create_page - unable to set title");
        return true;
    }
    // A view id that matches none of the three leaves the page with its frame and title only.
    if (view_id == MANAGER_VIEW_HOME)
        create_home_view();
    else if (view_id == MANAGER_VIEW_OPTIONS)
        create_options_view();
    else if (view_id == MANAGER_VIEW_COMMISSIONER) {
        // The form shows the application's file handling.
        if (WORLD *world = app_state.database->world.get())
            world->team_files_after_import = app_state.config.get_int(HANDLE_TEAM_FILES_SETTING);
        // Built after the setting has been copied into the world, so the panel starts from the
        // configured value.
        create_commissioner_panel();
    }
    return true;
}

int MANAGER_HOME_PAGE::monitor()
{
    // The flag is cleared before returning, so one colour change causes one rebuild. A resignation
    // request waiting at that moment is not taken until a later call.
    if (team_colours_changed) {
        team_colours_changed = false;
        return PMC_REBUILD_PAGE;
    }
    if (take_manager_resignation_request())
        ask_about_manager_resignation(this);
    return PAGE_BASE::monitor();
}

void MANAGER_HOME_PAGE::open_page_help()
{
    // The view id goes along, so help can tell the views apart.
    open_help_page(nullptr, 2, MANAGER_HOME_PAGE_ID, view_id);
}

WM_PAGE_BASE *make_manager_home_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new MANAGER_HOME_PAGE(manager, link);
}

int open_manager_home_page(int32_t view)
{
    auto *page = new MANAGER_HOME_PAGE(wm_toolkit.page_manager, view);
    page->install(1);
    return PMC_INSTALL_PAGES;
}

// A dialog that set up a new game opens its home page; on the start screen
// the game's areas are shown first.
static int open_home_page_of_set_up_game(int32_t view)
{
    if (wm_toolkit.page_manager)
        leave_start_screen(wm_toolkit.page_manager);
    return open_manager_home_page(view);
}

// Ties page ids to the functions that rebuild pages from links, page numbers to their openers, and
// fills the links through which other parts of the program reach these pages.
void install_manager_pages()
{
    register_page_constructor(MANAGER_HOME_PAGE_ID, make_manager_home_page);
    install_search_pages();
    install_manager_news_page();
    register_page_number_opener(9, open_by_number);
    // Number 9 and the fallback share one function, which tells them apart by the number it
    // receives.
    register_page_number_fallback(open_by_number);
    install_page_number_command();
    install_draft_pages();
    install_draft_negotiation_page();
    register_page_constructor(ARBITRATION_PAGE_ID, make_arbitration_page);
    register_page_constructor(MANAGER_JOBS_PAGE_ID, make_available_jobs_page);
    register_page_constructor(GENERAL_MANAGER_STATS_PAGE_ID, make_general_manager_stats_page);
    register_page_constructor(MANAGER_HISTORY_PAGE_ID, make_manager_history_page);
    register_page_number_opener(43, open_arbitration_by_number);
    register_page_number_opener(10, open_available_jobs_by_number);
    // Static because its address is handed over and must stay valid after this function returns;
    // the dialogs link below is static for the same reason.
    static constexpr ONLINE_SERVER_LINK server_link = {release_dfa_for_server};
    install_online_server_link(&server_link);
    static constexpr DIALOGS_PAGES_LINK link = {open_home_page_of_set_up_game};
    install_dialogs_pages_link(&link);
    // A manager's name in an article: the user's own opens his home page,
    // another's his career.
    global_command_link.open_own_manager_page = [](WM_SCREEN_OBJECT *, intptr_t) { return open_manager_home_page(0); };
    // The id arrives as the command's integer argument. Should it name no known manager, the
    // history page falls back to the active one.
    global_command_link.open_manager_page = [](WM_SCREEN_OBJECT *, intptr_t manager_id) {
        return open_manager_history_page(MANAGER_HISTORY_TAB_SEASONS, static_cast<int32_t>(manager_id));
    };
}
