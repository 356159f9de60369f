// roster_age_test.cpp - the exact age of the active roster and disabled
// list, and the old core among its best players.
#include "ai/organization/roster_age.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/organization_league.h"

namespace {

class RosterAge : public OrganizationFixture {
protected:
    // Born on the given day of some year, aged `age`.
    PLAYER *aged(int16_t age, int month, int day, int16_t value = 50)
    {
        PLAYER *player = player_on(top, "Aged");
        player->age = age;
        player->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(1995), CALENDAR_DAY(day));
        player->values.overall_value = value;
        return player;
    }
};

TEST_F(RosterAge, TheAverageCountsThePartOfTheYearSinceTheBirthday)
{
    EXPECT_EQ(get_average_roster_age(top), 0.0);
    aged(30, 3, 10);   // his birthday is today, 10 March
    PLAYER *injured = aged(25, 3, 11);   // tomorrow: nearly a year since the last one
    remove_id(top->active_roster, injured->player_id);
    put(top->disabled_list, injured->player_id);
    put(top->disabled_list, 999999);   // names no player
    EXPECT_DOUBLE_EQ(get_average_roster_age(top), (30.0 + 25.0 + 364.0 / 365.0) / 2);
    EXPECT_EQ(top->players.count(), 2);
}

TEST_F(RosterAge, AnOldCoreIsThreeOfTheSevenBest)
{
    struct CASE {
        const char *what;
        std::vector<std::pair<int16_t, int16_t>> players;   // age, value
        bool old_core;
    };
    const CASE cases[] = {
        {"three old among five", {{34, 60}, {35, 40}, {36, 30}, {25, 70}, {24, 20}}, true},
        {"two old among five", {{34, 60}, {35, 40}, {33, 30}, {25, 70}, {24, 20}}, false},
        {"the old are not among the best seven",
         {{34, 10}, {35, 11}, {36, 12}, {25, 70}, {24, 71}, {26, 72}, {27, 73}, {28, 74}, {29, 75}, {30, 76}},
         false},
        {"equal values put the higher ids into the seven",
         {{25, 50}, {34, 50}, {35, 50}, {36, 50}, {25, 90}, {24, 91}, {26, 92}, {27, 93}}, true},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        for (int32_t &slot : top->active_roster)
            slot = 0;
        for (const auto &[age, value] : entry.players)
            aged(age, 1, 1, value);
        get_average_roster_age(top);
        EXPECT_EQ(has_old_core(top), entry.old_core);
    }
}

} // namespace
