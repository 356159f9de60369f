// pitch_commentary.h - the lines before a pitch's result (the situation,
// the delivery and the runners starting, the swing) and the commentary of
// the pitch events: strikes, balls, fouls, strikeouts, walks, catcher's
// interference and hit batters.
#pragma once

#include "engine/links/commentary.h"

class GAME;

// The situation before the first pitch to a batter with a runner on or
// somebody out.
void comment_situation(GAME *game);
// The delivery line and, when runners go with the pitch, who goes; keeps
// the line's index in pitch_delivery_line.
void comment_pitch_delivery(GAME *game);
// What every pitch and ball in play opens with: the situation at a count
// without balls, then the delivery.
void comment_pitch_set_up(GAME *game);
void comment_swing(GAME *game);

// The commentary routines of the pitch events, by their event's values.
void comment_called_strike(GAME *game, const PLAY_EVENT &event);
void comment_swinging_strike(GAME *game, const PLAY_EVENT &event);
void comment_ball(GAME *game, const PLAY_EVENT &event);
// values[0]: 1 a batted foul ball whose type, zone and fielder are set.
void comment_foul_ball(GAME *game, const PLAY_EVENT &event);
// values[0]: the strikeout's kind; 1 and 2 the batter reaches on a wild
// pitch or a passed ball, 3 the catcher throws him out, 4 and 5 he is
// ejected for arguing, any other an ordinary strikeout.
void comment_strikeout(GAME *game, const PLAY_EVENT &event);
// values[0]: 1 an intentional walk.
void comment_walk(GAME *game, const PLAY_EVENT &event);
void comment_catcher_interference(GAME *game, const PLAY_EVENT &event);
// values[0]: 1 the hit batter starts a bench-clearing brawl.
void comment_hit_by_pitch(GAME *game, const PLAY_EVENT &event);
