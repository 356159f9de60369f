// budget_overview_view.cpp - the Finances tab's middle and right columns:
// the budget, the funds left for free agents and extensions, the expenses
// listing, and the balance sheet of this season or the last.
#include <algorithm>
#include <new>
#include <string>

#include "ai/money/affordability.h"
#include "ai/money/budget.h"
#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/finances_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"

namespace {

// The league event "Eligible Players file for free agency".
constexpr int32_t FINANCE_FREE_AGENCY_FILING_EVENT = 17;
constexpr int FINANCE_SPACER_HEIGHT = 8;
constexpr int32_t FINANCE_OVERVIEW_TOGGLE = 418;

// Payroll left to pay, both label years and the running balance all switch on this one test, so
// they change together when the league state does.
bool finance_is_offseason(const LEAGUE &league)
{
    return league.league_state == LEAGUE_STATE_OFFSEASON;
}

// Prepares row index and hands it back by reference so the caller can add its cells. Callers may
// skip indices, as budget_information_rows does with 5 and 11, which leaves blank lines in the
// column. Each caller finishes with the returned row before asking for another.
FINANCE_ROW &finance_budget_line(FINANCE_ROWS *rows, size_t index, FINANCE_WIDTHS widths, const std::string &label)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = widths;
    row.label = label;
    return row;
}

// An "E" row: operator, then the amount.
void finance_operator_line(FINANCE_ROWS *rows, size_t index, const std::string &label, FINANCE_CELL sign, FINANCE_CELL value)
{
    FINANCE_ROW &row = finance_budget_line(rows, index, FINANCE_WIDTHS::E, label);
    row.cells = {std::move(sign), std::move(value)};
}

// For amounts that may have either sign: three sign cells go in first and the amount is appended
// last, so a G row's widths have to fit that order.
void finance_three_sign_line(FINANCE_ROWS *rows, size_t index, const std::string &label, int64_t amount)
{
    FINANCE_ROW &row = finance_budget_line(rows, index, FINANCE_WIDTHS::G, label);
    add_three_sign_cells(&row.cells);
    row.cells.push_back(signed_money_cell(amount));
}

// A row without cells, 8 high, that only separates blocks. It still uses up an index, so callers
// counting with row++ have to advance past it.
void finance_spacer_line(FINANCE_ROWS *rows, size_t index)
{
    FINANCE_ROW &row = finance_budget_line(rows, index, FINANCE_WIDTHS::E, "");
    row.height = FINANCE_SPACER_HEIGHT;
}

FINANCE_CELL finance_red_money(int64_t amount)
{
    return money_cell(amount, "GRID_ENTRY_RED_RIGHT");
}

// Writes the listing from index row onward and returns the first index after it. Several lines are
// conditional, so positions come from the running counter and not from fixed numbers.
size_t add_finance_expense_listing(FINANCE_ROWS *rows, size_t row, TEAM *team, const LEAGUE &league)
{
    const TEAM_FINANCES &money = team->finances;
    const int64_t payroll = get_payroll(team, false, false);
    const int64_t staff = get_staff_payroll(team);
    title_row_at(rows, row++, "Expenses Listing");
    // Captures row by reference: each call fills the current index and moves the counter on, so a
    // line that is left out leaves no gap.
    auto plain = [rows, &row](const char *label, int64_t amount) {
        finance_budget_line(rows, row++, FINANCE_WIDTHS::B, label).cells = {money_cell(amount)};
    };
    plain("Current Player Payroll", payroll);
    // One payroll figure covers scouts and coaches, so the line shows if either group is paid,
    // while the scouting budget below depends on scouts alone.
    if (scouts_are_paid() || coaches_are_paid())
        plain("Current Staff Payroll", staff);
    if (scouts_are_paid())
        plain("Scouting Expenses", money.scouting_budget);
    // Widening the first operand makes the sum 64-bit. The line is dropped when bonuses and draft
    // budget add up to zero.
    if (int64_t{money.draft_bonus_expenses} + money.draft_budget != 0)
        plain("Draft Expenses", int64_t{money.draft_bonus_expenses} + money.draft_budget);
    if (league.average_player_development_budget != 0)
        plain("Player Dev. Expenses", money.development_budget);
    (*rows)[row - 1].rule_below = true;
    // The rule above this total was set on row - 1, which is whichever optional line came last;
    // the payroll line is unconditional, so there is one to carry it.
    finance_operator_line(rows, row++, "Total Expenses", equals_cell(),
                  money_cell(payroll + staff + money.draft_budget + money.development_budget + money.scouting_budget));
    return row;
}

}  // namespace

