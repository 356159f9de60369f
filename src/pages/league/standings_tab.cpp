// standings_tab.cpp - the STANDINGS tab of the league home page: the group
// it shows, the division and wild-card views and the group menu.
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "pages/league/league_home_page.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "utilities/number_text.h"

namespace {

// The split code passed to compute_split_record to get the record shown under "Last 10".
constexpr int32_t LAST_TEN_GAMES_SPLIT = 21;

// Null when no database is loaded or no manager is active; both callers test for null before
// reading a team id.
const HUMAN_MANAGER *active_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The menu's item caption of a division.
std::string division_item_caption(const SUB_LEAGUE &sub_league, const DIVISION &division)
{
    // A division without a name, as in a sub-league that isn't divided, goes by the sub-league's
    // full name. Otherwise abbreviation and name are joined: "AL" and "East" give "AL East".
    if (division.name.length() == 0)
        return sub_league.name.c_str();
    return std::string(sub_league.abbr.c_str()) + " " + division.name.c_str();
}

}  // namespace

// Decides both whether the menu offers wild-card items and whether create_standings_tab will draw
// that view, so the two stay in step.
bool league_shows_wild_cards(const LEAGUE &league)
{
    return league.num_wild_cards != 0 && !league.disable_playoffs;
}

// Unpacks a group code of 100 * sub-league + division, as add_standings_menu builds it: 102 is
// sub-league 1, division 2. The code -1 means nothing was picked, and then the active manager's
// own division is used if his team plays in this league.
STANDINGS_CHOICE choose_standings_group(const LEAGUE &league, int32_t group)
{
    STANDINGS_CHOICE choice;
    if (group != -1) {
        choice.sub_league = group / 100;
        choice.division = group % 100;
    } else if (const HUMAN_MANAGER *manager = active_manager()) {
        // A team id of 0 means the manager has no team, so no lookup is made and the choice keeps
        // its initial values.
        const TEAM *team = manager->team_id != 0 ? app_state.database->get_team(manager->team_id) : nullptr;
        if (team && team->league_id == league.league_id) {
            choice.sub_league = team->sub_league_id;
            choice.division = league.get_team_division_index(team->sub_league_id, team->team_id);
        }
    }
    // A code picked in a league with more sub-leagues may not fit this one. Only the sub-league is
    // corrected here; the division is passed on unchecked, and create_standings_tab tests its
    // range.
    if (choice.sub_league < 0 || choice.sub_league >= league.sub_league_count())
        choice.sub_league = 0;
    return choice;
}

// Returns an empty string when either index names nothing. Unlike the menu items, this caption
// leaves out the abbreviation and its space when the sub-league has none.
std::string standings_division_caption(const LEAGUE &league, int32_t sub_league_index, int32_t division_index)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(sub_league_index);
    const DIVISION *division = sub_league ? sub_league->get_division(division_index) : nullptr;
    if (!division)
        return {};
    std::string caption;
    if (division->name.length() == 0)
        caption = sub_league->name.c_str();
    else if (sub_league->abbr.length() != 0)
        caption = std::string(sub_league->abbr.c_str()) + " " + division->name.c_str();
    else
        caption = division->name.c_str();
    // Shortens the caption for the menu button. The search is case-sensitive and replaces the
    // first match only, so "AL EAST DIVISION" becomes "AL EAST DIV." while "AL East Division"
    // stays as it is.
    const size_t at = caption.find("DIVISION");
    if (at != std::string::npos)
        caption.replace(at, 8, "DIV.");
    return caption;
}

// The sign carries the kind of streak: 3 gives "W3", -2 gives "L2". Zero gives a single space, not
// an empty string.
std::string standings_streak_text(int streak)
{
    if (streak > 0)
        return "W" + std::to_string(streak);
    if (streak < 0)
        return "L" + std::to_string(-streak);
    return " ";
}

// The value 1000 marks a number that isn't settled and shows as a blank. Zero or less shows as
// "X", and anything else as the number itself.
std::string standings_magic_text(int magic_number)
{
    constexpr int UNDECIDED = 1000;
    if (magic_number == UNDECIDED)
        return " ";
    return magic_number <= 0 ? "X" : std::to_string(magic_number);
}

// Resolves the chosen group, brings the standings up to date, then collects and sorts the teams
// before the menu and rows are written. If there is neither a valid division nor a wild-card race
// to show, the grid gets its column widths and nothing more.
void LEAGUE_HOME_PAGE::create_standings_tab(LEAGUE &league)
{
    static const int16_t widths[] = {11, 2, 2, 3, 3, 5, 3, 5};
    tab_grid->set_column_widths(8, widths);
    const STANDINGS_CHOICE choice = choose_standings_group(league, standings_group);
    const SUB_LEAGUE *sub_league = league.get_sub_league(choice.sub_league);
    if (!sub_league)
        return;
    // An index outside the divisions selects the wild-card view. The menu relies on this by using
    // division_count() as the wild-card item's index: with three divisions, sub-league 1 has items
    // 100 to 102 and wild card 103.
    const bool has_division = choice.division >= 0 && choice.division < sub_league->division_count();
    league.compute_standings();
    league.update_standings(true, false);
    PTRARRAY teams;
    // compute_playoff_standings must come before the filter below, which reads pos. Teams with pos
    // 0 are the leaders and are left out of the wild-card list.
    if (!has_division && league_shows_wild_cards(league)) {
        league.compute_playoff_standings();
        PTRARRAY all;
        league.get_sub_league_teams(&all, choice.sub_league);
        for (int32_t i = 0; i < all.count(); ++i)
            if (all.get_as<TEAM>(i)->pos != 0)
                teams.add(all.get(i));
        if (teams.count() == 0)
            return;
        teams.sort(compare_teams_in_standings_order, 0);
        add_standings_menu(league, std::string(sub_league->abbr.c_str()) + "  Wild Card");
    } else if (has_division) {
        league.get_division_teams(choice.sub_league, &teams, choice.division);
        teams.sort(compare_teams_in_standings_order, 0);
        add_standings_menu(league, standings_division_caption(league, choice.sub_league, choice.division));
    } else {
        return;
    }
    // Row 1 holds the menu and column titles, so the teams start at row 2.
    add_standings_rows(teams, 2);
}

