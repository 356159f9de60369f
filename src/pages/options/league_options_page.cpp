// league_options_page.cpp - the league options page's construction, page
// link and build: the frame with its tab lists, the global tabs' views, the
// league list, the holder menus and the selected league's view.
#include "pages/options/league_options_page.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/almanac_options.h"
#include "pages/options/financial_options.h"
#include "pages/options/league_options_menus.h"
#include "pages/options/online_options.h"
#include "pages/options/option_grid.h"
#include "pages/options/strategy_options.h"
#include "pages/page_factory.h"
#include "pages/recent_pages.h"
#include "pages/world_editors/nation_page.h"
#include "platform/vond_string.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "platform/data_device.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int16_t SETUP_GRID_TWO_COLUMNS[] = {1, 1};
constexpr int16_t SETUP_GRID_ONE_COLUMN[] = {1};
constexpr int32_t ADD_TEMPLATE_COMMAND = 5024, SAVE_TEMPLATE_COMMAND = 5026;

// Null while no database or world is loaded. Callers test for it, so the page still builds its
// frame and tabs without a world.
WORLD *setup_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// True for items 1 to 6, 13 and 14. The league list (7) and the global tabs 8 to 12 are false, so
// they get no league holder menus and no league is needed to show them.
bool is_league_tab(int32_t tab)
{
    return tab < SETUP_TAB_LEAGUE_LIST || tab == SETUP_TAB_HISTORICAL || tab == SETUP_TAB_FINANCIALS;
}

// The tab list: the main row, then "League Setup"'s sub row; the long
// list adds "Historical" for a historical league.
std::vector<PANEL_FRAME_TAB> setup_tabs(bool historical)
{
    struct TAB {
        const char *caption;
        uint8_t sub;
        int32_t item;
    };
    // The order matters: caption_trail walks the list and counts each sub row entry under the last
    // main entry before it. "League Setup" and "Functions" share item 6, so the main tab leads to
    // the functions view. Items 1 and 7 have no entry of their own.
    static const TAB ALL[] = {{"Global Setup", 0, 8},       {"Player & Picture Options", 0, 9},
                              {"AI Options", 0, 10},        {"Almanac Options", 0, 11},
                              {"Online Options", 0, 12},    {"League Setup", 0, 6},
                              {"Functions", 1, 6},          {"Names & Affiliations", 1, 2},
                              {"Rules", 1, 3},              {"Financials", 1, 14},
                              {"Options", 1, 4},            {"Historical", 1, SETUP_TAB_HISTORICAL},
                              {"Strategy", 1, 5}};
    std::vector<PANEL_FRAME_TAB> tabs;
    for (const TAB &each : ALL) {
        if (each.item == SETUP_TAB_HISTORICAL && !historical)
            continue;
        PANEL_FRAME_TAB made;
        init_panel_frame_tab(&made, each.caption, each.sub, each.item);
        tabs.push_back(made);
    }
    return tabs;
}

// "League Setup - Functions" for a sub tab, the main tab's caption alone.
std::string caption_trail(const std::vector<PANEL_FRAME_TAB> &tabs, int32_t item)
{
    // The first entry with the item wins, so item 6 stops at "League Setup" before "Functions" is
    // reached, while item 3 goes on to "League Setup - Rules". An item that is not in the list,
    // such as 7, falls out of the loop with the last main caption, "League Setup".
    std::string main;
    for (const PANEL_FRAME_TAB &each : tabs) {
        if (each.flag == 0)
            main = each.caption;
        if (each.item_id == item)
            return each.flag == 0 ? main : main + " - " + each.caption;
    }
    return main;
}

// Turns the plain rows into a menu and picks the route of each click. A to_callback row goes to
// handle_callback with the page and the command, and its value is not passed on. Any other row
// goes to page_owner_callback with the command and its value, which is how the league id of a
// "Selected League" row travels.
WM_MENU *menu_of(const char *caption, const std::vector<SETUP_MENU_ITEM> &items, intptr_t page)
{
    WM_MENU *menu = option_holder_menu(caption);
    for (const SETUP_MENU_ITEM &item : items) {
        WM_BUTTON *entry =
            item.to_callback
                ? menu->add_command_item(item.caption.c_str(), GAME_SETUP_PAGE::handle_callback, page, item.command,
                                         item.separator)
                : menu->add_command_item(item.caption.c_str(), page_owner_callback, item.command, item.value,
                                         item.separator);
        if (entry && !item.enabled)
            entry->set_enabled(false);
    }
    return menu;
}

}  // namespace

