// situation_box.h - the compact summary of one game: logos, the kind of
// game, the inning or start time, the line score, count, bases and a text
// block with the pitchers, home runs and the playoff series.
#pragma once

#include <string>

class GAME;
class GAME_PAGE;
class WM_SCREEN_OBJECT;

// The box of any game in the rectangle (inclusive corners), for the
// out-of-town scores and the substitutions view; it keeps no cells. Not
// added anywhere.
WM_SCREEN_OBJECT *create_game_summary_box(int left, int top, int right, int bottom,
                                          GAME_PAGE &page, GAME &game);

// The parts of the box that tell of the game in words.
std::string summary_title_text(const GAME &game);
// own_game: the page's own game counts as begun from its first moment.
std::string summary_situation_text(const GAME &game, bool own_game);
std::string bases_text(const GAME &game);
std::string summary_block_text(GAME &game, bool own_game);
