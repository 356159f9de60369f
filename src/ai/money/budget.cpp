// budget.cpp - a team's budget room, its balances and its projected budget.
#include "ai/money/budget.h"

#include <cmath>
#include <optional>

#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

// Answers a team's money questions: its room under the budget, the balance of its books and its
// budget for next season. The public functions look up the team's league, answer 0 without one,
// and pass the work to helpers that reckon in 64 bits; clamp_money narrows the result at the end.
// The projected budget builds on both the projected final balance and the budget room, which read
// one payroll figure so that they agree. Asking for a payroll refills the team's players list, so
// a caller walking that list must not ask midway.
constexpr int HOME_GAMES_SPLIT = 1;

int64_t balance_of(const TEAM_FINANCES &books)
{
    // Widening the first term makes the whole chain add up in 64 bits.
    return int64_t{books.cash} + books.gate_revenue + books.media_revenue + books.merchandising_revenue
           + books.playoff_revenue - books.player_expenses - books.staff_expenses - books.stadium_expenses
           - books.scouting_budget - books.development_budget - books.draft_budget;
}

int64_t remaining_budget(TEAM *team, const LEAGUE &league, const PTRARRAY *list, bool with_offers)
{
    return budget_room_after(*team, league, get_payroll(team, with_offers, false, list));
}

// payroll: the team's payroll with its open offers, get_payroll(team, true, false).
int64_t projected_final_balance(TEAM *team, const LEAGUE &league, int64_t payroll)
{
    const TEAM_FINANCES &money = team->finances;
    int64_t balance = balance_of(money);
    const bool offseason = league.league_state == LEAGUE_STATE_OFFSEASON;
    int home_games = 0;
    // The home games count only beside a gate taken: the walk over the
    // world's whole schedule is spared before the first home game.
    if (!offseason && money.gate_revenue != 0) {
        TEAM_SEASON_RECORD home;
        team->compute_split_record(&home, GT_REGULAR, HOME_GAMES_SPLIT, 0, nullptr);
        home_games = home.g;
    }
    const int64_t payrolls = payroll + get_staff_payroll(team);
    // The offseason owes the payrolls in full, even in a league without a schedule length, where
    // share_still_to_pay would answer 0.
    balance -= offseason ? payrolls : share_still_to_pay(payrolls, *team, league);
    if (home_games != 0 && money.gate_revenue != 0) {
        const int home_games_left = league.rules_schedule_games_per_team / 2 - home_games;
        // With 162 games, 50 home games played and 5,000,000 taken from gate and merchandising, 31
        // home games are left and add 3,100,000.
        balance += std::llround(static_cast<double>(home_games_left)
                                * (int64_t{money.gate_revenue} + money.merchandising_revenue) / home_games);
    } else {
        const TEAM_FINANCES &last = team->last_finances;
        balance += int64_t{last.gate_revenue} + last.merchandising_revenue + last.playoff_revenue;
    }
    return balance;
}

