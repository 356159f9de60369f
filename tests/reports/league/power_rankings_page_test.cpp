// power_rankings_page_test.cpp - the power rankings page: the order of equal
// points, the ranks against last week and their tendency marks, the weekly
// flag, an unknown league, and the Monday of the day step that writes the
// page and sends the news with the same marks.
#include "reports/league/power_rankings_page.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "league_pages_fixture.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/teams/team.h"
#include "news/composers/power_rankings.h"

namespace {

// Starts all four teams level, with no streak, no winning percentage and no rank from last week,
// so each test sets only the values that should move a team.
class PowerRankingsPageTest : public LeaguePagesFixture {
protected:
    PowerRankingsPageTest()
    {
        show_tokens("league_team_power_rankings_line.tpl", {"RankLastWeek", "Team_Name", "Points", "Tendency"}, "\n");
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM &team = *league.get_team(id);
            team.streak = 0;
            team.pct = 0;
            team.power_ranking_last_week = 0;
        }
    }
    // Both day links are global, so lambdas installed by one test would otherwise still be called
    // in the next.
    ~PowerRankingsPageTest() override
    {
        reset_reports_day_link();
        news_day_link = NEWS_DAY_LINK{};
    }

    // The file name is the same with and without the weekly flag; only what happens to the stored
    // ranks differs.
    std::string page(bool weekly)
    {
        EXPECT_EQ(make_team_power_rankings_page(1, weekly), "league_1_team_power_rankings_page.html");
        return league_page("league_1_team_power_rankings_page.html");
    }

    // The tendency marks of the page's lines, in order.
    static std::vector<std::string> tendencies(const std::string &page)
    {
        std::vector<std::string> marks;
        // Captures all up to the semicolon, so a blank mark comes out as a single space and is
        // still counted. The expression is a named local because the iterators keep a pointer to
        // it.
        const std::regex mark("Tendency=([^;]*);");
        for (auto it = std::sregex_iterator(page.begin(), page.end(), mark); it != std::sregex_iterator(); ++it)
            marks.push_back((*it)[1]);
        return marks;
    }
};

}   // namespace

TEST_F(PowerRankingsPageTest, EqualPointsPutTheHigherIdFirstAndMovesShowTheirRanksAndMarks)
{
    std::string text = page(false);
    // A last-week rank of 0 means there is none: the page shows a dash in the brackets and a blank
    // mark. With all points equal the order is by id downwards, from Stonefield (4) to Harbourton
    // (1).
    EXPECT_NE(text.find("RankLastWeek=1st  (-);Team_Name=Stonefield;Points=0;Tendency= ;\n"
                        "RankLastWeek=2nd  (-);Team_Name=Millbrook;Points=0;Tendency= ;\n"
                        "RankLastWeek=3rd  (-);Team_Name=Easton;Points=0;Tendency= ;\n"
                        "RankLastWeek=4th  (-);Team_Name=Harbourton;Points=0;Tendency= ;\n"),
              std::string::npos)
        << text;
    // Harbourton from 4th to 1st, Stonefield from 1st to 4th, Easton from 2nd to 3rd.
    const struct {
        int32_t id;
        double pct;
        int16_t last_week;
    } teams[] = {{1, .700, 4}, {2, .400, 2}, {3, .500, 3}, {4, .300, 1}};
    for (const auto &[id, pct, last_week] : teams) {
        league.get_team(id)->pct = pct;
        league.get_team(id)->power_ranking_last_week = last_week;
    }
    text = page(false);
    // With no streak the points here are 180 times the percentage: .700 gives 126, .500 gives 90,
    // .400 gives 72 and .300 gives 54. A climb of three places earns the double mark, while
    // Millbrook's climb of one earns a single plus.
    EXPECT_NE(text.find("RankLastWeek=1st  (4th);Team_Name=Harbourton;Points=126;Tendency=++;"), std::string::npos)
        << text;
    EXPECT_NE(text.find("RankLastWeek=2nd  (3rd);Team_Name=Millbrook;Points=90;Tendency=+;"), std::string::npos);
    EXPECT_NE(text.find("RankLastWeek=3rd  (2nd);Team_Name=Easton;Points=72;Tendency=-;"), std::string::npos);
    EXPECT_NE(text.find("RankLastWeek=4th  (1st);Team_Name=Stonefield;Points=54;Tendency=--;"), std::string::npos);
    // Without the flag nothing is stored: the same page again.
    EXPECT_EQ(page(false), text);
    EXPECT_EQ(league.get_team(1)->power_ranking_last_week, 4);
    // The weekly run stores the ranks; the next page shows no move at all.
    page(true);
    EXPECT_EQ(league.get_team(1)->power_ranking_last_week, 1);
    // Each team now stands where it stood last week, which gives an o. That differs from the blank
    // mark of a team without an earlier rank.
    EXPECT_EQ(tendencies(page(false)), (std::vector<std::string>{"o", "o", "o", "o"}));
}

