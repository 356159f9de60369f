// vs_pitchers_view.cpp - the batter-versus-pitcher grid.
#include "pages/player_views/vs_pitchers_view.h"

#include <algorithm>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/at_bat_lines.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/world/database.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/number_text.h"

namespace {

// Lists a batter's results against each pitcher in one scrolling grid. The builder heads the grid,
// sorts the batter's own lines through the comparison function and writes a row for every line
// whose pitcher the database still finds. The pitcher is looked up by the line's opponent id both
// when comparing and when writing, so names and teams are the current ones. Two small text
// functions supply the team and average cells, and the name and team cells send global commands
// with the id of the page to open.
const WM_STYLE_SET *vs_pitcher_style(const char *name)
{
    return get_style_set(nullptr, name);
}

}   // namespace

int compare_batting_vs_pitcher_lines(const DATABASE &database, const INDIVIDUAL_BATTING_STATS *a,
                                     const INDIVIDUAL_BATTING_STATS *b, bool descending)
{
    // A null line and a line with an unknown pitcher both end up as a null pitcher and are treated
    // alike. With only the first missing the result is 1 - 0 = 1, which puts it behind; with both
    // missing it is 0.
    const PLAYER *pitcher_a = a ? database.get_player(a->opponent_id) : nullptr;
    const PLAYER *pitcher_b = b ? database.get_player(b->opponent_id) : nullptr;
    // A line whose pitcher is gone goes last, so the order stays transitive.
    if (!pitcher_a || !pitcher_b)
        return (pitcher_a ? 0 : 1) - (pitcher_b ? 0 : 1);
    return compare_players_by_name(pitcher_a, pitcher_b, descending);
}

std::string vs_pitcher_team_text(const DATABASE &database, const PLAYER &pitcher)
{
    // Tested before the team, so a retired pitcher reads "Retired" whatever team id he still
    // carries.
    if (pitcher.retired)
        return "Retired";
    if (pitcher.team_id == 0)
        return "Free Agent";
    return database.get_team_name(pitcher.team_id, true).c_str();
}

std::string vs_pitcher_average_text(const INDIVIDUAL_BATTING_STATS &line)
{
    // Keeps the division below from dividing by zero; a batter who only walked against this
    // pitcher, for instance, gets an empty cell.
    if (line.ab == 0)
        return "";
    // The cast makes this a floating-point division: 3 hits in 10 at-bats give 0.3, where whole
    // numbers would give 0.
    return double_to_string(static_cast<double>(line.h) / line.ab, 3).c_str();
}

void create_vs_pitchers_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, PLAYER &batter, int left,
                             bool descending)
{
    static const int16_t WIDTHS[] = {4, 4, 1, 1, 1, 1};
    // One visible row for every 20 pixels, so a holder 400 high shows 20; the lower limit of 1
    // covers a holder less than 20 high.
    const int visible = std::max(1, holder->height / 20);
    WM_GRID *grid = create_simple_grid_with_beige_background(
        holder, left, 0, holder->width - 1, holder->height - 1, 6, WIDTHS, static_cast<int16_t>(visible),
        vs_pitcher_style("GRID_DEFAULT_ROW_HIGHLIGHT"), vs_pitcher_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    static const char *const HEADINGS[] = {"Opponent", "Current Team", "AB", "H", "HR", "AVG"};
    for (int column = 0; column < 6; ++column)
        grid->set_cell_text(column, 0, HEADINGS[column],
                            vs_pitcher_style(column < 2 ? "GRID_TITLE_BEIGE_LEFT" : "GRID_TITLE_BEIGE_SMALL_RIGHT"));
    // The comparison captures the database by reference, which is enough because it is used only
    // during this call. Null lines and lines without a pitcher are gathered at the end.
    batter.batter_vs_pitcher_lines.sort(
        [&database, descending](const INDIVIDUAL_BATTING_STATS *a, const INDIVIDUAL_BATTING_STATS *b) {
            return compare_batting_vs_pitcher_lines(database, a, b, descending);
        });
    const WM_STYLE_SET *number = vs_pitcher_style("GRID_ENTRY_SMALL_RIGHT");
    // Row 0 holds the headings.
    int row = 1;
    for (int32_t i = 0; i < batter.batter_vs_pitcher_lines.count(); ++i) {
        const INDIVIDUAL_BATTING_STATS *line = batter.batter_vs_pitcher_lines.get(i);
        const PLAYER *pitcher = line ? database.get_player(line->opponent_id) : nullptr;
        // The row number is not moved on for a skipped line, so no empty row is left in the grid.
        if (!pitcher)
            continue;
        // The pitcher's id travels with the command, so the click does not depend on the row or on
        // the sort order. A null button is tolerated and merely goes without the left-aligned
        // caption.
        if (WM_BUTTON *name = grid->set_cell_button(0, row, pitcher->get_full_name(false).c_str(),
                                                    vs_pitcher_style("GRID_ENTRY_BUTTON"),
                                                    APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                    pitcher->player_id, BUTTON_ON_RELEASE))
            name->set_draw_flags(BUTTON_CAPTION_LEFT);
        const std::string team = vs_pitcher_team_text(database, *pitcher);
        // A team page needs a team id, so id 0 gets plain text instead of a button.
        if (pitcher->team_id != 0) {
            if (WM_BUTTON *link = grid->set_cell_button(1, row, team.c_str(), vs_pitcher_style("GRID_ENTRY_BUTTON"),
                                                        APP_FRAMEWORK::global_handle_callback,
                                                        COMMAND_OPEN_TEAM_PAGE, pitcher->team_id, BUTTON_ON_RELEASE))
                link->set_draw_flags(BUTTON_CAPTION_LEFT);
        } else {
            grid->set_cell_text(1, row, team.c_str(), vs_pitcher_style("GRID_ENTRY_LEFT"));
        }
        grid->set_cell_text(2, row, std::to_string(line->ab).c_str(), number);
        grid->set_cell_text(3, row, std::to_string(line->h).c_str(), number);
        grid->set_cell_text(4, row, std::to_string(line->hr).c_str(), number);
        grid->set_cell_text(5, row, vs_pitcher_average_text(*line).c_str(), number);
        ++row;
    }
    holder->add_child(grid, true);
}
