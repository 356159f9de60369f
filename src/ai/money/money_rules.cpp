// money_rules.cpp - what the front office's money rules share.
#include "ai/money/money_rules.h"

#include <cmath>

#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/program_log.h"

namespace {

// Holds the reckoning shared by the budget, balance and payroll questions: which league applies,
// which costs are switched on, and how much of a season's amount is still due. budget_room_after
// ties these together, taking off what is booked and then the unpaid share of the payrolls. The
// world's switches are read afresh on each call.
constexpr int NEUTRAL_SPENDING = 5;

} // namespace

const LEAGUE *money_league(const TEAM &team)
{
    const LEAGUE *league = get_loaded_league(team.league_id);
    // One flag serves all teams, so only the first team without a league is logged while the
    // program runs.
    static bool reported = false;
    if (!league && !reported) {
        reported = true;
        silent_error_msg("A team without a league was asked about its money; it has none to spend.",
                         team.get_name(true).c_str());
    }
    return league;
}

bool coaches_are_paid()
{
    const WORLD *world = get_loaded_world();
    return world && world->use_coaches;
}

bool scouts_are_paid()
{
    const WORLD *world = get_loaded_world();
    return world && world->use_scouts;
}

int games_counted(const TEAM &team, const LEAGUE &league)
{
    return league.league_state == LEAGUE_STATE_OFFSEASON ? 0 : team.g;
}

int64_t share_still_to_pay(int64_t amount, const TEAM &team, const LEAGUE &league)
{
    const int games = league.rules_schedule_games_per_team;
    const int played = games_counted(team, league);
    // This also keeps a schedule length of 0 from reaching the division below.
    if (played >= games)
        return 0;
    // With 54 of 162 games played, 90,000,000 leaves 60,000,000 to pay.
    return std::llround(static_cast<double>(amount) * (games - played) / games);
}

int64_t misc_expenses(const TEAM &team, const LEAGUE &league)
{
    // Staff are counted at their full payroll here, while budget_room_after splits them into
    // booked expenses and the share still due.
    const TEAM_FINANCES &money = team.finances;
    int64_t sum = 0;
    if (coaches_are_paid())
        sum += get_staff_payroll(&team);
    if (scouts_are_paid())
        sum += money.scouting_budget;
    if (league.average_player_development_budget > 0)
        sum += money.development_budget;
    if (league.advanced_draftee_signing)
        sum += int64_t{money.draft_bonus_expenses} + money.draft_budget;
    return sum;
}

int64_t budget_room_after(const TEAM &team, const LEAGUE &league, int64_t payroll)
{
    const TEAM_FINANCES &money = team.finances;
    int64_t room = int64_t{money.budget} - money.player_expenses;
    if (coaches_are_paid())
        room -= money.staff_expenses;
    if (scouts_are_paid())
        room -= money.scouting_budget;
    if (league.average_player_development_budget > 0)
        room -= money.development_budget;
    if (league.advanced_draftee_signing)
        room -= money.draft_budget;
    return room - share_still_to_pay(payroll + get_staff_payroll(&team), team, league);
}

int owner_spending_of(const TEAM &team)
{
    const COACH *owner = team_owner(team);
    // Without an owner the 5 flows into the projected budget, where it gives a room factor of 0.9
    // and a revenue cap of 102.5 %.
    return owner ? owner_spending(*owner) : NEUTRAL_SPENDING;
}
