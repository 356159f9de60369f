// sim_target.cpp - the stop test of multi-day simulations.
#include "dialogs/game/sim_target.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "platform/input.h"

namespace {

constexpr int MONDAY = 2;   // on the scale 1 = Sunday .. 7 = Saturday

bool target_holds(const WORLD &world, const SIM_TARGET &target, const CALENDAR_DATE &day_start)
{
    const CALENDAR_DATE &today = world.current_date;
    switch (target.kind) {
    case SIM_TARGET_NEXT_WEEK:
        // The starting day itself never counts: a run begun on Monday the 3rd stops on Monday the
        // 10th, as does one begun on Wednesday the 5th.
        return !today.same_day(target.date) && today.get_day_of_week() == MONDAY;
    case SIM_TARGET_DATE:
        return sim_date_reached(world, target);
    case SIM_TARGET_NEXT_MONTH:
        // Compared with the day before this step, not with the start of the run, so the target
        // holds only on the step that crosses the boundary.
        return today.month != day_start.month || today.year != day_start.year;
    case SIM_TARGET_NEXT_YEAR:
        return today.year != day_start.year;
    case SIM_TARGET_END_OF_PLAYOFFS: {
        // Without a database or a current league this never holds, and the run then depends on the
        // interrupt or Escape.
        const LEAGUE *league = app_state.database ? app_state.database->get_league(app_state.current_league_id)
                                                  : nullptr;
        return league && league->league_state >= LEAGUE_STATE_OFFSEASON;
    }
    case SIM_TARGET_EVENT:
        return world.has_league_event_today(true, target.argument, app_state.current_league_id);
    default:
        return false;
    }
}

}  // namespace

bool sim_date_reached(const WORLD &world, const SIM_TARGET &target)
{
    // Other kinds give false here, so the early test in auto_play_to_date never holds them back.
    return target.kind == SIM_TARGET_DATE
           && (world.current_date.same_day(target.date) || world.current_date.is_after(target.date));
}

bool sim_target_reached(const WORLD &world, const SIM_TARGET &target, const CALENDAR_DATE &day_start)
{
    acquire_key_buffer();
    // The key is cleared whichever condition held, so an Escape pressed on the last day does not
    // go on to close a dialog. A false result leaves the key alone.
    const bool reached = target_holds(world, target, day_start) || is_sim_interrupt_raised() || last_key == VK_ESCAPE;
    if (reached)
        last_key = -1;
    release_key_buffer();
    return reached;
}
