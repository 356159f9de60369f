// game_roster.h - a side's game roster before the first pitch: the ghost
// players that complete a minor-league team of a league that allows them,
// and the roster's legality against the league's limits.
#pragma once

class GAME;
class TEAM;

// The position targets of a ghost-player roster, by the active-roster
// limit R, the rotation size S, the league's pitching-staff settings A and
// B and the designated hitter.
struct GHOST_ROSTER_TARGETS {
    int catchers = 2;
    int each_field_position = 1;   // first base to right field
    int designated_hitters = 0;
    int starters = 0;
    int relievers = 0;
    int extra_infielders = 0;
    int extra_outfielders = 0;
};
GHOST_ROSTER_TARGETS ghost_roster_targets(int roster_limit, int rotation_size, int setting_a, int setting_b,
                                          bool designated_hitter);

// Fills the game roster of the team with ghost players up to the targets
// and gives them their staff roles and lineup places.
void set_up_game_roster(TEAM *team);
// True when the side may play; false after raising the simulation
// interrupt with the reason.
bool check_game_roster(GAME *game, int side);
