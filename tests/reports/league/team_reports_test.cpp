// team_reports_test.cpp - the team batting, pitching and fielding reports
// (standings order, a missing team, the fielding values, the totals lines)
// and the injuries report's tables and texts.
#include "reports/league/team_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "league_pages_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "utilities/date_text.h"

namespace {

// Checks the league-wide team reports and the injuries report as plain text. The constructor
// writes templates that print each token as NAME=value, and gives four teams records and
// statistics derived from their ids, so that rows and totals can be worked out by hand. A test
// changes what it needs, calls report() with one of the writers and searches the returned page for
// the expected run of lines.
class TeamReportsTest : public LeaguePagesFixture {
protected:
    TeamReportsTest()
    {
        // The three reports name their templates alike apart from the kind, so the shared pieces
        // are written in one loop. The division lines differ in their columns and follow one by
        // one.
        for (const char *kind : {"batting", "pitching", "fielding"}) {
            const std::string prefix = std::string("league_") + kind + "_report";
            show_tokens((prefix + ".tpl").c_str(), {"TITLE"}, "\n[%CONTENT]");
            show_tokens((prefix + "_division_header.tpl").c_str(), {"TITLE", "ROW_TITLE"}, "\n");
            report_templates::write_template_file((prefix + "_division_footer.tpl").c_str(), "<end>\n");
        }
        show_tokens("league_batting_report_division_line.tpl", {"LINE", "ROW_TITLE", "TEAM_NAME", "W", "GB", "HR"},
                    "\n");
        show_tokens("league_pitching_report_division_line.tpl", {"LINE", "TEAM_NAME", "IP", "ERA"}, "\n");
        show_tokens("league_fielding_report_division_line.tpl", {"LINE", "TEAM_NAME", "PO", "DEF", "ZR"}, "\n");
        // Millbrook leads; the other three are ten games behind at .500.
        const int records[4][2] = {{10, 10}, {20, 20}, {30, 10}, {20, 20}};
        // Games behind is half the sum of the differences in wins and losses. For team 1 against
        // 30-10 that is (20 + 0) / 2 = 10, for a 20-20 team (10 + 10) / 2 = 10, so three teams
        // share the same figure with different win totals.
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM &team = *league.get_team(id);
            team.w = static_cast<int16_t>(records[id - 1][0]);
            team.l = static_cast<int16_t>(records[id - 1][1]);
            team.g = static_cast<int16_t>(team.w + team.l);
            team.season_stats.batting.hr = 10 * id;
            team.season_stats.fielding.po = 100 * id;
            team.season_stats.pitching.ip = 300 + id;
            team.season_stats.pitching.ipf = 1;
        }
    }
    // Takes the writer as a function pointer, runs it for league 1 and reads the page under the
    // expected name, which is checked against the name the writer returns.
    std::string report(std::string (*writer)(int32_t), const char *name)
    {
        EXPECT_EQ(writer(1), name);
        return league_page(name);
    }
};

}   // namespace

TEST(TeamReportValues, ZoneRatingsShowTheirSignAndOneDecimal)
{
    // A plus sign appears above zero but not at zero itself; 1.26 is rounded to one decimal.
    for (const auto &[rating, text] : {std::pair{1.26, "+1.3"}, std::pair{-1.0, "-1.0"}, std::pair{0.0, "0.0"}})
        EXPECT_EQ(zone_rating_text(rating), text) << rating;
}

TEST_F(TeamReportsTest, DivisionsGoInStandingsOrderSkippingMissingTeamsAndEndInTheTotals)
{
    // The division now names five teams, four of which exist. The missing one must leave no row
    // and must not disturb the alternation of LINE, which runs 1, 2, 1, 2 and starts again at 1
    // for the totals.
    fixture_league().get_division(0, 0)->add_team_id(99);   // no such team
    // In the totals row wins and games behind are left blank, while home runs add up: 10 + 20 + 30
    // + 40 = 100. Here the word TOTALS goes into the row title, but in the pitching report into
    // the team name.
    const std::string text = report(make_league_batting_report, "league_1_batting_report.html");
    EXPECT_NE(text.find("TITLE=Only Central Batting;ROW_TITLE=Team;\n"
                        "LINE=1;ROW_TITLE=;TEAM_NAME=Millbrook Otters;W=30;GB=-;HR=30;\n"
                        "LINE=2;ROW_TITLE=;TEAM_NAME=Stonefield Rams;W=20;GB=10;HR=40;\n"
                        "LINE=1;ROW_TITLE=;TEAM_NAME=Easton Pilots;W=20;GB=10;HR=20;\n"
                        "LINE=2;ROW_TITLE=;TEAM_NAME=Harbourton Gulls;W=10;GB=10;HR=10;\n<end>\n"
                        "TITLE=Only Totals;ROW_TITLE=;\n"
                        "LINE=1;ROW_TITLE=TOTALS;TEAM_NAME=;W=;GB=;HR=100;\n<end>\n"),
              std::string::npos)
        << text;
    const std::string pitching = report(make_league_pitching_report, "league_1_pitching_report.html");
    EXPECT_NE(pitching.find("TITLE=Only Central Pitching;"), std::string::npos) << pitching;
    EXPECT_NE(pitching.find("LINE=1;TEAM_NAME=Millbrook Otters;IP=303.1;ERA=0.00;"), std::string::npos);
    // The full innings add up to 301 + 302 + 303 + 304 = 1210. The four single thirds make one
    // more inning and leave one third, which gives 1211.1.
    EXPECT_NE(pitching.find("LINE=1;TEAM_NAME=TOTALS;IP=1211.1;"), std::string::npos) << "thirds carried";
}

