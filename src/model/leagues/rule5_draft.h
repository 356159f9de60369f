// rule5_draft.h - RULE5_DRAFT, a league's yearly draft of players whom other
// organizations left unprotected.
#pragma once

#include <cstdint>
#include <vector>

#include "model/leagues/draft.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

struct RULE5_DRAFT_PICK {
    int32_t round = 0;
    int32_t pick = 0;
    int32_t team_id = 0;
};

// Fixed order by record, no traded picks, no supplemental round. The pick
// steps come with the drafts; the pool and the order are made through the
// draft hooks (model/links/ai.h).
class TEAM;

class RULE5_DRAFT : public DATA_DEVICE_CLIENT {
public:
    static constexpr uint16_t DEFAULT_ROUNDS = 10;

    RULE5_DRAFT();
    ~RULE5_DRAFT() override;
    RULE5_DRAFT(const RULE5_DRAFT &) = delete;
    RULE5_DRAFT &operator=(const RULE5_DRAFT &) = delete;

    // Stored form (draft_io.cpp), read with the league record version;
    // reading appends to the picks of a fresh record.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    void make_player_pool();
    void make_draft_order();
    void make_random_draft_order();

    void clear_picks() { picks.clear_elements(); }

    // The entry at (current_round, current_pick); 0 or null past the order.
    int32_t get_current_team_id() const;
    TEAM *get_current_team() const;
    // Note the order: place in the round first.
    RULE5_DRAFT_PICK *find_pick(int32_t pick, int32_t round) const;

    VOND_STRING name;
    uint16_t current_round = 0;
    uint16_t rounds = DEFAULT_ROUNDS;
    uint16_t page_value_a = 0;   // kept for the pages, unused by the draft
    uint16_t page_value_b = 0;
    int32_t association_id = 0;
    uint16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t pick_made_this_round = 0;
    int32_t league_id = 0;
    int32_t last_drafted_player = 0;   // -1 for a pass; not stored
    OWNED_PTRARRAY<RULE5_DRAFT_PICK> picks;
    DRAFT_RESERVED_TABLE reserved_table_1{DRAFT_TABLE_ROWS * DRAFT_TABLE_1_COLUMNS};   // 200 x 300, row by row
    DRAFT_RESERVED_TABLE reserved_table_2{DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS};   // 200 x 10
    PTRARRAY pool;   // PLAYERs; not owned, not stored
    uint8_t pool_made = 0;   // run time: gathered since the record was read or its order made

private:
    mutable int32_t find_hint = 0;   // where the last found pick lay: the next is beside it
};
