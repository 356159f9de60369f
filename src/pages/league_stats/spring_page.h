// spring_page.h - SPRING_PAGE, the current league's spring training: the
// spring standings, the spring batting and pitching leaders, the sortable
// spring statistics and the preseason predictions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class WM_GRID;
class WM_MENU;

// The tab item ids.
constexpr int32_t SPRING_TAB_STANDINGS = 1, SPRING_TAB_BATTING = 2, SPRING_TAB_PITCHING = 3,
                  SPRING_TAB_SORTABLE = 4, SPRING_TAB_PREDICTIONS = 5;
// The in-text page number of the page.
constexpr int32_t SPRING_PAGE_NUMBER = 33;
// The statistics split of spring-training lines in the player lists.
constexpr int32_t SPRING_TRAINING_SPLIT = 19;

// Games behind with a decimal point: "-" for none, a whole number, else one
// decimal (1.5).
std::string decimal_games_behind_text(double games_behind);

class SPRING_PAGE : public PAGE_BASE {
public:
    // Sets the player lists' split to spring training and their level to
    // the current league's.
    SPRING_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id);
    // Reads the league and the tab; both read, the league becomes the
    // current one.
    SPRING_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~SPRING_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    void create_spring_standings_view();
    void create_spring_batting_leaders_view();
    void create_spring_pitching_leaders_view();

    int32_t user_id = 1;   // the league shown
    int32_t tab_item_id = SPRING_TAB_STANDINGS;
    PANEL_FRAME *panel_frame = nullptr;
    WM_MENU *position_menu = nullptr;
    WM_MENU *players_menu = nullptr;
    PTRARRAY spring_players;   // not owned
    PLAYER_LIST_PANEL *player_list_panel = nullptr;
    // What the last build shows, for its checks.
    std::vector<WM_GRID *> standings_grids;
    int boxes_filled = 0;
    std::string prediction_file;

private:
    void create_sortable_view();
    void create_predictions_view();
    void clear_members();
};

WM_PAGE_BASE *make_spring_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_spring_page(int32_t tab_item_id);
// The page constructor of id 39 and the page number's opener.
void install_spring_page();
