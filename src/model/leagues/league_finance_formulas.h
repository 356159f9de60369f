// league_finance_formulas.h - the money a team draws from its market and its
// fans, shared by the opening finances, the projections and the daily fan
// update. Money is in the league's base currency.
#pragma once

#include <cstdint>

class COACH;
class LEAGUE;
class TEAM;

// The highest fan interest a team's fans can reach.
constexpr int MAX_FAN_INTEREST = 100;

// The league average, or one scaled by the market size when not fixed.
int64_t national_media_for_market(const LEAGUE &league, int market);
// The league average scaled by market, then by the fans' interest.
int64_t local_media_for_market(const LEAGUE &league, int market, int interest);
double ticket_price_for_interest(const LEAGUE &league, int interest);
// The league's attendance of the interest, capped at 99 % of the team's
// park when the park holds fewer.
int32_t team_attendance_per_game(const LEAGUE &league, const TEAM &team, int interest);
// Half the season's games at home, whole currency units.
int64_t season_gate(const LEAGUE &league, int32_t attendance_per_game, double ticket_price);
// Scaled to a schedule of 162 games.
int64_t season_merchandising(const LEAGUE &league, int market, int loyalty, int interest);
// Rounded down to a multiple of the step; a step of 0 or less keeps it.
int64_t round_down_to(int64_t amount, int64_t step);
int32_t clamp_money(int64_t amount);
// The amount times the factor, to the nearest unit.
int64_t scaled_money(double factor, int64_t amount);

// A budget the owner decides kept within his band around the old one:
// 0.9 + 0.005 x spending to 1.1 + 0.01 x spending of it (rounded); a budget
// outside it becomes the band's end rounded down to the league's money step.
int64_t clamp_to_owner_band(const LEAGUE &league, int64_t budget, int64_t old_budget, int spending);

// The team's owner, or null when it has none or no database is loaded.
COACH *team_owner(const TEAM &team);

// An owner's traits, 1..10, kept in the coach record's two spare skills:
// spending (the "Fiscal Personality") and patience.
int owner_spending(const COACH &owner);
int owner_patience(const COACH &owner);
