// sim_dialog.cpp - the auto-play dialog's date and its two ways of playing.
#include "dialogs/game/sim_dialog.h"

#include <algorithm>

#include "app/app_state.h"
#include "dialogs/game/sim_target.h"
#include "dialogs/links/sim_page.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/world/day_step.h"
#include "model/world/game_engine_link.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/ptr_array.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

constexpr int SIM_WIDTH = 540, SIM_HEIGHT = 210, SIM_ROW_HEIGHT = 24, SIM_GRID_TOP = 16;
constexpr int SIM_SELECTOR_WIDTH = 300, SELECTOR_HEIGHT = 20;
constexpr uint64_t PUMP_INTERVAL_MS = 300;

// Every day step in this file goes through this pointer, and so does the simulation page by way of
// run_auto_play_day_step. It is never null: set_auto_play_day_step turns null into advance_world,
// so callers use it without a test.
AUTO_PLAY_DAY_STEP day_step = advance_world;

// Without a loaded world the result is a default-constructed date, which is why setup asks is_set
// before it uses the year.
CALENDAR_DATE world_date()
{
    const WORLD *world = get_loaded_world();
    return world ? world->current_date : CALENDAR_DATE();
}

// Escape reaches last_key only through the message handling, which the
// day step pumps; between days the run pumps as well, never more often
// than every 300 ms.
void pump_between_days()
{
    const uint64_t now = get_tick_count_ms();
    // With the last pump at 1000 ms, a call at 1250 returns at once and a call at 1300 pumps.
    if (now - last_pump_time < PUMP_INTERVAL_MS)
        return;
    pump_messages();
    // The clock is read again because handling the messages may itself take time; the 300 ms count
    // from the end of the pump.
    last_pump_time = get_tick_count_ms();
}

}  // namespace

void set_auto_play_day_step(AUTO_PLAY_DAY_STEP step)
{
    day_step = step ? step : advance_world;
}

AUTO_PLAY_DAY_STEP auto_play_day_step()
{
    return day_step;
}

bool run_auto_play_day_step(WORLD *world, bool show_progress)
{
    return day_step(world, show_progress);
}

int auto_play_to_date(WORLD *world, const SIM_TARGET &target)
{
    // Leaving here comes before the key buffer is acquired, so there is nothing to release and no
    // page is marked.
    if (!world || sim_date_reached(*world, target))
        return 0;
    int days = 0;
    // From here on the loop is left only by its condition or by break, so the release at the end
    // always pairs with this. Clearing last_key keeps an Escape from before the run from ending it
    // after the first day.
    acquire_key_buffer();
    last_key = -1;
    while (!is_sim_interrupt_raised()) {
        // A copy, taken before the step moves current_date. The month and year targets compare
        // against it: a step from 31 January to 1 February meets the next-month target.
        const CALENDAR_DATE day_start = world->current_date;
        // A refused step ends the run and is not counted.
        if (!day_step(world, true))
            break;
        ++days;
        if (sim_target_reached(*world, target, day_start))
            break;
        pump_between_days();
    }
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    release_key_buffer();
    return days;
}

// Differs from auto_play_to_date in that it plays one league's games itself before each day step,
// stops on any key and always tries one day. With the selected date equal to today, the first pass
// skips the date test and plays; the second finds the selected date no longer ahead and stops, so
// the result is 1.
int auto_play_league_to_date(WORLD *world, int32_t league_id, const CALENDAR_DATE &selected)
{
    if (!world)
        return 0;
    int days = 0;
    acquire_key_buffer();
    last_key = -1;
    PTRARRAY games;
    world->get_scheduled_games_on_date(&games, league_id, world->current_date);
    for (bool first = true;; first = false) {
        if (!first && !selected.is_after(world->current_date))
            break;
        // Reads and clears the key in one go. A key that arrived during the previous day or its
        // pump is seen here, before any game of the new day is played.
        const int32_t key = last_key;
        last_key = -1;
        if (key != -1 || is_sim_interrupt_raised())
            break;
        // Games already played are passed over, so running from a partly played day does not play
        // them twice.
        for (int32_t i = 0; i < games.count(); ++i)
            if (auto *game = games.get_as<SCHEDULED_GAME>(i); game && !game->played)
                game_engine_link.sim_a_game(game);
        // Done after the day's games and before the date moves on, so the standings include those
        // games when the day step runs.
        if (LEAGUE *league = world->get_league(league_id))
            league->compute_standings();
        if (!day_step(world, true))
            break;
        ++days;
        if (world->current_date.same_day(selected))
            break;
        // The step has moved the date, so the list is refilled for the new day; emptying it first
        // keeps yesterday's games out.
        games.clear();
        world->get_scheduled_games_on_date(&games, league_id, world->current_date);
        pump_between_days();
    }
    // Keys typed during the run are thrown away, so they do not act on the page once the run is
    // over.
    while (get_key_from_buffer() != 0) {
    }
    last_key = -1;
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    release_key_buffer();
    return days;
}

