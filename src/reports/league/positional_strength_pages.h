// positional_strength_pages.h - the league's organisations compared position
// by position: one box per team ("Positional Strength Overview By Teams")
// or one box per position ("... By Positions"), each line naming the best
// player and prospect and the places now, in the future and overall.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;
class TEMPLATES_ENGINE;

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

// Catcher to right fielder, then starters, relievers and closers; no
// designated hitter.
constexpr int STRENGTH_POSITIONS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};

// Each team's current and future strength at each position of
// STRENGTH_POSITIONS, and the places by the current, future and overall
// strengths.
struct STRENGTH_TABLE {
    std::vector<TEAM *> teams;
    // [position index][horizon 0..2][team index]
    std::vector<std::array<std::vector<STRENGTH_PLACE>, 3>> places;
    std::vector<std::vector<double>> current;   // [position index][team index]
};
// Over the league's teams, each strength computed once.
STRENGTH_TABLE compute_positional_strengths(LEAGUE &league);
// The league's table as the pages read it: computed on each call, or,
// while tables are kept, once per league until free_strength_tables.
// Nothing a page writes changes a strength, so a report run computes
// each league's table once for all its strength pages.
std::shared_ptr<const STRENGTH_TABLE> league_strength_table(LEAGUE &league);
// From now on league_strength_table keeps what it computes.
void keep_strength_tables();
// Frees the kept tables and stops keeping.
void free_strength_tables();
// A team's line of position p: Position, the best player and prospect
// (PLAYER_URL, PLAYER_NAME, TOP_PROSPECT_URL, TOP_PROSPECT_NAME, each only
// when there is one) and the current (TeamRanking), organisational and
// overall places.
void set_team_strength_line(TEMPLATES_ENGINE &line, const STRENGTH_TABLE &table, size_t p, size_t t);

// The places of the teams by their strengths (same order), as the league's
// rank by positional strength gives them: strongest first, equal strengths
// the higher team id first, equal strengths sharing the place of the first
// of them. Tied when equal to the team before it; with look_ahead the first
// of equal teams is tied as well.
std::vector<STRENGTH_PLACE> strength_places(const std::vector<TEAM *> &teams, const std::vector<double> &strengths,
                                            bool look_ahead);
