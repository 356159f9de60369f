// scheduled_game_comparisons.h - the orders of scheduled games by date and
// start time, and by whether a human manager's team plays in them.
#pragma once

#include <cstdint>

// Elements point to SCHEDULED_GAME. The later date first with a flag of 0,
// then the later start time (at offset 0); the earlier first otherwise.
// A game without a valid date (a part 0, a month outside 1 to 12, a day
// past its month) comes after every dated game in both directions, so one
// such game never splits the others' order; two such games compare equal.
int16_t compare_scheduled_games_by_time(const void *a, const void *b, intptr_t ascending);
// Elements point to a pointer to a SCHEDULED_GAME (the game lists' entries).
int16_t compare_scheduled_games_by_local_time(const void *a, const void *b, intptr_t ascending);
// Games of a team run by a human manager first with a flag of 0, last
// otherwise; each kind earliest first whatever the flag.
int16_t compare_scheduled_games_by_league(const void *a, const void *b, intptr_t ascending);
