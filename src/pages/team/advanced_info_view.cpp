// advanced_info_view.cpp - the Advanced Info tab's frame and its left and
// middle columns: payroll and salaries with league ranks, the highest paid
// and most popular players, payroll by roster, the team's cost per win,
// loss, run, run allowed and VORP, and the most and least cost-effective
// players.
#include "pages/team/advanced_info_view.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/team/finances_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "pages/world_editors/nation_page.h"
#include "panels/widgets/grid_builders.h"
#include "reports/league/league_page_values.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "utilities/number_text.h"

namespace {

// Builds the rows of the tab's left and middle columns and lays out the whole tab, handing the
// right column to create_attendance_column. Each column is first computed as a FINANCE_ROWS list,
// through small helpers that fill one row at a given index, and then poured into a grid. The
// team's player list is shared working state: every get_..._roster call changes what
// advanced_roster_players and advanced_salaries_of read next, so the order of those calls matters.
// The cost figures combine the team's finances with VORP totals gathered over the database's
// active players.
constexpr int ADVANCED_LISTED_PLAYERS = 5;
constexpr int32_t TP_ADVANCED_SALARY_REPORT = 197;
// A game's line counts in every split, as the season totals take it.
constexpr uint8_t ADVANCED_GAME_LINE_SPLIT = 0;

// Takes a snapshot of the roster loaded last, leaving out null entries. The vector keeps its
// players when a later roster call changes team.players, but it does not own them.
std::vector<PLAYER *> advanced_roster_players(const TEAM &team)
{
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

// Orders by last name, then first name, with a missing name treated as empty and therefore first.
// The comparison is strcmp's, so capitals sort before small letters.
bool advanced_by_name(const PLAYER *a, const PLAYER *b)
{
    const int last = std::strcmp(a->get_last_name() ? a->get_last_name() : "", b->get_last_name() ? b->get_last_name() : "");
    if (last != 0)
        return last < 0;
    return std::strcmp(a->get_first_name() ? a->get_first_name() : "", b->get_first_name() ? b->get_first_name() : "") < 0;
}

// The value 7 counts as -1, which puts it below 0 instead of at the top of the scale.
int advanced_popularity_part(uint8_t value)
{
    return value == 7 ? -1 : value;
}

// National popularity weighs double: local 4 and national 3 give 4 + 2 * 3 = 10, and two values of
// 7 give -1 + 2 * -1 = -3.
int advanced_popularity(const PLAYER &player)
{
    return advanced_popularity_part(player.local_pop) + 2 * advanced_popularity_part(player.national_pop);
}

std::string advanced_place_caption(size_t place, const PLAYER &player)
{
    return std::to_string(place) + ") " + short_position_text(player) + " " + player.get_full_name().c_str();
}

// Fills a row with a label and one right-aligned value, replacing any cells the row had.
void advanced_label_line(FINANCE_ROWS *rows, size_t index, const std::string &label, const std::string &value,
                FINANCE_WIDTHS widths = FINANCE_WIDTHS::B)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = widths;
    row.label = label;
    row.cells = {{value, "GRID_ENTRY_RIGHT"}};
}

// The rank goes into the first cell and the value into the second; the RANK widths belong to this
// two-cell layout.
void advanced_rank_line(FINANCE_ROWS *rows, size_t index, const std::string &label, const TEAM_RANK &rank, const std::string &value)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = FINANCE_WIDTHS::RANK;
    row.label = label;
    row.cells = {{team_rank_text(rank), "GRID_ENTRY"}, {value, "GRID_ENTRY_RIGHT"}};
}

// The player must not be null, since the caption reads from it. The row also keeps the pointer,
// without owning it, so the player has to outlive the rows.
void advanced_player_line(FINANCE_ROWS *rows, size_t index, size_t place, PLAYER *player, const std::string &value)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = FINANCE_WIDTHS::D;
    row.label = advanced_place_caption(place, *player);
    row.player = player;
    row.cells = {{value, "GRID_ENTRY_RIGHT"}};
}

// Sets just the label and its style; the row's widths and cells stay as they were.
void advanced_note_line(FINANCE_ROWS *rows, size_t index, const char *text)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.label = text;
    row.label_style = "GRID_ENTRY_SMALL_RIGHT";
}

