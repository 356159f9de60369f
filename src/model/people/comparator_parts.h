// comparator_parts.h - the small pieces the list comparators of players and
// coaches share.
#pragma once

#include <cstdint>

class PLAYER;

// A list element as the player it holds.
inline const PLAYER *compared_player(const void *element) { return static_cast<const PLAYER *>(element); }

// An order as a sort routine's result.
inline int16_t comparator_result(int order) { return static_cast<int16_t>(order); }

// An order turned round when the list runs the other way.
inline int fold_order(int order, bool descending) { return descending ? -order : order; }
