// global_commands.h - what the link buttons and hypertext links of every page
// open: the pages, panels and the browser install one member per command,
// and APP_FRAMEWORK::global_handle_callback looks the command up here. A
// null member answers 0 and opens nothing.
#pragma once

#include <cstdint>

class FOLDER;
class WM_SCREEN_OBJECT;

// The commands, carried as a widget's user data with the record id (or a
// pointer to the text) as its extra word. Skins and page texts store them,
// so they never change.
constexpr intptr_t COMMAND_GO_BACK_ONE_STEP = -1001;
constexpr intptr_t COMMAND_OPEN_TEAM_PAGE = -1004;             // team id
constexpr intptr_t COMMAND_OPEN_PLAYER_PAGE = -1005;           // player id
constexpr intptr_t COMMAND_OPEN_PLAYER_ACTION_MENU = -1006;    // player id
constexpr intptr_t COMMAND_OPEN_DEFINED_PAGE = -1007;          // the page-definition text
constexpr intptr_t COMMAND_PASS_TO_PAGE = -1009;               // message id
constexpr intptr_t COMMAND_OPEN_COACH_PAGE = -1010;            // coach id
constexpr intptr_t COMMAND_OPEN_COACH_ACTION_MENU = -1011;     // coach id
constexpr intptr_t COMMAND_OPEN_NATION_PAGE = -1012;           // nation id
constexpr intptr_t COMMAND_OPEN_OWN_MANAGER_PAGE = -1015;
constexpr intptr_t COMMAND_OPEN_MANAGER_PAGE = -1016;          // manager id
// The simulation's targets, from the current date.
constexpr intptr_t COMMAND_SIMULATE_NEXT_WEEK = -1018;
constexpr intptr_t COMMAND_SIMULATE_NEXT_MONTH = -1019;
constexpr intptr_t COMMAND_SIMULATE_NEXT_YEAR = -1020;
constexpr intptr_t COMMAND_SIMULATE_END_OF_PLAYOFFS = -1021;
constexpr intptr_t COMMAND_SIMULATE_TO_EVENT = -1022;          // league event type
constexpr intptr_t COMMAND_OPEN_REPORT_IN_WEB_BROWSER = -1023;
constexpr intptr_t COMMAND_OPEN_SIM_DIALOG = -1025;
constexpr intptr_t COMMAND_OPEN_HELP_TOPIC = -1026;            // the topic text
constexpr intptr_t COMMAND_GO_BACK = -1027;
constexpr intptr_t COMMAND_OPEN_PAGE_BY_NUMBER = -1028;        // page number
constexpr intptr_t COMMAND_OPEN_WEB_ADDRESS = -1029;           // the address text
constexpr intptr_t COMMAND_POST_TO_FIRST_NETWORK = -1030;      // message id
constexpr intptr_t COMMAND_POST_TO_SECOND_NETWORK = -1031;     // message id
constexpr intptr_t COMMAND_OPEN_CITY_MAP = -1033;              // city id
constexpr intptr_t COMMAND_OPEN_CONTRACT_PAGE = -1034;         // player id
constexpr intptr_t COMMAND_OPEN_LEAGUE_HOME_PAGE = -1035;      // league id
constexpr intptr_t COMMAND_SIMULATE_TO_GAME = -1036;           // game id: to the game's date
// The day's games in real time: started on the schedule page's live tab,
// finished on its scores.
constexpr intptr_t COMMAND_START_REAL_TIME_DAY = 136;
constexpr intptr_t COMMAND_FINISH_REAL_TIME_DAY = 138;

// (source, extra) -> the page-manager code of what it did.
using GLOBAL_COMMAND = int (*)(WM_SCREEN_OBJECT *source, intptr_t extra);

struct GLOBAL_COMMAND_LINK {
    GLOBAL_COMMAND open_team_page = nullptr;
    GLOBAL_COMMAND open_player_page = nullptr;
    GLOBAL_COMMAND open_player_action_menu = nullptr;
    GLOBAL_COMMAND open_defined_page = nullptr;
    // Default: hands (source, -1009, extra) to the current page's handle.
    GLOBAL_COMMAND pass_to_page = nullptr;
    GLOBAL_COMMAND open_coach_page = nullptr;
    GLOBAL_COMMAND open_coach_action_menu = nullptr;
    GLOBAL_COMMAND open_nation_page = nullptr;
    GLOBAL_COMMAND open_own_manager_page = nullptr;
    GLOBAL_COMMAND open_manager_page = nullptr;
    GLOBAL_COMMAND open_report_in_web_browser = nullptr;
    // Each starts the simulation to its target, on the simulation page or,
    // with the "Simple dialog (faster)" preference, in the simple day loop.
    GLOBAL_COMMAND simulate_next_week = nullptr;
    GLOBAL_COMMAND simulate_next_month = nullptr;
    GLOBAL_COMMAND simulate_next_year = nullptr;
    GLOBAL_COMMAND simulate_to_end_of_playoffs = nullptr;
    GLOBAL_COMMAND simulate_to_event = nullptr;
    GLOBAL_COMMAND open_sim_dialog = nullptr;
    GLOBAL_COMMAND open_help_topic = nullptr;
    // Back through the main page history: -1027 passes over player, coach
    // and contract pages, -1001 steps once.
    GLOBAL_COMMAND go_back = nullptr;
    GLOBAL_COMMAND go_back_one_step = nullptr;
    GLOBAL_COMMAND open_page_by_number = nullptr;
    // Default: the shell's own, open_url_in_web_browser.
    GLOBAL_COMMAND open_web_address = nullptr;
    GLOBAL_COMMAND post_to_first_network = nullptr;
    GLOBAL_COMMAND post_to_second_network = nullptr;
    // The web map at the city's latitude and longitude; nothing for an id
    // below 1 or one that names no city.
    GLOBAL_COMMAND open_city_map = nullptr;
    GLOBAL_COMMAND open_contract_page = nullptr;
    GLOBAL_COMMAND open_league_home_page = nullptr;
    GLOBAL_COMMAND simulate_to_game = nullptr;
    GLOBAL_COMMAND start_real_time_day = nullptr;
    GLOBAL_COMMAND finish_real_time_day = nullptr;

    // Not a command: shows a written page (file_name inside folder) in the
    // in-game browser, installed by the browser page; 10 when the page was
    // made, 0 while none is installed.
    int (*open_browser_page)(const FOLDER &folder, const char *file_name) = nullptr;
};

// Installers assign their members; reset_global_command_link puts the
// defaults back (tests).
extern GLOBAL_COMMAND_LINK global_command_link;
void reset_global_command_link();
GLOBAL_COMMAND_LINK default_global_command_link();   // what the reset puts back

// The member that answers a command, or null for a command outside the
// table.
GLOBAL_COMMAND *global_command_member(intptr_t command);
