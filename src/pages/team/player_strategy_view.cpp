// player_strategy_view.cpp - the team page's player strategy tab: the team's
// list above, and below it one player's tendencies, pitching limits,
// forced position and roster rules, chosen by dropping him on the lower part.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/strategy_tabs.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/panel_slider.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// Lets the user set one player's strategy in the lower 250 pixels of the page, below the team's
// player list. A drop on that area passes through handle_strategy_player_drop, which stores the
// player's id in strategy_player and marks the area as changed; create_player_strategy_view reads
// the id and fills two grids from that player's fields. Check boxes, lists and number fields
// report through handle_player_strategy_command, while the sliders get the address of the field
// they stand for. Building, commands and drops each test that the user may control the team.
constexpr int STRATEGY_AREA_HEIGHT = 250;
constexpr int PLAYER_STRATEGY_ROWS = 12;

// Ties a slider's texts to a field through a pointer to member, so one table serves whichever
// player is chosen.
struct PLAYER_SLIDER_ROW {
    const char *label, *left, *right;
    int32_t PLAYER::*field;
};

// These five rows fill grid rows 2 to 6 and the next title is fixed at row 7, so another entry
// means moving all rows below it.
const PLAYER_SLIDER_ROW OFFENSIVE_ROWS[] = {
    {"Stealing Bases", "Never", "Frequently", &PLAYER::strategy_stealing},
    {"Base-Running", "Conservative", "Aggressive", &PLAYER::strategy_running},
    {"Hit & Run", "Never", "Frequently", &PLAYER::strategy_hit_run},
    {"Sacrifice Bunt", "Never", "Frequently", &PLAYER::strategy_sac_bunt},
    {"Bunt for Hit", "Never", "Frequently", &PLAYER::strategy_bunt_for_hit},
};
// Two entries take rows 2 and 3 of the right grid; the pitch count title follows at row 4.
const PLAYER_SLIDER_ROW PITCHING_ROWS[] = {
    {"Hook as Starter", "Quick", "Slow", &PLAYER::strategy_hook_start},
    {"Hook as Reliever", "Quick", "Slow", &PLAYER::strategy_hook_relief},
};

const int16_t TITLE_COLUMNS[] = {1};
const int16_t PAIR_COLUMNS[] = {1, 1};
const int16_t SLIDER_COLUMNS[] = {3, -100, 3, -100};

// Like the other row helpers, it sets the column widths itself before writing, so rows of one, two
// and four columns can follow each other in one grid.
void set_title_row(WM_GRID *grid, int row, const std::string &text, const char *style = "GRID_TITLE_LEFT")
{
    grid->set_column_widths(1, TITLE_COLUMNS);
    grid->set_cell_text(0, row, text.c_str(), team_style(style));
}

void set_slider_rows(WM_GRID *grid, int first_row, PLAYER &player, const PLAYER_SLIDER_ROW *rows, int count)
{
    grid->set_column_widths(4, SLIDER_COLUMNS);
    for (int i = 0; i < count; ++i) {
        const int row = first_row + i;
        grid->set_cell_text(0, row, rows[i].label, team_style("PANEL_PROFILE_LABEL"));
        grid->set_cell_text(1, row, rows[i].left, team_style("GRID_ENTRY"));
        // The slider is given the address of the player's own field and the range -5 to 5.
        // handle_player_strategy_command has no case for it.
        auto *slider = new (std::nothrow) PANEL_SLIDER(&(player.*rows[i].field), -5, 5, true);
        if (slider && !grid->set_cell(2, row, slider))
            delete slider;
        grid->set_cell_text(3, row, rows[i].right, team_style("GRID_ENTRY"));
    }
}

// Returns the list only when it sits in the grid, so a caller may fill it after the call as long
// as it tests for null. The label is written either way.
WM_LIST_BOX *set_pair_list(WM_GRID *grid, int row, const char *label, int32_t command, int list_width)
{
    grid->set_column_widths(2, PAIR_COLUMNS);
    grid->set_cell_text(0, row, label, team_style("PANEL_PROFILE_LABEL"));
    WM_LIST_BOX *list = make_lineup_tab_list(command, 0, list_width);
    if (list && !grid->set_cell(1, row, list)) {
        delete list;
        return nullptr;
    }
    return list;
}

