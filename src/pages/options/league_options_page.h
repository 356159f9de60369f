// league_options_page.h - GAME_SETUP_PAGE, the options editor of a running
// game: the global tabs (world-wide settings) and, under "League Setup",
// the selected league's tabs, with the holder menus of its league
// functions. Option rows store through the option table both option pages
// share and then run this page's own effect; the league functions are in
// league_functions.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "setup/world/new_world_builders.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class DATE_SELECTOR;
class DIALOG_BASE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;
class WM_TEXT_EDIT;
class WORLD;
struct SETUP_MENU_CONTEXT;

constexpr int32_t GAME_SETUP_PAGE_ID = 21;

// Tab items: 1 overview, 2 names, 3 rules, 4 options, 5 strategy, 6
// functions, 7 the league list, 8 global setup, 9 player and picture
// options, 10 AI, 11 almanac, 12 online, 13 historical, 14 financials.
constexpr int32_t SETUP_TAB_OVERVIEW = 1, SETUP_TAB_FUNCTIONS = 6, SETUP_TAB_LEAGUE_LIST = 7,
                  SETUP_TAB_GLOBAL = 8, SETUP_TAB_PLAYER_OPTIONS = 9, SETUP_TAB_AI = 10, SETUP_TAB_ALMANAC = 11, SETUP_TAB_ONLINE = 12, SETUP_TAB_HISTORICAL = 13,
                  SETUP_TAB_FINANCIALS = 14;
// Help 21 with the tab as its sub-topic; the league list's is 107.
constexpr int32_t SETUP_LEAGUE_LIST_HELP_ITEM = 107;
constexpr int SETUP_DATE_SELECTORS = 5;   // in the option rows' slot order

// The page's own widget and command ids.
constexpr int32_t SETUP_ADD_LEAGUE_ID = 510;
constexpr int32_t SETUP_SELECT_LEAGUE_ID = 100000;   // + league id, to 100999
constexpr int32_t SETUP_TAB_COMMAND = -2101;         // the frame's tab clicks
constexpr int32_t SETUP_DATE_COMMAND = -2102;        // a date row's choice
constexpr int32_t SETUP_SEASON_START_ID = 2002;
constexpr int32_t SETUP_PASSWORD_CANCEL = 5052;

class GAME_SETUP_PAGE : public PAGE_BASE {
public:
    GAME_SETUP_PAGE(PAGE_MANAGER *manager, int32_t league_id, int32_t tab);
    // The link's user, league and tab; a link without them opens the first
    // league on the functions tab for the current user.
    GAME_SETUP_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~GAME_SETUP_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t id, intptr_t extra);
    // The widgets' and the page's dialogs' callback: (widget, page, id).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id);

    void create_setup_frame();
    void create_popular_functions_view();
    void load_structure_counts();
    // The selected league of the loaded world, or null.
    LEAGUE *selected_league() const;
    // Nothing shows: an online league whose commissioner password has not
    // been entered since the load.
    static bool is_locked(const WORLD *world);
    static SETUP_MENU_CONTEXT menu_context();

    int32_t user_id = 0;
    int32_t league_id = 0;   // 0: the world's first league
    int32_t tab = SETUP_TAB_FUNCTIONS;
    uint8_t open_wizard = 0;
    int32_t settings_import_year = 0;   // the era year asked about, till the answer
    LEAGUE_STRUCTURE_COUNTS structure_counts;
    // Built by create_page; children of the page's widget tree.
    PANEL_FRAME *frame = nullptr;
    DATE_SELECTOR *date_selectors[SETUP_DATE_SELECTORS] = {};
    std::vector<WM_TEXT_EDIT *> text_edits;   // beard style rows; not owned
    WM_TEXT_EDIT *no_beard_edit = nullptr;
    WM_GRID *league_list = nullptr;
    WM_GRID *option_grid = nullptr;
    WM_GRID *right_option_grid = nullptr;   // a view of two grids: the right one
    WM_GRID *function_columns[3] = {};
    WM_MENU *selected_league_menu = nullptr;
    std::vector<WM_MENU *> holder_menus;   // after "Templates": Import/Export, Colors, Functions, Add Minor
    DIALOG_BASE *color_dialog = nullptr;   // while open
    DIALOG_BASE *wizard_dialog = nullptr;

private:
    int widget_callback(WM_SCREEN_OBJECT *source, int32_t id);
    int store_option(WM_SCREEN_OBJECT *source, int32_t id, intptr_t extra, bool *handled);
    int date_chosen(WM_SCREEN_OBJECT *source);
    int change_tab(int32_t item);
    void add_league_holder_menus(LEAGUE *league);
    void build_league_list(WM_SCREEN_OBJECT *content);
    void build_option_grid(LEAGUE *league);
};

// The league options page on the application's current league and tab
// (6, 8, 11 or 12), as the menus and frame areas open it; answers 10.
int open_league_options_page(int32_t tab);
// The top bar's openers: the functions, global setup, almanac and online tabs.
int open_game_setup_functions();
int open_game_setup_global();
int open_game_setup_almanac();
int open_game_setup_online();

// Page 21 with the page factory.
void register_league_options_page();
