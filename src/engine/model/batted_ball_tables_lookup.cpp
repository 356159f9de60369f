// batted_ball_tables_lookup.cpp - the search over a zone table's bounds.
#include "engine/model/batted_ball_tables.h"

int32_t look_up_zone(const ZONE_TABLE &table, int32_t draw)
{
    if (!table.rows || table.count <= 0)
        return -1;
    int32_t low = 0;
    int32_t high = table.count - 1;   // the last row also takes the rest
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (draw <= table.rows[middle].bound)
            high = middle;
        else
            low = middle + 1;
    }
    return table.rows[low].zone;
}

const FIELDER_ROW *find_fielder_row(const FIELDER_TABLE &table, int32_t zone)
{
    int32_t low = 0;
    int32_t high = table.count - 1;
    while (table.rows && low <= high) {
        const int32_t middle = low + (high - low) / 2;
        if (table.rows[middle].zone == zone)
            return &table.rows[middle];
        if (table.rows[middle].zone < zone)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

int32_t fielder_row_total(const FIELDER_ROW &row)
{
    int32_t total = 0;
    for (int position = 1; position <= 9; ++position)
        total += row.weights[position];
    return total;
}

int32_t pick_fielder(const FIELDER_ROW &row, int32_t draw)
{
    int32_t running = 0;
    int32_t last = 0;
    for (int position = 1; position <= 9; ++position) {
        if (row.weights[position] <= 0)
            continue;
        running += row.weights[position];
        last = position;
        if (draw <= running)
            return position;
    }
    return last;
}
