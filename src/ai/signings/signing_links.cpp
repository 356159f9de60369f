// signing_links.cpp - the signing routines as the daily passes and the
// engine's roster check reach them.
#include "ai/signings/signings.h"

#include "ai/signings/waivers.h"
#include "engine/links/roster.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"

namespace {

bool sign_free_agents_of(TEAM *team, int injured_only)
{
    return sign_free_agents(team, injured_only != 0);
}

// A side that cannot field a full roster counts only players back soon.
bool sign_before_game(TEAM *team)
{
    return sign_free_agents(team, true);
}

// The computer's acquisitions by need are its claims on the players other
// teams have put on waivers, as in the world's second daily pass.
void acquire_before_game(TEAM *team)
{
    make_waiver_claims(team);
}

void resolve_expired_dfa_players(TEAM *team)
{
    release_expired_dfa_players(team);
}

// The first-year salary of his demand towards the team; 0 when he would
// not sign with it.
int32_t signing_demand_salary(PLAYER *player, int32_t team_id)
{
    if (!player || player->refuses_team(team_id))
        return 0;
    CONTRACT_OFFER demand;
    player->get_contract_demand(team_id, &demand);
    return demand.years > 0 ? demand.salary[0] : 0;
}

}   // namespace

void install_signing_links()
{
    AI_PASSES_LINK passes = ai_passes_link;
    passes.sign_free_agents = sign_free_agents_of;
    passes.sign_offseason_free_agents = sign_offseason_free_agents;
    passes.sign_minor_league_free_agents = sign_minor_league_free_agents;
    passes.withdraw_claimed_waiver_players = withdraw_claimed_waivers;
    passes.make_waiver_claims = make_waiver_claims;
    passes.get_signing_demand_salary = signing_demand_salary;
    install_ai_passes_link(&passes);
    AI_DAY_GATES_LINK day_gates = ai_day_gates_link;
    day_gates.resolve_expired_dfa_players = resolve_expired_dfa_players;
    install_ai_day_gates_link(&day_gates);
    ENGINE_ROSTER_LINK roster = engine_roster_link();
    roster.sign_free_agents = sign_before_game;
    roster.acquire_players_by_need = acquire_before_game;
    set_engine_roster_link(roster);
}
