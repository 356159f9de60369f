// league_page_values.h - the orders and texts the league and history pages
// share: the standings order, the games-behind text, the expected
// (Pythagorean) record and the order of persons by name.
#pragma once

#include <cstdint>
#include <string>

class PERSON;
class TEAM;

// For PTRARRAY::sort of TEAMs: fewer games behind first, then higher
// percentage, more wins, more games, the greater name, the higher id.
int16_t compare_teams_in_standings_order(const void *team_a, const void *team_b, intptr_t user_value);

// "-" for none, the whole number, the one-half sign alone for half a game,
// else the whole number and the sign.
std::string standings_games_behind_text(double games_behind);

// " " while undecided (1000), "Clinched" at 0 or below, else the number.
std::string magic_number_text(int magic_number);

// "W-L".
std::string won_lost_text(int wins, int losses);

// The value with that many decimals ("%.2f"), the leading zero kept.
std::string decimals_text(int decimals, double value);

// "200.2": the whole innings, ".", the thirds.
std::string innings_text(int32_t innings, int32_t thirds);

// Wins and losses over the games played that the runs scored and allowed
// lead one to expect (exponent 1.83): no runs scored expects no win, no run
// allowed (with some scored) a win of every game; wins are rounded half
// away from zero.
struct EXPECTED_RECORD {
    int wins = 0;
    int losses = 0;
};
EXPECTED_RECORD expected_record(int games, int runs_scored, int runs_allowed);

// Last name, then first name, each accent-folded and without regard to
// case, A to Z; 0 for equal names.
int compare_person_names(const PERSON &a, const PERSON &b);
// For PTRARRAY::sort of PERSONs: names as above, equal names the higher id
// first.
int16_t compare_persons_in_name_order(const void *person_a, const void *person_b, intptr_t user_value);
