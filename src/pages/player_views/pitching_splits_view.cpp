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

// The counts take a smaller share and the rates a larger one, so that
// "1.000" and three-digit counts are not cut at 1024 pixels.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_BASIC[] = {
    {"Split", -160}, {"W", 64},  {"L", 64},  {"SV", 64}, {"ERA", 124}, {"G", 64},     {"GS", 64},
    {"IP", 124},     {"HA", 64}, {"ER", 64}, {"HR", 64}, {"BB", 64},   {"K", 64},     {"WHIP", 124},
    {"OAVG", 124},   {"BABIP", 124}, {"ERA+", 124}};
// Each entry is a heading with its share of the width. The twelve counts take 64 each and the four
// rates 124 each, 1264 in all, so a rate gets close to a tenth of the shared width and a count
// about a twentieth. The headings have to stay in the order in which add_pitching_split_rows_2
// puts out its values.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_OPPONENTS[] = {
    {"Split", -160}, {"BF", 64}, {"AB", 64}, {"R", 64},  {"H", 64},    {"2B", 64},    {"3B", 64},
    {"HR", 64},      {"BB", 64}, {"HP", 64}, {"K", 64},  {"SB", 64},   {"CS", 64},    {"AVG", 124},
    {"OBP", 124},    {"SLG", 124}, {"OPS", 124}};
// W% and RS/G find no column.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"G", 64},   {"GS", 64},  {"QS", 64},  {"QSP", 124}, {"CG", 64}, {"CGP", 124}, {"SHO", 64},
    {"RA", 64},      {"GF", 64},  {"HLD", 64}, {"SVO", 64}, {"SV", 64},   {"BS", 64}, {"SVP", 124}};
// WAR finds no column.
const SPLIT_VIEW_COLUMN PITCHING_SPLIT_EXPANDED_2[] = {
    {"Split", -160}, {"SH", 60},  {"SF", 60},  {"GDP", 64}, {"WP", 60},   {"BK", 60},  {"IBB", 60},
    {"G/F", 72},     {"P/G", 72}, {"K/BB", 72}, {"RA/9", 72}, {"H/9", 72}, {"HR/9", 72}, {"BB/9", 72},
    {"K/9", 72},     {"FIP", 72}, {"VORP", 72}};

// OPS+ has a column here but not in the expanded set, so the opponents' view works that value out
// in its basic branch alone.
const SPLIT_VIEW_COLUMN OPPONENTS_SPLIT_BASIC[] = {
    {"Split", -160}, {"G", 64},    {"AB", 72},   {"R", 64},    {"H", 64},    {"2B", 64},  {"3B", 64},
    {"HR", 64},      {"RBI", 72},  {"BB", 64},   {"K", 64},    {"SB", 64},   {"CS", 64},  {"AVG", 124},
    {"OBP", 124},    {"SLG", 124}, {"OPS", 124}, {"OPS+", 124}};
// VORP and WAR find no column.
const SPLIT_VIEW_COLUMN OPPONENTS_SPLIT_EXPANDED[] = {
    {"Split", -160}, {"GS", 64},   {"SF", 72},   {"SH", 64},  {"HBP", 64},    {"IBB", 64}, {"GDP", 64}, {"TPA", 64},
    {"PIT", 64},     {"TB", 64},   {"XBH", 64},  {"SBP", 124}, {"wOBA", 124}, {"ISO", 124}, {"RC/27", 124}};

// Taking the array by reference lets the compiler deduce N, so a column can be added to or dropped
// from a table above without a count to keep in step. A plain pointer would not compile here.
template <size_t N> WM_GRID *split_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout,
                                        const SPLIT_VIEW_COLUMN (&columns)[N])
{
    return create_split_view_grid(holder, layout, columns, N);
}

// The kind picked here must also be the one given to add_pitching_row, or values land under the
// wrong headings. Kind 3 has no case of its own: it shares the default with every value outside 0
// to 2.
WM_GRID *pitching_grid(WM_SCREEN_OBJECT *holder, const SPLIT_VIEW_LAYOUT &layout, int32_t kind)
{
    switch (kind) {
    case 0: return split_grid(holder, layout, PITCHING_SPLIT_BASIC);
    case 1: return split_grid(holder, layout, PITCHING_SPLIT_OPPONENTS);
    case 2: return split_grid(holder, layout, PITCHING_SPLIT_EXPANDED);
    default: return split_grid(holder, layout, PITCHING_SPLIT_EXPANDED_2);
    }
}

// row and column are the caller's running position, taken by reference so that each call carries
// on where the last one stopped. The closing false differs from the career table, which passes
// true and has a Team column after the split.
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

