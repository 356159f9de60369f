// league_season_end_finances.cpp - a league's books closed at the offseason
// start: owners, revenue sharing, the season rolled over, the owners' cash,
// market and loyalty drift, media contracts and next season's budgets.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/links/ai_finances.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/links/setup.h"
#include "model/links/teams.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

// Compared with rules_revenue_sharing in LEAGUE::close_season_finances; a value that matches
// neither sharing constant leaves every team's shared amount at zero.
constexpr uint8_t SHARING_LUXURY_TAX = 1;
constexpr uint8_t SHARING_PERCENT_OF_INCOME = 2;
// Stands in for a team without an owner. Spending below it marks a tight-fisted owner, who skims
// cash in settle_owner_cash and softens a shortfall in free_money.
constexpr int NEUTRAL_SPENDING = 5;
constexpr int EVOLUTION_TEAM_RELOCATION = 1;
constexpr uint8_t FOCUS_WIN_NOW = 1;
constexpr uint8_t SEASON_END_FINANCES_FOCUS_REBUILDING = 2;

int spending_of(const TEAM &team)
{
    const COACH *owner = team_owner(team);
    return owner ? owner_spending(*owner) : NEUTRAL_SPENDING;
}

// The teams that keep books here: not deleted, and of this league.
std::vector<TEAM *> book_keeping_teams(const LEAGUE &league)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i) {
        TEAM *team = list.get_as<TEAM>(i);
        // The list from get_teams is narrowed again, because sharing averages and budgets must
        // count this league's live teams only.
        if (!team->deleted && team->league_id == league.league_id)
            teams.push_back(team);
    }
    return teams;
}

void trigger_team_story(LEAGUE *league, const TEAM &team, STORYLINE_TRIGGER_EVENT event)
{
    storyline_trigger_link.trigger_storyline_event(event, app_state.database, league,
                                                   storyline_subject(&team, STORYLINE_DATA_OBJECT_TYPE::TEAM), {}, {});
}

void add_money_news(TEAM *team, const char *before, int64_t amount, const char *after)
{
    VOND_STRING text(before);
    // Without a database there is no money format, so the bare clamped number is printed.
    text.append(app_state.database ? app_state.database->format_money(clamp_money(amount))
                                   : VOND_STRING(clamp_money(amount)));
    text.append(after);
    team->add_news_line(text.c_str(), true);
}

// Only a losing team in a market below 5 is considered, and only while evolution and its
// relocation flag are both on. A true result means the team has already been refilled and the news
// sent.
bool relocates(LEAGUE *league, TEAM *team)
{
    if (team->finances.market >= 5 || team->pct >= 0.5 || !league->evolution_enabled
        || !league->evolution_flags[EVOLUTION_TEAM_RELOCATION])
        return false;
    // The draw stands before fill_random_team so that a failed draw leaves the team untouched.
    if (get_random_number(team->finances.market) != 1 || !setup_relocation_link.fill_random_team(league, team))
        return false;
    news_owner_link.send_league_structure_news(1, league, true, team->team_id);
    league->evolution_values[EVOLUTION_TEAM_RELOCATION] = league->season_year;
    return true;
}

void change_owners(LEAGUE *league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // Feeder leagues and teams under a parent have no owner of their own, so a leftover id is
        // cleared.
        if (league->feeder_for_league_id != 0 || team->parent_team_id != 0) {
            team->owner = 0;
            continue;
        }
        COACH *old_owner = team_owner(*team);
        // A vacant post is filled without news, since there is no former owner to name, and the
        // team skips the random change below.
        if (!old_owner) {
            team_upkeep_link.replace_owner(team);
            continue;
        }
        // Playoff teams keep their owner even when the draw comes up.
        if (get_random_number(50) != 1 || league->is_team_in_playoffs(team->team_id))
            continue;
        team_upkeep_link.replace_owner(team);
        news_owner_link.send_owner_change_message(team, old_owner, team_owner(*team), false);
        // A relocation ends the walk, so one call moves at most one team and the teams behind it
        // in the list are not looked at.
        if (relocates(league, team))
            return;
    }
}

