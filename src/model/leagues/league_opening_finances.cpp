// league_opening_finances.cpp - a team's first financial picture: market,
// fans, prices, media contracts, budgets and a made-up last season whose
// books give the opening cash and budget.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/leagues/league_finance_formulas.h"
#include "model/links/teams.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr int MIN_MARKET = 3;
// Applied only when a single team is worked out as new, and it outranks the expansion team's 3.
constexpr int NEW_TEAM_MIN_MARKET = 6;

// What the team's players cost for the average and the market band.
int64_t player_cost(TEAM *team, bool use_draft_payroll, bool for_average)
{
    // The average takes 95% of the allowance but the team's own figure the whole, so a team is
    // measured against a slightly lower mark.
    if (use_draft_payroll)
        return for_average ? scaled_money(0.95, team->draft_pool_allowance) : team->draft_pool_allowance;
    return team->get_payroll(true, false);
}

// Player and staff cost per team, raised by 5%: teams at 80M and 120M give 105M. The list must not
// be empty, since its count is the divisor; compute_team_budgets returns before that.
int64_t average_cost(const PTRARRAY &teams, bool use_draft_payroll)
{
    int64_t total = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        total += player_cost(team, use_draft_payroll, true) + team->get_staff_payroll();
    }
    return std::llround(1.05 * static_cast<double>(total) / teams.count());
}

// Last season's budget from its revenues, held by the owner's rule against
// what the team needs.
int64_t opening_budget(const LEAGUE &league, const TEAM &team, bool use_draft_payroll, int64_t revenues,
                       int64_t needs)
{
    const int64_t step = 10LL * league.salary_step;
    // Here the allowance alone decides, and revenues and needs play no part.
    if (use_draft_payroll)
        return round_down_to(scaled_money(1.35, team.draft_pool_allowance), 100LL * league.salary_step);
    int64_t budget = round_down_to(revenues, step);
    if (team.expansion_team)
        budget = scaled_money(0.8, budget);
    const COACH *owner = team_owner(team);
    // An owner with spending 6 raises the budget by 3%, allows at most 1.11 times the needs, and
    // lifts a budget below the needs to 1.03 times them. The ceiling is applied before the floor.
    if (league.rules_owner_decides_budget && owner) {
        const int spending = owner_spending(*owner);
        budget = round_down_to(scaled_money(1 + 0.005 * spending, budget), step);
        const int64_t most = scaled_money(1.05 + 0.01 * spending, needs);
        if (budget > most)
            budget = round_down_to(most, step);
        if (budget < needs)
            budget = round_down_to(scaled_money(1 + 0.005 * spending, needs), step);
    } else if (league.rules_owner_decides_budget) {
        // The rule is on but the team has no owner: fixed limits of 1.05 and 1.02 times the needs
        // take the place of his.
        if (budget > scaled_money(1.05, needs))
            budget = round_down_to(scaled_money(1.05, needs), step);
        if (budget < needs)
            budget = round_down_to(scaled_money(1.02, needs), step);
    } else if (budget < needs) {
        // With the rule off there is a floor but no ceiling, so a rich team keeps its full revenue
        // as budget.
        budget = round_down_to(scaled_money(1.02, needs), step);
    }
    return budget;
}

// Opening cash from last season's books; the owner covers a loss, takes
// what lies above the league's maximum and, when tight-fisted, a share.
void open_cash(const LEAGUE &league, const TEAM &team, TEAM_FINANCES *money, const TEAM_FINANCES &last)
{
    // Revenues and salaries come from last, the three budgets from money, so both must be filled
    // before this call. The sum stays in 64 bits until clamp_money at the end.
    int64_t cash = int64_t{last.gate_revenue} + last.media_revenue + last.merchandising_revenue
                   + last.playoff_revenue + last.cash - last.player_expenses - last.staff_expenses
                   - last.stadium_expenses - money->scouting_budget - money->development_budget
                   - money->draft_budget;
    int64_t from_owner = money->cash_from_owner;
    if (cash < 0) {
        // Replaces the earlier owner figure rather than adding to it: a loss of 4M gives cash 0
        // and 4M from the owner.
        from_owner = -cash;
        cash = 0;
    } else {
        const int64_t maximum = league.rules_cash_maximum;
        if (league.rules_revenue_sharing && cash > maximum) {
            // Stored as a negative amount: with a maximum of 50M and cash of 70M it is -20M. Cash
            // then equals the maximum, so the owner's test below does not take the excess a second
            // time.
            money->revenue_sharing = clamp_money(maximum - cash);
            cash = maximum;
        }
        if (cash > maximum) {
            // A negative share is money the owner takes out of the team.
            from_owner += maximum - cash;
            cash = maximum;
        }
        const COACH *owner = team_owner(team);
        if (owner && owner_spending(*owner) < 5) {
            // Spending 3 and cash of 50M keep 30M, and the owner takes 20M. At spending 0 he takes
            // it all.
            const int64_t kept = owner_spending(*owner) * (cash / 5);
            from_owner += kept - cash;
            cash = kept;
        }
    }
    money->cash = clamp_money(cash);
    money->cash_from_owner = clamp_money(from_owner);
}

