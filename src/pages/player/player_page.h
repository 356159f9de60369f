// player_page.h - PLAYER_PAGE, one player on his own page: the tab list that
// fits the user and the player, the page link, the title, the browse list
// he was opened from and the tab picks. The holder row, the header and the
// page's own views live in the files beside this one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class DATABASE;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PLAYER;
class TEAM;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;
class WM_TEXT_EDIT;

// The frame's tab picks come back with this command, the frame as source
// and the tab as extra.
constexpr int32_t PLAYER_TAB_COMMAND = 0;

// Commands of the page's controls. The actions other than the tab pick,
// the News view's and the header's toggle are carried out elsewhere.
enum PLAYER_PAGE_COMMAND : int32_t {
    PP_SHORTLIST = 201,
    PP_UNSHORTLIST = 202,
    PP_SET_POSITION = 219,   // the position code 2..13
    PP_SCOUT_AGENCY = 220,
    PP_NEXT_PLAYER = 221,
    PP_PREVIOUS_PLAYER = 222,
    PP_SET_UNIFORM = 223,    // the number
    PP_EDIT_HISTORY = 225,   // toggles the history's edit box
    PP_SAVE_HISTORY = 226,   // the edit box's text
    PP_TOGGLE_POPULARITY = 230,
    PP_NEW_FICTIONAL_PICTURE = 231,
    PP_BASEBALL_CARDS = 234,
    PP_CHANGE_BEARD = 236,   // the beard style id, 0 none
    PP_CHANGE_HAIR = 237,    // 1..5
    PP_SHOW_PICTURE_INFO = 238,
    PP_SET_FACIAL_TYPE = 244,   // 1..5
    PP_IMPORT_PHOTOFIT = 248,
    PP_SAME_PICTURE = 249,
    PP_VIEW_NOTE = 253,
    PP_IMPORT_PHOTO = 254,
    PP_AUTO_RELOAD_PICTURE = 258,
    PP_OFFER_CONTRACT = 259,
    PP_NEGOTIATE_EXTENSION = 260,
    PP_COMPARE = 261,
    PP_HISTORY_TAB = 262,    // the history's sub-view
    PP_REGENERATE_NAME = 303,
    PP_BOX_SCORE_FIRST = 600000,   // and the game id, to 799999
    PP_SCOUT_FIRST = 2000000,   // and the coach id
    PP_SELECT_MESSAGE = -1009,   // the News view's rows, the message id
};

// The views the page's own code builds; the others come from their builders.
constexpr int32_t PLAYER_VIEW_PROFILE = 1, PLAYER_VIEW_CONTRACT = 2, PLAYER_VIEW_SCOUTING = 3, PLAYER_VIEW_RATINGS = 4,
                  PLAYER_VIEW_NEWS = 24, PLAYER_VIEW_REPORT = 25, PLAYER_VIEW_EDITOR = 26;

// The suggested role's league list sends this, the list as source.
constexpr int32_t PP_PICK_ROLE_LEAGUE = 513;
// The suggested role of a starting-pitcher grade; with three blanks before
// it outside the profile, where it follows a label in the same cell.
std::string suggested_role_words(int grade, int32_t view_id);

// What every player page shares until the program ends; never saved.
struct PLAYER_PAGE_SETTINGS {
    int32_t last_player_tab_id = 1;
    int32_t double_split = 1;   // the statistics views' second split
    int32_t versus_team = 0;    // their opposing team, 0 all
    bool show_popularity_and_morale = false;
};
extern PLAYER_PAGE_SETTINGS player_page_settings;

// The season of the tab captions: his league's when he has one, else the
// world's current year.
int32_t player_page_season_year(const DATABASE &database, const PLAYER &player);
// Real-life or neutralized batting, neutralized pitching or real-life
// fielding lines.
bool has_player_real_life_statistics(const PLAYER &player);
// One of the four tab lists: 24 records plain, 25 with the editor, 31 with
// the real-life tabs, 32 with both.
std::vector<PANEL_FRAME_TAB> player_page_tabs(int32_t season_year, bool commissioner, bool real_life,
                                              bool pitcher);
// "P", "C" ... "CL" by position, the role standing for a pitcher; "-" else.
const char *player_position_code_text(const PLAYER &player);
// The title's second line: position, team, hand, age, height, weight and,
// on a major-league contract under financial rules, the salary.
std::string player_page_subtitle(const DATABASE &database, const PLAYER &player);
// A team's title text colour, or black or white where it is too close to
// the background (a red on a red) to be read.
uint32_t readable_title_colour(uint32_t text, uint32_t background);
// The numbers from first to first + 9 nobody else on the team's roster
// wears; the player's own number counts as free.
std::vector<int> free_uniform_numbers(const DATABASE &database, const TEAM &team, const PLAYER &player, int first);

