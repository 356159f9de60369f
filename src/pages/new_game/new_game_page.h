// new_game_page.h - NEW_GAME_PAGE, the page a game that does not exist yet
// is set up on: its name and start year and the leagues of the new world
// in the left panel (or the world's options), the selected league's
// options by tab in the right one. Every value goes to the new-game
// operations of the set-up area; the page acts on their answer.
#pragma once

#include <cstdint>

#include "setup/new_game/new_game_state.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class DATE_SELECTOR;
class DIALOG_BASE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_MENU;
class WM_TEXT_EDIT;

constexpr int32_t NEW_GAME_PAGE_ID = 22;
constexpr int NEW_GAME_BOX_SLOTS = 11;
constexpr int NEW_GAME_DATE_SELECTORS = 5;
constexpr int NEW_GAME_NAME_LENGTH = 28;

// Left tab items, and the right panel's tabs.
constexpr int32_t NEW_GAME_CREATE_TAB = 8, NEW_GAME_OPTIONS_TAB = 7;
constexpr int32_t NEW_GAME_HISTORICAL_TAB = 13;

// The page's own command ids beside the set-up area's.
enum NEW_GAME_PAGE_COMMAND : int32_t {
    NGP_CANCEL = 513,
    NGP_LOAD_TEMPLATE = 5024,
    NGP_SAVE_TEMPLATE_ASK = 5026,
    NGP_LEFT_TAB = -2201,      // extra: the tab item
    NGP_RIGHT_TAB = -2202,
    NGP_DATE_CHANGED = -2203,  // a date selector of the option rows
    NGP_CLOSE_BOX = -2204,
};

// The widget ids of the historical import and the start.
enum NEW_GAME_PAGE_WIDGET : int32_t {
    NGW_STANDARD_BOX = 0,
    NGW_HISTORICAL_LEAGUE = 4,
    NGW_CHOOSER_CONFIRM = 6,
    NGW_CHOOSER_CANCEL = 7,
    NGW_IMPORT_LEAGUE = 8,
    NGW_IMPORT_CANCEL = 9,
    NGW_ADD_MANAGER_CANCEL = 512,
    NGW_CHOOSER_HELP = 515,
};
constexpr int32_t HISTORICAL_DATABASE_HELP_TOPIC = 1026;
constexpr int32_t NAME_CLASH_HELP_TOPIC = 30000023;

class NEW_GAME_PAGE : public PAGE_BASE {
public:
    NEW_GAME_PAGE(PAGE_MANAGER *manager, bool historical_wizard, int32_t league_id, bool wizard_by_setting,
                  int32_t right_tab, int32_t left_tab);
    // The factory's: the defaults, whatever the link holds.
    NEW_GAME_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~NEW_GAME_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *) const override { return true; }
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void create_left_panel();
    int monitor() override;
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The widgets' callback: (widget, page, widget id).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id);

    NEW_GAME_STATE state;
    int32_t shown_league_tab = 1;         // the tab shown: league_tab, or 1 where the league lacks it
    PANEL_FRAME *left_panel = nullptr;    // children of the page's area
    PANEL_FRAME *right_panel = nullptr;
    WM_GRID *option_grid = nullptr;       // null when the right panel shows nothing
    WM_GRID *game_options_grid = nullptr;
    WM_GRID *league_list = nullptr;
    WM_CHECK_BOX *standard_league_boxes[NEW_GAME_BOX_SLOTS] = {};
    WM_TEXT_EDIT *name_edit = nullptr;
    WM_TEXT_EDIT *start_year_edit = nullptr;
    DATE_SELECTOR *date_selectors[NEW_GAME_DATE_SELECTORS] = {};
    WM_BUTTON *start_button = nullptr;
    WM_MENU *action_menu = nullptr;
    WM_MENU *minor_league_menu = nullptr;
    WM_MENU *templates_menu = nullptr;
    DIALOG_BASE *file_chooser = nullptr;     // the dialogs while open
    DIALOG_BASE *import_dialog = nullptr;
    DIALOG_BASE *add_manager_dialog = nullptr;
    DIALOG_BASE *template_name_dialog = nullptr;
    DIALOG_BASE *wizard_dialog = nullptr;

private:
    int widget_callback(WM_SCREEN_OBJECT *source, int32_t id);
    int act_on(const NEW_GAME_ANSWER &answer);
    void build_create_game_view(WM_SCREEN_OBJECT *content);
    void build_right_panel(LEAGUE *league);
    int change_tab(bool left, int32_t item);
    int leave_for_database_page();
    int show_first_page(const NEW_GAME_FIRST_PAGE &first);
    int check_start();
    int start_game();
    void open_file_chooser();
    int confirm_database_folder();
    int import_historical_league();
    void ask_template_name();
};

// The start screen's custom game (historical: its historical game) and the
// top bar's new game: a fresh new-game database, then this page with no
// league, right tab 1 and left tab 8. Answers the page-manager code.
int open_new_game_page(bool historical_wizard);

// Page 22 with the page factory.
void register_new_game_page();
