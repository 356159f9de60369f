// signings.h - the computer general manager's free-agent market: in-season
// signings that fill roster holes, the offseason market that bargains over
// days, and cheap minor-league signings for the farm system. Each builds on
// paper the best roster it could field from its own players and the free
// agents it could sign, and acts on the free agents who make it.
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;

// In season. A top-level team first runs it for each affiliate. True when
// a player was signed outright here or in an affiliate; offers do not
// count. injured_only: the projected roster counts only players with fewer
// than 14 injury days left.
bool sign_free_agents(TEAM *team, bool injured_only);

// Installs the signing routines into the model's and the engine's links;
// members other areas answer keep what they hold.
void install_signing_links();

// Outside the season proper, for a top-level team: offers to about one
// chosen free agent in three a day, growing with the team's money. True
// when a player was signed outright.
bool sign_offseason_free_agents(TEAM *team);

// Whether a hitter is worth the salary (0: his current one) to the team:
// a star who would not crack its best lineup is not.
bool is_worth_salary(TEAM *team, PLAYER *player, int32_t salary);

// Stocks a top-level organisation's farm system with cheap free agents
// under 27 who are at least as talented as an average player of their
// position. True when a player was signed outright.
bool sign_minor_league_free_agents(TEAM *team);
