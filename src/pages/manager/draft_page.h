// draft_page.h - DRAFT_PAGE, a league's current draft: the rules and order
// summaries, the board where the picks are made, the full order, the draft
// log and, for an expansion draft, the protection lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/player_drop.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class ASSOCIATION;
class DATA_DEVICE;
class DRAFT;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class PLAYER_LIST_PANEL;
class TEAM;
class WM_SCREEN_OBJECT;
class WM_MENU;
class WM_SCRIPT;

// The tab items; the frame's picks come back with DRAFT_TAB_COMMAND.
enum DRAFT_TAB : int32_t {
    DRAFT_TAB_RULES = 1,
    DRAFT_TAB_BOARD = 2,
    DRAFT_TAB_LOG = 3,
    DRAFT_TAB_PROTECTION = 4,
    DRAFT_TAB_ORDER = 5,
};
constexpr int32_t DRAFT_TAB_COMMAND = 1000;

// Commands of the board's buttons and menu items.
enum DRAFT_PAGE_COMMAND : int32_t {
    DPC_DRAFT_PLAYER = 5,
    DPC_RECOMMEND = 6,
    DPC_UNTIL_OWN_PICK = 7,
    DPC_CURRENT_ROUND = 8,
    DPC_COMPLETE_DRAFT = 9,
    DPC_OPEN_BOARD = 10,
    DPC_SET_PICK_TEAM = 11,          // extra: the pick of the current round
    DPC_COPY_ROUND_ORDER = 12,
    DPC_CURRENT_ROUND_YES = 20,
    DPC_COMPLETE_DRAFT_YES = 21,
    DPC_SET_SCOUT = 22,              // extra: the scout's coach id, -1 the agency
    DPC_UNPROTECT = 23,              // extra: the player id
    DPC_SUBMIT_PROTECTION = 25,
    DPC_COMPILE_PROTECTION = 26,     // for the selected team
    DPC_SUBMIT_PROTECTION_YES = 27,
    DPC_SET_UP_TEAMS = 28,           // OK of the end-of-draft question
    DPC_RECALCULATE_DEMANDS = 30,
    DPC_RECALCULATE_BUDGETS = 31,
    DPC_SET_TEAM_BUDGET = 33,        // source: the money edit; extra: the team id
    DPC_APPLY_BUDGET_TO_ALL = 34,
    DPC_BUDGETS_BY_POPULATION = 35,
    DPC_SET_ADVANCED_SIGNING = 36,   // source: the list box, 1 on
    DPC_SET_SLOT_BASELINE = 37,      // source: the money edit
    DPC_RECALCULATE_BONUS_DEMANDS = 38,
    DPC_DRAFT_AND_OFFER_SLOT = 39,
    DPC_EXPORT_FILES = 40,
    DPC_IMPORT_FILE = 41,
    DPC_IMPORT_CONFIRMED = 42,
    DPC_IMPORT_AND_COMPLETE = 46,
    DPC_SET_PICK_LIMIT = 43,         // source of 43 to 45: the list box
    DPC_SET_AUTO_PROTECT_YEARS = 44,
    DPC_SET_PROTECTED_PLAYERS = 45,
    DPC_IMPORT_AND_END = 47,
};
// The board's "Continue Draft" button reaches the page's widget callback.
constexpr intptr_t DRAFT_CALLBACK_ROUNDS = 1, DRAFT_CALLBACK_MODE = 2, DRAFT_CALLBACK_CONTINUE = 3,
                   DRAFT_CALLBACK_RANDOM_ORDER = 4, DRAFT_CALLBACK_SELECT_TEAM = 24,
                   DRAFT_CALLBACK_FIXED_BUDGET = 29,    // the list box, 1 on
                   DRAFT_CALLBACK_LEAGUE_BUDGET = 32;   // the money edit

// The tab captions of a league's draft, in order: four, or five with the
// protection lists first for an expansion draft.
struct DRAFT_TAB_ENTRY {
    const char *caption;
    int32_t item_id;
};
std::vector<DRAFT_TAB_ENTRY> draft_tab_list(bool expansion);

// The association whose shared draft the league shows; null when it shows
// its own.
ASSOCIATION *draft_page_shared_association(const LEAGUE &league);
// The league that holds the shown draft: the association's first league,
// else the league itself.
LEAGUE *draft_page_draft_league(LEAGUE &league);

