// available_jobs_page.h - MANAGER_AVAILABLE_JOBS_PAGE: the teams that would
// hire the human manager, his application to one of them and, with nobody
// offering outside an online league, the switch to commissioner mode.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class DATABASE;
class HUMAN_MANAGER;
class PAGE_LINK;
class PANEL_FRAME;
class TEAM;
class WM_GRID;

// Command 1 applies (value: the team id), 2 is the question's OK, 3 the
// switch to commissioner mode.
constexpr int32_t JOBS_APPLY = 1, JOBS_ACCEPT = 2, JOBS_COMMISSIONER_MODE = 3;

// Active teams, no all-star teams, that would offer the manager a job: by
// level, name (byte-wise) and id.
std::vector<TEAM *> gather_job_offers(const DATABASE &database, const HUMAN_MANAGER *manager);
// The fan interest a row shows, 1..100.
int job_fan_interest(const TEAM &team);
// The manager leaves his team (its job opened again) and takes the team
// of the id, when there is one; the current league and team and the
// scouting director follow.
void accept_manager_job(HUMAN_MANAGER *manager, int32_t team_id);

class MANAGER_AVAILABLE_JOBS_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_AVAILABLE_JOBS_PAGE(PAGE_MANAGER *manager);
    MANAGER_AVAILABLE_JOBS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    // A failed write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    void open_page_help() override;

    int32_t user_id = -1;
    int32_t chosen_team_id = 0;
    PANEL_FRAME *frame = nullptr;
    WM_GRID *grid = nullptr;

private:
    int accept_chosen_job();
    int switch_to_commissioner_mode();
};

WM_PAGE_BASE *make_available_jobs_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_available_jobs_page();
