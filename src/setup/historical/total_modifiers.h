// total_modifiers.h - the 22 total modifiers and the position modifiers
// that tune the game engine toward a real season, as a set: read from and
// appended to the total modifiers file, and reset.
#pragma once

class LEAGUE;

constexpr int TOTAL_MODIFIER_COUNT = 22;

// The modifiers in the files' order: hits, doubles, triples, home runs,
// walks, hit by pitch, strikeouts, BABIP, errors, the two stamina factors,
// ground balls, wild pitches, passed balls, balks, sacrifice bunts and
// flies, stolen base attempts and success, ground-ball double plays,
// outfield assists, line-drive double plays.
extern double LEAGUE::*const TOTAL_MODIFIERS[TOTAL_MODIFIER_COUNT];

// "total_modifiers_neutralized.txt" for a league rated on neutralized
// statistics, "total_modifiers.txt" otherwise.
const char *total_modifiers_file_name(const LEAGUE &league);

// The modifiers of historical_year; the last line of the year wins, a
// missing field gives 0.0, a line starting with "/" is a comment and an
// empty line ends the file.
void import_total_modifiers(LEAGUE *league);
// Appends the modifiers of historical_year as one line, three decimals
// each; nothing is written when the file can neither be opened nor made.
void write_total_modifiers(LEAGUE *league);
// Every total modifier and both whole position arrays become 1.0.
void reset_total_modifiers(LEAGUE *league);
