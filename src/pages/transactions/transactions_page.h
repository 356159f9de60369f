// transactions_page.h - LEAGUE_TRANSACTIONS_PAGE, the league's transactions
// page: under one tabbed frame the free agents, the waiver wire, the trade
// screen and its companions, the draft pool, available personnel, the
// league's transaction news and logs, and what the user has pending.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "pages/player_drop.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class COACH_LIST_PANEL;
class DATA_DEVICE;
class DRAFT;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class TEAM;
class TRADE;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class WORLD;
struct PANEL_FRAME_TAB;

// The tab items (the frame's item ids).
enum TRANSACTIONS_TAB : int32_t {
    TT_FREE_AGENTS = 1,
    TT_PLAYER_OFFERS = 2,
    TT_UPCOMING_FREE_AGENTS = 3,
    TT_DRAFT_POOL = 4,
    TT_DRAFT_LIST = 5,
    TT_DRAFT_ORDER = 6,
    TT_WAIVER_WIRE = 7,
    TT_TRADE = 8,
    TT_SHOP_PLAYER = 9,
    TT_STRENGTH_OVERVIEW = 10,
    TT_TRADING_BLOCK = 11,
    TT_PENDING_TRADES = 12,
    TT_ALL_PLAYERS = 13,
    TT_PERSONNEL = 14,
    TT_PERSONNEL_OFFERS = 15,
    TT_NEWS = 16,
    TT_MAJOR_LOG = 17,
    TT_COMPLETE_LOG = 18,
    TT_OFFSEASON_CENTER = 19,
    TT_HISTORICAL = 20,
    TT_OFFSEASON_SUMMARY = 21,
};

// The commands of the page's controls (the widgets' user values).
enum TRANSACTIONS_COMMAND : int32_t {
    TC_SELECT_MESSAGE = -1009,
    TC_REMOVE_PLAYER = 10,
    TC_TRADE_LEAGUE = 11,
    TC_TRADE_PARTNER = 12,
    TC_CASH_SIDE_0 = 16,
    TC_CASH_SIDE_1 = 17,
    TC_FORCE_TRADE = 13,
    TC_COMPLETE_TRADE = 14,
    TC_SUBMIT_OFFER = 15,
    TC_CREATE_PLAYER = 18,
    TC_CREATE_PERSON = 19,
    TC_FIND_PLAYER = 20,
    TC_NEVER_MIND = 21,
    TC_ADD_PLAYER = 22,
    TC_CLEAR_OFFER = 23,
    TC_INCLUDE_RETIRED = 24,
    TC_DRAFT_CONNECTOR = 25,
    TC_DRAFT_ROUND = 100,
    TC_CLEAR_DRAFT_LIST = 101,
    TC_CLEAR_ALL_DRAFT_LISTS = 102,
    TC_SUGGEST_DRAFT_ROUND = 103,
    TC_SUGGEST_ALL_DRAFT_ROUNDS = 104,
    TC_CONSOLIDATE_DRAFT_LIST = 105,
    TC_CONSOLIDATE_ALL_DRAFT_LISTS = 106,
    TC_COPY_DRAFT_LIST = 107,
    TC_PASTE_DRAFT_LIST = 108,
    TC_PASTE_DRAFT_LIST_TO_ALL = 109,
    TC_HIDE_UNAVAILABLE = 110,
    TC_SCOUT_LEAGUE_OK = 120,
    TC_QUICK_SCOUT_LEAGUE_OK = 121,
    TC_SCOUT_DRAFT_POOL_OK = 122,
    TC_SCOUTED_BY = 123,
    TC_SHOP_TRADE = 124,
    TC_TEAM_REPORT = 125,
    TC_DELETE_TRADE = 126,
    TC_WITHDRAW_PLAYER_OFFER = 127,
    TC_WITHDRAW_PLAYER_OK = 128,
    TC_WITHDRAW_PERSON_OFFER = 129,
    TC_WITHDRAW_PERSON_OK = 130,
    TC_UPDATE_FREE_AGENT_TYPES = 131,
    TC_EXPORT_DRAFT = 132,
    TC_IMPORT_CANCEL = 140,
    TC_FOLDER_CANCEL = 141,
    TC_FOLDER_CONFIRM = 142,
    TC_FOLDER_HELP = 143,
    TC_IMPORT_HISTORICAL = 144,
    TC_IMPORT_RUN = 145,
    TC_DELETE_FREE_AGENTS = 146,
    TC_DELETE_FREE_AGENTS_OK = 147,
    TC_DELETE_PERSONNEL = 148,
    TC_DELETE_PERSONNEL_OK = 149,
    TC_FIRST_SIDE_0_PICK = 200,   // to 204, one per pick slot
    TC_FIRST_SIDE_1_PICK = 400,   // to 404
    TC_SCOUT_LEAGUE = 3000000,         // + the scout's id
    TC_QUICK_SCOUT_LEAGUE = 4000000,   // + the scout's id
};

