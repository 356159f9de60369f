// league_financial_report_test.cpp - the league financial report: every
// box ranks every team, attendance with commas, the 25 best-paid players,
// the team statements in name order.
#include "reports/league/league_financial_report.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league.h"
#include "team_stats_page_fixture.h"

namespace {

// Makes the financial report of league 1 from tiny templates and compares the text exactly, so a
// change in the shipped markup cannot break these tests. The constructor overwrites each template
// with one that prints its tokens between marks. report() then writes the page and reads it back,
// and the tests cut a box out with block() and split it with rows_of(). The templates must be in
// place before report() runs, which the constructor ensures for each test.
class LeagueFinancialReportTest : public TeamStatsPageFixture {
protected:
    LeagueFinancialReportTest()
    {
        // Only boxes 1, 2 and 6 have a place here. The closing mark of the player list matters
        // too: the ranking test takes everything after it as the team statements.
        report_templates::write_template_file("league_financial_report_start.tpl",
                                              "[%TITLE]|<1>[%BOX1]</1><2>[%BOX2]</2><6>[%BOX6]</6><P>[%PLAYERS]</P>");
        report_templates::write_template_file("league_financial_report_box_start.tpl", "[%TITLE]:");
        report_templates::write_template_file("league_financial_report_box_line.tpl",
                                              "([%CLASS]|[%RANK]|[%TEAM_ID]|[%VALUE])");
        report_templates::write_template_file("league_financial_report_box_end.tpl", ".");
        report_templates::write_template_file("league_financial_report_players_start.tpl", "");
        report_templates::write_template_file("league_financial_report_players_line.tpl",
                                              "([%CLASS]|[%RANK]|[%VALUE])");
        report_templates::write_template_file("league_financial_report_players_end.tpl", "");
        report_templates::write_template_file("league_financial_report_team.tpl", "{[%Team_ID]:[%CONTENT]}");
        report_templates::write_template_file("team_financial_report_content.tpl", "[%TEAM_NAME]");
        report_templates::write_template_file("league_financial_report_end.tpl", "|end");
    }

    std::string report()
    {
        // An EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns
        // a value.
        const std::string name = make_league_financial_report(1);
        EXPECT_EQ(name, "league_1_financial_report.html");
        return file_text(league.html_leagues_folder->native_path(name.c_str()));
    }
};

}   // namespace

TEST_F(LeagueFinancialReportTest, BoxesRankEveryTeamAndStatementsFollowInNameOrder)
{
    // Attendance and budget give different orders, so a box ranked by the wrong field shows.
    // Attendance ranks the teams 1, 4, 3, 2; the budget, 1000 times the id, ranks them 4, 3, 2, 1.
    // The array must have an entry for each team id.
    const int32_t attendance[] = {1234567, 20, 300, 4000};
    for (int32_t id = 1; id <= league_fixture::TEAM_COUNT; ++id) {
        league.get_team(id)->finances.attendance = attendance[id - 1];
        league.get_team(id)->finances.budget = 1000 * id;
    }
    const std::string page = report();
    // rfind with position 0 can match only at the start, so this is a starts-with check.
    EXPECT_EQ(page.rfind("League Financial Report for Fixture League|", 0), 0u);
    // The class "g" stands on the odd ranks only.
    EXPECT_EQ(block(page, "2"), "Attendance:(g|1|1|1,234,567)(|2|4|4,000)(g|3|3|300)(|4|2|20).");
    EXPECT_EQ(block(page, "6"), "Current Budget:(g|1|4|$4,000)(|2|3|$3,000)(g|3|2|$2,000)(|4|1|$1,000).");
    EXPECT_EQ(rows_of(block(page, "1")).size(), 4u);
    // Easton, Harbourton, Millbrook, Stonefield.
    EXPECT_EQ(page.substr(page.find("</P>") + 4), "{2:Easton Pilots}{1:Harbourton Gulls}{3:Millbrook Otters}"
                                                  "{4:Stonefield Rams}|end");
}

TEST_F(LeagueFinancialReportTest, TwentyFivePlayersAtMostTheBestPaidFirst)
{
    // With the fixture's players out of the league the list is empty, so the rows checked later
    // come only from players added here.
    for (PLAYER *player : league.active_players)
        player->league_id = 0;
    std::string page = report();
    EXPECT_EQ(block(page, "P"), "");
    // Salaries run from $1,000 to $30,000 in rising order, against the order wanted on the page.
    // The best 25 end at 30 - 25 + 1 = 6, hence $6,000 in the last row.
    for (int i = 0; i < 30; ++i) {
        PLAYER &player = add_player("Pay", "Roll", 5);
        player.contract.years = 1;
        player.contract.salary[0] = 1000 * (i + 1);
    }
    add_player("No", "Contract", 5);
    page = report();
    const auto rows = rows_of(block(page, "P"));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.front(), "g|1|$30,000");
    EXPECT_EQ(rows[1], "|2|$29,000");
    EXPECT_EQ(rows.back(), "g|25|$6,000");
}
