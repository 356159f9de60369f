// league_finance_formulas.cpp - media, tickets, attendance, gate and
// merchandising from a team's market and fans.
#include "model/leagues/league_finance_formulas.h"

#include <cmath>
#include <cstdint>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

// Turns market size, fan interest and loyalty into media money, ticket prices, attendance, gate
// and merchandising, and supplies the rounding and limits that budgets use. The functions keep no
// state: they read the league's averages and rules, and for attendance and owner also the loaded
// database. An attendance and a ticket price computed here are what season_gate expects as input.
// Most sums are 64-bit, and clamp_money brings them into the 32-bit range where needed.
constexpr int AVERAGE_MARKET = 6;
constexpr int LARGE_MARKET = 10;

// A fifth of three quarters of the average: what one market size adds.
int64_t market_step(int64_t average)
{
    // An average of 1000 gives (1000 - 250) / 5 = 150.
    return std::llround((average - average / 4) / 5.0);
}

} // namespace

int64_t national_media_for_market(const LEAGUE &league, int market)
{
    const int64_t average = league.rules_average_national_media_contract;
    if (league.rules_national_media_contract_fixed)
        return average;
    // With an average of 1000, market 6 gets exactly 1000, market 8 gets 1300 and market 1 gets
    // 250.
    return average + market_step(average) * (market - AVERAGE_MARKET);
}

int64_t local_media_for_market(const LEAGUE &league, int market, int interest)
{
    const int64_t average = league.average_local_media_contract;
    const int64_t step = market_step(average);
    int64_t local = average + step * (market - AVERAGE_MARKET);
    // Each size above 10 counts twice: with an average of 1000, market 12 gets 1000 + 6 * 150 + 2
    // * 150 = 2200.
    if (market > LARGE_MARKET)
        local += step * (market - LARGE_MARKET);
    // Interest 50 changes nothing, 100 adds 25 percent and 0 takes 25 percent off. The halving is
    // in whole numbers, so 70 and 71 both add 10 percent.
    local += std::llround((interest / 2 - 25) / 100.0 * static_cast<double>(local));
    return round_up_money_amount(clamp_money(local), false);
}

double ticket_price_for_interest(const LEAGUE &league, int interest)
{
    double price = league.rules_average_ticket_price;
    // The steps stack: from an average price of 10, interest 96 gives 11 and then 12.10, and
    // interest 15 gives 9 and then 8.10.
    if (interest > 80)
        price *= 1.1;
    if (interest > 95)
        price += price / 10;
    if (interest < 40)
        price -= price / 10;
    if (interest < 20)
        price -= price / 10;
    return price;
}

int32_t team_attendance_per_game(const LEAGUE &league, const TEAM &team, int interest)
{
    const int32_t attendance = league.get_attendance_per_game(interest);
    const PARK *park = app_state.database && team.park_id > 0 ? app_state.database->get_park(team.park_id) : nullptr;
    // The test uses the full capacity: in a park of 20,000 a demand of 19,900 stays, while 20,001
    // becomes 19,800. Without a park there is no cap.
    if (park && park->capacity < attendance)
        return round_to_int(0.99 * park->capacity);
    return attendance;
}

int64_t season_gate(const LEAGUE &league, int32_t attendance_per_game, double ticket_price)
{
    // An odd schedule loses the half game. The 64-bit type also keeps the product with the
    // attendance from overflowing.
    const int64_t home_games = league.rules_schedule_games_per_team / 2;
    return static_cast<int64_t>(static_cast<double>(home_games * attendance_per_game) * ticket_price);
}

int64_t season_merchandising(const LEAGUE &league, int market, int loyalty, int interest)
{
    // Market 5 with loyalty 10 gives 2.5 + 4 = 6.5, and interest 100 gives a share of 0.1. The
    // revenue is then 6.5 * 0.1 * 2.5 = 1.625 times the league's average.
    const double fans = 2.5 * ((market - 5) / 50.0 + 1) * loyalty / 10.0 + 4;
    const double share = 0.07 * interest / 100.0 + 0.03;
    int64_t revenue = std::llround(fans * share * 2.5 * league.average_merchandising_revenue);
    const int games = league.rules_schedule_games_per_team;
    // A schedule of 81 games doubles the amount; one of 0 games skips the scaling and so the
    // division by zero.
    if (games > 0)
        revenue = std::llround(static_cast<double>(revenue) * 162 / games);
    return revenue;
}

int64_t round_down_to(int64_t amount, int64_t step)
{
    if (step <= 0)
        return amount;
    const int64_t rest = amount % step;
    // The remainder of a negative amount is negative too, so a full step more is taken off: -25
    // with step 10 becomes -30, not -20.
    return rest < 0 ? amount - rest - step : amount - rest;
}

int32_t clamp_money(int64_t amount)
{
    return amount > INT32_MAX ? INT32_MAX : amount < INT32_MIN ? INT32_MIN : static_cast<int32_t>(amount);
}

int64_t scaled_money(double factor, int64_t amount)
{
    return std::llround(factor * static_cast<double>(amount));
}

int64_t clamp_to_owner_band(const LEAGUE &league, int64_t budget, int64_t old_budget, int spending)
{
    const int64_t lowest = scaled_money(0.9 + 0.005 * spending, old_budget);
    const int64_t highest = scaled_money(1.1 + 0.01 * spending, old_budget);
    // With an old budget of 1000 and spending 5 the band runs from 925 to 1150. Only a budget
    // outside it is rounded to the step; one inside comes back unchanged.
    if (budget < lowest)
        return round_down_to(lowest, league.salary_step);
    if (budget > highest)
        return round_down_to(highest, league.salary_step);
    return budget;
}

COACH *team_owner(const TEAM &team)
{
    return team.owner > 0 && app_state.database ? app_state.database->get_coach(team.owner) : nullptr;
}

int32_t LEAGUE::get_attendance_per_game(int level) const
{
    const int32_t average = rules_average_attendance;
    const int32_t base = round_to_int(0.2 * average);
    // With an average of 30,000 the base is 6,000 and each level adds 400, so level 60 gives
    // 30,000 and level 100 gives 46,000.
    return base + level * round_to_int((average - base) / 60.0);
}

int LEAGUE::get_market_band(int64_t average, int64_t amount)
{
    // There must be one bound more than bands, because each band reads its upper end at band + 1.
    static constexpr double BOUNDS[] = {0,   0.1, 0.3, 0.5, 0.65, 0.75, 0.9, 1.0, 1.1, 1.25, 1.4,
                                        1.5, 1.6, 1.7, 1.8, 1.9,  2.0,  2.2, 2.4, 2.6, 3.0,  4.0};
    constexpr int BAND_COUNT = 21;
    for (int band = 0; band < BAND_COUNT; ++band) {
        const int64_t low = std::llround(static_cast<double>(average) * BOUNDS[band]);
        const int64_t high = std::llround(static_cast<double>(average) * BOUNDS[band + 1]);
        // Both ends belong to a band and the first match wins, so an amount equal to the average
        // falls into band 6 (0.9 to 1.0), not 7.
        if (amount >= low && amount <= high)
            return band;
    }
    // Reached by amounts above four times the average, and also by negative ones.
    return BAND_COUNT - 1;
}

int owner_spending(const COACH &owner)
{
    return owner.skill_spare_1;
}

int owner_patience(const COACH &owner)
{
    return owner.skill_spare_2;
}
