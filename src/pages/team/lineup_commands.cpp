// lineup_commands.cpp - what the lineup, depth chart and pitching staff tabs
// ask of the page: their menu entries, lists and fields, the lineup slots'
// position lists, and the players dropped on their cells.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "ai/roster/gm_view.h"
#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/team_page.h"
#include "ui/game/help_box.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Carries out what the user does on the lineup, depth chart and staff tabs by calling the team's
// own methods or writing its stored settings. handle_lineup_command sorts a command id into a
// group, checks control once, then runs that group's branch and reports through code whether the
// page is rebuilt. Slot position lists and drops have their own entry points and mark the area
// changed instead. All of them set keep_list_view when the list should survive the redraw.
constexpr int INCOMPLETE_CHARTS_HELP = 30000036;
constexpr int MAX_START_PERCENTAGE = 100;

// Without a loaded world the traditional way is assumed; build_lineup receives the answer as its
// second argument.
bool lineup_selection_is_traditional()
{
    const DATABASE *database = app_state.database;
    return !database || !database->world || database->world->lineup_selection == 1;
}

// Gives 0 for a null source or one that is not a list box. Callers clamp or store that value, so
// for a "Starts" list it means "Never".
intptr_t lineup_list_selection(WM_SCREEN_OBJECT *source)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    return list ? list->get_selected_value() : 0;
}

// The kinds a command works on: one, or all four.
struct KIND_RANGE {
    // Both ends are inclusive; a single kind has first equal to last.
    int first, last;
};

}  // namespace