GAME_SETUP_PAGE::GAME_SETUP_PAGE(PAGE_MANAGER *page_manager, int32_t league, int32_t tab_item)
    : PAGE_BASE(page_manager, GAME_SETUP_PAGE_ID), league_id(league), tab(tab_item)
{
    const DATABASE *database = app_state.database;
    // The user is the active human manager's player id, or 0 without a database or an active
    // manager.
    user_id = database && database->active_human_manager ? database->active_human_manager->player_id : 0;
}

// Delegating first sets the defaults (league 0, functions tab, current user), so every early end
// of the reading below leaves a usable page.
GAME_SETUP_PAGE::GAME_SETUP_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : GAME_SETUP_PAGE(page_manager, 0, SETUP_TAB_FUNCTIONS)
{
    link.swap_bytes = false;
    int32_t read_user = 0;
    if (!link.get_int32(&read_user))
        return;
    user_id = read_user;
    int32_t read_league = 0, read_tab = 0;
    // League and tab are taken only as a pair: a link that ends after the league id keeps both
    // defaults, though the user id already read stays.
    if (link.get_int32(&read_league) && link.get_int32(&read_tab)) {
        league_id = read_league;
        tab = read_tab;
    }
}

GAME_SETUP_PAGE::~GAME_SETUP_PAGE()
{
    text_edits.clear();
}

// The order user, league, tab is the one the link constructor reads back; change both together.
bool GAME_SETUP_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("GAME_SETUP_PAGE::write_to_page_link - unable to write user id to page link");
    device->put_int32(league_id);
    device->put_int32(tab);
    return true;
}

bool GAME_SETUP_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for a null pointer or another page type, which then counts as different.
    // The user is not compared, so the same league and tab opened by two users are equal.
    const auto *shown = dynamic_cast<const GAME_SETUP_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab == tab;
}

bool GAME_SETUP_PAGE::is_locked(const WORLD *world)
{
    // All three must hold: an online league, no password accepted yet, and a password set. A null
    // world is not locked.
    return world && world->online_league && !world->pass_accepted && world->has_password();
}

SETUP_MENU_CONTEXT GAME_SETUP_PAGE::menu_context()
{
    SETUP_MENU_CONTEXT context;
    const DATABASE *database = app_state.database;
    if (database && database->active_human_manager)
        context.manager_name = database->active_human_manager->get_full_name().c_str();
    context.is_commissioner = user_has_commissioner_rights();
    context.developer_tools = app_state.config.is_on("enable_developer_tools");
    context.schedule_editor = has_page_constructor(SCHEDULE_EDITOR_PAGE_ID);
    return context;
}

LEAGUE *GAME_SETUP_PAGE::selected_league() const
{
    WORLD *world = setup_world();
    // League id 0 means none chosen yet and is never looked up. Callers must handle null, also for
    // an id the world does not know.
    return world && league_id != 0 ? world->get_league(league_id) : nullptr;
}

void GAME_SETUP_PAGE::load_structure_counts()
{
    load_league_structure_counts(selected_league(), &structure_counts);
}

bool GAME_SETUP_PAGE::create_page(PAGE_MANAGER *)
{
    // The widget pointers are cleared before the first early return, so a locked page or one
    // without a league keeps no pointer from an earlier build.
    frame = nullptr;
    std::fill(std::begin(date_selectors), std::end(date_selectors), nullptr);
    std::fill(std::begin(function_columns), std::end(function_columns), nullptr);
    league_list = option_grid = right_option_grid = nullptr;
    selected_league_menu = nullptr;
    holder_menus.clear();
    text_edits.clear();
    no_beard_edit = nullptr;
    WORLD *world = setup_world();
    // Leaves before any widget is made, so frame stays null on a locked page. Code that uses frame
    // must allow for that.
    if (is_locked(world))
        return true;
    // The first non-null entry supplies the id, and the loop ends once league_id is set. This has
    // to come before create_setup_frame, which looks at the selected league to decide on the
    // "Historical" tab.
    if (league_id == 0 && world)
        for (int32_t i = 0; i < world->leagues.count() && league_id == 0; ++i)
            if (const LEAGUE *league = world->leagues.get(i))
                league_id = league->league_id;
    create_setup_frame();
    // During a real time sim the frame carries only its title and tabs: no menus, no grids.
    if (!frame || (world && world->real_time_running)) {
        if (frame)
            frame->layout_holder_objects();
        return true;
    }
    LEAGUE *league = selected_league();
    // The menus are added before layout_holder_objects, so that the one layout call covers them
    // together with "Templates" and "Add League".
    if (is_league_tab(tab))
        add_league_holder_menus(league);
    frame->layout_holder_objects();
    // The league list and the global tabs were already filled by create_setup_frame, so only a
    // league tab with an existing league goes on.
    if (!league || !is_league_tab(tab))
        return true;
    if (tab == SETUP_TAB_FUNCTIONS) {
        create_popular_functions_view();
        return true;
    }
    // The counts are loaded before the grid is built, so the overview's rows can start from the
    // league's current structure.
    if (tab == SETUP_TAB_OVERVIEW)
        load_structure_counts();
    build_option_grid(league);
    return true;
}

