// game_file.h - the game file "game_<id>.gam" of an unfinished game, and
// what is undone when such a game must be played afresh.
#pragma once

#include <string>

class SCHEDULED_GAME;

std::string game_file_name(const SCHEDULED_GAME &scheduled);

// A game left in progress whose file cannot be read is played again from
// the first pitch: first its lines are taken back out of every player's
// season lines, so the partial game does not count twice. The league's
// running totals cannot be split by game and keep it (logged).
void take_back_unfinished_game(const SCHEDULED_GAME &scheduled);