void set_fans(TEAM *team, int market)
{
    TEAM_FINANCES &money = team->finances;
    // Market 6 gives interest 72 and market 3 gives 51. Expansion teams start at 80 or so whatever
    // their market.
    int interest = team->expansion_team ? 80 + get_random_number(10) : 7 * market + 30;
    interest = std::min(interest, MAX_FAN_INTEREST);
    money.fan_interest = static_cast<int16_t>(interest);
    // Follows interest in tens, 72 counting as 7, with a random shift, and is held between 2 and
    // 10.
    const int loyalty = team->expansion_team ? 3 : round_to_int(interest / 10.0) + get_random_number(5) - 3;
    money.fan_loyalty = static_cast<int16_t>(std::clamp(loyalty, 2, 10));
}

} // namespace

// With a null team all teams of the league are done, otherwise just that one, though the average
// still covers them all. Leagues with a parent or without financials are left alone. Fills
// last_finances as a season already played and derives the opening budget and cash from it.
void LEAGUE::compute_team_budgets(TEAM *team, bool use_draft_payroll, bool new_team)
{
    LEAGUE &league = *this;
    if (league.parent_league_id > 0 || !league.rules_financials)
        return;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    if (teams.count() == 0)
        return;
    const int64_t average = average_cost(teams, use_draft_payroll);
    const bool use_scouts = league.world && league.world->use_scouts;

    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *current = teams.get_as<TEAM>(i);
        if (team && current != team)
            continue;
        TEAM_FINANCES &money = current->finances;
        TEAM_FINANCES &last = current->last_finances;
        const int64_t staff = current->get_staff_payroll();
        const int64_t payroll = player_cost(current, use_draft_payroll, false);

        // The order decides: an expansion team drops to 3, but one being created with new_team set
        // is raised again to 6. In a pass over the whole league it stays at 3.
        int market = std::max(LEAGUE::get_market_band(average, payroll + staff), MIN_MARKET);
        if (current->expansion_team)
            market = MIN_MARKET;
        if (team && new_team)
            market = std::max(market, NEW_TEAM_MIN_MARKET);
        money.market = static_cast<int16_t>(market);

        const int64_t national = national_media_for_market(league, market);
        money.national_media_contract = clamp_money(national);
        money.national_media_contract_expires = league.historical_league ? 1 : get_random_number(3);
        // Must precede the ticket price, local media, attendance and merchandising, which all
        // build on the interest or loyalty set here.
        set_fans(current, market);
        const int interest = money.fan_interest;
        money.ticket_price = ticket_price_for_interest(league, interest);
        const int64_t local = local_media_for_market(league, market, interest);
        money.local_media_contract = clamp_money(local);
        money.local_media_contract_expires = league.historical_league ? 1 : get_random_number(3);

        const int32_t attendance = team_attendance_per_game(league, *current, interest);
        // Half the games are at home: 162 games at 30,000 a game make 2,430,000.
        last.attendance = round_to_int(league.rules_schedule_games_per_team * 0.5 * attendance);
        last.gate_revenue = clamp_money(season_gate(league, attendance, money.ticket_price));

        // A team without payroll is budgeted at 80% of the average. A new team that is no
        // expansion team gets half as much again, so an average of 100M leads to 80M and then
        // 120M.
        int64_t budgeted_payroll = payroll == 0 ? scaled_money(0.8, average) : payroll;
        if (new_team && !current->expansion_team)
            budgeted_payroll += scaled_money(0.5, budgeted_payroll);
        money.development_budget = league.average_player_development_budget;
        // Needs both the amateur draft and advanced signing; otherwise the draft budget is 0 and
        // adds nothing to the needs.
        money.draft_budget = league.rules_amateur_draft && league.advanced_draftee_signing ? 5 * league.slot_bonus_baseline : 0;
        // Without scouts the scouting figures keep the values they had, and the needs below still
        // include that budget. The three shares add up to 100.
        if (use_scouts) {
            money.scouting_budget = league.average_scouting_budget;
            money.scouting_amateur = 35;
            money.scouting_major = 40;
            money.scouting_minor = 25;
        }
        const int64_t needs = budgeted_payroll + staff + money.draft_budget + money.development_budget
                              + money.scouting_budget;

        money.media_revenue = clamp_money(national + local);
        last.media_revenue = money.media_revenue;
        // The books show the real payroll, while the needs above use the budgeted one, so a team
        // without players has no player expenses here.
        last.player_expenses = clamp_money(payroll);
        last.staff_expenses = clamp_money(staff);
        last.development_budget = money.development_budget;
        last.scouting_budget = money.scouting_budget;
        last.draft_budget = money.draft_budget;
        last.merchandising_revenue =
            clamp_money(season_merchandising(league, market, money.fan_loyalty, interest));

        const int64_t revenues = int64_t{last.gate_revenue} + last.merchandising_revenue + last.media_revenue;
        last.budget = clamp_money(opening_budget(league, *current, use_draft_payroll, revenues, needs));
        money.budget = last.budget;

        // Runs after last and the budgets in money are complete, as it reads both.
        open_cash(league, *current, &money, last);
        last.previous_balance =
            clamp_money(int64_t{last.cash} - last.cash_from_trades - last.cash_from_owner - last.revenue_sharing);
        team_upkeep_link.set_scouting_budget(current);
        // The same sum open_cash starts from, but before the owner and the cash maximum step in.
        // It can be negative while the cash itself is 0.
        money.previous_balance = clamp_money(
            int64_t{last.merchandising_revenue} + last.cash + last.gate_revenue + last.media_revenue
            + last.playoff_revenue - last.stadium_expenses - last.scouting_budget - last.staff_expenses
            - last.draft_budget - last.development_budget - last.player_expenses);
    }
}
