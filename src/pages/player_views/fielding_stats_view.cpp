// fielding_stats_view.cpp - the fielding tables of both player screens.
#include "pages/player_views/fielding_stats_view.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/fielding_lines.h"
#include "model/people/line_comparisons.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/stat_split_rows.h"
#include "ui/toolkit/grid.h"

namespace {

// Shares in about the pixels each column needs at 1024 (even shares
// cut "3B", "BABIP" and a career's four-digit at-bats there).
const std::vector<STATS_COLUMN> CAREER_FIELDING_COLUMNS = {
    {"Year", -40}, {"Pos", -30}, {"Team", STATS_TEAM_WIDTH}, {"G", 30}, {"GS", 30}, {"IP", 44}, {"TC", 34},
    {"PO", 32}, {"A", 32}, {"E", 26}, {"DP", 28}, {"PCT", 34}, {"RF", 32}, {"ZR", 32}, {"EFF", 34}, {"PB", 26},
    {"CS", 26}, {"CS%", 34}, {"CERA", 38}};

constexpr int CAREER_FIELDING_TOTALS = 11;   // position codes 0 to 10

// Indexed by position code, so the order must match the codes. Entry 0 is a placeholder: the loop
// that prints the totals starts at 1.
const char *const CAREER_FIELDING_TOTAL_LABELS[CAREER_FIELDING_TOTALS] = {
    "", "Total P", "Total C", "Total 1B", "Total 2B", "Total 3B", "Total SS", "Total LF", "Total CF", "Total RF",
    "Total DH"};

}   // namespace

const std::vector<STATS_COLUMN> &fielding_stats_columns()
{
    return CAREER_FIELDING_COLUMNS;
}

int32_t fielding_view_season(const DATABASE &database, const PLAYER &player)
{
    // The current league is tried before the last one, and an id of 0 or one the database does not
    // find moves on to the next. The first league found decides the season.
    for (int32_t league_id : {player.league_id, player.last_league_id})
        if (const LEAGUE *league = league_id > 0 ? database.get_league(league_id) : nullptr)
            return league->season_year;
    const LEAGUE *main = database.get_main_league();
    return main ? main->season_year : 0;
}

WM_GRID *create_fielding_stats_table(WM_SCREEN_OBJECT *holder, PLAYER *player, int x, bool career,
                                     STATS_LINES lines, const STATS_VIEW_CONTEXT &context)
{
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    // This comes before the null test, so the shared choice is reset even when no table is made.
    if (settings.stats_view >= 1)
        settings.stats_view = 0;
    if (!player || !holder)
        return nullptr;
    // The menu row is added first because its height decides where the table starts. If the grid
    // then can't be made, the menus stay in the holder.
    const int menu_height =
        add_stats_menu_row(holder, x, {STATS_MENU::LEAGUE_SCOPE}, context.menus, context.menu_slots,
                           context.menu_slot_count);
    WM_GRID *grid = create_stats_table(holder, x, menu_height + 2, CAREER_FIELDING_COLUMNS, CAREER_FIELDING_COLUMNS.size());
    if (!grid)
        return nullptr;

    std::vector<BASIC_FIELDING_STATS *> found;
    // The neutralized and real-life sets are tested first and so override the career flag. The
    // career call passes 0 as the season; without a database the current-season case finds nothing
    // and the table stays without lines.
    if (lines == STATS_LINES::NEUTRALIZED)
        player->get_neutral_fielding_lines(&found, settings.league_scope);
    else if (lines == STATS_LINES::REAL_LIFE)
        player->get_real_fielding_lines(&found, settings.league_scope);
    else if (career)
        player->get_fielding_lines(&found, 0, settings.league_scope);
    else if (const DATABASE *database = app_state.database)
        player->get_fielding_lines(&found, fielding_view_season(*database, *player), settings.league_scope);
    // A stable sort keeps lines that compare equal in the order the player delivered them.
    std::stable_sort(found.begin(), found.end(), [](const BASIC_FIELDING_STATS *a, const BASIC_FIELDING_STATS *b) {
        return compare_fielding_lines(a, b, 1) < 0;
    });

    FIELDING_STATS totals[CAREER_FIELDING_TOTALS];
    uint16_t row = 1, column = 0;
    for (const BASIC_FIELDING_STATS *line : found) {
        // The player's own fielding_totals serves as the work area for one line at a time. It must
        // be emptied before each line, or a row would include the lines above it, and it is
        // emptied again after the loop; whatever it held before the call is gone.
        FIELDING_STATS &cached = player->fielding_totals;
        cached = FIELDING_STATS();
        cached.add_basic_stats(*line);
        // Pitcher roles (11 and up) have a row but no total.
        if (line->position >= 0 && line->position < CAREER_FIELDING_TOTALS)
            totals[line->position].add_stats(cached);
        add_fielding_stat_rows(nullptr, grid, row, column, cached);
    }
    player->fielding_totals = FIELDING_STATS();
    // Leaves a row free between the season lines and the position totals.
    ++row;
    // Lines at position 0 were summed but get no total row, and neither does a position without a
    // game.
    for (int position = 1; position < CAREER_FIELDING_TOTALS; ++position)
        if (totals[position].g > 0)
            add_fielding_stat_rows(CAREER_FIELDING_TOTAL_LABELS[position], grid, row, column, totals[position]);
    holder->add_child(grid, true);
    return grid;
}
