// pitching_stats_view.cpp - the career pitching table of both player screens.
#include "pages/player_views/pitching_stats_view.h"

#include <algorithm>
#include <string>

#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/stat_split_rows.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"

namespace {

// Shares in about the pixels each column needs at 1024 (even shares
// cut "3B", "BABIP" and a career's four-digit at-bats there); a career's
// wins, losses and saves reach three digits and its innings four.
// No "162 Game AVG" here: "Career Highs" is the widest label.
constexpr int16_t PITCHING_SPLIT_WIDTH = -72;
// Indexed by kind, in the same order as the cases of CAREER_PITCHING_ROWS::add; reordering one
// means reordering the other. ERA+ must stay last in the first set, because the table hides it for
// imported lines by showing one column fewer.
const std::vector<STATS_COLUMN> CAREER_PITCHING_COLUMNS[4] = {
    {
     {"Split", PITCHING_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"W", 28}, {"L", 28}, {"SV", 28}, {"ERA", 32},
     {"G", 28}, {"GS", 28}, {"IP", 44}, {"HA", 34}, {"ER", 30}, {"HR", 26}, {"BB", 30}, {"K", 34},
     {"WHIP", 34}, {"OAVG", 36}, {"BABIP", 40}, {"ERA+", 34}},
    {
     {"Split", PITCHING_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"BF", 34}, {"AB", 34}, {"R", 30}, {"H", 32},
     {"2B", 26}, {"3B", 24}, {"HR", 26}, {"BB", 30}, {"HP", 26}, {"K", 32}, {"SB", 26}, {"CS", 26},
     {"AVG", 32}, {"OBP", 32}, {"SLG", 32}, {"OPS", 32}},
    {
     {"Split", PITCHING_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"G", 30}, {"GS", 28}, {"QS", 28}, {"QS%", 36},
     {"CG", 26}, {"CG%", 36}, {"SHO", 32}, {"RA", 30}, {"GF", 28}, {"HLD", 32}, {"SVO", 32}, {"SV", 26},
     {"BS", 26}, {"SV%", 36}, {"W%", 32}, {"RS/G", 38}},
    {
     // A reliever's few innings give two-digit RA/9 and FIP: the small
     // counts give them room.
     {"Split", PITCHING_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"SH", 20}, {"SF", 20}, {"GDP", 28}, {"WP", 22},
     {"BK", 20}, {"IBB", 24}, {"G/F", 34}, {"P/G", 28}, {"K/BB", 38}, {"RA/9", 44}, {"H/9", 36}, {"HR/9", 38},
     {"BB/9", 36}, {"K/9", 34}, {"FIP", 40}, {"VORP", 40}, {"WAR", 32}}};

// Keeps the grid, the column set and the write position together, so that season lines, year
// totals and the closing rows all go through one add and follow one another.
struct CAREER_PITCHING_ROWS {
    WM_GRID *grid;
    // Must be the clamped kind the grid's columns were made from.
    int kind;
    // The next row to write; row 0 holds the headings.
    uint16_t row = 1, column = 0;

    // The label is null for an ordinary season line and a text for the total and highs rows. The
    // default case stands for kind 3, since the caller clamps the kind first.
    void add(const char *label, const PITCHING_STATS &line)
    {
        switch (kind) {
        case 0: add_pitching_split_rows(label, grid, row, column, line, true); break;
        case 1: add_pitching_split_rows_2(label, grid, row, column, line, true); break;
        case 2: add_pitching_split_rows_3(label, grid, row, column, line, true); break;
        default: add_pitching_split_rows_4(label, grid, row, column, line, true); break;
        }
    }
};

}   // namespace

// Out of range kinds go to the nearest set: -1 gives set 0 and 7 gives set 3. The reference is to
// a constant table that lasts as long as the program.
const std::vector<STATS_COLUMN> &pitching_stats_columns(int kind)
{
    return CAREER_PITCHING_COLUMNS[kind < 0 ? 0 : kind > 3 ? 3 : kind];
}

