// ball_in_play.h - the description of a batted ball that the foul ball, the
// hits, the outs and the rare plays share: off the bat, the fielder's play
// and throw, in the air, its direction, who goes for it and the catch.
#pragma once

class GAME;

// The ball leaves the bat: the contact and, mostly, where it goes.
void comment_ball_off_bat(GAME *game);
// The fielder gets to a ground ball or a liner.
void comment_fielder_play(GAME *game);
// kind 1 the throw to first base, 2 to second, 3 to third, 4 home.
void comment_throw_to_first(GAME *game, int kind);
// kind 1..4: the out at first, second, third or home; suppress_extra keeps
// out the rare two-line lead-in of the out at first.
void comment_ground_ball_fielded(GAME *game, int kind, bool suppress_extra);
void comment_ball_in_air(GAME *game);

enum class BALL_DIRECTION_KIND : int {
    OUTFIELD = 0,
    INFIELD_ON_THE_GROUND = 1,   // a ground ball or a liner on the infield
    INFIELD_IN_THE_AIR = 2,      // a pop-up or a fly on the infield
};
void comment_ball_direction(GAME *game, BALL_DIRECTION_KIND kind);
// How a ball in the air is placed: a line drive or a fly or pop-up to an
// infielder, anything else in the outfield.
BALL_DIRECTION_KIND air_direction_kind(const GAME *game);
// Who goes for a ball in the air; the infield fly.
void comment_fielders_converge(GAME *game);
void comment_catch(GAME *game);
