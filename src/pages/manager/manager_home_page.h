// manager_home_page.h - MANAGER_HOME_PAGE, the human manager's home page:
// the situation of his team in linked paragraphs and the tasks that wait
// for him, the options view and, for an online commissioner, the
// commissioner view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class MANAGER_NOTE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;
class WM_SCREEN_OBJECT;
class WORLD;

constexpr int32_t MANAGER_VIEW_HOME = 1, MANAGER_VIEW_OPTIONS = 2, MANAGER_VIEW_COMMISSIONER = 3;
constexpr int32_t MANAGER_TAB_COMMAND = 1000;
constexpr int32_t MANAGER_CREATE_NOTE_COMMAND = 560;
constexpr int32_t MANAGER_CHECK_LEAGUE_FILES_COMMAND = 290, MANAGER_EXPORT_TEAM_COMMAND = 294,
                  MANAGER_EXPORT_TEAM_FTP_COMMAND = 288;

// The options view's command codes.
enum MANAGER_OPTIONS_COMMAND : int32_t {
    MO_CONTROL_ROSTER_MOVES = 1,
    MO_CONTROL_LINEUPS = 2,
    MO_CONTROL_MINOR_SIGNINGS = 3,
    MO_CONTROL_TRANSACTIONS = 4,
    MO_CONTROL_TRADES = 5,
    MO_VACATION_ROSTER_MOVES = 6,
    MO_VACATION_LINEUPS = 7,
    MO_VACATION_MINOR_SIGNINGS = 8,
    MO_VACATION_TRANSACTIONS = 9,
    MO_VACATION_TRADES = 10,
    MO_INJURY_DAYS = 11,
    MO_STOP_ON_INJURY = 12,
    MO_STOP_ON_DTD_INJURY = 13,
    MO_DTD_DROP = 14,
    MO_STOP_ON_PERSONAL_MESSAGE = 15,
    MO_STOP_ON_TRADE_PROPOSAL = 16,
    MO_NEWS_SCOPE = 17,
    MO_NEWS_SHORTLISTED = 18,
    MO_USE_PASSWORD = 19,
    MO_SET_PASSWORD = 20,
    MO_VACATION = 21,
    MO_RESIGN = 22,
    MO_NEW_PASSWORD_OK = 23,
    MO_PASSWORD_CANCEL = 24,
    MO_OLD_PASSWORD_OK = 25,
    MO_NEW_COMMISH_PASSWORD_OK = 26,
    MO_COMMISH_PASSWORD_CANCEL = 27,
    MO_OLD_COMMISH_PASSWORD_OK = 28,
    MO_SET_COMMISH_PASSWORD = 29,
    MO_COMMISSIONER_MODE = 30,
    MO_MODE_PASSWORD_OK = 31,
    MO_MODE_PASSWORD_CANCEL = 32,
    MO_STOP_ON_DL_ELIGIBLE = 33,
    MO_VACATION_MINOR_LINEUPS = 35,
    MO_CONTROL_MINOR_LINEUPS = 36,
    MO_CANNOT_BE_FIRED = 37,
    MO_STOP_ON_MINOR_INJURIES = 38,
    MO_ACT_AS_GM_ONLY = 39,
    MO_CONTROL_MINOR_MOVES = 60,
    MO_VACATION_MINOR_MOVES = 61,
    MO_NEWS_FIRST_CATEGORY = 70,   // .. 78, one per news_subscriptions entry
    MO_EMAIL = 291,
    MO_TIME_ZONE = 295,
};
constexpr int32_t MANAGER_NEWS_LINK_COMMAND = -1009, MANAGER_DAY_STEP_COMMAND = -1008;

// The commissioner panel's views.
constexpr int32_t COMMISH_VIEW_DFA = 1, COMMISH_VIEW_AUTOMATOR = 2, COMMISH_VIEW_EXPORTS = 3,
                  COMMISH_VIEW_VIOLATIONS = 4;

