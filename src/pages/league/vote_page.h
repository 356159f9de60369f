// vote_page.h - VOTE_PAGE, where the user fills the season's award ballot
// and the two All-Star teams by dragging players from a list, lets the
// computer fill them, and finishes them into awards, news and rosters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/player_drop.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class BATTING_STATS;
class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PITCHING_STATS;
class PLAYER;
class PLAYER_LIST_PANEL;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The tab item ids.
constexpr int32_t VOTE_TAB_AWARDS = 1, VOTE_TAB_ALLSTARS = 2;

// The commands of the page's widgets and boxes.
constexpr int32_t VOTE_ASK_COMPUTER_AWARDS = 1, VOTE_ASK_COMPUTER_ALLSTARS = 2, VOTE_FINISH_AWARDS = 3,
                  VOTE_FINISH_ALLSTARS = 4, VOTE_FINISH_AWARDS_OK = 5, VOTE_FINISH_ALLSTARS_OK = 6,
                  VOTE_QUALIFY = 10, VOTE_PLAYERS = 11, VOTE_LEAGUE = 12, VOTE_REMOVE_ALLSTAR = 30;

// The ranked awards in their ballot order, six slots each: sub league 0
// ranks 1 to 3, then sub league 1 ranks 1 to 3.
constexpr int VOTE_HITTER = 0, VOTE_PITCHER = 1, VOTE_ROOKIE = 2, VOTE_CUSTOM = 3;
constexpr int VOTE_RANKED_AWARDS = 4, VOTE_AWARD_SLOTS = 6, VOTE_RANKS = 3, VOTE_DEFENSE_POSITIONS = 9;

// The page's own filter: -1 both sub leagues, else one of them. Lives for
// the whole run, like the statistics pages' qualify and rookie choices.
extern int32_t vote_league_choice;

class VOTE_PAGE : public PAGE_BASE, public PLAYER_DROP_TARGET {
public:
    VOTE_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id);
    // Restores the league, the tab and the ballot; the league becomes the
    // current one. Ids that name no player leave their slot empty.
    VOTE_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~VOTE_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                           intptr_t data, int dx, int dy) override;

    // Fills the ranked and defense slots from the season's totals; the
    // custom award is the user's alone.
    void ask_computer_awards();
    // False, with nothing changed, while a required slot is empty.
    bool finish_award_voting();
    // False, with nothing changed, while a team has fewer than 20 players.
    bool finish_allstar_voting();

    // The tabs' open rules: the award ballot from the start of the
    // offseason until the awards are given; the All-Star ballot in the 30
    // days before the game while its announcement is pending.
    static bool award_voting_open(const LEAGUE &league);
    static bool allstar_voting_open(const LEAGUE &league);

    int32_t user_id = 0;   // the league shown
    int32_t tab_item_id = VOTE_TAB_AWARDS;
    PANEL_FRAME *panel_frame = nullptr;
    PLAYER_LIST_PANEL *player_list_panel = nullptr;
    PLAYER *award_slots[VOTE_RANKED_AWARDS][VOTE_AWARD_SLOTS] = {};
    PLAYER *defense_slots[2][VOTE_DEFENSE_POSITIONS] = {};
    WM_BUTTON *award_slot_buttons[VOTE_RANKED_AWARDS][VOTE_AWARD_SLOTS] = {};
    WM_BUTTON *defense_slot_buttons[2][VOTE_DEFENSE_POSITIONS] = {};
    // Carried by the link only; the page never fills them.
    std::vector<PLAYER *> reserved_player_lists[2];
    WM_SCREEN_OBJECT *allstar_drop_zones[2] = {};
    PTRARRAY candidate_list;   // not owned
    // The closed tab's message, empty while the ballot shows.
    std::string shown_message;

private:
    LEAGUE *shown_league() const;
    void clear_widgets();
    void show_closed_message(const char *text);
    void fill_candidate_list(LEAGUE &league);
    void create_award_ballot(LEAGUE &league);
    void create_allstar_ballot(LEAGUE &league);
    void add_filter_menus(LEAGUE &league);
    WM_GRID *add_ballot_box(int left, int right, const char *title, int row_height, WM_SCREEN_OBJECT **made = nullptr);
    void add_allstar_box(int side, TEAM &team, int left, int right);
    int drop_on_award_ballot(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value);
    int drop_on_allstar_team(WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value);
    bool allstar_team_slot(WM_SCREEN_OBJECT *target, int *side) const;
    PLAYER **slot_of_button(const WM_SCREEN_OBJECT *object, int *group);
};

// The text of a slot button: "1) First Last, ABC" or the invitation to
// drop a player there; the marker is the rank or position shown.
std::string vote_slot_caption(const PLAYER *player, const std::string &marker, bool ranked);

// The computer ballot's scores: a hitter's (a rookie's counts total bases
// where a veteran's counts home runs) and a pitcher's, before the playoff
// bonus; and the starts a fielder needs above at a position.
double vote_hitter_score(const BATTING_STATS &batting, bool rookie);
double vote_pitcher_score(const PITCHING_STATS &pitching, bool rookie);
int32_t vote_defense_threshold(int32_t games_per_team, int position);

WM_PAGE_BASE *make_vote_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_vote_page(int32_t tab_item_id);
void install_vote_page();
