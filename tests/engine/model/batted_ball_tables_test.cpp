// batted_ball_tables_test.cpp - every zone table keeps its form: bounds
// rise to 100000, row counts in range, zones fit the group, the two sides
// apart, and every row given whole unchanged; the search takes the walk's row.
#include "engine/model/batted_ball_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/model/hit_zones.h"

namespace {

// Checks the zone tables, indexed by group, side and ball type, and the two lookups that read
// them. The form test and the index test visit the tables through for_each_zone_table, while
// given_tables() pins a few of them row by row. The lookups are checked in a chain: look_up_zone
// is held to a plain walk over the rows, then the index is held to look_up_zone. Nothing here
// draws random numbers or changes a table, so the tests can run in any order.
struct GIVEN_TABLE {
    ZONE_GROUP group;
    int side;
    int type;
    std::vector<std::pair<int32_t, const char *>> rows;
};

const std::vector<GIVEN_TABLE> &given_tables()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<GIVEN_TABLE> tables = {
        {ZG_DOUBLE, 0, BB_GROUNDBALL, {{3578, "5D"}, {88026, "5L"}, {92071, "3D"}, {100000, "3L"}}},
        {ZG_DOUBLE, 1, BB_GROUNDBALL, {{2213, "5D"}, {29428, "5L"}, {31010, "5"}, {39554, "3D"}, {100000, "3L"}}},
        {ZG_TRIPLE, 0, BB_GROUNDBALL, {{5556, "5D"}, {38889, "5L"}, {100000, "3L"}}},
        {ZG_TRIPLE, 1, BB_GROUNDBALL, {{1724, "5L"}, {20689, "3D"}, {100000, "3L"}}},
        {ZG_TRIPLE, 0, BB_POPUP, {{25000, "9S"}, {50000, "9LS"}, {100000, "3D"}}},
        {ZG_TRIPLE, 1, BB_POPUP, {{33333, "9LS"}, {66666, "7LS"}, {100000, "5D"}}},
        {ZG_HOME_RUN, 0, BB_LINE_DRIVE, {{997, "9LD"}, {3323, "9D"}, {4320, "8RXD"}, {9636, "8LXD"}, {13290, "89XD"},
                                         {13622, "89D"}, {37210, "7LD"}, {76745, "7D"}, {100000, "78XD"}}},
        {ZG_HOME_RUN, 1, BB_FLYBALL, {{16936, "9LD"}, {51240, "9D"}, {59115, "8RXD"}, {62675, "8LXD"},
                                      {92233, "89XD"}, {92449, "89D"}, {93420, "7LD"}, {95685, "7D"},
                                      {99676, "78XD"}, {100000, "78D"}}},
        {ZG_GROUND_OUT, 0, BB_GROUNDBALL,
         {{875, "6S"}, {1554, "6MS"}, {1580, "6MD"}, {11579, "6M"}, {11609, "6D"}, {33119, "6"}, {38934, "5S"},
          {41982, "5L"}, {41995, "5F"}, {46162, "56S"}, {46171, "56D"}, {57925, "56"}, {64184, "5"},
          {64521, "4S"}, {64828, "4MS"}, {64849, "4MD"}, {69767, "4M"}, {69797, "4D"}, {79181, "4"},
          {80458, "3S"}, {81047, "3L"}, {81060, "3F"}, {82008, "34S"}, {82034, "34D"}, {85377, "34"},
          {86654, "3"}, {87230, "2R"}, {87695, "2L"}, {88886, "25"}, {90675, "23"}, {92780, "15S"},
          {94987, "15"}, {97314, "13S"}, {100000, "13"}}},
    };
    return tables;
}

// The Part's row counts per group.
std::pair<int, int> row_range(int group)
{
    // Doubles and triples fall to the default. Its low end has to stay at 3, since triple tables
    // in given_tables() have just three rows.
    switch (group) {
    case ZG_GROUND_OUT: return {34, 36};
    case ZG_AIR_OUT: return {47, 62};
    case ZG_SINGLE: return {21, 34};
    case ZG_HOME_RUN: return {9, 11};
    default: return {3, 46};
    }
}

// Decides which tables must exist: where this is false the form test demands null rows, and where
// it is true it demands a filled table.
bool has_type(int group, int type)
{
    if (group == ZG_GROUND_OUT)
        return type == BB_GROUNDBALL;
    if (group == ZG_AIR_OUT)
        return type != BB_GROUNDBALL;
    if (group == ZG_HOME_RUN)
        return type == BB_LINE_DRIVE || type == BB_FLYBALL;
    return true;
}

