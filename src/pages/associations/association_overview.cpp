// association_overview.cpp - the association at a glance: a box per
// member league (events, playoff teams, leaders), the bracket of the
// association playoffs and its past champions. Only link buttons act.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/associations/association_page.h"
#include "pages/options/option_grid.h"
#include "platform/ptr_array.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/text_routines.h"

namespace {

constexpr int BRACKET_ROW_HEIGHT = 20;
// The cut comes after the events are sorted by date, so the earliest four are the ones that stay.
constexpr int MAX_EVENTS = 4;
constexpr int32_t FIRST_AWARD_EVENT = 27;   // the monthly and weekly awards are left out
// Leader rows fill all three cells with label, figure and player button. Team rows use the same
// split but leave the third cell empty.
const int16_t LEAGUE_COLUMNS[] = {2, 1, 3};
const int16_t HISTORY_COLUMNS[] = {1};
// The wide cell takes the team button and the narrow one the wins or "Bye".
const int16_t SIDE_COLUMNS[] = {3, 1};

// A row over the grid's width.
void full_row(WM_GRID *grid)
{
    // Called before a row's cell is written, because the grids mix one-column rows with rows of
    // two or three cells.
    grid->set_column_widths(1, HISTORY_COLUMNS);
}

// The pitching flag picks both the totals and the function that reads them, so it has to agree
// with the code. The format is passed to snprintf with one double, so it must take exactly one
// floating-point argument.
struct LEADER_ROW {
    const char *label;
    int code;
    bool pitching;
    const char *format;
};
// The rows appear in this order. Code 526 is also tested by number in build_league_summary_box to
// drop the leading zero, so a change to it must be made in both places.
constexpr LEADER_ROW LEADERS[] = {
    {"Batting AVG:", 526, false, "%.3f"}, {"Home Runs:", 511, false, "%.0f"}, {"Runs Batted In:", 514, false, "%.0f"},
    {"ERA:", 634, true, "%.2f"},          {"Wins:", 603, true, "%.0f"},       {"Strikeouts:", 625, true, "%.0f"},
};

// Returns 0 when there is no database or no active manager. A caller has to rule out 0 before
// comparing, or a player without a team would match.
int32_t user_team_id()
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager ? database->active_human_manager->team_id : 0;
}

// The click goes to the application's global callback with the command and id, not to this page's
// handle_page. Emphasis changes only the style, not what the button does.
WM_BUTTON *link_button(WM_GRID *grid, int column, int row, const char *caption, intptr_t command, intptr_t id,
                       bool emphasised)
{
    return grid->set_cell_button(column, row, caption,
                                 skin_style_set(emphasised ? "GRID_ENTRY_BUTTON_BOLD_RED" : "PANEL_BUTTON_SMALL"),
                                 APP_FRAMEWORK::global_handle_callback, command, id, BUTTON_ON_RELEASE);
}

// Gives wins, losses and percentage as one text: 95 wins, 67 losses and 0.586 become "95-67,
// .586".
std::string record_text(const TEAM &team)
{
    char pct[16];
    std::snprintf(pct, sizeof pct, "%.3f", team.pct);
    std::string text = pct;
    // A search that may only start at position 0 is a prefix test. A perfect 1.000 does not match
    // and keeps its first digit.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + text;
}

// A team as the history names it: its name in that year and its league.
std::string history_name(const DATABASE &database, int32_t team_id, int32_t year)
{
    // The name is the one of the given year, but the league is the one the team record holds now.
    // When the team is not found, the brackets stay empty.
    const TEAM *team = database.get_team(team_id);
    std::string text = database.get_team_name_in_year(team_id, year).c_str();
    text += " (";
    text += team ? database.get_league_abbr(team->league_id).c_str() : "";
    text += ")";
    return text;
}

}  // namespace