// Fills grid row 1: the group menu sits in the name column, with the titles of the value columns
// beside it. The caption is also kept in standings_caption.
void LEAGUE_HOME_PAGE::add_standings_menu(LEAGUE &league, const std::string &caption)
{
    standings_caption = caption;
    auto *menu = new WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_BUTTON_SMALL"), caption.c_str(), MENU_BELOW,
                             skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                             skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    const bool wild_cards = league_shows_wild_cards(league);
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        for (int32_t j = 0; j < sub_league.division_count(); ++j) {
            // The item's value is the group code that choose_standings_group takes apart again, so
            // both must keep the factor 100, which leaves room for division indexes 0 to 99.
            menu->add_command_item(division_item_caption(sub_league, *sub_league.get_division(j)).c_str(),
                                   page_owner_callback, LH_SELECT_STANDINGS_GROUP, j + 100 * s, false);
            menu->position_popup();
        }
        if (wild_cards) {
            menu->add_command_item((std::string(sub_league.abbr.c_str()) + " Wild Card").c_str(),
                                   page_owner_callback, LH_SELECT_STANDINGS_GROUP,
                                   sub_league.division_count() + 100 * s, false);
            menu->position_popup();
        }
    }
    // The grid owns the menu once set_cell accepts it; if it refuses, the menu still belongs to
    // this method and must be deleted here.
    if (!tab_grid->set_cell(0, 1, menu))
        delete menu;
    static const char *const right_titles[] = {"W", "L", "PCT", "GB"};
    static const char *const titles[] = {"Last 10", "Strk", "Magic #"};
    // The first four titles go right-aligned into columns 1 to 4 and the other three into columns
    // 5 to 7, matching the alignment add_standings_rows uses below them.
    for (int c = 0; c < 4; ++c)
        tab_grid->set_cell_text(c + 1, 1, right_titles[c], skin_style_set("GRID_TITLE_RIGHT"));
    for (int c = 0; c < 3; ++c)
        tab_grid->set_cell_text(c + 5, 1, titles[c], skin_style_set("GRID_TITLE"));
}

// Writes one row per team in the order given, so the caller must have sorted the array.
void LEAGUE_HOME_PAGE::add_standings_rows(PTRARRAY &teams, int first_row)
{
    const HUMAN_MANAGER *manager = active_manager();
    // Zero stands for no team. The highlight test below checks for it, so that no row turns red
    // when nobody manages a team.
    const int32_t human_team_id = manager ? manager->team_id : 0;
    const WM_STYLE_SET *right = skin_style_set("GRID_ENTRY_RIGHT");
    const WM_STYLE_SET *plain = skin_style_set("GRID_ENTRY");
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        const int row = first_row + i;
        const std::string name = std::string(team->standings_prefix.c_str()) + team->get_name(true).c_str();
        tab_grid->set_cell_button(
            0, row, name.c_str(),
            skin_style_set(team->team_id == human_team_id && human_team_id != 0 ? "GRID_ENTRY_BUTTON_BOLD_RED"
                                                                                 : "GRID_ENTRY_BUTTON"),
            APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team->team_id, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
        // The percentage comes from wins and losses alone, and a team without a decision gets 0
        // instead of a division by zero. A record of 9-7 gives 9 / 16 = 0.5625 before rounding to
        // three decimals.
        const int decided = team->w + team->l;
        tab_grid->set_cell_text(1, row, std::to_string(team->w).c_str(), right);
        tab_grid->set_cell_text(2, row, std::to_string(team->l).c_str(), right);
        tab_grid->set_cell_text(3, row, double_to_string(decided > 0 ? static_cast<double>(team->w) / decided : 0.0, 3).c_str(), right);
        tab_grid->set_cell_text(4, row, standings_games_behind_text(team->gb).c_str(), right);
        TEAM_SEASON_RECORD last_ten;
        team->compute_split_record(&last_ten, GT_REGULAR, LAST_TEN_GAMES_SPLIT, 0, nullptr);
        tab_grid->set_cell_text(5, row, won_lost_text(last_ten.w, last_ten.l).c_str(), plain);
        tab_grid->set_cell_text(6, row, standings_streak_text(team->streak).c_str(), plain);
        tab_grid->set_cell_text(7, row, standings_magic_text(team->magic_number).c_str(), plain);
    }
}
