// team_page.h - TEAM_PAGE, one team of any level: the tab tree that fits it,
// its page link, the standings line of its title and the tab picks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pages/player_drop.h"
#include "pages/team/team_home_layout.h"
#include "panels/widgets/graph_panel.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class HYPER_TEXT;
class SMALL_PLAYER_LIST_PANEL;
struct ROSTER_RECT;
class FOLDER;
class LEAGUE;
class PAGE_LINK;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PANEL_FRAME;
class PANEL_SLIDER;
class COACH;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class SCOUTING_REPORT;
class PLAYER;
class PLAYER_LIST_PANEL;
class TEAM;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;
class WM_SCREEN_OBJECT;

// The frame's tab picks come back with this command and the tab as extra.
constexpr int32_t TEAM_TAB_COMMAND = 1000;

// Commands of the page's menus and buttons; the reports' 31 to 51 pick the
// report shown on the Reports tab.
enum TEAM_PAGE_COMMAND : int32_t {
    TP_LIST_ACTIVE_ROSTER = 160,
    TP_LIST_ORGANIZATION = 161,
    TP_COMPUTER_SETS_UP_TEAM = 168,
    TP_LIST_RESERVE_ROSTER = 169,
    TP_COMPUTER_SETS_UP_MINOR_LEAGUES = 170,
    TP_OFFER_MINOR_LEAGUE_EXTENSIONS = 193,
    TP_FILL_WITH_FICTIONAL_PLAYERS = 176,
    TP_EXPORT_TEAM_TO_FILE = 180,
    TP_IMPORT_TEAM_FROM_FILE = 181,
    TP_EXPORT_TEAM_VIA_FTP = 182,
    TP_IMPORT_TEAM_VIA_FTP = 183,
    TP_SCOUTING_ASSOCIATION = 184,
    TP_OPEN_ORGANIZATION_TEAM = 178,   // the team id
    TP_MINOR_LEAGUE_SYSTEM_REPORT = 196,
    TP_PLAYER_SALARY_REPORT = 197,
    TP_EXPORT_TEAM_ONLINE = 424,
    TP_IMPORT_TEAM_ONLINE = 425,
    TP_SHOW_BOX_SCORE = 426,   // the game id
    TP_EXPORT_PLAYER_HISTORY_FILES = 427,
    TP_SHOW_PARK_ON_MAP = 433,   // the park id
    TP_STATS_POSITION = 416,     // the leaders' position, 0 to 9
    TP_STATS_PLAYERS = 417,      // the leaders' players choice, 0 to 3
    TP_EDITOR_FIRST = 500,
    TP_EDIT_TEAM_COLORS = 530,
    TP_EDIT_BALLPARK = 532,
    TP_EDIT_FINANCES = 533,
    TP_OPEN_OWNER_PROFILE = 543,
    TP_EDITOR_LAST = 544,
    TP_SCOUT_FIRST = 200000,   // and the coach id
    TP_NATIONAL_SCOUTING_BUDGET = 440,
    TP_MAJOR_LEAGUE_SCOUTING = 441,
    TP_MINOR_LEAGUE_SCOUTING = 442,
    TP_AMATEUR_SCOUTING = 444,
    TP_SEND_OPPONENT_REPORTS = 445,
    TP_DEVELOPMENT_BUDGET = 446,
    TP_SCOUT_NATION = 447,   // the nation id
    TP_ORG_DEPTH_CHART_RANKING = 448,   // the ranking
    TP_ORG_DEPTH_CHART_LISTING = 449,   // the listing
    TP_VISIT_SCOUT_TASK_LIST = 450,
    TP_DEVELOPMENT_REPORT = 37,
    // A scout sent to the shown team or organisation: the range and the
    // coach id; the question's OK comes back as one of 20 to 23.
    TP_SCOUT_TEAM_FIRST = 3000000,
    TP_QUICK_SCOUT_TEAM_FIRST = 4000000,
    TP_SCOUT_ORGANIZATION_FIRST = 5000000,
    TP_QUICK_SCOUT_ORGANIZATION_FIRST = 6000000,
    TP_SCOUT_TEAM_OK = 20,
    TP_SCOUT_ORGANIZATION_OK = 21,
    TP_QUICK_SCOUT_TEAM_OK = 22,
    TP_QUICK_SCOUT_ORGANIZATION_OK = 23,
    // The development report's menus: the rating kind, the time frame.
    TP_REPORT_CURRENT_RATINGS = 410,
    TP_REPORT_POTENTIAL_RATINGS = 411,
    TP_REPORT_TIME_FRAME_FIRST = 415,
    TP_REPORT_TIME_FRAME_LAST = 419,
    COMMAND_SELECT_MESSAGE = -1009,   // the News tab's rows, the message id
};

