// text_game_locations.h - where the pitch went and where the ball was hit,
// in the commentary's varied words; every choice is drawn from the game
// generator.
#pragma once

class GAME;
class VOND_STRING;

// Each leaves out empty for a zone, depth or direction outside its table.
void describe_pitch_location(const GAME &game, VOND_STRING *out);
void describe_flyball_depth(const GAME &game, VOND_STRING *out);
void describe_flyball_location(const GAME &game, VOND_STRING *out);
void describe_ball_direction(const GAME &game, VOND_STRING *out);
void describe_groundball_location(const GAME &game, VOND_STRING *out);
