// seven_day_commands.cpp - what the 7-day lineups tab asks of the page: its
// rules lists, the clear, paste and auto-fill buttons, the slots' position
// lists, and the players dropped on the days.
#include <algorithm>
#include <iterator>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/strategy_tabs.h"
#include "pages/team/team_page.h"
#include "ui/game/help_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// A source that is no list box reads as 0, which means "No" for a setting and "-" for a slot's
// position.
intptr_t seven_day_selection(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    return list ? list->get_selected_value() : 0;
}

// Empties the lineup and the starter but leaves the day's game, hand and designated-hitter flags,
// which the view works out.
void clear_day(TEAM &team, int day)
{
    for (LINEUP_SPOT &spot : team.daily_lineups[day])
        spot = LINEUP_SPOT();
    team.daily_starting_pitchers[day] = 0;
}

// The starter is not part of the copied lineup, so auto-fill sets it separately. The kind comes
// from flags that create_seven_day_lineups_view stores, and day is not checked here: callers pass
// 0 to 6.
void paste_day(TEAM &team, int day)
{
    const int kind = seven_day_lineup_kind(team, day);
    std::copy(std::begin(team.lineups[kind]), std::end(team.lineups[kind]), team.daily_lineups[day]);
}

}  // namespace

// Returns false for a command that is not the tab's, so that the caller can try it elsewhere. True
// means handled, even when nothing changed.
bool TEAM_PAGE::handle_seven_day_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code)
{
    // Stays null for the actions on days; when set, it names the one flag that a yes/no list
    // writes.
    uint8_t TEAM::*setting = nullptr;
    switch (command) {
    case SD_USE_SEVEN_DAY_LINEUPS: setting = &TEAM::use_7_day_lineups; break;
    case SD_ALLOW_ALTERNATIVE_LINEUP: setting = &TEAM::allow_alternative_lineup; break;
    case SD_ALLOW_DEPTH_CHART_SUBS: setting = &TEAM::allow_depth_chart_subs; break;
    case SD_SIT_TIRED_STARTER: setting = &TEAM::sit_tired_starting_pitcher; break;
    case SD_CLEAR_LINEUP_AFTER_USE: setting = &TEAM::clear_lineup_after_use; break;
    case SD_CLEAR_ALL_DAYS:
    case SD_AUTO_FILL_DAYS:
    case SD_CLEAR_DAY:
    case SD_PASTE_DAY:
    case SD_DAY_POSITION: break;
    default: return false;
    }
    *code = PMC_NOTHING;
    // The controls are greyed without control; a command that still comes
    // after control was lost changes nothing.
    if (!team || !may_control_team())
        return true;
    // A setting returns before the redraw at the end, since no day's cells depend on it.
    if (setting) {
        team->*setting = seven_day_selection(source) == 1 ? 1 : 0;
        return true;
    }
    // Clear and paste send the weekday 1 to 7, so 3 becomes index 2. The position lists pack their
    // value differently and decode it themselves below.
    const int day = static_cast<int>(extra) - 1;
    switch (command) {
    case SD_CLEAR_ALL_DAYS:
        for (int d = 0; d < DAILY_LINEUP_DAYS; ++d)
            clear_day(*team, d);
        break;
    case SD_AUTO_FILL_DAYS: {
        const WORLD *world = app_state.database->world.get();
        const int today = world && world->current_date.is_set() ? world->current_date.get_day_of_week() - 1 : 0;
        for (int d = 0; d < DAILY_LINEUP_DAYS; ++d) {
            // A day without a game is emptied rather than skipped, or an older lineup would stay
            // on it.
            if (!seven_day_has_game[d]) {
                clear_day(*team, d);
                continue;
            }
            paste_day(*team, d);
            // The starter is asked for by days ahead, not by weekday. With today 4 (Thursday),
            // Monday's index 1 gives (1 - 4 + 7) % 7 = 4 days.
            team->daily_starting_pitchers[d] = team->get_probable_starter((d - today + 7) % 7);
        }
        break;
    }
    case SD_CLEAR_DAY:
    case SD_PASTE_DAY:
        if (day < 0 || day >= DAILY_LINEUP_DAYS)
            return true;
        if (command == SD_CLEAR_DAY)
            clear_day(*team, day);
        else
            paste_day(*team, day);
        break;
    default: {   // a slot's position list
        // Undoes 10 x day + slot + 1: 24 becomes 23, so day 2 and slot 3.
        const int list_day = static_cast<int>((extra - 1) / 10), slot = static_cast<int>((extra - 1) % 10);
        if (extra < 1 || list_day >= DAILY_LINEUP_DAYS || slot >= LINEUP_TAB_SLOTS)
            return true;
        if (const int32_t player_id = team->daily_lineups[list_day][slot].player_id)
            team->set_day_lineup_position(list_day, static_cast<int>(seven_day_selection(source)), player_id);
        break;
    }
    }
    keep_list_view = true;
    mark_area_changed();
    return true;
}

