// fielder_range.cpp - the fielder's distance to the ball by his position
// and the zone, with the shifted infield's holes.
#include "engine/model/fielder_range.h"

#include <array>
#include <initializer_list>

#include "engine/model/fielder_choice.h"
#include "engine/model/hit_zones.h"

namespace {

constexpr int32_t FAR_AWAY = 4;

bool fielder_range_in_range(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// For each position 1..9, the zones of range 0, 1, 2 and 3; others are 4.
struct RANGE_ROW {
    std::initializer_list<int32_t> zones[4];
};

const RANGE_ROW RANGE_ROWS[10] = {
    {},
    {{{0, 2}, {1, 3}, {4, 6}, {8, 10, 15}}},
    {{{}, {8, 10}, {9, 11}, {4, 5, 6, 7}}},
    {{{12}, {20}, {18, 19, 21}, {13, 16, 17}}},
    {{{22}, {}, {13, 27}, {15, 23, 24, 26}}},
    {{{28}, {34, 36}, {29, 31, 32, 35, 37}, {33}}},
    {{{38}, {39, 42, 43}, {29, 40}, {31, 41}}},
    {{{55}, {46, 56}, {45, 48, 51, 52}, {49, 53}}},
    {{{62, 66}, {63, 67}, {45, 46, 58, 61, 65}, {44, 57, 59, 64, 68}}},
    {{{76}, {59, 77}, {58, 69, 72, 73}, {70, 74}}},
};

// Every zone the lists name is below this; the index answers these zones
// for every position, and any other zone is far from everyone.
constexpr int32_t INDEXED_RANGE_ZONES = 96;

using RANGE_INDEX = std::array<std::array<int8_t, INDEXED_RANGE_ZONES>, 10>;

// Each entry is the lists' own answer, so the index cannot differ from
// them; built as the program starts, as the lists are constants.
RANGE_INDEX build_range_index()
{
    RANGE_INDEX built{};
    for (int32_t fielder = 0; fielder < 10; ++fielder)
        for (int32_t zone = 0; zone < INDEXED_RANGE_ZONES; ++zone)
            built[fielder][zone] = static_cast<int8_t>(listed_fielder_range(fielder, zone));
    return built;
}

const RANGE_INDEX RANGE_INDEX_OF_ZONES = build_range_index();

} // namespace

int32_t listed_fielder_range(int32_t fielder, int32_t zone)
{
    if (!fielder_range_in_range(fielder, 1, 9))
        return FAR_AWAY;
    for (int32_t range = 0; range < 4; ++range)
        for (int32_t listed : RANGE_ROWS[fielder].zones[range])
            if (listed == zone)
                return range;
    return FAR_AWAY;
}

int32_t indexed_fielder_range(int32_t fielder, int32_t zone)
{
    if (!fielder_range_in_range(fielder, 1, 9) || !fielder_range_in_range(zone, 0, INDEXED_RANGE_ZONES - 1))
        return FAR_AWAY;
    return RANGE_INDEX_OF_ZONES[fielder][zone];
}

int32_t compute_fielder_range(int32_t fielder, int32_t zone, int32_t type, int32_t infield_alignment)
{
    const bool shifted = infield_alignment == ALIGNMENT_SHIFT_LEFT || infield_alignment == ALIGNMENT_SHIFT_RIGHT;
    const bool shift_left = infield_alignment == ALIGNMENT_SHIFT_LEFT;
    if (shifted && type != BB_FLYBALL) {
        if (fielder == 3 && fielder_range_in_range(zone, 12, 27))
            return shift_left ? FAR_AWAY : 0;
        if (fielder_range_in_range(fielder, 4, 6) && fielder_range_in_range(zone, 28, 43))
            return shift_left ? 0 : FAR_AWAY;
    }
    if (type == BB_POPUP)
        return 0;
    int32_t range = indexed_fielder_range(fielder, zone);
    if (type == BB_LINE_DRIVE && range < FAR_AWAY)
        ++range;
    return range;
}

bool fielder_playing_in(int32_t position, int32_t infield_alignment, int32_t outfield_alignment)
{
    switch (position) {
    case 3: return infield_alignment == 2 || infield_alignment == 3 || infield_alignment == 5;
    case 5: return infield_alignment == 2 || infield_alignment == 3 || infield_alignment == 4;
    case 4:
    case 6: return infield_alignment == 2;
    case 9: return outfield_alignment == 2;
    default: return false;
    }
}
