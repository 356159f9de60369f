// lineup_view.cpp - the team page's four lineup tabs and their overview: the
// batting order with each slot's position list, the same situation's depth
// chart beside it, and the "Action" and "Clear" menus.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int LINEUP_STRIP_HEIGHT = 226;   // the grids' strip along the bottom edge
// Taller than the Parts' 18, so that the skin's bold headings are not cut.
constexpr int LINEUP_TAB_HEADING_HEIGHT = 20;
constexpr int LINEUP_TAB_ROW_HEIGHT = 22;
constexpr const char *LINEUP_MENU_FAILURE =
    "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu";

// The strip is anchored to the bottom of the content. With a content height of 700, bottom is 699
// and the top is 699 + 1 - 226 = 474, so the strip covers rows 474 to 699 inclusive. The grid
// joins the content before it is returned, and a null result means that nothing was added, which
// both callers test for.
WM_GRID *add_lineup_grid(WM_SCREEN_OBJECT *content, int left, int right, int column_count, const int16_t *widths)
{
    const int bottom = content->height - 1;
    WM_GRID *grid = create_grid_with_background(content, left, bottom + 1 - LINEUP_STRIP_HEIGHT, right, bottom,
                                                LINEUP_TAB_HEADING_HEIGHT, column_count, widths,
                                                team_style("GRID_LINEUP"), team_style("TABLE_SCROLLBAR"));
    if (grid)
        content->add_child(grid, true);
    return grid;
}

// True when the team has a positive manager id and the world plays with coaches. The tests run
// left to right, so a missing database or world ends them before use_coaches is read.
bool coaching_system_manager(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    return team.manager > 0 && database && database->world && database->world->use_coaches != 0;
}

}  // namespace

// Forgets the widget pointers without deleting anything, so it must not be relied on to free
// widgets. action_menu and player_list are not touched here.
void TEAM_PAGE::clear_lineup_members()
{
    clear_menu = nullptr;
    staff_grid = nullptr;
    std::fill(std::begin(lineup_grids), std::end(lineup_grids), nullptr);
    std::fill(std::begin(depth_chart_grids), std::end(depth_chart_grids), nullptr);
    // The two- and three-dimensional arrays are filled as one flat run. The element count comes
    // from sizeof of the whole array over sizeof of one element, so it follows a change of
    // dimensions, but it needs the members to stay real arrays and not become pointers.
    std::fill(&lineup_cells[0][0], &lineup_cells[0][0] + sizeof lineup_cells / sizeof lineup_cells[0][0], nullptr);
    std::fill(&depth_chart_cells[0][0][0],
              &depth_chart_cells[0][0][0] + sizeof depth_chart_cells / sizeof depth_chart_cells[0][0][0], nullptr);
    std::fill(&staff_cells[0][0], &staff_cells[0][0] + sizeof staff_cells / sizeof staff_cells[0][0], nullptr);
}

// Builds one tab in two stages: first the view that belongs to the tab number, then the player
// list that fills the space above the strip. Tab 11 is the pitching staff, 16 the overview of all
// lineups and 18 upwards the holder area menus; any other number falls through to a single lineup.
void TEAM_PAGE::create_lineup_tab(int32_t tab)
{
    // The roster call comes before both stages, because create_lineup_view walks team->players to
    // reset the lineup marks and the list panel below is handed the same array.
    team->get_active_roster(false);
    // A rebuild after a command or drop keeps the filter the user chose.
    if (!keep_list_view) {
        team_page_settings.team_list_position_filter = tab == 11 ? 1 : 14;
        // Copied from the line above so that the page's settings and the list's settings hold the
        // same filter before the panel is constructed.
        player_list_settings.position_filter = team_page_settings.team_list_position_filter;
    }
    if (tab == 11)
        create_pitching_staff_view();
    else if (tab == 16)
        create_lineups_overview_view();
    else if (tab >= 18)
        create_additional_holder_area_menus();
    else
        create_lineup_view();
    WM_SCREEN_OBJECT *content = frame->content();
    // Ends the list just above the strip. A content height of 700 gives 700 - 226 - 2 = 472, while
    // the strip starts at 474, leaving one free row. Content shorter than the strip is held at 0
    // instead of going negative.
    const int list_bottom = std::max(0, content->height - LINEUP_STRIP_HEIGHT - 2);
    // Constructed after the view, so the in_lineup marks the lineup views set on the players are
    // already in place by now.
    player_list = new PLAYER_LIST_PANEL(0, 0, content->width - 1, list_bottom, PLAYER_LIST_TEAM_PLAYERS, team->players,
                                        team_id, frame, false, tab == 11 ? 2 : 1);
    content->add_child(player_list, true);
}