// Payments of the teams spending above the soft cap go to the lower-spending
// half, positions n/2 to the end: the sum is divided by n/2, so with an odd
// number of teams more is paid out than collected. A league of one team
// shares nothing (n/2 would be 0).
void share_luxury_tax(const LEAGUE &league, const std::vector<TEAM *> &teams, std::vector<int64_t> *amounts)
{
    const size_t n = teams.size();
    if (n < 2)
        return;
    std::vector<int64_t> spent(n);
    int64_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        spent[i] = int64_t{teams[i]->finances.player_expenses} + teams[i]->finances.staff_expenses;
        total += spent[i];
    }
    // Spending of 100, 80, 60 and 40 averages 70. A soft cap of 120 percent gives a cap of 84, and
    // at a share of 50 percent the first team pays half of its 16 above the cap, booked as -8. The
    // 8 collected is divided by 4 / 2, so the third and fourth teams receive 4 each.
    const int64_t average = std::llround(static_cast<double>(total) / static_cast<double>(n));
    const int64_t cap = std::llround(league.soft_cap_percent * static_cast<double>(average) / 100);
    int64_t collected = 0;
    for (size_t i = 0; i < n; ++i)
        if (spent[i] > cap) {
            (*amounts)[i] = std::llround(static_cast<double>(cap - spent[i]) * league.revenue_share_percent / 100);
            collected -= (*amounts)[i];
        }
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    // The sort works on indices so that amounts keeps the order of teams, and its stability leaves
    // equal spenders in list order.
    std::stable_sort(order.begin(), order.end(), [&spent](size_t a, size_t b) { return spent[a] > spent[b]; });
    const int64_t share = std::llround(static_cast<double>(collected) / static_cast<double>(n / 2));
    // The share is added, not assigned: with a low cap a team in the lower half may have paid as
    // well, and its payment must stand.
    for (size_t position = n / 2; position < n; ++position)
        (*amounts)[order[position]] += share;
}

void share_percent_of_income(const LEAGUE &league, const std::vector<TEAM *> &teams, std::vector<int64_t> *amounts)
{
    // An empty list would divide zero by zero below.
    if (teams.empty())
        return;
    int64_t total = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM_FINANCES &money = teams[i]->finances;
        const int64_t income =
            int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue + money.playoff_revenue;
        total += income;
        (*amounts)[i] = -std::llround(static_cast<double>(income) / 100 * league.revenue_share_percent);
    }
    // Each team pays the percentage of its own income and gets back the same percentage of the
    // average. With incomes of 100 and 60 at 25 percent they pay 25 and 15 and each gets 20 back,
    // which nets -5 and +5. Apart from rounding the amounts sum to zero.
    const double average = static_cast<double>(total) / static_cast<double>(teams.size());
    const int64_t back = std::llround(average * league.revenue_share_percent / 100);
    for (int64_t &amount : *amounts)
        amount += back;
}

int64_t season_result(const TEAM_FINANCES &money)
{
    // The first term is widened so that the whole sum runs in 64 bits. Revenue sharing is not part
    // of the result; close_team_books adds it separately.
    return int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue + money.playoff_revenue
           - money.player_expenses - money.staff_expenses - money.stadium_expenses - money.scouting_budget
           - money.development_budget - money.draft_budget;
}

// The owner covers part of a loss and takes what lies above the league's
// maximum; a tight-fisted owner takes a share of the rest too.
void settle_owner_cash(const LEAGUE &league, TEAM *team, int spending)
{
    TEAM_FINANCES &money = team->finances;
    const int64_t maximum = league.rules_cash_maximum;
    int64_t cash = money.cash;
    if (cash < 0 && league.rules_owner_decides_budget) {
        // The owner covers a tenth of the loss per point of spending: cash of -1000 at spending 5
        // brings 500. If the league maximum is 300, the remaining -500 would still be too deep, so
        // the payment is raised to 700 and the cash ends at -300.
        int64_t from_owner = spending * (cash / -10);
        if (maximum > 0 && cash + from_owner < -maximum)
            from_owner = -(maximum + cash);
        cash += from_owner;
        money.cash_from_owner = clamp_money(from_owner);
        add_money_news(team, "Received ", from_owner, " in cash from the owner.");
    }
    if (cash > 0) {
        int64_t taken = 0;
        if (cash > maximum) {
            taken = cash - maximum;
            cash = maximum;
        }
        // With cash of 1200, a maximum of 1000 and spending of 3, the owner first takes 200, then
        // keeps the team at 3 * (1000 / 5) = 600 and takes another 400. The cash ends at 600 and
        // cash_from_owner at -600, negative because the money left the team.
        if (league.rules_owner_decides_budget && spending < NEUTRAL_SPENDING) {
            const int64_t kept = spending * (cash / 5);
            taken += cash - kept;
            cash = kept;
        }
        money.cash_from_owner = clamp_money(money.cash_from_owner - taken);
        if (taken > 0)
            add_money_news(team, "The owner took ", taken, " in cash as profit for this year.");
    }
    money.cash = clamp_money(cash);
}

