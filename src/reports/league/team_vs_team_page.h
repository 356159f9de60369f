// team_vs_team_page.h - every team's record of the season against each
// other team of its league, a box per team, three boxes to a row.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_team_vs_team.html.
std::string make_team_vs_team_page(int32_t league_id);