// Sums whichever roster was loaded last, so the matching get_..._roster call has to come directly
// before it. The 64-bit sum leaves room for totals past the int32_t range.
int64_t advanced_salaries_of(const TEAM &team)
{
    int64_t sum = 0;
    for (const PLAYER *player : advanced_roster_players(team))
        sum += player_salary_now(*player);
    return sum;
}

}  // namespace

// Expenses of 50,000,000 over 40 wins give 1,250,000 per win. A divisor of 0 or below, such as a
// negative VORP total, gives NO_COST, so the result is never negative for non-negative expenses.
double cost_per(int64_t expenses, double divisor)
{
    return divisor > 0 ? static_cast<double>(expenses) / divisor : NO_COST;
}

// The sum is kept under the team on each line, not the player's present team, so a player with
// lines for two teams adds to both. A team without matching lines has no entry, and without a
// database the map is empty.
std::unordered_map<int32_t, double> league_vorp_totals(const LEAGUE &league)
{
    std::unordered_map<int32_t, double> totals;
    const DATABASE *database = app_state.database;
    if (!database)
        return totals;
    const int32_t year = stats_league_year(league.league_id);
    // Batting and pitching lines are different types, so a generic lambda serves both. A line
    // counts if it matches the year and the league and has one of the two accepted splits.
    auto add_lines = [&totals, &league, year](const auto &lines) {
        for (int32_t i = 0; i < lines.count(); ++i) {
            const auto *line = lines.get(i);
            if (line && line->year == year && line->league_id == league.league_id
                && (line->split_id == SPLIT_OVERALL || line->split_id == ADVANCED_GAME_LINE_SPLIT))
                totals[line->team_id] += line->vorp;
        }
    };
    for (const PLAYER *player : database->active_players) {
        add_lines(player->batting_lines);
        add_lines(player->pitching_lines);
    }
    return totals;
}

// Returns no rows when the team has no money league. As a side effect the team is left holding its
// affiliates or reserve roster, so a caller needing another roster has to load it again.
FINANCE_ROWS advanced_general_rows(TEAM *team)
{
    FINANCE_ROWS rows;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return rows;
    size_t row = 0;
    title_row_at(&rows, row++, "General Information");
    std::vector<TEAM_VALUE> payrolls;
    // Summed in 64 bits: 30 payrolls of 100,000,000 make 3,000,000,000, more than an int32_t can
    // hold.
    int64_t payroll_sum = 0;
    for (TEAM *other : finance_league_teams(*league)) {
        const int32_t payroll = get_payroll(other, false, false);
        payrolls.push_back({other->team_id, static_cast<double>(payroll)});
        payroll_sum += payroll;
    }
    const int32_t payroll = get_payroll(team, false, false);
    advanced_rank_line(&rows, row++, "Player Payroll", rank_team_value(payrolls, team->team_id, true), finance_money_text(payroll));
    // The test for an empty list avoids dividing by zero teams.
    const int64_t average_payroll =
        payrolls.empty() ? 0 : round_money(static_cast<double>(payroll_sum) / static_cast<double>(payrolls.size()));
    advanced_label_line(&rows, row++, "League Average Payroll", finance_money_text(average_payroll));
    advanced_label_line(&rows, row++, "Average Player Salary", finance_money_text(get_average_salary(team)));
    advanced_label_line(&rows, row++, "League Average Salary", finance_money_text(get_league_average_salary(*league)));

    title_row_at(&rows, row++, "Highest Paid Players");
    // Loads the whole organization; the snapshot below serves both the salary list and the
    // popularity list further down, although other rosters are loaded in between.
    team->get_organization_roster();
    std::vector<PLAYER *> players = advanced_roster_players(*team);
    // Highest salary first, with equal salaries in name order so that the list comes out the same
    // each time.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
        if (player_salary_now(*a) != player_salary_now(*b))
            return player_salary_now(*a) > player_salary_now(*b);
        return advanced_by_name(a, b);
    });
    for (size_t i = 0; i < players.size() && i < ADVANCED_LISTED_PLAYERS; ++i)
        advanced_player_line(&rows, row + i, i + 1, players[i], finance_money_text(player_salary_now(*players[i])));
    // Always moves on five rows, even for a team with fewer players, so the sections below keep
    // their positions. With three players, two rows stay unwritten.
    row += ADVANCED_LISTED_PLAYERS;

    title_row_at(&rows, row++, "Payroll by Roster");
    // Each roster call is followed at once by its sum; swapping or merging them would put one
    // roster's salaries under another's label.
    team->get_active_roster(false);
    advanced_label_line(&rows, row++, "Active Roster", finance_money_text(advanced_salaries_of(*team)));
    team->get_disabled_list();
    advanced_label_line(&rows, row++, "Disabled List", finance_money_text(advanced_salaries_of(*team)));
    // The last line depends on the team: with affiliates it shows their salaries, otherwise those
    // of the reserve roster.
    if (team->count_affiliates() > 0) {
        team->get_affiliates_roster();
        advanced_label_line(&rows, row++, "Minor Leagues", finance_money_text(advanced_salaries_of(*team)));
    } else {
        team->get_reserve_roster();
        advanced_label_line(&rows, row++, "Reserve Roster", finance_money_text(advanced_salaries_of(*team)));
    }

    title_row_at(&rows, row++, "Most Popular Players");
    // The players are still in salary order here and the sort is stable, so among equally popular
    // players the better paid comes first.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER *a, const PLAYER *b) { return advanced_popularity(*a) > advanced_popularity(*b); });
    for (size_t i = 0; i < players.size() && i < ADVANCED_LISTED_PLAYERS; ++i)
        advanced_player_line(&rows, row + i, i + 1, players[i], "");
    return rows;
}

