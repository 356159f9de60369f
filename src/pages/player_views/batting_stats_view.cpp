// batting_stats_view.cpp - the career batting table of both player screens.
#include "pages/player_views/batting_stats_view.h"

#include <algorithm>
#include <string>

#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/stat_split_rows.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"

namespace {

// Shares in about the pixels each column needs at 1024 (even shares
// cut "3B", "BABIP" and a career's four-digit at-bats there).
const std::vector<STATS_COLUMN> CAREER_BASIC_BATTING_COLUMNS = {
    {"Split", STATS_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"G", 30}, {"AB", 34}, {"R", 30}, {"H", 34},
    {"2B", 26}, {"3B", 24}, {"HR", 26}, {"RBI", 30}, {"BB", 30}, {"K", 30}, {"SB", 26}, {"CS", 24},
    {"AVG", 32}, {"OBP", 32}, {"SLG", 32}, {"OPS", 36}, {"OPS+", 40}};
// The row builder fills cells from left to right, so this order has to match
// add_expanded_batting_split_rows.
const std::vector<STATS_COLUMN> CAREER_EXPANDED_BATTING_COLUMNS = {
    {"Split", STATS_SPLIT_WIDTH}, {"Team", STATS_TEAM_WIDTH}, {"GS", 30}, {"SF", 24}, {"SH", 24}, {"HBP", 30},
    {"IBB", 28}, {"GDP", 30}, {"TPA", 34}, {"PIT", 38}, {"TB", 34}, {"XBH", 30}, {"SBP", 32}, {"wOBA", 38},
    {"ISO", 30}, {"RC/27", 40}, {"VORP", 36}, {"WAR", 32}};

// The rows of one build, in the table's form.
struct CAREER_BATTING_ROWS {
    WM_GRID *grid;
    bool expanded;
    // Filling starts at row 1. The position carries on from one add to the next, and the build
    // reads it afterwards to place the blank line and find the highs row.
    uint16_t row = 1, column = 0;

    void add(const char *label, const BATTING_STATS &line)
    {
        if (expanded)
            add_expanded_batting_split_rows(label, grid, row, column, line, true);
        else
            add_batting_split_rows(label, grid, row, column, line, true, false);
    }
};

}   // namespace

// Every kind except 1 gives the basic columns.
const std::vector<STATS_COLUMN> &batting_stats_columns(int kind)
{
    return kind == 1 ? CAREER_EXPANDED_BATTING_COLUMNS : CAREER_BASIC_BATTING_COLUMNS;
}

WM_GRID *create_batting_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, STATS_LINES lines,
                                    const STATS_VIEW_CONTEXT &context)
{
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    // settings is a reference to the shared view settings, so this reset outlasts the call, and it
    // happens even when the table is not built.
    if (settings.stats_view > 1)
        settings.stats_view = 0;   // a pitching kind has no batting form
    if (!player || !holder)
        return nullptr;
    // The menu row comes first because its height sets where the grid starts.
    const int menu_height =
        add_stats_menu_row(holder, x, {STATS_MENU::BATTING_VIEW, STATS_MENU::LEAGUE_SCOPE, STATS_MENU::SPLITS},
                           context.menus, context.menu_slots, context.menu_slot_count);
    const bool expanded = settings.stats_view == 1;
    const std::vector<STATS_COLUMN> &columns = batting_stats_columns(settings.stats_view);
    // Imported lines have no league to measure OPS+ against.
    const size_t shown = !expanded && lines != STATS_LINES::OWN ? columns.size() - 1 : columns.size();
    WM_GRID *grid = create_stats_table(holder, x, menu_height + 2, columns, shown);
    if (!grid)
        return nullptr;

    std::vector<BASIC_BATTING_STATS *> found;
    switch (lines) {
    case STATS_LINES::OWN: player->get_batting_lines(&found, 0, settings.league_scope, settings.split); break;
    case STATS_LINES::REAL_LIFE: player->get_real_batting_lines(&found, settings.league_scope, settings.split); break;
    case STATS_LINES::NEUTRALIZED:
        player->get_neutral_batting_lines(&found, settings.league_scope, settings.split);
        break;
    }
    // The loop below compares each line only with the one before it, so the lines of one year and
    // level must stand next to each other to be totalled together.
    std::stable_sort(found.begin(), found.end(), [](const BASIC_BATTING_STATS *a, const BASIC_BATTING_STATS *b) {
        return compare_batting_lines(a, b) < 0;
    });

    CAREER_BATTING_ROWS rows{grid, expanded};
    BATTING_STATS career, highs, season;
    std::vector<const BASIC_BATTING_STATS *> group;
    bool group_open = false;
    int16_t group_year = 0;
    // Writes the year total of the open group, offers it to the career highs and empties the group
    // for the next season. The group must hold at least one line, as its last one supplies the
    // league for WAR.
    auto close_group = [&] {
        BATTING_STATS total;
        for (const BASIC_BATTING_STATS *member : group)
            total.add_basic_stats(*member);
        total.year = group_year;
        if (context.totals_without_team)
            total.team_id = 0;
        total.ops_plus = 0;   // a year total has no OPS+: its cell reads "-"
        if (expanded)
            total.war = player->calc_batting_war(group_year, group.back()->league_id, 0, 0, ANY_SUB_LEAGUE);
        rows.add(("Total " + std::to_string(group_year)).c_str(), total);
        total.keep_career_highs(&highs);
        group.clear();
        group_open = false;
    };
    const BASIC_BATTING_STATS *previous = nullptr;
    for (const BASIC_BATTING_STATS *line : found) {
        // With three lines A, B and C of one year and level, B opens the group with A and B, and C
        // adds only itself. The next line of another year or level closes it, so the total stands
        // directly below C.
        if (previous && previous->year == line->year && previous->level_id == line->level_id) {
            if (!group_open)
                group.push_back(previous);
            group.push_back(line);
            group_open = true;
            group_year = line->year;
        } else if (group_open) {
            close_group();
        }
        // The player's own totals serve as working space for one line at a time; they are cleared
        // before and after use, so no line leaks into the next.
        BATTING_STATS &cached = player->batting_totals;
        cached = BATTING_STATS();
        cached.add_basic_stats(*line);
        cached.calc_ops_plus();
        if (expanded)
            cached.war = player->calc_batting_war(line->year, line->league_id, 0, line->team_id, ANY_SUB_LEAGUE);
        career.add_stats(cached);
        season.add_stats(cached);
        // A line that continues its season counts through the year total.
        if (!group_open)
            season.keep_career_highs(&highs);
        season = BATTING_STATS();
        rows.add(nullptr, cached);
        cached = BATTING_STATS();
        previous = line;
    }
    // The last season has no following line to close its group, so it is closed here.
    if (group_open)
        close_group();
    fill_grid_row_with_blank_cells(grid, rows.row);
    // The blank line is written directly into the grid, not through rows.add, so the row has to be
    // advanced by hand.
    ++rows.row;
    if (context.totals_without_team)
        career.team_id = 0;
    rows.add("TOTAL", career);
    BATTING_STATS per_162;
    career.make_162_game_average(&per_162);
    rows.add("162 Game AVG", per_162);
    rows.add("Career Highs", highs);
    // The highs must be the last row added, because rows.row - 1 is taken as their row.
    dash_unreached_highs(grid, static_cast<uint16_t>(rows.row - 1));
    holder->add_child(grid, true);
    return grid;
}
