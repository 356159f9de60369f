// id_change_table_test.cpp - new ids are found by kind, the first pair wins,
// and ids without a pair, of an unknown kind or 0 come back as they were.
#include "model/links/id_change_table.h"

#include <gtest/gtest.h>

TEST(IdChangeTable, LooksUpTheFirstPairOfTheKind)
{
    ID_CHANGE_TABLE table;
    EXPECT_TRUE(table.add(ID_KIND::PLAYER, 1, 7));
    EXPECT_TRUE(table.add(ID_KIND::PLAYER, 2, 7));   // a later pair for 7 is never reached
    EXPECT_TRUE(table.add(ID_KIND::TEAM, 3, 9));
    EXPECT_TRUE(table.add(ID_KIND::REGION, 4, 9));
    EXPECT_FALSE(table.add(7, 5, 9));
    EXPECT_FALSE(table.add(15, 5, 9));

    struct CASE {
        int32_t id;
        int kind;
        int32_t expected;
    };
    const CASE cases[] = {
        {7, 1, 1},    // first pair
        {9, 1, 9},    // no pair of that kind
        {9, 2, 3},
        {9, 14, 4},   // the last list
        {9, 7, 9},    // no kind 7
        {9, 0, 9},
        {9, 15, 9},
        {0, 2, 0},    // no record stays no record
        {-1, 2, -1},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(testing::Message() << "id " << test.id << " kind " << test.kind);
        EXPECT_EQ(get_changed_id(test.id, test.kind, &table), test.expected);
    }
    EXPECT_EQ(get_changed_id(9, ID_KIND::TEAM, nullptr), 9);

    table.clear();
    EXPECT_EQ(get_changed_id(7, ID_KIND::PLAYER, &table), 7);
}

TEST(IdChangeTable, EveryKeptKindHasItsOwnList)
{
    ID_CHANGE_TABLE table;
    for (int kind = 1; kind <= 14; ++kind)
        table.add(kind, 100 + kind, 50);
    for (int kind = 1; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(get_changed_id(50, kind, &table), kind == 7 ? 50 : 100 + kind);
    }
}
