// contract_offer_index.h - the offer table's offers by offering team, so that
// a team's offer sums read the team's own offers and not the whole table.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/owned_ptr_array.h"

class CONTRACT_OFFER;

// The ids (slot + 1) of the table's offers under the team each was made by.
// A withdrawn offer keeps its entry until its slot is reused: readers test
// the offer itself. The table's owner calls place for every slot it fills
// and rebuild after it loads or fills the table otherwise.
class CONTRACT_OFFER_INDEX {
public:
    void rebuild(const OWNED_PTRARRAY<CONTRACT_OFFER> &table);
    void clear();
    // The slot of offer_id now holds an offer of new_team_id; old_team_id is
    // the team of the offer it replaced, unread for a slot past the table.
    void place(int32_t offer_id, int32_t old_team_id, int32_t new_team_id);
    // Empty for a team with no offers.
    const std::vector<int32_t> &offers_of(int32_t team_id) const;
    // The table size the index was last brought in line with.
    int32_t slot_count() const { return slots; }

private:
    std::unordered_map<int32_t, std::vector<int32_t>> by_team;
    int32_t slots = 0;
};