// The prospects the farm overview lists at most.
constexpr int OVERVIEW_PROSPECTS = 15;

// The settings every team page shares until the program ends; never saved.
struct TEAM_PAGE_SETTINGS {
    int32_t last_team_tab = 1;
    int32_t team_report_id = 0;
    int32_t team_roster_listing = 0;
    int32_t team_list_position_filter = 0;
    int32_t strategy_time = 0;
    int32_t strategy_situation = 0;
    bool computer_move_override = false;
};
extern TEAM_PAGE_SETTINGS team_page_settings;

// The organisational depth chart's choices while the program runs: the
// listing (0 prospects only, 1 the entire organisation) and the ranking (0
// the league's prospect ranking, 1 potential, 2 current ratings).
struct ORG_DEPTH_CHART_SETTINGS {
    int32_t listing = 0;
    int32_t ranking = 0;
};
extern ORG_DEPTH_CHART_SETTINGS org_depth_chart_settings;

// A share's text: "20%, equals $200,000" of the national budget, truncated.
std::string scouting_share_text(int32_t percent, int64_t national);
// What one more nation of that baseball quality (1..5) costs.
int32_t nation_quality_cost(int32_t average, int quality);
// A prospect's season: "12 GS, 5-3, 3.45 ERA" or "145 G, .300/.350/.450".
std::string prospect_stats_text(PLAYER &player);
// The older report of a player the development report compares with: by
// the time frame (0 previous, 1..3 at least that many years old, 4 the
// first) among the copies made for the manager's team or by the scout;
// the current report when none qualifies; null without either.
SCOUTING_REPORT *find_scouting_report_by_time_frame(int32_t player_id, int32_t scout_id, int32_t time_frame);

// The five trees a team page can show.
enum class TEAM_TAB_TREE { FULL, WITHOUT_WAIVERS, WITHOUT_AFFILIATES, AFFILIATE, ROSTER_ONLY };
// The tree for the team shown on the tab, and the tree's records.
TEAM_TAB_TREE choose_team_tab_tree(const TEAM &team, int32_t tab);
int count_team_tab_tree(TEAM_TAB_TREE tree);
// Tab 7 without affiliates and tab 6 of an affiliate show tab 5.
int32_t correct_team_tab(const TEAM &team, int32_t tab);
// Whether the Possible Free Agents tab lists the organisation's player: in
// the last year of his contract without an extension and free at season
// end, or a minor-league free agent off the 40-man roster.
bool is_possible_free_agent(const PLAYER &player, const TEAM &team, const LEAGUE &league);
// "Filter: " and the filter's name; no name for another code.
std::string team_news_filter_title(int32_t filter);
// The report the Reports tab shows for a chosen id: one of 31 to 51, else 31.
int32_t team_report_shown(int32_t report_id);
// Whether the editor shows the team's "Roster AI" row: a top team, an
// affiliate whose parent keeps every move to itself, or an affiliate whose
// organisation's minor-league moves a human makes.
bool team_shows_roster_ai_row(const TEAM &team);
// "W-L, .pct, GB GB - Nth in the Division".
std::string team_standings_line(TEAM &team);