// Builds the menus, then the grid, then fetches and sorts the lines and writes them in one pass
// that sums career, highs and year totals on the way. Returns null without a holder, a player or a
// grid. When no lines are found, the blank row, "TOTAL" and "Career Highs" are still written.
WM_GRID *create_pitching_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, STATS_LINES lines,
                                     const STATS_VIEW_CONTEXT &context)
{
    if (!holder)
        return nullptr;
    const PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    // Comes before the player check so that the menus appear without a player too. The height it
    // returns places the table 2 pixels below them.
    const int menu_height =
        add_stats_menu_row(holder, x, {STATS_MENU::PITCHING_VIEW, STATS_MENU::LEAGUE_SCOPE, STATS_MENU::SPLITS},
                           context.menus, context.menu_slots, context.menu_slot_count);
    if (!player)
        return nullptr;
    // The kind stays as chosen: a batting view opened next resets it.
    const int kind = settings.stats_view < 0 ? 0 : settings.stats_view > 3 ? 3 : settings.stats_view;
    const std::vector<STATS_COLUMN> &columns = pitching_stats_columns(kind);
    // Imported lines have no league to measure ERA+ against.
    const size_t shown = kind == 0 && lines != STATS_LINES::OWN ? columns.size() - 1 : columns.size();
    // The basic set has 18 columns, of which imported lines show the first 17; the other kinds
    // show their full set.
    WM_GRID *grid = create_stats_table(holder, x, menu_height + 2, columns, shown);
    if (!grid)
        return nullptr;

    std::vector<BASIC_PITCHING_STATS *> found;
    switch (lines) {
    case STATS_LINES::OWN: player->get_pitching_lines(&found, 0, settings.league_scope, settings.split); break;
    case STATS_LINES::REAL_LIFE:
        player->get_real_pitching_lines(&found, settings.league_scope, settings.split);
        break;
    case STATS_LINES::NEUTRALIZED:
        player->get_neutral_pitching_lines(&found, settings.league_scope, settings.split);
        break;
    }
    // The loop below compares a line only with the one before it, so lines of one year and level
    // must end up next to each other. The stable sort keeps lines that compare equal in the order
    // they were fetched.
    std::stable_sort(found.begin(), found.end(), [](const BASIC_PITCHING_STATS *a, const BASIC_PITCHING_STATS *b) {
        return compare_pitching_lines(a, b) < 0;
    });

    CAREER_PITCHING_ROWS rows{grid, kind};
    PITCHING_STATS career, highs, season;
    std::vector<const BASIC_PITCHING_STATS *> group;
    bool group_open = false;
    int16_t group_year = 0;
    // Writes the year total for the lines in group and empties it for the next season. It runs
    // only with a group open, which means at least two members.
    auto close_group = [&] {
        PITCHING_STATS total;
        for (const BASIC_PITCHING_STATS *member : group)
            total.add_basic_stats(*member);
        total.year = group_year;
        if (context.totals_without_team)
            total.team_id = 0;
        // No ERA+ for a year total: its cell reads "-".
        total.era_plus = 0;
        // WAR has a column in the fourth set alone, so the other sets skip the work. Team 0 stands
        // where a season line passes its own team.
        if (kind == 3)
            total.war = player->calc_pitching_war(group_year, total.league_id, 0, 0, ANY_SUB_LEAGUE);
        rows.add(("Total " + std::to_string(group_year)).c_str(), total);
        total.keep_career_highs(&highs);
        group.clear();
        group_open = false;
    };
    const BASIC_PITCHING_STATS *previous = nullptr;
    for (const BASIC_PITCHING_STATS *line : found) {
        // A reference, not a copy: every season line is built in the player's own pitching_totals,
        // which are emptied before and after each use.
        PITCHING_STATS &cached = player->pitching_totals;
        cached = PITCHING_STATS();
        // Take two 2010 lines and one 2011 line at one level. The second line opens a group and
        // brings the first in with it; the third finds another year and closes it, so "Total 2010"
        // comes after both 2010 rows and before the 2011 row. A third 2010 line would add only
        // itself.
        if (previous && previous->level_id == line->level_id && previous->year == line->year) {
            if (!group_open)
                group.push_back(previous);
            group.push_back(line);
            group_open = true;
            group_year = line->year;
        } else if (group_open) {
            close_group();
        }
        // The counts must be in before ERA+ is worked out from them.
        cached.add_basic_stats(*line);
        cached.calc_era_plus();
        cached.war = player->calc_pitching_war(line->year, line->league_id, 0, line->team_id, ANY_SUB_LEAGUE);
        career.add_stats(cached);
        season.add_stats(cached);
        // From the second line of a group on, the highs are taken from the year total in
        // close_group, so that a season split between teams counts as one.
        if (!group_open)
            season.keep_career_highs(&highs);
        season = PITCHING_STATS();
        rows.add(nullptr, cached);
        cached = PITCHING_STATS();
        previous = line;
    }
    // A group at the very end has no later line to close it.
    if (group_open)
        close_group();
    // Sets the closing rows apart from the seasons; the position is then moved on by hand, since
    // this row does not go through rows.add.
    fill_grid_row_with_blank_cells(grid, rows.row);
    ++rows.row;
    if (context.totals_without_team)
        career.team_id = 0;
    rows.add("TOTAL", career);
    rows.add("Career Highs", highs);
    // rows.row already points past the highs row, hence the minus one.
    dash_unreached_highs(grid, static_cast<uint16_t>(rows.row - 1));
    holder->add_child(grid, true);
    return grid;
}