// fn(group, side, type, table) for each of the engine's zone tables, each
// under a trace that names it.
template <typename FN> void for_each_zone_table(FN fn)
{
    for (int group = 0; group < ZONE_GROUP_COUNT; ++group)
        for (int side = 0; side < 2; ++side)
            for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type) {
                SCOPED_TRACE("group " + std::to_string(group) + " side " + std::to_string(side) + " type "
                             + std::to_string(type));
                // An ASSERT that fails inside fn returns from fn alone, so the walk goes on with
                // the next table. The trace above lives to the end of the loop body and therefore
                // labels failures raised in fn.
                fn(group, side, type, ZONE_TABLES[group][side][type]);
            }
}

} // namespace

TEST(BattedBallTables, EveryTableKeepsItsForm)
{
    for_each_zone_table([](int group, int side, int type, const ZONE_TABLE &table) {
        if (!has_type(group, type)) {
            EXPECT_EQ(table.rows, nullptr);
            return;
        }
        // Fatal, because the loop below reads through this pointer.
        ASSERT_NE(table.rows, nullptr);
        const auto [low, high] = row_range(group);
        EXPECT_GE(table.count, low);
        EXPECT_LE(table.count, high);
        // Starting at 0 with a strict comparison makes the first bound at least 1 and gives every
        // row at least one draw.
        int32_t previous = 0;
        for (int32_t i = 0; i < table.count; ++i) {
            const ZONE_ROW &row = table.rows[i];
            EXPECT_GT(row.bound, previous) << "row " << i;
            previous = row.bound;
            EXPECT_GE(row.zone, 0);
            EXPECT_LE(row.zone, LAST_OUTFIELD_ZONE);
            // This depends on the numeric order of ZONE_GROUP: a group placed before ZG_SINGLE
            // escapes the foul check, one placed after it is held to it.
            if (group >= ZG_SINGLE) {
                EXPECT_FALSE(is_foul_hit_zone(row.zone)) << hit_zone_code(row.zone);
            }
            // Home runs land deep, but for the one "7LS" row the game gives.
            bool may_be_extra_deep = false;
            if (group == ZG_HOME_RUN && row.zone != hit_zone_of_code("7LS")) {
                EXPECT_GE(hit_zone_depth(row.zone, &may_be_extra_deep), BD_DEEP) << hit_zone_code(row.zone);
            }
        }
        // The last bound must close the range, so that each draw from 1 to ZONE_DRAW_SIZE falls in
        // some row.
        EXPECT_EQ(previous, ZONE_DRAW_SIZE);
        if (side == 1) {
            // Compares addresses, not contents: the sides must have arrays of their own, though
            // equal numbers in separate arrays would pass.
            EXPECT_NE(table.rows, ZONE_TABLES[group][0][type].rows);
        }
    });
}

TEST(BattedBallTables, RowsTheGameGivesStandUnchanged)
{
    for (const GIVEN_TABLE &given : given_tables()) {
        const ZONE_TABLE &table = ZONE_TABLES[given.group][given.side][given.type];
        SCOPED_TRACE("group " + std::to_string(given.group) + " side " + std::to_string(given.side));
        // Fatal, because the loop indexes the engine's rows by the length of the given list.
        ASSERT_EQ(table.count, static_cast<int32_t>(given.rows.size()));
        for (size_t i = 0; i < given.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].bound, given.rows[i].first);
            // Compares the text of the codes, as equal C strings may have different addresses.
            EXPECT_STREQ(hit_zone_code(table.rows[i].zone), given.rows[i].second);
        }
    }
}

TEST(BattedBallTables, SearchTakesTheWalksRowAndTheLastForTheExtraDraw)
{
    for (int group = 0; group < ZONE_GROUP_COUNT; ++group)
        for (int type = 0; type < BATTED_BALL_TYPE_COUNT; ++type) {
            const ZONE_TABLE &table = ZONE_TABLES[group][0][type];
            if (!table.rows)
                continue;
            // A stride of 97 samples the range, and its last draw is 99911 (1 + 1030 * 97). The
            // extra draw past the end is never reached here, which is why it has its own check
            // after the loop.
            for (int32_t draw = 1; draw <= ZONE_DRAW_SIZE + 1; draw += 97) {
                // The last row is the answer when no bound reaches the draw; otherwise the first
                // row whose bound is at least the draw replaces it.
                int32_t walked = table.rows[table.count - 1].zone;
                for (int32_t i = 0; i < table.count; ++i)
                    if (draw <= table.rows[i].bound) {
                        walked = table.rows[i].zone;
                        break;
                    }
                ASSERT_EQ(look_up_zone(table, draw), walked) << "draw " << draw;
            }
            EXPECT_EQ(look_up_zone(table, ZONE_DRAW_SIZE + 1), table.rows[table.count - 1].zone);
        }
}

