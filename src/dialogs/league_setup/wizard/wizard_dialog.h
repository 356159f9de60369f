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
class CALENDAR_DATE;
class DATE_SELECTOR;
class HUMAN_MANAGER;
class LEAGUE;
class VOND_STRING;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WORLD;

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
// The rules page.
constexpr intptr_t WIZARD_STANDARD_SEASON = 6050, WIZARD_INAUGURAL_DRAFT = 6030,
                   WIZARD_IMPORT_ROOKIES = 1048, WIZARD_AMATEUR_DRAFT = 1009,
                   WIZARD_DRAFT_DATE = 1010, WIZARD_DRAFT_ROUNDS = 1011,
                   WIZARD_FOREIGNER_PERCENTAGE = 6031;
// The pictures page.
constexpr intptr_t WIZARD_PLAYER_PICTURES = 4080, WIZARD_CREATE_PICTURES = 4081,
                   WIZARD_UPDATE_PICTURES = 4082, WIZARD_COACH_PICTURES = 4083,
                   WIZARD_PICTURE_COLOUR = 4084;
// The schedule page; a round's name field is WIZARD_ROUND_NAME + round, its
// best-of list WIZARD_ROUND_BEST_OF + round.
constexpr intptr_t WIZARD_SEASON_START = 2002, WIZARD_GAMES_PER_TEAM = 2003,
                   WIZARD_BALANCED_SCHEDULE = 2004, WIZARD_SERIES_LENGTH = 2005,
                   WIZARD_INTERLEAGUE = 2006, WIZARD_SPLIT_SEASON = 2007,
                   WIZARD_ALLSTAR_GAME = 2011, WIZARD_AUTO_ALLSTAR = 2012,
                   WIZARD_ALLSTAR_DATE = 2013, WIZARD_PLAYOFF_MODE = 2014,
                   WIZARD_ROUND_BEST_OF = 2099, WIZARD_ROUND_NAME = 2199,
                   WIZARD_DISABLE_PLAYOFFS = 2313;
// The manager page; a team of the menu is WIZARD_MANAGER_TEAM + team id.
constexpr intptr_t WIZARD_FIRST_NAME = 6007, WIZARD_LAST_NAME = 6006, WIZARD_NATIONALITY = 6009,
                   WIZARD_BIRTH_DATE = 6008, WIZARD_UNEMPLOYED = 6010, WIZARD_MANAGER_TEAM = 80000,
                   WIZARD_COMMISSIONER = 6011, WIZARD_GAME_NAME = 6017, WIZARD_START_YEAR = 6016;
// The historical season and options pages.
constexpr intptr_t WIZARD_ERA = 6054, WIZARD_SEASON = 6032, WIZARD_COMPLETE_HISTORY = 6043,
                   WIZARD_ERA_OPTION = 6058, WIZARD_TOGGLE_ADVANCED = 6053,
                   WIZARD_OPTIMIZE_RATINGS = 6055, WIZARD_DATABASE_PATH = 6012,
                   WIZARD_DATABASE_CONFIRM = 6013, WIZARD_DATABASE_HELP = 6014,
                   WIZARD_CURRENT_BASIS = 6049, WIZARD_POTENTIAL_BASIS = 6033,
                   WIZARD_FIELDING_BASIS = 6051, WIZARD_STAMINA_BASIS = 6052,
                   WIZARD_RANDOM_SPLITS = 6038, WIZARD_ADJUST_HITTERS = 6034,
                   WIZARD_WEAKEN_HITTERS = 6035, WIZARD_ADJUST_PITCHERS = 6036,
                   WIZARD_WEAKEN_PITCHERS = 6037, WIZARD_DEVELOPMENT = 6044,
                   WIZARD_AUTO_EXPAND = 6045, WIZARD_EXPANSION_DRAFT = 6046,
                   WIZARD_FINANCIAL_IMPORT = 6048;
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
    // The season's recap from "historical_recaps.txt" in "$MYCUSTDATA/misc"
    // (a backslash and "n" a line break), else "No season recap found for
    // this year.".
    static void get_season_recap(int32_t year, VOND_STRING *recap);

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
    DIALOG_BASE *open_database_chooser_dialog() const { return database_chooser; }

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
    bool is_last_step() const;
    void remember(intptr_t value, WM_SCREEN_OBJECT *control);

    // The pages (wizard_pages.cpp).
    void build_first_page();
    void build_standard_list();
    bool build_structure_page();
    bool build_names_page();
    bool build_minor_leagues_page();
    void build_ready_page();
    int place_text(const char *style_name, const char *text, int top);
    WM_GRID *make_option_grid(int left, int top, int right, int bottom, int columns,
                              const int16_t *weights);
    // With a world, each item valued by a nation id shows that nation's flag.
    WM_SCREEN_OBJECT *add_list(WM_GRID *grid, int column, int row, intptr_t value,
                               const std::vector<std::pair<std::string, intptr_t>> &items,
                               intptr_t selected, const WORLD *flags_of = nullptr);
    void add_edit(WM_GRID *grid, int column, int row, intptr_t value, const char *text);
    int place_row_label(const char *caption, int top);
    WM_LIST_BOX *add_row_list(const char *caption, int *top, intptr_t value,
                              const std::vector<std::pair<std::string, intptr_t>> &items,
                              intptr_t selected, const WORLD *flags_of = nullptr);

    // The rules and pictures pages (wizard_season_pages.cpp).
    bool build_rules_page();
    int handle_rules_control(WM_SCREEN_OBJECT *source, intptr_t value);
    bool build_pictures_page();
    int handle_pictures_control(WM_SCREEN_OBJECT *source, intptr_t value);
    // The historical pages (wizard_historical_pages.cpp).
    bool build_historical_season_page();
    int handle_historical_season_control(WM_SCREEN_OBJECT *source, intptr_t value);
    void open_database_chooser();
    int confirm_database_folder();
    bool build_historical_options_page();
    int handle_historical_options_control(WM_SCREEN_OBJECT *source, intptr_t value);
    // The manager page (wizard_manager_page.cpp).
    void make_manager();
    bool build_manager_page();
    int handle_manager_control(WM_SCREEN_OBJECT *source, intptr_t value);
    bool build_schedule_page();
    int handle_schedule_control(WM_SCREEN_OBJECT *source, intptr_t value);
    void add_row_heading(const char *text, int *top);
    void add_row_check(const char *caption, const char *box_caption, int *top, intptr_t value,
                       bool checked);
    void add_row_edit(const char *caption, int *top, intptr_t value, const char *text,
                      int maximum_length);
    DATE_SELECTOR *add_row_date(const char *caption, int *top, intptr_t value,
                                const CALENDAR_DATE &date, int first_year, int last_year);
    // Where the free rows of the rules, schedule and pictures pages stand.
    int row_left = 0;
    int row_label_width = 320;
    int row_control_width = 320;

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
    DIALOG_BASE *database_chooser = nullptr;   // the open "Select Path to Database" chooser
    std::vector<std::pair<intptr_t, WM_SCREEN_OBJECT *>> controls;   // this page's
};

// Every nation of the world by name, as list items valued by nation id.
std::vector<std::pair<std::string, intptr_t>> get_wizard_nation_items(const WORLD &world);

// The era of the season page a season falls in, 0 to 7 (before 1871 0, after 2011 7).
int get_historical_era(int32_t season);

// The caption of a pre-defined structure (1 to 13), empty outside.
const char *get_predefined_structure_caption(int32_t choice);
