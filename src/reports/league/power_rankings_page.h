// power_rankings_page.h - the league's team power rankings: every team's
// points, its rank against last week's and its tendency mark.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_team_power_rankings_page.html. The ranking itself is the
// news area's: every call stores the points and tendency marks in the
// teams, and with weekly each team's new rank as its rank of last week.
std::string make_team_power_rankings_page(int32_t league_id, bool weekly);