class TEAM_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    TEAM_PAGE(PAGE_MANAGER *manager, int32_t team_id, int32_t tab_id, int32_t strategy_player);
    // A failed read shows its box; the page then builds nothing.
    TEAM_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // Shows another team on the same tab from the next frame.
    void set_team(int32_t team_id);
    // A player dropped on the page: a roster tab's move on the list under
    // the point (or on the strip), a lineup, depth chart or pitching tab's
    // placing.
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                           intptr_t data, int dx, int dy) override;
    int handle_roster_drop(int32_t player_id, int source_kind, int drop_x, int drop_y);

    int32_t team_id = -1;
    int32_t tab_id = 1;
    int32_t strategy_player = 0;
    int32_t development_time_frame = 0;
    int32_t development_rating_kind = 0;
    uint8_t show_last_season = 0;
    bool strategy_clipboard_valid = false;
    int32_t scouting_split[4] = {};
    TEAM *team = nullptr;
    // What the last build shows, for its callers and checks.
    PANEL_FRAME *frame = nullptr;
    WM_MENU *organization_menu = nullptr, *action_menu = nullptr;
    WM_MENU *report_menu = nullptr, *roster_listing_menu = nullptr, *import_export_menu = nullptr;
    TEAM_TAB_TREE shown_tree = TEAM_TAB_TREE::FULL;
    int shown_tab_count = 0;
    std::string main_title, sub_title, link_title;
    // The prospect candidates the home and farm views gathered last.
    PTRARRAY possible_free_agents;
    PLAYER_LIST_PANEL *player_list = nullptr;
    TEAM_HOME_LAYOUT home_layout;
    // The city search text between rebuilds.
    std::string editor_text;
    // The News tab: the filter code, the shown message (0 none chosen yet,
    // -1 none to choose), the listed messages and the two panels.
    int32_t message_filter = 2010;
    int32_t selected_message = 0;
    PTRARRAY messages;
    MESSAGE_LIST_PANEL *message_list = nullptr;
    MESSAGE_PANEL *message_panel = nullptr;
    // The Front Office tabs (finances_view.cpp, budget_overview_view.cpp,
    // graphs_view.cpp, advanced_info_view.cpp, attendance_view.cpp): the
    // graph points the page owns and each graph's list of them, which a
    // graph reads again when it is resized.
    std::vector<std::unique_ptr<GRAPH_ENTRY>> graph_points;
    PTRARRAY graph_lists[4];
    ~TEAM_PAGE() override;
    void clear_graph_points();
    int handle_finance_command(WM_SCREEN_OBJECT *source, int32_t command);
    // The roster tabs' lists in display order (null after the last) and
    // their legend strip's text.
    SMALL_PLAYER_LIST_PANEL *roster_panels[9] = {};
    HYPER_TEXT *roster_legend = nullptr;

    // The callback the views register with the page as user data.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t extra);

    // ---- The lineup, depth chart and pitching staff tabs (lineup_view.cpp,
    // depth_chart_view.cpp, pitching_staff_view.cpp, lineup_commands.cpp).
    // What the last build shows, where a drop looks for its target: the
    // name button of a slot or cell, or its empty cell. All cleared at the
    // start of every build.
    WM_MENU *clear_menu = nullptr;
    WM_GRID *lineup_grids[4] = {};
    WM_GRID *depth_chart_grids[4] = {};
    WM_GRID *staff_grid = nullptr;   // the last staff grid built: the closers'
    WM_SCREEN_OBJECT *lineup_cells[4][9] = {};
    // By lineup kind, position code and column (starter, sub 0, 1, 2).
    WM_SCREEN_OBJECT *depth_chart_cells[4][13][4] = {};
    // By staff role 1..6 (index 0 unused) and slot.
    WM_SCREEN_OBJECT *staff_cells[7][6] = {};
    void clear_lineup_members();
    // Tabs 11 to 16 and 18 to 21: the view along the bottom edge, then the
    // team's list above it, which draws the placed flags the view set.
    void create_lineup_tab(int32_t tab);
    void create_lineup_view();
    void create_lineups_overview_view();
    void create_additional_holder_area_menus();
    void create_pitching_staff_view();
    // The lineup tab's depth chart of the kind between the two x edges.
    void create_depth_chart_grid(int kind, int left, int right);
    WM_SCREEN_OBJECT *create_lineup_position_list(int kind, int slot, int position, bool with_dh);
    // The commands of those tabs; false when the command is none of theirs.
    bool handle_lineup_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code);
    int set_lineup_slot_position(WM_SCREEN_OBJECT *source, intptr_t extra);
    int handle_lineup_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value);
    // ---- end of the lineup, depth chart and pitching staff tabs

    // ---- The scouting, personnel and player development tabs
    // (scouting_commands.cpp, scouting_view.cpp, personnel_view.cpp,
    // player_development_view.cpp, org_depth_chart.cpp,
    // development_report_view.cpp). The budget widgets the refresh keeps
    // in step, cleared at every build.
    int32_t chosen_scout = 0;
    WM_TEXT_EDIT *national_budget_edit = nullptr;
    WM_SCRIPT *total_budget_text = nullptr, *international_budget_text = nullptr;
    PANEL_SLIDER *scouting_sliders[4] = {};
    WM_SCRIPT *scouting_share_texts[4] = {};
    void clear_scouting_members();
    // The commands of those tabs; false when the command is none of theirs.
    bool handle_scouting_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code);
    void refresh_scouting_budget();
    void create_scouting_view();
    void create_personnel_view();
    void create_player_development_view();
    void create_player_development_report_view();
    // ---- end of the scouting, personnel and player development tabs
    // The Stats tabs (team_statistics_views.cpp): the leaders boards and
    // the totals with their ranks; how many boxes the last board filled.
    void create_team_batting_leaders_view();
    void create_team_pitching_leaders_view();
    void create_team_fielding_leaders_view();
    void create_team_stats_view();
    int leaders_boxes_filled = 0;
    // ---- The 7-day lineups tab (seven_day_view.cpp, seven_day_commands.cpp).
    // What the last build shows, per weekday 0 (Sunday) .. 6: whether it has
    // a game, its grid, each slot's three cells (bats, name, position) and
    // the starter cell, where a drop looks for its target.
    SMALL_PLAYER_LIST_PANEL *seven_day_list = nullptr;
    WM_MENU *scout_menu = nullptr;
    uint8_t seven_day_has_game[7] = {};
    WM_GRID *day_grids[7] = {};
    WM_SCREEN_OBJECT *day_cells[7][9][3] = {};
    WM_SCREEN_OBJECT *day_starter_cells[7] = {};
    WM_SCREEN_OBJECT *seven_day_settings_lists[5] = {};
    WM_BUTTON *day_buttons[7][2] = {};   // "Clear Lineup", "Paste LU vs. "
    WM_BUTTON *seven_day_clear_button = nullptr, *seven_day_fill_button = nullptr;
    void clear_seven_day_members();
    void create_seven_day_lineups_view();
    WM_SCREEN_OBJECT *create_seven_day_position_list(int day, int slot, int position, bool with_dh);
    bool handle_seven_day_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code);
    int handle_seven_day_drop(WM_BUTTON *button, int32_t player_id, intptr_t value, int drop_x, int drop_y);

    // ---- The strategy tabs (team_strategy_view.cpp, player_strategy_view.cpp).
    WM_MENU *time_menu = nullptr, *situation_menu = nullptr;
    WM_MENU *copy_paste_menu = nullptr, *strategy_file_menu = nullptr;
    std::string strategy_selection_text;   // "Inning 7 & 8; Trailing by 1 Run"
    int32_t strategy_clipboard[23] = {};
    // By block word and by roster word; null for the words not shown.
    WM_SCREEN_OBJECT *strategy_sliders[23] = {};
    WM_SCREEN_OBJECT *roster_sliders[5] = {};
    WM_SCREEN_OBJECT *strategy_drop_area = nullptr;
    WM_GRID *strategy_grids[2] = {};
    WM_LIST_BOX *mode_lists[2] = {};
    WM_LIST_BOX *forced_position_list = nullptr;
    // "Never lift ...", "Never use ...", "Lock to ...".
    WM_CHECK_BOX *strategy_check_boxes[3] = {};
    WM_TEXT_EDIT *pitch_count_field = nullptr, *bench_days_field = nullptr;
    void clear_strategy_members();
    void create_team_strategy_view();
    void create_player_strategy_view();
    int set_strategy_selection(intptr_t extra);
    bool handle_team_strategy_command(int32_t command, int *code);
    bool handle_player_strategy_command(WM_SCREEN_OBJECT *source, int32_t command, int *code);
    int handle_strategy_player_drop(int32_t player_id, int drop_x, int drop_y);
    // The team and strategy files (team_file_commands.cpp).
    bool handle_team_file_command(int32_t command, int *code);

