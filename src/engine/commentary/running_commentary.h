// running_commentary.h - runners on the move told as radio calls: advances
// on the play, runners going or tagging up, the throw on a runner, steals
// with the season's totals, balks, wild pitches, passed balls and pickoff
// throws.
#pragma once

#include "engine/links/commentary.h"

class GAME;

// values: the runner's base (0 first .. 2 third), the bases he went.
void comment_runner_advances(GAME *game, const PLAY_EVENT &event);
// values: the runner's base (1 first .. 3 third), 1 for a tag-up.
void comment_runner_advancing(GAME *game, const PLAY_EVENT &event);
// values: the runner's base (1..3), 1 when he is out, 1 for a tag-up, the
// throw's kind, the trailing runner the throw goes to (0 from first, 1
// from second).
void comment_throw_on_runner(GAME *game, const PLAY_EVENT &event);
// values: the runner's base (1 first .. 3 third, 4 the steal called off),
// 1 when he is caught, 1 when nobody threw.
void comment_stolen_base(GAME *game, const PLAY_EVENT &event);
void comment_balk(GAME *game, const PLAY_EVENT &event);
void comment_wild_pitch(GAME *game, const PLAY_EVENT &event);
void comment_passed_ball(GAME *game, const PLAY_EVENT &event);
// values: the base (0 first .. 2 third), 0 back safely, 1 picked off, 2 a
// throwing error.
void comment_pickoff(GAME *game, const PLAY_EVENT &event);
// The catcher's throw to first: values[1] as the pitcher's.
void comment_catcher_pickoff(GAME *game, const PLAY_EVENT &event);
