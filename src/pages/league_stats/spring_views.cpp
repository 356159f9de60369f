// spring_views.cpp - the spring page's standings of every division and its
// batting and pitching leaders boards.
#include <algorithm>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league/standings_page.h"
#include "pages/league_stats/family_leaders_board.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/spring_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "utilities/number_text.h"

namespace {

// The standings view computes the league's spring standings, then fills one grid per sub league,
// each division as a header row followed by its sorted team rows. The two leaders views turn the
// shared statistics choices into filter menus and hand the board builder a function that fetches
// the list for a code. Each view takes the current league again and draws into the content of the
// panel frame, so create_page must have built that frame first. The menu values set here come back
// through handle_page, which changes the choices and has the page rebuilt.
const int16_t SPRING_STANDINGS_WIDTHS[7] = {-24, 14, 2, 2, 3, 3, 2};
constexpr int SPRING_STANDINGS_ROW = 24;

LEAGUE *spring_board_league(int32_t league_id)
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
    return league;
}

// Fills all seven columns of the grid: a blank over the logos, the title, then five headings in
// columns 2 to 6, in the order in which add_spring_team_row writes its values.
void add_spring_header(WM_GRID *grid, int row, const SUB_LEAGUE &sub_league, const DIVISION &division)
{
    const WM_STYLE_SET *right = skin_style_set("GRID_TITLE_SMALL_RIGHT");
    grid->set_cell_text(0, row, " ", right);
    // The space is added only after a sub league name that is not empty, so a division on its own
    // starts flush left.
    std::string title = sub_league.name.c_str();
    if (!title.empty())
        title += " ";
    title += division.name.c_str();
    // Left-aligned: a long sub league and division name loses its end on a
    // small screen, never its start.
    grid->set_cell_text(1, row, title.empty() ? " " : title.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    const char *const titles[5] = {"W", "L", "PCT", "GB", "G"};
    for (int c = 0; c < 5; ++c)
        grid->set_cell_text(2 + c, row, titles[c], right);
}

void add_spring_team_row(WM_GRID *grid, int row, TEAM &team, bool alone)
{
    auto *logo = new WM_IMAGE(0, nullptr, 0, 0, team.get_logo_image(150, 150), 22, 22, 0, IMAGE_MODE_FIT_CENTRED);
    // A cell that takes the image keeps it. If set_cell refuses, nobody else holds the image, so
    // it is deleted here.
    if (!grid->set_cell(0, row, logo))
        delete logo;
    // The team id travels with the button's command, so a click opens that team's page without
    // passing through this page's handler.
    grid->set_cell_button(1, row, team.get_name_copy(true).c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team.team_id,
                          BUTTON_ON_RELEASE);
    TEAM_SEASON_RECORD spring;
    // Wins, losses and percentage are worked out for the row from the spring games, while games
    // behind comes from sort_value_2, which the standings run before the loop has prepared.
    team.compute_split_record(&spring, GT_SPRING, 0, 0, nullptr);
    const WM_STYLE_SET *right = skin_style_set("GRID_ENTRY_SMALL_RIGHT");
    grid->set_cell_text(2, row, int_text_ring(spring.w).c_str(), right);
    grid->set_cell_text(3, row, int_text_ring(spring.l).c_str(), right);
    grid->set_cell_text(4, row, double_to_string(spring.pct, 3).c_str(), right);
    // The standings leave a lone team's working value as they found it.
    grid->set_cell_text(5, row, alone ? "-" : decimal_games_behind_text(team.sort_value_2).c_str(), right);
    // Games are the sum of the two counts shown: 10 wins and 8 losses give 18.
    grid->set_cell_text(6, row, int_text_ring(spring.w + spring.l).c_str(), right);
}

}  // namespace