// The index against the search at every draw a ball can take and past its
// ends: the engine's tables, and small ones that reach its edges (rows
// crowded into one bucket, a bound on a bucket's first draw, one row, a
// falling bound, no rows).
TEST(BattedBallTables, TheIndexedZoneIsTheSearchedZoneAtEveryDraw)
{
    const auto same_everywhere = [](const ZONE_TABLE &table, const ZONE_DRAW_INDEX &index) {
        for (int32_t draw = -3; draw <= ZONE_DRAW_SIZE + 4; ++draw)
            if (index.zone_of(draw) != look_up_zone(table, draw)) {
                // Reports the first difference and stops, since a broken index could otherwise
                // fail at each of some hundred thousand draws.
                ADD_FAILURE() << "draw " << draw << ": " << index.zone_of(draw) << " against "
                              << look_up_zone(table, draw);
                return;
            }
    };
    int tables = 0;
    for_each_zone_table([&](int group, int side, int type, const ZONE_TABLE &table) {
        tables += table.rows ? 1 : 0;
        same_everywhere(table, ZONE_DRAW_INDEX(table));
        // The loop above tests an index built on the spot; this tests the engine's own entry
        // point, where a mix-up of group, side or type would show.
        for (const int32_t draw : {1, 1024, 50000, ZONE_DRAW_SIZE, ZONE_DRAW_SIZE + 1})
            ASSERT_EQ(indexed_zone(static_cast<ZONE_GROUP>(group), side, type, draw),
                      look_up_zone(table, draw));
    });
    // Tables without rows also pass the comparison, so this makes sure that enough filled ones
    // were compared.
    EXPECT_GT(tables, 20);
    // Draws 1 to 3 belong to zone 11, 4 and 5 to zone 12, then 1023, 1024 and 1025 end three rows
    // on neighbouring draws.
    const ZONE_ROW crowded[] = {{3, 11}, {5, 12}, {1023, 13}, {1024, 14}, {1025, 15}, {2048, 16}, {99999, 17},
                                {100000, 18}};
    const ZONE_ROW one[] = {{100000, 40}};
    // A walk from the front would stop at zone 1 up to 90000 and at zone 4 from 90001, never
    // reaching the two rows between. The test asks only that the index agrees with look_up_zone,
    // whatever that returns.
    const ZONE_ROW falling[] = {{90000, 1}, {10000, 2}, {20000, 3}, {100000, 4}};
    // With a count of 3 the crowded rows end at 1023, so nearly the whole range lies past the last
    // bound.
    for (const ZONE_TABLE &table : {ZONE_TABLE{crowded, 8}, ZONE_TABLE{crowded, 3}, ZONE_TABLE{one, 1},
                                    ZONE_TABLE{falling, 4}, ZONE_TABLE{nullptr, 0}}) {
        SCOPED_TRACE(table.count);
        same_everywhere(table, ZONE_DRAW_INDEX(table));
    }
}

TEST(BattedBallTables, GroundBallSinglesKeepTheirMainShares)
{
    // A row's width divided by 1000 is its percentage, so 22.7 means 22700 draws. Only the first
    // row with the zone counts, and a missing zone gives 0, which fails the checks below.
    const auto share = [](int side, const char *code) {
        const ZONE_TABLE &table = ZONE_TABLES[ZG_SINGLE][side][BB_GROUNDBALL];
        int32_t previous = 0;
        for (int32_t i = 0; i < table.count; ++i) {
            if (table.rows[i].zone == hit_zone_of_code(code))
                return (table.rows[i].bound - previous) / 1000.0;
            previous = table.rows[i].bound;
        }
        return 0.0;
    };
    EXPECT_NEAR(share(0, "56D"), 22.7, 0.01);
    EXPECT_NEAR(share(0, "6MD"), 17.1, 0.01);
    EXPECT_NEAR(share(1, "34D"), 23.3, 0.01);
    EXPECT_NEAR(share(1, "4MD"), 16.3, 0.01);
}
