// message_columns.cpp - the message catalogue and its two sets.
#include "tables/columns/message_columns.h"

#include <array>
#include <vector>

#include "tables/columns/column_catalogue.h"

namespace {

// Label headings, each column a sort key the user cannot click.
constexpr CATALOGUE_COLUMN MESSAGE_CATALOGUE[] = {
    {0, "Status", "ST", "Status", 0, -18, TABLE_COLUMN_LABEL_HEADING, 0, 1},
    {2, "Subject", "SU", "Subject", 0, 10, TABLE_COLUMN_LABEL_HEADING, 0, 1},
    {1, "Date", "DT", "Date", 0, 2, TABLE_COLUMN_LABEL_HEADING, 0, 1},
};

}   // namespace

// Both sets are built together on the first call and live until the program ends, so callers may
// keep the pointer and never free it.
const TABLE_VIEW_COLUMN *message_column_set(MESSAGE_COLUMN_SET set)
{
    // The second shape ends in 0, the id of "Status", which leaves that column out; "Subject" (2)
    // and "Date" (1) remain.
    static const std::array<std::vector<TABLE_VIEW_COLUMN>, MESSAGE_COLUMN_SET_COUNT> sets = {
        build_column_set(MESSAGE_CATALOGUE, {{0, 2, 1}, {}}),
        build_column_set(MESSAGE_CATALOGUE, {{2, 1}, {}, 0}),
    };
    // A value cast from outside the enumeration, such as 2, gives null.
    const int index = static_cast<int>(set);
    return index >= 0 && index < MESSAGE_COLUMN_SET_COUNT ? sets[index].data() : nullptr;
}

const TABLE_VIEW_CATEGORY *message_view_categories()
{
    static const std::vector<TABLE_VIEW_CATEGORY> categories = build_category_set({"General"});
    return categories.data();
}
