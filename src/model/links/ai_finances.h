// ai_finances.h - what the finances and fan updates ask of the computer
// managers, until the front-office AI installs its answers.
#pragma once

class TEAM;

// ---- What the finances and fan updates ask of the computer managers.
// Defaults: a focus review changes nothing and a roster has no strength
// (so the owners' strength ranking gives no points).
struct AI_FINANCE_LINK {
    // The computer team's review of its focus; without force only in the
    // regular season after a third of the games, once per season.
    void (*set_team_focus)(TEAM *team, bool force);
    // The active roster's current values, the best at each position and the
    // leading pitchers at full value, the others at half.
    int (*get_active_roster_strength)(TEAM *team);
};

extern AI_FINANCE_LINK ai_finance_link;

// Null, or a null member, puts the default back.
void install_ai_finance_link(const AI_FINANCE_LINK *link);
// ---- end of the finances block