// The player's own pitching_totals serve as the work area: each split is summed into them, read
// for one row and overwritten by the next. The menus and the title get layout by pointer and the
// grid reads it afterwards, so these three calls must keep their order.
void create_pitching_splits_view(WM_SCREEN_OBJECT *holder, PLAYER &player, const SPLIT_VIEW_CHOICES &choices,
                                 const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    create_split_view_menus(holder, SPLIT_VIEW_KIND::PITCHING, &player, screen, layout);
    create_split_view_title(holder, split_view_title(*screen.database, "Pitching", choices), layout);
    WM_GRID *grid = pitching_grid(holder, *layout, choices.view_mode);
    // Without a grid the menus and the title stay in holder, and the totals have not been touched
    // yet.
    if (!grid)
        return;
    uint16_t row = 1, column = 0;
    for (int split = 1; split <= 32; ++split) {
        // With one opposing team chosen, splits 22 to 24 are left out; 21 and 25 still run. With
        // versus_team 0 all 32 are tried.
        if (choices.versus_team > 0 && split >= 22 && split <= 24)
            continue;
        player.get_pitching_stats_by_type(split, 0, choices.level_scope, choices.versus_team, choices.double_split);
        player.pitching_totals.split_id = static_cast<uint8_t>(split);   // the row's, not a game line's
        // The row position moves only when a row is added, so a split without games leaves no gap
        // in the grid.
        if (player.pitching_totals.g > 0)
            add_pitching_row(choices.view_mode, get_split_name(split).c_str(), grid, row, column,
                             player.pitching_totals);
    }
    // Otherwise the sums of the last split tried would stay behind as the player's totals.
    player.pitching_totals = PITCHING_STATS();
    holder->add_child(grid, true);
}

// Walks every plate appearance of every player, so its cost grows with the whole database. The
// result holds pointers to the batters' own lines, not copies: use it only while those lists stay
// unchanged. It is empty when nobody faced the pitcher.
std::vector<SHORT_BATTING_STATS *> gather_plate_appearances_against(const DATABASE &database, int32_t pitcher_id)
{
    std::vector<SHORT_BATTING_STATS *> faced;
    const OWNED_PTRARRAY<PLAYER> &players = database.players_by_id;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER *batter = players.get(i);
        // Both the player table and a batter's list can hold null entries, and both are passed
        // over.
        if (!batter)
            continue;
        for (int32_t k = 0; k < batter->at_bat_lines.count(); ++k) {
            SHORT_BATTING_STATS *line = batter->at_bat_lines.get(k);
            if (line && line->opponent_player_id == pitcher_id) {
                // In the flat list nothing else ties a line to its batter. The mark is written
                // into the batter's own line and remains there after the call.
                line->player_id = batter->player_id;
                faced.push_back(line);
            }
        }
    }
    return faced;
}

// The player is the pitcher, yet the sums go through his batting_totals, which serve as the work
// area for the batters he faced. choices comes by pointer because the corrected view mode must
// reach the caller.
void create_opponents_batting_view(WM_SCREEN_OBJECT *holder, PLAYER &player, SPLIT_VIEW_CHOICES *choices,
                                   const SPLIT_VIEW_SCREEN &screen, SPLIT_VIEW_LAYOUT *layout)
{
    // Only two column sets exist here, while the pitching splits have four. A mode of 3 carried
    // over from there becomes 0 and a mode of 1 stays; this has to happen before the title and the
    // column set are chosen from it.
    if (choices->view_mode > 1)
        choices->view_mode = 0;
    create_split_view_menus(holder, SPLIT_VIEW_KIND::OPPONENTS, &player, screen, layout);
    create_split_view_title(holder, split_view_title(*screen.database, "Batting", *choices), layout);
    const bool basic = choices->view_mode == 0;
    WM_GRID *grid = basic ? split_grid(holder, *layout, OPPONENTS_SPLIT_BASIC)
                          : split_grid(holder, *layout, OPPONENTS_SPLIT_EXPANDED);
    if (!grid)
        return;
    // Gathered once, ahead of the loop, so that the 74 splits share one walk through the database.
    const std::vector<SHORT_BATTING_STATS *> faced = gather_plate_appearances_against(*screen.database,
                                                                                       player.player_id);
    uint16_t row = 1, column = 0;
    for (int split = 1; split <= 74; ++split) {
        player.sum_selected_game_batting_lines(faced, split, 0, choices->level_scope, choices->versus_team,
                                               choices->double_split);
        // Plate appearances decide here, not games as in the pitching view; a split without them
        // adds no row and leaves no gap.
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
    // The totals hold other players' batting at this point, so they must not be left in the
    // pitcher's record.
    player.batting_totals = BATTING_STATS();
    holder->add_child(grid, true);
}
