// schedule_key_test.cpp - the structure key of a league's schedule files in
// its four forms, for the whole league and for one sub league.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sub leagues of divisions with the given team counts.
void build(LEAGUE *league, const std::vector<std::vector<int>> &sub_leagues)
{
    int32_t next_id = 1;
    for (const std::vector<int> &divisions : sub_leagues) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        for (int teams : divisions) {
            auto division = std::make_unique<DIVISION>();
            for (int t = 0; t < teams; ++t)
                division->add_team_id(next_id++);
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
}

TEST(ScheduleKey, FormsOfTheKey)
{
    LEAGUE league;
    league.rules_schedule_inter_league = 1;
    league.rules_schedule_balanced = 0;
    league.rules_schedule_games_per_team = 162;
    build(&league, {{5, 5, 5}, {5, 5, 5}});
    const struct {
        int32_t sub_league;
        bool separators, per_division;
        const char *key;
    } cases[] = {
        {-1, false, false, "ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5"},
        {-1, true, false, "ILY_BGN_G162_SL1_D3_T5_T5_T5_SL2_D3_T5_T5_T5"},
        {-1, false, true, "ILY_BGN_G162_SL1D1T5D2T5D3T5SL2D1T5D2T5D3T5"},
        {-1, true, true, "ILY_BGN_G162_SL1_D1_T5_D2_T5_D3_T5_SL2_D1_T5_D2_T5_D3_T5"},
        {1, false, false, "ILY_BGN_G162_SL2D3T5T5T5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(league.get_schedule_key(c.sub_league, c.separators, c.per_division).c_str(), c.key);
    }

    // Balanced: one sub league, or one of several, is named by its teams.
    league.rules_schedule_inter_league = 0;
    league.rules_schedule_balanced = 1;
    EXPECT_STREQ(league.get_schedule_key(1, true, false).c_str(), "ILN_BGY_G162_T15");
    EXPECT_STREQ(league.get_schedule_key(-1, false, false).c_str(), "ILN_BGY_G162_SL1D3T5T5T5SL2D3T5T5T5");
    LEAGUE single;
    single.rules_schedule_balanced = 1;
    single.rules_schedule_games_per_team = 140;
    build(&single, {{8, 8}});
    EXPECT_STREQ(single.get_schedule_key(-1, false, false).c_str(), "ILN_BGY_G140_T16");
    EXPECT_STREQ(single.get_schedule_key(7, true, true).c_str(), "ILN_BGY_G140_T16");
}

} // namespace