// Reloads the organization roster and recalculates each listed player's season totals, so it
// changes both the team and the players it is given.
std::vector<COST_EFFECTIVE_PLAYER> cost_effective_players(TEAM *team, const LEAGUE &league)
{
    std::vector<COST_EFFECTIVE_PLAYER> list;
    team->get_organization_roster();
    for (PLAYER *player : advanced_roster_players(*team)) {
        const int32_t salary = player_salary_now(*player);
        // Players without contract years or without a salary are left out, which also keeps the
        // divisor below positive.
        if (player->contract.years == 0 || salary <= 0)
            continue;
        double vorp = 0;
        if (player->position == POSITION_PITCHER) {
            // The calculation fills the player's totals, which is why it has to run before VORP is
            // read. Pitchers are judged by pitching alone and everyone else by batting alone.
            player->calc_season_pitching_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
            vorp = player->pitching_totals.vorp;
        } else {
            player->calc_season_batting_stats(league.league_id, 0, 0, SPLIT_OVERALL, -1);
            vorp = player->batting_totals.vorp;
        }
        // VORP 30 at a salary of 6,000,000 with a league minimum of 400,000 gives 30 / 6,000,000 *
        // 400,000 = 2.0. Dividing first keeps the arithmetic in double.
        list.push_back({player, vorp / salary * league.rules_minimum_salary});
    }
    std::stable_sort(list.begin(), list.end(), [](const COST_EFFECTIVE_PLAYER &a, const COST_EFFECTIVE_PLAYER &b) {
        return a.effectiveness > b.effectiveness;
    });
    return list;
}