// The editor's numbered text fields: what each accepts. A typed number
// outside its range (a negative count, rating or number of days, or one
// its field cannot hold) changes nothing.
struct PLAYER_EDITOR_NUMBER_ROW {
    int32_t command;
    int32_t low, high;
};
extern const PLAYER_EDITOR_NUMBER_ROW PLAYER_EDITOR_NUMBER_ROWS[];
extern const size_t PLAYER_EDITOR_NUMBER_ROW_COUNT;
const PLAYER_EDITOR_NUMBER_ROW *player_editor_number_row(int32_t command);
// The decimal number the text starts with (0 without digits), when it lies
// in low..high; false for an empty text.
bool player_editor_number(const char *text, int32_t low, int32_t high, int32_t *value);
// A position's resulting rating, "---" for 0.
std::string player_editor_position_rating_text(int16_t rating);
// The player's field behind a numbered text field: one of the two is set.
struct PLAYER_EDITOR_FIELD {
    uint8_t *byte = nullptr;
    int16_t *word = nullptr;
};
PLAYER_EDITOR_FIELD player_editor_field(PLAYER &player, int32_t command);
// The league whose settings the editor's roster status, salary and
// extension rows follow: the player's (or, without one, his last), its
// parent standing for it; none while neither names a league.
LEAGUE *player_editor_league(const DATABASE &database, const PLAYER &player);
// The rating behind one of the editor's rating fields (349 to 398, 467 to
// 490) and, for a potential, its second copy; nothing for other ids.
struct PLAYER_EDITOR_RATING {
    uint8_t *byte = nullptr;
    int16_t *word = nullptr;            // batting power
    uint8_t *second_byte = nullptr;     // the second copy of a potential
    int16_t *second_word = nullptr;
    int32_t low = 0, high = 255;
};
PLAYER_EDITOR_RATING player_editor_rating(PLAYER &player, int32_t command);

// What an editor rebuild takes over from the state before it: the two
// grids' scroll offsets from the top (-1 none) and, while the ratings grid's
// is kept, the typed statistics lines.
struct PLAYER_EDITOR_CARRY {
    int32_t basic_scroll = -1;
    int32_t ratings_scroll = -1;
    BATTING_STATS batting_line;
    PITCHING_STATS pitching_line;
};
extern PLAYER_EDITOR_CARRY player_editor_carry;

// The labels and fields the editor's refreshes rewrite.
struct PLAYER_EDITOR_SLOTS {
    // Overall BABIP, Avoid K's, Contact, Gap, Power, Eye; contact vs LHP,
    // vs RHP and potential.
    WM_SCRIPT *batting_overall[6] = {};
    WM_SCRIPT *contact_vsl = nullptr, *contact_vsr = nullptr, *contact_potential = nullptr;
    WM_SCRIPT *stuff_overall = nullptr, *stuff_vsl = nullptr, *stuff_vsr = nullptr, *stuff_potential = nullptr;
    WM_SCRIPT *movement_overall = nullptr, *control_overall = nullptr;
    WM_TEXT_EDIT *movement_vsl = nullptr, *movement_vsr = nullptr, *control_vsl = nullptr, *control_vsr = nullptr;
    // PA, AVG, OBP, SLG, OPS; the edits AB, H, 2B, 3B, HR, BB, HP, K.
    WM_SCRIPT *batting_figures[5] = {};
    WM_TEXT_EDIT *batting_counts[8] = {};
    // BF, HA, OAVG, ERA; the edits AB, IP, HRA, BB, HP, K.
    WM_SCRIPT *pitching_figures[4] = {};
    WM_TEXT_EDIT *pitching_counts[6] = {};
    WM_SCRIPT *platoon_split = nullptr;
    WM_SCRIPT *service_result[2] = {};   // major league, 40-man roster
};

