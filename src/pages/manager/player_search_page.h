// player_search_page.h - MANAGER_PLAYER_SEARCH_PAGE, the human manager's
// player search: every searchable player, his player shortlist and the
// comparison of two players, one tab each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class DATABASE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class PLAYER_LIST_PANEL;
class WM_GRID;

constexpr int32_t PLAYER_SEARCH_TAB_SEARCH = 1, PLAYER_SEARCH_TAB_SHORTLIST = 2, PLAYER_SEARCH_TAB_COMPARISON = 3;

// The comparison view's commands; the widget's extra word is the value.
constexpr int32_t PLAYER_SEARCH_SELECT_PLAYER_1 = 1, PLAYER_SEARCH_SELECT_PLAYER_2 = 2,
                  PLAYER_SEARCH_COMPARE_CATEGORY = 3, PLAYER_SEARCH_SCOUTED_BY = 4, PLAYER_SEARCH_BY_AGE = 5;

// Whose reports give the compared ratings: a scout's coach id, -1 for the
// scouting agency, 0 while none is chosen. Kept for the run, so it outlives
// a tab change.
extern int32_t comparison_scouting_source;

class MANAGER_PLAYER_SEARCH_PAGE : public PAGE_BASE {
public:
    // Category 0 and by-age off.
    MANAGER_PLAYER_SEARCH_PAGE(PAGE_MANAGER *manager, int32_t tab, int32_t player_1, int32_t player_2);
    // A link cut before the user id or the tab keeps the start values (tab
    // 0: no view) after its error box.
    MANAGER_PLAYER_SEARCH_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~MANAGER_PLAYER_SEARCH_PAGE() override;

    // A failed user-id or tab write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, int32_t value);
    void open_page_help() override;

    void set_tab_item(int32_t tab);

    int32_t user_id = -1;
    int32_t tab_item_id = 0;
    int32_t player_1_id = 0;
    int32_t player_2_id = 0;
    int32_t compare_category = 0;
    PTRARRAY player_list;
    PLAYER_LIST_PANEL *list_panel = nullptr;
    PANEL_FRAME *frame = nullptr;
    uint8_t by_age = 0;
    std::string link_title;
    // The comparison table of the last build; null without two players.
    WM_GRID *comparison_grid = nullptr;

private:
    void create_list_view(uint8_t list_kind);
    void create_comparison_view();
    // Between the two player columns, each column_width wide.
    void create_comparison_table(int column_width);
};

// One row of a player's comparables: "#n" (or the age and ":" by age), the
// player, his score out of 1000 and his years in the league.
struct COMPARABLE_PLAYER {
    std::string place;
    PLAYER *player = nullptr;
    int score = 0;
    std::string years;
};
// The nine same-kind players of the league whose careers come closest to
// the reference's; by age, the closest up to each age of his career, one
// row an age that has a candidate. Works out the totals of everyone scored.
std::vector<COMPARABLE_PLAYER> find_comparable_players(DATABASE &database, PLAYER &reference, int32_t league_id,
                                                       bool by_age);
// "45.2": whole innings and the outs of the one begun.
std::string innings_pitched_text(int32_t innings, int32_t outs);

// The players tab 1 offers: active, neither hidden nor still being
// discovered, in the active list's order.
void gather_searchable_players(const DATABASE &database, PTRARRAY *players);

WM_PAGE_BASE *make_player_search_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// Opens the page on a tab in the content area.
int open_player_search_page(int32_t tab, int32_t player_1, int32_t player_2);
// Registers the search pages and the owner confidence page.
void install_search_pages();