// Prorates player and staff payroll over the unplayed part of the schedule. With payrolls of
// 81,000,000 and 54 of 162 games played, 108 games remain, giving 81,000,000 * 108 / 162 =
// 54,000,000 before round_money.
int64_t finance_remaining_expenses(TEAM *team, const LEAGUE &league)
{
    const int64_t payrolls = int64_t{get_payroll(team, false, false)} + get_staff_payroll(team);
    // Tested before the games played, so in the offseason the full payrolls count whatever team->g
    // holds.
    if (finance_is_offseason(league))
        return payrolls;
    // The check that follows also keeps a zero schedule length out of the division.
    const int games = league.rules_schedule_games_per_team;
    // No schedule length, or the schedule played: nothing is left to pay.
    if (games <= 0 || team->g >= games)
        return 0;
    return round_money(static_cast<double>(payrolls) * (games - team->g) / games);
}

// Remaining budget plus cash, limited by the room under the salary cap and never below zero. With
// funds of 15 million, a cap of 100 and a payroll of 90, the result is 10 million and capped is
// set. The caller uses capped to add "(Cap)" to the label.
int64_t finance_money_for_free_agents(TEAM *team, const LEAGUE &league, bool *capped)
{
    int64_t funds = int64_t{get_remaining_budget(team, nullptr, true)} + team->finances.cash;
    *capped = false;
    // A cap of 0 means the league has none, so funds pass through unlimited.
    if (league.rules_salary_cap != 0) {
        const int64_t under_cap = int64_t{league.rules_salary_cap} - get_payroll(team, true, false);
        if (under_cap < funds) {
            // A payroll already over the cap makes this negative; the final max turns it into 0,
            // but capped stays true, so the line reads as 0 because of the cap.
            funds = under_cap;
            *capped = true;
        }
    }
    return std::max<int64_t>(funds, 0);
}

// Projected budget less staff, draft, development and scouting costs and next season's payroll,
// then limited by the cap. For example 120 - 8 - 7 - 90 leaves 15 million; 5 of cash makes 20; a
// cap of 100 leaves only 100 - 90 = 10, so capped is set.
int64_t finance_money_for_extensions(TEAM *team, const LEAGUE &league, bool *capped)
{
    const TEAM_FINANCES &money = team->finances;
    const int64_t next_payroll = get_next_season_payroll(team, false);
    // The first term is widened, which makes the whole chain of subtractions 64-bit.
    int64_t funds = int64_t{get_projected_budget(team)} - get_staff_payroll(team) - money.draft_bonus_expenses
                    - money.draft_budget - money.development_budget - money.scouting_budget - next_payroll;
    // Cash counts only when the owner does not decide the budget. budget_information_rows shows
    // its second Cash line under the same condition, so the two tests must stay alike.
    if (league.rules_owner_decides_budget == 0)
        funds += money.cash;
    *capped = false;
    if (league.rules_salary_cap != 0 && int64_t{league.rules_salary_cap} - next_payroll < funds) {
        funds = int64_t{league.rules_salary_cap} - next_payroll;
        *capped = true;
    }
    return std::max<int64_t>(funds, 0);
}

// The label year: with season_year 2030 it is 2031 during the season and 2032 in the offseason.
int32_t finance_projected_budget_year(const LEAGUE &league)
{
    return league.season_year + (finance_is_offseason(league) ? 2 : 1);
}

// Unlike the budget year, this one waits in the offseason until the free agency filing event is no
// longer pending. With season_year 2030 it gives 2031 while the event is ahead and 2032
// afterwards. Without a database or world the event counts as not pending.
int32_t finance_next_payroll_year(const LEAGUE &league)
{
    const DATABASE *database = app_state.database;
    const bool filing_ahead = database && database->world
                              && database->world->has_pending_league_event(FINANCE_FREE_AGENCY_FILING_EVENT, league.league_id, 0);
    return league.season_year + (finance_is_offseason(league) && !filing_ahead ? 2 : 1);
}

