// year_lines.h - a player's season lines of one year, walked newest first.
#pragma once

#include <cstdint>

#include "platform/owned_ptr_array.h"

// The lines newest first until found accepts one, which is the answer; with
// by_year (the list goes by year ascending) the walk ends at the first line
// older than year, since none before it can be of that year.
template <typename LINE, typename FOUND>
const LINE *find_newest_in_year(const OWNED_PTRARRAY<LINE> &lines, int32_t year, bool by_year, FOUND found)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!line)
            continue;
        if (by_year && line->year < year)
            return nullptr;
        if (found(*line))
            return line;
    }
    return nullptr;
}

// Each line of year, newest first, over the walk find_newest_in_year makes.
template <typename LINE, typename VISIT>
void for_each_line_of_year(const OWNED_PTRARRAY<LINE> &lines, int32_t year, bool by_year, VISIT visit)
{
    find_newest_in_year(lines, year, by_year, [&](const LINE &line) {
        if (line.year == year)
            visit(line);
        return false;
    });
}
