// morale.h - the players' daily role morale, the wishes it leads to, and
// the free agency a never-used Major League option grants.
#pragma once

class TEAM;

// How the team uses a player against what he expects: the change of his
// role morale (per 100) and whether he is content with it.
struct ROLE_CHANGE {
    double delta = 0;
    bool satisfied = false;
};

// A pitcher by his expectation and his place on the staff (0 none,
// 1 rotation .. 6 closer).
ROLE_CHANGE pitcher_role_change(int expectation, int staff_role);
// A hitter by his expectation and his batting places against right- and
// left-handed pitchers (1..9, 0 when absent).
ROLE_CHANGE hitter_role_change(int expectation, int place_vs_rhp, int place_vs_lhp);

// The day's morale upkeep of the team's players while the world uses
// player morale: role morale, trade requests, extension wishes, retirement
// announcements, the off-season drift and the falling-morale storylines.
void update_player_morale(TEAM *team);

// Thirty days after opening day, frees every organisation player whose
// minor-league contract carries a Major League option that was never used.
// True when somebody was freed.
bool grant_clause_free_agency(TEAM *team);
