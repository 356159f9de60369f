// league_finances.h - the league's money and fans: the owners' goals, the
// fans' daily mood, the opening finances and the projections of the league
// options pages. Money is in the league's base currency; every draw is the
// game generator's.
#pragma once

#include <cstdint>

class COACH;
class LEAGUE;
class TEAM;

// Opening day: every team's owner_expectation (0..5) from its ranks in its
// sub league by last season, payroll and roster strength, adjusted by its
// owner; human managers are told.
void set_owner_expectations(LEAGUE *league);
// A regular-season day: fan interest follows the standings, the league
// average is held at 75, tickets are repriced and the fan modifier decays,
// for teams past 20 games; every team reviews its focus.
void update_fan_interest(LEAGUE *league);

// The attendance per game that a fan interest (level) draws; 60 draws the
// league's rules_average_attendance.
int32_t get_attendance_per_game(const LEAGUE &league, int level);
// The first of the 21 bands of spending around the average that holds the
// amount; 20 when none does.
int get_market_band(int64_t average, int64_t amount);
// A top league with finances only: market, fans, prices, media, budgets and
// a made-up last season that gives the opening cash, for every team (null)
// or the one given; new_team when that one is added to a league.
void compute_team_budgets(LEAGUE *league, TEAM *team, bool use_draft_payroll, bool new_team);
// Kind 0 the average team revenue, 1 expenses without players, 2 player
// payroll; rounded down to ten salary steps.
int32_t get_financial_projection(const LEAGUE &league, int kind);

// An owner's traits, 1..10, kept in the coach record's two spare skills:
// spending (the "Fiscal Personality") and patience.
int owner_spending(const COACH &owner);
int owner_patience(const COACH &owner);
