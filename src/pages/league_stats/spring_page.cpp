// spring_page.cpp - the spring training page: its link, tab row, title, the
// sortable spring statistics, the preseason predictions and the commands of
// the boards' menus.
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/spring_page.h"

#include <cmath>
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "reports/engine/error_pages.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// A page is made for a tab number or read back from a page link, and create_page then builds the
// panel frame with its tab row and calls the view of the chosen tab. The current league in
// app_state decides which league is shown, so the link constructor writes it and create_page reads
// it. Choosing another tab installs a new page, while a menu choice changes the shared statistics
// choices and asks for a rebuild. install_spring_page ties the page id and the page number to the
// functions that open the page, so it has to run before either is used.
struct SPRING_TAB_ROW {
    const char *caption;
    int32_t id;
};

// The order here is the order of the tabs. A new row also needs the array size, the tab array,
// loop and count in create_page and a case in its switch, since the number 5 is written out in
// each.
const SPRING_TAB_ROW SPRING_TAB_ROWS[5] = {{"Spring Standings", SPRING_TAB_STANDINGS},
                                           {"Spring Batting Leaders", SPRING_TAB_BATTING},
                                           {"Spring Pitching Leaders", SPRING_TAB_PITCHING},
                                           {"Sortable Spring Stats", SPRING_TAB_SORTABLE},
                                           {"Preseason Predictions", SPRING_TAB_PREDICTIONS}};

// Gives null while no world is loaded, so callers test the result before they use it.
LEAGUE *spring_league(int32_t league_id)
{
    WORLD *world = get_loaded_world();
    return world ? world->get_league(league_id) : nullptr;
}

// The argument is there for the opener's signature and is ignored: the page number leads to the
// standings tab.
int open_spring_by_number(int32_t)
{
    return open_spring_page(SPRING_TAB_STANDINGS);
}

}  // namespace

std::string decimal_games_behind_text(double games_behind)
{
    if (games_behind == 0)
        return "-";
    // A value equal to its own rounding is whole and loses its decimal: 3.0 rounds to 3 and gives
    // "3", while 1.5 rounds to 2, differs, and falls through to "1.5".
    const double whole = std::round(games_behind);   // halves away from zero
    if (whole == games_behind)
        return std::to_string(static_cast<long>(whole));
    return double_to_string(games_behind, 1).c_str();
}

SPRING_PAGE::SPRING_PAGE(PAGE_MANAGER *page_manager, int32_t tab)
    : PAGE_BASE(page_manager, SPRING_PAGE_ID), tab_item_id(tab)
{
    player_list_settings.split = SPRING_TRAINING_SPLIT;
    // Without a league the level in the shared settings stays as it was. user_id is not set here:
    // it keeps its initial 1 until create_page copies the current league's id.
    if (const LEAGUE *league = spring_league(app_state.current_league_id))
        player_list_settings.stats_scope_level = league->league_level;
}

SPRING_PAGE::SPRING_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, SPRING_PAGE_ID), user_id(-1), tab_item_id(0)
{
    // The reads follow the order of write_to_page_link, league first and tab second; a change to
    // one needs the same change to the other.
    if (!link.get_int32(&user_id)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read user id from page link");
        return;
    }
    int32_t read_tab = 0;
    // On a failed read the tab stays 0, which matches no case in create_page, so the page would
    // show its frame and title without a view.
    if (!link.get_int32(&read_tab)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = read_tab;
    // create_page takes its league from app_state and not from the link, so without this line a
    // page reached by link would show whichever league was current before.
    app_state.current_league_id = user_id;
}

SPRING_PAGE::~SPRING_PAGE()
{
    spring_players.clear();
}

bool SPRING_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("SPRING_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link");
        return false;
    }
    return true;
}

bool SPRING_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for a page of another class, which then counts as different. The menu
    // choices take no part: two pages of one league and tab are equal whatever players or position
    // they show.
    const auto *shown = dynamic_cast<const SPRING_PAGE *>(other);
    return shown && shown->user_id == user_id && shown->tab_item_id == tab_item_id;
}

// Forgets the pointers of the previous build without deleting anything. spring_players is not
// touched here; create_sortable_view empties it before filling it.
void SPRING_PAGE::clear_members()
{
    panel_frame = nullptr;
    position_menu = players_menu = nullptr;
    player_list_panel = nullptr;
    standings_grids.clear();
    boxes_filled = 0;
    prediction_file.clear();
}

