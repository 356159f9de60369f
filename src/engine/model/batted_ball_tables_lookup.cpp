// batted_ball_tables_lookup.cpp - the search over a zone table's bounds.
#include "engine/model/batted_ball_tables.h"

#include <array>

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

ZONE_DRAW_INDEX::ZONE_DRAW_INDEX(const ZONE_TABLE &table) : table_(table)
{
    if (!table.rows || table.count <= 0 || table.count > 256)
        return;
    for (int32_t row = 1; row < table.count; ++row)
        if (table.rows[row].bound < table.rows[row - 1].bound)
            return;
    // A bucket's first row: every row before it ends below the bucket's
    // lowest draw, so a draw in the bucket cannot take it.
    const int32_t last = table.count - 1;
    int32_t row = 0;
    for (int32_t bucket = 0; bucket < BUCKETS; ++bucket) {
        while (row < last && table.rows[row].bound < (bucket << BUCKET_SHIFT))
            ++row;
        first_row_[bucket] = static_cast<uint8_t>(row);
    }
    walkable_ = true;
}

namespace {

using GROUP_ZONE_INDEXES =
    std::array<std::array<std::array<ZONE_DRAW_INDEX, BATTED_BALL_TYPE_COUNT>, 2>, ZONE_GROUP_COUNT>;

GROUP_ZONE_INDEXES build_zone_indexes()
{
    GROUP_ZONE_INDEXES built;
    for (int group = 0; group < ZONE_GROUP_COUNT; ++group)
        for (int side = 0; side < 2; ++side)
            for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type)
                built[group][side][type] = ZONE_DRAW_INDEX(ZONE_TABLES[group][side][type]);
    return built;
}

// Built as the program starts, from tables set before any code runs (they
// are constants), so no ask has to test whether it is ready.
const GROUP_ZONE_INDEXES ZONE_INDEXES = build_zone_indexes();

}   // namespace

int32_t indexed_zone(ZONE_GROUP group, int side, int type, int32_t draw)
{
    return ZONE_INDEXES[group][side][type].zone_of(draw);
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

namespace {

// Zones below this are answered from the index; every zone the tables
// name is (the catcher's foul pop, 86, the highest).
constexpr int32_t INDEXED_ZONES = 96;

struct INDEXED_ROW {
    int32_t row;   // -1 where the table has none
    int32_t total;
    FIELDER_PICKS picks;
};

FIELDER_PICKS picks_of(const FIELDER_ROW &row)
{
    FIELDER_PICKS picks{};
    int32_t running = 0;
    for (int position = 1; position <= 9; ++position) {
        if (row.weights[position] <= 0)
            continue;
        running += row.weights[position];
        picks.position[picks.count] = static_cast<uint8_t>(position);
        picks.running[picks.count] = running;
        ++picks.count;
    }
    return picks;
}

using FIELDER_ZONE_INDEX = std::array<std::array<std::array<std::array<INDEXED_ROW, INDEXED_ZONES>,
                                                            BATTED_BALL_TYPE_COUNT>, 2>, 2>;

const FIELDER_TABLE &fielder_table(bool bases_loaded, int side, int type)
{
    return bases_loaded ? BASES_LOADED_FIELDER_TABLES[side][type] : FIELDER_TABLES[side][type];
}

// Each answer is the search's own, so the index cannot differ from it.
FIELDER_ZONE_INDEX build_fielder_zone_index()
{
    FIELDER_ZONE_INDEX built{};
    for (int loaded = 0; loaded < 2; ++loaded)
        for (int side = 0; side < 2; ++side)
            for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type) {
                const FIELDER_TABLE &table = fielder_table(loaded != 0, side, type);
                for (int32_t zone = 0; zone < INDEXED_ZONES; ++zone) {
                    const FIELDER_ROW *row = find_fielder_row(table, zone);
                    INDEXED_ROW &indexed = built[loaded][side][type][zone];
                    indexed = row ? INDEXED_ROW{static_cast<int32_t>(row - table.rows), fielder_row_total(*row),
                                                picks_of(*row)}
                                  : INDEXED_ROW{-1, 0, {}};
                }
            }
    return built;
}

// As the zone indexes: built as the program starts, from constant tables.
const FIELDER_ZONE_INDEX FIELDER_INDEX = build_fielder_zone_index();

}   // namespace

FIELDER_ROW_AND_TOTAL indexed_fielder_row(bool bases_loaded, int side, int type, int32_t zone)
{
    if (side < 0 || side > 1 || type < 0 || type >= BATTED_BALL_TYPE_COUNT)
        return {nullptr, 0, nullptr};
    const FIELDER_TABLE &table = fielder_table(bases_loaded, side, type);
    if (zone < 0 || zone >= INDEXED_ZONES) {
        const FIELDER_ROW *row = find_fielder_row(table, zone);
        return {row, row ? fielder_row_total(*row) : 0, nullptr};
    }
    const INDEXED_ROW &indexed = FIELDER_INDEX[bases_loaded ? 1 : 0][side][type][zone];
    if (indexed.row < 0)
        return {nullptr, 0, nullptr};
    return {table.rows + indexed.row, indexed.total, &indexed.picks};
}

int32_t pick_indexed_fielder(const FIELDER_ROW_AND_TOTAL &found, int32_t draw)
{
    if (!found.picks)
        return pick_fielder(*found.row, draw);
    const FIELDER_PICKS &picks = *found.picks;
    // A draw above the total takes the last position with a weight, as the
    // walk's does.
    for (int32_t k = 0; k < picks.count; ++k)
        if (draw <= picks.running[k])
            return picks.position[k];
    return picks.count > 0 ? picks.position[picks.count - 1] : 0;
}
