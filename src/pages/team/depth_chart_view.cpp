// depth_chart_view.cpp - the depth charts: the one beside a lineup on the
// lineup tabs, and the depth chart tabs with their own menu, where every
// substitute has a "Starts" list.
#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "utilities/game_value_text.h"

namespace {

// Both charts take a strip of this height at the bottom of the content area: the top edge is
// bottom + 1 - 226, which makes the strip exactly 226 high with both edges included.
constexpr int CHART_STRIP_HEIGHT = 226;
// Taller than the Parts' 18, so that the skin's bold headings are not cut.
constexpr int CHART_HEADING_HEIGHT = 20;
// Used for the player rows of the lineup tab chart only; its heading row has its own height.
constexpr int CHART_ROW_HEIGHT = 22;
constexpr int SHOWN_SUBS = 3;   // sub 3 is kept, never shown

// The starts list of a sub in its cell; the cell stays empty without one.
void set_starts_cell(WM_GRID *grid, int column, int row, int position, int sub, int16_t code)
{
    // If the grid refuses the list box, nothing else holds it, so it is deleted here. Once
    // set_cell succeeds it must not be deleted by this function.
    WM_LIST_BOX *list = make_starts_list(position, sub, code);
    if (list && !grid->set_cell(column, row, list))
        delete list;
}

}  // namespace

// Draws the compact chart beside a lineup, one row per field position, between the given left and
// right edges. It keeps the grid and the player cells in the page's arrays by kind and position.
// Unlike the full chart, it shows the third substitute as a defensive replacement without a starts
// list.
void TEAM_PAGE::create_depth_chart_grid(int kind, int left, int right)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int bottom = content->height - 1;
    // Seven entries for the seven columns passed below; the headings array and the loop bound of 7
    // have to change along with it.
    static const int16_t widths[] = {-35, 3, 3, 4, 3, 4, 3};
    WM_GRID *grid = create_grid_with_background(content, left, bottom + 1 - CHART_STRIP_HEIGHT, right, bottom,
                                                CHART_HEADING_HEIGHT, 7, widths, team_style("GRID_LINEUP"),
                                                team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    depth_chart_grids[kind] = grid;
    const char *const headings[] = {"POS",       "Depth Starter", "Utility 1",     "Starts",
                                    "Utility 2", "Starts",        "Defensive Sub."};
    for (int column = 0; column < 7; ++column)
        set_lineup_text_cell(grid, column, 0, headings[column], lineup_title_style(content->width));
    // Called after the headings are filled, so that they keep the height given at creation and the
    // rows that follow get the larger one.
    grid->set_row_height(CHART_ROW_HEIGHT);
    for (int position = FIRST_FIELD_POSITION; position <= last_chart_position(kind); ++position) {
        // Row 0 holds the headings, so each position sits one row above its own number: position 2
        // goes to row 1, position 9 to row 8.
        const int row = position - 1;
        const DEPTH_CHART_ENTRY &entry = team->depth_chart[kind][position];
        // Slot 0 is the starter and slots 1 to 3 are substitutes 0 to 2. Both chart builders fill
        // the slots in this order, and an empty place gets its blank cell stored as well.
        WM_SCREEN_OBJECT **cells = depth_chart_cells[kind][position];
        set_lineup_text_cell(grid, 0, row, get_position_name(position, false, false).c_str(), "GRID_ENTRY_CYAN");
        if (PLAYER *starter = lineup_tab_player(entry.starter)) {
            // Marks the player as used, as is done for every player placed in either chart.
            starter->in_lineup = 1;
            cells[0] = set_dragged_player_cell(grid, 1, row, *starter, starter->get_initial_and_last_name().c_str(),
                                               "GRID_ENTRY_BUTTON_CYAN", position);
        } else {
            cells[0] = set_empty_lineup_cell(grid, 1, row, "GRID_ENTRY_CYAN");
        }
        for (int sub = 0; sub < 2; ++sub) {
            // Each utility player takes a pair of columns, himself and his starts: sub 0 uses 2
            // and 3, sub 1 uses 4 and 5.
            const int column = 2 + 2 * sub;
            if (PLAYER *utility = lineup_tab_player(entry.backups[sub].player_id)) {
                utility->in_lineup = 1;
                cells[1 + sub] = set_dragged_player_cell(grid, column, row, *utility,
                                                         utility->get_initial_and_last_name().c_str(),
                                                         "GRID_ENTRY_BUTTON_CYAN", position);
                set_starts_cell(grid, column + 1, row, position, sub, entry.backups[sub].starts);
            } else {
                // Without a player the starts column gets an empty cell too, since there is nobody
                // to choose a starts value for. Only the player's place is stored in cells.
                cells[1 + sub] = set_empty_lineup_cell(grid, column, row, "GRID_ENTRY_CYAN");
                set_empty_lineup_cell(grid, column + 1, row, "GRID_ENTRY_CYAN");
            }
        }
        // Substitute 2 sits outside the loop because he has a single column, 6, and the red style.
        if (PLAYER *defensive = lineup_tab_player(entry.backups[2].player_id)) {
            defensive->in_lineup = 1;
            cells[3] = set_dragged_player_cell(grid, 6, row, *defensive, defensive->get_initial_and_last_name().c_str(),
                                               "GRID_ENTRY_BUTTON_RED", position);
        } else {
            cells[3] = set_empty_lineup_cell(grid, 6, row, "GRID_ENTRY_RED");
        }
    }
}

