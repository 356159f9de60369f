// list_sort_dispatch.h - how the player and coach tables sort by the first
// sort column of their view: a constant table from column id to comparator
// and to the way the view's direction byte becomes the comparator's flag.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

// What the direction byte is handed on as: the byte itself, its negation
// (the name columns, so that byte 0 lists Z to A and byte 1 A to Z), or no
// sort at all.
enum class SORT_FLAG_RULE : uint8_t { AS_IS, INVERTED, NONE };

struct LIST_SORT_COLUMN {
    PTRARRAY::COMPARE compare = nullptr;
    SORT_FLAG_RULE rule = SORT_FLAG_RULE::NONE;
};

constexpr int PLAYER_SORT_COLUMN_COUNT = 814;

// The player table's entry of column id column_index + 1; a no-sort entry
// outside 0 to 813. Column 40 (Injury History) is the world's: see
// sort_player_list.
const LIST_SORT_COLUMN &get_player_sort_column(int column_index);
// The coach table's entry of a column code; a no-sort entry for a code it
// does not list.
const LIST_SORT_COLUMN &get_coach_sort_column(int column_code);

// Sorts the player rows (PLAYER pointers) in place by the column of id
// column_index + 1 with the view's direction byte; false, leaving the rows
// as they are, for a column that does not sort. With the world's injury
// history hidden, Injury History sorts by name with the byte as the flag.
bool sort_player_list(PTRARRAY *rows, uint8_t direction, int column_index);
// Sorts the coach rows (COACH pointers) the same way by a coach column code.
bool sort_coach_list(PTRARRAY *rows, int column_code, uint8_t direction);
