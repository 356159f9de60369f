// box_score_page.h - the box score page "game_box_<id>.html" of a finished
// game: header, line score, recap, both sides' batting and pitching lines
// with their notes, and the game notes.
#pragma once

#include <string>

class FOLDER;
class GAME;

// Writes the page file_name into folder; true when the page was written.
// Failures are logged. Filling the page computes the players' season
// figures into their cached totals and sorts each side's game roster.
bool write_boxscores(const char *file_name, const FOLDER &folder, GAME *game);

// The recap as the page shows it: the text escaped, its line breaks as
// "<br>", the teams' names and then the players' names of both game
// rosters as links, and one "<br>" at its end dropped.
std::string make_box_score_recap_html(const GAME &game);
