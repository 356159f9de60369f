// budget.h - a team's budget room this season and next, its balances and
// the budget its owner will grant. Amounts in the league's money; negative
// answers stand (an overspent team has negative room); a team without a
// league has 0 of everything.
#pragma once

#include <cstdint>

class PTRARRAY;
class TEAM;

// "Proj. Budget Room": the budget less the expenses booked so far (each
// under its switch) less what is still to pay this season of the payroll
// (of the list when given, with the open offers when asked) and the staff
// payroll. Refills the team's players.
int32_t get_remaining_budget(TEAM *team, const PTRARRAY *list, bool with_offers);
// The same of the organisation with its open offers for a caller that has
// just asked that payroll (get_payroll(team, true, false)) and changed
// nothing since.
int32_t get_remaining_budget(TEAM *team, int32_t payroll_with_offers);

// The balance of this season's / last season's books: starting cash and
// revenues less expenses and budgets.
int32_t get_current_balance(const TEAM *team);
int32_t get_last_season_balance(const TEAM *team);

// "PROJ. FINAL BALANCE": this balance less the rest of the season's
// payrolls (offers counted), plus what the home games still to come will
// earn at the played ones' average, else last season's takings.
int32_t get_projected_final_balance(TEAM *team);

// The budget the owner grants for next season: the team's fixed budget
// when it has one, else from this season's budget, the projected result,
// the room left and revenue sharing, capped by last season's revenues and,
// when the owner decides, kept within his band; rounded up as money.
int32_t get_projected_budget(TEAM *team);
// The same for a caller that has just asked the team's payroll with its
// open offers (get_payroll(team, true, false)) and changed nothing since:
// the balance and the room read it rather than sum it twice again.
int32_t get_projected_budget(TEAM *team, int32_t payroll_with_offers);

// Next season's room: the projected budget (with the cash unless the owner
// decides) or, not projected, this season's budget, less next season's
// payroll (renewals assumed when not projected), the staff and the
// switched-on budgets.
int32_t get_next_season_budget_room(TEAM *team, bool projected);