// The nine tab sets, by the letter of their table.
struct TRANSACTIONS_TAB_SET {
    char letter = 0;
    const PANEL_FRAME_TAB *tabs = nullptr;
    int count = 0;
};
// The set for the league today: H for a replay with real transactions,
// else by offseason (preseason, spring training, offseason or an opening
// day still pending today), draft pool and waivers (top leagues only).
char choose_transactions_tab_set(const LEAGUE &league, const WORLD &world);
TRANSACTIONS_TAB_SET get_transactions_tab_set(char letter);

// Kept while the program runs, reset when another league is loaded: the
// tab the frame bars open the page on, the trade screen's league, and the
// player or person whose offers the open question withdraws.
extern int32_t current_transactions_tab;
extern int32_t selected_trade_league_id;
// The trade screen's partner team, so that a trade being put together
// shows again when the user comes back from another tab (0: none chosen).
extern int32_t selected_trade_partner_id;
extern int32_t withdrawal_target_id;
// The trade and shop screens' scout (-1 and below 1 the league's agency)
// and the choices of their player lists.
extern int32_t trade_scouting_source;
extern SMALL_PLAYER_LIST_STATE trade_list_states[2];
extern SMALL_PLAYER_LIST_STATE shop_list_state;
void reset_transactions_state();
// The shop's stored offers and the historical database folder chosen for
// imports, both of one league.
void forget_shop_offers();
void forget_historical_folder();

class LEAGUE_TRANSACTIONS_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    // Callers pass 0 for what they do not use.
    LEAGUE_TRANSACTIONS_PAGE(PAGE_MANAGER *manager, int32_t tab_item, int32_t trade_id, int32_t shopped_player);
    // The page factory's: the fields in write_to_page_link's order. A link
    // cut before the tab keeps the defaults of the rest; the stored league
    // becomes the current one.
    LEAGUE_TRANSACTIONS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~LEAGUE_TRANSACTIONS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The trade screen's lists and cash fields and the historical import's
    // buttons and dialogs.
    int handle_callback(WM_SCREEN_OBJECT *source, int32_t code);
    static bool is_callback_code(int32_t code);
    int monitor() override;
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                           intptr_t data, int dx, int dy) override;

    void set_tab_item(int32_t tab_item);

    // The views the trade, draft and offseason pages fill; the frame alone
    // until then.
    void create_historical_transactions_view();
    void create_offseason_summary_view();
    void create_offseason_center_view();
    // One team's panel of the summary, a = width wide; its WAR gained
    // stored in offseason_war_gained.
    WM_SCRIPT *create_team_offseason_panel(TEAM *team, int width);
    void create_draft_list_view();
    void create_draft_order_view();
    void create_trade_view();
    void create_shop_player_view();
    // The user's pending offers and trades.
    void create_player_offers_view();
    void create_personnel_offers_view();
    void create_pending_trades_view();
    void show_selected_message();

    int32_t league_id = 1;
    int32_t tab_item_id = 0;
    PANEL_FRAME *frame = nullptr;
    PTRARRAY player_list;
    PTRARRAY personnel_list;
    PLAYER_LIST_PANEL *player_list_panel = nullptr;
    COACH_LIST_PANEL *personnel_list_panel = nullptr;
    PTRARRAY message_list;
    int32_t selected_message_id = 0;   // 0 none chosen, -1 nothing to choose
    int32_t message_filter_code = 2012;
    int32_t scout_assignment_person = 0;
    int32_t shopped_player_id = 0;
    MESSAGE_LIST_PANEL *message_list_panel = nullptr;
    MESSAGE_PANEL *message_panel = nullptr;
    int32_t trade_id_to_open = 0;
    int32_t partner_team_id = 0;
    int32_t reserved_values[3] = {1, 1, 1};   // stored in the link, read by nothing
    TRADE *current_trade = nullptr;
    uint8_t find_a_player = 0;
    int32_t offers_scroll_position = -1;
    DRAFT *shown_draft = nullptr;
    RULE5_DRAFT *shown_rule5_draft = nullptr;
    int32_t list_scroll_position = 0;
    WM_GRID *draft_list_grid = nullptr;
    WM_GRID *offers_grid = nullptr;
    // The trade screen's widgets of the last build, by side.
    WM_SCRIPT *drop_zones[2] = {};
    SMALL_PLAYER_LIST_PANEL *side_lists[2] = {};
    WM_TEXT_EDIT *cash_fields[2] = {};
    WM_BUTTON *force_button = nullptr;
    WM_BUTTON *complete_button = nullptr;
    WM_BUTTON *submit_button = nullptr;
    WM_BUTTON *find_button = nullptr;
    // The shop view's.
    WM_SCRIPT *shop_drop_zone = nullptr;
    SMALL_PLAYER_LIST_PANEL *shop_list = nullptr;
    int32_t selected_round = 1;
    int32_t copied_round = 0;
    uint8_t hide_unavailable = 1;
    // The draft list's widgets of the last build, by slot number (1 to
    // 999): the player button of a filled slot, the label of an empty one.
    static constexpr int DRAFT_LIST_SLOT_TABLE_SIZE = 1000;
    std::array<WM_BUTTON *, DRAFT_LIST_SLOT_TABLE_SIZE> draft_slot_buttons{};
    std::array<WM_SCREEN_OBJECT *, DRAFT_LIST_SLOT_TABLE_SIZE> draft_slot_labels{};
    WM_MENU *draft_action_menu = nullptr;
    uint8_t include_retired = 0;
    // The summary's WAR gained by team id, of its last build.
    std::map<int32_t, double> offseason_war_gained;
    // The link title of the last build.
    std::string link_title;

