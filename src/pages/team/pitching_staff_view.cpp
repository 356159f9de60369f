// pitching_staff_view.cpp - the team page's "Pitching" tab: the rotation with
// its settings, the spot starters with their share of starts, and the
// bullpen's roles, each pitcher with his season's line.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Lays out and fills the strip at the foot of the team page that shows who fills each pitching
// role. TEAM_PAGE::create_pitching_staff_view makes the action menu first, for users who may
// control the team, then builds six role grids through one lambda, with a settings grid among
// them. Small helpers turn a role and slot into a place inside team->pitching_staff, and a column
// heading into a figure from the pitcher's season totals. The name cells are kept in staff_cells
// by role and slot. The staff is only read here; the controls carry LC_ command codes.
constexpr int PITCHING_TAB_STRIP_HEIGHT = 226;
// Row height and grid edges depend on each other: the rotation needs 20 + 6 * 18 = 128 of its 148
// pixels, a four-man role 20 + 4 * 18 = 92 of 96 or 104.
constexpr int PITCHING_TAB_ROW_HEIGHT = 18;
// Taller than the rows, so that the skin's bold headings are not cut.
constexpr int PITCHING_TAB_HEADING_HEIGHT = 20;
// With the heading this makes 20 + 3 * 17 = 71 pixels, and the settings grid has 75 between top +
// 150 and bottom.
constexpr int PITCHING_TAB_SETTINGS_ROW_HEIGHT = 17;   // three fit below the heading
constexpr int PITCHING_TAB_CLOSER_ROW_STEP = 20;   // what the blank rows are counted in

// The statistics a role's rows show after the name.
enum class PITCHING_TAB_COLUMNS { ROTATION, SPOT_STARTERS, RELIEVERS, CLOSERS };

// One value describes a whole role grid to build_role. The slot count must stay within the staff
// array that pitching_tab_slot picks for the role, because no index is checked there.
struct PITCHING_TAB_GRID {
    // Serves as the first index of staff_cells too, so a new role code must fit that array.
    int role;   // the drag source code, PITCHING_STAFF_ROLE
    const char *title;
    int slots;
    PITCHING_TAB_COLUMNS columns;
};

// Hands out a static array, so the pointer stays valid after the return, and writes its length to
// count. The headings fill the columns from the fourth on. build_role asks for 3 + count columns,
// so the widths array of the same kind needs as many entries: seven for the rotation's four
// headings.
const char *const *pitching_tab_statistic_headings(PITCHING_TAB_COLUMNS columns, int *count)
{
    static const char *const rotation[] = {"GS", "W", "L", "ERA"};
    static const char *const relievers[] = {"W", "L", "ERA"};
    static const char *const closers[] = {"SV", "K/9", "ERA"};
    switch (columns) {
    case PITCHING_TAB_COLUMNS::ROTATION:
        *count = 4;
        return rotation;
    case PITCHING_TAB_COLUMNS::RELIEVERS:
        *count = 3;
        return relievers;
    case PITCHING_TAB_COLUMNS::CLOSERS:
        *count = 3;
        return closers;
    // Spot starters show an editable share instead of figures. The null result goes with a count
    // of 0, so the loops over the headings never read it.
    case PITCHING_TAB_COLUMNS::SPOT_STARTERS:
        break;
    }
    *count = 0;
    return nullptr;
}

// Maps a role and a zero-based slot to the player id inside the staff. The result points into the
// staff itself, so writing through it would change the team.
int32_t *pitching_tab_slot(PITCHING_STAFF &staff, int role, int slot)
{
    switch (role) {
    case STAFF_GROUP_ROTATION:
        return &staff.rotation[slot];
    // A spot starter is a record with a share of starts beside the id, so this case points at a
    // member and not at the array element.
    case STAFF_GROUP_SPOT_STARTER:
        return &staff.spot_starters[slot].player_id;
    case STAFF_GROUP_MOPUP:
        return &staff.mopup_relievers[slot];
    case STAFF_GROUP_MIDDLE:
        return &staff.middle_relievers[slot];
    case STAFF_GROUP_SETUP:
        return &staff.setup_relievers[slot];
    // Closers have no case of their own, so a role code not named above lands here as well. A new
    // role needs its own case.
    default:
        return &staff.closers[slot];
    }
}

