// affordability.cpp - the money rules of an offer and the most a team may
// offer.
#include "ai/money/affordability.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "ai/money/budget.h"
#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Largest part of the salary cap that the first-year cost of a computer team's offer may take.
// With a cap of 100,000,000, a cost of 35,000,000 still passes and 36,000,000 is refused.
constexpr double COMPUTER_CAP_SHARE = 0.35;

// Gives null for an id of 0 or less, when no database is loaded, and for a player marked deleted,
// so callers need only one test.
PLAYER *existing_player(int32_t player_id)
{
    const DATABASE *database = get_loaded_database();
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

int32_t salary_of_year(const PLAYER_CONTRACT &contract, int year)
{
    // Years outside the salary table count as 0, which lets callers ask for current_year + 1
    // without checking for the last slot.
    return year >= 0 && year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
}

// The salary of his one-year contract when the player is eligible for
// arbitration in the league; -1 otherwise.
int64_t arbitration_salary(const LEAGUE &league, PLAYER *player)
{
    // The result -1 keeps "not eligible" apart from a real salary of 0, so callers must test the
    // sign before using it as money.
    if (!player || !league.is_arbitration_eligible(player->player_id))
        return -1;
    PLAYER_CONTRACT contract;
    league.compute_one_year_contract(player, &contract, true);
    return contract.salary[0];
}

// Next season's payroll without assumed renewals, less the cash a team may
// spend on top of its budget (always when the league decides the budget by
// its books, else only a computer team's debt).
int64_t next_season_commitments(TEAM *team, const LEAGUE &league, bool computer_team)
{
    int64_t committed = get_next_season_payroll(team, false);
    const int32_t cash = team->finances.cash;
    // Subtracting cash lowers the commitments when it is positive and raises them when it is debt:
    // a payroll of 50 million becomes 47 with 3 million in cash, and 53 with a debt of 3 million.
    // Where the owner decides the budget, only the second case applies, and only to a computer
    // team.
    if (!league.rules_owner_decides_budget || (computer_team && cash < 0))
        committed -= cash;
    return committed;
}

bool affords_extension(TEAM *team, const LEAGUE &league, const CONTRACT_OFFER &offer, int64_t first, int64_t second,
                       int64_t misc)
{
    const bool computer_team = !team->human_team;
    int64_t committed = next_season_commitments(team, league, computer_team);
    const int64_t arbitration = arbitration_salary(league, existing_player(offer.player_id));
    if (arbitration >= 0) {
        // An offer that starts no higher than his arbitration salary is accepted without a cap or
        // budget test. Otherwise that salary is taken off the commitments, so only the difference
        // weighs: 6 million against an arbitration salary of 4 million adds 2 million.
        if (arbitration >= offer.salary[0])
            return true;
        committed -= arbitration;
    }
    const int64_t cap = league.rules_salary_cap;
    const int64_t budget = get_projected_budget(team);
    // A cap of 0 means no cap. The cap is tested with the first year's cost only, while both years
    // must fit the same projected budget.
    if ((cap > 0 && committed + first > cap) || misc + committed + first > budget)
        return false;
    return misc + committed + second <= budget;
}

// A new contract must pass up to three tests: this season's cap and budget, next season's cap and
// budget if it runs longer than a year, and finally the room left in this season's budget.
bool affords_new_contract(TEAM *team, const LEAGUE &league, const CONTRACT_OFFER &offer, int64_t first,
                          int64_t second, int64_t misc)
{
    const TEAM_FINANCES &money = team->finances;
    const int64_t cap = league.rules_salary_cap;
    const int64_t payroll = get_payroll(team, true, false);
    if ((cap > 0 && first + payroll > cap) || misc - money.cash + payroll + first > money.budget)
        return false;
    if (offer.years > 1) {
        int64_t next = get_next_season_payroll(team, false);
        if (cap > 0 && salary_of_year(offer, offer.current_year + 1) + next > cap)
            return false;
        if (!league.rules_owner_decides_budget)
            next -= money.cash;
        if (misc + next + second > get_projected_budget(team, static_cast<int32_t>(payroll)))
            return false;
    }
    // Here only the part of the first year's cost that is still to be paid this season counts, set
    // against the remaining room plus cash. A result of exactly 0 is still affordable.
    const int64_t room = budget_room_after(*team, league, payroll) + money.cash;
    return room - share_still_to_pay(first, *team, league) >= 0;
}

// An offer of at most twice the demand's average salary is within it.
bool within_demand(const CONTRACT_OFFER &offer, int32_t demanded_average_salary)
{
    // The doubling is done in 64 bits, since twice a large 32-bit salary could overflow. For a
    // demand averaging 2 million, an offer averaging 4 million passes and anything above it fails.
    return offer.get_average_salary() <= 2 * int64_t{demanded_average_salary};
}

} // namespace

bool is_offer_within_demand(TEAM *team, const CONTRACT_OFFER &offer)
{
    PLAYER *player = existing_player(offer.player_id);
    // Without an existing player there is no demand to compare with, so the offer passes.
    if (!player)
        return true;
    CONTRACT_OFFER demand;
    if (offer.kind == CONTRACT_OFFER::KIND_EXTENSION)
        player->get_extension_demand(team->team_id, &demand);
    else
        player->get_contract_demand(team->team_id, &demand);
    return within_demand(offer, demand.get_average_salary());
}