private:
    void add_commissioner_buttons();
    void add_export_menu();
    void add_holder_button(const char *caption, int32_t command);
    // The inline views; false ends create_page (the logs' title or panel).
    bool create_inline_view(LEAGUE &league);
    void create_all_players_view(const LEAGUE &league);
    void create_trading_block_view(const LEAGUE &league);
    void create_strength_view(const LEAGUE &league);
    void create_free_agents_view(const LEAGUE &league);
    void create_personnel_view();
    void create_upcoming_free_agents_view(const LEAGUE &league);
    void create_waiver_wire_view(const LEAGUE &league);
    void create_draft_pool_view(LEAGUE &league);
    bool create_log_view(const LEAGUE &league);
    void create_news_view();
    void show_player_list(uint8_t list_kind);
    // The trade screen's parts.
    bool trade_access_refused(int upper_height);
    void add_trade_scouting_menu();
    void create_trade_side(int side, TEAM *user_team, int upper_height);
    void create_trade_summary(int left, int right, int upper_height);
    void create_trade_search(WM_SCRIPT *box);
    std::string build_trade_text();
    std::string build_answer_text();
    std::string build_invalid_trade_text();
    void add_summary_text(WM_SCRIPT *box, const std::string &text, int top);
    WM_BUTTON *add_trade_holder_button(const char *caption, int32_t command, int32_t value, bool enabled);
    int handle_trade_drop(int32_t player_id);
    int handle_shop_drop(int32_t player_id);
    int handle_draft_list_drop(WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t from_slot);
    void add_draft_list_holder_controls(bool rule5_day, const TEAM &team, int32_t rounds);
    void show_shop_offers(WM_SCRIPT *box, PLAYER *shopped);
    // The draft list's and the scouting assignments' commands.
    int handle_draft_list_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int ask_scouting_assignment(int32_t command);
    // "Send Scout": each of the organisation's scouts with his assignments
    // of the page's league (its draft pool on that tab).
    void add_send_scout_menu();
    int confirm_scouting_assignment(int32_t command);
    // The historical import's steps.
    int start_historical_import();
    int take_historical_folder();
    int run_historical_import();
    void open_import_options(const char *ok_caption);

    int change_tab(int32_t new_tab);
    int select_message(int32_t message_id);
    int complete_shown_trade(bool forced);
    int submit_offer();
    int trade_from_shop(int32_t player_id);
    int open_team_report(int32_t team_id);
    int delete_trade(int32_t trade_id);
    int ask(int32_t ok_command, const char *question);
    int withdraw_player_offers();
    int withdraw_person_offers();
    int update_free_agent_types();
    int export_draft();
    int delete_free_agents();
    int delete_personnel();
    int create_player();
    int create_person(int32_t person_type);
};

WM_PAGE_BASE *make_transactions_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// A new transactions page on the tab; the page manager's code.
int open_transactions_page(int32_t tab_item, int32_t trade_id, int32_t shopped_player);
// The page constructors of ids 18, 34 and 35 (with the command that opens the
// contract page) and the page numbers 3, 4 and 11 to 16.
void install_transactions_pages();
// The box titled "Error!" of a refused drop or move.
void show_trade_error(WM_PAGE_BASE *page, const char *text);
// Whether the user has commissioner rights now.
bool transactions_user_is_commissioner();
// The league whose draft the page shows: an association's shared draft is
// its first member's, except while an expansion draft is due.
LEAGUE *transactions_draft_league(LEAGUE &league);
// Rows of a draft list: 10, two more for each even row from the tenth on
// while the round holds an entry at that row's last slot or beyond; at
// most 100.
int32_t draft_list_row_count(const TEAM &team, int32_t round);
// The shown round's first free slot (0 when all 999 are taken).
int32_t first_free_draft_list_slot(const TEAM &team, int32_t round);
// The transactions page shown with the manager's draft list of an online
// league; null otherwise.
LEAGUE_TRANSACTIONS_PAGE *shown_draft_list_page();
// The player into the shown round's first free slot of that list (the
// action menu's "Add to Draft List"); the page manager's code.
int add_to_shown_draft_list(int32_t player_id);
// The caption of a slot's player: position abbreviation, a blank, the name.
std::string draft_list_player_caption(const PLAYER &player);