// Builds the drop-down for one batting slot, with "-" as value 0 followed by the field positions,
// each carrying its position number as value. The caller owns the result until a grid cell accepts
// it, and gets null when the allocation fails.
WM_SCREEN_OBJECT *TEAM_PAGE::create_lineup_position_list(int kind, int slot, int position, bool with_dh)
{
    // The number 10 * kind + slot + 1 tells the lists apart in the callback: kind 2, slot 3 gives
    // 24. It stays unique as long as a lineup has no more than ten slots, since slot 9 of kind 0
    // gives 10 and slot 0 of kind 1 gives 11. The page's own address is handed over too, so the
    // page has to outlive the list.
    auto *list = new (std::nothrow) WM_LIST_BOX(
        team_style("DIALOG_LIST_BOX_ITEM"), team_style("DIALOG_LIST_BOX_POPUP"), team_style("DIALOG_LIST_BOX_READOUT"),
        0, 0, 59, 17, handle_callback, reinterpret_cast<intptr_t>(this), 10 * kind + slot + 1,
        team_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), team_style("DIALOG_LIST_BOX_SCROLL_UP"),
        team_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    if (!list)
        return nullptr;
    list->append_item("-", 0);
    // Without the designated hitter the loop stops one position earlier, which relies on
    // DH_POSITION directly following the last fielding position.
    for (int p = FIRST_FIELD_POSITION; p <= (with_dh ? DH_POSITION : DH_POSITION - 1); ++p)
        list->append_item(get_position_name(p, false, false).c_str(), p);
    // A position the list does not offer leaves it on no item.
    list->select_item_by_value(position, true);
    return list;
}

