// box_score.h - whether a game's box score page "game_box_<id>.html" is
// written, by the world's "Save Box Scores from..." scope and how the game
// was played, and the hand-over to the report engine.
#pragma once

class GAME;

// force: written even outside the scope (the live screen's box-score
// view); a statistics-only game never is. True when the page was written.
bool write_box_score(GAME *game, bool force);