private:
    void create_seven_day_scout_menu();
    void create_seven_day_settings_grid(int width, int height, bool control);
    void create_day_grid(WM_SCREEN_OBJECT *box, int day, int column_w, int column_h, bool control);
    void create_no_strategy_notice(const char *grid_style);
    void create_strategy_holder_menus();
    void create_strategy_selection_menus();
    void create_player_strategy_tab();
    void export_team_to_file();
    void import_team_from_file();
    void export_team_via_ftp();
    void export_team_online();
    void import_team_online();
    void open_strategy_file_chooser();
    int import_chosen_strategy_file();
    void export_strategy();
    // The views built here from standard panels; false when the build must
    // end with the frame unattached.
    bool create_view();
    // The organisation menu of every tab, then the roster tabs' "Action".
    void create_organization_menu();
    void create_roster_action_menu();
    void create_roster_list_view();
    void create_roster_lists_view();
    void create_playoff_message_grid(int width);
    void create_playoff_rules_box(const ROSTER_RECT &cell, const LEAGUE &rules);
    void create_roster_legend_strip(int width, int height, const LEAGUE *rules);
    bool create_browser_view(const std::string &file_name, const FOLDER *folder);
    bool create_reports_view();
    void create_news_view();
    void show_selected_message();
    int handle_news_command(int32_t command, intptr_t extra);
    void create_free_agents_view();
    int offer_minor_league_extensions();
    void create_roster_listing_menu();
    void create_import_export_menu();
    void create_home_view();
    void create_home_standings(int right, int bottom);
    void create_home_schedule(int top, int right, int bottom);
    void create_home_leaders(int left, int right, int bottom, bool pitching, int categories);
    void create_home_rankings(int left, int top, int right, int bottom);
    void create_home_injuries(int left, int top, int right, int bottom);
    void create_home_staff(int left, int right, int bottom);
    void create_home_form(int left, int top, int right, int bottom);
    void create_minor_league_system_box(int left, int right, int bottom);
    void create_home_prospects(int left, int top, int right, int bottom);
    // The farm overview lists the first 15 whatever the height and counts
    // a birth date with a zero field as young enough.
    void create_prospects_box(int left, int top, int right, int bottom, bool overview);
    void create_options_and_ballpark_view();
    void create_team_editor(int right, int bottom);
    void create_ballpark_box(int left, int right, int bottom);
    void create_minor_league_overview_view();
    int handle_editor_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int show_park_on_map(int32_t park_id);
    int open_box_score(int32_t game_id);
    void look_up_team();
    bool set_team_title();
    int change_tab(int32_t tab);
    int open_page(int32_t shown_team_id, int32_t tab);
    bool may_control_team() const;
    // The Front Office tabs.
    void create_finances_view();
    void create_finance_general_information(int right, int bottom);
    void create_finance_columns(int column_width);
    void create_graphs_view();
    void create_advanced_info_view();
    void create_attendance_column(int left, int right, int height);
    // The scouting and development tabs.
    void ask_scout_assignment(int32_t coach_id, int32_t task_type, int32_t ok_command);
    int open_scout_task_list();
    int64_t projected_scouting_balance() const;
    bool scouting_controls_shown() const;
    void create_scouting_director_panel(COACH &director, const LEAGUE &league, int right, int height);
    void create_scouting_budget_block(const COACH *director, const LEAGUE &league, int left, int right, int bottom);
    void create_international_scouting_block(const LEAGUE &league, int left, int top, int right, int bottom);
    void create_development_budget_box(const LEAGUE &league, int right);
    void create_affiliates_table(int top, int right, int bottom);
    void create_top_prospects_table(int top, int right, int bottom);
    void create_org_depth_chart(int left);
};

WM_PAGE_BASE *make_team_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page constructor of id 3, the command that opens a team page and the
// computer-move override answer.
void install_team_pages();
// The decimal number a typed field starts with, saturated to 32 bits; 0
// for none.
int32_t team_page_typed_number(const char *text);