// Builds the middle column as a list of rows: the budget block at fixed indices 0 to 4, available
// funds at 6 to 10, the projection from 12 on, and the expenses listing last. Without a league the
// list comes back empty.
FINANCE_ROWS budget_information_rows(TEAM *team)
{
    FINANCE_ROWS rows;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return rows;
    const TEAM_FINANCES &money = team->finances;
    title_row_at(&rows, 0, "Budget Information");
    finance_budget_line(&rows, 1, FINANCE_WIDTHS::B, "Current Budget").cells = {money_cell(money.budget)};
    finance_operator_line(&rows, 2, "Total Expenses to Date", minus_cell(),
                  finance_red_money(int64_t{money.player_expenses} + money.staff_expenses + money.scouting_budget
                            + money.development_budget + money.draft_budget));
    finance_operator_line(&rows, 3, "Remaining Expenses", minus_cell(), finance_red_money(finance_remaining_expenses(team, *league)));
    rows[3].rule_below = true;
    // Read once and shown twice, as the result of the first block and the starting line of the
    // second, so both lines agree.
    const int64_t room = get_remaining_budget(team, nullptr, false);
    finance_operator_line(&rows, 4, "Proj. Budget Room", equals_cell(), signed_money_cell(room));

    title_row_at(&rows, 6, "Available Funds Calculation");
    finance_operator_line(&rows, 7, "Proj. Budget Room", {"", "GRID_ENTRY"}, signed_money_cell(room));
    finance_three_sign_line(&rows, 8, "Cash", money.cash);
    finance_operator_line(&rows, 9, "Offered Contracts", minus_cell(), finance_red_money(get_open_offers_total(team)));
    rows[9].rule_below = true;
    bool capped = false;
    // The figure comes from its own calculation, not from adding up the rows above it. A change to
    // that calculation therefore needs a matching change to the lines shown here.
    const int64_t free_agent_funds = finance_money_for_free_agents(team, *league, &capped);
    finance_operator_line(&rows, 10, std::string("$ for Free Agents") + (capped ? " (Cap)" : ""), equals_cell(),
                  none_rule_cell(free_agent_funds));

    finance_budget_line(&rows, 12, FINANCE_WIDTHS::B, "Projected Budget " + std::to_string(finance_projected_budget_year(*league)))
        .cells = {money_cell(get_projected_budget(team))};
    // From here the indices depend on the league's rules, since the Cash line may be missing; a
    // counter replaces the fixed numbers.
    size_t row = 13;
    if (league->rules_owner_decides_budget == 0)
        finance_three_sign_line(&rows, row++, "Cash", money.cash);
    const std::string next_year = std::to_string(finance_next_payroll_year(*league));
    finance_operator_line(&rows, row++, "Projected Payroll " + next_year, minus_cell(),
                  finance_red_money(get_next_season_payroll(team, false)));
    // row is not advanced in this call because the next statement still needs the same index to
    // draw the rule; the increment happens there.
    finance_operator_line(&rows, row, "Proj. Misc. Expenses " + next_year, minus_cell(),
                  finance_red_money(int64_t{get_staff_payroll(team)} + money.draft_bonus_expenses + money.draft_budget
                            + money.development_budget + money.scouting_budget));
    rows[row++].rule_below = true;
    // capped still holds the free agent result at this point; the function resets it to false
    // before testing the cap again.
    const int64_t extension_funds = finance_money_for_extensions(team, *league, &capped);
    finance_operator_line(&rows, row++, std::string("$ for Extensions") + (capped ? " (Cap)" : ""), equals_cell(),
                  none_rule_cell(extension_funds));
    // row + 1 leaves one blank line before the listing. The returned index is not needed, as
    // nothing follows.
    add_finance_expense_listing(&rows, row + 1, team, *league);
    return rows;
}