TEST_F(PowerRankingsPageTest, AnUnknownLeagueChangesNoTeam)
{
    // The rank and the mark are set to values that a run would overwrite, so a change to either
    // one shows.
    league.get_team(2)->power_ranking_last_week = 3;
    league.get_team(2)->power_ranking_tendency.set("x");
    // The file name comes back even though the league does not exist and no file is written, so a
    // returned name does not prove that there is a page.
    EXPECT_EQ(make_team_power_rankings_page(9, true), "league_9_team_power_rankings_page.html");
    EXPECT_FALSE(has_league_page("league_9_team_power_rankings_page.html"));
    EXPECT_EQ(league.get_team(2)->power_ranking_last_week, 3);
    EXPECT_STREQ(league.get_team(2)->power_ranking_tendency.c_str(), "x");
}

TEST_F(PowerRankingsPageTest, TheMondayStepWritesThePageAndSendsTheNewsWithItsMarks)
{
    REPORTS_DAY_LINK day{};
    // The wrapper drops the file name that the page writer returns. It captures nothing, so it can
    // be stored as a plain function pointer.
    day.make_team_power_rankings_page = [](int32_t league_id, bool weekly) {
        make_team_power_rankings_page(league_id, weekly);
    };
    install_reports_day_link(&day);
    news_day_link.send_power_rankings_message = [](LEAGUE *rated) { send_power_rankings_message(rated); };
    fixture_league().league_state = LEAGUE_STATE_REGULAR_SEASON;
    const double pcts[] = {.550, .450, .600, .500};
    for (int32_t id = 1; id <= 4; ++id) {
        league.get_team(id)->pct = pcts[id - 1];
        league.get_team(id)->power_ranking_last_week = static_cast<int16_t>(id);
    }
    // The count before the step is also the index of the message the step adds, which is how it is
    // fetched below.
    const int32_t messages = league.messages.count();
    league.world->update_power_rankings();

    const std::string text = league_page("league_1_team_power_rankings_page.html");
    const std::vector<std::string> page_marks = tendencies(text);
    // By percentage the order is teams 3, 1, 4, 2, against last week's ranks 3, 1, 4, 2. Team 3
    // climbs two places and team 2 drops two, yet both get a single mark, so two places are not
    // enough for a double one.
    EXPECT_EQ(page_marks, (std::vector<std::string>{"+", "-", "+", "-"})) << text;
    ASSERT_EQ(league.messages.count(), messages + 1);
    VOND_STRING subject, body;
    league.messages.get(messages)->get_subject(&subject);
    league.messages.get(messages)->get_body(&body);
    EXPECT_STREQ(subject.c_str(), "Weekly Team Power Rankings");
    std::vector<std::string> news_marks;
    const std::string news = body.c_str();
    // Each news line ends with the points and the mark in brackets. The points are skipped and the
    // mark is captured, to be compared with the page's marks in the same order.
    const std::regex mark(R"(\([-0-9.]+, ([^)]*)\)\n)");
    for (auto it = std::sregex_iterator(news.begin(), news.end(), mark); it != std::sregex_iterator(); ++it)
        news_marks.push_back((*it)[1]);
    EXPECT_EQ(news_marks, page_marks) << news;
    // Team 3 went in with rank 3 and leads now, so the stored 1 shows that the step ran the page
    // with the weekly flag.
    EXPECT_EQ(league.get_team(3)->power_ranking_last_week, 1);
}