// Finds the cell under the drop and the place the drag began, then picks one change to the days.
// The value is 0 for the player list and day + 1 for a day's cell.
int TEAM_PAGE::handle_seven_day_drop(WM_BUTTON *button, int32_t player_id, intptr_t value, int drop_x, int drop_y)
{
    if (!team || player_id <= 0)
        return PMC_NOTHING;
    if (!may_control_team()) {
        show_help_box(0, area_index, "Information", "You are not allowed to control this team.");
        return PMC_NOTHING;
    }
    auto hit = [drop_x, drop_y](WM_SCREEN_OBJECT *cell) { return cell && cell->point_in_rect(drop_x, drop_y); };
    // Where it landed: a day's row or its starter cell.
    int target_day = -1, target_slot = -1;
    bool on_starter = false;
    for (int d = 0; d < DAILY_LINEUP_DAYS && target_day < 0; ++d) {
        if (!seven_day_has_game[d])
            continue;
        if (hit(day_starter_cells[d])) {
            target_day = d;
            on_starter = true;
        }
        for (int slot = 0; slot < LINEUP_TAB_SLOTS && target_day < 0; ++slot)
            for (WM_SCREEN_OBJECT *cell : day_cells[d][slot])
                if (hit(cell)) {
                    target_day = d;
                    target_slot = slot;
                }
    }
    // Where it came from: the list (value 0) or a day's row or starter.
    int source_day = value >= 1 && value <= DAILY_LINEUP_DAYS ? static_cast<int>(value) - 1 : -1;
    // A starter and a lineup player of one day carry the same value, so the button itself has to
    // tell them apart.
    const bool from_starter = source_day >= 0 && button && button == day_starter_cells[source_day];
    keep_list_view = true;
    if (source_day < 0) {
        if (target_day < 0)
            return PMC_NOTHING;
        if (on_starter) {
            // Taken out of the day's lineup first, so that he is not listed there as well as
            // starting.
            team->remove_from_day_lineup(target_day, player_id);
            team->daily_starting_pitchers[target_day] = player_id;
        } else {
            team->put_in_day_lineup(target_day, target_slot, player_id);
        }
    } else if (on_starter) {
        if (target_day == source_day)
            return PMC_NOTHING;
        // The source day's starter moves; a starter shown there comes back.
        std::swap(team->daily_starting_pitchers[source_day], team->daily_starting_pitchers[target_day]);
    } else if (from_starter) {
        // A starter dropped anywhere but on a starter cell, a lineup row included, leaves his day
        // without one.
        team->daily_starting_pitchers[source_day] = 0;
    } else if (target_day == source_day) {
        team->move_in_day_lineup(source_day, player_id, target_slot);
    } else if (target_day >= 0) {
        // Nothing is taken from the source day, so a player can be carried across several days.
        team->put_in_day_lineup(target_day, target_slot, player_id);
    } else {
        team->remove_from_day_lineup(source_day, player_id);
    }
    mark_area_changed();
    return PMC_NOTHING;
}
