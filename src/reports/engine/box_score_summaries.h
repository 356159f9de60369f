// box_score_summaries.h - the notes under a side's batting and pitching
// lines on the box score page: substitutions, then the batting,
// baserunning and fielding notes; and the pitching notes.
#pragma once

#include <string>

class BOX_SCORE_NAMES;
class GAME;

// The side's batting summary (0 visitor, 1 home) as HTML. It sorts the
// side's game roster by substitution note, and reads the season totals the
// page left in each player's cached totals (the errors it computes itself).
// The players' names come from names, the page's list, when given.
void write_batting_summary(const GAME &game, int side, std::string *out, BOX_SCORE_NAMES *names = nullptr);
// The side's pitching summary, its pitchers in the order they pitched.
void write_pitching_summary(const GAME &game, int side, std::string *out, BOX_SCORE_NAMES *names = nullptr);