// Writes one league's block from *row downwards and leaves *row on the next free row, so that the
// caller can stack several blocks in one grid. What follows the events depends on the league's
// state: teams and leaders from the regular season on, a short notice before it.
void ASSOCIATION_PAGE::build_league_summary_box(WM_GRID *target, int *row, LEAGUE &league)
{
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!database || !world)
        return;
    const WM_STYLE_SET *text_style = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *label_style = skin_style_set("GRID_TITLE_LEFT");
    std::string caption = league.name.c_str();
    // Only a league with a parent gets the bracketed suffix, made of the parent's abbreviation
    // and, where needed, the level.
    if (league.parent_league_id != 0) {
        const std::string level = get_league_level_name(league.league_level, true).c_str();
        caption += std::string(" (") + database->get_league_abbr(league.parent_league_id).c_str();
        // The search covers the league's own name as well as the abbreviation just added, so a
        // level already named there is not repeated. An empty level text counts as found and
        // simply closes the bracket.
        caption += caption.find(level) != std::string::npos
                       ? std::string(")")
                       : std::string(", ") + get_league_level_name(league.league_level, false).c_str() + ")";
    }
    full_row(target);
    link_button(target, 0, (*row)++, caption.c_str(), COMMAND_OPEN_LEAGUE_HOME_PAGE, league.league_id, false);
    full_row(target);
    target->set_cell_text(0, (*row)++, "Upcoming Events:", label_style);
    // The list borrows pointers from the world's events, so sorting and trimming it leaves the
    // world untouched.
    std::vector<const LEAGUE_EVENT *> events;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world->league_events.get(i);
        // The same-day test keeps today's events in the list even if their start does not count as
        // after the current date.
        if (event && !event->deleted && !event->event_over && event->league_id == league.league_id
            && event->type < FIRST_AWARD_EVENT
            && (event->start_date.same_day(world->current_date) || event->start_date.is_after(world->current_date)))
            events.push_back(event);
    }
    // The stable sort keeps events of the same day in the world's order, so the list does not
    // shuffle between rebuilds.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT *a, const LEAGUE_EVENT *b) {
        return a->start_date.is_before(b->start_date);
    });
    // With six events left after the filter, the two latest are dropped; a shorter list is left
    // alone, as resize would otherwise pad it with null pointers.
    if (events.size() > MAX_EVENTS)
        events.resize(MAX_EVENTS);
    for (const LEAGUE_EVENT *event : events) {
        const bool today = event->start_date.same_day(world->current_date);
        const std::string date = today ? "Today" : get_date_text(DATE_STYLE_MONTH_DAY_YEAR, event->start_date).c_str();
        full_row(target);
        target->set_cell_text(0, (*row)++, (date + ": " + event->name.c_str()).c_str(),
                              today ? label_style : text_style);
    }

    // The comparison relies on the numeric order of the states: everything from the regular season
    // on has teams and leaders to show.
    if (league.league_state >= LEAGUE_STATE_REGULAR_SEASON) {
        std::vector<TEAM *> teams;
        if (league.league_state == LEAGUE_STATE_REGULAR_SEASON) {
            // The standings are updated before the teams' flags and records are read below.
            league.update_standings(false, false);
            PTRARRAY all;
            league.get_teams(&all, true);
            // Teams whose standing_flag is 0 or 3 are left out; any other value puts the team on
            // the list.
            for (int32_t i = 0; i < all.count(); ++i)
                if (TEAM *team = all.get_as<TEAM>(i); team && team->standing_flag != 0 && team->standing_flag != 3)
                    teams.push_back(team);
        } else {
            const ASSOCIATION *association =
                league.association_id ? database->get_association(league.association_id) : nullptr;
            // Fixtures can name teams of other leagues, and a team that advances turns up once per
            // round. The lambda keeps only this league's teams and lists each once, in order of
            // first appearance. Ids without a team are skipped.
            auto add = [&](int32_t team_id) {
                TEAM *team = database->get_team(team_id);
                if (team && team->league_id == league.league_id
                    && std::find(teams.begin(), teams.end(), team) == teams.end())
                    teams.push_back(team);
            };
            // While the association's playoffs are active its bracket decides who is listed;
            // otherwise the league's own fixtures do.
            if (association && association->playoffs_active) {
                for (int32_t i = 0; i < association->playoff_fixtures.count(); ++i)
                    if (const PLAYOFF_FIXTURE *series = association->playoff_fixtures.get(i)) {
                        add(series->team_id0);
                        add(series->team_id1);
                    }
            } else {
                for (int32_t i = 0; i < league.playoff_fixtures.count(); ++i)
                    if (const PLAYOFF_FIXTURE *series = league.playoff_fixtures.get(i)) {
                        add(series->team_id0);
                        add(series->team_id1);
                    }
            }
        }
        full_row(target);
        target->set_cell_text(0, (*row)++,
                              league.league_state == LEAGUE_STATE_REGULAR_SEASON ? "Playoff-bound Teams:"
                                                                                  : "Teams that made the Play-Offs:",
                              label_style);
        for (const TEAM *team : teams) {
            // The winner is looked at only once the regular season is over, so league.winner marks
            // nobody while the season is still being played.
            const bool champion = league.league_state > LEAGUE_STATE_REGULAR_SEASON && team->team_id == league.winner;
            target->set_column_widths(3, LEAGUE_COLUMNS);
            link_button(target, 0, *row, database->get_team_name(team->team_id, true).c_str(),
                        COMMAND_OPEN_TEAM_PAGE, team->team_id, champion);
            // The row moves on here, after both cells are written; the button above must still use
            // the same row.
            target->set_cell_text(1, (*row)++, record_text(*team).c_str(), champion ? label_style : text_style);
        }

        full_row(target);
        target->set_cell_text(0, (*row)++, "League Leaders:", label_style);
        // One list serves all the codes in turn and is cleared after the last.
        PTRARRAY list;
        const int32_t own_team = user_team_id();
        for (const LEADER_ROW &leader_row : LEADERS) {
            league.build_leader_list(&list, leader_row.code, -1, 0, 0, 0, false, SPLIT_OVERALL);
            // The first entry counts as the leader. Without one the statistic is skipped before
            // any cell is written, so no gap appears.
            const PLAYER *leader = list.count() > 0 ? list.get_as<PLAYER>(0) : nullptr;
            if (!leader)
                continue;
            double value = 0;
            if (leader_row.pitching)
                get_pitching_statistic(leader->pitching_totals, leader_row.code, &value);
            else
                get_batting_statistic(leader->batting_totals, leader_row.code, &value);
            char figure[32];
            std::snprintf(figure, sizeof figure, leader_row.format, value);
            std::string shown = figure;
            // Only the batting average loses its zero: 0.312 is shown as .312, while an ERA of
            // 0.85 stays 0.85.
            if (leader_row.code == 526 && shown.rfind("0.", 0) == 0)
                shown.erase(0, 1);
            std::string name = leader->get_full_name().c_str();
            if (leader->team_id > 0)
                name += std::string(", ") + database->get_team_abbr(leader->team_id).c_str();
            target->set_column_widths(3, LEAGUE_COLUMNS);
            target->set_cell_text(0, *row, leader_row.label, text_style);
            target->set_cell_text(1, *row, shown.c_str(), text_style);
            // The leader is emphasised when he plays for the user's team. The test for a nonzero
            // team keeps a teamless player from matching when there is no active manager.
            link_button(target, 2, (*row)++, name.c_str(), COMMAND_OPEN_PLAYER_PAGE, leader->player_id,
                        leader->team_id != 0 && leader->team_id == own_team);
        }
        list.clear();
    }
    full_row(target);
    // The notice takes a row only in these two states; in any other state *row stays where the
    // leaders left it.
    if (league.league_state == LEAGUE_STATE_PRESEASON)
        target->set_cell_text(0, (*row)++, "The league is in pre-season mode. There is not much to report at the moment.",
                              text_style);
    else if (league.league_state == LEAGUE_STATE_SPRING_TRAINING)
        target->set_cell_text(0, (*row)++,
                              "The league is in spring training mode. There is not much to report at the moment.",
                              text_style);
}

