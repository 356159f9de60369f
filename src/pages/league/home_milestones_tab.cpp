// home_milestones_tab.cpp - the league home page's MILESTONES tab: the
// league's active players close to a round career total in eight
// statistics.
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/world/database.h"
#include "pages/league/league_home_page.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"

namespace {

// Reads the totals that calc_career_batting_stats and calc_career_pitching_stats leave in the
// player, so both must have run first. An unknown code gives 0, which lies below each minimum in
// the table, so no player is listed for it.
int32_t career_total(const PLAYER &player, int code)
{
    switch (code) {
    case 505: return player.batting_totals.h;
    case 511: return player.batting_totals.hr;
    case 515: return player.batting_totals.r;
    case 514: return player.batting_totals.rbi;
    case 512: return player.batting_totals.sb;
    case 603: return player.pitching_totals.w;
    case 625: return player.pitching_totals.k;
    case 607: return player.pitching_totals.s;
    default: return 0;
    }
}

}  // namespace

// Each row gives the statistic code, the label, the minimum total, the step between milestones and
// the least remainder. The labels begin with a space because they are appended straight to the
// number. A new code also needs a case in career_total, or it never yields a row.
const MILESTONE_STATISTIC MILESTONE_STATISTICS[MILESTONE_STATISTIC_COUNT] = {
    {505, " Hits", 1501, 500, 301},  {511, " Home Runs", 251, 100, 71}, {515, " Runs", 901, 500, 401},
    {514, " RBI", 901, 500, 401},    {512, " SB", 401, 100, 51},        {603, " Wins", 151, 50, 31},
    {625, " K's", 1501, 500, 301},   {607, " Saves", 251, 50, 21},
};

// Measures how far the total has come since the last multiple of the step. With 2850 hits the
// remainder is 350, at least 301, so next becomes 3000 and needs 150. Exactly 2000 hits leaves
// remainder 0 and fails. On false neither output is written.
bool near_milestone(const MILESTONE_STATISTIC &statistic, int32_t total, int32_t *next, int32_t *needs)
{
    const int32_t remainder = total % statistic.step;
    if (total < statistic.minimum || remainder < statistic.least_remainder)
        return false;
    *next = total - remainder + statistic.step;
    *needs = statistic.step - remainder;
    return true;
}

void LEAGUE_HOME_PAGE::create_milestones_tab(LEAGUE &league)
{
    static const int16_t widths[] = {-160, -60, -60, 2, 1};
    tab_grid->set_column_widths(5, widths);
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    static const char *const titles[] = {"Player", "Age", "Team", "Milestone", "Needs"};
    // The titles go in row 1 because row 0 holds the tab buttons set by create_tab_panel.
    for (int c = 0; c < 5; ++c)
        tab_grid->set_cell_text(c, 1, titles[c], title);
    DATABASE &database = *app_state.database;
    // One career pass over the league's players; the sorts read the totals
    // it leaves in each player.
    PTRARRAY players;
    for (PLAYER *player : database.active_players)
        if (player->has_stats_in_league(league.league_id)) {
            player->calc_career_batting_stats(league.league_id, 1, 0, 0, 0);
            player->calc_career_pitching_stats(league.league_id, 1, 0, 0);
            players.add(player);
        }
    const WM_STYLE_SET *left = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *button = skin_style_set("GRID_ENTRY_BUTTON");
    // Players start below the tab buttons and the titles. The row number runs on across the
    // statistics, so their groups follow one another, and a player near several milestones appears
    // once for each.
    int row = 2;
    for (const MILESTONE_STATISTIC &statistic : MILESTONE_STATISTICS) {
        // Without a comparator for the code the players keep the order left by the statistic
        // before.
        if (PTRARRAY::COMPARE compare = get_player_statistic_comparator(statistic.code))
            players.sort(compare, 0);
        // The whole list must be walked: nearness depends on the remainder, not on the size of the
        // total. Of 2850, 2600 and 2350 hits, the first and last qualify and the middle one does
        // not.
        for (int32_t i = 0; i < players.count(); ++i) {
            const PLAYER &player = *players.get_as<PLAYER>(i);
            int32_t next = 0, needs = 0;
            if (!near_milestone(statistic, career_total(player, statistic.code), &next, &needs))
                continue;
            set_player_link_cell(tab_grid, 0, row, player, player.get_full_name(false).c_str(), button);
            tab_grid->set_cell_text(1, row, std::to_string(player.age).c_str(), left);
            // A player without a team gets the plain "-".
            if (database.get_team(player.team_id))
                tab_grid->set_cell_button(2, row, database.get_team_abbr(player.team_id).c_str(), button,
                                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                                          player.team_id, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
            else
                tab_grid->set_cell_text(2, row, "-", left);
            tab_grid->set_cell_text(3, row, (std::to_string(next) + statistic.label).c_str(), left);
            tab_grid->set_cell_text(4, row, std::to_string(needs).c_str(), left);
            ++row;
        }
    }
}
