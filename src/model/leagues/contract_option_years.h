// contract_option_years.h - the two outcomes of a contract's option year:
// it is exercised (the year becomes guaranteed) or voided (the contract
// ends before it). The slot is the one the season end decides: 0 with
// three years left, 1 with two.
#pragma once

class PLAYER;
class TEAM;

// The coming season's option year (slot 0 when it is the second-to-last
// contract year, else slot 1) is kept or voided, decided by the player or by
// the team; each writes the team's transaction and news lines. A team's
// void charges the slot's buyout to its player expenses.
void execute_last_option_year(TEAM *team, PLAYER *player, bool by_player);
void void_team_option_years(TEAM *team, PLAYER *player, bool by_player);
// 0 or 1, or -1 when no option year is due this season.
int get_due_option_slot(const PLAYER &player);
