// money_rules.h - what the front office's money rules share: the league a
// team's money is reckoned in, the world's staff switches, the season still
// to pay and the expenses beside the payroll.
#pragma once

#include <cstdint>

class LEAGUE;
class TEAM;

// The team's own league. A team without one has no money to reckon with:
// every money rule then answers 0 or "not affordable", and the first such
// question is logged.
const LEAGUE *money_league(const TEAM &team);

// The world's "Use Complete Coaching System" and "Use Complete Scouting
// System"; both off without a world.
bool coaches_are_paid();
bool scouts_are_paid();

// The games the team has played, counted as none in the offseason.
int games_counted(const TEAM &team, const LEAGUE &league);

// amount x (N - G) / N rounded, N the league's games per team and G as
// games_counted: what is still to pay of a season's amount. Nothing once
// the schedule is played, or in a league without a schedule length.
int64_t share_still_to_pay(int64_t amount, const TEAM &team, const LEAGUE &league);

// The staff payroll under the coaching system, the scouting budget under
// the scouting system, the development budget while the league has
// development budgets, and the draft bonuses paid plus the draft budget
// under advanced draftee signing.
int64_t misc_expenses(const TEAM &team, const LEAGUE &league);

// The season's room left once the payroll (reckoned by the caller, with or
// without offers) is known: the budget less the expenses booked under their
// switches, less what is still to pay of that payroll and the staff
// payroll.
int64_t budget_room_after(const TEAM &team, const LEAGUE &league, int64_t payroll);

// The owner's fiscal personality, 5 without an owner.
int owner_spending_of(const TEAM &team);
