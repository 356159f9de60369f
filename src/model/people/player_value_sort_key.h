// player_value_sort_key.h - the order of compare_players_by_value as one
// number a player, for the sorts that read it for every player each time.
#pragma once

#include <cstdint>

#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_ratings.h"

// The member of the value block a field names.
constexpr int16_t PLAYER_VALUES::*player_value_member(PLAYER_VALUE_FIELD field)
{
    switch (field) {
    case PLAYER_VALUE_FIELD::OVERALL_VALUE: return &PLAYER_VALUES::overall_value;
    case PLAYER_VALUE_FIELD::TALENT_VALUE: return &PLAYER_VALUES::talent_value;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE: return &PLAYER_VALUES::pitching_value;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE_TALENT: return &PLAYER_VALUES::pitching_value_talent;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE: return &PLAYER_VALUES::relief_value;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE_TALENT: return &PLAYER_VALUES::relief_value_talent;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL: return &PLAYER_VALUES::overall_value_vsl;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR: return &PLAYER_VALUES::overall_value_vsr;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSL: return &PLAYER_VALUES::offensive_value_vsl;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSR: return &PLAYER_VALUES::offensive_value_vsr;
    }
    return nullptr;
}

// The member of his work copy (value_block_copy), larger first, then his
// organization id, larger first, as one number that sorts lower first: a
// sort of many players reads each player's field once, not at each of its
// comparisons, and the member is looked up once a sort. 48 bits.
inline uint64_t player_value_sort_key(const PLAYER &player, int16_t PLAYER_VALUES::*member)
{
    // Each part turned so that the larger value gives the lower number.
    const uint64_t value = static_cast<uint64_t>(INT16_MAX - int32_t{player.value_block_copy.*member});
    const uint64_t organization = static_cast<uint64_t>(int64_t{INT32_MAX} - player.organization_id);
    return value << 32 | organization;
}
