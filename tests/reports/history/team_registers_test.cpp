// team_registers_test.cpp - the team table of the registers over the team's
// seasons (zero lines before it existed, runs per game without games, the
// average per season), the player table's spans, marks, repeated heads and
// count, every player listed however many, and the refusals.
#include "reports/history/team_registers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"
#include "team_history_pages_fixture.h"

namespace {

constexpr int32_t BATTING_REGISTER = 81;
constexpr int32_t PITCHING_REGISTER = 82;

// The templates reduce both registers to markers and Name=value; pairs. Markers show which parts
// of a table were written and how often; the pairs show the figures.
class TeamRegistersTest : public TeamHistoryPagesFixture {
protected:
    TeamRegistersTest()
    {
        for (const char *kind : {"batting", "pitching"}) {
            const std::string name = std::string("history_team_") + kind + "_reg_";
            report_templates::write_template_file((name + "t_table_start.tpl").c_str(), "<team table>\n");
            report_templates::write_template_file((name + "t_headline.tpl").c_str(), "<team head>\n");
            report_templates::write_template_file((name + "p_table_start.tpl").c_str(), "<players>\n");
            // The first head and the repeated one get different texts, so that they can be counted
            // separately.
            report_templates::write_template_file((name + "p_headline.tpl").c_str(), "<head>\n");
            report_templates::write_template_file((name + "p_headline_add.tpl").c_str(), "<head again>\n");
            show_tokens((name + "p_table_end.tpl").c_str(), {"Count"}, "\n");
        }
        // The two registers differ in the tokens they show: the batting lines carry the shading
        // class, the pitching lines the innings.
        show_tokens("history_team_batting_reg_t_line.tpl", {"Year", "Team_Name", "RG", "R", "G", "CLASS"}, "\n");
        show_tokens("history_team_batting_reg_t_table_end.tpl", {"TotalRG", "TotalR", "TotalG", "AvgR", "AvgG"},
                    "\n");
        show_tokens("history_team_pitching_reg_t_line.tpl", {"Year", "RG", "R", "G", "IP"}, "\n");
        show_tokens("history_team_pitching_reg_t_table_end.tpl", {"TotalIP", "AvgIP", "AvgR"}, "\n");
        show_tokens("history_team_batting_reg_p_line.tpl", {"Player_Name", "FromTo", "Years", "G", "CLASS"}, "\n");
        show_tokens("history_team_pitching_reg_p_line.tpl", {"Player_Name", "FromTo", "Years", "G"}, "\n");
    }
};

TEST_F(TeamRegistersTest, AnExpansionTeamHasZeroLinesFromTheLeaguesFirstSeasonAndItsAveragePerSeason)
{
    // The league's record starts three seasons back, so the table has four lines: three zero lines
    // and the running season.
    add_league_history(THIS_SEASON - 3);
    TEAM &team = add_team("Expansion");
    // The figures go into the running season's totals. The team gets no history rows, which is why
    // the earlier seasons have nothing to show.
    team.season_stats.batting.g = 100;
    team.season_stats.batting.r = 450;
    team.season_stats.pitching.g = 100;
    team.season_stats.pitching.r = 401;
    team.season_stats.pitching.ip = 901;
    team.season_stats.pitching.ipf = 2;
    const std::string batting = team_page(BATTING_REGISTER, team);
    EXPECT_EQ(times_in(batting, "<team head>"), 1);
    // Runs per game are printed as 0.0 for a season without games; there is no division by zero to
    // show up in the text.
    EXPECT_EQ(times_in(batting, "RG=0.0;R=0;G=0;"), 3) << batting;
    // The season stands in front of the team's name as well as in the Year token. The first line
    // is shaded, and the shading alternates from there.
    EXPECT_NE(batting.find("Year=" + std::to_string(THIS_SEASON - 3) + ";Team_Name=" + std::to_string(THIS_SEASON - 3)
                           + " Expansion Comets;RG=0.0;R=0;G=0;CLASS=g;"),
              std::string::npos)
        << batting;
    // 450 runs in 100 games make 4.5, and the fourth line falls on the unshaded side.
    EXPECT_NE(batting.find("RG=4.5;R=450;G=100;CLASS=;"), std::string::npos);
    // 450 / 4 = 112.5 and 100 / 4 = 25.
    EXPECT_NE(batting.find("TotalRG=4.5;TotalR=450;TotalG=100;AvgR=113;AvgG=25;"), std::string::npos) << batting;
    const std::string pitching = team_page(PITCHING_REGISTER, team);
    // 401 / 100 = 4.01 is shown with one decimal as 4.0. The two outs in ipf appear as .2 behind
    // the 901 innings.
    EXPECT_NE(pitching.find("RG=4.0;R=401;G=100;IP=901.2;"), std::string::npos) << pitching;
    // The average innings leave the outs out: 901 / 4.
    EXPECT_NE(pitching.find("TotalIP=901.2;AvgIP=225;AvgR=100;"), std::string::npos) << pitching;
}

TEST_F(TeamRegistersTest, APlayersLineSpansHisSeasonsWithTheTeamAndOnlyLeftHandedPitchersAreMarked)
{
    TEAM &team = add_team();
    TEAM &other = add_team("Other");
    // The last argument is the throwing hand, 2 for left and 1 for right, and the pitching
    // register takes its mark from it.
    PLAYER &lefty = add_player("Lou", "Left", 1, 2);
    PLAYER &righty = add_player("Ray", "Right", 1, 1);
    // The gaps between the years are deliberate: the span is 1995-2003, but the count of years
    // must be 3 and not 9.
    for (int32_t year : {1995, 1997, 2003}) {
        add_batting(lefty, team, year, 10);
        add_pitching(lefty, team, year, 10);
    }
    // If this line were counted, the span would end in 2010 with 4 years and 80 games.
    add_batting(lefty, other, 2010, 50);   // another team's season counts not
    add_pitching(righty, team, 2001, 5);
    const std::string batting = team_page(BATTING_REGISTER, team);
    // The same player has no mark in the batting register, although he throws left; the asterisk
    // belongs to the pitching register.
    EXPECT_NE(batting.find("Player_Name=Lou Left;FromTo=1995-2003;Years=3;G=30;CLASS=g;"), std::string::npos)
        << batting;
    EXPECT_EQ(times_in(batting, "Player_Name="), 1);   // the right-hander never batted
    const std::string pitching = team_page(PITCHING_REGISTER, team);
    EXPECT_NE(pitching.find("Player_Name=Lou Left*;FromTo=1995-2003;Years=3;G=30;"), std::string::npos) << pitching;
    EXPECT_NE(pitching.find("Player_Name=Ray Right;FromTo=2001-2001;Years=1;G=5;"), std::string::npos);
}

TEST_F(TeamRegistersTest, ThePlayerTableRepeatsItsHeadAfterEvery30thLineAndListsEveryPlayer)
{
    // Without a player the table has no head; 29 lines end without the
    // repeated head, 30 with it; an old franchise's 1,200 players all show.
    for (const int32_t players : {0, 29, 30, 1200}) {
        SCOPED_TRACE(players);
        // Players from the earlier rounds stay in the league, so a new team is needed for the
        // count to start from zero.
        TEAM &team = add_team();
        // Numbers from 10000 keep all names at five digits, so alphabetical order and numerical
        // order agree up to Player11199.
        for (int32_t i = 0; i < players; ++i)
            add_batting(add_player("Pat", ("Player" + std::to_string(10000 + i)).c_str(), 5), team, 1990 + i % 40,
                        1);
        // A player without a game with the team is not listed.
        add_batting(add_player("No", "Games", 5), team, 2000, 0);
        const std::string page = team_page(BATTING_REGISTER, team);
        EXPECT_EQ(times_in(page, "Player_Name="), players);
        EXPECT_EQ(times_in(page, "<head>\n"), players > 0 ? 1 : 0);
        // Whole division gives the number of repeats: 0 for 29 players, 1 for 30 and 40 for 1200.
        EXPECT_EQ(times_in(page, "<head again>"), players / 30);
        const std::string end = "Count=" + std::to_string(players) + " Players;";
        // This is the text directly before the count: the table start, a repeated head or the end
        // of a player line. Zero players must be asked for first, because 0 % 30 is 0 too and
        // would wrongly expect a repeated head.
        const std::string before_end = players == 0 ? "<players>\n" : players % 30 == 0 ? "<head again>\n" : ";\n";
        EXPECT_NE(page.find(before_end + end), std::string::npos);
        if (players == 1200) {
            // A missing name gives npos, which is larger than any position, so this comparison
            // alone would pass if the last player were absent. The next check rules that out.
            EXPECT_LT(page.find("Player10000;"), page.find("Player11199;"));
            EXPECT_NE(page.find("Player11199;"), std::string::npos);
        }
    }
}

TEST_F(TeamRegistersTest, NoFileOrAnUnknownTeamWritesNothing)
{
    // Both writers have the same signature, so one loop puts them through the same refusals.
    for (auto writer : {write_history_team_batting_register, write_history_team_pitching_register}) {
        EXPECT_FALSE(writer(nullptr, 1));
        std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("x.html", *league.history_folder);
        ASSERT_NE(file, nullptr);
        for (int32_t team_id : {0, -1, league_fixture::TEAM_COUNT + 5})
            EXPECT_FALSE(writer(file.get(), team_id)) << team_id;
        // Closing comes before reading, so the check sees the file as the refused calls left it.
        close_template_target_file(file);
        EXPECT_EQ(history_page("x.html"), "");
    }
}

}   // namespace
