// allstar_events.cpp - the All-Star game's events of a league's calendar.
#include "model/leagues/season_events.h"

// The All-Star game and its events come with the All-Star code; until then
// a season has none.
void make_allstar_game_events(LEAGUE *) {}
