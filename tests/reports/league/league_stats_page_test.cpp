// league_stats_page_test.cpp - the statistics page: the leaders of each
// box with ties in bold, the innings text, the team tables in their orders
// with their totals and averages, a sub league without teams and a league
// without sub leagues.
#include "reports/league/league_stats_page.h"

#include <gtest/gtest.h>

#include <string>

#include "league_pages_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"

namespace {

// Checks the league statistics page: leader boxes, team tables and the two places for sub leagues.
// The constructor writes templates that print the tokens under test and then wipes the players'
// figures that would compete with the scripted ones. Each test sets season lines or team totals,
// and page() writes the page and returns its text. Wiping has to come before scripting, since the
// batting lines are reused and not replaced.
class LeagueStatsPageTest : public LeaguePagesFixture {
protected:
    LeagueStatsPageTest()
    {
        // The <0> and <1> marks frame the two sub league places, so a test can tell an empty place
        // from a filled one.
        show_tokens("league_stats_page.tpl", {"TITLE_UPPER"}, "\n<0>[%SUB_LEAGUE_0]</0><1>[%SUB_LEAGUE_1]</1>");
        report_templates::write_template_file("league_stats_sub_league.tpl",
                                              "[%BATTING_LEADERS][%PITCHING_LEADERS][%BATTING_STATS][%PITCHING_STATS]");
        report_templates::write_template_file("league_leaders_line.tpl", "[%Box1][%Box2][%Box3][%Box4]\n");
        std::string box = "<box [%Title]:";
        // Each of the five rows prints as value/class/link class, so an unused row shows as bare
        // slashes.
        for (int n = 1; n <= 5; ++n) {
            const std::string i = std::to_string(n);
            box += " [%Value" + i + "]/[%CLASS" + i + "]/[%LINKCLASS" + i + "]";
        }
        report_templates::write_template_file("league_leaders_box.tpl", box + ">");
        show_tokens("league_batting_stats_line.tpl", {"Team_Name", "R", "CLASS"}, "\n");
        show_tokens("league_pitching_stats_line.tpl", {"Team_Name", "R", "IP"}, "\n");
        show_tokens("league_batting_stats_table_end.tpl", {"TotalR", "AvgR", "AvgG"}, "\n");
        show_tokens("league_pitching_stats_table_end.tpl", {"TotalIP", "AvgIP"}, "\n");
        // Only the scripted season lines count.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER &player = *league.get_player(id);
            for (int32_t i = 0; i < player.batting_lines.count(); ++i) {
                BASIC_BATTING_STATS &line = *player.batting_lines.get(i);
                // Batting lines are zeroed but kept, because season_batting looks them up again.
                // Pitching lines are removed outright, and a test that needs one adds its own.
                line.pa = line.ab = line.h = line.g = 0;
                line.hr = 0;
            }
            player.pitching_lines.clear();
        }
    }

    // The player's season line in the league with a team.
    BASIC_BATTING_STATS &season_batting(int32_t player_id)
    {
        PLAYER &player = *league.get_player(player_id);
        // Takes the first line of the season year, and only for a player who is on a team.
        for (int32_t i = 0; i < player.batting_lines.count(); ++i)
            if (player.batting_lines.get(i)->year == league_fixture::SEASON_YEAR && player.team_id > 0)
                return *player.batting_lines.get(i);
        ADD_FAILURE() << "no season line of player " << player_id;
        // ADD_FAILURE marks the test as failed but doesn't leave the method, so some line must
        // still be returned. This needs a player with at least one batting line.
        return *player.batting_lines.get(0);
    }

    std::string page()
    {
        // Writes the page afresh on each call, so a test may change the league and call again.
        // EXPECT is used because a fatal ASSERT can't stand in a method that returns a value.
        EXPECT_EQ(make_league_stats_page(1), "league_1_stats.html");
        return league_page("league_1_stats.html");
    }
};

}   // namespace

