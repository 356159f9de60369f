// fans.h - what the fans feel: their interest in the team, and their
// reaction when it gains, extends or loses a popular player.
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;

// fan_interest + fan_modifier, within 1..100.
int get_effective_fan_interest(const TEAM &team);

// A player of standing 3 or more (his local popularity when lost, else his
// national one after his local one is brought up to date; 7 never counts;
// relievers 2 and closers 1 less) moves the team's fan modifier up or down;
// a star (6) also gives the roster a morale event, and a human-run team's
// manager hears of it.
void react_to_player_move(TEAM *team, PLAYER *player, bool lost, bool extension);
