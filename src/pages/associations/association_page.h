// association_page.h - ASSOCIATION_PAGE, where major leagues are grouped
// into associations that share rules, drafts and playoffs: the create form,
// the members to add and remove, the shared rules and the overview of the
// members, the association playoffs and their history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/game/page_base.h"

class ASSOCIATION;
class DATA_DEVICE;
class DATE_SELECTOR;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;
class WORLD;

constexpr int32_t ASSOCIATION_PAGE_ID = 45;
constexpr int32_t ASSOCIATION_VIEW_OVERVIEW = 1, ASSOCIATION_VIEW_SETUP = 2, ASSOCIATION_VIEW_MEMBERS = 3;
// The frame's tab clicks, the tab's view as extra.
constexpr int32_t ASSOCIATION_TAB_COMMAND = 1000;

enum ASSOCIATION_PAGE_COMMAND : int32_t {
    AP_NEW_ASSOCIATION = 1,
    AP_CANDIDATE_BOX = 2,       // the league id
    AP_CREATE = 3,
    AP_SELECT_ASSOCIATION = 4,  // the association id
    AP_DELETE = 5,
    AP_DELETE_OK = 6,
    AP_REMOVE_LEAGUE = 7,       // the league id
    AP_REMOVE_LEAGUE_OK = 8,
    AP_ADD_LEAGUE = 9,          // the league id
    AP_ADD_LEAGUE_OK = 10,
    // The rules form.
    AP_NAME = 20,
    AP_ABBREVIATION = 21,
    AP_AGE_MAXIMUM = 22,
    AP_AGE_MINIMUM = 23,
    AP_ACTIVE_ROSTER = 24,
    AP_RESERVE_ROSTER = 25,
    AP_EXPANDED_ROSTER = 26,
    AP_POSTSEASON_ROSTERS = 27,
    AP_SECONDARY_ROSTER = 28,
    AP_WAIVER_PERIOD = 29,
    AP_DFA_PERIOD = 30,
    AP_OPTION_YEARS = 31,
    AP_NO_REFUSAL = 32,
    AP_SHARED_RULE_5 = 33,
    AP_DISABLED_LIST = 34,
    AP_FOREIGNER_LIMIT = 35,
    AP_FOREIGN_HITTERS = 36,
    AP_FOREIGN_PITCHERS = 37,
    AP_FOREIGNER_BASIS = 38,
    AP_FREE_AGENCY_YEARS = 39,
    AP_ARBITRATION_YEARS = 40,
    AP_MINOR_FREE_AGENCY_YEARS = 41,
    AP_SHARED_DRAFT = 42,
    AP_POOL_ROUNDS = 43,
    AP_DRAFT_ROUNDS = 44,
    AP_POOL_REVEAL = 45,
    AP_DRAFT_DATE = 46,
    AP_RULE_5_DATE = 47,
    AP_PLAYOFFS = 48,
    AP_SET_UP_PLAYOFFS = 49,
    // The two date selectors' route, the selector's slot as extra.
    AP_DATE_CHOSEN = 50,
};

class ASSOCIATION_PAGE : public PAGE_BASE {
public:
    ASSOCIATION_PAGE(PAGE_MANAGER *manager, int32_t association_id, int32_t view);
    // From the values write_to_page_link wrote; a damaged link shows its box
    // and the page is built from what was read.
    ASSOCIATION_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~ASSOCIATION_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;

    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    // 10 after opening a new page, 2 after a deletion, else what the
    // command did.
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The rules form's widgets: (widget, page, widget id).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id);

    // The association shown when it exists and is not deleted, else null.
    ASSOCIATION *shown_association() const;
    // Leagues that may join an association, in the world's order: not
    // deleted, no parent, feeding none and in none.
    static std::vector<LEAGUE *> eligible_leagues(const WORLD &world);

    int32_t association_id = 0;
    int32_t view = ASSOCIATION_VIEW_OVERVIEW;
    int32_t create_form = 0;
    int32_t pending_league = 0;
    PANEL_FRAME *frame = nullptr;
    // The create form's candidates and which of them are ticked.
    std::vector<int32_t> candidates;
    std::vector<int32_t> selected;
    // What the build shows, for its checks.
    WM_MENU *association_menu = nullptr;
    WM_GRID *grid = nullptr, *right_grid = nullptr;
    DATE_SELECTOR *date_selectors[2] = {};

private:
    void build_create_form();
    void build_membership_view(ASSOCIATION &association);
    void add_holder_button(const char *caption, int32_t command);
    int create_association();
    int change_tab(int32_t tab);
    int ask(int32_t ok_command, const char *title, const char *text);
    // The rules form and its commands (association_rules.cpp).
    void build_rules_form();
    int handle_rule(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // The overview (association_overview.cpp).
    void build_association_overview_view(ASSOCIATION &association);
    void build_league_summary_box(WM_GRID *target, int *row, LEAGUE &league);
};


// The page with the page factory, and the top bar's entry that opens it.
void register_association_pages();
int open_association_page();
