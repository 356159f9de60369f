// teams.h - what the league database asks of the teams' own upkeep: a new
// owner and the scouting budget. The teams' finances install their
// functions at start-up; until then neither changes anything.
#pragma once

class TEAM;

// --- Owner and scouting budget ---
struct TEAM_UPKEEP_LINK {
    // A new owner person in the team's owner slot; the old one retires.
    void (*replace_owner)(TEAM *team);
    // The team's scouting budget from its finances and focus, between half
    // and three times its league's reference budget.
    void (*set_scouting_budget)(TEAM *team);
};

extern TEAM_UPKEEP_LINK team_upkeep_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_team_upkeep_link(const TEAM_UPKEEP_LINK *link);
void reset_team_upkeep_link();
