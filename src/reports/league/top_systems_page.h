// top_systems_page.h - the league's "Annual Top Systems" page: its
// organisations by the farm points of their prospects among the top 100,
// each with its best five, and the standings of the league's child
// leagues.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_top_minor_league_systems.html
std::string make_top_minor_league_systems_report(int32_t league_id);
