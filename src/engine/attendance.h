// attendance.h - a game's crowd and what it earns: the attendance from the
// home team's popularity, the day, the game's kind and the race, the gate
// split with the visitors, the per-game revenue and expenses; and a
// batting line seen as if played in a neutral park.
#pragma once

class BATTING_STATS;
class GAME;
class PARK;

void compute_attendance_and_gate(GAME *game);
// The hits, doubles, triples and home runs each divided by (factor + 1) / 2
// of the park, the rates computed again; nothing without a park.
void park_neutral_batting_line(const PARK *park, BATTING_STATS *line);
