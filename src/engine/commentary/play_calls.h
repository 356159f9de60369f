// play_calls.h - small readings and cues that the calls of hits, outs and
// errors share: where the ball went, how fast the batter is, and the
// crowd's usual answers to a play.
#pragma once

#include <cstddef>

#include "utilities/game_random.h"

class GAME;
class PLAYER;

// Fielding positions as the play's fields hold them.
constexpr int FP_PITCHER = 1, FP_CATCHER = 2, FP_FIRST_BASE = 3, FP_SECOND_BASE = 4, FP_THIRD_BASE = 5,
              FP_SHORTSTOP = 6, FP_LEFT_FIELD = 7, FP_CENTER_FIELD = 8, FP_RIGHT_FIELD = 9;

// The batter's running speed rating; 0 without a batter.
int batter_speed(const GAME *game);
bool is_ball_in_the_air(const GAME *game);   // a liner, fly or pop-up
bool is_fielded_by_outfielder(const GAME *game);
// Along a foul line: sector 0 or 6.
bool is_down_a_line(const GAME *game);
// A ground ball of some pace at the first or last direction point.
bool rolls_down_a_line(const GAME *game);
// The player in a slot: 1 the batter, 2..4 the runners
// on first to third; empty for none.
PLAYER *player_in_slot(const GAME *game, int slot);

// The home crowd stirs (queue_crowd_reaction) only while the home side bats.
void swell_when_home_bats(GAME *game, int amount);
// The visitors' good moments draw a light boo, their bad ones an ooh.
void boo_when_visitors_bat(GAME *game);
void ooh_when_visitors_bat(GAME *game);
void ooh_when_home_bats(GAME *game);
// The runner is tagged out: 196 or 195 and 162, after the out's cues.
void write_tagged_out(GAME *game, PLAYER *runner);

// One of a list of phrases by a draw of 1 to its count.
template <size_t N> const char *drawn(const char *const (&phrases)[N])
{
    return phrases[get_random_number(static_cast<int>(N)) - 1];
}
