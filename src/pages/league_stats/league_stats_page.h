// league_stats_page.h - LEAGUE_STATS_PAGE, the current league's statistics:
// the batting, pitching and fielding leaders (also projected to a full
// season) and the sortable table of every player, under the tab rows of the
// player and team statistics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
struct PANEL_FRAME_TAB;
class PLAYER_LIST_PANEL;
class WM_MENU;

// The tab item ids.
constexpr int32_t LEAGUE_STATS_TAB_BATTING = 1, LEAGUE_STATS_TAB_PITCHING = 2, LEAGUE_STATS_TAB_HOT_COLD = 3,
                  LEAGUE_STATS_TAB_STREAKS = 4, LEAGUE_STATS_TAB_PROJECTED_BATTING = 5,
                  LEAGUE_STATS_TAB_PROJECTED_PITCHING = 6, LEAGUE_STATS_TAB_FIELDING = 7,
                  LEAGUE_STATS_TAB_SORTABLE = 8, LEAGUE_STATS_TAB_TEAM_BATTING = 9,
                  LEAGUE_STATS_TAB_TEAM_PITCHING = 10, LEAGUE_STATS_TAB_TEAM_FIELDING = 11,
                  LEAGUE_STATS_TAB_TEAM_FINANCES = 12, LEAGUE_STATS_TAB_ACCURACY = 13;
// A link that cannot be read shows no view.
constexpr int32_t LEAGUE_STATS_TAB_NONE = 0;
// The commands of the sortable view's menus (the item's value as extra).
constexpr int32_t LEAGUE_STATS_QUALIFY_COMMAND = 10, LEAGUE_STATS_ROOKIES_COMMAND = 11;
// The in-text page number of the page.
constexpr int32_t LEAGUE_STATS_PAGE_NUMBER = 32;

class LEAGUE_STATS_PAGE : public PAGE_BASE {
public:
    // Sets the player lists' statistics level to the current league's.
    LEAGUE_STATS_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id);
    // Reads the league and the tab; both read, the league becomes the
    // current one.
    LEAGUE_STATS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~LEAGUE_STATS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The leaders views (leaders views' files).
    void create_batting_leaders_view(bool projected);
    void create_pitching_leaders_view(bool projected);
    void create_fielding_leaders_view();
    // The streak, form, team, finance and accuracy views (a file each).
    void create_streaks_view();
    void create_hot_and_cold_view();
    void create_team_batting_view();
    void create_team_pitching_view();
    void create_team_fielding_view();
    void create_team_finances_view();
    void create_accuracy_view();

    int32_t league_id = 1;
    int32_t tab = LEAGUE_STATS_TAB_BATTING;
    PANEL_FRAME *panel_frame = nullptr;
    WM_MENU *scope_menu = nullptr;
    WM_MENU *position_menu = nullptr;
    WM_MENU *players_menu = nullptr;
    PTRARRAY stats_list;   // not owned
    PLAYER_LIST_PANEL *stats_panel = nullptr;
    // What the build shows, for its checks.
    std::vector<std::string> tab_captions;
    int boxes_filled = 0;

private:
    void create_sortable_view();
    // The League Scope menu in slot 0 when the league has two sub-leagues
    // and the view is not projected; else the scope it forces. The slot the
    // next menu takes.
    int create_scope_menu(const LEAGUE &league, bool projected);
    void create_position_menu(int slot);
    void clear_menus();
};

// The tab records: 15 for a historical league or with the developer
// tools on, else 14.
const std::vector<PANEL_FRAME_TAB> &league_stats_tabs(bool with_accuracy);

WM_PAGE_BASE *make_league_stats_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_league_stats_page(int32_t tab_item_id);
void install_league_stats_pages();
