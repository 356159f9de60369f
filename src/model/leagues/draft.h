// draft.h - DRAFT, one draft of a league: its order of picks, the picks that
// changed hands, the supplemental round, owed compensation picks, the pool
// and where the draft stands.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

// draft_type values.
constexpr int32_t DRAFT_TYPE_FIRST_YEAR = 0;
constexpr int32_t DRAFT_TYPE_INAUGURAL = 1;
constexpr int32_t DRAFT_TYPE_EXPANSION = 2;

constexpr int32_t DRAFT_MODE_SERPENTINE = 1;   // any other value: straight

// The two tables every draft record carries in its stored form and nothing
// reads; their rows and widths.
constexpr int DRAFT_TABLE_ROWS = 200;
constexpr int DRAFT_TABLE_1_COLUMNS = 300;
constexpr int DRAFT_TABLE_2_COLUMNS = 10;

class LEAGUE;
class PLAYER;
class TEAM;

// One of the reserved tables: all zeros, as nearly every record holds them,
// until a cell is written; only then are its cells on the heap. Read and
// written whole by draft_io.cpp.
class DRAFT_RESERVED_TABLE {
public:
    explicit DRAFT_RESERVED_TABLE(int32_t cell_count) : cell_count(cell_count) {}

    int32_t size() const { return cell_count; }
    int32_t get(int32_t index) const { return cells.empty() ? 0 : cells[static_cast<size_t>(index)]; }
    int32_t &operator[](int32_t index)
    {
        if (cells.empty())
            cells.assign(static_cast<size_t>(cell_count), 0);
        return cells[static_cast<size_t>(index)];
    }
    // Null while the table is all zeros.
    int32_t *data() { return cells.empty() ? nullptr : cells.data(); }
    // The cells read: kept only when one is not zero.
    void take(const int32_t *values);

private:
    int32_t cell_count;
    std::vector<int32_t> cells;   // empty: every cell 0
};

// One pick of a regular round (picks) or one owed for an unsigned draftee
// (compensation_picks).
struct DRAFT_PICK {
    int32_t round = 0;          // from 1
    int32_t pick = 0;           // place in the round, from 1
    int32_t team_id = 0;
    uint8_t supplemental = 0;   // a merged compensation pick: never moved, not the team's own
};

struct DRAFT_SUPPLEMENTAL_PICK {
    int32_t team_id = 0;
    int32_t order_key = 0;   // the higher key picks earlier
};

struct DRAFT_TRADED_PICK {
    int32_t from_team_id = 0;
    int32_t to_team_id = 0;   // 0: the pick is forfeited
    int16_t round = 0;
    uint8_t any_slot = 0;     // 0: a protected first-round pick stays
    uint8_t reserved = 0;
};

// League record versions that changed the stored draft forms.
constexpr int LEAGUE_VERSION_DRAFT_COMPENSATION = 27;    // the compensation list
constexpr int LEAGUE_VERSION_DRAFT_SUPPLEMENTAL = 47;    // the picks' supplemental byte
constexpr int LEAGUE_VERSION_DRAFT_ASSOCIATION = 53;     // association_id
constexpr int LEAGUE_VERSION_RULE5_ASSOCIATION = 54;     // the Rule 5 draft's association_id

// The reserved tables (about 248 kB) reach the heap only when one is not
// all zeros. The pick logic comes
// with the drafts; the pool and the orders are made by the front-office code
// through the draft hooks (model/links/ai.h).
class DRAFT : public DATA_DEVICE_CLIENT {
public:
    DRAFT();
    ~DRAFT() override;
    DRAFT(const DRAFT &) = delete;
    DRAFT &operator=(const DRAFT &) = delete;

    // Stored form (draft_io.cpp), read with the league record version.
    // Reading appends to the lists of a fresh record and keeps what it read
    // when it stops; last_drafted_player_id and the pool are not stored, nor
    // the last row of the second reserved table.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Owed picks. While the association of the draft shares its amateur
    // draft, they go to the first-year player draft of its first league
    // (the world is reached through this draft's league); else here.
    void add_supplemental_pick(int32_t team_id, int32_t order_key);
    void add_compensation_pick(int32_t team_id, int32_t pick, int32_t round);

