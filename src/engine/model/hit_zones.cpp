// hit_zones.cpp - the fixed facts of each hit zone.
#include "engine/model/hit_zones.h"

#include <cstring>

namespace {

// Answers questions about a hit zone from constant tables and switches, with no state and no
// required order of calls. The zone number is the index: its position in the code table fixes its
// place in the direction, depth and infield tables, and the switches and spans further down use
// the same numbers. Adding or moving a code therefore means changing all of them together. Numbers
// outside a table are caught before the lookup and get a fixed fallback answer.
constexpr const char *ZONE_CODES[HIT_ZONE_COUNT] = {
    "13", "13S", "15", "15S", "23", "23F", "25", "25F", "2L", "2LF", "2R", "2RF", "3", "34", "34D",
    "34S", "3D", "3DF", "3F", "3L", "3S", "3SF", "4", "4D", "4M", "4MD", "4MS", "4S", "5", "56",
    "56D", "56S", "5D", "5DF", "5F", "5L", "5S", "5SF", "6", "6D", "6M", "6MD", "6MS", "6S", "78D",
    "78M", "78S", "78XD", "7D", "7LD", "7LDF", "7LM", "7LMF", "7LS", "7LSF", "7M", "7S", "89D", "89M",
    "89S", "89XD", "8LD", "8LM", "8LS", "8LXD", "8RD", "8RM", "8RS", "8RXD", "9D", "9LD", "9LDF", "9LM",
    "9LMF", "9LS", "9LSF", "9M", "9S", "HP", "W LL", "W L", "W LC", "W C", "W RC", "W R", "W RL", "2F",
};

// Zones 0..77 by direction; every zone above 77 is center (3).
constexpr int8_t DIRECTIONS[LAST_OUTFIELD_ZONE + 1] = {
    5, 5, 1, 1, 5, 5, 1, 1, 1, 1, 5, 5,              // 0..11
    6, 5, 5, 5, 6, 6, 6, 6, 6, 6,                    // 12..21
    5, 5, 3, 3, 3, 5,                                // 22..27
    0, 1, 1, 1, 0, 0, 0, 0, 0, 0,                    // 28..37
    1, 1, 3, 3, 3, 1,                                // 38..43
    2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 1, 1,           // 44..56
    4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3,              // 57..68
    5, 6, 6, 6, 6, 6, 6, 5, 5,                       // 69..77
};

// Outfield zones 44..77 by depth; 9 marks a deep zone that may be extra deep.
constexpr int8_t MAY_BE_EXTRA_DEEP = 9;
// Entry 0 is zone 44, so lookups subtract 44. The marker 9 is not a BALL_DEPTH value and has to be
// translated before it reaches a caller.
constexpr int8_t OUTFIELD_DEPTHS[LAST_OUTFIELD_ZONE - LAST_INFIELD_ZONE] = {
    BD_DEEP, BD_MEDIUM, BD_SHALLOW, BD_EXTRA_DEEP,                               // 44..47
    MAY_BE_EXTRA_DEEP, MAY_BE_EXTRA_DEEP, MAY_BE_EXTRA_DEEP, BD_MEDIUM,           // 48..51
    BD_MEDIUM, BD_SHALLOW, BD_SHALLOW, BD_MEDIUM, BD_SHALLOW,                     // 52..56
    MAY_BE_EXTRA_DEEP, BD_MEDIUM, BD_SHALLOW, BD_EXTRA_DEEP,                      // 57..60
    MAY_BE_EXTRA_DEEP, BD_MEDIUM, BD_SHALLOW, BD_EXTRA_DEEP,                      // 61..64
    MAY_BE_EXTRA_DEEP, BD_MEDIUM, BD_SHALLOW, BD_EXTRA_DEEP,                      // 65..68
    MAY_BE_EXTRA_DEEP, MAY_BE_EXTRA_DEEP, MAY_BE_EXTRA_DEEP, BD_MEDIUM,           // 69..72
    BD_MEDIUM, BD_SHALLOW, BD_SHALLOW, BD_MEDIUM, BD_SHALLOW,                     // 73..77
};

// Infield zones 0..43 by column and row.
struct COLUMN_ROW {
    int8_t column;
    int8_t row;
};
// Rows grow with distance from the plate: "34S" is column 7, row 1 and "34D" is column 7, row 4.
// Foul zones have spots too, so a column alone does not tell fair from foul.
constexpr COLUMN_ROW INFIELD_SPOTS[LAST_INFIELD_ZONE + 1] = {
    {7, 1}, {7, 0}, {3, 1}, {3, 0}, {8, 1}, {9, 1}, {2, 1}, {1, 1}, {2, 0}, {1, 0}, {8, 0}, {9, 0},   // 0..11
    {8, 2}, {7, 3}, {7, 4}, {7, 1}, {8, 3}, {8, 3}, {9, 2}, {9, 2}, {8, 1}, {9, 1},                   // 12..21
    {6, 2}, {6, 3}, {5, 3}, {5, 4}, {5, 1}, {6, 1},                                                   // 22..27
    {2, 2}, {3, 3}, {3, 4}, {3, 1}, {2, 3}, {1, 3}, {1, 2}, {1, 2}, {2, 1}, {1, 1},                   // 28..37
    {4, 2}, {4, 3}, {5, 3}, {5, 4}, {5, 1}, {4, 1},                                                   // 38..43
};

constexpr bool hit_zones_in_range(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

} // namespace

const char *hit_zone_code(int32_t zone)
{
    return hit_zones_in_range(zone, 0, HIT_ZONE_COUNT - 1) ? ZONE_CODES[zone] : "UNKNOWN";
}

int32_t hit_zone_of_code(const char *code)
{
    // The null test sits in the loop condition, so a null code skips the search and gives -1. The
    // match is exact, including case, and "UNKNOWN" gives -1 as well.
    for (int32_t zone = 0; code && zone < HIT_ZONE_COUNT; ++zone)
        if (std::strcmp(ZONE_CODES[zone], code) == 0)
            return zone;
    return -1;
}

int32_t hit_zone_direction(int32_t zone)
{
    // The table ends at 77, so home plate, the walls, zone 86 and negative numbers take the center
    // answer here.
    return hit_zones_in_range(zone, 0, LAST_OUTFIELD_ZONE) ? DIRECTIONS[zone] : 3;
}

int32_t hit_zone_depth(int32_t zone, bool *may_be_extra_deep)
{
    *may_be_extra_deep = false;
    // Infield zones and those above 77 share this answer, so BD_INFIELD alone does not prove that
    // the ball is on the infield.
    if (!hit_zones_in_range(zone, LAST_INFIELD_ZONE + 1, LAST_OUTFIELD_ZONE))
        return BD_INFIELD;
    const int8_t depth = OUTFIELD_DEPTHS[zone - LAST_INFIELD_ZONE - 1];
    if (depth != MAY_BE_EXTRA_DEEP)
        return depth;
    *may_be_extra_deep = true;
    // Zone 48, "7D", comes here: the caller gets deep with the flag set and can settle extra deep
    // itself. Zone 44, "78D", is plain deep and leaves the flag false.
    return BD_DEEP;
}

void hit_zone_column_and_row(int32_t zone, int32_t *column, int32_t *row)
{
    // Column 0 matches no infield column, so tests for a particular column fail for these zones.
    if (!hit_zones_in_range(zone, 0, LAST_INFIELD_ZONE)) {
        *column = 0;
        *row = 2;
        return;
    }
    *column = INFIELD_SPOTS[zone].column;
    *row = INFIELD_SPOTS[zone].row;
}

int32_t mirror_hit_zone(int32_t zone)
{
    // A span first..last pairs with an equally long one starting at other_first. The spans must
    // not overlap, or mirroring twice would no longer return the starting zone.
    struct SPAN {
        int32_t first;
        int32_t last;
        int32_t other_first;
    };
    // Each span swaps in order with the one it names.
    constexpr SPAN SPANS[] = {{12, 21, 28}, {22, 22, 38}, {23, 27, 39}, {44, 47, 57},
                              {48, 56, 69}, {61, 64, 65}};
    for (const SPAN &span : SPANS) {
        // One less than the number of zones, because the range test includes both ends. Zone 14
        // gives 28 + 14 - 12 = 30, and 30 gives 12 + 30 - 28 = 14.
        const int32_t length = span.last - span.first;
        if (hit_zones_in_range(zone, span.first, span.last))
            return span.other_first + zone - span.first;
        if (hit_zones_in_range(zone, span.other_first, span.other_first + length))
            return span.first + zone - span.other_first;
    }
    // Zones 0 to 11 and those above 77 are in no span and stay as they are.
    return zone;
}

bool is_foul_hit_zone(int32_t zone)
{
    // These are the zones below 78 whose code ends in F; a new foul code there needs its number
    // added by hand.
    switch (zone) {
    case 5: case 7: case 9: case 11: case 17: case 18: case 21: case 33: case 34: case 37:
    case 50: case 52: case 54: case 71: case 73: case 75:
        return true;
    default:
        return false;
    }
}

int32_t zone_through_infield(int32_t zone)
{
    // No result is itself a case, so a second call changes nothing. The results are fair zones
    // even when the starting zone is foul: 21, "3SF", becomes 16.
    switch (zone) {
    case 0: case 1: case 4: case 9: case 10: case 11: case 15: return 14;   // "34D"
    case 2: case 3: case 7: case 31: case 37: return 30;                    // "56D"
    case 5: case 20: case 21: return 16;                                    // "3D"
    case 6: case 8: case 36: return 32;                                     // "5D"
    case 26: case 27: return 25;                                            // "4MD"
    case 42: return 41;                                                     // "6MD"
    case 43: return 39;                                                     // "6D"
    default: return zone;
    }
}

namespace {

// The third-base side and the first-base side, as the pull turns see them.
bool is_third_base_side(int32_t zone)
{
    // Zones 4 to 11 and those above 77 belong to neither side. For them both the opposite-field
    // and the pull-side question answer false, so one cannot be used as the negation of the other.
    return zone == 2 || zone == 3 || hit_zones_in_range(zone, 28, 56) || hit_zones_in_range(zone, 61, 64);
}

bool is_first_base_side(int32_t zone)
{
    return zone == 0 || zone == 1 || hit_zones_in_range(zone, 12, 27) || hit_zones_in_range(zone, 57, 60)
           || hit_zones_in_range(zone, 65, 77);
}

} // namespace

bool is_opposite_field_zone(int32_t zone, bool bats_left)
{
    // For a left-handed batter the third-base side is opposite: zone 48, "7D", is opposite field
    // for him and pull side for a right-handed one.
    return bats_left ? is_third_base_side(zone) : is_first_base_side(zone);
}

bool is_pull_side_zone(int32_t zone, bool bats_left)
{
    return bats_left ? is_first_base_side(zone) : is_third_base_side(zone);
}
