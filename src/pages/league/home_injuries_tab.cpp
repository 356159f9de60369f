// home_injuries_tab.cpp - the league home page's INJURIES tab: every team of
// the league by name with its injured players and how long they are out.
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/world/database.h"
#include "pages/league/league_home_page.h"
#include "platform/ptr_array.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"
#include "platform/vond_string.h"

namespace {

// Writes one running list into tab_grid: a name row for each team, then a row for each of its
// players who is hurt or still has disabled list time. A player's row pairs a button made by
// set_player_link_cell with the text from injury_description.
constexpr int16_t DIAGNOSIS_PENDING_DAYS = 1000;

}  // namespace

// The order of the tests matters: a career-ending injury is reported without looking at the days
// left, and exactly 1000 days is a marker that must be caught before it is written as a duration.
// A healthy player gives an empty text.
std::string injury_description(const PLAYER &player)
{
    if (!player.injury_is_injured)
        return {};
    if (player.injury_career_ending)
        return "Career Over!";
    if (player.injury_left == DIAGNOSIS_PENDING_DAYS)
        return "Diagnosis pending";
    return std::string(player.injury_dtd_injury ? "Day-to-Day, " : "Out, ")
           + get_duration_text(player.injury_left, false).c_str();
}

WM_BUTTON *set_player_link_cell(WM_GRID *grid, int column, int row, const PLAYER &player, const char *caption,
                                const WM_STYLE_SET *style)
{
    WM_BUTTON *button = grid->set_cell_button(column, row, caption, style, APP_FRAMEWORK::global_handle_callback,
                                              COMMAND_OPEN_PLAYER_PAGE, player.player_id,
                                              BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    // The button carries the player's id twice, once for opening his page and once for the action
    // menu. If the grid gives no button, null goes back to the caller.
    if (button) {
        button->link_callback = APP_FRAMEWORK::global_handle_callback;
        button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
        button->link_word_2 = player.player_id;
    }
    return button;
}

void LEAGUE_HOME_PAGE::create_injuries_tab(LEAGUE &league)
{
    static const int16_t one_column[] = {1};
    static const int16_t player_columns[] = {-160, 1};
    PTRARRAY teams;
    league.get_teams(&teams, true);
    teams.sort(compare_teams_by_name, 1);
    const int32_t human_team_id = human_manager_team_id();
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET *left = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *button = skin_style_set("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET *red = skin_style_set("GRID_ENTRY_BUTTON_RED");
    int row = 1;
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        // The layout switches for every team: one column for the name, two for the players below
        // it.
        tab_grid->set_column_widths(1, one_column);
        // Written before the players are checked, so a team with nobody out still shows its name.
        tab_grid->set_cell_text(0, row++, team->get_name_copy(true).c_str(), title);
        tab_grid->set_column_widths(2, player_columns);
        team->get_roster();
        for (int32_t p = 0; p < team->players.count(); ++p) {
            const PLAYER *player = team->players.get_as<PLAYER>(p);
            // A player no longer injured stays listed while injury_dl_left is not 0; his second
            // cell is then empty.
            if (!player || (!player->injury_is_injured && player->injury_dl_left == 0))
                continue;
            // An id of 0 means there is no human team, so nothing is marked red.
            set_player_link_cell(tab_grid, 0, row, *player, player_position_and_name(*player).c_str(),
                                 human_team_id != 0 && team->team_id == human_team_id ? red : button);
            tab_grid->set_cell_text(1, row, injury_description(*player).c_str(), left);
            ++row;
        }
    }
}