// The commissioner panel's command codes.
enum COMMISH_COMMAND : int32_t {
    CC_MAKE_TRADE = 204,
    CC_LEAGUE_REPORT = 232,   // extra: the report id
    CC_LEAGUE_LEADERS = 233,
    CC_NEWS_STORIES = 234,
    CC_LEAGUE_HISTORY = 235,
    CC_VIEW_EXPORTS = 238,
    CC_REPORTS_CENTER = 239,
    CC_VIEW_DFA = 240,
    CC_VIEW_AUTOMATOR = 241,
    CC_IMPORT_ALL_TEAMS = 242,
    CC_RELOAD_EXPORTS = 243,
    CC_AUTOPLAY = 248,
    CC_AUTOPLAY_DAYS = 252,
    CC_RETRIEVE_PC = 254,
    CC_BREAK_IF_MISSING = 255,
    CC_RETRIEVE_SERVER = 256,
    CC_RELEASE_DFA = 257,
    CC_DFA_DAYS = 258,
    CC_BACKUP = 260,
    CC_EXECUTE = 262,
    CC_SEND_EMAILS = 266,
    CC_LEAGUE_FILE = 267,
    CC_REPORTS = 269,
    CC_LEAGUE_FILE_SETTINGS = 270,
    CC_LEAGUE_FILE_CENTER = 271,
    CC_REPORTS_SETTINGS = 276,
    CC_STATUS_REPORT = 279,
    CC_FILE_HANDLING = 280,
    CC_RELEASE_PLAYER = 281,   // extra: the player id
    CC_SQL_DUMP = 282,
    CC_GAME_SETUP = 283,
    CC_WRITE_NEWS = 284,
    CC_SIM_EMAILS = 285,
    CC_SIM_EMAILS_OK = 286,
    CC_SIM_EMAILS_CANCEL = 287,
    CC_VIEW_VIOLATIONS = 296,
    CC_OPEN_TRANSACTIONS = 297,   // extra: the team id
    CC_TEAM_HOME_FIRST = 1000,    // + team id
    CC_IMPORT_TEAM_FIRST = 10000,   // + team id
    CC_TEAM_DFA_FIRST = 20000,      // + team id
};
constexpr int32_t COMMISH_TEAM_CODE_SPAN = 8999;   // team ids 0..7998 per range

// The panel's own codes (links, form, views, team rows).
bool is_commissioner_panel_command(int32_t command);

// The text of the last Automator run; kept while the program runs.
extern std::string automator_log;

// The link column's rows: headings carry command 0.
struct COMMISH_LINK {
    std::string text;
    int y = 0;
    int32_t command = 0;
    int32_t extra = 0;
    bool via_callback = false;   // MANAGER_HOME_PAGE::handle_callback, not the page
};
std::vector<COMMISH_LINK> commissioner_links(const LEAGUE *current_league);
// By the local hour 0..23.
const char *automator_greeting(int hour);
// Leading blanks, a sign, then digits to the first other character; 0
// without digits.
int32_t parse_day_count(const char *text);

// Set after an Automator run: the next construction or build shows the
// commissioner view, once.
extern bool open_commissioner_home_next;

class MANAGER_HOME_PAGE : public PAGE_BASE {
public:
    MANAGER_HOME_PAGE(PAGE_MANAGER *manager, int32_t view);
    // A link cut before the view gives the home view; one cut before the
    // user id takes the current user.
    MANAGER_HOME_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~MANAGER_HOME_PAGE() override;

    // A failed user-id write ends the program; a failed view write shows
    // its box and answers false.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;

    void load_manager_picture();
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The commissioner panel's and the team files' codes.
    int handle_commissioner_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The panel's settings buttons and the transfer dialogs they open.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);
    static void show_automator_log(MANAGER_HOME_PAGE *page, const char *text);
    // The Automator's run of the boxes checked on the form.
    void execute();
    bool simulate_days();