// known_payroll: the team's payroll with its open offers when the caller
// has it; the balance and the room read the same one.
int64_t projected_budget(TEAM *team, const LEAGUE &own_league, std::optional<int32_t> known_payroll)
{
    if (team->projected_budget > 0)
        return team->projected_budget;
    const int64_t payroll = known_payroll ? *known_payroll : get_payroll(team, true, false);
    // For a league with a parent, the parent's rules say who decides the budget and set the
    // owner's band; the balance and the room stay with the team's own league, whose schedule they
    // are reckoned by.
    const LEAGUE *parent = own_league.parent_league_id > 0 ? get_loaded_league(own_league.parent_league_id) : nullptr;
    const LEAGUE &league = parent ? *parent : own_league;
    const TEAM_FINANCES &money = team->finances;
    const TEAM_FINANCES &last = team->last_finances;
    const int spending = owner_spending_of(*team);

    // Starting cash is taken out, leaving what the season itself brings. A debt then counts by
    // half: cash of -4,000,000 lowers the result by 2,000,000.
    int64_t result = projected_final_balance(team, own_league, payroll) - money.cash;
    if (money.cash < 0)
        result += money.cash / 2;
    int64_t room = budget_room_after(*team, own_league, payroll);
    if (league.rules_owner_decides_budget) {
        // Room left over pulls the budget down further below, and a freer-spending owner holds
        // less of it against the team: at spending 7 a room of 10,000,000 counts as 7,000,000.
        if (room > 0 && result > 0 && spending >= 5)
            room = std::llround((1 - (spending - 4) * 0.1) * static_cast<double>(room));
    } else if (result > 0 && room > 0) {
        room = 0;
    }
    int64_t sharing = money.revenue_sharing;
    // Revenue sharing counts only when it works against the result; with the same sign it is
    // dropped.
    if ((sharing > 0 && result > 0) || (sharing < 0 && result < 0))
        sharing = 0;
    if (room > 0)
        room /= 2;
    // A budget of 100,000,000 with a result of 10,000,000, a halved room of 4,000,000 and no
    // sharing becomes 103,000,000. Negative room was not halved, and subtracting it raises the
    // budget.
    int64_t budget = money.budget + (result - room + sharing) / 2;
    const int64_t revenues = int64_t{last.gate_revenue} + last.media_revenue + last.merchandising_revenue;
    // The cap is last season's revenues at spending 4, and 2.5 % more or less for each step away
    // from it. The owner's band is applied after the cap.
    budget = std::min(budget, scaled_money(1 + (spending - 4) * 0.025, revenues));
    if (league.rules_owner_decides_budget)
        budget = clamp_to_owner_band(league, budget, money.budget, spending);
    return round_up_money_amount(clamp_money(budget), true);
}

} // namespace

int32_t get_remaining_budget(TEAM *team, const PTRARRAY *list, bool with_offers)
{
    const LEAGUE *league = money_league(*team);
    return league ? clamp_money(remaining_budget(team, *league, list, with_offers)) : 0;
}

int32_t get_remaining_budget(TEAM *team, int32_t payroll_with_offers)
{
    const LEAGUE *league = money_league(*team);
    return league ? clamp_money(budget_room_after(*team, *league, payroll_with_offers)) : 0;
}

int32_t get_current_balance(const TEAM *team)
{
    return money_league(*team) ? clamp_money(balance_of(team->finances)) : 0;
}

int32_t get_last_season_balance(const TEAM *team)
{
    return money_league(*team) ? clamp_money(balance_of(team->last_finances)) : 0;
}

int32_t get_projected_final_balance(TEAM *team)
{
    const LEAGUE *league = money_league(*team);
    return league ? clamp_money(projected_final_balance(team, *league, get_payroll(team, true, false))) : 0;
}

int32_t get_projected_budget(TEAM *team)
{
    const LEAGUE *league = money_league(*team);
    return league ? clamp_money(projected_budget(team, *league, std::nullopt)) : 0;
}

int32_t get_projected_budget(TEAM *team, int32_t payroll_with_offers)
{
    const LEAGUE *league = money_league(*team);
    return league ? clamp_money(projected_budget(team, *league, payroll_with_offers)) : 0;
}

int32_t get_next_season_budget_room(TEAM *team, bool projected)
{
    const LEAGUE *league = money_league(*team);
    if (!league)
        return 0;
    const TEAM_FINANCES &money = team->finances;
    int64_t room = money.budget;
    if (projected) {
        room = projected_budget(team, *league, std::nullopt);
        if (!league->rules_owner_decides_budget)
            room += money.cash;
    }
    room -= get_next_season_payroll(team, !projected);
    // The projection charges the staff payroll as it stands now; the other reading takes the staff
    // expenses already booked this season.
    if (coaches_are_paid())
        room -= projected ? get_staff_payroll(team) : money.staff_expenses;
    if (scouts_are_paid())
        room -= money.scouting_budget;
    if (league->average_player_development_budget > 0)
        room -= money.development_budget;
    if (league->advanced_draftee_signing)
        room -= int64_t{money.draft_bonus_expenses} + money.draft_budget;
    return clamp_money(room);
}
