// league_season_contract_steps.h - what the offseason's contract steps
// share: who played this season, the award texts of a new contract, and
// the salary market factor of the filing day.
#pragma once

#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// The organization's players (refills the team's players list), held
// apart from the team's list so that roster moves may refill it.
std::vector<PLAYER *> organization_players(TEAM *team);
// A batting line of the league's season_year in the league, any sub league.
bool played_this_season(const LEAGUE &league, const PLAYER &player);
// The transaction and history lines of a contract the player received
// through arbitration, or through automatic renewal.
void write_contract_award_texts(TEAM *team, PLAYER *player, bool through_arbitration);
// The league's salary level for the coming free-agent period, from its
// teams' money against what the best free agents ask.
void update_salary_market_factor(LEAGUE *league);
