// wizard_dialog.h - WIZARD_DIALOG ("LEAGUE CREATION WIZARD"), the
// screen-filling dialog that leads the player, one page per step, through
// adding a standard, fictional or historical league to a universe. Opened on
// the new game's database (new-game mode: the last step starts the game) or
// on the running game's (adding mode: the last step adds the league).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "setup/world/new_world_builders.h"
#include "ui/game/fullscreen_dialog_base.h"

class DATABASE;
class DATE_SELECTOR;
class HUMAN_MANAGER;
class LEAGUE;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t WIZARD_DIALOG_ID = 1023;

// The wizard's kinds of league.
constexpr int32_t WIZARD_FIRST_PAGE = 0, WIZARD_FICTIONAL = 1, WIZARD_STANDARD = 2,
                  WIZARD_HISTORICAL = 3;

// Callback values of the navigation buttons and of the boxes the wizard opens.
constexpr intptr_t WIZARD_NEXT = -1, WIZARD_PREVIOUS = -2, WIZARD_CANCEL = -3,
                   WIZARD_CONFIRM_CANCEL = -4, WIZARD_ADVANCED = -5;
constexpr intptr_t WIZARD_KEEP_OPEN = 6001, WIZARD_BOX_CANCEL = 6015;
// The first page.
constexpr intptr_t WIZARD_ALWAYS_OPEN = 6000, WIZARD_CHOOSE_FICTIONAL = 6002,
                   WIZARD_CHOOSE_HISTORICAL = 6003, WIZARD_CHOOSE_STANDARD = 6004;
// The structure page.
constexpr intptr_t WIZARD_STRUCTURE_LIST = 6042, WIZARD_SUB_LEAGUE_COUNT = 27,
                   WIZARD_DIVISIONS_1 = 28, WIZARD_DIVISIONS_2 = 29, WIZARD_TEAMS_1 = 50,
                   WIZARD_TEAMS_2 = 101;
// The names page.
constexpr intptr_t WIZARD_LEAGUE_NATION = 26, WIZARD_LEAGUE_REGION = 1074,
                   WIZARD_LEAGUE_NAME = 200, WIZARD_LEAGUE_ABBR = 400,
                   WIZARD_SUB_LEAGUE_NAME = 201, WIZARD_SUB_LEAGUE_ABBR = 401,
                   WIZARD_DIVISION_NAME_1 = 250, WIZARD_DIVISION_NAME_2 = 301,
                   WIZARD_TEAM_NAME = 10000, WIZARD_TEAM_NICKNAME = 20000,
                   WIZARD_TEAM_ABBR = 30000, WIZARD_TEAM_NATION = 50000,
                   WIZARD_RANDOM_CITIES = 505, WIZARD_RANDOM_NICKNAMES = 506;
// The minor leagues page; a level's box is WIZARD_MINOR_LEVEL + level.
constexpr intptr_t WIZARD_MINOR_LEVEL = 70000, WIZARD_REAL_TRANSACTIONS = 6047,
                   WIZARD_REAL_LINEUPS = 6057, WIZARD_FULL_MINOR_ROSTERS = 6018,
                   WIZARD_BLOCK_FICTIONAL = 6019;
// The standard setups' buttons run from 6020 to 6029.
constexpr intptr_t WIZARD_FIRST_STANDARD_SETUP = 6020, WIZARD_LAST_STANDARD_SETUP = 6029;

constexpr int WIZARD_MINOR_LEVEL_COUNT = 5;   // levels 2 (Triple A) to 6 (Rookie League)
constexpr int WIZARD_PREDEFINED_STRUCTURE_COUNT = 13;

class WIZARD_DIALOG : public FULLSCREEN_DIALOG_BASE {
public:
    // open_historical starts on step 1 of the historical wizard.
    WIZARD_DIALOG(DATABASE *database, bool open_historical);
    ~WIZARD_DIALOG() override;