FINANCE_ROWS cost_efficiency_rows(TEAM *team)
{
    FINANCE_ROWS rows;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return rows;
    size_t row = 0;
    title_row_at(&rows, row++, "Team Cost Efficiency");
    advanced_note_line(&rows, row++, "Measured by Player Expenses / Statistic");
    const std::unordered_map<int32_t, double> vorp = league_vorp_totals(*league);
    const std::vector<TEAM *> teams = finance_league_teams(*league);
    // The labels and the divisors array in the loop run in parallel; a new cost needs an entry at
    // the same place in both.
    const char *const labels[] = {"Cost per Win", "Cost per Loss", "Cost per Run", "Cost per RA", "Cost per VORP"};
    // Every team's cost is worked out anew for each kind, since the rank compares the team with
    // the whole league. A team missing from the VORP map gets divisor 0 and thus NO_COST.
    for (size_t kind = 0; kind < std::size(labels); ++kind) {
        std::vector<TEAM_VALUE> costs;
        for (const TEAM *other : teams) {
            const auto found = vorp.find(other->team_id);
            const double divisors[] = {static_cast<double>(other->w), static_cast<double>(other->l),
                                       static_cast<double>(other->season_stats.batting.r),
                                       static_cast<double>(other->season_stats.pitching.r),
                                       found == vorp.end() ? 0.0 : found->second};
            costs.push_back({other->team_id, cost_per(other->finances.player_expenses, divisors[kind])});
        }
        // The team's own figure is looked up in the list being ranked, so the rank and the value
        // shown agree. If the team is not in the list it counts as NO_COST.
        const auto own = std::find_if(costs.begin(), costs.end(),
                                      [team](const TEAM_VALUE &entry) { return entry.team_id == team->team_id; });
        const double cost = own == costs.end() ? NO_COST : own->value;
        // Here the ranking flag is false, unlike the payroll rank, because a low cost is the
        // better one. A figure at or above NO_COST is shown as "-".
        advanced_rank_line(&rows, row++, labels[kind], rank_team_value(costs, team->team_id, false),
                  cost >= NO_COST ? "-" : finance_money_text(round_money(cost)));
    }
    title_row_at(&rows, row++, "Most & Least Cost Effective Players");
    advanced_note_line(&rows, row++, "Measured by VORP / Salary * League Min Salary");
    const std::vector<COST_EFFECTIVE_PLAYER> list = cost_effective_players(team, *league);
    const auto count = static_cast<int64_t>(list.size());
    // Places count from 1 and list entries from 0. A place outside the list writes nothing and
    // uses up no row, so short lists leave no gaps.
    auto add_place = [&](int64_t place) {
        if (place < 1 || place > count)
            return;
        const COST_EFFECTIVE_PLAYER &entry = list[static_cast<size_t>(place - 1)];
        advanced_player_line(&rows, row++, static_cast<size_t>(place), entry.player, decimals_text(1, entry.effectiveness));
    };
    // Fewer than ten players: the two groups overlap.
    for (int64_t place = 1; place <= ADVANCED_LISTED_PLAYERS; ++place)
        add_place(place);
    FINANCE_ROW &dots = finance_row_at(&rows, row++);
    dots.label = "...";
    dots.label_style = "GRID_ENTRY_LEFT";
    // With 12 players this shows places 8 to 12. With three it starts at -1, and add_place drops
    // -1 and 0, leaving places 1 to 3. The captions carry the place in the full list.
    for (int64_t place = count - ADVANCED_LISTED_PLAYERS + 1; place <= count; ++place)
        add_place(place);
    return rows;
}

void TEAM_PAGE::create_advanced_info_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    // A league without financials gets the message alone; no buttons or columns are created.
    if (!league || league->rules_financials == 0) {
        show_front_office_message(content, "No financials in this league!");
        return;
    }
    if (user_has_commissioner_rights()) {
        auto *edit = new (std::nothrow) WM_BUTTON(TP_EDIT_FINANCES, page_owner_callback, 0, 0, -1, -1,
                                                  team_style("PANEL_BUTTON"), "Edit Financials");
        // If the frame does not take the button it still belongs to this function and is deleted
        // here. A failed allocation just leaves the button out.
        if (edit && !frame->add_holder_button(edit))
            delete edit;
    }
    auto *report = new (std::nothrow) WM_BUTTON(TP_ADVANCED_SALARY_REPORT, page_owner_callback, 0, 0, -1, -1,
                                                team_style("PANEL_BUTTON"), "Player Salary Report");
    if (report && !frame->add_holder_button(report))
        delete report;
    // A content width of 900 gives j = 298: columns at 0 to 298 and 300 to 598, then attendance at
    // 600 to 898. A height of 610 gives d = 30 rows of 20 pixels.
    const int j = content->width / 3 - 2, d = content->height / 20;
    // Built in this order, one after the other. Both functions reload the team's roster, and the
    // second does not rely on what the first left.
    const FINANCE_ROWS columns[] = {advanced_general_rows(team), cost_efficiency_rows(team)};
    const int lefts[] = {0, j + 2};
    for (size_t n = 0; n < std::size(columns); ++n) {
        // The row count is held at 1 or more, because d is 0 for content lower than 20 pixels.
        WM_GRID *grid = create_simple_grid_with_background(content, lefts[n], 0, lefts[n] + j, 20 * d, 1, nullptr,
                                                           static_cast<int16_t>(std::max(d, 1)),
                                                           team_style("GRID_DEFAULT_FIXED_TOP"), team_style("TABLE_SCROLLBAR"));
        if (!grid)
            continue;
        grid->maximum_row_count = -1;
        content->add_child(grid, true);
        fill_finance_grid(grid, columns[n], content, 0, -1);
    }
    create_attendance_column(2 * j + 4, 3 * j + 4, content->height);
}
