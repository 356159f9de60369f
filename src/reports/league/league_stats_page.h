// league_stats_page.h - the league's statistics page: for each sub league
// the batting and pitching leaderboards and the team batting and pitching
// tables with their totals and averages per team.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_stats.html.
std::string make_league_stats_page(int32_t league_id);
