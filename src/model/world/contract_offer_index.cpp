// contract_offer_index.cpp - the offer table's offers by offering team.
#include "model/world/contract_offer_index.h"

#include <algorithm>

#include "model/people/contract_offer.h"

void CONTRACT_OFFER_INDEX::rebuild(const OWNED_PTRARRAY<CONTRACT_OFFER> &table)
{
    by_team.clear();
    for (int32_t slot = 0; slot < table.count(); ++slot)
        if (const CONTRACT_OFFER *offer = table.get(slot))
            by_team[offer->contract_team_id].push_back(slot + 1);
    slots = table.count();
}

void CONTRACT_OFFER_INDEX::clear()
{
    by_team.clear();
    slots = 0;
}

// Passing the same team as old and new moves the id to the end of that team's list. With 5 slots,
// place(3, 7, 9) takes 3 out of team 7's list and appends it to team 9's, so a list follows slot
// order only straight after rebuild.
void CONTRACT_OFFER_INDEX::place(int32_t offer_id, int32_t old_team_id, int32_t new_team_id)
{
    if (offer_id <= slots) {
        const auto held = by_team.find(old_team_id);
        if (held != by_team.end()) {
            std::vector<int32_t> &ids = held->second;
            ids.erase(std::remove(ids.begin(), ids.end(), offer_id), ids.end());
            // Teams without ids hold no entry, and held and ids are dead after this erase.
            if (ids.empty())
                by_team.erase(held);
        }
    }
    by_team[new_team_id].push_back(offer_id);
    slots = std::max(slots, offer_id);
}

const std::vector<int32_t> &CONTRACT_OFFER_INDEX::offers_of(int32_t team_id) const
{
    // Static, so the reference returned for an unlisted team outlives the call.
    static const std::vector<int32_t> none;
    const auto held = by_team.find(team_id);
    return held == by_team.end() ? none : held->second;
}