bool SPRING_PAGE::create_page(PAGE_MANAGER *)
{
    // This comes first so that no pointer of an earlier build outlives it: a tab without menus,
    // for example, leaves both menu pointers null.
    clear_members();
    user_id = app_state.current_league_id;
    LEAGUE *league = spring_league(user_id);
    if (!league)
        fatal_exit_with_message("SPRING_PAGE::create_page - invalid league ID");
    IMAGE *logo = league->get_logo_image(150, 150);
    PANEL_FRAME_TAB tabs[5];
    for (int k = 0; k < 5; ++k)
        init_panel_frame_tab(&tabs[k], SPRING_TAB_ROWS[k].caption, 0, SPRING_TAB_ROWS[k].id);
    const uint32_t options =
        tab_item_id == SPRING_TAB_SORTABLE ? PANEL_FRAME_HOLDER_ROW : PANEL_FRAME_HOLDER_IN_TITLE_ROW;
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, 5,
                                                 tab_item_id, options, nullptr, page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("GAME_PAGE::create_page - unable to create panel frame");
    // The frame has to be in place before the switch below, because the views put their widgets
    // into panel_frame->content().
    add_child(panel_frame, true);
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = look.right_logo = logo;
    const std::string title = std::string(league->name.c_str()) + " Spring Coverage";
    // The frame is already a child by now, so a title that fails is reported and the page still
    // counts as built, but without a view.
    if (!set_title(title.c_str(), "", look)) {
        error_msgbox("SPRING_PAGE::create_page - unable to set title");
        return true;
    }
    switch (tab_item_id) {
    case SPRING_TAB_STANDINGS: create_spring_standings_view(); break;
    case SPRING_TAB_BATTING: create_spring_batting_leaders_view(); break;
    case SPRING_TAB_PITCHING: create_spring_pitching_leaders_view(); break;
    case SPRING_TAB_SORTABLE: create_sortable_view(); break;
    case SPRING_TAB_PREDICTIONS: create_predictions_view(); break;
    default: break;   // a tab of no view: the frame and the title only
    }
    return true;
}

void SPRING_PAGE::create_sortable_view()
{
    spring_players.clear();
    // Without a database the list stays empty and the panel is still built. Null entries among the
    // active players are skipped.
    if (DATABASE *database = app_state.database)
        for (size_t i = 0; i < database->active_players.size(); ++i)
            if (PLAYER *player = database->active_players[i]; player && player->played_spring_training_in_league(user_id))
                spring_players.add(player);
    // The settings are shared and the link constructor does not set the split, so it is set here
    // for both ways of making the page.
    player_list_settings.split = SPRING_TRAINING_SPLIT;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    player_list_panel = new (std::nothrow)
        PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, PLAYER_LIST_LEAGUE_STATS, spring_players,
                          app_state.current_team_id, panel_frame, false, 0);
    if (player_list_panel)
        content->add_child(player_list_panel, true);
}

void SPRING_PAGE::create_predictions_view()
{
    const DATABASE *database = app_state.database;
    const FOLDER *folder = database ? database->html_leagues_folder.get() : nullptr;
    if (!folder)
        return;
    REPORT_PAGE_REQUEST request;
    request.key = REPORT_KEY_PRESEASON_PREDICTION;
    request.league_id = user_id;
    prediction_file = write_report_page(request);
    // No writer for the key: the missing page stands in.
    if (prediction_file.empty())
        prediction_file = make_file_not_found_page(*folder, false, folder->path(), "Preseason Predictions").c_str();
    WM_SCREEN_OBJECT *content = panel_frame->content();
    auto *panel = new (std::nothrow) BROWSER_PANEL(*folder, static_cast<int16_t>(content->width),
                                                   static_cast<int16_t>(content->height), panel_frame, 0, 0, 0,
                                                   prediction_file);
    if (panel)
        content->add_child(panel, true);
}

void SPRING_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, SPRING_PAGE_ID, tab_item_id);
}

int SPRING_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The command is narrowed to 32 bits, which loses nothing that matters, as handle_page does
    // not look at it.
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int SPRING_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t, intptr_t extra)
{
    // An event from the frame means a tab was chosen. The tab is not swapped in place: a new page
    // is made for the selected id and installed.
    if (panel_frame && source == panel_frame) {
        auto *page = new (std::nothrow) SPRING_PAGE(manager, panel_frame->get_selected_item_id());
        if (!page)
            fatal_exit_with_message("PLAYER_PAGE::handle_page - unable to create PLAYER page");
        // The position choice is shared state, so it goes back to 0, "Combined", and a filter set
        // on the batting tab does not follow the user to the next one.
        stats_choices.stats_position_choice = 0;
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    // Anything else is taken as a menu item's value, such as 10 and up for players or 20 and up
    // for positions. A value that is not accepted leaves the page alone.
    return apply_leaders_menu_value(extra) ? PMC_REBUILD_PAGE : PMC_NOTHING;
}

WM_PAGE_BASE *make_spring_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new SPRING_PAGE(manager, link);
}

int open_spring_page(int32_t tab_item_id)
{
    // With no page manager there is nowhere to install a page, so the call does nothing and says
    // so in its result.
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) SPRING_PAGE(manager, tab_item_id);
    if (!page)
        fatal_exit_with_message("SPRING_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

void install_spring_page()
{
    register_page_constructor(SPRING_PAGE_ID, make_spring_page);
    register_page_number_opener(SPRING_PAGE_NUMBER, open_spring_by_number);
}