// Appears in both grids with the same command and the same field behind it. The items carry 0 and
// 1, which the handler compares with, so their values must not change alone.
WM_LIST_BOX *set_mode_list(WM_GRID *grid, int row, const PLAYER &player, int list_width)
{
    WM_LIST_BOX *list = set_pair_list(grid, row, "Mode", PS_MODE, list_width);
    if (!list)
        return nullptr;
    list->append_item("Adjust to Team Strategy Settings", 0);
    list->append_item("Override Team Strategy Settings", 1);
    list->select_item_by_value(player.strategy_override_team ? 1 : 0, true);
    return list;
}

// Returns null when the box cannot be made or placed, and in the second case deletes it first. The
// caller stores the result as it is.
WM_CHECK_BOX *set_check_row(WM_GRID *grid, int row, const char *caption, int32_t command, bool checked)
{
    grid->set_column_widths(1, TITLE_COLUMNS);
    auto *box = new (std::nothrow) WM_CHECK_BOX(command, page_owner_callback, 0, 0, team_style("DIALOG_CHECK_BOX"),
                                                caption, 0);
    if (!box)
        return nullptr;
    // The state is set before the grid takes the box.
    box->set_checked(checked);
    if (!grid->set_cell(0, row, box)) {
        delete box;
        return nullptr;
    }
    return box;
}

// Shows the stored number as text in a field of the given width; the handler turns typed text back
// into a number and limits it.
WM_TEXT_EDIT *set_number_row(WM_GRID *grid, int row, const char *label, int32_t command, int32_t value,
                             int field_width)
{
    grid->set_column_widths(2, PAIR_COLUMNS);
    grid->set_cell_text(0, row, label, team_style("PANEL_PROFILE_LABEL"));
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, team_style("DIALOG_TEXT_EDIT"), 0, 0,
                                                 field_width, 6, std::to_string(value).c_str(), 0);
    if (edit && !grid->set_cell(1, row, edit)) {
        delete edit;
        return nullptr;
    }
    return edit;
}

}  // namespace

// Forgets the controls without deleting them. Menus and slider arrays are reset too, though the
// player tab fills none of them. strategy_player is left out, so the chosen player survives this
// call.
void TEAM_PAGE::clear_strategy_members()
{
    time_menu = situation_menu = copy_paste_menu = strategy_file_menu = nullptr;
    std::fill(std::begin(strategy_sliders), std::end(strategy_sliders), nullptr);
    std::fill(std::begin(roster_sliders), std::end(roster_sliders), nullptr);
    strategy_drop_area = nullptr;
    strategy_grids[0] = strategy_grids[1] = nullptr;
    std::fill(std::begin(mode_lists), std::end(mode_lists), nullptr);
    forced_position_list = nullptr;
    std::fill(std::begin(strategy_check_boxes), std::end(strategy_check_boxes), nullptr);
    pitch_count_field = bench_days_field = nullptr;
}

void TEAM_PAGE::create_player_strategy_tab()
{
    if (!may_control_team()) {
        create_no_strategy_notice("GRID_DEFAULT_FIXED_TOP");
        return;
    }
    team->get_active_roster(false);
    WM_SCREEN_OBJECT *content = frame->content();
    // Leaves a gap above the lower area: a height of 700 puts the list's edge at 448 and the
    // strategy area at 450. A content lower than the area gives 0 and not a negative edge.
    const int list_bottom = std::max(0, content->height - STRATEGY_AREA_HEIGHT - 2);
    player_list = new PLAYER_LIST_PANEL(0, 0, content->width - 1, list_bottom, PLAYER_LIST_TEAM_PLAYERS, team->players,
                                        team_id, frame, false, 1);
    content->add_child(player_list, true);
    create_player_strategy_view();
}