// Builds the tab of a single lineup: the two menus for a user who may control the team, the
// batting order in the left quarter, and the depth chart of the same kind in the rest. The lineup
// is read straight from team->lineups, so a change there shows after the next build.
void TEAM_PAGE::create_lineup_view()
{
    // The tab ids count up from 12, so id 14 is kind 2. The clamp keeps kind a valid index into
    // the lineup arrays even when some other item is selected.
    const int kind = std::clamp(frame->get_selected_item_id() - 12, 0, LINEUP_TAB_KINDS - 1);
    const std::string kind_text = lineup_kind_text(kind);
    if (may_control_team()) {
        action_menu = make_lineup_holder_menu("Action", LINEUP_MENU_FAILURE);
        add_lineup_menu_item(action_menu, "Copy lineup", LC_COPY_LINEUP, kind, false);
        // Both paste items also pass the team's matching clipboard flag, lineup or depth chart,
        // whereas the copy items leave that argument at its default.
        add_lineup_menu_item(action_menu, "Paste lineup", LC_PASTE_LINEUP, kind, false, team->lineup_clipboard_valid);
        add_lineup_menu_item(action_menu, "Copy depth chart", LC_COPY_DEPTH_CHART, kind, true);
        add_lineup_menu_item(action_menu, "Paste depth chart", LC_PASTE_DEPTH_CHART, kind, false,
                             team->depth_chart_clipboard_valid);
        add_lineup_menu_item(action_menu, "Generate depth chart " + kind_text + " based on this lineup",
                             LC_GENERATE_DEPTH_CHART, kind, true);
        // There are two ways of naming the lineup here. Copy, paste and generate send a fixed
        // command with kind as its argument, while the items for one lineup from here on add kind
        // to the command itself and send 0. Each such LC_ base therefore needs LINEUP_TAB_KINDS
        // consecutive ids reserved for it: kind 2 sends base + 2.
        add_lineup_menu_item(action_menu, "Ask bench coach for this depth chart & lineup " + kind_text,
                             LC_ASK_BENCH_COACH_FOR_CHART + kind, 0, true);
        add_lineup_menu_item(action_menu, "Ask bench coach for all depth charts & lineups",
                             LC_ASK_BENCH_COACH_FOR_ALL_CHARTS, 0, false);
        add_lineup_menu_item(action_menu, "Ask bench coach for Lineup " + kind_text,
                             LC_ASK_BENCH_COACH_FOR_LINEUP + kind, 0, false);
        add_lineup_menu_item(action_menu, "Ask bench coach for all lineups", LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS, 0,
                             false);
        if (coaching_system_manager(*team)) {
            add_lineup_menu_item(action_menu, "Ask manager for this depth chart & lineup " + kind_text,
                                 LC_ASK_MANAGER_FOR_CHART + kind, 0, true);
            add_lineup_menu_item(action_menu, "Ask manager for all depth charts & lineups",
                                 LC_ASK_MANAGER_FOR_ALL_CHARTS, 0, false);
            add_lineup_menu_item(action_menu, "Ask manager for lineup " + kind_text, LC_ASK_MANAGER_FOR_LINEUP + kind,
                                 0, false);
            add_lineup_menu_item(action_menu, "Ask manager for all lineups", LC_ASK_MANAGER_FOR_ALL_LINEUPS, 0, false);
        }
        // A menu the frame does not accept still belongs to this page, so it is deleted, and the
        // member is reset so that no later code follows a dangling pointer. The Clear menu below
        // is handled alike.
        if (!frame->add_holder_button(action_menu)) {
            delete action_menu;
            action_menu = nullptr;
        }
        clear_menu = make_lineup_holder_menu("Clear", LINEUP_MENU_FAILURE);
        add_lineup_menu_item(clear_menu, "Clear all Lineups", LC_CLEAR_ALL_LINEUPS, 0, false);
        add_lineup_menu_item(clear_menu, "Clear all Depth Charts", LC_CLEAR_ALL_DEPTH_CHARTS, 0, false);
        add_lineup_menu_item(clear_menu, "Clear Lineup " + kind_text, LC_CLEAR_LINEUP + kind, 0, true);
        add_lineup_menu_item(clear_menu, "Clear Depth Chart " + kind_text, LC_CLEAR_DEPTH_CHART + kind, 0, false);
        if (!frame->add_holder_button(clear_menu)) {
            delete clear_menu;
            clear_menu = nullptr;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width;
    static const int16_t lineup_widths[] = {-25, -25, 1, -60};
    // The batting order gets a quarter of the width. At a width of 1001 it ends at 1000 / 4 = 250,
    // and the depth chart runs from 258 to 1000.
    const int lineup_right = (width - 1) / 4;
    WM_GRID *grid = add_lineup_grid(content, 0, lineup_right, 4, lineup_widths);
    // Without the grid there is nothing to put the lineup in, and the depth chart is left out as
    // well. Menus added above stay in the frame.
    if (!grid)
        return;
    lineup_grids[kind] = grid;
    const char *title_style = lineup_title_style(width);
    set_lineup_text_cell(grid, 0, 0, "#", title_style);
    set_lineup_text_cell(grid, 1, 0, "B", title_style);
    set_lineup_text_cell(grid, 2, 0, std::string("Lineup ") + lineup_kind_heading(kind), title_style);
    set_lineup_text_cell(grid, 3, 0, "Position", title_style);
    grid->set_row_height(LINEUP_TAB_ROW_HEIGHT);
    // Every mark is cleared before the slots set theirs. Otherwise a player marked by another
    // lineup's tab, or since taken out of this one, would still count as being in the lineup.
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (auto *listed = team->players.get_as<PLAYER>(i))
            listed->in_lineup = 0;
    for (int slot = 0; slot < LINEUP_TAB_SLOTS; ++slot) {
        // Row 0 holds the headings, so slot 0 sits in row 1 and is numbered 1.
        const int row = slot + 1;
        const LINEUP_SPOT &spot = team->lineups[kind][slot];
        set_lineup_text_cell(grid, 0, row, std::to_string(slot + 1), "GRID_ENTRY_BLUE");
        PLAYER *player = lineup_tab_player(spot.player_id);
        // An empty slot still gets all of its cells, and its name cell is recorded in lineup_cells
        // just like an occupied one. There is no position list, since there is no player to give a
        // position to.
        if (!player) {
            set_empty_lineup_cell(grid, 1, row, "GRID_ENTRY_BLUE");
            lineup_cells[kind][slot] = set_empty_lineup_cell(grid, 2, row, "GRID_ENTRY_BLUE");
            set_empty_lineup_cell(grid, 3, row, "GRID_ENTRY_BLUE");
            continue;
        }
        player->in_lineup = 1;
        set_lineup_text_cell(grid, 1, row, get_bats_text(player->bats, false).c_str(), "GRID_ENTRY_BLUE");
        lineup_cells[kind][slot] = set_dragged_player_cell(grid, 2, row, *player, player->get_full_name().c_str(),
                                                           "GRID_ENTRY_BUTTON_BLUE", kind + 1);
        // Kinds 0 and 1 offer no designated hitter, kinds 2 and 3 do. The list is deleted here if
        // the grid refuses it; once accepted it must not be deleted here.
        if (WM_SCREEN_OBJECT *list = create_lineup_position_list(kind, slot, spot.position, kind > 1);
            list && !grid->set_cell(3, row, list))
            delete list;
    }
    create_depth_chart_grid(kind, lineup_right + 8, width - 1);
}

// Shows all lineups side by side, without depth charts. There is no separate Clear menu, so the
// clear commands for lineups sit at the end of the Action menu. The cells are filled as in
// create_lineup_view, but with plainer styles and narrower headings.
void TEAM_PAGE::create_lineups_overview_view()
{
    if (may_control_team()) {
        action_menu = make_lineup_holder_menu("Action", LINEUP_MENU_FAILURE);
        add_lineup_menu_item(action_menu, "Generate Depth Charts based on these Lineups", LC_GENERATE_ALL_DEPTH_CHARTS,
                             0, false);
        // The ids are built as base + kind, the same ones the single lineup tabs send, so one
        // command handler can serve both places.
        for (int kind = 0; kind < LINEUP_TAB_KINDS; ++kind)
            add_lineup_menu_item(action_menu, std::string("Ask Bench Coach for Lineup ") + lineup_kind_text(kind),
                                 LC_ASK_BENCH_COACH_FOR_LINEUP + kind, 0, kind == 0);
        add_lineup_menu_item(action_menu, "Ask Bench Coach for all Lineups", LC_ASK_BENCH_COACH_FOR_ALL_LINEUPS, 0,
                             false);
        add_lineup_menu_item(action_menu, "Ask Bench Coach for all Depth Charts & Lineups",
                             LC_ASK_BENCH_COACH_FOR_ALL_CHARTS, 0, false);
        if (coaching_system_manager(*team)) {
            for (int kind = 0; kind < LINEUP_TAB_KINDS; ++kind)
                add_lineup_menu_item(action_menu, std::string("Ask Manager for Lineup ") + lineup_kind_text(kind),
                                     LC_ASK_MANAGER_FOR_LINEUP + kind, 0, kind == 0);
            add_lineup_menu_item(action_menu, "Ask Manager for all Lineups", LC_ASK_MANAGER_FOR_ALL_LINEUPS, 0, false);
            add_lineup_menu_item(action_menu, "Ask Manager for all Depth Charts & Lineups",
                                 LC_ASK_MANAGER_FOR_ALL_CHARTS, 0, false);
        }
        for (int kind = 0; kind < LINEUP_TAB_KINDS; ++kind)
            add_lineup_menu_item(action_menu, std::string("Clear Lineup ") + lineup_kind_text(kind),
                                 LC_CLEAR_LINEUP + kind, 0, kind == 0);
        add_lineup_menu_item(action_menu, "Clear all Lineups", LC_CLEAR_ALL_LINEUPS, 0, false);
        if (!frame->add_holder_button(action_menu)) {
            delete action_menu;
            action_menu = nullptr;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    // The 6 pixels are the three gaps of 2 between four grids. A width of 1208 gives 1202 / 4 =
    // 300, so the grids start at 0, 302, 604 and 906.
    const int grid_width = (content->width - 6) / 4;
    static const int16_t widths[] = {1, 1, 7, 3};
    for (int kind = 0; kind < LINEUP_TAB_KINDS; ++kind) {
        const int left = kind * (grid_width + 2);
        WM_GRID *grid = add_lineup_grid(content, left, left + grid_width, 4, widths);
        // A grid that could not be made costs its own lineup and no other; the remaining kinds are
        // still built.
        if (!grid)
            continue;
        lineup_grids[kind] = grid;
        set_lineup_text_cell(grid, 0, 0, "#", "GRID_TITLE_SMALL");
        set_lineup_text_cell(grid, 1, 0, "B", "GRID_TITLE_SMALL");
        set_lineup_text_cell(grid, 2, 0, std::string("Lineup ") + lineup_kind_text(kind), "GRID_TITLE_SMALL");
        set_lineup_text_cell(grid, 3, 0, "POS", "GRID_TITLE_SMALL");
        grid->set_row_height(LINEUP_TAB_ROW_HEIGHT);
        for (int slot = 0; slot < LINEUP_TAB_SLOTS; ++slot) {
            const int row = slot + 1;
            const LINEUP_SPOT &spot = team->lineups[kind][slot];
            set_lineup_text_cell(grid, 0, row, std::to_string(slot + 1), "PANEL_PROFILE_LABEL");
            PLAYER *player = lineup_tab_player(spot.player_id);
            if (!player) {
                set_empty_lineup_cell(grid, 1, row, "GRID_ENTRY");
                lineup_cells[kind][slot] = set_empty_lineup_cell(grid, 2, row, "GRID_ENTRY");
                set_empty_lineup_cell(grid, 3, row, "GRID_ENTRY");
                continue;
            }
            player->in_lineup = 1;
            set_lineup_text_cell(grid, 1, row, get_bats_text(player->bats, false).c_str(), "GRID_ENTRY");
            lineup_cells[kind][slot] = set_dragged_player_cell(grid, 2, row, *player, player->get_full_name().c_str(),
                                                               "GRID_ENTRY_BUTTON", kind + 1);
            // Lists of all kinds live on the page at once here, which is where the kind part of
            // their number matters: slot 0 is number 1 in the first grid and 31 in the fourth.
            if (WM_SCREEN_OBJECT *list = create_lineup_position_list(kind, slot, spot.position, kind > 1);
                list && !grid->set_cell(3, row, list))
                delete list;
        }
    }
}