void GAME_SETUP_PAGE::create_setup_frame()
{
    const LEAGUE *league = selected_league();
    const std::vector<PANEL_FRAME_TAB> tabs = setup_tabs(league && league->historical_league);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                           tabs.data(), static_cast<int>(tabs.size()), tab,
                                           PANEL_FRAME_HOLDER_ROW | PANEL_FRAME_TAB_TREE_ROWS, nullptr,
                                           page_owner_callback, SETUP_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("GAME_SETUP_PAGE::create_setup_frame - unable to create panel frame");
    add_child(frame, true);
    // Hidden until create_page has added all the holder objects and calls layout_holder_objects.
    frame->hide_holder_objects();
    const WORLD *world = setup_world();
    // Returns before the recent pages entry, the content and the holder objects, so a page opened
    // during the sim is not recorded as a recent page.
    if (world && world->real_time_running) {
        set_title("Game Setup Unavailable during real time sim", "");
        return;
    }
    set_title("Game Setup", "");
    add_page_to_recent_pages(*this, GAME_SETUP_PAGE_ID, ("Setup - " + caption_trail(tabs, tab)).c_str());
    // Only views that need no league are built here. League tabs wait for create_page, which adds
    // their holder menus first.
    if (tab == SETUP_TAB_LEAGUE_LIST)
        build_league_list(frame->content());
    else if (!is_league_tab(tab))
        build_option_grid(nullptr);

    WM_MENU *templates = option_holder_menu("Templates");
    templates->add_command_item("Add Template to World", page_owner_callback, ADD_TEMPLATE_COMMAND, 0, false);
    templates->add_command_item("Save this World as Template", page_owner_callback, SAVE_TEMPLATE_COMMAND, 0, false);
    frame->add_holder_object(templates);
    frame->add_holder_button(new WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, 100, 19,
                                           skin_style_set("PANEL_BUTTON"), "Add League", nullptr,
                                           SETUP_ADD_LEAGUE_ID));
}

void GAME_SETUP_PAGE::add_league_holder_menus(LEAGUE *league)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WORLD *world = setup_world();
    std::string caption = "Selected League: ";
    if (league)
        caption += league->name.c_str();
    selected_league_menu = menu_of(caption.c_str(), world ? selected_league_menu_items(*world)
                                                          : std::vector<SETUP_MENU_ITEM>{}, self);
    frame->add_holder_object(selected_league_menu);
    // Without a league the page still offers the "Selected League" menu, but none of the menus
    // whose rows depend on one.
    if (!league)
        return;
    const SETUP_MENU_CONTEXT context = menu_context();
    holder_menus.push_back(menu_of("Import/Export", import_export_menu_items(), self));
    holder_menus.push_back(menu_of("Colors & Graphics", colors_menu_items(*league), self));
    holder_menus.push_back(menu_of("Functions", functions_menu_items(*league, context), self));
    // Only a league without a parent can be given minor leagues here.
    if (league->parent_league_id == 0)
        holder_menus.push_back(menu_of("Add Minor League", minor_league_menu_items(), self));
    // The vector's order is the order in which the menus join the holder row. selected_league_menu
    // was added before them and is kept out of the vector.
    for (WM_MENU *menu : holder_menus)
        frame->add_holder_object(menu);
}

// One button per league not deleted, in the world's order.
void GAME_SETUP_PAGE::build_league_list(WM_SCREEN_OBJECT *content)
{
    // At least one row, even when the content is lower than one row height.
    const int rows = std::max(1, content->height / OPTION_GRID_ROW_HEIGHT);
    league_list = option_sized_grid(0, 0, content->width - 1, content->height - 1, 1, SETUP_GRID_ONE_COLUMN, rows);
    int row = 0;
    league_list->set_cell_text(0, row++, "SELECT LEAGUE:", skin_style_set("GRID_TITLE_LEFT"));
    const WORLD *world = setup_world();
    // Without a world the loop does not run and the list shows only its title row.
    for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
        const LEAGUE *league = world->leagues.get(i);
        if (!league || league->league_inactive)
            continue;
        std::string caption = league->name.c_str();
        if (league->league_level > 1)
            caption += std::string(" (") + get_league_level_name(league->league_level, false).c_str() + ")";
        // The button id carries the league: league 203 gets id 100203. Ids must stay below 1000 to
        // keep within the range reserved for these buttons.
        league_list->set_cell_button(0, row++, caption.c_str(), skin_style_set("PANEL_BUTTON_SMALL"),
                                     handle_callback, reinterpret_cast<intptr_t>(this),
                                     SETUP_SELECT_LEAGUE_ID + league->league_id, BUTTON_ON_RELEASE);
    }
    content->add_child(league_list, true);
}