void drift_market_and_loyalty(LEAGUE *league, TEAM *team)
{
    TEAM_FINANCES &money = team->finances;
    const bool wild_cards = league->num_wild_cards > 0;
    const int h = std::clamp(money.fan_interest + money.fan_modifier, 1, 100);
    const int market = money.market;
    // Markets above 10 are all measured against the thresholds of 11, so their size no longer
    // raises the bar.
    const int x = market > 10 ? 11 : market;
    const bool in_playoffs = league->is_team_in_playoffs(team->team_id);
    const bool human = team->human_team;

    // Without wild cards a market of 5 can grow from an interest of 80 and shrink below 60; with
    // them the limits are 83 and 57. In between it holds. The draw is made only once the interest
    // qualifies.
    const bool grows = x < 20 && h >= 3 * x + (wild_cards ? 68 : 65)
                       && get_random_number(wild_cards ? 17 : 15) == 1;
    if (grows) {
        ++money.market;
        // Markets that started above 10 change without a message to the human player, but the
        // storyline event is still triggered.
        if (human && x <= 10)
            news_owner_link.send_market_size_message(team, true);
        trigger_team_story(league, *team, STORYLINE_TRIGGER_EVENT::TEAM_MARKET_SIZE_INCREASES);
    } else if (x > 1 && h < 5 * x + (wild_cards ? 32 : 35) && get_random_number(wild_cards ? 17 : 20) == 1) {
        --money.market;
        if (human && x <= 10)
            news_owner_link.send_market_size_message(team, false);
        trigger_team_story(league, *team, STORYLINE_TRIGGER_EVENT::TEAM_MARKET_SIZE_DECREASES);
    }

    const int loyalty = money.fan_loyalty;
    // The draw comes first here, so one is made for every team whatever its loyalty. Without wild
    // cards a loyalty of 5 can grow from an interest of 80 and fall at 50 or less. A playoff berth
    // lets loyalty below 6 grow regardless of interest and also prevents a fall. Changes start
    // only from values below 10 or above 1.
    const bool loyalty_grows = get_random_number(wild_cards ? 6 : 5) == 1 && loyalty < 10
                               && (h >= 4 * loyalty + (wild_cards ? 63 : 60) || (loyalty < 6 && in_playoffs));
    if (loyalty_grows) {
        ++money.fan_loyalty;
        if (human)
            news_owner_link.send_fan_loyalty_message(team, true);
        trigger_team_story(league, *team, STORYLINE_TRIGGER_EVENT::TEAM_FAN_LOYALTY_INCREASES);
    } else if (get_random_number(wild_cards ? 10 : 15) == 1 && loyalty > 1
               && h <= 4 * loyalty + (wild_cards ? 35 : 30) && !in_playoffs) {
        --money.fan_loyalty;
        if (human)
            news_owner_link.send_fan_loyalty_message(team, false);
        trigger_team_story(league, *team, STORYLINE_TRIGGER_EVENT::TEAM_FAN_LOYALTY_DECREASES);
    }
}

