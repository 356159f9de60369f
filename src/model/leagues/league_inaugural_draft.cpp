// league_inaugural_draft.cpp - the values and the ordered pool of the
// players eligible for a league's inaugural draft.
#include "model/leagues/league.h"

#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/world/database.h"

namespace {

std::vector<PLAYER *> inaugural_draft_players(int32_t league_id)
{
    std::vector<PLAYER *> eligible;
    const DATABASE *database = app_state.database;
    if (!database)
        return eligible;
    for (PLAYER *player : database->active_players)
        if (player && player->free_agent && player->draft_eligible && player->draft_league_id == league_id)
            eligible.push_back(player);
    return eligible;
}

}  // namespace

void LEAGUE::setup_inaugural_draft_values()
{
    for (PLAYER *player : inaugural_draft_players(league_id))
        player->compute_values();
}

void LEAGUE::order_inaugural_draft_pool()
{
    inaugural_draft.pool.clear_elements();
    for (PLAYER *player : inaugural_draft_players(league_id))
        inaugural_draft.pool.add(player);
    // Stable: players of equal value keep the table's order.
    inaugural_draft.pool.sort(compare_players_by_overall_value, 0);
    inaugural_draft.pool_made = inaugural_draft.pool.count() > 0 ? 1 : 0;
}
