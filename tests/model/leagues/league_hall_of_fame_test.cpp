// league_hall_of_fame_test.cpp - the Hall of Fame thresholds, strict at every
// edge, and the election that looks at a retired player only in the year
// his waiting period ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/recording_league.h"

namespace {

class HallOfFame : public RecordingLeagueFixture {
protected:
    HallOfFame()
    {
        league->hof_vorp = 0;   // the default thresholds otherwise
    }

    PLAYER &career(int at_bats, int hits, int wins, double earned_runs_per_nine)
    {
        PLAYER &player = add_player(EAST_TEAM, wins > 0 ? 1 : 3);
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = SEASON - 10;
        batting->team_id = EAST_TEAM;
        batting->league_id = LEAGUE_ID;
        batting->level_id = 1;
        batting->split_id = 1;
        batting->g = 150;
        batting->ab = static_cast<int16_t>(std::min(at_bats, 30000));
        batting->pa = batting->ab;
        batting->h = static_cast<int16_t>(hits);
        player.batting_lines.add(std::move(batting));
        if (wins > 0) {
            // Innings in whole thousands keep the figures exact.
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = SEASON - 10;
            pitching->team_id = EAST_TEAM;
            pitching->league_id = LEAGUE_ID;
            pitching->level_id = 1;
            pitching->split_id = 1;
            pitching->g = 100;
            pitching->ip = 900;
            pitching->er = static_cast<int16_t>(earned_runs_per_nine * 100);
            pitching->w = 0;
            player.pitching_lines.add(std::move(pitching));
            for (int w = wins; w > 0; w -= 100) {
                auto more = std::make_unique<BASIC_PITCHING_STATS>(*player.pitching_lines.get(0));
                more->ip = 0;
                more->er = 0;
                more->w = static_cast<int8_t>(std::min(w, 100));
                player.pitching_lines.add(std::move(more));
            }
        }
        return player;
    }
};

TEST_F(HallOfFame, EveryThresholdIsStrict)
{
    struct CASE {
        int at_bats;
        int hits;
        int wins;
        double era;
        bool worthy;
    } cases[] = {
        {12000, 3000, 0, 0, false},   // hits: 3000 fail
        {12000, 3001, 0, 0, true},    // 3001 pass
        {10000, 3000, 0, 0, false},   // .300 is not above .300
        {9000, 2001, 0, 0, false},    // .222
        {6000, 2001, 0, 0, true},     // .334 with more than 2000 hits
        {6000, 2000, 0, 0, false},    // .333 with 2000 hits
        {10, 0, 201, 3.99, true},     // ERA below 4.0 with more than 200 wins
        {10, 0, 201, 4.0, false},
        {10, 0, 200, 3.5, false},
        {10, 0, 251, 5.0, true},      // wins alone
    };
    for (const CASE &c : cases) {
        PLAYER &player = career(c.at_bats, c.hits, c.wins, c.era);
        EXPECT_EQ(league->is_hall_of_fame_worthy(&player), c.worthy)
            << c.at_bats << " " << c.hits << " " << c.wins << " " << c.era;
    }
}

TEST_F(HallOfFame, TheSortedStatisticsListAndTheLinesAgree)
{
    PLAYER &worthy = career(12000, 3001, 0, 0);
    PLAYER &elsewhere = career(12000, 3001, 0, 0);
    elsewhere.batting_lines.get(0)->league_id = LEAGUE_ID + 1;
    const bool by_lines[] = {league->is_hall_of_fame_worthy(&worthy), league->is_hall_of_fame_worthy(&elsewhere)};
    league->players_with_stats = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{worthy.player_id});
    EXPECT_EQ(league->is_hall_of_fame_worthy(&worthy), by_lines[0]);
    EXPECT_EQ(league->is_hall_of_fame_worthy(&elsewhere), by_lines[1]);
    EXPECT_TRUE(by_lines[0]);
    EXPECT_FALSE(by_lines[1]);
}

TEST_F(HallOfFame, TheElectionLooksAtAPlayerOnlyInTheYearHisWaitEnds)
{
    const int16_t year = static_cast<int16_t>(world().current_date.year);
    PLAYER &due = career(12000, 3001, 0, 0);
    PLAYER &early = career(12000, 3001, 0, 0);
    PLAYER &late = career(12000, 3001, 0, 0);
    PLAYER &unworthy = career(12000, 2500, 0, 0);
    for (PLAYER *p : {&due, &early, &late, &unworthy})
        p->retired = 1;
    due.retirement_year = static_cast<int16_t>(year - 5);
    unworthy.retirement_year = static_cast<int16_t>(year - 5);
    early.retirement_year = static_cast<int16_t>(year - 4);
    late.retirement_year = static_cast<int16_t>(year - 6);
    league->run_hall_of_fame_election();
    EXPECT_EQ(due.hall_of_fame, 1);
    EXPECT_EQ(due.inducted, year);
    for (PLAYER *p : {&early, &late, &unworthy})
        EXPECT_EQ(p->hall_of_fame, 0);

    // No waiting period, a child league or a feeder league inducts no one.
    for (int setting = 0; setting < 3; ++setting) {
        early.retirement_year = static_cast<int16_t>(year - 5);
        league->hof_waiting_years = setting == 0 ? 0 : 5;
        league->parent_league_id = setting == 1 ? 7 : 0;
        league->feeder_for_league_id = static_cast<int16_t>(setting == 2 ? 7 : 0);
        league->run_hall_of_fame_election();
        EXPECT_EQ(early.hall_of_fame, 0) << setting;
    }
}

} // namespace