SIM_DIALOG::SIM_DIALOG() : DIALOG_BASE(SIM_WIDTH, SIM_HEIGHT, "Auto-play to date...")
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Auto-Play", self, SIM_DIALOG_AUTO_PLAY, DIALOG_BUTTON_POSITIVE}, handle_callback);
    add_button({"Cancel", self, SIM_DIALOG_CANCEL, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    if (!setup())
        error_msgbox("SIM_DIALOG::SIM_DIALOG - unable to setup");
}

SIM_DIALOG::~SIM_DIALOG() = default;

bool SIM_DIALOG::setup()
{
    set_usage_id(SIM_DIALOG_ID);
    WM_MANAGER *holder = content();
    const int16_t weights[] = {2, 3};
    grid = new WM_GRID(0, SIM_GRID_TOP, std::max(1, holder->width - 2) - 1, std::max(SIM_GRID_TOP + 1, holder->height - 2) - 1,
                       SIM_ROW_HEIGHT, 2, weights, get_style_set(nullptr, "GRID_DEFAULT_ONLY_USED"),
                       get_style_set(nullptr, "TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    grid->set_cell_text(0, 0, "Select Target Date", get_style_set(nullptr, "GRID_ENTRY_LEFT"));
    // The target starts at the world's own date. Pressing Auto-Play without picking a day
    // therefore fails the is_before test in auto_play and just closes the dialog.
    target_date = world_date();
    // The selector offers the current year and the 200 after it: 2031 gives 2031 to 2231. Without
    // a date the range starts at 2000.
    const int year = target_date.is_set() ? target_date.year : 2000;
    selector = new DATE_SELECTOR(handle_callback, reinterpret_cast<intptr_t>(this), SIM_SELECTOR_WIDTH, SELECTOR_HEIGHT,
                                 target_date, year, year + SIM_DIALOG_YEARS_AHEAD, "DIALOG", 0);
    // A refused cell leaves the selector with this method, which must delete it; the pointer is
    // nulled because handle_callback compares sources with it.
    if (!grid->set_cell(1, 0, selector)) {
        delete selector;
        selector = nullptr;
        return false;
    }
    return true;
}

int SIM_DIALOG::monitor()
{
    // The key is cleared before help opens so that the same F1 is not handled again on the next
    // call.
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, SIM_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int SIM_DIALOG::auto_play()
{
    WORLD *world = get_loaded_world();
    if (!world || !world->current_date.is_before(target_date))
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The simulation page gets the first chance at the run. If it does not take it, control falls
    // through to the simple loop below, which blocks until the run ends.
    if (app_state.local_user.auto_play_shows_standings) {
        start_performance_timer("simulation_on_sim_screen");
        const bool taken = dialogs_sim_page_link.open_sim_page(SIM_PAGE_TARGET_DATE, target_date);
        stop_performance_timer(1, "simulation_on_sim_screen");
        if (taken) {
            if (app_state.page_manager)
                app_state.page_manager->close_auto_close_dialogs();
            return PMC_INSTALL_PAGES;
        }
    }
    start_performance_timer("simulation");
    auto_play_to_date(world, SIM_TARGET{SIM_TARGET_DATE, 0, target_date});
    stop_performance_timer(1, "simulation");
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int SIM_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("SIM_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SIM_DIALOG *>(dialog);
    // The selector shares this callback with the buttons and is told apart by its address, before
    // the action is looked at.
    if (source == self->selector) {
        self->target_date = self->selector->get_date();
        return PMC_NOTHING;
    }
    switch (action) {
    case SIM_DIALOG_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case SIM_DIALOG_AUTO_PLAY: return self->auto_play();
    default: return PMC_NOTHING;
    }
}