void SPRING_PAGE::create_spring_standings_view()
{
    user_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(user_id) : nullptr;
    if (!league)
        fatal_exit_with_message("SPRING_PAGE::create_page - invalid league ID");
    WM_SCREEN_OBJECT *content = panel_frame->content();
    const int width = content->width, height = content->height;
    // One sub league takes the left half; more share the width equally.
    const int sub_leagues = league->sub_league_count();
    // The maximum also keeps a league without sub leagues from dividing by zero. A width of 1000
    // with two sub leagues gives a part of 499 and left edges 0 and 501, so each grid starts 2
    // past the right edge of the one before.
    const int part = width / std::max(sub_leagues, 2) - 1;
    // A height of 600 gives 25 rows; a very low panel still gets one.
    const int rows = std::max(height / SPRING_STANDINGS_ROW, 1);
    // Has to run before the loop, since the sorting and the games-behind column rest on values it
    // leaves in the teams.
    league->compute_spring_training_standings();
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE &sub_league = *league->get_sub_league(s);
        const int left = s * (part + 2);
        WM_GRID *grid = create_simple_grid_with_background(content, left, 0, left + part, height - 1, 7,
                                                           SPRING_STANDINGS_WIDTHS, static_cast<int16_t>(rows),
                                                           skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                           skin_style_set("TABLE_SCROLLBAR"));
        // A sub league whose grid fails is left out, so a position in standings_grids need not be
        // the sub league's number.
        if (!grid)
            continue;
        // The row number runs on through the divisions: with two divisions of five teams, the
        // headers stand in rows 0 and 6 and the teams in rows 1 to 5 and 7 to 11.
        int row = 0;
        PTRARRAY teams;
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            add_spring_header(grid, row++, sub_league, *sub_league.get_division(d));
            league->get_division_teams(s, &teams, d);
            teams.sort(compare_teams_by_alt_games_behind, 0);
            for (int32_t i = 0; i < teams.count(); ++i)
                add_spring_team_row(grid, row++, *teams.get_as<TEAM>(i), teams.count() == 1);
            // One list serves all the divisions and is emptied here, so that the next division
            // starts with none of these teams.
            teams.clear();
        }
        content->add_child(grid, true);
        standings_grids.push_back(grid);
    }
    // The rows above read the results of the spring run, so the ordinary standings are computed
    // again only after the last row is written.
    league->compute_standings();
}

void SPRING_PAGE::create_spring_batting_leaders_view()
{
    user_id = app_state.current_league_id;
    LEAGUE *league = spring_board_league(user_id);
    stats_choices.stats_league_scope_choice = 0;
    // A reference, so the correction below is kept in the shared choices. The pitching tab uses
    // the same number with four meanings: its 3 would run past the three texts here, and a 2 means
    // rookies there but all players here.
    int32_t &choice = stats_choices.stats_players_choice;
    if (choice < 0 || choice > 2)
        choice = 0;   // "All Pitchers" has no batting meaning
    static const char *const PLAYERS_TEXTS[3] = {"Qualified Players", "Qualified Rookies", "All Players"};
    WM_SCREEN_OBJECT *content = panel_frame->content();
    players_menu = make_leaders_filter_menu(0, std::string("Players: ") + PLAYERS_TEXTS[choice]);
    // The item values 10 to 12 stand for choices 0 to 2, and below 20 stands for "Combined" and 21
    // to 29 for positions 1 to 9. The ranges must stay apart, as both menus report through the
    // same handler.
    for (int k = 0; k < 3; ++k)
        add_leaders_menu_item(players_menu, PLAYERS_TEXTS[k], 10 + k, false);
    content->add_child(players_menu, true);
    const int32_t position = stats_choices.stats_position_choice;
    position_menu = make_leaders_filter_menu(
        1, std::string("Position: ") + (position == 0 ? "Combined" : leaders_position_name(position)));
    add_leaders_menu_item(position_menu, "Combined", 20, false);
    for (int p = 1; p <= 9; ++p)
        add_leaders_menu_item(position_menu, leaders_position_name(p), 20 + p, p == 1);
    content->add_child(position_menu, true);
    // The function borrows league, position and choice from this method by reference, so it may be
    // called while the board is being built but must not be kept.
    boxes_filled = build_family_board(content, FAMILY_BOARD::SPRING_BATTING, choice, [&](PTRARRAY *list, int code) {
        league->build_spring_leader_list(list, code, position, choice);
    });
}

void SPRING_PAGE::create_spring_pitching_leaders_view()
{
    // There is no position menu on this tab: position_menu stays null from clear_members, and the
    // lists are asked for with position 0.
    user_id = app_state.current_league_id;
    LEAGUE *league = spring_board_league(user_id);
    stats_choices.stats_league_scope_choice = 0;
    const int32_t choice = stats_choices.stats_players_choice;
    // The button names the last choice for every player, the item for
    // every pitcher.
    static const char *const BUTTON_TEXTS[4] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                                "Qualified Rookies", "All Players"};
    static const char *const ITEM_TEXTS[4] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                              "Qualified Rookies", "All Pitchers"};
    WM_SCREEN_OBJECT *content = panel_frame->content();
    players_menu = make_leaders_filter_menu(
        0, std::string("Players: ") + (choice >= 0 && choice <= 3 ? BUTTON_TEXTS[choice] : ""));
    for (int k = 0; k < 4; ++k)
        add_leaders_menu_item(players_menu, ITEM_TEXTS[k], 10 + k, false);
    content->add_child(players_menu, true);
    boxes_filled = build_family_board(content, FAMILY_BOARD::SPRING_PITCHING, choice, [&](PTRARRAY *list, int code) {
        league->build_spring_leader_list(list, code, 0, choice);
    });
}
