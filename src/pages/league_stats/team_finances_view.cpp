// team_finances_view.cpp - one sub-league's teams, division by division in
// standings order, with their payroll, budget and room, market, fans,
// ticket price and attendance; in an online league only a commissioner
// sees them.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "pages/team/finance_display.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The negative entries are pixel widths: the name column's -130 is negated into a least width of
// 130, fitted to the names, and negated back before the grid is made.
const int16_t TEAM_FINANCES_WIDTHS[11] = {-24, -130, 2, 2, 2, 2, 2, 2, 1, 2, 2};
// The table starts one pixel below NOTICE_BOTTOM, which leaves the strip above it free for the
// sub-league menu.
constexpr int TEAM_FINANCES_TOP = 28;
constexpr int NOTICE_BOTTOM = 27;

// The notice is a grid of one row and one column in the strip where the menu would otherwise
// stand. The view returns right after adding it, so neither menu nor table is built beside it.
void add_confidential_notice(WM_SCREEN_OBJECT *content)
{
    const int16_t widths[1] = {1};
    // Tall enough for one row of the title style.
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, NOTICE_BOTTOM, 1, widths, 1,
                                                       skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->set_cell_text(0, 0, "This screen has confidential info and is not available in online leagues.",
                        skin_style_set("GRID_TITLE_LEFT"));
    content->add_child(grid, true);
}

// Access is open unless an online league is known to be loaded: a null database, a null world and
// an unset online_league all give true. Only past those tests does the answer depend on the active
// manager being a commissioner.
bool may_see_finances()
{
    const DATABASE *database = app_state.database;
    if (!database || !database->world || !database->world->online_league)
        return true;
    return active_manager_is_commissioner(*database);
}

// Fills all 11 columns of a division's heading row. Columns 2 to 8 take the fixed headings and 9
// and 10 the attendance years, so season_year 2030 gives "Att. 2030" and then "Att. 2029". The
// order has to match the cells in set_finances_team_row.
void set_finances_title_row(WM_GRID *grid, int row, const SUB_LEAGUE &sub_league, const DIVISION &division,
                            int32_t season_year)
{
    const char *const headings[7] = {"Payroll",     "Budget",       "Proj. Room", "Market Size",
                                     "Fan Loyalty", "Fan Interest", "Ticket"};
    grid->set_cell_text(0, row, "", skin_style_set("GRID_TITLE_SMALL_RIGHT"));
    const std::string title = std::string(sub_league.abbr.c_str()) + " " + division.name.c_str();
    grid->set_cell_text(1, row, title.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    for (int c = 0; c < 7; ++c)
        grid->set_cell_text(2 + c, row, headings[c], skin_style_set("GRID_TITLE_SMALL_RIGHT"));
    grid->set_cell_text(9, row, ("Att. " + std::to_string(season_year)).c_str(),
                        skin_style_set("GRID_TITLE_SMALL_RIGHT"));
    grid->set_cell_text(10, row, ("Att. " + std::to_string(season_year - 1)).c_str(),
                        skin_style_set("GRID_TITLE_SMALL_RIGHT"));
}

// Columns 0 and 1 hold the logo and the team link; the nine cells then fill columns 2 to 10 in the
// order of the headings.
void set_finances_team_row(WM_GRID *grid, int row, TEAM &team)
{
    const DATABASE *database = app_state.database;
    set_logo_cell(grid, 0, row, team);
    set_team_link_cell(grid, 1, row, team, team.name.c_str());
    const TEAM_FINANCES &money = team.finances;
    // The room cell brings its own style along with its text, unlike the other money cells, which
    // use the plain right-aligned entry style.
    const FINANCE_CELL room = signed_money_cell(team.get_remaining_budget());
    const int interest = finance_fan_interest(team);
    // The text member is a std::string, so each c_str() taken from a temporary is copied here
    // before that temporary goes away. A plain pointer would dangle by the time the loop below
    // reads it.
    const struct {
        std::string text;
        const char *style;
    } cells[9] = {
        {finance_money_text(team.get_payroll()), "GRID_ENTRY_RIGHT"},
        {finance_money_text(money.budget), "GRID_ENTRY_RIGHT"},
        {room.text, room.style},
        {get_magnitude_text(money.market).c_str(), finance_value_class(money.market)},
        {get_loyalty_text(money.fan_loyalty).c_str(), finance_value_class(money.fan_loyalty)},
        {std::to_string(interest), finance_value_class(static_cast<int>(round_money(interest / 10.0)))},
        {database ? database->format_money_decimal(money.ticket_price).c_str() : "", "GRID_ENTRY_RIGHT"},
        {get_number_with_commas(money.attendance).c_str(), "GRID_ENTRY_RIGHT"},
        {get_number_with_commas(team.last_finances.attendance).c_str(), "GRID_ENTRY_RIGHT"},
    };
    for (int c = 0; c < 9; ++c)
        grid->set_cell_text(2 + c, row, cells[c].text.c_str(), skin_style_set(cells[c].style));
}

}  // namespace

// Maps a value to a style name in bands two wide. The tests run upward, so each one relies on
// those before it having failed: 2 or less is very low, 3 and 4 are low, 5 and 6 medium, 7 and 8
// high, and 9 or more very high.
const char *finance_value_class(int value)
{
    if (value <= 2)
        return "GRID_ENTRY_VERY_LOW_VALUE";
    if (value <= 4)
        return "GRID_ENTRY_LOW_VALUE";
    if (value <= 6)
        return "GRID_ENTRY_MEDIUM_VALUE";
    if (value <= 8)
        return "GRID_ENTRY_HIGH_VALUE";
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

// The modifier can push the sum past either end, so it is clamped: 95 with a modifier of 10 gives
// 100, and 3 with -8 gives 1. The row code divides the result by 10 to bring it onto the scale of
// finance_value_class, so 73 is rounded from 7.3.
int finance_fan_interest(const TEAM &team)
{
    return std::clamp(team.finances.fan_interest + team.finances.fan_modifier, 1, 100);
}

void LEAGUE_STATS_PAGE::create_team_finances_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_team_finances_view - invalid league id");
    WM_SCREEN_OBJECT *content = panel_frame->content();
    // Tested before the menu and the table are made, so a manager without access gets the notice
    // alone.
    if (!may_see_finances()) {
        add_confidential_notice(content);
        return;
    }
    add_sub_league_menu(*this, *league);
    const int32_t shown = team_views_sub_league(*league);
    // The shared widths are const, so a local copy takes the fitted name column.
    int16_t widths[11];
    std::copy(std::begin(TEAM_FINANCES_WIDTHS), std::end(TEAM_FINANCES_WIDTHS), widths);
    widths[1] = static_cast<int16_t>(-team_name_column_width(*league, shown, -TEAM_FINANCES_WIDTHS[1]));
    WM_GRID *grid = create_simple_grid_with_background(
        content, 0, TEAM_FINANCES_TOP, content->width - 1, content->height - 1, 11, widths,
        static_cast<int16_t>((content->height - 1) / 24), skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
        skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    int row = 0;
    // A missing sub-league leaves the grid without rows, and a missing division uses up none. The
    // one row counter runs on through titles and teams, so the next division starts right below
    // the last team.
    if (const SUB_LEAGUE *sub_league = league->get_sub_league(shown))
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            if (!division)
                continue;
            set_finances_title_row(grid, row++, *sub_league, *division, league->season_year);
            for (TEAM *team : division_teams_in_standings_order(*league, shown, d))
                set_finances_team_row(grid, row++, *team);
        }
    content->add_child(grid, true);
}