TEST_F(LeagueStatsPageTest, LeadersWithTheSameTextAreBoldAndTheNextRowIsNot)
{
    // .300 three ways (one only beyond the third decimal), then .290.
    const struct {
        // 120/400 and 300/1000 are exactly .300, and 300/999 is .3003, which prints the same.
        // 116/400 is .290 and breaks the tie.
        int32_t player;
        int16_t ab, h;
    } lines[] = {{1, 400, 120}, {2, 1000, 300}, {3, 999, 300}, {4, 400, 116}};
    for (const auto &[player, ab, h] : lines) {
        BASIC_BATTING_STATS &line = season_batting(player);
        line.ab = ab;
        line.pa = static_cast<int16_t>(ab + 10);
        line.h = h;
        line.g = 100;
    }
    const std::string text = page();
    // Ties go by the printed text, so all three .300 rows are bold in both class and link class.
    // The .290 row has no class and its link class is a1. The fifth row has no player and no
    // value.
    EXPECT_NE(text.find("<box Batting AVG: .300/bold/bold .300/bold/bold .300/bold/bold .290//a1 //>"),
              std::string::npos)
        << text;
    EXPECT_EQ(count_of(text, "<box "), 25 + 26);
    EXPECT_NE(text.find("TITLE_UPPER=LEAGUE STATS PAGE FOR "), std::string::npos);
}

TEST_F(LeagueStatsPageTest, InningsShowTheirThirdsAndTeamTablesGoByRunsScoredAndAllowed)
{
    PLAYER &pitcher = *league.get_player(1);
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = static_cast<int16_t>(league_fixture::SEASON_YEAR);
    line->team_id = pitcher.team_id;
    line->league_id = 1;
    line->level_id = 1;
    line->ip = 200;
    // The digit after the point counts thirds: 200 innings and two outs print as 200.2.
    line->ipf = 2;
    line->g = 30;
    line->bf = 800;
    line->ab = 700;
    pitcher.pitching_lines.add(std::move(line));
    // By runs scored, most first, the order is Easton, Millbrook, Stonefield, Harbourton. By runs
    // allowed, fewest first, Millbrook leads and Harbourton is last. The two orders differ, so a
    // table sorted by the wrong figure shows.
    const int runs[][2] = {{300, 500}, {450, 350}, {400, 300}, {350, 420}};   // scored, allowed
    for (int32_t id = 1; id <= 4; ++id) {
        TEAM &team = *league.get_team(id);
        team.season_stats.batting.r = runs[id - 1][0];
        team.season_stats.batting.g = 81;
        team.season_stats.pitching.r = runs[id - 1][1];
        team.season_stats.pitching.ip = 700 + id;
        team.season_stats.pitching.ipf = 1;
    }
    const std::string text = page();
    EXPECT_NE(text.find("<box Innings Pitched: 200.2/bold/bold"), std::string::npos) << text;
    const size_t easton = text.find("Team_Name=Easton;R=450;CLASS=g;");
    const size_t millbrook = text.find("Team_Name=Millbrook;R=400;CLASS=;");
    const size_t stonefield = text.find("Team_Name=Stonefield;R=350;CLASS=g;");
    const size_t harbourton = text.find("Team_Name=Harbourton;R=300;CLASS=;");
    EXPECT_TRUE(easton < millbrook && millbrook < stonefield && stonefield < harbourton) << text;
    // 300 + 450 + 400 + 350 makes 1500, or 375 for each of the four teams.
    EXPECT_NE(text.find("TotalR=1500;AvgR=375;AvgG=81;"), std::string::npos);
    const size_t fewest = text.find("Team_Name=Millbrook;R=300;");
    const size_t most = text.find("Team_Name=Harbourton;R=500;");
    // 703 is the rounded average: 2811 1/3 innings over four teams is 702.83.
    EXPECT_LT(fewest, most);
    // 2810 whole innings and four thirds: 2811.1 in all, 703 a team.
    EXPECT_NE(text.find("TotalIP=2811.1;AvgIP=703;"), std::string::npos) << text;
}

TEST_F(LeagueStatsPageTest, ASubLeagueWithoutTeamsAveragesZeroAndALeagueWithoutSubLeaguesHasOnlyTheFrame)
{
    auto empty = std::make_unique<SUB_LEAGUE>();
    empty->name.set("Empty");
    // The added sub league comes second and so fills the <1> place, while the fixture's own stays
    // in <0>.
    fixture_league().sub_leagues.add(std::move(empty));
    std::string text = page();
    // Cut at <1>, so that figures of the first sub league can't satisfy the checks.
    const std::string second = text.substr(text.find("<1>"));
    // With no teams there is nothing to divide by, and the averages must come out as plain zeros.
    EXPECT_NE(second.find("TotalR=0;AvgR=0;AvgG=0;"), std::string::npos) << second;
    EXPECT_NE(second.find("TotalIP=0.0;AvgIP=0;"), std::string::npos);
    // With the list empty the page is still written, and both places stay blank.
    fixture_league().sub_leagues.clear();
    text = page();
    EXPECT_NE(text.find("<0></0><1></1>"), std::string::npos) << text;
}