    // (Re)builds the current page; false when the page needs the league
    // being created and it cannot be found.
    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t wizard, intptr_t value);

    // Structure counts: a choice of the pre-defined table (1 to 13), and
    // the counts of the league being created.
    void set_predefined_structure(int32_t choice);
    void read_structure_from_league();

    // The wizard's database is the new game's.
    bool is_new_game_mode() const;
    LEAGUE *current_league() const;
    // The control the current page made for a callback value; null when none.
    WM_SCREEN_OBJECT *find_control(intptr_t value) const;
    WM_BUTTON *advanced_button() const { return advanced; }
    WM_BUTTON *cancel_button() const { return cancel; }
    WM_BUTTON *previous_button() const { return previous; }
    WM_BUTTON *next_button() const { return next; }
    WM_SCRIPT *content_area() const { return content_script; }

    DATABASE *database = nullptr;
    int32_t kind = WIZARD_FIRST_PAGE;
    int32_t step = 0;
    int32_t league_id = -1;
    uint8_t rebuild = 0;
    uint8_t minor_levels[WIZARD_MINOR_LEVEL_COUNT] = {1, 1, 1, 1, 1};
    uint8_t show_advanced = 0;
    HUMAN_MANAGER *manager = nullptr;   // owned by the database once added
    std::string first_name = "Jim";
    std::string last_name = "Unknown";
    LEAGUE_STRUCTURE_COUNTS structure;
    int32_t structure_choice = 1;
    WM_GRID *current_grid = nullptr;   // a child of the content area
    DATE_SELECTOR *date_selector_1 = nullptr;
    DATE_SELECTOR *date_selector_2 = nullptr;
    DATE_SELECTOR *date_selector_3 = nullptr;

private:
    int navigate(intptr_t value);
    int handle_page_control(WM_SCREEN_OBJECT *source, intptr_t value);
    int handle_first_page_control(WM_SCREEN_OBJECT *source, intptr_t value);
    int handle_structure_control(WM_SCREEN_OBJECT *source, intptr_t value);
    int handle_names_control(WM_SCREEN_OBJECT *source, intptr_t value);
    int handle_minor_league_control(WM_SCREEN_OBJECT *source, intptr_t value);
    void set_navigation(bool cancel_on, bool previous_on, bool next_on);
    bool is_last_step() const;
    void remember(intptr_t value, WM_SCREEN_OBJECT *control);

    // The pages (wizard_pages.cpp).
    void build_first_page();
    void build_standard_list();
    bool build_structure_page();
    bool build_names_page();
    bool build_minor_leagues_page();
    void build_ready_page();
    void build_placeholder_page(const char *title);
    int place_text(const char *style_name, const char *text, int top);
    WM_GRID *make_option_grid(int left, int top, int right, int bottom, int columns,
                              const int16_t *weights);
    WM_SCREEN_OBJECT *add_list(WM_GRID *grid, int column, int row, intptr_t value,
                               const std::vector<std::pair<std::string, intptr_t>> &items,
                               intptr_t selected);
    void add_edit(WM_GRID *grid, int column, int row, intptr_t value, const char *text);

    // What the wizard does to the model (wizard_universe.cpp).
    bool create_standard_setup(intptr_t value);
    void create_default_fictional_league();
    void replace_fictional_league();
    void create_minor_leagues();
    bool load_historical_league();
    int finish();
    void delete_created_league();
    void open_box(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count);
    void show_not_created();

    WM_BUTTON *advanced = nullptr;   // row buttons, children of the dialog
    WM_BUTTON *cancel = nullptr;
    WM_BUTTON *previous = nullptr;
    WM_BUTTON *next = nullptr;
    WM_SCRIPT *content_script = nullptr;   // a child of the content holder
    std::vector<std::pair<intptr_t, WM_SCREEN_OBJECT *>> controls;   // this page's
};

// The caption of a pre-defined structure (1 to 13), empty outside.
const char *get_predefined_structure_caption(int32_t choice);