    // ---- Queries and list work on the record (draft_queries.cpp).
    DRAFT_PICK *find_pick(int32_t round, int32_t pick) const;
    // supplemental: the team of supplemental entry number pick (from 1),
    // whether or not that round is under way. 0 when there is none.
    int32_t get_pick_team_id(int32_t round, int32_t pick, bool supplemental) const;
    // The team on the clock; 0 once the round has run out of entries.
    int32_t get_current_team_id() const;
    TEAM *get_current_team() const;
    // slot_numbering: the round as the slot-bonus tables count it, where
    // round 2 is the supplemental round.
    int32_t count_picks_in_round(int32_t round, bool slot_numbering) const;
    // The team's own entries of the round (merged compensation picks aside).
    int32_t count_team_picks(int32_t team_id, int32_t round) const;
    // The league's suggested signing bonus for the due pick.
    int32_t get_current_slot_bonus() const;
    // Works the owed compensation picks into the order, smallest place
    // first; the compensation list itself stays.
    void merge_compensation_picks();
    // ---- end of the queries

    // ---- Made by the front office through the draft hooks
    // (model/links/ai.h); until it installs them the pool stays empty, the
    // order is left as it is, nobody is drafted and no pick is held.
    // Rebuilds the pool of eligible players; it may stay empty.
    void make_player_pool();
    // The order by the teams' records, or drawn at random.
    void make_draft_order();
    void make_random_draft_order();
    void order_supplemental_round();
    // Moves and forfeits the traded picks, then merges the compensation
    // picks; clear empties both lists afterwards.
    void apply_traded_picks(bool clear);
    // to_team_id 0: the pick is forfeited.
    void add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_slot);
    int32_t picks_held_in_round(int32_t team_id, int16_t round);
    // A pick of the round that free-agent compensation may take.
    bool has_unprotected_pick(int32_t team_id, int32_t round);
    // The user's pick: false, changing nothing, for an unknown player or
    // team or a player the league bars.
    bool draft_player(int32_t player_id);
    void make_pick(PLAYER *player);
    // On to the next pick; ends the draft when it runs out of rounds or
    // players.
    void advance_pick();
    // ---- end of the front office's part

    void clear_picks() { picks.clear_elements(); }
    void clear_supplemental_picks() { supplemental_picks.clear_elements(); }
    void clear_traded_picks() { traded_picks.clear_elements(); }
    void clear_compensation_picks() { compensation_picks.clear_elements(); }

    int32_t &reserved_table_1_cell(int row, int column)
    {
        return reserved_table_1[row * DRAFT_TABLE_1_COLUMNS + column];
    }
    int32_t &reserved_table_2_cell(int row, int column)
    {
        return reserved_table_2[row * DRAFT_TABLE_2_COLUMNS + column];
    }

    VOND_STRING name;   // stored, read by nobody
    int16_t current_round = 0;
    int16_t rounds = 0;
    uint16_t reserved_1 = 0;
    uint16_t reserved_2 = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    int32_t draft_type = DRAFT_TYPE_FIRST_YEAR;
    int32_t draft_mode = 0;
    uint8_t in_supplemental_round = 0;
    int32_t supplemental_pick = 0;
    DRAFT_RESERVED_TABLE reserved_table_1{DRAFT_TABLE_ROWS * DRAFT_TABLE_1_COLUMNS};   // 200 x 300, row by row
    DRAFT_RESERVED_TABLE reserved_table_2{DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS};   // 200 x 10
    int32_t league_id = 0;
    int32_t association_id = 0;
    int32_t last_drafted_player_id = 0;
    PTRARRAY pool;   // PLAYERs; not owned, not stored
    uint8_t pool_made = 0;     // run time: the pool was built since the record was made or read
    LEAGUE *owner = nullptr;   // run time: the league that holds the draft
    OWNED_PTRARRAY<DRAFT_TRADED_PICK> traded_picks;
    OWNED_PTRARRAY<DRAFT_PICK> picks;
    OWNED_PTRARRAY<DRAFT_SUPPLEMENTAL_PICK> supplemental_picks;
    OWNED_PTRARRAY<DRAFT_PICK> compensation_picks;

private:
    mutable int32_t find_hint = 0;   // where the last found pick lay: the next is beside it
};
