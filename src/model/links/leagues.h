// leagues.h - what the league database's check asks for the league's two
// all-star teams; by default the league makes them
// (LEAGUE::create_allstar_teams), tests install recorders.
#pragma once

class LEAGUE;

// --- All-star teams ---
struct LEAGUE_ALLSTAR_LINK {
    // Makes the league's two all-star teams and stores their ids in
    // allstar_team_id0 and allstar_team_id1.
    void (*create_allstar_teams)(LEAGUE *league);
};

extern LEAGUE_ALLSTAR_LINK league_allstar_link;

// A null member of an installed link keeps its default; null puts the
// default back.
void install_league_allstar_link(const LEAGUE_ALLSTAR_LINK *link);
void reset_league_allstar_link();