// Lays out three areas in the frame's content: the leagues on the left half, and on the right the
// bracket above the history. create_page must have made the frame first. The left grid and the
// history grid are kept in the page's grid and right_grid; the bracket's grids are only handed to
// the content.
void ASSOCIATION_PAGE::build_association_overview_view(ASSOCIATION &association)
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // A width of 1003 gives a split of 500: the left grid ends at 500 and the right side starts at
    // 502, which leaves a thin gap between them.
    const int split = (width - 3) / 2;
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET *text_style = skin_style_set("GRID_ENTRY_LEFT");

    // Left: the member leagues, in ascending id.
    grid = option_sized_grid(0, 0, split, height - 1, 3, LEAGUE_COLUMNS,
                             std::max(1, height / OPTION_GRID_ROW_HEIGHT));
    content->add_child(grid, true);
    int row = 0;
    full_row(grid);
    grid->set_cell_text(0, row++, upper_cased_latin1(std::string("Leagues of the ") + association.name.c_str()).c_str(), header);
    std::vector<LEAGUE *> members;
    association.get_leagues(&members);
    // Sorting here makes the order independent of how get_leagues fills the list.
    std::sort(members.begin(), members.end(),
              [](const LEAGUE *a, const LEAGUE *b) { return a->league_id < b->league_id; });
    for (LEAGUE *league : members) {
        build_league_summary_box(grid, &row, *league);
        // Leaves an empty row between one league's block and the next.
        ++row;
    }

    // Right, top two thirds: the bracket, one column per round.
    const int bracket_bottom = height * 2 / 3;
    const int right_left = split + 2;
    auto *title = WM_GRID::WM_GRID_simple(skin_style_set("GRID"), right_left, 0, width - 1, BRACKET_ROW_HEIGHT, 1,
                                          HISTORY_COLUMNS, 1, nullptr)
                      .release();
    title->set_cell_text(0, 0, upper_cased_latin1(std::string(association.name.c_str()) + " Play-Offs").c_str(), header);
    content->add_child(title, true);
    // At least one round is assumed, which also keeps the division for the column width from
    // dividing by zero.
    const int rounds = std::max<int>(association.max_round, 1);
    // Fixtures left over from finished playoffs are still drawn; the "Not yet scheduled" text
    // needs both inactive playoffs and an empty fixture list.
    if (association.playoffs_active || association.playoff_fixtures.count() > 0) {
        const int column_width = std::max(1, (width - right_left) / rounds);
        for (int r = 0; r < rounds; ++r) {
            // The number of slots halves from round to round: three rounds have 4, 2 and 1.
            const int slots = association.max_round < 2 ? 1 : 1 << (rounds - 1 - r);
            // All columns get the same number of rows, which is what lines the rounds up. With
            // three rounds it is 1 + 4 * 2, 1 + 2 * 4 and 1 + 1 * 8, so 9 each time, the first
            // being the round's name.
            const int left = right_left + r * column_width;
            auto *column = WM_GRID::WM_GRID_simple(skin_style_set("GRID"), left, BRACKET_ROW_HEIGHT + 2,
                                                   left + column_width - 2, bracket_bottom, 2, SIDE_COLUMNS,
                                                   1 + slots * (2 << r), nullptr)
                               .release();
            full_row(column);
            column->set_cell_text(0, 0, association.round_names[r].c_str(), header);
            // A series takes the slot of its position among the round's fixtures, so the order of
            // playoff_fixtures decides who stands where.
            std::vector<const PLAYOFF_FIXTURE *> series;
            for (int32_t i = 0; i < association.playoff_fixtures.count(); ++i)
                if (const PLAYOFF_FIXTURE *each = association.playoff_fixtures.get(i); each && each->round == r)
                    series.push_back(each);
            // Each slot takes 2 << r rows: its two sides in the middle, so a
            // slot sits between the two that feed it.
            const int rows_per_slot = 2 << r;
            for (int s = 0; s < slots; ++s) {
                // In round 0 the slots start at rows 1, 3, 5 and 7. In round 1 a slot has 4 rows
                // and starts one row in, at 2 and 6, so rows 2 and 3 lie between the first two
                // slots of round 0. In round 2 the only slot starts at row 4.
                const int first = 1 + s * rows_per_slot + (rows_per_slot - 2) / 2;
                // A round may have fewer series than slots so far; the remaining slots get null
                // and are drawn blank.
                const PLAYOFF_FIXTURE *fixture = s < static_cast<int>(series.size()) ? series[s] : nullptr;
                // Consecutive slots alternate between plain and bold captions.
                const WM_STYLE_SET *style = s % 2 ? header : text_style;
                for (int side = 0; side < 2; ++side) {
                    column->set_column_widths(2, SIDE_COLUMNS);
                    if (!fixture) {
                        column->set_cell_text(0, first + side, " ", style);
                        continue;
                    }
                    const int32_t team_id = side == 0 ? fixture->team_id0 : fixture->team_id1;
                    const int32_t other = side == 0 ? fixture->team_id1 : fixture->team_id0;
                    const TEAM *team = database->get_team(team_id);
                    if (!team) {
                        column->set_cell_text(0, first + side, " ", style);
                        continue;
                    }
                    // An opponent id of 0 marks a bye. Otherwise each side shows its own wins:
                    // results of 4 and 2 put 4 beside team_id0 and 2 beside team_id1.
                    const std::string wins = other == 0 ? "Bye"
                                                        : std::to_string(side == 0 ? fixture->result0 : fixture->result1);
                    column->set_cell_button(0, first + side, database->get_team_name(team_id, true).c_str(),
                                            skin_style_set("PANEL_BUTTON_SMALL"), APP_FRAMEWORK::global_handle_callback,
                                            COMMAND_OPEN_TEAM_PAGE, team_id, BUTTON_ON_RELEASE);
                    column->set_cell_text(1, first + side, wins.c_str(), style);
                }
            }
            content->add_child(column, true);
        }
    } else {
        auto *none = WM_GRID::WM_GRID_simple(skin_style_set("GRID"), right_left, BRACKET_ROW_HEIGHT + 2, width - 1,
                                             2 * BRACKET_ROW_HEIGHT + 2, 1, HISTORY_COLUMNS, 1, nullptr)
                         .release();
        none->set_cell_text(0, 0, "Not yet scheduled", text_style);
        content->add_child(none, true);
    }

    // Right, bottom third: the history.
    right_grid = option_sized_grid(right_left, bracket_bottom + 4, width - 1, height - 1, 1, HISTORY_COLUMNS,
                                   std::max(1, (height - bracket_bottom - 4) / OPTION_GRID_ROW_HEIGHT));
    content->add_child(right_grid, true);
    int history_row = 0;
    right_grid->set_cell_text(0, history_row++, upper_cased_latin1(std::string(association.name.c_str()) + " History").c_str(),
                              header);
    if (association.history_fixtures.count() == 0)
        right_grid->set_cell_text(0, history_row++, "No history yet!", text_style);
    for (int32_t i = 0; i < association.history_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *entry = association.history_fixtures.get(i);
        if (!entry)
            continue;
        // In the history the winner field holds the year, not a team. Which team won has to be
        // worked out from the two results.
        const int32_t year = entry->winner;
        // Everything below follows from this one test: 4 and 2 make team_id0 the winner with "4 to
        // 2", while 2 and 4 swap both the teams and the figures, so the higher figure comes first.
        const bool first_won = entry->result0 > entry->result1;
        const int32_t winner = first_won ? entry->team_id0 : entry->team_id1;
        const int32_t loser = first_won ? entry->team_id1 : entry->team_id0;
        const int winner_wins = first_won ? entry->result0 : entry->result1;
        const int loser_wins = first_won ? entry->result1 : entry->result0;
        right_grid->set_cell_text(0, history_row++,
                                  (std::to_string(year) + " " + history_name(*database, winner, year)).c_str(), header);
        right_grid->set_cell_text(0, history_row++,
                                  ("beat the " + history_name(*database, loser, year) + ", " +
                                   std::to_string(winner_wins) + " to " + std::to_string(loser_wins))
                                      .c_str(),
                                  text_style);
    }
}
