// attendance.h - a game's crowd and what it earns: the attendance from the
// home team's popularity, the day, the game's kind and the race, the gate
// split with the visitors, the per-game revenue and expenses; and a
// batting line seen as if played in a neutral park.
#pragma once

#include <cstdint>

class BATTING_STATS;
class GAME;
class PARK;
class TEAM;

void compute_attendance_and_gate(GAME *game);
// Whether the team has played a home game of this type in its league: the
// crowd's first-home-game tests, which need no whole home record.
bool home_game_played(const TEAM &team, int16_t game_type);
// The hits, doubles, triples and home runs each divided by (factor + 1) / 2
// of the park, the rates computed again; nothing without a park.
void park_neutral_batting_line(const PARK *park, BATTING_STATS *line);