// Builds the balance sheet for either season from the same layout. The flag picks the finance
// record, the labels, the way the expense subtotal is made and whether a projection is added.
// Without a league the list is empty.
FINANCE_ROWS season_overview_rows(TEAM *team, bool last_season)
{
    FINANCE_ROWS rows;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return rows;
    const TEAM_FINANCES &money = last_season ? team->last_finances : team->finances;
    title_row_at(&rows, 0, last_season ? "Last Season Overview" : "Current Financial Overview");
    finance_budget_line(&rows, 1, FINANCE_WIDTHS::D, "PRECEDING YEAR BALANCE").cells = {signed_money_cell(money.previous_balance)};
    finance_three_sign_line(&rows, 2, "Revenue Sharing", money.revenue_sharing);
    finance_three_sign_line(&rows, 3, "Cash from Trades", money.cash_from_trades);
    finance_three_sign_line(&rows, 4, "Cash from Owner", money.cash_from_owner);
    // Shared by all the total lines, so it is copied into each of them and must not be moved from.
    const FINANCE_CELL equals = equals_cell("GRID_ENTRY_RIGHT");
    finance_operator_line(&rows, 5, last_season ? "STARTING BALANCE" : "Starting Balance (= Cash)", equals,
                  signed_money_cell(money.cash));
    finance_spacer_line(&rows, 6);
    finance_budget_line(&rows, 7, FINANCE_WIDTHS::E, last_season ? "Revenue Summary:" : "Revenue to Date:");
    // Runs parallel to revenue_labels: a new source needs an entry in both, in the same place.
    const int32_t revenues[] = {money.gate_revenue, money.playoff_revenue, money.media_revenue,
                                money.merchandising_revenue};
    const char *const revenue_labels[] = {"Gate Revenue", "Playoff Revenue", "Media Revenue", "Merchandising Revenue"};
    int64_t revenue = 0;
    // Fills rows 8 to 11, and the subtotal sits at the fixed index 12; a fifth source would move
    // it and everything fixed below it.
    for (size_t i = 0; i < std::size(revenues); ++i) {
        finance_operator_line(&rows, 8 + i, revenue_labels[i], plus_cell(), money_cell(revenues[i]));
        revenue += revenues[i];
    }
    finance_operator_line(&rows, 12, "Revenue Subtotal", equals, money_cell(revenue, "GRID_ENTRY_GREEN_RIGHT"));
    if (last_season)
        finance_budget_line(&rows, 13, FINANCE_WIDTHS::E, "");
    else
        finance_spacer_line(&rows, 13);
    finance_budget_line(&rows, 14, FINANCE_WIDTHS::E, last_season ? "Expenses Summary:" : "Expenses to Date:");
    size_t row = 15;
    int64_t expenses = 0;
    // Adds a line and its amount together, so for the current season the subtotal covers exactly
    // the lines shown.
    auto expense = [&rows, &row, &expenses](const char *label, int64_t amount) {
        finance_operator_line(&rows, row++, label, minus_cell(), money_cell(amount));
        expenses += amount;
    };
    // Draft bonuses are booked inside player_expenses. They are taken out here because the Draft
    // Expenses line carries them, which keeps them from being counted twice.
    expense("Player Expenses", int64_t{money.player_expenses} - money.draft_bonus_expenses);
    if (scouts_are_paid() || coaches_are_paid())
        expense("Staff Expenses", money.staff_expenses);
    if (scouts_are_paid())
        expense("Scouting Expenses", money.scouting_budget);
    if (league->rules_amateur_draft && league->advanced_draftee_signing)
        expense("Draft Expenses", int64_t{money.draft_bonus_expenses} + money.draft_budget);
    if (last_season || league->average_player_development_budget != 0)
        expense("Player Development Exp.", money.development_budget);
    // Last season's subtotal is its four booked expenses, whatever rows are shown.
    if (last_season)
        expenses = int64_t{money.player_expenses} + money.staff_expenses + money.scouting_budget
                   + money.development_budget;
    finance_operator_line(&rows, row++, "Expenses Subtotal", equals, money_cell(expenses, "GRID_ENTRY_RED_RIGHT"));
    finance_spacer_line(&rows, row++);
    // From here on the balance is the end figure. Subtracting cash, the starting balance, gives
    // the season's result: 12 million against 10 at the start shows a profit of 2 million.
    const int64_t balance = last_season ? get_last_season_balance(team) : get_current_balance(team);
    finance_operator_line(&rows, row++, "Season Profit/Loss", equals, signed_money_cell(balance - money.cash));
    finance_spacer_line(&rows, row++);
    // The current season counts as running while games are left and also in the offseason. Only
    // between the last game and the offseason does the current sheet show a final balance without
    // a projection.
    const bool running = !last_season && (team->g < league->rules_schedule_games_per_team || finance_is_offseason(*league));
    finance_operator_line(&rows, row++, running ? "CURRENT BALANCE" : "FINAL BALANCE", equals, signed_money_cell(balance));
    if (running)
        finance_operator_line(&rows, row++, "PROJ. FINAL BALANCE", equals,
                      signed_money_cell(get_projected_final_balance(team)));
    return rows;
}

// Lays out two grids to the right of the first column. With a column width of 300 the budget grid
// spans x 302 to 602 and the overview runs from 604 to the content's right edge. If one grid
// cannot be made, the other and the button are still created.
void TEAM_PAGE::create_finance_columns(int column_width)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    const int t = column_width;
    if (WM_GRID *grid = create_grid_with_background(content, t + 2, 0, 2 * t + 2, h - 1, 20, 1, nullptr,
                                                    team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"))) {
        content->add_child(grid, true);
        fill_finance_grid(grid, budget_information_rows(team), content, t + t / 2 + 2, 2 * t + 1);
    }
    if (WM_GRID *grid = create_grid_with_background(content, 2 * t + 4, 0, w - 1, h - 1, 20, 1, nullptr,
                                                    team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"))) {
        content->add_child(grid, true);
        fill_finance_grid(grid, season_overview_rows(team, show_last_season != 0), content, 0, -1);
    }
    // The button lies over the top right corner of the overview grid. Its caption names the season
    // a click would bring up, so it is the opposite of the one on show.
    auto *toggle = new (std::nothrow) WM_BUTTON(FINANCE_OVERVIEW_TOGGLE, page_owner_callback, w - 123, 2, w - 5, 16,
                                                team_style("PANEL_BUTTON_SMALL"),
                                                show_last_season ? "Show Current Year" : "Show Last Year");
    if (toggle)
        content->add_child(toggle, true);
}
