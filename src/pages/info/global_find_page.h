// global_find_page.h - GLOBAL_FIND_PAGE, the results of the top bar's
// search: the players, the coaches and scouts and the teams of the loaded
// league matching the text, in three lists of links.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class PAGE_LINK;
class WM_GRID;


class GLOBAL_FIND_PAGE : public PAGE_BASE {
public:
    GLOBAL_FIND_PAGE(PAGE_MANAGER *manager, const char *text);
    GLOBAL_FIND_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~GLOBAL_FIND_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    // Searches again with the league as it is now.
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}

    int32_t user_id = -1;
    std::string search_text;
    WM_GRID *player_grid = nullptr, *coach_grid = nullptr, *team_grid = nullptr;
};

WM_PAGE_BASE *make_global_find_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The top bar's search: the page for the text in the content area.
int open_global_find_page(const char *text);
