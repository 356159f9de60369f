// team_tables.cpp - the frame the team batting, pitching, fielding and
// finance views share: the sub-league shown, its menu, and the table of its
// divisions' teams in standings order with a TOTAL row.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Leaves the strip above the table free for the menus, which the views place at the top of the
// content.
constexpr int TEAM_TABLE_TOP = 28;

// The caller's headings array starts at column 2, hence c - 2; it must hold column_count - 2
// entries.
void set_team_table_title_row(WM_GRID *grid, int row, const SUB_LEAGUE &sub_league, const DIVISION &division,
                              int column_count, const char *const *headings)
{
    grid->set_cell_text(0, row, "", skin_style_set("GRID_TITLE_SMALL_RIGHT"));
    const std::string title = std::string(sub_league.abbr.c_str()) + " " + division.name.c_str();
    grid->set_cell_text(1, row, title.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    for (int c = 2; c < column_count; ++c)
        use_narrow_gaps(grid->set_cell_text(c, row, headings[c - 2], skin_style_set("GRID_TITLE_SMALL_RIGHT")));
}

// Value 0 goes to column 2. The loop stops at whichever ends first, the values or the columns, so
// surplus texts are dropped and missing ones leave their cells as they were. With 25 columns,
// values 0 to 22 fill columns 2 to 24.
void set_team_table_values(WM_GRID *grid, int row, const std::vector<std::string> &values, int column_count)
{
    for (size_t c = 0; c < values.size() && static_cast<int>(c) + 2 < column_count; ++c)
        grid->set_cell_text(static_cast<int>(c) + 2, row, values[c].c_str(), skin_style_set("GRID_ENTRY_SMALL_RIGHT"));
}

}  // namespace

// Takes null so that the result of set_cell_text can be passed straight in.
void use_narrow_gaps(WM_SCRIPT *label)
{
    if (!label)
        return;
    label->left_gap = label->right_gap = 1;
    label->top_gap = label->bottom_gap = 0;
}

// Finds the pixel width that the widest division title or team name of the sub-league needs, never
// less than at_least. With 140 asked for and a name measuring 151, the result is 153. The result
// is positive; callers negate it for the widths array.
int team_name_column_width(const LEAGUE &league, int32_t sub_league, int at_least)
{
    int widest = at_least;
    const auto fit = [&widest](const char *style, const std::string &text) {
        int width = 0, height = 0;
        measure_text(skin_style_set(style), text.c_str(), &width, &height);
        widest = std::max(widest, width + 2);
    };
    // A sub-league that does not exist ends the loop before it starts, and at_least comes back
    // unchanged.
    const SUB_LEAGUE *shown = league.get_sub_league(sub_league);
    for (int32_t d = 0; shown && d < shown->division_count(); ++d) {
        // Titles and team names are measured in different styles, as the two kinds of row are
        // drawn in different styles. The title text has to be put together exactly as the title
        // rows do it, or the fit is wrong.
        if (const DIVISION *division = shown->get_division(d))
            fit("GRID_TITLE_LEFT", std::string(shown->abbr.c_str()) + " " + division->name.c_str());
        for (const TEAM *team : division_teams_in_standings_order(league, sub_league, d))
            fit("GRID_ENTRY_BUTTON", team->name.c_str());
    }
    return widest;
}

// The stored choice may not suit this league: in one with two sub-leagues a stored 2 becomes 0.
// The result is 0 even when the league has no sub-leagues, which is why the table code still tests
// the pointer from get_sub_league.
int32_t team_views_sub_league(const LEAGUE &league)
{
    const int32_t scope = stats_choices.stats_league_scope_choice;
    return scope >= 0 && scope < league.sub_league_count() ? scope : 0;
}

// Collects the teams into a PTRARRAY, sorts that and copies it, so the vector keeps the standings
// order; null entries are left out. The vector holds plain pointers and owns no team. The finance
// and stats tables and the width measurement all take their teams from here.
std::vector<TEAM *> division_teams_in_standings_order(const LEAGUE &league, int32_t sub_league, int32_t division)
{
    PTRARRAY list;
    league.get_division_teams(sub_league, &list, division);
    list.sort(compare_teams_in_standings_order, 0);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    return teams;
}

// Does not return null to its callers: a failed menu ends in the fatal exit, and
// create_team_pitching_view reads the returned menu's width without a test.
WM_MENU *add_sub_league_menu(LEAGUE_STATS_PAGE &page, const LEAGUE &league)
{
    WM_MENU *menu = make_team_holder_menu("PANEL_BUTTON_MENU", "Select Sub-League", MENU_BELOW, false);
    if (!menu)
        fatal_exit_with_message("LEAGUE_STATS_PAGE - unable to create sub-league menu");
    // An item's value is the sub-league's index plus 1, so index 0 gives 1. A missing sub-league
    // is skipped without shifting the values after it.
    for (int32_t s = 0; s < league.sub_league_count(); ++s)
        if (const SUB_LEAGUE *sub_league = league.get_sub_league(s))
            add_leaders_menu_item(menu, sub_league->name.c_str(), s + 1, false);
    page.scope_menu = menu;
    page.panel_frame->content()->add_child(menu, true);
    return menu;
}

// The widths array needs column_count entries and headings two fewer. The rows come from lines:
// add_team in display order for each team, then total.
WM_GRID *add_team_table(LEAGUE_STATS_PAGE &page, const LEAGUE &league, int column_count, const int16_t *widths,
                        const char *const *headings, TEAM_TABLE_LINES &lines)
{
    WM_SCREEN_OBJECT *content = page.panel_frame->content();
    const int32_t shown = team_views_sub_league(league);
    std::vector<int16_t> fitted(widths, widths + column_count);
    // The name column's width is negative in the array, so it is negated for the measurement and
    // again for the result.
    fitted[1] = static_cast<int16_t>(-team_name_column_width(league, shown, -widths[1]));
    WM_GRID *grid = create_simple_grid_with_background(
        content, 0, TEAM_TABLE_TOP, content->width - 1, content->height - 1, column_count, fitted.data(),
        static_cast<int16_t>((content->height - 1) / 24), skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
        skin_style_set("TABLE_SCROLLBAR"));
    // Returns before any add_team call, so the sum in lines is untouched.
    if (!grid)
        return nullptr;
    int row = 0;
    if (const SUB_LEAGUE *sub_league = league.get_sub_league(shown)) {
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            if (!division)
                continue;
            set_team_table_title_row(grid, row++, *sub_league, *division, column_count, headings);
            for (TEAM *team : division_teams_in_standings_order(league, shown, d)) {
                set_logo_cell(grid, 0, row, *team);
                set_team_link_cell(grid, 1, row, *team, team->name.c_str());
                // This call also adds the team to the running sum, so it belongs here once per
                // team.
                set_team_table_values(grid, row, lines.add_team(*team), column_count);
                ++row;
            }
        }
    }
    // The blank row separates the last team from the total. Two divisions of five teams take rows
    // 0 to 11, the blank row is 12 and TOTAL is 13.
    fill_grid_row_with_blank_cells(grid, row++);
    grid->set_cell_text(0, row, "", skin_style_set("GRID_ENTRY"));
    grid->set_cell_text(1, row, "TOTAL", skin_style_set("GRID_ENTRY"));
    set_team_table_values(grid, row, lines.total(), column_count);
    content->add_child(grid, true);
    return grid;
}