// Builds only the lower part, from strategy_player. The row numbers are fixed by hand, so each
// title must stay clear of the slider table above it.
void TEAM_PAGE::create_player_strategy_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    const int top = std::max(0, height - STRATEGY_AREA_HEIGHT);
    // Behind the grids, so that their controls stay in reach: a drop is
    // found by its point.
    strategy_drop_area = new (std::nothrow) WM_SCRIPT(team_style("BLANK"), 0, top, width - 1, height - 1, "");
    if (strategy_drop_area)
        content->add_child(strategy_drop_area, true);
    const int half = (width - 2) / 2;
    const int lefts[2] = {0, half + 2};
    for (int side = 0; side < 2; ++side) {
        strategy_grids[side] = create_simple_grid_with_background(
            content, lefts[side], top, lefts[side] + half, height - 1, 1, TITLE_COLUMNS,
            static_cast<int16_t>((height - top) / 20), team_style("GRID_DEFAULT_FIXED_TOP"), team_style("BLANK"));
        // Each grid is tested alone, so one that was made is already in the content when the test
        // below gives up for lack of the other.
        if (strategy_grids[side]) {
            content->add_child(strategy_grids[side], true);
            strategy_grids[side]->maximum_row_count = -1;
        }
    }
    WM_GRID *left = strategy_grids[0], *right = strategy_grids[1];
    if (!left || !right)
        return;
    // Looked up from the id at each build. While no player is found, both halves show only the
    // invitation to drop one.
    PLAYER *player = lineup_tab_player(strategy_player);
    if (!player) {
        for (WM_GRID *grid : strategy_grids)
            set_title_row(grid, 0, "DRAG & DROP a Player here!");
        return;
    }
    const std::string name = player->get_full_name().c_str();
    const int list_width = half / 2 - 4;
    set_title_row(left, 0, tab_title_text("Offensive Strategy Settings for " + name));
    mode_lists[0] = set_mode_list(left, 1, *player, list_width);
    set_slider_rows(left, 2, *player, OFFENSIVE_ROWS, static_cast<int>(std::size(OFFENSIVE_ROWS)));
    set_title_row(left, 7, tab_title_text("Depth Chart Settings"));
    forced_position_list = set_pair_list(left, 8, "Force Start/Use at Position", PS_FORCED_POSITION, list_width);
    // The values added here must agree with the range test in handle_player_strategy_command, or a
    // choice on offer would be refused there. Pitchers get 11 to 13, all others the field
    // positions up to the designated hitter, and 0 stands for none in both cases.
    if (forced_position_list) {
        forced_position_list->append_item("None", 0);
        if (player->position == 1) {
            forced_position_list->append_item("Starting Pitcher", 11);
            forced_position_list->append_item("Reliever", 12);
            forced_position_list->append_item("Closer", 13);
        } else {
            for (int position = FIRST_FIELD_POSITION; position <= DH_POSITION; ++position)
                forced_position_list->append_item(get_position_name(position, true, false).c_str(), position);
        }
        forced_position_list->select_item_by_value(player->strategy_force_position, true);
    }
    set_title_row(left, 9, tab_title_text("Pinch Hit Settings"));
    strategy_check_boxes[0] = set_check_row(left, 10, "Never lift for a Pinch Hitter", PS_NEVER_PINCH_HIT,
                                            player->strategy_never_pinch_hit != 0);
    // The flag behind this box is strategy_no_pinch_if_rested, here and in the handler alike.
    strategy_check_boxes[1] = set_check_row(left, 11, "Never use as Pinch Hitter when tired", PS_NO_PINCH_HIT_IF_TIRED,
                                            player->strategy_no_pinch_if_rested != 0);

    set_title_row(right, 0, tab_title_text("Pitching Strategy Settings for " + name));
    mode_lists[1] = set_mode_list(right, 1, *player, list_width);
    set_slider_rows(right, 2, *player, PITCHING_ROWS, static_cast<int>(std::size(PITCHING_ROWS)));
    set_title_row(right, 4, tab_title_text("Pitch Count Limit (0 = No limit)"));
    pitch_count_field = set_number_row(right, 5, "Enter Limit:", PS_PITCH_COUNT, player->strategy_pitch_count, 60);
    set_title_row(right, 6, tab_title_text("Roster Strategy Settings"));
    strategy_check_boxes[2] =
        set_check_row(right, 7, "Lock to current minor league team (prevent AI promotion/demotion)", PS_LOCK_TO_TEAM,
                      player->strategy_lock_to_team != 0);
    bench_days_field = set_number_row(right, 8, "Bench Player for X Days:", PS_BENCH_DAYS, player->strategy_bench_days, 60);
    set_title_row(right, 9, "(Number includes current day.)", "GRID_ENTRY_SMALL_RIGHT");
}

