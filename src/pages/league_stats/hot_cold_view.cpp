// hot_cold_view.cpp - the league's players on a hot or a cold run: four
// tables (hot and cold hitters, hot and cold pitchers) of each player's
// totals over the games of the run, in one order by team and name.
#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/stats_league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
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
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"

namespace {

// Shows who is on a hot or cold run in four stacked grids, all drawn from the page's one
// stats_list. The view fills that list, has each player work out his recent form, drops those with
// neither flag and sorts the rest. Each grid then picks its own players from the sorted list by
// role and flag. Form has to be calculated before the filtering, because the flags and the figures
// shown are read from the player afterwards.
struct FORM_TABLE {
    const char *title;
    bool hot;
    bool pitchers;
};

const FORM_TABLE FORM_TABLES[4] = {
    {"HOT Hitters", true, false},
    {"COLD Hitters", false, false},
    {"HOT Pitchers", true, true},
    {"COLD Pitchers", false, true},
};

// Headings and values are matched by position alone: entry c here heads value c of hitter_values,
// and PITCHER_HEADINGS pairs with pitcher_values in the same way. A new statistic needs a place in
// both, one more width, and the new counts in fill_form_table and in the view.
const char *const HITTER_HEADINGS[16] = {"G",  "AB", "R", "H",  "2B", "3B",  "HR",  "RBI",
                                         "BB", "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
const char *const PITCHER_HEADINGS[17] = {"G",  "GS",  "W",   "L",   "SV",  "IP",   "HA",  "HRA", "BB",
                                          "K",  "CG",  "SHO", "K/9", "BB/9", "WHIP", "ERA", ""};
// Three leading columns (name, team, since) come before the statistics, which gives 3 + 16 = 19
// widths for hitters and 3 + 17 = 20 for pitchers.
const int16_t HITTER_WIDTHS[19] = {-200, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const int16_t PITCHER_WIDTHS[20] = {-200, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The text is copied into a std::string of its own, so a whole row of values can be held side by
// side in one vector.
std::string form_count_text(int32_t value)
{
    return int_text_ring(value).c_str();
}

std::string form_rate_text(double value, int decimals)
{
    return double_to_string(value, decimals).c_str();
}

std::vector<std::string> hitter_values(const BATTING_STATS &line)
{
    return {form_count_text(line.g),   form_count_text(line.ab), form_count_text(line.r),   form_count_text(line.h),
            form_count_text(line.d),   form_count_text(line.t),  form_count_text(line.hr),  form_count_text(line.rbi),
            form_count_text(line.bb),  form_count_text(line.k),  form_count_text(line.sb),  form_count_text(line.cs),
            form_rate_text(line.avg, 3), form_rate_text(line.obp, 3), form_rate_text(line.slg, 3), form_rate_text(line.ops, 3)};
}

// The last value is empty to match the blank seventeenth heading, which keeps both at 17 entries.
// Innings go through innings_text because they are stored as two integers.
std::vector<std::string> pitcher_values(const PITCHING_STATS &line)
{
    return {form_count_text(line.g),     form_count_text(line.gs),  form_count_text(line.w),    form_count_text(line.l),
            form_count_text(line.s),     innings_text(line.ip, line.ipf), form_count_text(line.ha), form_count_text(line.hra),
            form_count_text(line.bb),    form_count_text(line.k),   form_count_text(line.cg),   form_count_text(line.sho),
            form_rate_text(line.k9, 2),  form_rate_text(line.bb9, 2), form_rate_text(line.whip, 2), form_rate_text(line.era, 2),
            ""};
}

// Position 1 marks a pitcher; every other position counts as a hitter. The two form flags are
// tested separately, so a player with both set is listed in the hot and in the cold table of his
// role.
bool listed_in(const PLAYER &player, const FORM_TABLE &table)
{
    const bool pitcher = player.position == 1;
    return pitcher == table.pitchers && (table.hot ? player.recent_form_a : player.recent_form_b);
}

void fill_form_table(WM_GRID *grid, const FORM_TABLE &table, const PTRARRAY &players, int32_t red_team)
{
    const char *left_title = table.hot ? "GRID_TITLE_BEIGE_LEFT" : "GRID_TITLE_LEFT";
    const char *right_title = table.hot ? "GRID_TITLE_BEIGE_SMALL_RIGHT" : "GRID_TITLE_SMALL_RIGHT";
    use_narrow_gaps(grid->set_cell_text(0, 0, table.title, skin_style_set(left_title)));
    use_narrow_gaps(grid->set_cell_text(1, 0, "Team", skin_style_set(left_title)));
    use_narrow_gaps(grid->set_cell_text(2, 0, "Since", skin_style_set(left_title)));
    const int headings = table.pitchers ? 17 : 16;
    for (int c = 0; c < headings; ++c)
        use_narrow_gaps(grid->set_cell_text(3 + c, 0, table.pitchers ? PITCHER_HEADINGS[c] : HITTER_HEADINGS[c],
                                            skin_style_set(right_title)));
    const DATABASE *database = app_state.database;
    // Row 0 holds the headings. The counter moves only when a player is listed, so players passed
    // over leave no blank rows.
    int row = 1;
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!player || !listed_in(*player, table))
            continue;
        // A red_team of 0 means there is no team to mark; without that test, players with team id
        // 0 would all match it. The marked name is red in the hot tables and blue in the cold
        // ones.
        const bool users = red_team != 0 && player->team_id == red_team;
        const char *name_style = users ? (table.hot ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON_BLUE")
                                       : "GRID_ENTRY_BUTTON";
        set_player_link_cell(grid, 0, row, *player, player->get_full_name(false).c_str(), name_style);
        grid->set_cell_text(1, row, database ? database->get_team_abbr(player->team_id).c_str() : "",
                            skin_style_set("GRID_ENTRY_LEFT"));
        // For this view stats_first_year is used as a game id, not a year: form_since_text looks
        // up the game and shows its date.
        grid->set_cell_text(2, row, form_since_text(player->stats_first_year).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        const std::vector<std::string> values =
            table.pitchers ? pitcher_values(player->pitching_totals) : hitter_values(player->batting_totals);
        for (size_t c = 0; c < values.size(); ++c)
            grid->set_cell_text(3 + static_cast<int>(c), row, values[c].c_str(),
                                skin_style_set("GRID_ENTRY_SMALL_RIGHT"));
        ++row;
    }
}

}  // namespace

// Gives month/day/year without padding, such as 4/7/2031, or an empty text when no game is found
// for the id.
std::string form_since_text(int32_t game_id)
{
    const SCHEDULED_GAME *game = stats_game(game_id);
    if (!game)
        return "";
    return std::to_string(game->month) + "/" + std::to_string(game->day) + "/" + std::to_string(game->year);
}

void LEAGUE_STATS_PAGE::create_hot_and_cold_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_hot_and_cold_view - invalid league id");
    // The list belongs to the page and may still hold players from an earlier fill.
    stats_list.clear();
    league->build_player_stats_list(&stats_list, 0, false, LEAGUE_LIST_ALL_SUB_LEAGUES);
    for (int32_t i = 0; i < stats_list.count(); ++i)
        stats_list.get_as<PLAYER>(i)->calc_recent_form(league->league_id);
    // Walking from the end means a removal cannot shift an entry that has yet to be visited.
    for (int32_t i = stats_list.count() - 1; i >= 0; --i) {
        const PLAYER *player = stats_list.get_as<PLAYER>(i);
        if (!player->recent_form_a && !player->recent_form_b)
            stats_list.remove(i);
    }
    // A to Z by team name, then by name.
    stats_list.sort(compare_players_by_team_name, 1);
    WM_SCREEN_OBJECT *content = panel_frame->content();
    // Integer division, with two pixels taken off each bottom edge as a gap. For a height of 602 a
    // quarter is 150, so the second table runs from 150 to 298 and the two leftover pixels stay
    // below the last one.
    const int quarter = content->height / 4;
    const int32_t red_team = human_manager_team_id();
    for (int k = 0; k < 4; ++k) {
        const FORM_TABLE &table = FORM_TABLES[k];
        // These counts must equal the lengths of the width arrays chosen on the next line.
        const int columns = table.pitchers ? 20 : 19;
        const int16_t *widths = table.pitchers ? PITCHER_WIDTHS : HITTER_WIDTHS;
        const int top = k * quarter, bottom = (k + 1) * quarter - 2;
        WM_GRID *grid =
            table.hot ? create_grid_with_beige_background(content, 0, top, content->width - 1, bottom, 20, columns,
                                                          widths, skin_style_set("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                          skin_style_set("TABLE_SCROLLBAR"))
                      : create_grid_with_background(content, 0, top, content->width - 1, bottom, 20, columns, widths,
                                                    skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        // A grid that could not be created is left out, and the remaining tables keep their places
        // because each top is computed from k.
        if (!grid)
            continue;
        fill_form_table(grid, table, stats_list, red_team);
        content->add_child(grid, true);
    }
}
