// sim_page.h - SIM_PAGE, the page that plays the league ahead to a target:
// a frame's worth of games at a time, the world's day step when a day has
// no game left, the progress in its frame's title, and the main area handed
// back when it is done. It is made only by its constructor, never from a
// page link.
#pragma once

#include <cstdint>

#include "dialogs/game/sim_target.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_BUTTON;
class WM_SCRIPT;

constexpr intptr_t SIM_PAGE_STOP = 12;   // the Stop button's command
// How long a frame's games may run before the page is drawn again: a
// redraw for every game cost more than a fast game, and twenty progress
// titles a second read as well as hundreds.
constexpr int32_t SIM_PAGE_FRAME_BUDGET_MS = 50;

class SIM_PAGE : public PAGE_BASE {
public:
    SIM_PAGE(PAGE_MANAGER *manager, int32_t target, int32_t argument, CALENDAR_DATE date);

    bool write_to_page_link(DATA_DEVICE *) const override { return true; }
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // "SIMULATING... " and the date; with a game, the share of the day's
    // games done and the game's teams.
    void set_progress_title(const SCHEDULED_GAME *game, int32_t done, int32_t total, const CALENDAR_DATE &date);
    // The panel of standings, leaders and news; built again after each day.
    void build_panel();

    int32_t league_id = 0;
    SIM_TARGET target;
    WM_BUTTON *stop_button = nullptr;
    WM_SCRIPT *content_area = nullptr;
    bool done = false;
    PANEL_FRAME *frame = nullptr;
    PTRARRAY todays_games;   // the world's games; not owned
    int32_t games_done = 0;
    int32_t games_total = 0;
    int32_t panel_builds = 0;   // how often the panel was built, for its checks
    // Games go on in a frame until this much time has passed since it began
    // (at least one a frame); 0 plays one game a frame.
    int32_t frame_budget_ms = SIM_PAGE_FRAME_BUDGET_MS;

private:
    void fill_todays_games(const CALENDAR_DATE &day);
    // Plays the next of today's games; false when an interrupt ended the run.
    bool play_next_game();
    int end_simulation();
    int keys();
};

// Turns the bars' controls off and makes the page in the main area, or, with
// the "Simple dialog (faster)" preference, plays the days in the simple
// loop. The page-manager code of what it did.
int start_simulation(const SIM_TARGET &target);
// The bars' controls on again, both bars rebuilt (the top bar takes the new
// date).
void restore_bars_after_simulation();
