// sim_dialog.h - SIM_DIALOG ("Auto-play to date..."): the user picks a day
// ahead and the world plays on, day by day, until it is reached; the
// standings display hands the run to the simulation page instead.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"
#include "utilities/calendar_date.h"

struct SIM_TARGET;
class DATE_SELECTOR;
class WM_GRID;
class WORLD;

constexpr int32_t SIM_DIALOG_ID = 1024;
constexpr intptr_t SIM_DIALOG_AUTO_PLAY = 1, SIM_DIALOG_CANCEL = 2;
constexpr int SIM_DIALOG_YEARS_AHEAD = 200;

// The day step the simple run drives; tests put a scripted one in, null
// puts advance_world back.
using AUTO_PLAY_DAY_STEP = bool (*)(WORLD *world, bool show_progress);
void set_auto_play_day_step(AUTO_PLAY_DAY_STEP step);
AUTO_PLAY_DAY_STEP auto_play_day_step();
// One day step through that seam; the simulation page steps its days here.
bool run_auto_play_day_step(WORLD *world, bool show_progress);

class SIM_DIALOG : public DIALOG_BASE {
public:
    SIM_DIALOG();
    ~SIM_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    DATE_SELECTOR *date_selector() const { return selector; }
    const CALENDAR_DATE &target() const { return target_date; }

private:
    int auto_play();

    DATE_SELECTOR *selector = nullptr;   // in the grid
    WM_GRID *grid = nullptr;
    CALENDAR_DATE target_date;
};

// The simple run: the world's days until the target is reached, Escape
// (after the day in progress) or a raised simulation interrupt, the stop
// test made after each day; the days played. A date target already reached
// plays nothing.
int auto_play_to_date(WORLD *world, const SIM_TARGET &target);
// The schedule page's simple run to its selected date: each day the page
// league's games of the day are played, then the world advances a day; the
// first day always runs, and any key (after the day in progress), a raised
// simulation interrupt, a refused day step or reaching the date ends it.
// The days played.
int auto_play_league_to_date(WORLD *world, int32_t league_id, const CALENDAR_DATE &selected);
