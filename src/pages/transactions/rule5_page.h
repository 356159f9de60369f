// rule5_page.h - RULE5_DRAFT_PAGE, the page on which a league's human
// managers run its Rule 5 draft on the day it is held: the draft's figures
// and the current round's order, and the board where the picks are made.
#pragma once

#include <cstdint>
#include <string>

#include "pages/player_drop.h"
#include "ui/game/page_base.h"

class ASSOCIATION;
class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class TEAM;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

enum RULE5_TAB : int32_t {
    RULE5_TAB_ORDER = 1,
    RULE5_TAB_BOARD = 2,
};

// Commands of the page's buttons and menu items.
enum RULE5_PAGE_COMMAND : int32_t {
    R5C_DRAFT_PLAYER = 5,   // also "Skip this Pick", with nobody selected
    R5C_RECOMMEND = 6,
    R5C_UNTIL_OWN_PICK = 7,
    R5C_CURRENT_ROUND = 8,
    R5C_COMPLETE_DRAFT = 9,
    R5C_OPEN_BOARD = 10,
};
// The extra word of "Continue Draft", which reaches handle_callback.
constexpr intptr_t RULE5_CALLBACK_CONTINUE = 3;

// The association whose shared Rule 5 draft the league shows; null when it
// shows its own.
ASSOCIATION *rule5_shared_association(const LEAGUE &league);
// The league that holds the shown draft: the association's first member
// league, else the league itself.
LEAGUE *rule5_draft_league(LEAGUE &league);

class RULE5_DRAFT_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    // The league is the current draft league.
    RULE5_DRAFT_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id, int32_t selected_player_id);
    // League, selected player, tab; a read that fails shows its box and
    // leaves the rest 0 and the current draft league as it was.
    RULE5_DRAFT_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~RULE5_DRAFT_PAGE() override;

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
    // The board's "Continue Draft" (user data the page).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t extra);

    void create_info_view();
    void create_draft_board();

    // Whether the active manager may pick for the team due now.
    bool may_pick_now() const;

    int32_t league_id = 0;
    int32_t selected_player_id = 0;
    int32_t tab_item_id = RULE5_TAB_ORDER;
    PANEL_FRAME *frame = nullptr;
    RULE5_DRAFT *draft = nullptr;
    PLAYER_LIST_PANEL *player_list = nullptr;
    WM_SCRIPT *drop_target = nullptr;
    // What the last build shows, for its callers and checks.
    WM_MENU *auto_draft_menu = nullptr;
    std::string main_title;

private:
    void add_board_holder_controls(const LEAGUE &rules_league);
    void add_selected_player_box(int left, int top, int right, int bottom);
    void add_team_info_box(int left, int top, int right, int bottom);
    void add_draft_info_box(int left, int top, int right, int bottom);
    int open_tab(int32_t tab);
    int draft_selected_player();
    int after_draft_action();
};

WM_PAGE_BASE *make_rule5_draft_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page of the current league on its "Draft Order" tab; the page
// manager's code.
int open_rule5_draft_page();
// Page id 35 in the factory and the simulation interrupts.
void install_rule5_draft_pages();
