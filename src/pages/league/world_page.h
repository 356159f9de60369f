// world_page.h - WORLD_PAGE, the look over the whole game: every league with
// a summary box, a sortable table of the nations, and the Google Earth
// menu that places teams or players on a map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WORLD;

constexpr int32_t WORLD_TAB_HOME = 1, WORLD_TAB_NATIONS = 2;
// The nations table's title buttons: key = command - 10.
constexpr int32_t WORLD_SORT_FIRST = 10, WORLD_SORT_LAST = 17;
// The KML menu's items: kind = command - 100.
constexpr int32_t WORLD_KML_FIRST = 100;
constexpr uint8_t WORLD_NO_SORT_KEY = 255;

class WORLD_PAGE : public PAGE_BASE {
public:
    WORLD_PAGE(PAGE_MANAGER *manager, int32_t tab);
    WORLD_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The box of one league's summary, width pixels wide.
    WM_SCREEN_OBJECT *build_league_summary(LEAGUE &league, int width);
    // The same key twice reverses the order. A page's first choice sorts
    // names A to Z and numbers largest first; a new key keeps the direction.
    void sort_nations(uint8_t key);

    int32_t user_id = 0;   // carried by the link, read by nothing
    int32_t tab = WORLD_TAB_HOME;
    PANEL_FRAME *panel_frame = nullptr;
    WM_MENU *kml_menu = nullptr;
    uint8_t sort_direction = 1;
    uint8_t sort_key = WORLD_NO_SORT_KEY;
    // What the last build shows, for its checks: leagues in list order.
    std::string listed_leagues;
    int summary_width = 0;

private:
    void create_league_list();
    void create_nations_table();
    void add_kml_menu();
};

// Leagues, teams (All-Star teams aside) and active players per nation, into
// the nations' run-time counts.
void count_world_nations(WORLD &world);
// The leagues of the list in its order: by level, major leagues first, the
// stronger first within a level, each top league followed by its minors.
void world_page_league_order(WORLD &world, std::vector<LEAGUE *> *listed);

WM_PAGE_BASE *make_world_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_world_page(int32_t tab);
void install_world_page();
