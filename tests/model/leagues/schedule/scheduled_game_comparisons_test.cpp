// scheduled_game_comparisons_test.cpp - games order by date and start time;
// a game without a valid date stays behind the dated ones.
#include "model/leagues/schedule/scheduled_game_comparisons.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "platform/ptr_array.h"

namespace {

TEST(ScheduledGameOrder, LaterFirstAndUndatedGamesLastEitherWay)
{
    struct DATE {
        uint8_t day;
        uint8_t month;
        uint16_t year;
        uint16_t time;
    };
    // Games 0 to 5: two on one day, one the day before, month 13, the 31st
    // of June, and a game without a year.
    const DATE dates[] = {{10, 7, 2008, 1905}, {10, 7, 2008, 1305}, {10, 13, 2008, 1905},
                          {9, 7, 2008, 1905},  {31, 6, 2008, 1905}, {10, 7, 0, 1905}};
    std::vector<SCHEDULED_GAME> games(std::size(dates));
    PTRARRAY list;
    for (size_t i = 0; i < games.size(); ++i) {
        games[i].game_id = static_cast<int32_t>(i);
        games[i].day = dates[i].day;
        games[i].month = dates[i].month;
        games[i].year = dates[i].year;
        games[i].time = dates[i].time;
    }
    auto sorted = [&](intptr_t flag, const std::vector<int> &input) {
        list.clear();
        for (int i : input)
            list.add(&games[i]);
        list.sort(compare_scheduled_games_by_time, flag);
        std::vector<int> ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<SCHEDULED_GAME>(i)->game_id);
        return ids;
    };
    // The undated games keep their own order behind the others, in every
    // input order, so none of them splits the dated games.
    EXPECT_EQ(sorted(0, {0, 1, 2, 3, 4, 5}), (std::vector<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(sorted(1, {0, 1, 2, 3, 4, 5}), (std::vector<int>{3, 1, 0, 2, 4, 5}));
    EXPECT_EQ(sorted(0, {2, 3, 4, 1, 5, 0}), (std::vector<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(sorted(1, {5, 3, 2, 0, 4, 1}), (std::vector<int>{3, 1, 0, 5, 2, 4}));
}

}   // namespace
