// manager_status_page.h - GAME_GENERAL_MANAGER_STATUS_PAGE, the human
// managers of the loaded league with their teams, records and reputations,
// where the commissioner can make a manager resign.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class DATABASE;
class HUMAN_MANAGER;
class PAGE_LINK;
class WM_GRID;

constexpr int32_t MANAGER_STATUS_RESIGN = 1, MANAGER_STATUS_RESIGN_CONFIRMED = 2;
constexpr int32_t MANAGER_STATUS_RESIGN_HELP = 20000026;

class GAME_GENERAL_MANAGER_STATUS_PAGE : public PAGE_BASE {
public:
    explicit GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_MANAGER *manager);
    GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~GAME_GENERAL_MANAGER_STATUS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);

    int32_t user_id = -1;
    WM_GRID *grid = nullptr;
};

// "12-8, .600 PCT" over all his seasons.
std::string manager_record_text(const HUMAN_MANAGER &manager);
// Whether the active manager may make others resign.
bool can_make_managers_resign(const DATABASE &database);
// The manager (id 1 .. count) leaves his team; it and every team naming him
// become computer-run. False, changing nothing, for an id outside the table.
bool resign_human_manager(DATABASE &database, int32_t manager_id);

WM_PAGE_BASE *make_manager_status_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_manager_status_page();
