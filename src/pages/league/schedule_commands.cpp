// schedule_commands.cpp - the schedule page in the page factory, and the
// link commands that start a simulation or open the auto-play dialog.
#include <new>

#include "app/links/global_commands.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/links/sim_page.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "pages/page_factory.h"
#include "ui/game/fatal_exit.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Shared start of the commands that count from the world's current day. The argument matters to
// the event target, which puts the event type there; the others pass 0.
int simulate_from_today(int32_t kind, int32_t argument)
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    return start_simulation(SIM_TARGET{kind, argument, world->current_date});
}

// The unused parameters are there because the command link calls its handlers with one signature,
// a source and an extra word.
int simulate_next_week(WM_SCREEN_OBJECT *, intptr_t)
{
    return simulate_from_today(SIM_TARGET_NEXT_WEEK, 0);
}
int simulate_next_month(WM_SCREEN_OBJECT *, intptr_t)
{
    return simulate_from_today(SIM_TARGET_NEXT_MONTH, 0);
}
int simulate_next_year(WM_SCREEN_OBJECT *, intptr_t)
{
    return simulate_from_today(SIM_TARGET_NEXT_YEAR, 0);
}
int simulate_to_end_of_playoffs(WM_SCREEN_OBJECT *, intptr_t)
{
    return simulate_from_today(SIM_TARGET_END_OF_PLAYOFFS, 0);
}
int simulate_to_event(WM_SCREEN_OBJECT *, intptr_t event_type)
{
    return simulate_from_today(SIM_TARGET_EVENT, static_cast<int32_t>(event_type));
}

int simulate_to_game(WM_SCREEN_OBJECT *, intptr_t game_id)
{
    const WORLD *world = get_loaded_world();
    // Ids start at 1 and the schedule is indexed from 0, so game 1 is in slot 0. Ids below 1 are
    // turned away before the subtraction.
    const SCHEDULED_GAME *game = world && game_id >= 1 ? world->schedule.get(static_cast<int32_t>(game_id) - 1) : nullptr;
    // The slot's own id is compared as well, so a slot that holds a different game is not taken
    // for the one asked for.
    if (!game || game->deleted || game->game_id != game_id)
        return PMC_NOTHING;
    // Plays to the game's own date, so the target day comes from the schedule and not from the
    // current day.
    return start_simulation(SIM_TARGET{SIM_TARGET_DATE, 0, game->get_date()});
}

// The dialog is opened by the page in the content area, so without such a page nothing happens.
int open_sim_dialog(WM_SCREEN_OBJECT *, intptr_t)
{
    WM_PAGE_BASE *page = area_page(wm_toolkit.page_manager, AREA_CONTENT);
    if (!page)
        return PMC_NOTHING;
    auto *dialog = new (std::nothrow) SIM_DIALOG();
    if (!dialog)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_sim_dialog - unable to create dialog");
    page->open_dialog(dialog, false);
    dialog->show(true);
    return PMC_NOTHING;
}

// Builds a new schedule page on the given tab instead of switching one that may be open, and tells
// the caller that pages were installed.
int open_schedule_tab(int32_t tab)
{
    auto *page = new (std::nothrow) LEAGUE_SCHEDULE_PAGE(wm_toolkit.page_manager, tab);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK - unable to create schedule page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

int start_real_time_day(WM_SCREEN_OBJECT *, intptr_t)
{
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    // The day has to be started before the tab is opened: the live scoreboard shows "Live
    // Simulation is not active!" while nothing runs and there are no score updates.
    world->start_real_time_simulation(nullptr);
    return open_schedule_tab(SCHEDULE_TAB_LIVE);
}

int finish_real_time_day(WM_SCREEN_OBJECT *, intptr_t)
{
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    // The games are finished first, so that the "Scores" tab is built from their final results.
    world->finish_real_time_games();
    return open_schedule_tab(SCHEDULE_TAB_SCORES);
}

// The auto-play dialog's standings display.
bool open_sim_page(int target_kind, const CALENDAR_DATE &date)
{
    // Turns the page code into a plain yes or no: true when the simulation brought up a page.
    return start_simulation(SIM_TARGET{target_kind, 0, date}) == PMC_INSTALL_PAGES;
}

}  // namespace

// The handlers above are local to this file, so these pointers are how other code reaches them. A
// new command needs its entry here as well.
void install_schedule_pages()
{
    register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, make_league_schedule_page);
    const DIALOGS_SIM_PAGE_LINK sim_page_link = {open_sim_page};
    install_dialogs_sim_page_link(&sim_page_link);
    global_command_link.simulate_next_week = simulate_next_week;
    global_command_link.simulate_next_month = simulate_next_month;
    global_command_link.simulate_next_year = simulate_next_year;
    global_command_link.simulate_to_end_of_playoffs = simulate_to_end_of_playoffs;
    global_command_link.simulate_to_event = simulate_to_event;
    global_command_link.simulate_to_game = simulate_to_game;
    global_command_link.open_sim_dialog = open_sim_dialog;
    global_command_link.start_real_time_day = start_real_time_day;
    global_command_link.finish_real_time_day = finish_real_time_day;
    install_live_scoreboard();
}
