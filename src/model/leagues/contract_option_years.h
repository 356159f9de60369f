// contract_option_years.h - the two outcomes of a contract's option year:
// it is exercised (the year becomes guaranteed) or voided (the contract
// ends before it). The slot is the one the season end decides: 0 with
// three years left, 1 with two.
#pragma once

class PLAYER;
class TEAM;

// With news, the team's transaction line and the league's news line.
void execute_last_option_year(TEAM *team, PLAYER *player, bool with_news);
void void_team_option_years(TEAM *team, PLAYER *player, bool with_news);
// 0 or 1, or -1 when no option year is due this season.
int get_due_option_slot(const PLAYER &player);
