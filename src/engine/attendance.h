// attendance.h - a game's crowd and what it earns: the attendance from the
// home team's popularity, the day, the game's kind and the race, the gate
// split with the visitors, the per-game revenue and expenses; and a
// batting line's rates seen as if played in a neutral park.
#pragma once

#include <cstdint>

class BASIC_BATTING_STATS;
class GAME;
class PARK;
class TEAM;

void compute_attendance_and_gate(GAME *game);
// Whether the team has played a home game of this type in its league: the
// crowd's first-home-game tests, which need no whole home record.
bool home_game_played(const TEAM &team, int16_t game_type);
// The same for the game's home team and type, asked of the schedule once a
// game: the attendance and the crowd's sound both ask it at the start, and a
// team without a home game yet walks the whole schedule for the answer.
bool home_game_played_before(GAME *game);
// A line's average, on-base and slugging as a BATTING_STATS holding it alone
// has them, with its hits, doubles, triples and home runs each divided by
// (factor + 1) / 2 of the park first (as played without a park): a rate
// without its at bats or its chances to reach base is 0.
struct NEUTRAL_BATTING_RATES {
    double avg = 0;
    double obp = 0;
    double slg = 0;
};
NEUTRAL_BATTING_RATES park_neutral_rates(const PARK *park, const BASIC_BATTING_STATS &line);
