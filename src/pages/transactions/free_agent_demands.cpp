// free_agent_demands.cpp - the stored demands and their lookups.
#include "pages/transactions/free_agent_demands.h"

#include <unordered_map>

#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "panels/widgets/trading_card.h"

namespace {

// Keeps one map of demands by player id, filled by store_free_agent_demand and read by the two
// lookups that install_free_agent_demands puts in place. The map is a local static, built on first
// use.
std::unordered_map<int32_t, TRADING_CARD_DEMAND> &demands()
{
    static std::unordered_map<int32_t, TRADING_CARD_DEMAND> stored;
    return stored;
}

TRADING_CARD_DEMAND card_demand(const PLAYER &player)
{
    const auto found = demands().find(player.player_id);
    return found == demands().end() ? TRADING_CARD_DEMAND{} : found->second;
}

}   // namespace

int32_t store_free_agent_demand(PLAYER *player, int32_t team_id)
{
    if (!player)
        return 0;
    TRADING_CARD_DEMAND demand;
    demand.amount = player->get_asking_salary(team_id);
    // The years are asked for only when there is an amount, so a refusal is stored as 0 and 0.
    demand.years = demand.amount > 0 ? player->get_asking_years(team_id) : 0;
    // Storing again for the same player replaces his earlier demand.
    demands()[player->player_id] = demand;
    return demand.amount;
}

int32_t stored_free_agent_demand(int32_t player_id)
{
    const auto found = demands().find(player_id);
    return found == demands().end() ? 0 : found->second.amount;
}

void forget_free_agent_demands() { demands().clear(); }

void install_free_agent_demands()
{
    trading_card_demand = card_demand;
    stored_player_demand = stored_free_agent_demand;
}
