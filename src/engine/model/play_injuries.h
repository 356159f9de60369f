// play_injuries.h - a player hurt on the play: the chance of the kind of
// play, the length drawn for it, the injury picked from the league's
// table, the diagnosis (perhaps delayed), and the texts of the injury.
#pragma once

class GAME;
class PLAYER;

// The kinds of play a player is hurt on.
enum PLAY_INJURY_KIND : int {
    PI_PITCHING = 0,
    PI_RUNNING = 1,
    PI_STEALING = 2,
    PI_DEFENCE = 3,
    PI_LONG_RUN = 4,          // a defensive play in the outfield
    PI_COLLISION_AT_BASE = 5,
    PI_COLLISION_AT_HOME = 6,
    PI_THROWING = 7,
    PI_HIT_BY_PITCH = 8,
    PI_FIGHT = 9,
    PI_KIND_COUNT = 10,
};

// The weight of the chance before the draw, as the kind's rules give it
// for the player in this game; 0 for a player who cannot be hurt here.
int play_injury_weight(const GAME *game, int kind, const PLAYER *player);
// The draw size of the kind's chance.
int play_injury_range(int kind);
// A length in days for the kind; 0 for a career-ending injury (only on a
// defensive play or a collision).
int draw_play_injury_length(int kind);
// The length class the injury statistics count by: up to 7, 15, 30, 45,
// 120, 180 days, longer, career-ending (0..7).
int play_injury_length_class(int days, bool career_ending);

// True when the player was hurt. A null player on a pitching check is the
// game's pitcher.
bool check_play_injury(GAME *game, int kind, PLAYER *player);
// The texts of the fresh injury: the game's notes and injury context, the
// player's history, the team's injury log, the user's stop, the report
// mail and the highlight. Called by check_play_injury.
void report_play_injury(GAME *game, int kind, PLAYER *player);
