// league_financial_projection.cpp - the averages the league options pages
// show before a season: revenue, expenses without players and payroll.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/leagues/league_finance_formulas.h"
#include "model/links/setup.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"

namespace {

// What a team of a new game is assumed to be before it has finances.
constexpr int NEW_GAME_MARKET = 6;
constexpr int NEW_GAME_INTEREST = 70;
constexpr int NEW_GAME_LOYALTY = 7;

constexpr int REVENUE = 0;
constexpr int EXPENSES_WITHOUT_PLAYERS = 1;
constexpr int PAYROLL = 2;

// For a new game the team's own finances are not read, but its park still limits the attendance.
int64_t projected_revenue(const LEAGUE &league, const TEAM &team, bool new_game)
{
    const TEAM_FINANCES &money = team.finances;
    const int market = new_game ? NEW_GAME_MARKET : money.market;
    const int loyalty = new_game ? NEW_GAME_LOYALTY : money.fan_loyalty;
    const int interest =
        new_game ? NEW_GAME_INTEREST : std::clamp(money.fan_interest + money.fan_modifier, 1, 100);
    // The capped attendance is used for the gate alone; media and merchandising work from the
    // interest directly.
    const int32_t attendance = team_attendance_per_game(league, team, interest);
    return national_media_for_market(league, market) + local_media_for_market(league, market, interest)
           + season_gate(league, attendance, ticket_price_for_interest(league, interest))
           + season_merchandising(league, market, loyalty, interest);
}

int64_t projected_expenses(const LEAGUE &league, const TEAM &team)
{
    const int64_t coach_salary = league.rules_average_coach_salary;
    int64_t expenses = 0;
    if (league.world && league.world->use_scouts)
        expenses += league.average_scouting_budget + coach_salary;
    // Five coach salaries for the team and three for each affiliate: with four affiliates that
    // makes 17.
    if (league.world && league.world->use_coaches)
        expenses += 5 * coach_salary + 3 * coach_salary * team.count_affiliates();
    if (league.rules_amateur_draft && league.advanced_draftee_signing)
        expenses += 5LL * league.slot_bonus_baseline;
    return expenses + league.average_player_development_budget;
}

// Uses league rules only, so the result is the same for each team and the average over the teams
// equals it before rounding.
int64_t projected_payroll(const LEAGUE &league)
{
    const int32_t *salary = league.rules_player_salary;
    // The weights add up to 24.4 salaries, nine of them at the minimum, and the sum is raised by a
    // quarter below.
    const double weighted = 0.7 * salary[7] + 0.7 * salary[6] + 1.5 * salary[5] + 2.5 * salary[4] + 2.0 * salary[3]
                            + 2.0 * salary[2] + 3.0 * salary[1] + 3.0 * salary[0]
                            + 9.0 * league.rules_minimum_salary;
    const int active_limit = league.rules_active_roster_limit == 0 ? 25 : league.rules_active_roster_limit;
    // Places beyond 25 cost the minimum salary each: limits of 26 and 40 add 15 of them. If both
    // limits are below 25 the term turns negative and lowers the payroll.
    const int roster = std::max<int>(active_limit, league.rules_secondary_roster_limit);
    return std::llround(1.25 * weighted) + int64_t{league.rules_minimum_salary} * (roster - 25);
}

} // namespace

int32_t LEAGUE::get_financial_projection(int kind) const
{
    const LEAGUE &league = *this;
    // While a game is being set up the teams come from the setup's own list, and their revenue
    // rests on the assumed market, interest and loyalty.
    const bool new_game = setup_new_game_link.new_game_being_set_up();
    PTRARRAY teams;
    if (new_game)
        league.get_teams_in_new_game(&teams);
    else
        league.get_teams(&teams, true);
    // Also guards the division by the team count below.
    if (teams.count() == 0)
        return 0;
    int64_t sum = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        switch (kind) {
        case REVENUE: sum += projected_revenue(league, team, new_game); break;
        case EXPENSES_WITHOUT_PLAYERS: sum += projected_expenses(league, team); break;
        case PAYROLL: sum += projected_payroll(league); break;
        default: return 0;
        }
    }
    const int64_t average = std::llround(static_cast<double>(sum) / teams.count());
    // With a salary step of 5,000 an average of 1,234,567 becomes 1,200,000. The 64-bit value is
    // rounded first and only then limited to 32 bits.
    return clamp_money(round_down_to(average, 10LL * league.salary_step));
}
