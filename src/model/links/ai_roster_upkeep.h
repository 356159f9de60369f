// ai_roster_upkeep.h - what the roster placements leave to the computer
// manager. Until it installs them, no replacement joins a playoff roster
// and the roster-status bytes stay as the moves set them.
#pragma once

class TEAM;

struct AI_ROSTER_UPKEEP_LINK {
    // At most one eligible player of the position or pitcher role onto the
    // playoff roster, using up one allowed replacement.
    void (*make_playoff_injury_replacement)(TEAM *team, int position_or_role);
    // Drops free agents from the organization and refreshes each player's
    // roster-status bytes from the lists.
    void (*update_roster_flags)(TEAM *team);
};

inline constexpr AI_ROSTER_UPKEEP_LINK DEFAULT_AI_ROSTER_UPKEEP_LINK = {
    [](TEAM *, int) {},
    [](TEAM *) {},
};

// Tests put recorders in its members and the default back.
inline AI_ROSTER_UPKEEP_LINK ai_roster_upkeep_link = DEFAULT_AI_ROSTER_UPKEEP_LINK;