// Returns false only for a command outside these tabs, leaving code untouched so that the caller
// can try elsewhere. True means the command was dealt with, even if it was refused or changed
// nothing.
bool TEAM_PAGE::handle_lineup_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra, int *code)
{
    const bool ask_lineup = (command >= LC_ASK_MANAGER_FOR_LINEUP && command < LC_ASK_MANAGER_FOR_LINEUP + 4)
                            || (command >= LC_ASK_BENCH_COACH_FOR_LINEUP && command < LC_ASK_BENCH_COACH_FOR_LINEUP + 4)
                            || command == LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS
                            || command == LC_ASK_MANAGER_FOR_ALL_LINEUPS;
    const bool ask_chart = (command >= LC_ASK_MANAGER_FOR_CHART && command < LC_ASK_MANAGER_FOR_CHART + 4)
                           || (command >= LC_ASK_BENCH_COACH_FOR_CHART && command < LC_ASK_BENCH_COACH_FOR_CHART + 4)
                           || command == LC_ASK_MANAGER_FOR_ALL_CHARTS || command == LC_ASK_BENCH_COACH_FOR_ALL_CHARTS;
    const bool clear = (command >= LC_CLEAR_LINEUP && command <= LC_CLEAR_ALL_LINEUPS)
                       || (command >= LC_CLEAR_DEPTH_CHART && command <= LC_CLEAR_ALL_DEPTH_CHARTS);
    const bool staff = command == LC_ASK_MANAGER_FOR_STAFF || command == LC_ASK_BENCH_COACH_FOR_STAFF
                       || command == LC_CLEAR_PITCHING_STAFF || (command >= LC_ROTATION_SIZE && command <= LC_NEXT_STARTER)
                       || command == LC_SPOT_STARTER_PERCENTAGE;
    const bool clipboard = command == LC_COPY_LINEUP || command == LC_PASTE_LINEUP || command == LC_COPY_DEPTH_CHART
                           || command == LC_PASTE_DEPTH_CHART;
    const bool generate = command == LC_GENERATE_DEPTH_CHART || command == LC_GENERATE_ALL_DEPTH_CHARTS;
    // Ids 302 to 310, one for each position from 2 to 10.
    const bool starts = command >= LC_STARTS + FIRST_FIELD_POSITION && command <= LC_STARTS + DH_POSITION;
    if (!ask_lineup && !ask_chart && !clear && !staff && !clipboard && !generate && !starts)
        return false;
    *code = PMC_NOTHING;
    // The menus are only built with control, the lists and fields always:
    // without control nothing changes.
    if (!team || !may_control_team())
        return true;
    // The manager's ids all lie below 90 except 410, which is named separately. The result matters
    // only to the two "ask" branches; the others ignore it.
    const bool by_manager = command < LC_CLEAR_LINEUP || command == LC_ASK_MANAGER_FOR_ALL_LINEUPS;
    const int32_t coach = by_manager ? team->manager : team->bench_coach;
    // Must run before the team picks players, so that the choice rests on the values as this staff
    // member sees them.
    auto values_seen_by = [this](int32_t staff_id) {
        team->get_active_roster(false);
        compute_values_seen_by(staff_id, nullptr, team);
    };
    // Decodes a kind from its distance to the group's base: with base 90, command 92 gives 2..2,
    // while the "all" command 95 gives 0..3.
    auto kinds_of = [command](int32_t single_base, int32_t all_command) {
        return command == all_command ? KIND_RANGE{0, 3} : KIND_RANGE{command - single_base, command - single_base};
    };
    // The default for the branches below. Those that only store a typed or listed value take it
    // back, so the page is not rebuilt under the control in use.
    keep_list_view = true;
    *code = PMC_REBUILD_PAGE;
    if (ask_lineup) {
        // The "all" ids differ between manager and bench coach, so the range is worked out here;
        // 102 less the base 100 gives kind 2.
        const bool all = command == LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS || command == LC_ASK_MANAGER_FOR_ALL_LINEUPS;
        const int32_t base = by_manager ? LC_ASK_MANAGER_FOR_LINEUP : LC_ASK_BENCH_COACH_FOR_LINEUP;
        const KIND_RANGE kinds = all ? KIND_RANGE{0, 3} : KIND_RANGE{command - base, command - base};
        values_seen_by(coach);
        bool all_filled = true;
        // build_lineup stands left of && on purpose: the other way round, one failed kind would
        // stop the remaining ones from being built.
        for (int kind = kinds.first; kind <= kinds.last; ++kind)
            all_filled = team->build_lineup(kind, lineup_selection_is_traditional()) && all_filled;
        // Asked once after the loop, so four incomplete kinds still bring up a single box.
        if (!all_filled)
            show_help_box(INCOMPLETE_CHARTS_HELP, area_index, "Attention!",
                          all ? "Could not fill the lineups properly because the depth charts are not complete!"
                              : "Could not fill the lineup properly because the depth charts are not complete!");
        return true;
    }
    if (ask_chart) {
        const KIND_RANGE kinds = by_manager ? kinds_of(LC_ASK_MANAGER_FOR_CHART, LC_ASK_MANAGER_FOR_ALL_CHARTS)
                                            : kinds_of(LC_ASK_BENCH_COACH_FOR_CHART, LC_ASK_BENCH_COACH_FOR_ALL_CHARTS);
        values_seen_by(coach);
        // Lineups are filled from the depth charts, so the charts are computed in a first pass and
        // the lineups built in a second.
        for (int kind = kinds.first; kind <= kinds.last; ++kind)
            team->compute_best_lineup(kind, false, nullptr, nullptr);
        for (int kind = kinds.first; kind <= kinds.last; ++kind)
            team->build_lineup(kind, lineup_selection_is_traditional());
        return true;
    }
    if (generate) {
        // Here the kind comes in extra, not in the command id, and is clamped to 0..3 before it is
        // used as an index.
        const KIND_RANGE kinds = command == LC_GENERATE_ALL_DEPTH_CHARTS
                                     ? KIND_RANGE{0, 3}
                                     : KIND_RANGE{static_cast<int>(std::clamp<intptr_t>(extra, 0, 3)),
                                                  static_cast<int>(std::clamp<intptr_t>(extra, 0, 3))};
        values_seen_by(team->bench_coach);
        // Passes true where the "ask" branch passes false, and leaves the lineups as they are.
        for (int kind = kinds.first; kind <= kinds.last; ++kind)
            team->compute_best_lineup(kind, true, nullptr, nullptr);
        return true;
    }
    if (clear) {
        // Lineup ids (90 to 95) lie below the chart ids (from 110), so one comparison tells the
        // two groups apart.
        if (command <= LC_CLEAR_ALL_LINEUPS) {
            const KIND_RANGE kinds = kinds_of(LC_CLEAR_LINEUP, LC_CLEAR_ALL_LINEUPS);
            for (int kind = kinds.first; kind <= kinds.last; ++kind)
                team->clear_lineup(kind);
        } else {
            const KIND_RANGE kinds = kinds_of(LC_CLEAR_DEPTH_CHART, LC_CLEAR_ALL_DEPTH_CHARTS);
            for (int kind = kinds.first; kind <= kinds.last; ++kind)
                team->clear_depth_chart(kind);
        }
        return true;
    }
    if (clipboard) {
        // extra indexes the team's arrays directly, so an out-of-range kind is dropped, and the
        // rebuild with it.
        if (extra < 0 || extra >= LINEUP_KINDS) {
            *code = PMC_NOTHING;
            return true;
        }
        const auto kind = static_cast<size_t>(extra);
        // The clipboard belongs to the team and does not record the kind it came from, so a lineup
        // copied from kind 0 can be pasted into kind 3. Lineups and charts have separate buffers
        // and flags. A paste before any copy matches no branch and changes nothing.
        if (command == LC_COPY_LINEUP) {
            std::copy(std::begin(team->lineups[kind]), std::end(team->lineups[kind]), team->lineup_clipboard);
            team->lineup_clipboard_valid = 1;
        } else if (command == LC_PASTE_LINEUP && team->lineup_clipboard_valid) {
            std::copy(std::begin(team->lineup_clipboard), std::end(team->lineup_clipboard), team->lineups[kind]);
        } else if (command == LC_COPY_DEPTH_CHART) {
            std::copy(std::begin(team->depth_chart[kind]), std::end(team->depth_chart[kind]),
                      team->depth_chart_clipboard);
            team->depth_chart_clipboard_valid = 1;
        } else if (command == LC_PASTE_DEPTH_CHART && team->depth_chart_clipboard_valid) {
            std::copy(std::begin(team->depth_chart_clipboard), std::end(team->depth_chart_clipboard),
                      team->depth_chart[kind]);
        }
        return true;
    }
    if (starts) {
        // Stored as chosen, without a rebuild.
        keep_list_view = false;
        *code = PMC_NOTHING;
        // The command names position and sub but not the kind, which is read from the open tab:
        // ids 12..15 and 18..21 both map to 0..3, so tab 20 is kind 2.
        const int32_t tab = frame ? frame->get_selected_item_id() : 0;
        const int kind = tab >= 12 && tab <= 15 ? tab - 12 : tab >= 18 && tab <= 21 ? tab - 18 : -1;
        if (kind < 0 || extra < 0 || extra > 2)
            return true;
        // extra is the sub, 0 to 2; the position comes back out of the command, as in 306 - 300 =
        // 6.
        team->depth_chart[kind][command - LC_STARTS].backups[extra].starts =
            static_cast<int16_t>(lineup_list_selection(source));
        return true;
    }
    PITCHING_STAFF &pitching = team->pitching_staff;
    switch (command) {
    case LC_ASK_MANAGER_FOR_STAFF:
    case LC_ASK_BENCH_COACH_FOR_STAFF:
        // The values are computed first because the automatic staff is picked right after.
        values_seen_by(command == LC_ASK_MANAGER_FOR_STAFF ? team->manager : team->bench_coach);
        team->set_auto_pitching_staff();
        return true;
    case LC_CLEAR_PITCHING_STAFF:
        team->clear_pitching_staff();
        return true;
    case LC_ROTATION_SIZE:
        // The lower bound also catches the 0 that lineup_list_selection gives for a source that is
        // no list, so the stored size stays within 1..6.
        pitching.rotation_size = static_cast<uint8_t>(std::clamp<intptr_t>(lineup_list_selection(source), 1, 6));
        return true;
    case LC_ROTATION_MODE:
        pitching.rotation_mode = static_cast<uint8_t>(std::clamp<intptr_t>(lineup_list_selection(source), 0, 2));
        return true;
    case LC_NEXT_STARTER:
        // Counts from 1, like the rotation size; it is not compared with the current size here.
        pitching.next_starter = static_cast<uint8_t>(std::clamp<intptr_t>(lineup_list_selection(source), 1, 6));
        return true;
    // Only LC_SPOT_STARTER_PERCENTAGE gets here: the other groups have returned and the remaining
    // staff commands have their own case.
    default: {   // the spot starter's share of starts
        keep_list_view = false;
        *code = PMC_NOTHING;
        const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
        if (!edit || extra < 0 || extra > 1)
            return true;
        // Clamped as a 32-bit number before the cast to uint8_t; otherwise a typed 300 would wrap
        // to 44.
        const int32_t typed = team_page_typed_number(edit->get_text());
        pitching.spot_starters[extra].start_percentage =
            static_cast<uint8_t>(std::clamp(typed, 0, MAX_START_PERCENTAGE));
        // After a typed 150 the field differs from the stored 100, so the area is marked changed.
        // A number up to the maximum needs no redraw.
        if (typed > MAX_START_PERCENTAGE)
            mark_area_changed();
        return true;
    }
    }
}