// Builds the action menu and the full chart for the depth chart tab that is selected. The menu
// appears only for someone who may control the team; the chart is drawn either way.
void TEAM_PAGE::create_additional_holder_area_menus()
{
    // The selected item's id less 18 is the chart kind, so 18 gives kind 0 and 20 gives kind 2.
    // The clamp keeps any other id within the bounds of the arrays indexed by kind.
    const int kind = std::clamp(frame->get_selected_item_id() - 18, 0, LINEUP_TAB_KINDS - 1);
    const std::string kind_text = lineup_kind_text(kind);
    if (may_control_team()) {
        action_menu = make_lineup_holder_menu(
            "Action", "TEAM_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
        // The kind is added to the command code, so each command needs a run of LINEUP_TAB_KINDS
        // consecutive codes; another command's code inside that run would be mistaken for it.
        add_lineup_menu_item(action_menu, "Ask Bench Coach for Depth Chart " + kind_text,
                             LC_ASK_BENCH_COACH_FOR_CHART + kind, 0, false);
        add_lineup_menu_item(action_menu, "Ask Bench Coach for all Depth Charts", LC_ASK_BENCH_COACH_FOR_ALL_CHARTS, 0,
                             false);
        const DATABASE *database = app_state.database;
        // The manager's entries need both a manager on the team and a world that uses coaches.
        if (team->manager > 0 && database->world && database->world->use_coaches) {
            add_lineup_menu_item(action_menu, "Ask Manager for Depth Chart " + kind_text,
                                 LC_ASK_MANAGER_FOR_CHART + kind, 0, true);
            add_lineup_menu_item(action_menu, "Ask Manager for all Depth Charts", LC_ASK_MANAGER_FOR_ALL_CHARTS, 0,
                                 false);
        }
        add_lineup_menu_item(action_menu, "Clear Depth Chart " + kind_text, LC_CLEAR_DEPTH_CHART + kind, 0, true);
        add_lineup_menu_item(action_menu, "Clear all Depth Charts", LC_CLEAR_ALL_DEPTH_CHARTS, 0, false);
        // A menu the frame does not accept is deleted, and the pointer is cleared so that the page
        // does not keep a dangling one.
        if (!frame->add_holder_button(action_menu)) {
            delete action_menu;
            action_menu = nullptr;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int bottom = content->height - 1;
    const int last = last_chart_position(kind);
    static const int16_t widths[] = {3, 4, 4, 4, 4, 4, 4, 4};
    // last also serves as the row count: the last position stands in row last - 1, and with the
    // heading in row 0 that makes last rows. A last position of 10 gives rows 0 to 9.
    WM_GRID *grid = create_simple_grid_with_background(content, 0, bottom + 1 - CHART_STRIP_HEIGHT, content->width - 1,
                                                       bottom, 8, widths, static_cast<int16_t>(last),
                                                       team_style("GRID_DEFAULT_ONLY_USED"),
                                                       team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    depth_chart_grids[kind] = grid;
    grid->set_cell_text(0, 0, "Position", team_style("GRID_TITLE_LEFT"));
    const char *const headings[] = {"Starter", "Substitute 1", "Starts", "Substitute 2", "Starts",
                                    "Substitute 3", "Starts"};
    // Column 0 has its heading already, so heading i belongs to column i + 1.
    for (int column = 1; column < 8; ++column)
        set_lineup_text_cell(grid, column, 0, headings[column - 1], "GRID_TITLE");
    for (int position = FIRST_FIELD_POSITION; position <= last; ++position) {
        const int row = position - 1;
        const DEPTH_CHART_ENTRY &entry = team->depth_chart[kind][position];
        WM_SCREEN_OBJECT **cells = depth_chart_cells[kind][position];
        grid->set_cell_text(0, row, (std::string(get_position_name(position, true, false).c_str()) + " ").c_str(),
                            team_style("PANEL_PROFILE_LABEL"));
        if (PLAYER *starter = lineup_tab_player(entry.starter)) {
            starter->in_lineup = 1;
            cells[0] = set_dragged_player_cell(grid, 1, row, *starter, starter->get_full_name().c_str(),
                                               "GRID_ENTRY_BUTTON", position);
        } else {
            cells[0] = set_empty_lineup_cell(grid, 1, row, "GRID_ENTRY");
        }
        // All three shown substitutes have a starts list here: sub 2 uses columns 6 and 7, the
        // last of the eight. Raising SHOWN_SUBS would need more widths and headings, and room in
        // cells.
        for (int sub = 0; sub < SHOWN_SUBS; ++sub) {
            const int column = 2 + 2 * sub;
            if (PLAYER *player = lineup_tab_player(entry.backups[sub].player_id)) {
                player->in_lineup = 1;
                cells[1 + sub] = set_dragged_player_cell(grid, column, row, *player, player->get_full_name().c_str(),
                                                         "GRID_ENTRY_BUTTON", position);
                set_starts_cell(grid, column + 1, row, position, sub, entry.backups[sub].starts);
            } else {
                cells[1 + sub] = set_empty_lineup_cell(grid, column, row, "GRID_ENTRY");
                set_empty_lineup_cell(grid, column + 1, row, "GRID_ENTRY");
            }
        }
    }
    content->add_child(grid, true);
}