    int32_t user_id = -1;
    int32_t view_id = MANAGER_VIEW_HOME;
    bool commissioner = false;
    // The world's online_world_registered, taken at construction.
    bool official_online_league = false;
    int32_t commish_panel_view = 0;
    // The Automator form's widgets, indexed by AUTOMATOR_OPTION; the PC box
    // stays null for an official league.
    WM_CHECK_BOX *automator_boxes[10] = {};
    WM_LIST_BOX *file_handling_list = nullptr;
    WM_TEXT_EDIT *dfa_days_field = nullptr, *autoplay_days_field = nullptr;
    TEXT_BOX_BASE *run_log_box = nullptr;
    int32_t shown_picture_id = -1;
    int tab_count = 0;
    PANEL_FRAME *frame = nullptr;
    WM_GRID *left_grid = nullptr, *right_grid = nullptr;
    // The options grids' scroll positions kept over a rebuild a setting
    // asked for, so the panel stays where the user clicked; -1 none.
    int32_t kept_options_scroll[2] = {-1, -1};
    WM_MENU *picture_menu = nullptr;   // the options view's "Picture" holder menu
    IMAGE manager_picture;
    int32_t news_link_message_id = 0;   // of the last "Read more..." forwarded here
    std::string main_title, link_title;

private:
    void set_view(int32_t view);
    void create_home_view();
    void create_task_list();
    void create_options_view();
    void create_commissioner_panel();
    void create_commish_links(WM_SCREEN_OBJECT *content, int column_width, const LEAGUE *league);
    void create_automator_form(WM_SCREEN_OBJECT *content, int left, int width);
    void create_dfa_report(WM_SCREEN_OBJECT *content, int left, int width);
    void create_team_exports_check(WM_SCREEN_OBJECT *content, int left, int width);
    void create_roster_violations(WM_SCREEN_OBJECT *content, int left, int width);
    int store_automator_setting(WM_SCREEN_OBJECT *source, int32_t command);
    int import_one_team(int32_t team_id);
    int export_team(bool via_ftp);
    bool is_acting_commissioner() const;
    void add_options_holder_buttons(const HUMAN_MANAGER &manager, bool full_rights);
    void create_team_control_grid(HUMAN_MANAGER &manager, int width, int row_height);
    int handle_password_command(int32_t command);
    int handle_commissioner_mode(WM_SCREEN_OBJECT *source, int32_t command);
    void add_player_paragraphs(int *row, HUMAN_MANAGER &manager, TEAM *team, LEAGUE &league);
};

WM_PAGE_BASE *make_manager_home_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// Opens the page on a view in the content area.
int open_manager_home_page(int32_t view);
// Registers the manager pages with their page numbers, and the server
// mode's release of designated players.
void install_manager_pages();

// A hypertext paragraph in column 0 of the grid's next row; the row
// takes the text's height (or the style's row height).
void add_paragraph_row(WM_GRID *grid, int *row, const char *style, int width, const std::string &text);

// The options view's pieces that read alone.
// The team control lists' computer entry: the staff manager's name when
// the team has one (for the team control section only with the coaching
// staff on), else "Manager", each with " (Computer)".
std::string manager_computer_entry(const WORLD *world, const TEAM *team, bool vacation_section);
// A computer-run roster takes the minor league signings and moves with it
// (controls indexed by CONTROL_KIND); true when the two follow it.
bool couple_minor_controls(uint8_t *controls);
// Stores a setting of the options view; false for a code of no setting.
// *rebuild is set when the page shows the change only once rebuilt.
bool store_manager_setting(HUMAN_MANAGER *manager, int32_t command, intptr_t value, bool *rebuild);
// The manager leaves his team as a free agent; a team he ran has its job
// open again: an affiliate's manager, a top team's general manager.
void leave_manager_team(HUMAN_MANAGER *manager);
// The resignation the monitor asks about: the current manager leaves his
// team.
void resign_manager_from_team();
// The "Resign from Team" button only raises a request; the page's next
// frame takes it (true once) and asks the question.
bool take_manager_resignation_request();
void ask_about_manager_resignation(WM_PAGE_BASE *page);

// The paragraph texts, built apart from the widgets so each reads alone.
// Fills placeholders from the text's start, the first occurrence each time.
void fill_placeholder(std::string *text, const char *token, const std::string &value);
// "a, b and c".
std::string join_entries(const std::vector<std::string> &entries);
// The first limit players as "<position> <link>" entries joined by ", ".
std::string describe_player_list(const std::vector<PLAYER *> &players, size_t limit);
// From the need levels of grade_roster_slots (entries 2..9, 11..13).
std::string describe_weaknesses(const int16_t grades[16]);
std::string describe_team_weaknesses(TEAM *team);
// The record sentence the day of the year picks (modulo 3).
std::string describe_record(int day_of_year, const std::string &team_link, int wins, int losses);
// Division place: leading, or place and games behind.
std::string describe_division_place(int position, const std::string &division, double games_behind);
// A playoff series from our side.
std::string describe_playoff_series(const std::string &round, int games, int ours, int theirs, bool over,
                                    const std::string &opponent_link);