class PLAYER_PAGE : public PAGE_BASE {
public:
    // Opened from a list or a link: the browse list is the last sorted
    // player list, the work lines preset for the editor.
    PLAYER_PAGE(PAGE_MANAGER *manager, int32_t player_id, int32_t tab_id);
    // Restored: no browse list, zero work lines. A cut link shows its box;
    // the page then builds nothing.
    PLAYER_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~PLAYER_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    // The same page id and the same 13 link bytes.
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    // Team colours edited since the last frame rebuild the page (its
    // pictures wear them); else the base page's frame work.
    int monitor() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The statistics views' menus: the item's selection code as extra.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t extra);
    // The player's picture into picture; face_player_id names whose it is
    // (-1 none, so the next build tries again).
    void load_player_picture();

    // The browse list: the player's index in it (-1 without a list or when
    // he is not in it), and the players after and before him, wrapping.
    void find_browse_position();
    PLAYER *get_next_browse_player() const;
    PLAYER *get_previous_browse_player() const;

    // The left column of views 1 to 22: the personal details, then the
    // status or the popularity and morale panel; sets the layout values.
    void create_player_header();
    // Replaces the News view's message panel by its selected message's.
    void show_selected_message();
    // Writes the suggested role of the player in the role league into the
    // view's role label, when it has one.
    void update_suggested_role_text();
    // View 26, for a manager with the rights to every team only.
    void create_editor_view(PLAYER &player);
    // Rewrites the editor's derived labels from the player, projecting the
    // typed lines anew unless a rebuild keeps them.
    void refresh_editor_fields();
    // The typed lines' derived figures; the innings field rewritten too
    // when asked.
    void update_editor_stat_lines(bool rewrite_innings);
    // The current ratings again from the potentials and the splits, and the
    // movement and control shown.
    void refresh_pitching_rating_fields();
    // Applies one editor control (ids 300 to 600) to the player.
    void handle_editor_field(int32_t command, WM_SCREEN_OBJECT *source, intptr_t extra);
    // The editor's team list: the player moves to the team, or becomes a
    // free agent for 0.
    void move_player_to_team(PLAYER &player, int32_t team_id);
    // The editor's right grid, the roster status, salary and extension
    // rows of the left one, and the controls they own.
    void create_editor_ratings_grid(PLAYER &player, int left, int width, int16_t rows);
    void create_editor_contract_rows(PLAYER &player, WM_GRID *grid, int *row);
    bool handle_editor_rating_field(PLAYER &player, int32_t command, WM_SCREEN_OBJECT *source);
    bool handle_editor_contract_field(PLAYER &player, int32_t command, WM_SCREEN_OBJECT *source, intptr_t extra);
    // The typed line made into current or potential ratings (509 to 512).
    void create_ratings_from_typed_line(PLAYER &player, int32_t command);

    int32_t player_id = -1;
    int32_t pending_scout_id = 0;
    int32_t tab_id = 1;
    int32_t role_league = 0;
    uint8_t history_edit = 0;
    int32_t history_section = 0;
    PTRARRAY messages;             // the News view's; the database owns them
    const PTRARRAY *browse_list = nullptr;
    int32_t selected_message = 0;   // 0 the newest, -1 none
    int32_t message_filter = 2010;
    int32_t browse_position = -1;
    // The editor's work lines: plate appearances and batters faced.
    int32_t work_plate_appearances = 0;
    int32_t work_batters_faced = 0;
    int32_t face_player_id = -1;
    IMAGE picture;
    std::string history_text;   // the history edit box's last saved text
    std::string editor_city_search;
    int32_t editor_team_league = 0;   // the league whose teams the editor offers
    // The editor's grids and the labels its changes rewrite.
    WM_GRID *editor_basic_grid = nullptr, *editor_ratings_grid = nullptr;
    WM_SCRIPT *editor_height_result = nullptr, *editor_weight_result = nullptr;
    WM_SCRIPT *editor_position_ratings[9] = {};
    PLAYER_EDITOR_SLOTS editor_slots;
    // The typed "Resulting Stats" lines and the last estimate's average on
    // balls in play.
    BATTING_STATS editor_batting_line;
    PITCHING_STATS editor_pitching_line;
    double editor_bip_average = 0.3;
    // Left by the header for the views.
    int32_t layout_left = 0, layout_top = 0, layout_rows = 0, layout_width = 0;

    // What the last build shows, for its callers and checks.
    PANEL_FRAME *frame = nullptr;
    MESSAGE_LIST_PANEL *message_list = nullptr;
    MESSAGE_PANEL *message_panel = nullptr;
    WM_MENU *scouting_menu = nullptr, *holder_area_menu = nullptr, *picture_menu = nullptr;
    WM_BUTTON *next_button = nullptr, *previous_button = nullptr;
    WM_SCRIPT *role_label = nullptr;
    int shown_tab_count = 0;
    std::string main_title, sub_title, link_title;
    // The statistics views' menus, and the history editor's box.
    static constexpr int PLAYER_VIEW_MENUS = 4;
    WM_MENU *view_menus[PLAYER_VIEW_MENUS] = {};
    TEXT_BOX_BASE *history_box = nullptr;
    bool history_write_failed = false;

private:
    // The holder row's parts, in the order the row shows them.
    void create_browse_buttons();
    // A row too long for a narrow window hands its browse buttons to the
    // right end of the frame's empty title line, so nothing is cut.
    void fit_browse_buttons();
    void create_holder_row();
    void create_scouting_menu(PLAYER &player);
    void create_additional_holder_area_menus(PLAYER &player);
    void create_picture_menu(PLAYER &player);
    void create_view(PLAYER &player);
    void create_news_view();
    void create_report_view();
    void create_popularity_and_morale_panel(PLAYER &player, int top);
    void choose_ratings_scout(PLAYER &player);
    bool set_player_title(PLAYER &player);
    int handle_news_command(int32_t command, intptr_t extra);
    int pick_role_league(WM_SCREEN_OBJECT *source);
    int handle_action_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int change_tab(int32_t tab);
    // Views 5 and 10 to 22, the split views 6, 11 and 12, the game logs,
    // streaks and batting versus pitchers, and the history view.
    void create_stats_table_view(PLAYER &player, int32_t view);
    void create_split_view(PLAYER &player, int32_t view);
    void create_log_view(PLAYER &player, int32_t view);
    void create_history_view(PLAYER &player);
    void create_history_editor(PLAYER &player);
    // The box score link, the history editor's and sections' commands;
    // false for any other command.
    bool handle_record_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code);
    int open_box_score(int32_t game_id);
};

WM_PAGE_BASE *make_player_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page constructor of id 4 and the command that opens a player page.
void install_player_pages();
