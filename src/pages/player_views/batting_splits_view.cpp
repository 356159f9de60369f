// batting_splits_view.cpp - the batting splits grid: splits 1 to 74 through
// the player's split totals, in split order.
#include "pages/player_views/batting_splits_view.h"

#include <iterator>

#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "pages/player_views/stat_split_rows.h"
#include "ui/toolkit/grid.h"
#include "utilities/game_value_text.h"

namespace {

// The basic row builder's last cell (OPS+) finds no column here.
const SPLIT_VIEW_COLUMN BATTING_SPLIT_BASIC[] = {
    {"Split", -160}, {"G", 80},    {"AB", 90},   {"R", 80},    {"H", 80},    {"2B", 80},
    {"3B", 80},      {"HR", 80},   {"RBI", 80},  {"BB", 80},   {"K", 80},    {"SB", 80},
    {"CS", 80},      {"AVG", 100}, {"OBP", 100}, {"SLG", 100}, {"OPS", 100}};
const SPLIT_VIEW_COLUMN BATTING_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"GS", 80},  {"SF", 90},     {"SH", 80},  {"HBP", 80},    {"IBB", 80},
    {"GDP", 80},     {"TPA", 80}, {"PIT", 80},    {"TB", 80},  {"XBH", 80},    {"SBP", 80},
    {"wOBA", 100},   {"ISO", 80}, {"RC/27", 100}, {"VORP", 100}, {"WAR", 100}};

}   // namespace

void create_batting_splits_view(WM_SCREEN_OBJECT *holder, PLAYER &player, SPLIT_VIEW_CHOICES *choices,
                                const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    if (choices->view_mode > 1)
        choices->view_mode = 0;
    create_split_view_menus(holder, SPLIT_VIEW_KIND::BATTING, &player, screen, layout);
    create_split_view_title(holder, split_view_title(*screen.database, "Batting", *choices), layout);
    const bool expanded = choices->view_mode == 1;
    WM_GRID *grid =
        expanded ? create_split_view_grid(holder, *layout, BATTING_SPLIT_EXPANDED, std::size(BATTING_SPLIT_EXPANDED))
                 : create_split_view_grid(holder, *layout, BATTING_SPLIT_BASIC, std::size(BATTING_SPLIT_BASIC));
    if (!grid)
        return;
    uint16_t row = 1, column = 0;
    for (int split = 1; split <= 74; ++split) {
        if (choices->versus_team != 0 && split >= 22 && split <= 24)
            continue;
        player.get_batting_stats_by_type(split, 0, choices->level_scope, choices->versus_team,
                                         choices->double_split);
        if (player.batting_totals.pa <= 0)
            continue;
        const char *label = get_split_name(split).c_str();
        if (expanded)
            add_expanded_batting_split_rows(label, grid, row, column, player.batting_totals, false);
        else
            add_batting_split_rows(label, grid, row, column, player.batting_totals, false, false);
    }
    player.batting_totals = BATTING_STATS();
    holder->add_child(grid, true);
}