// The season-phase paragraph of a team's manager; empty in states without
// one.
std::string describe_season_phase(const WORLD &world, const LEAGUE &league, TEAM *team);
// The playoff paragraph: our series in the association's or the league's
// playoffs, or that the team did not qualify.
std::string describe_team_playoffs(const WORLD &world, const LEAGUE &league, const TEAM &team);
// The first of today's events of the league, with the prospects list on
// a top league's opening day; empty without one.
std::string describe_todays_event(const WORLD *world, const LEAGUE &league);
// The player paragraphs' pieces: entries with the team and its level,
// the order by career value, and the interest test of the waiver wire and
// the trading block (the organisation rebuilt at the first call).
std::string describe_player_list_with_teams(const std::vector<PLAYER *> &players, size_t limit);
void sort_by_career_value(std::vector<PLAYER *> *players);
// A season's stats value at or past the bound: at least a positive bound,
// at most a negative one (the bounds themselves count).
bool stats_value_reaches(double value, double bound);
bool is_interesting_player(TEAM *team, const LEAGUE &league, PLAYER *player, bool *organization_refreshed);
std::string describe_waiver_players(TEAM *team, const LEAGUE &league);
std::string describe_trading_block_players(TEAM *team, const LEAGUE &league);
std::vector<std::string> describe_shortlist(const HUMAN_MANAGER &manager, const LEAGUE &league);
std::vector<std::string> describe_minor_league_moves(TEAM *team, const LEAGUE &league);
std::string describe_power_ranking(int place, int team_count);
std::string describe_note(const MANAGER_NOTE &note);
std::string describe_retirements(TEAM *team);
std::string describe_ten_five_players(TEAM *team);
// The owner's mood by the season score and his expectation 1..5.
std::string describe_owner_mood(int season_score, int expectation);
// Depth-chart, lineup and rotation gaps; empty when nothing is missing.
std::string describe_depth_chart_gaps(const char *versus, const std::string &missing_names, int missing_count);
std::string describe_lineup_gaps(const char *versus, const std::string &slots, int empty_count);
std::string describe_rotation_gaps(int rotation_size, const bool *filled);
// The depth-chart and lineup task of the pair the team's sub league plays;
// the rotation task.
std::string describe_lineup_tasks(const TEAM &team, bool with_dh);
std::string describe_rotation_task(const TEAM &team);
// The affiliates' players a Rule 5 draft could take: 0 with a full 40-man
// roster.
int count_unprotected_rule5_talents(TEAM *team, const LEAGUE &league);
// The tasks the league calendar sets before the player tasks (drafts,
// roster dates, opening day, expansion, arbitration), those after them
// (playoff roster, trading deadline) and the scouting budget's, each in the
// list's order.
std::vector<std::string> describe_calendar_tasks(const WORLD &world, const LEAGUE &league, TEAM *team);
std::vector<std::string> describe_late_calendar_tasks(const WORLD &world, const LEAGUE &league, TEAM *team);
std::string describe_scouting_budget_task(const WORLD &world, const LEAGUE &league, const TEAM &team);
// The tasks of the organization's players: activations from the disabled
// list, injured active players, designated players, ending rehabs.
std::vector<std::string> describe_player_tasks(TEAM *team);
// One task for the first trade offer waiting for the team's answer, made
// less than 14 days ago.
std::string describe_trade_offer_task(const DATABASE &database, const WORLD &world, int32_t team_id);
// One task when a player has reacted to one of the team's offers within 14
// days and waits for a new one.
std::string describe_contract_reaction_task(const DATABASE &database, int32_t team_id);
// One task when the filing date is within 14 days and an organization
// player in his last contract year will become a free agent.
std::string describe_free_agency_filing_task(const WORLD &world, const LEAGUE &league, TEAM *team);
// The open staff positions of the team and its affiliates; empty when none.
std::string describe_open_staff_positions(const TEAM &team);
