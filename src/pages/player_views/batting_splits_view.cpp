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

// The counts take a smaller share and the rates a larger one, so that
// "1.000" and three-digit counts are not cut at 1024 pixels.
// The basic row builder's last cell (OPS+) finds no column here.
const SPLIT_VIEW_COLUMN BATTING_SPLIT_BASIC[] = {
    {"Split", -160}, {"G", 64},    {"AB", 72},   {"R", 64},    {"H", 64},    {"2B", 64},
    {"3B", 64},      {"HR", 64},   {"RBI", 72},  {"BB", 64},   {"K", 64},    {"SB", 64},
    {"CS", 64},      {"AVG", 124}, {"OBP", 124}, {"SLG", 124}, {"OPS", 124}};
const SPLIT_VIEW_COLUMN BATTING_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"GS", 64},  {"SF", 72},     {"SH", 64},  {"HBP", 64},    {"IBB", 64},
    {"GDP", 64},     {"TPA", 64}, {"PIT", 64},    {"TB", 64},  {"XBH", 64},    {"SBP", 64},
    {"wOBA", 124},   {"ISO", 64}, {"RC/27", 124}, {"VORP", 124}, {"WAR", 124}};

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
        player.batting_totals.split_id = static_cast<uint8_t>(split);   // the row's, not a game line's
        if (expanded)
            add_expanded_batting_split_rows(label, grid, row, column, player.batting_totals, false);
        else
            add_batting_split_rows(label, grid, row, column, player.batting_totals, false, false);
    }
    player.batting_totals = BATTING_STATS();
    holder->add_child(grid, true);
}
