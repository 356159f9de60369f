// foul_balls.h - a foul pitch given its place on the field, and the
// yes/no question put to a human manager in the middle of a play.
#pragma once

#include <cstdint>

class GAME;

// The foul zone the play's commentary lines speak of ("left" and "line"
// 54, ... "right" 5); 86 behind the plate when none says where, when the
// play wrote no line, and in a background game nobody watches.
int32_t foul_zone_of_commentary(const GAME *game);
// About one foul in five of a watched game is shown in flight; the others
// are placed where the commentary puts them. The batted ball of the plate
// appearance is as it was afterwards (drawn again when one was drawn).
void play_foul_ball(GAME *game);
// True for yes. An automatic game, a game without the live screen and a
// run without an interactive user answer yes.
bool ask_manager_question(GAME *game, const char *text);