// The order view's rounds as listed: at most 24, the supplemental round
// (numbered 1) before round 2 when the draft has supplemental picks.
struct DRAFT_ORDER_ROUND {
    int32_t number;
    bool supplemental;
};
std::vector<DRAFT_ORDER_ROUND> draft_order_rounds(int32_t rounds, bool has_supplemental_picks);
// The pick entry that fills a place of a regular round: a serpentine
// draft's even rounds run backwards over the N teams counted.
int32_t draft_order_entry_pick(int32_t round, int32_t place, bool serpentine, int32_t team_count);
// The places of a round's left half: half the places, rounded up.
inline int32_t draft_order_left_places(int32_t places)
{
    return (places + 1) / 2;
}
// The most players one expansion team may take under a pick limit, over
// T teams of which E are new; -1 without new teams.
int32_t draft_expansion_pick_total(int32_t team_count, int32_t expansion_count, int32_t limit);
// The protection view's team table leaves out players the auto-protection
// covers: at most that many pro service years (0: none covered).
bool draft_auto_protected(int32_t pro_service_years, int32_t auto_protect_years);

// Texts of the board's boxes, apart from the widgets.
const char *draft_type_name(int32_t draft_type);
// The position code's short form, a pitcher by his position code ("P").
const char *draft_position_abbreviation(int position);
// "<date> - <age> years, <D> day(s)" where D counts the days since the
// last birthday by day of the year.
std::string draft_birth_text(const PLAYER &player, int today_day_of_year, int birth_day_of_year);
std::string draft_round_text(const DRAFT &draft);
// The teams' draft budgets from the league's budget B and their cities'
// populations (below 0: the city is not found, the budget stays), before
// the money rounding: the average city gets B, none less than B / 2 nor
// more than 1.5 B. Unknown cities answer -1.
std::vector<int64_t> draft_budgets_by_population(int64_t budget, const std::vector<int64_t> &populations);
// Whether the active manager may change the draft's rules, budgets and
// signing settings: always, unless an online league keeps them to the
// commissioner.
bool draft_page_may_edit_rules();
// Every team's draft budget from its city's population around the budget
// given (draft_budgets_by_population, then the money step); a team whose
// city is not found keeps its own.
void draft_budgets_from_population(const std::vector<TEAM *> &teams, int32_t budget);

class DRAFT_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    DRAFT_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id, int32_t selected_player_id);
    // A failed read shows its box and stops; what was not read keeps its
    // default.
    DRAFT_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~DRAFT_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                           intptr_t data, int dx, int dy) override;
    // The page's widget callback (user data the page).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t callback_id);

    // Whether the active manager may pick for the team due now.
    bool may_pick_now() const;
    // Whether the active manager may change the team's protection list now.
    bool may_edit_protection(int32_t team_id) const;

    int32_t league_id = -1;
    int32_t selected_player_id = 0;
    int32_t list_position = 1;
    int32_t tab_item_id = DRAFT_TAB_RULES;
    PANEL_FRAME *frame = nullptr;
    PLAYER_LIST_PANEL *player_list = nullptr;
    DRAFT *draft = nullptr;
    WM_SCRIPT *board_label = nullptr;
    WM_SCREEN_OBJECT *drop_area = nullptr;
    int32_t selected_team_id = 0;
    uint8_t board_flag = 0;
    WM_SCREEN_OBJECT *watched_list = nullptr;
    // What the last build shows, for its callers and checks.
    std::vector<DRAFT_TAB_ENTRY> shown_tabs;
    WM_MENU *auto_draft_menu = nullptr;
    // The board's "Continue Draft" while another team is due; the board's
    // tab of the same name, clicked again, acts as this button.
    WM_BUTTON *continue_button = nullptr;
    std::string main_title;

private:
    void create_board_view();
    void create_log_view();
    void create_order_view();
    void create_rules_view();
    void create_protection_view();
    // The protection view's drop: true when the drop landed on its area.
    bool handle_protection_drop(WM_SCREEN_OBJECT *target, int32_t player_id);
    void add_board_holder_row(LEAGUE &league, const ASSOCIATION *association);
    void add_selected_player_box(LEAGUE &league, int left, int top, int right, int bottom);
    void add_team_info_box(LEAGUE &league, int left, int top, int right, int bottom);
    void add_draft_info_box(int left, int top, int right, int bottom);
    void add_message_row(const char *text, const char *background, const char *style);
    int open_tab(int32_t tab);
    int draft_selected_player(bool offer_slot);
    bool end_of_draft_question_due() const;
    int set_up_teams_after_draft();
    int handle_commissioner_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // Commands 22 to 38 and 43 to 45; false for any other command.
    bool handle_settings_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *result);
    int handle_settings_callback(WM_SCREEN_OBJECT *source, intptr_t callback_id);
};

WM_PAGE_BASE *make_draft_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// Opens the draft page of the current league on a tab in the content area.
int open_draft_page_on_tab(int32_t tab, int32_t selected_player_id);
// Page id 28, its page numbers and its simulation interrupt.
void install_draft_pages();
