// reports_set_history_test.cpp - the history pages a run asks for: the
// seasons from the first archived one, the leaderboard switches, teams
// that left, and sub-leagues without divisions.
#include "reports/engine/reports_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "model/leagues/league_history.h"
#include "model/teams/team_history.h"
#include "reports/engine/report_keys.h"
#include "reports_set_fixture.h"

namespace {

using reports_set_fixture::ReportsSetFixture;
using reports_set_fixture::script;

// Only the history section of the first league, with every history key on.
class ReportsSetHistoryTest : public ReportsSetFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(set.load("web"));
        set_all_flags(set, 0);
        set.items.get(0)->flags[REPORTS_FLAG_HISTORY] = 1;
        set.add_images = 0;
        for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key)
            if (is_history_report_key(key))
                set.options->set_value(key, 1);
    }

    void run()
    {
        script() = {};
        ASSERT_TRUE(set.create_reports(nullptr, VOND_STRING("")));
    }
    template <typename MATCH> int32_t count(MATCH match) const
    {
        return static_cast<int32_t>(std::count_if(script().requests.begin(), script().requests.end(), match));
    }
    int32_t of_type(int32_t type) const
    {
        return count([&](const REPORT_PAGE_REQUEST &request) { return request.history_type == type; });
    }
    std::set<int32_t> years_of(int32_t key) const
    {
        std::set<int32_t> years;
        for (const REPORT_PAGE_REQUEST &request : script().requests)
            if (request.key == key)
                years.insert(request.year);
        return years;
    }
    int32_t team_pages(int32_t team_id) const
    {
        return count([&](const REPORT_PAGE_REQUEST &request) {
            return request.team_id == team_id && request.history_type == 76;
        });
    }

    REPORTS_SET set;
};

}   // namespace

TEST_F(ReportsSetHistoryTest, TheSeasonsRunFromTheFirstArchivedOneToThisOne)
{
    run();
    EXPECT_EQ(years_of(99), std::set<int32_t>{2031});
    EXPECT_EQ(of_type(77), 4);    // one season of each of the four teams
    EXPECT_EQ(of_type(64), 1);    // one sub-league

    for (int32_t year : {2029, 2027}) {
        auto season = std::make_unique<LEAGUE_HISTORY>();
        season->year = year;
        league.get_league(1)->histories.add(std::move(season));
    }
    run();
    EXPECT_EQ(years_of(99), (std::set<int32_t>{2027, 2028, 2029, 2030, 2031}));
    EXPECT_EQ(years_of(100), (std::set<int32_t>{2027, 2028, 2029, 2030, 2031}));
    EXPECT_EQ(of_type(77), 4 * 5);
    EXPECT_EQ(of_type(71), 5);    // the one division, each season
}

TEST_F(ReportsSetHistoryTest, TheLeaderboardSwitchesChooseCategoriesAndTeamBoards)
{
    run();
    // 11 player categories of 59 statistics each, season and career; the
    // teams' category is the one team leaderboards page of each sub league.
    EXPECT_EQ(of_type(55), 11 * 59);
    EXPECT_EQ(of_type(56), 11 * 59);
    EXPECT_EQ(of_type(54), 11);
    EXPECT_EQ(of_type(87), 1);
    EXPECT_EQ(count([](const REPORT_PAGE_REQUEST &request) {
                  return request.category == 1 && request.history_type != 87;
              }),
              0);
    EXPECT_EQ(of_type(58), 11);
    EXPECT_EQ(of_type(61), 26);

    // The teams' switch leaves the player categories as they are.
    set.options->set_value(REPORT_KEY_TEAM_LEADERBOARDS, 0);
    run();
    EXPECT_EQ(of_type(55), 11 * 59);
    EXPECT_EQ(of_type(87), 0);
    EXPECT_EQ(count([](const REPORT_PAGE_REQUEST &request) { return request.category == 1; }), 0);
}

TEST_F(ReportsSetHistoryTest, ATeamThatLeftKeepsItsHistoryPagesAndADeletedOneWithoutHistoryHasNone)
{
    TEAM *moved = league.get_team(3);
    moved->league_id = 2;
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = 2030;
    season->league_id = 1;
    moved->history.add(std::move(season));
    league.get_team(4)->deleted = 1;
    league.get_team(4)->history.clear();
    run();
    EXPECT_EQ(team_pages(3), 1);
    EXPECT_EQ(team_pages(4), 0);
    EXPECT_EQ(team_pages(5), 0);   // a farm team of the other league
    EXPECT_EQ(team_pages(1), 1);
}

TEST_F(ReportsSetHistoryTest, ASubLeagueWithoutDivisionsHasNoDivisionPages)
{
    league.get_league(1)->sub_leagues.get(0)->divisions.clear();
    run();
    EXPECT_EQ(of_type(71), 0);
    EXPECT_EQ(of_type(64), 1);
    EXPECT_EQ(of_type(72), 1);
}

TEST_F(ReportsSetHistoryTest, TheHistoryFlagOffWritesNoHistory)
{
    set.items.get(0)->flags[REPORTS_FLAG_HISTORY] = 0;
    run();
    EXPECT_EQ(count([](const REPORT_PAGE_REQUEST &request) { return request.history_type >= 0; }), 0);
    EXPECT_TRUE(years_of(99).empty());
}
