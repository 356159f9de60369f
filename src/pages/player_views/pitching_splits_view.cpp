// pitching_splits_view.cpp - the pitching splits grid and the opponents'
// batting splits grid.
#include "pages/player_views/pitching_splits_view.h"

#include <iterator>

#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/player_views/stat_split_rows.h"
#include "ui/toolkit/grid.h"
#include "utilities/game_value_text.h"

namespace {

const SPLIT_VIEW_COLUMN PITCHING_SPLIT_BASIC[] = {
    {"Split", -160}, {"W", 80},  {"L", 80},  {"SV", 80}, {"ERA", 100}, {"G", 80},     {"GS", 80},
    {"IP", 100},     {"HA", 80}, {"ER", 80}, {"HR", 80}, {"BB", 80},   {"K", 80},     {"WHIP", 120},
    {"OAVG", 120},   {"BABIP", 120}, {"ERA+", 120}};
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_OPPONENTS[] = {
    {"Split", -160}, {"BF", 80}, {"AB", 80}, {"R", 80},  {"H", 80},    {"2B", 80},    {"3B", 80},
    {"HR", 80},      {"BB", 80}, {"HP", 80}, {"K", 80},  {"SB", 80},   {"CS", 80},    {"AVG", 100},
    {"OBP", 100},    {"SLG", 100}, {"OPS", 100}};
// W% and RS/G find no column.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"G", 80},   {"GS", 80},  {"QS", 80},  {"QSP", 100}, {"CG", 80}, {"CGP", 100}, {"SHO", 80},
    {"RA", 80},      {"GF", 80},  {"HLD", 80}, {"SVO", 80}, {"SV", 80},   {"BS", 80}, {"SVP", 100}};
// WAR finds no column.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_EXPANDED_2[] = {
    {"Split", -160}, {"SH", 70},  {"SF", 70},  {"GDP", 80}, {"WP", 70},   {"BK", 70},  {"IBB", 70},
    {"G/F", 90},     {"P/G", 90}, {"K/BB", 90}, {"RA/9", 90}, {"H/9", 90}, {"HR/9", 90}, {"BB/9", 90},
    {"K/9", 90},     {"FIP", 90}, {"VORP", 90}};

const SPLIT_VIEW_COLUMN OPPONENTS_SPLIT_BASIC[] = {
    {"Split", -160}, {"G", 80},    {"AB", 90},   {"R", 80},    {"H", 80},    {"2B", 80},  {"3B", 80},
    {"HR", 80},      {"RBI", 80},  {"BB", 80},   {"K", 80},    {"SB", 80},   {"CS", 80},  {"AVG", 100},
    {"OBP", 100},    {"SLG", 100}, {"OPS", 100}, {"OPS+", 100}};
// VORP and WAR find no column.
const SPLIT_VIEW_COLUMN OPPONENTS_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"GS", 80},   {"SF", 90},   {"SH", 80},  {"HBP", 80},    {"IBB", 80}, {"GDP", 80}, {"TPA", 80},
    {"PIT", 80},     {"TB", 80},   {"XBH", 80},  {"SBP", 100}, {"wOBA", 100}, {"ISO", 100}, {"RC/27", 100}};

template <size_t N> WM_GRID *split_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout,
                                        const SPLIT_VIEW_COLUMN (&columns)[N])
{
    return create_split_view_grid(holder, layout, columns, N);
}

WM_GRID *pitching_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout, int32_t kind)
{
    switch (kind) {
    case 0: return split_grid(holder, layout, PITCHING_SPLIT_BASIC);
    case 1: return split_grid(holder, layout, PITCHING_SPLIT_OPPONENTS);
    case 2: return split_grid(holder, layout, PITCHING_SPLIT_EXPANDED);
    default: return split_grid(holder, layout, PITCHING_SPLIT_EXPANDED_2);
    }
}

void add_pitching_row(int32_t kind, const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                      const PITCHING_STATS &line)
{
    switch (kind) {
    case 0: add_pitching_split_rows(label, grid, row, column, line, false); break;
    case 1: add_pitching_split_rows_2(label, grid, row, column, line, false); break;
    case 2: add_pitching_split_rows_3(label, grid, row, column, line, false); break;
    case 3: add_pitching_split_rows_4(label, grid, row, column, line, false); break;
    default: break;   // a kind above 3: the headings of 3 and no rows
    }
}

}   // namespace

void create_pitching_splits_view(WM_SCREEN_OBJECT *holder, PLAYER &player, const SPLIT_VIEW_CHOICES &choices,
                                 const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    create_split_view_menus(holder, SPLIT_VIEW_KIND::PITCHING, &player, screen, layout);
    create_split_view_title(holder, split_view_title(*screen.database, "Pitching", choices), layout);
    WM_GRID *grid = pitching_grid(holder, *layout, choices.view_mode);
    if (!grid)
        return;
    uint16_t row = 1, column = 0;
    for (int split = 1; split <= 32; ++split) {
        if (choices.versus_team > 0 && split >= 22 && split <= 24)
            continue;
        player.get_pitching_stats_by_type(split, 0, choices.level_scope, choices.versus_team, choices.double_split);
        if (player.pitching_totals.g > 0)
            add_pitching_row(choices.view_mode, get_split_name(split).c_str(), grid, row, column,
                             player.pitching_totals);
    }
    player.pitching_totals = PITCHING_STATS();
    holder->add_child(grid, true);
}

std::vector<SHORT_BATTING_STATS *> gather_plate_appearances_against(const DATABASE &database, int32_t pitcher_id)
{
    std::vector<SHORT_BATTING_STATS *> faced;
    const OWNED_PTRARRAY<PLAYER> &players = database.players_by_id;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER *batter = players.get(i);
        if (!batter)
            continue;
        for (int32_t k = 0; k < batter->at_bat_lines.count(); ++k) {
            SHORT_BATTING_STATS *line = batter->at_bat_lines.get(k);
            if (line && line->opponent_player_id == pitcher_id) {
                line->player_id = batter->player_id;
                faced.push_back(line);
            }
        }
    }
    return faced;
}

void create_opponents_batting_view(WM_SCREEN_OBJECT *holder, PLAYER &player, SPLIT_VIEW_CHOICES *choices,
                                   const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    if (choices->view_mode > 1)
        choices->view_mode = 0;
    create_split_view_menus(holder, SPLIT_VIEW_KIND::OPPONENTS, &player, screen, layout);
    create_split_view_title(holder, split_view_title(*screen.database, "Batting", *choices), layout);
    const bool basic = choices->view_mode == 0;
    WM_GRID *grid = basic ? split_grid(holder, *layout, OPPONENTS_SPLIT_BASIC)
                          : split_grid(holder, *layout, OPPONENTS_SPLIT_EXPANDED);
    if (!grid)
        return;
    const std::vector<SHORT_BATTING_STATS *> faced = gather_plate_appearances_against(*screen.database,
                                                                                       player.player_id);
    uint16_t row = 1, column = 0;
    for (int split = 1; split <= 74; ++split) {
        player.sum_selected_game_batting_lines(faced, split, 0, choices->level_scope, choices->versus_team,
                                               choices->double_split);
        if (player.batting_totals.pa <= 0)
            continue;
        const char *label = get_split_name(split).c_str();
        if (basic) {
            player.batting_totals.calc_ops_plus();   // the summed line has none of its own
            add_batting_split_rows(label, grid, row, column, player.batting_totals, false, false);
        } else {
            add_expanded_batting_split_rows(label, grid, row, column, player.batting_totals, false);
        }
    }
    player.batting_totals = BATTING_STATS();
    holder->add_child(grid, true);
}
