// roster.h - what the engine's roster check asks of the front office and
// of the league when a side cannot take the field: acquisitions by need,
// free-agent signings, the roster pass, the league's free agents and a new
// All-Star selection. The front-office AI installs the signings, the
// acquisitions (its waiver claims) and the roster pass; the engine installs
// the league's free-agent listing and All-Star selection. A null member
// does nothing (the roster pass falls back to the model's, links/ai.h).
#pragma once

class LEAGUE;
class TEAM;

struct ENGINE_ROSTER_LINK {
    void (*acquire_players_by_need)(TEAM *team) = nullptr;
    // True when anyone was signed.
    bool (*sign_free_agents)(TEAM *team) = nullptr;
    void (*manage_roster)(TEAM *team) = nullptr;
    void (*get_free_agents)(LEAGUE *league) = nullptr;
    void (*select_allstar_teams)(LEAGUE *league) = nullptr;
};

const ENGINE_ROSTER_LINK &engine_roster_link();
void set_engine_roster_link(const ENGINE_ROSTER_LINK &link);
