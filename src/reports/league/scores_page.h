// scores_page.h - a league's scoreboard of one day: the fifteen-day strip,
// the date selectors and a box per game, grouped by sub league; and the
// report run's index of the games by date that its daily pages share.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_scores.html when any of year, month and day is 0, else
// league_<id>_scores_<year>_<MM>_<DD>.html; a date that is no calendar
// date shows the current game day under the name of the arguments.
std::string make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day);

// Every league's games by date, its latest game date and the per-game
// batting lines with home runs by game id, so that a page costs its own
// games. The report run builds it with the involvement caches and frees it
// with them; pages written without it compute the same from the world.
void build_scores_page_index();
void free_scores_page_index();
bool has_scores_page_index();
