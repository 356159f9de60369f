// league_home_page.h - a league's home page: its newest news as breaking
// news and headlines, the leader boxes, yesterday's results and today's
// games, the links to its other pages and a standings box per sub league.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_home.html.
std::string make_league_home_page(int32_t league_id);

// Each leaves its table in the report piece buffer: empty for an unknown
// league or a day without games of the league.
void get_yesterdays_games_table(int32_t league_id);
void get_todays_games_table(int32_t league_id);
