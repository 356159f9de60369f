// contract_offer.h - CONTRACT_OFFER, a contract a team proposes to a player,
// with the state of the negotiation around it.
#pragma once

#include <cstdint>

#include "model/people/player_contract.h"
#include "utilities/calendar_date.h"

class ID_CHANGE_TABLE;

// The offer table of the league owns the offers; a player's offer list only
// refers to them. Every field starts at 0 and the date unset; offer_id is
// given when the offer enters the table.
//
// Stored form: the contract's, then 24 bytes of the offer (23 before
// version 4, which has no ask_for_response).
class CONTRACT_OFFER : public PLAYER_CONTRACT {
public:
    static constexpr int32_t STORED_SIZE = PLAYER_CONTRACT::STORED_SIZE + 24;
    // The offer's kind.
    static constexpr uint8_t KIND_NEW = 0;
    static constexpr uint8_t KIND_EXTENSION = 1;

    CONTRACT_OFFER() = default;
    CONTRACT_OFFER(const CONTRACT_OFFER &other) = default;
    CONTRACT_OFFER &operator=(const CONTRACT_OFFER &other) = default;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Every field of the other offer, its terms and date included.
    CONTRACT_OFFER &copy_from(const CONTRACT_OFFER &other);
    // Dated with the world's current date and time.
    void update();
    // Kind, player and team, dated now; with defaults one year at the
    // minimum of the team's league. The league (its parent) gives the
    // contract league and first season; an unknown team gives neither.
    void prepare(uint8_t offer_kind, int32_t team_id, int32_t for_player_id, bool with_defaults);
    // After a purge: the player, the offering team and the contract league
    // through the table; an id the table does not hold stays.
    void remap_offer_ids(const ID_CHANGE_TABLE *table);

    uint8_t ask_for_response = 0;   // submitted through "Ask for Response" or "Meet Demand"
    uint8_t answered = 0;           // the player has responded
    uint8_t submitted = 0;          // 0: a draft the team is still editing
    int16_t offer_number = 0;       // submitted offers of this team to this player so far, 1 = first
    int16_t response = 0;           // the player's response code
    int16_t response_gap = 0;       // how far short of his best offer: 0, -1, -2, -3
    int16_t response_detail = 0;
    CALENDAR_DATE offer_date;       // last submitted or prepared
    uint8_t kind = 0;               // 0 a new contract, 1 an extension of the running one
    int32_t offer_id = 0;           // 1-based slot in the offer table
    uint8_t withdrawn = 0;          // no longer valid

private:
    template <typename MOVE> bool move_offer_fields(MOVE &move, int version);
};
