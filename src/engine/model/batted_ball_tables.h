// batted_ball_tables.h - the engine's fixed zone tables of batted balls:
// for each outcome group, batter side and batted-ball type, cumulative
// bounds over a draw of 100000, each row naming a hit zone. The data is
// written by scripts/make_batted_ball_tables.py.
#pragma once

#include <cstdint>

struct ZONE_ROW {
    int32_t bound;   // the row takes draws above the previous bound up to this
    int32_t zone;
};

struct ZONE_TABLE {
    const ZONE_ROW *rows;   // null where the group has no such type
    int32_t count;
};

enum ZONE_GROUP : int {
    ZG_GROUND_OUT = 0,
    ZG_AIR_OUT = 1,
    ZG_SINGLE = 2,
    ZG_DOUBLE = 3,
    ZG_TRIPLE = 4,
    ZG_HOME_RUN = 5,
    ZONE_GROUP_COUNT = 6,
};

constexpr int BATTED_BALL_TYPE_COUNT = 4;
constexpr int32_t ZONE_DRAW_SIZE = 100000;

// [group][side][type]: side 0 for a right-handed batter, 1 left-handed.
extern const ZONE_TABLE ZONE_TABLES[ZONE_GROUP_COUNT][2][BATTED_BALL_TYPE_COUNT];

// The zone of the first row whose bound the draw does not exceed; a draw
// above the last bound (100001) takes the last row. A binary search, with
// the same result as walking the rows in order.
int32_t look_up_zone(const ZONE_TABLE &table, int32_t draw);

// look_up_zone's answers through buckets of draws, each holding the first
// row a draw in it can take, walked from there: the engine looks up a zone
// on every ball in play. A table whose bounds ever fall, and a draw
// outside 0..ZONE_DRAW_SIZE + 1, go to the search itself.
class ZONE_DRAW_INDEX {
public:
    ZONE_DRAW_INDEX() = default;   // no table: every draw goes to the search
    explicit ZONE_DRAW_INDEX(const ZONE_TABLE &table);

    int32_t zone_of(int32_t draw) const
    {
        if (!walkable_ || draw < 0 || draw > ZONE_DRAW_SIZE + 1)
            return look_up_zone(table_, draw);
        int32_t row = first_row_[draw >> BUCKET_SHIFT];
        const int32_t last = table_.count - 1;
        while (row < last && draw > table_.rows[row].bound)
            ++row;
        return table_.rows[row].zone;
    }

private:
    static constexpr int32_t BUCKET_SHIFT = 10;
    static constexpr int32_t BUCKETS = ((ZONE_DRAW_SIZE + 1) >> BUCKET_SHIFT) + 1;

    ZONE_TABLE table_{nullptr, 0};
    bool walkable_ = false;
    uint8_t first_row_[BUCKETS] = {};
};

// The zone of a draw in the zone table of a group, side and type, through
// that table's index.
int32_t indexed_zone(ZONE_GROUP group, int side, int type, int32_t draw);

// ---- Fielder weight rows: for a zone, the weight of each fielding
// position 1..9 (index 0 unused); the draw size is their sum.
struct FIELDER_ROW {
    int32_t zone;
    int16_t weights[10];
};

struct FIELDER_TABLE {
    const FIELDER_ROW *rows;   // by rising zone
    int32_t count;
};

// [side][type]: side 0 for a right-handed batter, 1 left-handed. The
// bases-loaded tables hold the rows that change with the bases loaded.
extern const FIELDER_TABLE FIELDER_TABLES[2][BATTED_BALL_TYPE_COUNT];
extern const FIELDER_TABLE BASES_LOADED_FIELDER_TABLES[2][BATTED_BALL_TYPE_COUNT];

// The zone's row, or null when the zone has none.
const FIELDER_ROW *find_fielder_row(const FIELDER_TABLE &table, int32_t zone);
int32_t fielder_row_total(const FIELDER_ROW &row);

// The row of the zone, with its weights' sum, in the bases-loaded or the
// plain table of the side and type: find_fielder_row's and
// fielder_row_total's answers, worked out once for every zone of the
// tables, as the engine asks for one on every ball in play. A side or
// type out of range has no row.
// With it, from the index, the row's positions that have a weight, in
// order, and the running sum of the weights at each: pick_fielder's walk
// without the positions it passes over.
struct FIELDER_PICKS {
    int32_t count;
    uint8_t position[9];
    int32_t running[9];
};
struct FIELDER_ROW_AND_TOTAL {
    const FIELDER_ROW *row;
    int32_t total;
    const FIELDER_PICKS *picks;   // null for a zone beyond the index
};
FIELDER_ROW_AND_TOTAL indexed_fielder_row(bool bases_loaded, int side, int type, int32_t zone);
// pick_fielder's answer for the found row.
int32_t pick_indexed_fielder(const FIELDER_ROW_AND_TOTAL &found, int32_t draw);
// The position whose cumulative weight first reaches the draw; a draw
// above the total takes the last position with a weight.
int32_t pick_fielder(const FIELDER_ROW &row, int32_t draw);