// Returns true for each of its seven commands, even when nothing is changed, and false for the
// rest, whose code is left untouched. A new command has to be added to the test at the top as well
// as to the switch.
bool TEAM_PAGE::handle_player_strategy_command(WM_SCREEN_OBJECT *source, int32_t command, int *code)
{
    if (command != PS_NO_PINCH_HIT_IF_TIRED && command != PS_NEVER_PINCH_HIT && command != PS_PITCH_COUNT
        && command != PS_MODE && command != PS_BENCH_DAYS && command != PS_FORCED_POSITION && command != PS_LOCK_TO_TEAM)
        return false;
    *code = PMC_NOTHING;
    // The player is looked up again for each command. If he, the team or the right to control it
    // is gone, the command counts as handled but has no effect.
    PLAYER *player = lineup_tab_player(strategy_player);
    if (!team || !player || !may_control_team())
        return true;
    // At most one of these casts gives a pointer. Each case tests the one it needs, so a command
    // from another kind of control changes nothing.
    const auto *check = dynamic_cast<const WM_CHECK_BOX *>(source);
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    switch (command) {
    case PS_NO_PINCH_HIT_IF_TIRED:
    case PS_NEVER_PINCH_HIT:
    case PS_LOCK_TO_TEAM: {
        if (!check)
            return true;
        // A reference to one of three flags, so the single assignment below writes to the player
        // himself.
        uint8_t &flag = command == PS_NO_PINCH_HIT_IF_TIRED ? player->strategy_no_pinch_if_rested
                        : command == PS_NEVER_PINCH_HIT    ? player->strategy_never_pinch_hit
                                                           : player->strategy_lock_to_team;
        flag = check->is_checked() ? 1 : 0;
        return true;
    }
    case PS_PITCH_COUNT:
        // Typed digits count at once; a negative limit means none.
        if (edit)
            player->strategy_pitch_count = std::max(0, team_page_typed_number(edit->get_text()));
        return true;
    case PS_BENCH_DAYS:
        // Limited before the cast, so that the number fits 16 bits: 1200 is stored as 999 and -4
        // as 0.
        if (edit)
            player->strategy_bench_days = static_cast<int16_t>(std::clamp(team_page_typed_number(edit->get_text()), 0, 999));
        return true;
    case PS_MODE:
        if (!list)
            return true;
        player->strategy_override_team = list->get_selected_value() == 1 ? 1 : 0;
        // Both grids' lists show the field.
        mark_area_changed();
        return true;
    // The test at the top leaves only PS_FORCED_POSITION for this branch. A command added there
    // without a case of its own would be read as a position.
    default: {   // the forced position
        if (!list)
            return true;
        const intptr_t position = list->get_selected_value();
        // Checks the value against what the list offers this player: 12 passes for a pitcher and
        // is refused for a fielder. It also keeps the value small enough for the one-byte field.
        const bool offered = position == 0 || (player->position == 1 ? position >= 11 && position <= 13
                                                                     : position >= FIRST_FIELD_POSITION
                                                                           && position <= DH_POSITION);
        if (offered)
            player->strategy_force_position = static_cast<uint8_t>(position);
        // Runs for a refused value as well, when the stored position is unchanged.
        mark_area_changed();
        return true;
    }
    }
}

// Takes drops by their point, not by the control beneath it, so one on a slider or list inside the
// area counts too. A drop elsewhere or without a valid id ends before the permission test and
// shows no message. The result is PMC_NOTHING in each case.
int TEAM_PAGE::handle_strategy_player_drop(int32_t player_id, int drop_x, int drop_y)
{
    if (!team || player_id <= 0 || !strategy_drop_area || !strategy_drop_area->point_in_rect(drop_x, drop_y))
        return PMC_NOTHING;
    if (!may_control_team()) {
        show_help_box(0, area_index, "Information", "You are not allowed to control this team.");
        return PMC_NOTHING;
    }
    // Only the id is kept; the view looks the player up when it is built again. keep_list_view is
    // set before the area is marked as changed.
    strategy_player = player_id;
    keep_list_view = true;
    mark_area_changed();
    return PMC_NOTHING;
}