// The catalogue's rows of the tab (the global setup tab shows the game
// options view); a league's tab is built only for an existing league. The
// global setup and picture tabs split into two grids side by side, the AI
// tab takes the left half.
void GAME_SETUP_PAGE::build_option_grid(LEAGUE *league)
{
    // Called with null for a global tab and with the selected league for a league tab. Needs frame
    // to exist.
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height, rows_per_view = height / OPTION_GRID_ROW_HEIGHT;
    const int32_t view = tab == SETUP_TAB_GLOBAL ? GAME_OPTIONS_VIEW : tab;
    // A view whose right half has a builder shows two grids side by side;
    // the league tabs need their league for it.
    const bool global_tab = tab == SETUP_TAB_GLOBAL || tab == SETUP_TAB_PLAYER_OPTIONS || tab == SETUP_TAB_ONLINE;
    // The AI and almanac tabs are not in global_tab and come with no league, so they never get a
    // second grid.
    const bool two_grids =
        (league || global_tab) && has_option_view_builder(OPTION_PAGE_KIND::SETUP, view + OPTION_RIGHT_GRID);
    // With a width of 803, split is 400: the left grid runs from 0 to 400 and the right one from
    // 402 to 802, or from 404 on the global setup tab, whose gap is 4.
    const int split = (width - 3) / 2;
    const int left_right = two_grids || tab == SETUP_TAB_AI || tab == SETUP_TAB_ALMANAC ? split : width - 1;
    WORLD *world = setup_world();
    // 2012 only stands in when there is no world to take the year from.
    const int year = world ? world->current_date.year : 2012;
    // Fills one grid and returns its row count, by which the right half is kept or dropped. Both
    // grids share date_selectors, so a date row's slot must be unique across the two halves.
    auto build = [&](WM_GRID *grid, int32_t rows_view) {
        OPTION_GRID rows(grid, OPTION_PAGE_KIND::SETUP, handle_callback, reinterpret_cast<intptr_t>(this), year,
                         year + 1);
        rows.set_date_route(page_owner_callback, SETUP_DATE_COMMAND, date_selectors, SETUP_DATE_SELECTORS);
        build_option_view(rows, rows_view, league, world);
        return rows.row_count();
    };
    option_grid = option_sized_grid(0, 0, left_right, height - 1, 2, SETUP_GRID_TWO_COLUMNS, rows_per_view);
    build(option_grid, view);
    content->add_child(option_grid, true);
    right_option_grid = nullptr;
    if (!two_grids)
        return;
    const int gap = tab == SETUP_TAB_GLOBAL ? 4 : 2;
    auto *right = option_sized_grid(split + gap, 0, width - 1, height - 1, 2, SETUP_GRID_TWO_COLUMNS, rows_per_view);
    // A league whose right half has no rows (a minor league's rules, no
    // financials) shows its one grid in the left half only.
    if (build(right, view + OPTION_RIGHT_GRID) == 0) {
        delete right;
        return;
    }
    right_option_grid = right;
    content->add_child(right_option_grid, true);
}

void GAME_SETUP_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, GAME_SETUP_PAGE_ID, tab == SETUP_TAB_LEAGUE_LIST ? SETUP_LEAGUE_LIST_HELP_ITEM : tab);
}

int open_league_options_page(int32_t tab)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    // A current league id of 0 is fine: create_page then picks the world's first league.
    auto *page = new (std::nothrow) GAME_SETUP_PAGE(manager, app_state.current_league_id, tab);
    if (!page)
        fatal_exit_with_message("GAME_SETUP_PAGE - unable to create page");
    page->install(1);
    return PMC_INSTALL_PAGES;
}

int open_game_setup_functions()
{
    return open_league_options_page(SETUP_TAB_FUNCTIONS);
}

int open_game_setup_global()
{
    return open_league_options_page(SETUP_TAB_GLOBAL);
}

int open_game_setup_almanac()
{
    return open_league_options_page(SETUP_TAB_ALMANAC);
}

int open_game_setup_online()
{
    return open_league_options_page(SETUP_TAB_ONLINE);
}

namespace {

// Used when the page is rebuilt from a stored link; open_league_options_page makes its page
// directly instead.
WM_PAGE_BASE *make_league_options_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new GAME_SETUP_PAGE(manager, link);
}

}  // namespace

// Must run before a link to this page is opened, since the factory finds the page by the id
// registered here. The four option groups are registered along with it.
void register_league_options_page()
{
    register_page_constructor(GAME_SETUP_PAGE_ID, make_league_options_page);
    register_financial_options();
    register_strategy_options();
    register_almanac_options();
    register_online_options();
}
