// affordability.h - whether the money rules let a team make an offer, and
// the most it may offer. A team without a league can afford nothing and
// may offer 0.
#pragma once

#include <cstdint>

class CONTRACT_OFFER;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;

// The offer's average salary is at most twice the rounded average of the
// player's own demand towards the team (for an extension or a new contract,
// as the offer's kind says). An offer for a missing player passes.
bool is_offer_within_demand(TEAM *team, const CONTRACT_OFFER &offer);

// Whether the money rules allow the offer: a computer team keeps within
// twice the demand and within 35 % of the salary cap in the first year;
// the cap, this season's budget and next season's projected budget must
// hold the offer's salaries. Refills the team's players.
bool can_afford_offer(TEAM *team, const CONTRACT_OFFER &offer);
// The same for a new contract's offer whose player's demand towards the
// team the caller has just worked out, with nothing it reads changed since:
// demanded_average_salary is that demand's average salary, which the test
// would otherwise work out again.
bool can_afford_offer(TEAM *team, const CONTRACT_OFFER &offer, int32_t demanded_average_salary);
// The same test for a bare contract, as a new offer dated today; a
// minor-league contract without a bonus is always affordable.
bool can_afford_contract(TEAM *team, const PLAYER_CONTRACT &contract);

// Whether a major-league offer of two years or more fits next season's
// projected budget; false without a league. On false, shortfall (when
// given) receives the excess.
bool fits_next_season_budget(TEAM *team, const CONTRACT_OFFER &offer, int32_t *shortfall = nullptr);

// "Available $$ for Extensions" (for_extension; the player, when given and
// arbitration-eligible, is taken out of next season's payroll) or
// "Available $$ for Free Agents": the room under the budget and the salary
// cap, never below 0.
int32_t get_max_contract_offer(TEAM *team, bool for_extension, PLAYER *player = nullptr);
