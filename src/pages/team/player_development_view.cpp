// player_development_view.cpp - the Player Development tab's frame and left
// column: the development budget, the affiliates with their records and the
// organisation's top prospects; the depth chart fills the rest.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "ai/money/budget.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/pitching_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/finances_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_prospect_pages.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Fills the left two fifths of the player development screen and starts the depth chart beside
// them. create_player_development_view first turns away teams and users the screen is not meant
// for, then stacks three grids from top to bottom. All three come from development_grid, which
// gives the grid to the page content before it is filled, so a table that stops early still shows
// its message. Ranking the prospects refills the page's possible_free_agents list, and each
// prospect's totals are worked out again just before they are printed.
constexpr int DEVELOPMENT_ROW_HEIGHT = 20;
constexpr int DEVELOPMENT_TEXT_LENGTH = 50;
// An upper limit only: a shorter ranking gives fewer rows.
constexpr int LISTED_PROSPECTS = 20;
// A prospect ranked from 1 to this number shows his rank; any other value leaves the cell blank.
constexpr int RANKS_SHOWN = 200;

// Used when a grid is made, and again to return from two columns to one.
const int16_t ONE_COLUMN[] = {1};

// ".542": three decimals without the leading zero.
std::string rate_without_zero(double value, int decimals = 3)
{
    std::string text = double_to_string(value, decimals).c_str();
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

// Gives an empty text for an unknown team. The level's name is copied into the returned string
// while the temporary behind c_str() still exists; returning a plain char pointer would leave it
// dangling.
std::string team_level_text(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = database.get_team(team_id);
    return team ? get_league_level_name(database.get_league_level(team->league_id), false).c_str() : "";
}

// Makes a one-column grid that belongs to the content on return, so callers never delete it. They
// only test for null and set wider columns themselves where they need them.
WM_GRID *development_grid(WM_SCREEN_OBJECT *content, int left, int top, int right, int bottom, const char *style)
{
    WM_GRID *grid = create_grid_with_background(content, left, top, right, bottom, DEVELOPMENT_ROW_HEIGHT, 1, ONE_COLUMN,
                                                team_style(style), team_style("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        grid->maximum_row_count = -1;
    }
    return grid;
}

}  // namespace

// Recalculates the player's season totals and formats them, which is why it takes him by non-const
// reference: his previous batting or pitching totals are replaced. The figures are for the
// player's own league, not the parent team's.
std::string prospect_stats_text(PLAYER &player)
{
    if (player.position == POSITION_PITCHER) {
        player.calc_season_pitching_stats(player.league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &line = player.pitching_totals;
        // More than half of his games must be starts for him to count as a starter: 10 starts in
        // 19 games give 10 GS, but 10 in 20 give 20 G.
        std::string text = line.gs * 2 > line.g ? std::to_string(line.gs) + " GS, " : std::to_string(line.g) + " G, ";
        // A single save is enough to replace the won-lost record, for a starter too.
        text += line.s > 0 ? std::to_string(line.s) + " SV" : std::to_string(line.w) + "-" + std::to_string(line.l);
        return text + ", " + double_to_string(line.era, 2).c_str() + " ERA";
    }
    player.calc_season_batting_stats(player.league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS &line = player.batting_totals;
    return std::to_string(line.g) + " G, " + rate_without_zero(line.avg) + "/" + rate_without_zero(line.obp) + "/"
           + rate_without_zero(line.slg);
}

// The checks come before anything is built, so a refused screen holds a message and nothing else.
// An unknown league leaves the content empty.
void TEAM_PAGE::create_player_development_view()
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = database.get_league(team->league_id);
    if (!league)
        return;
    if (league->parent_league_id > 0) {
        show_front_office_message(content, "This screen is not available for minor league teams.");
        return;
    }
    // Concerns online leagues only; elsewhere the screen opens for a team the user does not
    // control, with the budget as plain text.
    if (database.world && database.world->online_league && !may_control_team()) {
        show_front_office_message(content, "This screen has confidential info. You do not control this team.");
        return;
    }
    const int w = content->width, h = content->height;
    // The division comes first and drops the remainder: a width of 1003 gives 200 * 2 = 400.
    const int right = w / 5 * 2;
    create_development_budget_box(*league, right);
    // The budget box ends at 100, so this leaves a small gap. With a height of 600 the affiliates
    // run from 104 to 296 and the prospects from 300 to 599.
    create_affiliates_table(104, right, h / 2 - 4);
    create_top_prospects_table(h / 2, right, h - 1);
    create_org_depth_chart(right + 8);
    auto *report = new (std::nothrow) WM_BUTTON(TP_DEVELOPMENT_REPORT, page_owner_callback, 0, 0, 259, 19,
                                                team_style("PANEL_BUTTON"), "Open Player Development Report");
    // The frame owns the button only once it has accepted it.
    if (report && !frame->add_holder_button(report))
        delete report;
}

// Writes two labelled rows in two columns, then whatever notes apply across the full width.
void TEAM_PAGE::create_development_budget_box(const LEAGUE &league, int right)
{
    DATABASE &database = *app_state.database;
    WM_GRID *grid = development_grid(frame->content(), 0, 0, right, 100, "GRID_DEFAULT_FIXED_TOP");
    if (!grid)
        return;
    const WM_STYLE_SET *label = team_style("PANEL_PROFILE_LABEL");
    grid->set_cell_text(0, 0, "PLAYER DEVELOPMENT BUDGET SETTINGS", team_style("GRID_TITLE_LEFT"));
    // Zero is taken as the rule being switched off. The box then stays at one column and shows a
    // single sentence.
    const int32_t average = league.average_player_development_budget;
    if (average == 0) {
        grid->set_cell_text(0, 1, "Development Budget is disabled in the league rules.", label);
        return;
    }
    static const int16_t TWO[] = {2, 1};
    grid->set_column_widths(2, TWO);
    const bool preseason = league.league_state == LEAGUE_STATE_PRESEASON;
    const std::string budget = database.format_money(team->finances.development_budget).c_str();
    grid->set_cell_text(0, 1, "Player Development Budget", label);
    // Only the man who runs the team may change it.
    if (preseason && may_control_team()) {
        // The field starts with the formatted amount, the same text that others see in the plain
        // cell.
        auto *edit = new (std::nothrow) WM_TEXT_EDIT(TP_DEVELOPMENT_BUDGET, page_owner_callback,
                                                     team_style("DIALOG_TEXT_EDIT"), 0, 0, 150, DEVELOPMENT_TEXT_LENGTH,
                                                     budget.c_str());
        if (edit && !grid->set_cell(1, 1, edit))
            delete edit;
    } else {
        grid->set_cell_text(1, 1, budget.c_str(), team_style("GRID_ENTRY_LEFT"));
    }
    grid->set_cell_text(0, 2, "League Average Development Budget", label);
    grid->set_cell_text(1, 2, database.format_money(average).c_str(), team_style("GRID_ENTRY_LEFT"));
    // Back to one column, so that the notes below have the whole width for their text.
    grid->set_column_widths(1, ONE_COLUMN);
    // The notes move up when one is absent: the preseason note takes rows 3 and 4, and the balance
    // note follows on 5 and 6 or, without the first, on 3 and 4.
    int row = 3;
    if (!preseason) {
        grid->set_cell_text(0, row++, "IMPORTANT: You can only edit the development budget", label);
        grid->set_cell_text(0, row++, "during preseason!", label);
    }
    // Checked in every season state, so the warning can stand beside an editable budget as well as
    // a locked one.
    if (get_remaining_budget(team, nullptr, true) < 0) {
        grid->set_cell_text(0, row++, "With a negative projected balance, the development", label);
        grid->set_cell_text(0, row++, "budget must be less than half the league average!", label);
    }
}

void TEAM_PAGE::create_affiliates_table(int top, int right, int bottom)
{
    DATABASE &database = *app_state.database;
    WM_GRID *grid = development_grid(frame->content(), 0, top, right, bottom, "GRID_DEFAULT_ROW_HIGHLIGHT");
    if (!grid)
        return;
    std::vector<TEAM *> affiliates;
    // Ids of 0 or below and ids without a team are dropped here, so the rows below need no null
    // test.
    for (int32_t id : team->affiliate_team_ids)
        if (TEAM *affiliate = id > 0 ? database.get_team(id) : nullptr)
            affiliates.push_back(affiliate);
    // Sorts by league level, lowest number first. Being stable, it leaves clubs of equal level in
    // the order of the team's own id list.
    std::stable_sort(affiliates.begin(), affiliates.end(), [&database](const TEAM *a, const TEAM *b) {
        return database.get_league_level(a->league_id) < database.get_league_level(b->league_id);
    });
    // Reached also when the id list has entries but none of them leads to a team. The grid still
    // has its single column here.
    if (affiliates.empty()) {
        grid->set_cell_text(0, 0, "MINOR LEAGUE SYSTEM OVERVIEW", team_style("GRID_TITLE_LEFT"));
        grid->set_cell_text(0, 1, "No affiliated teams found, reserve roster only.", team_style("GRID_ENTRY_LEFT"));
        return;
    }
    static const int16_t WIDTHS[] = {-20, 6, 1, 1, 1, 1, 2};
    grid->set_column_widths(7, WIDTHS);
    grid->set_cell_text(0, 0, "", team_style("GRID_TITLE"));
    grid->set_cell_text(1, 0, "MINOR LEAGUE AFFILIATES", team_style("GRID_TITLE_LEFT"));
    int column = 2;
    for (const char *heading : {"W", "L", "PCT", "GB"})
        grid->set_cell_text(column++, 0, heading, team_style("GRID_TITLE_SMALL_RIGHT"));
    grid->set_cell_text(6, 0, "Level", team_style("GRID_TITLE_SMALL"));
    int row = 1;
    for (TEAM *affiliate : affiliates) {
        set_logo_cell(grid, 0, row, *affiliate);
        set_team_link_cell(grid, 1, row, *affiliate,
                           std::string(affiliate->standings_prefix.c_str()) + affiliate->get_name(true).c_str());
        const WM_STYLE_SET *number = team_style("GRID_ENTRY_SMALL_RIGHT");
        grid->set_cell_text(2, row, std::to_string(affiliate->w).c_str(), number);
        grid->set_cell_text(3, row, std::to_string(affiliate->l).c_str(), number);
        // The percentage comes from the team's stored record and loses its leading zero, so a .500
        // club is not shown as 0.500.
        grid->set_cell_text(4, row, rate_without_zero(affiliate->pct).c_str(), number);
        grid->set_cell_text(5, row, standings_games_behind_text(affiliate->gb).c_str(), number);
        grid->set_cell_text(6, row, team_level_text(database, affiliate->team_id).c_str(),
                            team_style("GRID_ENTRY_SMALL"));
        ++row;
    }
}

// Ranks the whole organisation, then prints the head of the list; the row order is the order the
// ranking leaves.
void TEAM_PAGE::create_top_prospects_table(int top, int right, int bottom)
{
    DATABASE &database = *app_state.database;
    WM_GRID *grid = development_grid(frame->content(), 0, top, right, bottom, "GRID_DEFAULT_ROW_HIGHLIGHT");
    if (!grid)
        return;
    static const int16_t WIDTHS[] = {-12, -4, 3, 1, 1, 1, 3};
    grid->set_column_widths(7, WIDTHS);
    grid->set_cell_text(0, 0, "", team_style("GRID_TITLE"));
    grid->set_cell_text(1, 0, "", team_style("GRID_TITLE"));
    grid->set_cell_text(2, 0, "TOP PROSPECTS", team_style("GRID_TITLE_LEFT"));
    int column = 3;
    for (const char *heading : {"Age", "Rnk", "Level", "Stats"})
        grid->set_cell_text(column++, 0, heading, team_style("GRID_TITLE_SMALL"));
    const LEAGUE *league = database.get_league(team->league_id);
    // Must come before the loop, which reads the list filled here. Despite its name,
    // possible_free_agents holds the ranked prospects at this point, and whatever it held for
    // another use should not be relied on afterwards.
    rank_team_prospects(database, *team, league ? league->season_year : 0, true, &possible_free_agents);
    const WM_STYLE_SET *entry = team_style("GRID_ENTRY");
    for (int32_t i = 0; i < possible_free_agents.count() && i < LISTED_PROSPECTS; ++i) {
        PLAYER &player = *possible_free_agents.get_as<PLAYER>(i);
        const int row = i + 1;
        set_picture_cell(grid, 0, row, player, 20, 14);
        grid->set_cell_text(1, row, "", entry);
        set_player_link_cell(grid, 2, row, player,
                             short_position_text(player) + " " + player.get_full_name().c_str(),
                             "VERDANA_BLUE_SMALL_BUTTON");
        grid->set_cell_text(3, row, std::to_string(player.age).c_str(), entry);
        const int rank = player.prospect_rank;
        // A rank of 0 or 201 gives an empty cell, 1 and 200 are still printed.
        grid->set_cell_text(4, row, rank >= 1 && rank <= RANKS_SHOWN ? get_ordinal_text(rank).c_str() : "", entry);
        // The level is that of the club the player is on, so prospects of one organisation can
        // show different levels.
        grid->set_cell_text(5, row, team_level_text(database, player.team_id).c_str(), entry);
        grid->set_cell_text(6, row, prospect_stats_text(player).c_str(), team_style("GRID_ENTRY_SMALL_RIGHT"));
    }
}
