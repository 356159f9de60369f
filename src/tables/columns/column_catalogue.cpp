// column_catalogue.cpp - making a column set from its catalogue.
#include "tables/columns/column_catalogue.h"

#include <algorithm>

// Turns a constant catalogue and a small shape into a finished column list, and offers helpers for
// writing the shape's id lists. A column missing from the shown list still enters the set, flagged
// as hidden; only the left-out id drops one. Lists of columns and categories both end in an entry
// with empty texts, which readers use in place of a length.
std::vector<TABLE_VIEW_COLUMN> build_column_set(std::span<const CATALOGUE_COLUMN> catalogue,
                                                const COLUMN_SET_SHAPE &shape)
{
    std::vector<TABLE_VIEW_COLUMN> set;
    set.reserve(catalogue.size() + 1);
    for (const CATALOGUE_COLUMN &entry : catalogue) {
        if (entry.id == shape.left_out_id)
            continue;
        int16_t width = entry.width;
        // The search runs on after a match, so the last of two overrides for one id wins.
        for (const COLUMN_WIDTH &override_width : shape.widths) {
            if (override_width.id == entry.id)
                width = override_width.width;
        }
        const bool is_shown =
            std::find(shape.shown_ids.begin(), shape.shown_ids.end(), entry.id) != shape.shown_ids.end();
        TABLE_VIEW_COLUMN column;
        column.init(entry.code, entry.title, entry.name, entry.id, entry.category, width, entry.flags,
                    is_shown ? 1 : 0, -1, entry.sort_priority, entry.sort_direction);
        set.push_back(column);
    }
    TABLE_VIEW_COLUMN end_mark;
    end_mark.init("", "", "", 0, 0, 0, 0, 0, 0, 0, 0);
    set.push_back(end_mark);
    return set;
}

std::vector<TABLE_VIEW_CATEGORY> build_category_set(std::initializer_list<const char *> names)
{
    std::vector<TABLE_VIEW_CATEGORY> set;
    int16_t id = 0;
    for (const char *name : names) {
        TABLE_VIEW_CATEGORY category;
        category.init(name, id++);
        set.push_back(category);
    }
    // The end mark shares id 0 with the first category, so only its empty name tells them apart.
    TABLE_VIEW_CATEGORY end_mark;
    end_mark.init("", 0);
    set.push_back(end_mark);
    return set;
}

std::vector<int16_t> joined_ids(std::initializer_list<std::span<const int16_t>> parts)
{
    std::vector<int16_t> ids;
    for (std::span<const int16_t> part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// Both ends are included; a first above last gives an empty list.
std::vector<int16_t> id_range(int16_t first, int16_t last)
{
    std::vector<int16_t> ids;
    for (int16_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}
