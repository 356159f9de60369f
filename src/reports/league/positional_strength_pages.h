// positional_strength_pages.h - the league's organisations compared position
// by position: one box per team ("Positional Strength Overview By Teams")
// or one box per position ("... By Positions"), each line naming the best
// player and prospect and the places now, in the future and overall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;

// league_<id>_positional_strength_overview_teams.html
std::string make_positional_strength_teams_page(int32_t league_id);
// league_<id>_positional_strength_overview_positions.html
std::string make_positional_strength_positions_page(int32_t league_id);

// A place among the league's teams by one strength.
struct STRENGTH_PLACE {
    int place = 0;
    bool tied = false;
};

// "1st", or "Tied for 1st".
std::string strength_place_text(const STRENGTH_PLACE &place);

// The places of the teams by their strengths (same order), as the league's
// rank by positional strength gives them: strongest first, equal strengths
// the higher team id first, equal strengths sharing the place of the first
// of them. Tied when equal to the team before it; with look_ahead the first
// of equal teams is tied as well.
std::vector<STRENGTH_PLACE> strength_places(const std::vector<TEAM *> &teams, const std::vector<double> &strengths,
                                            bool look_ahead);
