// levels.h - spreading an organisation's players over its affiliates,
// level by level: the best of those not kept up go to the highest affiliate,
// each affiliate gets a balanced roster up to its league's size, and whoever
// is left at the bottom is released unless he has just signed or was
// drafted this season. Also the level a player's value fits and the call-up
// of the 40-man roster when spring training begins.
#pragma once

#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// Places the unplaced players of the list (those off the team's active
// roster) on the team's affiliates and moves them there; the list shrinks
// as players are placed. With full_review every affiliate's roster is
// chosen afresh; otherwise, while its league is out of season or its own
// players still make a roster, an affiliate keeps its players.
void reorganize_levels(TEAM *team, std::vector<PLAYER *> &list, bool full_review);

// The affiliates' players, valued as the team's manager sees them, spread
// over the levels afresh; then each affiliate's own roster work.
void set_up_minor_league_system(TEAM *team, bool automatic);

// A designated player on waivers whom a team has claimed or whose waiver
// days still run: he stays where he is.
bool is_held_by_waivers(const PLAYER &player);

// The league level (1 the top .. 6) the player's GM-view value fits, judged
// against the league (or, for a league with ghost players, the top level's
// yardsticks); 50 without a league. borderline tells a value close to the
// next level down.
int get_fitting_level(const LEAGUE *league, const PLAYER &player, bool *borderline);

// Whether the player is good enough for the league: always at the lowest
// level and in a league without a parent.
bool fits_level(PLAYER &player, const LEAGUE &league);

// Every player of the team's 40-man roster comes to the team itself.
void recall_40_man_roster(TEAM *team);