// extra packs kind and slot as kind * 10 + slot + 1: 23 means kind 2, slot index 2. Kind needs no
// test against negatives, since a negative extra leaves a remainder of 0 or less and so fails the
// slot test.
int TEAM_PAGE::set_lineup_slot_position(WM_SCREEN_OBJECT *source, intptr_t extra)
{
    const int kind = static_cast<int>(extra / 10);
    const int slot = static_cast<int>(extra % 10) - 1;
    if (!team || !may_control_team() || kind >= LINEUP_KINDS || slot < 0 || slot >= LINEUP_SPOTS)
        return PMC_NOTHING;
    const int32_t player_id = team->lineups[kind][slot].player_id;
    // An id of 0 marks an empty slot with nobody to give a position to; the area is still marked
    // changed.
    if (player_id != 0)
        team->set_lineup_position(kind, static_cast<int>(lineup_list_selection(source)), player_id);
    keep_list_view = true;
    mark_area_changed();
    return PMC_NOTHING;
}

namespace {

// Where a drop landed among the page's cells.
struct LINEUP_DROP_SPOT {
    // Defaults mean "not hit". Roles count from 1, so 0 can stand for no staff row, while slots
    // and kinds need -1.
    int lineup_kind = -1, slot = -1;       // a lineup slot
    int chart_kind = -1, position = -1;    // a depth chart cell
    int column = -1;                       // 0 starter, 1..3 the subs
    int staff_role = 0, staff_slot = -1;   // a staff row
};

}  // namespace

