// trade.h - TRADE, one trade between two teams as the league database files
// it. The front-office AI gives it its checks, its valuation and its
// execution; the model keeps the record, its stored form (trade_io.cpp) and
// its table.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "utilities/calendar_date.h"

// Side 0 is the team that proposes, side 1 the team that receives; every
// per-side field is indexed by side. A new record is all zeros with an
// unset date. The later player slots of a side are stored and honoured by
// every loop over a side's players, but nothing fills them.
class TRADE : public DATA_DEVICE_CLIENT {
public:
    static constexpr int SIDE_COUNT = 2;
    static constexpr int PLAYER_SLOTS = 10;   // per side; 0 is an empty slot
    static constexpr int PICK_SLOTS = 5;
    static constexpr int RESERVED_BYTES = 9;
    // The stored form: five leading fields, the date's 7 bytes, then each
    // side's 17 values, the two marks and the reserved bytes.
    static constexpr int32_t STORED_SIZE = 4 + 4 + 7 + 4 + SIDE_COUNT * 17 * 4 + 2 + RESERVED_BYTES;

    // The same form in every record version; a later version is refused.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The team of the side (0 or 1).
    int32_t side_team_id(int side) const { return side == 0 ? team_a_id : team_b_id; }
    // Not deleted, offered, and not answered with a no.
    bool is_active() const { return !deleted && offered && (!answered || accepted); }
    // Whether either side gives anything: a player in one of the five
    // offered slots, a pick or cash.
    bool has_items() const { return count_items() != 0; }
    // Filled slots of the side among those five; picks and cash do not
    // count.
    int count_side_items(int side) const
    {
        int items = 0;
        for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
            items += players[side][slot] != 0;
        return items;
    }
    // Empties those five slots of both sides, every pick and both cash
    // amounts; the teams, marks, date and id stay, and so do the later
    // player slots.
    void clear()
    {
        for (int side = 0; side < SIDE_COUNT; ++side) {
            for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
                players[side][slot] = 0;
            for (int32_t &pick : draft_picks[side])
                pick = 0;
            cash[side] = 0;
        }
    }
    // Whether any of the 20 player slots holds the id.
    bool names_player(int32_t player_id) const
    {
        for (const auto &side : players)
            for (int32_t id : side)
                if (id == player_id)
                    return true;
        return false;
    }

    // The slot operations of the trade screens and the deal-maker search
    // use the first five player slots of each side only, the ones
    // count_items counts.
    static constexpr int OFFERED_PLAYER_SLOTS = 5;
    // Into the side's first empty slot; false when all five are used.
    bool add_player(int side, int32_t player_id)
    {
        for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
            if (players[side][slot] == 0) {
                players[side][slot] = player_id;
                return true;
            }
        return false;
    }
    bool contains_player(int32_t player_id) const
    {
        for (const auto &side : players)
            for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
                if (side[slot] == player_id)
                    return true;
        return false;
    }
    // Clears every one of those slots that holds him.
    void remove_player(int32_t player_id)
    {
        for (auto &side : players)
            for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
                if (side[slot] == player_id)
                    side[slot] = 0;
    }

    // Filled slots among the first five players, the five picks of each
    // side and the two cash amounts (22 slots).
    int count_items() const
    {
        int items = 0;
        for (int side = 0; side < SIDE_COUNT; ++side) {
            for (int slot = 0; slot < OFFERED_PLAYER_SLOTS; ++slot)
                items += (players[side][slot] != 0) + (draft_picks[side][slot] != 0);
            items += cash[side] != 0;
        }
        return items;
    }

    int32_t trade_id = 0;                       // slot + 1 in the trade table
    uint8_t deleted = 0;                        // dead: its slot may be reused
    uint8_t offered = 0;                        // sent to the other side
    uint8_t answered = 0;
    uint8_t accepted = 0;
    CALENDAR_DATE date;                         // the day it was created
    int32_t days_pending = 0;                   // days waiting for a computer team's answer
    int32_t team_a_id = 0;                      // side 0
    int32_t team_b_id = 0;                      // side 1
    int32_t cash[SIDE_COUNT] = {};              // money each side gives
    int32_t draft_picks[SIDE_COUNT][PICK_SLOTS] = {};   // round numbers; 0 empty
    int32_t players[SIDE_COUNT][PLAYER_SLOTS] = {};     // player ids each side gives
    uint8_t pending_waivers = 0;                // waits for its players to clear waivers
    uint8_t pending_computer_offer = 0;         // a computer team's proposal to a human team
};
