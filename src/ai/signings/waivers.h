// waivers.h - the computer general manager's daily waiver work for a
// top-level team: releasing players whose designation ran out, pulling
// back its own claimed players it would rather keep, and claiming other
// teams' young players who are good enough. Each is true when it did
// something.
#pragma once

class TEAM;

bool release_expired_dfa_players(TEAM *team);
bool withdraw_claimed_waivers(TEAM *team);
bool make_waiver_claims(TEAM *team);