void renew_media_contracts(const LEAGUE &league, TEAM_FINANCES *money)
{
    // The term is counted down before the test, so a contract in its last year is replaced now.
    // Historical leagues sign for one year and therefore renew at every close. The new amounts use
    // the market that drift_market_and_loyalty has just left.
    if (--money->national_media_contract_expires <= 0) {
        money->national_media_contract = clamp_money(national_media_for_market(league, money->market));
        money->national_media_contract_expires = league.historical_league ? 1 : get_random_number(3);
    }
    if (--money->local_media_contract_expires <= 0) {
        money->local_media_contract =
            clamp_money(local_media_for_market(league, money->market, money->fan_interest));
        money->local_media_contract_expires = league.historical_league ? 1 : get_random_number(3);
    }
    // Set even when neither contract was renewed. It is next season's income, which is why
    // set_next_budget does not clear it with the other revenues.
    money->media_revenue = clamp_money(int64_t{money->national_media_contract} + money->local_media_contract);
}

void close_team_books(LEAGUE *league, TEAM *team, int64_t shared)
{
    TEAM_FINANCES &money = team->finances;
    // Taken from the books before anything below changes them: cash of 100, a result of 50 and
    // sharing of -10 close at 140.
    const int64_t closing_cash = money.cash + season_result(money) + shared;
    const int32_t sharing_before = money.revenue_sharing;
    money.revenue_sharing = clamp_money(shared);
    team->team_focus_changed = 0;
    // The copy is the finished season, still with its opening cash. It keeps the sharing amount
    // that stood in the books before this close, while the new amount stays in the live books for
    // set_next_budget.
    team->last_finances = money;
    team->last_finances.revenue_sharing = sharing_before;
    money.cash = clamp_money(closing_cash);
    // Cleared before settle_owner_cash, which subtracts what the owner takes from the value it
    // finds here.
    money.cash_from_owner = 0;
    money.cash_from_trades = 0;
    settle_owner_cash(*league, team, spending_of(*team));
    const TEAM_FINANCES &last = team->last_finances;
    // Built from the copy, so it is the opening cash plus the season's result, without the new
    // sharing or the owner's payments.
    money.previous_balance = clamp_money(season_result(last) + last.cash);
    drift_market_and_loyalty(league, team);
    renew_media_contracts(*league, &money);
}

int64_t draft_budget_of(const LEAGUE &league, const TEAM &team)
{
    if (!league.rules_amateur_draft || !league.advanced_draftee_signing)
        return 0;
    // The long long factor keeps the product in 64 bits. A baseline of 1,000,000 gives 5,000,000,
    // or 3,750,000 when winning now and 6,250,000 when rebuilding.
    const int64_t budget = 5LL * league.slot_bonus_baseline;
    if (team.team_focus == FOCUS_WIN_NOW)
        return scaled_money(0.75, budget);
    if (team.team_focus == SEASON_END_FINANCES_FOCUS_REBUILDING)
        return scaled_money(1.25, budget);
    return budget;
}

// The money the budget leaves free after what the team already owes.
int64_t free_money(const LEAGUE &league, TEAM *team, int spending)
{
    const TEAM_FINANCES &money = team->finances;
    const TEAM_FINANCES &last = team->last_finances;
    // A human team is measured by what it spent last season, the others by next season's payroll
    // and the costs of the features in use.
    if (team->human_team)
        return int64_t{money.budget} - last.draft_budget - last.development_budget - last.scouting_budget
               - last.player_expenses - last.staff_expenses - last.stadium_expenses;
    const WORLD *world = league.world;
    int64_t free = int64_t{money.budget} - ai_finance_link.get_next_season_payroll(team, true);
    if (world && world->use_coaches)
        free -= money.staff_expenses;
    if (world && world->use_scouts)
        free -= money.scouting_budget;
    if (league.average_player_development_budget > 0)
        free -= money.development_budget;
    if (league.advanced_draftee_signing)
        free -= int64_t{money.draft_bonus_expenses} + money.draft_budget;
    // Each point below neutral forgives a fifth of the shortfall: at spending 3 the factor is 0.6
    // and -100 becomes -60.
    if (spending < NEUTRAL_SPENDING && free < 0)
        free = scaled_money(1 - 0.2 * (NEUTRAL_SPENDING - spending), free);
    return free;
}