TEST_F(TeamReportsTest, FieldingShowsDefensiveEfficiencyOnlyWithBallsInPlayAndNoneOnTheTotals)
{
    PITCHING_STATS &pitching = league.get_team(3)->season_stats.pitching;
    // Of 100 batters faced, 20 strikeouts and 10 walks leave 70 balls in play. The 25 hits and the
    // 3 reached on error count against the defense, so 1 - 28 / 70 = .600.
    pitching.bf = 100;
    pitching.k = 20;
    pitching.bb = 10;
    pitching.ha = 25;
    league.get_team(3)->season_stats.fielding.roe = 3;
    const std::string text = report(make_league_fielding_report, "league_1_fielding_report.html");
    // 1 - (3 + 25) / 70.
    EXPECT_NE(text.find("LINE=1;TEAM_NAME=Millbrook Otters;PO=300;DEF=.600;ZR="), std::string::npos) << text;
    // Easton has faced no batters, so there are no balls in play to divide by and the value prints
    // as .000.
    EXPECT_NE(text.find("TEAM_NAME=Easton Pilots;PO=200;DEF=.000;ZR="), std::string::npos);
    // Putouts are summed over the four teams, 100 + 200 + 300 + 400, but an efficiency is not: the
    // totals show a dash there and leave the zone rating empty.
    EXPECT_NE(text.find("LINE=1;TEAM_NAME=TOTALS;PO=1000;DEF=-;ZR=;"), std::string::npos);
}

TEST_F(TeamReportsTest, InjuriesListOnlyTeamsWithInjuredPlayersAndTellTheirStateOnTheDisabledList)
{
    show_tokens("league_injuries_report_header.tpl", {"TITLE"}, "\n");
    report_templates::write_template_file("league_injuries_report_footer.tpl", "<foot>[%PAGE_FOOTER]");
    show_tokens("league_injuries_report_table_start.tpl", {"TEAM_NAME"}, "\n");
    report_templates::write_template_file("league_injuries_report_table_end.tpl", "</team>\n");
    show_tokens("league_injuries_report_line.tpl", {"CLASS", "OutFor", "DLS"}, "\n");
    TEAM &team = *league.get_team(2);
    // The roster is gathered before players is read. The assertion stops the test if fewer than
    // three are there, since the lines below take the first three by index.
    team.get_roster();
    ASSERT_GE(team.players.count(), 3);
    PLAYER &pending = *team.players.get_as<PLAYER>(0);
    PLAYER &listed = *team.players.get_as<PLAYER>(1);
    PLAYER &over = *team.players.get_as<PLAYER>(2);
    for (PLAYER *player : {&pending, &listed, &over}) {
        player->injury_is_injured = 1;
        player->injury_left = 20;
    }
    // The value 1000 takes the place of the 20 days set in the loop and is shown as a pending
    // diagnosis, not as a duration.
    pending.injury_left = 1000;
    over.injury_career_ending = 1;
    // The disabled list holds player ids. With no days left to serve there he is eligible for
    // return, and the 60-day flag adds the note in parentheses.
    team.disabled_list[0] = listed.player_id;
    listed.is_on_dl60 = 1;
    listed.injury_dl_left = 0;
    const std::string text = report(make_league_injuries_report, "league_1_injuries_report.html");
    // One table for the whole league: the teams without an injured player get no heading either.
    EXPECT_EQ(count_of(text, "TEAM_NAME="), 1) << text;
    const size_t table = text.find("TEAM_NAME=Easton Pilots;\n");
    ASSERT_NE(table, std::string::npos) << text;
    // The search starts at Easton's heading, so the three lines have to follow it. The player
    // whose career is over still has 20 days left, but the final text takes precedence over the
    // duration.
    EXPECT_NE(text.find("CLASS=g;OutFor=Diagnosis pending;DLS=Not on DL;\n"
                        "CLASS=;OutFor=" + std::string(get_duration_text(20, false).c_str())
                        + ";DLS=On DL, eligible for return (60-day DL);\n"
                          "CLASS=g;OutFor=Career Over!;DLS=Not on DL;\n</team>\n<foot><footer>"),
              table)
        << text;
    EXPECT_EQ(text.find("TITLE=Injury Report;"), 0u);
}
