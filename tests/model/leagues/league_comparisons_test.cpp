// league_comparisons_test.cpp - leagues by level, then by name as numbers.
#include "model/leagues/league_comparisons.h"

#include <gtest/gtest.h>

#include "model/leagues/league.h"
#include "platform/ptr_array.h"

namespace {

// Sorts three leagues held in a PTRARRAY with compare_leagues_by_level, once in each direction,
// and checks the resulting order by pointer identity.
TEST(LeagueComparisons, LevelThenTheLaterNameFirst)
{
    LEAGUE major;
    major.league_level = 1;
    major.name.set("Major");
    LEAGUE eastern;
    eastern.league_level = 2;
    eastern.name.set("Eastern");
    LEAGUE western;
    western.league_level = 2;
    western.name.set("Western");
    PTRARRAY list;
    for (LEAGUE *league : {&major, &eastern, &western})
        list.add(league);
    list.sort(compare_leagues_by_level, 0);
    EXPECT_EQ(list.get_as<LEAGUE>(0), &western);
    EXPECT_EQ(list.get_as<LEAGUE>(1), &eastern);
    EXPECT_EQ(list.get_as<LEAGUE>(2), &major);
    // The last argument turns both keys together: 0 gave level 2 before level 1 and Western before
    // Eastern, 1 gives the exact reverse.
    list.sort(compare_leagues_by_level, 1);
    EXPECT_EQ(list.get_as<LEAGUE>(0), &major);
    EXPECT_EQ(list.get_as<LEAGUE>(1), &eastern);
    EXPECT_EQ(compare_leagues_by_name(&eastern, &eastern, 0), 0);
}

}   // namespace