void set_next_budget(const LEAGUE &league, TEAM *team)
{
    TEAM_FINANCES &money = team->finances;
    const TEAM_FINANCES &last = team->last_finances;
    const int spending = spending_of(*team);
    // Set before free_money runs, because that subtracts the new draft budget for teams without a
    // human.
    money.draft_budget = clamp_money(draft_budget_of(league, *team));

    const int64_t old_budget = money.budget;
    const int64_t revenues = int64_t{last.gate_revenue} + last.media_revenue + last.merchandising_revenue;
    int64_t profit = season_result(last);
    // Half of a debt carried into the season counts against its profit.
    if (last.cash < 0)
        profit += last.cash / 2;
    int64_t free = free_money(league, team, spending);
    if (league.rules_owner_decides_budget) {
        // Unspent money argues for a smaller budget, and a generous owner discounts it: at
        // spending 7, 100 free becomes 70 and is then halved to 35. Negative free money is left
        // whole in both branches and pushes the budget up.
        if (free > 0 && profit > 0 && spending >= NEUTRAL_SPENDING)
            free = scaled_money(1 - 0.1 * (spending - 4), free);
        if (free > 0)
            free /= 2;
    } else if (profit > 0 && free > 0) {
        free = 0;
    } else if (free > 0) {
        free /= 2;
    }
    // The budget moves half of the way: from 100, with a profit of 20, 10 free and 4 from sharing,
    // it goes to 107.
    int64_t budget = old_budget + (profit - free + money.revenue_sharing) / 2;
    // Revenues without playoff income set the ceiling: 110 percent of them at spending 8, 95
    // percent at spending 2.
    budget = std::min(budget, scaled_money(1 + 0.025 * (spending - 4), revenues));
    if (league.rules_owner_decides_budget)
        budget = clamp_to_owner_band(league, budget, old_budget, spending);
    budget = round_up_money_amount(clamp_money(budget), true);
    // The floor comes after the ceiling and the owner's band and so wins over both. A projected
    // budget then replaces the whole calculation.
    budget = std::max<int64_t>(budget, std::llround(league.rules_average_national_media_contract));
    if (team->projected_budget > 0)
        budget = team->projected_budget;
    money.budget = clamp_money(budget);

    // The live books start the new season empty. This must follow free_money, which still reads
    // the old staff expenses and scouting budget.
    money.attendance = 0;
    money.gate_revenue = 0;
    money.playoff_revenue = 0;
    money.merchandising_revenue = 0;
    money.player_expenses = 0;
    money.staff_expenses = 0;
    money.stadium_expenses = 0;
    money.draft_bonus_expenses = 0;
    if (!league.world || !league.world->use_scouts)
        money.scouting_budget = 0;
    if (team->human_team)
        news_owner_link.send_owner_budget_message(team);
    if (league.world && league.world->use_scouts && league.world->use_international_scouting)
        team->trim_scouted_nations();
}

} // namespace

void LEAGUE::close_season_finances()
{
    // Child leagues and leagues without financials keep no books; only the attendance is rolled
    // over.
    if (parent_league_id > 0 || !rules_financials) {
        PTRARRAY teams;
        get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count(); ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            team->last_finances.attendance = team->finances.attendance;
            team->finances.attendance = 0;
        }
        return;
    }
    // Owners come first because later steps read their spending. All shares are then worked out
    // before any team is closed, since closing renews the media revenue that the income share is
    // based on. shared[i] belongs to teams[i], so the list must stay as it is between the steps.
    change_owners(this);
    const std::vector<TEAM *> teams = book_keeping_teams(*this);
    std::vector<int64_t> shared(teams.size(), 0);
    if (rules_revenue_sharing == SHARING_LUXURY_TAX)
        share_luxury_tax(*this, teams, &shared);
    else if (rules_revenue_sharing == SHARING_PERCENT_OF_INCOME)
        share_percent_of_income(*this, teams, &shared);
    for (size_t i = 0; i < teams.size(); ++i)
        close_team_books(this, teams[i], shared[i]);
    for (TEAM *team : teams)
        set_next_budget(*this, team);
}

void LEAGUE::send_season_end_messages()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // The same filter as in book_keeping_teams, applied whether or not the league keeps
        // finances.
        if (!team->deleted && team->league_id == league_id)
            team->make_season_end_message();
    }
}