// Picks the figure by the heading's text, so the strings compared here must match those in
// pitching_tab_statistic_headings letter for letter.
std::string pitching_tab_statistic_text(const PITCHING_STATS &line, const char *heading)
{
    const std::string name = heading;
    if (name == "GS")
        return std::to_string(line.gs);
    if (name == "W")
        return std::to_string(line.w);
    if (name == "L")
        return std::to_string(line.l);
    if (name == "SV")
        return std::to_string(line.s);
    // Whatever was not matched above is printed with two decimals, and only K/9 is told apart from
    // ERA. A heading added without a branch would show the earned run average under its title.
    return double_to_string(name == "K/9" ? line.k9 : line.era, 2).c_str();
}

// The grid takes the list over only when set_cell succeeds; otherwise the list is deleted here.
// Callers therefore fill it and select its item beforehand and leave it alone afterwards. A null
// list still gets its label.
void set_pitching_tab_list_cell(WM_GRID *grid, int row, const char *label, WM_LIST_BOX *list)
{
    set_lineup_text_cell(grid, 0, row, label, "PANEL_PROFILE_LABEL");
    if (list && !grid->set_cell(1, row, list))
        delete list;
}

}  // namespace

void TEAM_PAGE::create_pitching_staff_view()
{
    const bool in_control = may_control_team();
    const DATABASE *database = app_state.database;
    if (in_control) {
        action_menu = make_lineup_holder_menu(
            "Action", "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
        add_lineup_menu_item(action_menu, "Ask Bench Coach for Staff ", LC_ASK_BENCH_COACH_FOR_STAFF, 0, false);
        // Needs both a manager, meaning an id above 0, and a world that uses coaches.
        if (team->manager > 0 && database->world && database->world->use_coaches)
            add_lineup_menu_item(action_menu, "Ask Manager for Staff ", LC_ASK_MANAGER_FOR_STAFF, 0, false);
        add_lineup_menu_item(action_menu, "Clear Pitching Staff", LC_CLEAR_PITCHING_STAFF, 0, true);
        // A refused menu still belongs to this method. The member is reset too, so that it does
        // not keep pointing at the deleted menu.
        if (!frame->add_holder_button(action_menu)) {
            delete action_menu;
            action_menu = nullptr;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int bottom = content->height - 1;
    // bottom is the last pixel row, hence the + 1: a content height of 700 gives bottom 699 and
    // top 474.
    const int top = bottom + 1 - PITCHING_TAB_STRIP_HEIGHT;
    // The left column is 45 pixels wider than the other two. A content width of 1000 gives 996 / 3
    // - 15 = 317, so the columns run from 0 to 362, 364 to 681 and 683 to 1000.
    const int unit = (content->width - 4) / 3 - 15;
    PITCHING_STAFF &staff = team->pitching_staff;

    auto add_grid = [&](int left, int grid_top, int right, int grid_bottom, int column_count, const int16_t *widths,
                        const char *style) {
        WM_GRID *grid = create_grid_with_background(content, left, grid_top, right, grid_bottom, PITCHING_TAB_HEADING_HEIGHT,
                                                    column_count, widths, team_style(style),
                                                    team_style("TABLE_SCROLLBAR"));
        // Overwritten by each call, the settings grid's included, so at the end it holds the
        // result of the last one, the closers' grid.
        staff_grid = grid;
        return grid;
    };
    auto build_role = [&](const PITCHING_TAB_GRID &role, int left, int grid_top, int right, int grid_bottom) {
        static const int16_t rotation_widths[] = {1, 1, 6, 1, 1, 1, 2};
        static const int16_t spot_widths[] = {1, 1, 8, 2};
        static const int16_t reliever_widths[] = {1, 1, 6, 1, 1, 2};
        static const int16_t closer_widths[] = {1, 1, 5, 1, 2, 2};
        const int16_t *widths = role.columns == PITCHING_TAB_COLUMNS::ROTATION        ? rotation_widths
                                : role.columns == PITCHING_TAB_COLUMNS::SPOT_STARTERS ? spot_widths
                                : role.columns == PITCHING_TAB_COLUMNS::CLOSERS       ? closer_widths
                                                                               : reliever_widths;
        int statistic_count = 0;
        const char *const *statistics = pitching_tab_statistic_headings(role.columns, &statistic_count);
        // The share column is not among the headings, so 3 + 0 would leave the spot starters one
        // column short.
        const int column_count = role.columns == PITCHING_TAB_COLUMNS::SPOT_STARTERS ? 4 : 3 + statistic_count;
        WM_GRID *grid = add_grid(left, grid_top, right, grid_bottom, column_count, widths, "GRID_LINEUP");
        if (!grid)
            return;
        set_lineup_text_cell(grid, 0, 0, "#", "GRID_TITLE");
        set_lineup_text_cell(grid, 1, 0, "T", "GRID_TITLE");
        grid->set_cell_text(2, 0, upper_case_text(role.title).c_str(), team_style("GRID_TITLE_LEFT"));
        if (role.columns == PITCHING_TAB_COLUMNS::SPOT_STARTERS)
            set_lineup_text_cell(grid, 3, 0, "PCT", "GRID_TITLE");
        for (int i = 0; i < statistic_count; ++i)
            grid->set_cell_text(3 + i, 0, statistics[i], team_style("GRID_TITLE_SMALL_RIGHT"));
        grid->set_row_height(PITCHING_TAB_ROW_HEIGHT);
        for (int slot = 0; slot < role.slots; ++slot) {
            const int row = slot + 1;
            // next_starter counts from 1 and slot from 0: a value of 3 marks slot 2. Without the
            // role test the third man of the middle and setup relievers would be marked as well.
            const bool is_next = role.role == STAFF_GROUP_ROTATION && staff.next_starter == slot + 1;
            set_lineup_text_cell(grid, 0, row, std::to_string(slot + 1), is_next ? "GRID_TITLE" : "GRID_ENTRY");
            PLAYER *pitcher = lineup_tab_player(*pitching_tab_slot(staff, role.role, slot));
            // An empty slot keeps its row, and its name cell is stored in staff_cells just as a
            // filled one is.
            if (!pitcher) {
                set_empty_lineup_cell(grid, 1, row, "GRID_ENTRY");
                staff_cells[role.role][slot] = set_empty_lineup_cell(grid, 2, row, "GRID_ENTRY");
                if (role.columns == PITCHING_TAB_COLUMNS::SPOT_STARTERS)
                    set_empty_lineup_cell(grid, 3, row, "GRID_ENTRY");
                for (int i = 0; i < statistic_count; ++i)
                    set_empty_lineup_cell(grid, 3 + i, row, "GRID_ENTRY_RIGHT");
                continue;
            }
            // Has to run before the statistic cells are written, since they read the
            // pitching_totals it works out for this team's league and sub-league.
            pitcher->calc_season_pitching_stats(team->league_id, 0, 0, SPLIT_OVERALL, team->sub_league_id);
            set_lineup_text_cell(grid, 1, row, get_bats_text(pitcher->throws, false).c_str(), "GRID_ENTRY");
            staff_cells[role.role][slot] = set_dragged_player_cell(grid, 2, row, *pitcher,
                                                                   pitcher->get_full_name().c_str(),
                                                                   "GRID_ENTRY_BUTTON", role.role);
            if (role.columns == PITCHING_TAB_COLUMNS::SPOT_STARTERS) {
                // Both share fields send the same command, so the slot goes along as the last
                // argument.
                auto *percentage = new (std::nothrow) WM_TEXT_EDIT(
                    LC_SPOT_STARTER_PERCENTAGE, page_owner_callback, team_style("DIALOG_TEXT_EDIT"), 0, 0, 40, 3,
                    std::to_string(staff.spot_starters[slot].start_percentage).c_str(), slot);
                if (percentage) {
                    percentage->notify_on_change = true;
                    // A user without control still sees the share, in a field that is read-only
                    // and disabled.
                    percentage->read_only = !in_control;
                    if (!in_control)
                        percentage->set_enabled(false);
                    if (!grid->set_cell(3, row, percentage))
                        delete percentage;
                }
            }
            for (int i = 0; i < statistic_count; ++i)
                grid->set_cell_text(3 + i, row, pitching_tab_statistic_text(pitcher->pitching_totals, statistics[i]).c_str(),
                                    team_style("GRID_ENTRY_RIGHT"));
        }
        if (role.columns == PITCHING_TAB_COLUMNS::CLOSERS) {
            // The rows that fit below the closers, rounded half away from zero.
            const int fitting = (2 * (bottom + 1 - (top + 106)) + PITCHING_TAB_CLOSER_ROW_STEP) / (2 * PITCHING_TAB_CLOSER_ROW_STEP);
            for (int row = 3; row < fitting - 2; ++row)
                fill_grid_row_with_blank_cells(grid, row);
        }
        content->add_child(grid, true);
    };

    build_role({STAFF_GROUP_ROTATION, "Starting Rotation", 6, PITCHING_TAB_COLUMNS::ROTATION}, 0, top, unit + 45, top + 148);
    // The grid starts with one column for its heading and changes to two for the rows below, so
    // the widths must be set after the title.
    if (WM_GRID *settings = add_grid(0, top + 150, unit + 45, bottom, 1, nullptr, "GRID_DEFAULT_ONLY_USED")) {
        settings->set_cell_text(0, 0, upper_case_text("Rotation Settings").c_str(), team_style("GRID_TITLE_LEFT"));
        static const int16_t widths[] = {3, 7};
        settings->set_column_widths(2, widths);
        settings->set_row_height(PITCHING_TAB_SETTINGS_ROW_HEIGHT);
        const int list_width = std::max(40, unit / 2);
        WM_LIST_BOX *size = make_lineup_tab_list(LC_ROTATION_SIZE, 0, list_width);
        if (size) {
            for (int n = 1; n <= STAFF_MAX_ROTATION; ++n)
                size->append_item((std::to_string(n) + "-Man Rotation").c_str(), n);
            size->select_item_by_value(staff.rotation_size, true);
        }
        set_pitching_tab_list_cell(settings, 1, "Rotation Size", size);
        WM_LIST_BOX *next = make_lineup_tab_list(LC_NEXT_STARTER, 0, list_width);
        if (next) {
            // Only spots of the current rotation are offered, and the cap holds spot - 1 down if
            // the stored size is larger. A spot without a pitcher shows its bare number, and a
            // size of 0 leaves the list without items.
            for (int spot = 1; spot <= std::min<int>(staff.rotation_size, STAFF_MAX_ROTATION); ++spot) {
                std::string caption = std::to_string(spot);
                if (const PLAYER *pitcher = lineup_tab_player(staff.rotation[spot - 1]))
                    caption += std::string(" - ") + pitcher->get_initial_and_last_name().c_str();
                next->append_item(caption.c_str(), spot);
            }
            next->select_item_by_value(staff.next_starter, true);
        }
        set_pitching_tab_list_cell(settings, 2, "Next Starter", next);
        WM_LIST_BOX *mode = make_lineup_tab_list(LC_ROTATION_MODE, 0, list_width);
        if (mode) {
            mode->append_item("Strict Order", ROTATION_MODE_STRICT);
            mode->append_item("Strict, on occasion highest rested", ROTATION_MODE_STRICT_OCCASIONALLY_RESTED);
            mode->append_item("Always start highest rested", ROTATION_MODE_HIGHEST_RESTED);
            mode->select_item_by_value(staff.rotation_mode, true);
        }
        set_pitching_tab_list_cell(settings, 3, "Rotation Mode", mode);
        content->add_child(settings, true);
    }
    // The middle column stacks three grids and the right one two; their edges are offsets from the
    // same top, so a change in one height moves its neighbour's edge too.
    build_role({STAFF_GROUP_SPOT_STARTER, "Spot Starters", 2, PITCHING_TAB_COLUMNS::SPOT_STARTERS}, unit + 47, top,
               2 * unit + 47, top + 64);
    build_role({STAFF_GROUP_MIDDLE, "Middle Reliever", 4, PITCHING_TAB_COLUMNS::RELIEVERS}, unit + 47, top + 66,
               2 * unit + 47, top + 162);
    build_role({STAFF_GROUP_MOPUP, "Mop-Up Reliever", 2, PITCHING_TAB_COLUMNS::RELIEVERS}, unit + 47, top + 162,
               2 * unit + 47, bottom);
    build_role({STAFF_GROUP_SETUP, "Setup Reliever", 4, PITCHING_TAB_COLUMNS::RELIEVERS}, 2 * unit + 49, top, 3 * unit + 49,
               top + 104);
    build_role({STAFF_GROUP_CLOSER, "Closer", 2, PITCHING_TAB_COLUMNS::CLOSERS}, 2 * unit + 49, top + 106, 3 * unit + 49,
               bottom);
}
