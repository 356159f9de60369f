// message_columns.h - the message column catalogue (ids 0-2) and its two
// sets.
#pragma once

#include <cstdint>

#include "tables/records/table_view_category.h"
#include "tables/records/table_view_column.h"

enum class MESSAGE_COLUMN_SET : uint8_t {
    ALL_COLUMNS,      // "Status", "Subject", "Date": all_messages, home_messages
    WITHOUT_STATUS,   // league_messages
};
constexpr int MESSAGE_COLUMN_SET_COUNT = 2;

// A read-only array closed by the end mark; "Status" has id 0 like the
// mark, so only the empty name ends a set. Null outside the enumeration.
const TABLE_VIEW_COLUMN *message_column_set(MESSAGE_COLUMN_SET set);
// One category, "General", closed by an entry with an empty name.
const TABLE_VIEW_CATEGORY *message_view_categories();