namespace {

// demanded_average_salary: the demand's average salary as the caller
// worked it out, or null to work it out here.
bool offer_within_demand(TEAM *team, const CONTRACT_OFFER &offer, const int32_t *demanded_average_salary)
{
    if (!demanded_average_salary)
        return is_offer_within_demand(team, offer);
    return !existing_player(offer.player_id) || within_demand(offer, *demanded_average_salary);
}

bool affords_offer(TEAM *team, const CONTRACT_OFFER &offer, const int32_t *demanded_average_salary)
{
    const LEAGUE *league = money_league(*team);
    if (!league)
        return false;
    const bool computer_team = !team->human_team;
    // This comes before the exit for leagues without financials, so a computer team refuses to
    // overpay there too. Human teams skip the test.
    if (computer_team && !offer_within_demand(team, offer, demanded_average_salary))
        return false;
    if ((!offer.is_major && !offer.ml_option && offer.signing_bonus == 0) || !league->rules_financials)
        return true;
    int64_t first = salary_of_year(offer, offer.current_year);
    // The first year costs the larger of salary and signing bonus, not their sum: a salary of 1
    // million with a bonus of 3 million counts as 3 million.
    if (offer.signing_bonus > 0 && offer.signing_bonus > first)
        first = offer.signing_bonus;
    int64_t second = salary_of_year(offer, offer.current_year + 1);
    // A following year without salary is counted at the first year's cost, so the second figure is
    // not 0 merely because the offer ends.
    if (second == 0)
        second = first;
    const int64_t cap = league->rules_salary_cap;
    if (cap > 0 && computer_team && static_cast<double>(first) / static_cast<double>(cap) > COMPUTER_CAP_SHARE)
        return false;
    const int64_t misc = misc_expenses(*team, *league);
    if (offer.kind == CONTRACT_OFFER::KIND_EXTENSION)
        return affords_extension(team, *league, offer, first, second, misc);
    return affords_new_contract(team, *league, offer, first, second, misc);
}

}   // namespace

bool can_afford_offer(TEAM *team, const CONTRACT_OFFER &offer)
{
    return affords_offer(team, offer, nullptr);
}

bool can_afford_offer(TEAM *team, const CONTRACT_OFFER &offer, int32_t demanded_average_salary)
{
    // The average given must come from a contract demand; an extension is measured against a
    // different demand, so it has to use the other overload.
    assert(offer.kind != CONTRACT_OFFER::KIND_EXTENSION);
    return affords_offer(team, offer, &demanded_average_salary);
}

bool can_afford_contract(TEAM *team, const PLAYER_CONTRACT &contract)
{
    // Repeats the exit in affords_offer, but ahead of the demand test, so a minor league contract
    // without a bonus passes even for a computer team.
    if (!contract.is_major && !contract.ml_option && contract.signing_bonus == 0)
        return true;
    CONTRACT_OFFER offer;
    // Copies only the contract part into the offer and leaves the offer's own members at their
    // initial values. The update has to follow the copy to see the new terms.
    static_cast<PLAYER_CONTRACT &>(offer) = contract;
    offer.update();
    return can_afford_offer(team, offer);
}

bool fits_next_season_budget(TEAM *team, const CONTRACT_OFFER &offer, int32_t *shortfall)
{
    if (!offer.is_major && !offer.ml_option)
        return true;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return false;
    if (!league->rules_financials || offer.years < 2)
        return true;
    int64_t next = get_next_season_payroll(team, false);
    if (!league->rules_owner_decides_budget)
        next -= team->finances.cash;
    const int64_t needed = salary_of_year(offer, offer.current_year + 1) + misc_expenses(*team, *league) + next;
    const int64_t budget = get_projected_budget(team);
    if (needed <= budget)
        return true;
    // Written only when the budget is exceeded: needing 62 million with a budget of 60 gives 2
    // million. On every other return, including false for a team without a league, the caller's
    // value stays untouched.
    if (shortfall)
        *shortfall = clamp_money(needed - budget);
    return false;
}

int32_t get_max_contract_offer(TEAM *team, bool for_extension, PLAYER *player)
{
    const LEAGUE *league = money_league(*team);
    if (!league)
        return 0;
    const int64_t cap = league->rules_salary_cap;
    int64_t room = 0;
    int64_t capped = 0;
    if (for_extension) {
        int64_t committed = get_next_season_payroll(team, false);
        // The max turns the -1 for "not eligible" into 0, which would otherwise add 1 to the
        // commitments.
        if (player)
            committed -= std::max<int64_t>(arbitration_salary(*league, player), 0);
        room = int64_t{get_projected_budget(team)} - committed - misc_expenses(*team, *league);
        if (!league->rules_owner_decides_budget)
            room += team->finances.cash;
        if (room < 0)
            return 0;
        // Without a cap this equals the room, so the minimum at the end leaves the budget as the
        // only limit.
        capped = cap > 0 ? cap - committed : room;
    } else {
        room = int64_t{get_remaining_budget(team, nullptr, true)} + team->finances.cash;
        if (room < 0)
            return 0;
        capped = cap > 0 ? cap - get_payroll(team, true, false) : room;
    }
    // The tighter limit wins: with 10 million below the cap and 15 million of room the answer is
    // 10 million. A payroll already over the cap gives 0, not a negative offer.
    return capped < 0 ? 0 : clamp_money(std::min(capped, room));
}