// Works by pointer identity: the target and the dragged button are looked up among the cells the
// page has stored, and the pair of places decides which team method is called. The stored cells
// must therefore be those of the view on screen. Refused or meaningless drops return before the
// area is marked changed.
int TEAM_PAGE::handle_lineup_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t)
{
    const int32_t tab = frame ? frame->get_selected_item_id() : 0;
    // The depth chart tabs take no drop.
    if (!team || (tab >= 18 && tab <= 21) || player_id <= 0)
        return PMC_NOTHING;
    if (!may_control_team()) {
        show_help_box(0, area_index, "Information", "You are not allowed to control this team.");
        return PMC_NOTHING;
    }
    LINEUP_DROP_SPOT spot;
    // The test for target keeps a null target from matching cells that are themselves null and so
    // counting as a hit.
    for (int kind = 0; target && kind < LINEUP_TAB_KINDS; ++kind) {
        for (int slot = 0; slot < LINEUP_TAB_SLOTS; ++slot)
            if (lineup_cells[kind][slot] == target) {
                spot.lineup_kind = kind;
                spot.slot = slot;
            }
        for (int position = 0; position < DEPTH_CHART_POSITIONS; ++position)
            for (int column = 0; column < 4; ++column)
                if (depth_chart_cells[kind][position][column] == target) {
                    spot.chart_kind = kind;
                    spot.position = position;
                    spot.column = column;
                }
    }
    for (int role = 1; target && role <= 6; ++role)
        for (int slot = 0; slot < STAFF_MAX_ROTATION; ++slot)
            if (staff_cells[role][slot] == target) {
                spot.staff_role = role;
                spot.staff_slot = slot;
            }
    // Where the dragged name came from: one of the view's own cells, or
    // else the team's list.
    int source_kind = -1, source_position = -1, source_role = 0, source_slot = -1;
    // For a lineup source only the kind is kept, because the team's move and remove methods find
    // the player by id. For a chart source only the position is kept; its kind follows from the
    // open tab.
    for (int kind = 0; button && kind < LINEUP_TAB_KINDS; ++kind) {
        for (int slot = 0; slot < LINEUP_TAB_SLOTS; ++slot)
            if (lineup_cells[kind][slot] == button)
                source_kind = kind;
        for (int position = 0; position < DEPTH_CHART_POSITIONS; ++position)
            for (WM_SCREEN_OBJECT *cell : depth_chart_cells[kind][position])
                if (cell == button)
                    source_position = position;
    }
    for (int role = 1; button && role <= 6; ++role)
        for (int slot = 0; slot < STAFF_MAX_ROTATION; ++slot)
            if (staff_cells[role][slot] == button) {
                source_role = role;
                source_slot = slot;
            }
    // False for a name dragged from the team's list, which is then added without being taken from
    // anywhere.
    const bool from_view = source_kind >= 0 || source_position >= 0 || source_role > 0;
    // Only tabs 12..15 give a kind here; elsewhere it stays -1, which rules out the chart branch
    // below.
    const int shown_kind = tab >= 12 && tab <= 15 ? tab - 12 : -1;
    keep_list_view = true;
    // Tab 11 handles staff rows alone. A name from the list fills the row it lands on, a pitcher
    // dropped off the rows leaves his group, and one dropped on another row goes through the swap.
    if (tab == 11) {
        if (!from_view) {
            if (spot.staff_role == 0)
                return PMC_NOTHING;
            team->put_in_staff_slot(spot.staff_role, spot.staff_slot, player_id);
        } else if (source_role == 0) {
            return PMC_NOTHING;
        } else if (spot.staff_role == 0) {
            team->remove_from_staff_group(source_role, player_id);
        } else {
            // A row with a pitcher swaps with him; an empty one takes him.
            team->swap_staff_slots(spot.staff_role, spot.staff_slot, source_role, source_slot, player_id);
        }
        mark_area_changed();
        return PMC_NOTHING;
    }
    if (!from_view) {
        // A miss returns here, so nothing is marked changed.
        if (spot.lineup_kind >= 0)
            team->put_in_lineup(spot.lineup_kind, spot.slot, player_id);
        else if (spot.chart_kind >= 0)
            team->put_in_depth_chart(spot.chart_kind, spot.position, player_id, spot.column);
        else
            return PMC_NOTHING;
    } else if (source_kind >= 0) {
        // Within the same kind the player moves to the new slot. Dropped on another kind's lineup
        // or on a chart he is added there, with no call to remove him here; dropped anywhere else,
        // a null target included, he is taken out.
        if (spot.lineup_kind == source_kind)
            team->move_in_lineup(source_kind, player_id, spot.slot);
        else if (spot.lineup_kind >= 0)
            team->put_in_lineup(spot.lineup_kind, spot.slot, player_id);
        else if (spot.chart_kind >= 0)
            team->put_in_depth_chart(spot.chart_kind, spot.position, player_id, spot.column);
        else
            team->remove_from_lineup(source_kind, player_id);
    } else if (source_position >= 0 && shown_kind >= 0) {
        // Same pattern for a chart source, except that a cell of a different kind's chart counts
        // as outside and removes him from the shown one.
        if (spot.chart_kind == shown_kind)
            team->swap_depth_chart_slots(shown_kind, spot.position, source_position, player_id, spot.column);
        else if (spot.lineup_kind >= 0)
            team->put_in_lineup(spot.lineup_kind, spot.slot, player_id);
        else
            team->remove_from_depth_chart(shown_kind, source_position, player_id, true);
    } else {
        // Reached by a staff cell as source outside tab 11, or a chart cell on a tab that shows no
        // kind.
        return PMC_NOTHING;
    }
    mark_area_changed();
    return PMC_NOTHING;
}

// Reads leading digits and stops at the first other character: "45%" gives 45, and null, empty or
// non-numeric text gives 0. The clamp matters where long is wider than 32 bits, since the plain
// cast could turn a huge number into a small or negative one.
int32_t team_page_typed_number(const char *text)
{
    const long value = std::strtol(text ? text : "", nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}
