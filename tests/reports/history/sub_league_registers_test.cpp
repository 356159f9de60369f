// sub_league_registers_test.cpp - a sub league season's batting, pitching
// and fielding registers: one line per player over his teams, name order,
// the repeated heads, the starter mark and an empty season.
#include "reports/history/sub_league_registers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "reports/history/history_report.h"

namespace {

// No fixture player has a line this season.
constexpr int32_t REGISTER_YEAR = league_fixture::SEASON_YEAR - 4;

// A fixture for the batting register (65) and the fielding register (67). The templates show just
// the figures under test, and the helpers add single lines to the fixture's players for a season
// in which they have none.
class SubLeagueRegistersTest : public HistoryPagesFixture {
protected:
    SubLeagueRegistersTest()
    {
        // With the menus and table starts empty, the batting register begins directly with its
        // heads.
        for (const char *name : {"history_sl_sub_menu1.tpl", "history_sl_sub_menu2.tpl", "history_batting_reg_table_start.tpl",
                                 "history_fielding_reg_table_start.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_batting_reg_headline.tpl", "<head>\n");
        report_templates::write_template_file("history_batting_reg_headline_add.tpl", "<again>\n");
        show_tokens("history_batting_reg_line.tpl", {"Player_ID", "Team_ID", "G", "CLASS"}, "\n");
        report_templates::write_template_file("history_batting_reg_table_end.tpl", "<[%Count]>\n");
        // The fielding register uses three kinds of heads: a title for the position, then column
        // heads either for catchers or for the other positions.
        report_templates::write_template_file("history_fielding_reg_headline0.tpl", "<[%TITLE_UPPER]>\n");
        report_templates::write_template_file("history_fielding_reg_headline1.tpl", "<catcher heads>\n");
        report_templates::write_template_file("history_fielding_reg_headline2.tpl", "<heads>\n");
        // The catchers' line shows games started as well. The line below it, for the other
        // positions, leaves them out.
        show_tokens("history_fielding_reg_line1.tpl", {"Player_ID", "Starter", "GS", "RSA", "CLASS"}, "\n");
        show_tokens("history_fielding_reg_line2.tpl", {"Player_ID", "Starter", "RSA", "CLASS"}, "\n");
        report_templates::write_template_file("history_fielding_reg_table_end.tpl", "<[%Count]>\n");
    }

    std::string page(int32_t type, int32_t year = REGISTER_YEAR)
    {
        return content_of(history_page(make_history_report("", type, 1, 0, -1, -1, year, -1, -1, -1)));
    }

    // Adds one line for one team, so calling it twice with different teams makes a player who was
    // traded during the season.
    void add_batting(int32_t player_id, int32_t team_id, int16_t games)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = REGISTER_YEAR;
        line->team_id = team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->g = games;
        league.get_player(player_id)->batting_lines.add(std::move(line));
    }

    // A fielding line is not enough to list a player. The fielding register takes its players from
    // the season's batters and pitchers, so give him a batting line too.
    void add_fielding(int32_t player_id, int16_t position, int16_t games_started)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = REGISTER_YEAR;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->position = position;
        line->g = games_started;
        // Games and games started are the same number here, and the starter mark depends on the
        // games started.
        line->gs = games_started;
        league.get_player(player_id)->fielding_lines.add(std::move(line));
    }

    // Sets both names, since the registers are in name order and a test has to control the order
    // it expects.
    void name(int32_t player_id, const char *first, const char *last)
    {
        league.get_player(player_id)->set_first_name(&league, first);
        league.get_player(player_id)->set_last_name(&league, last);
    }
};

}   // namespace

// Abel's two lines become one row with 3 + 4 = 7 games under team 2. The four lines added thus
// count as 3 players, and of the two Bo Bakers id 8 comes before id 7.
TEST_F(SubLeagueRegistersTest, ATradedPlayerIsOneLineOverBothTeamsWithHisFirstAndEqualNamesPutTheHigherIdFirst)
{
    name(5, "Al", "Abel");
    name(7, "Bo", "Baker");
    name(8, "Bo", "Baker");
    add_batting(5, 2, 3);   // his first team of the season
    add_batting(5, 3, 4);
    add_batting(7, 1, 1);
    add_batting(8, 1, 2);
    EXPECT_EQ(page(65), "<head>\n"
                        "Player_ID=5;Team_ID=2;G=7;CLASS=g;\n"
                        "Player_ID=8;Team_ID=1;G=2;CLASS=;\n"
                        "Player_ID=7;Team_ID=1;G=1;CLASS=g;\n"
                        "<3 Players>\n");
}

TEST_F(SubLeagueRegistersTest, ThirtyOneLinesRepeatTheHeadsAfterTheThirtieth)
{
    for (int32_t id = 1; id <= 31; ++id)
        add_batting(id, 1, 1);
    const std::string text = page(65);
    const size_t again = text.find("<again>\n");
    // Must stop the test here, because cutting the text at a position that was not found would
    // throw.
    ASSERT_NE(again, std::string::npos);
    // A reverse search from position 0 can match just at the very start, so this checks what the
    // text begins with.
    EXPECT_EQ(text.rfind("<head>\n", 0), 0u);
    // Splitting at the repeated heads shows where they stand: 30 lines come before them and the
    // 31st after.
    EXPECT_EQ(times_in(text.substr(0, again), "Player_ID="), 30);
    EXPECT_EQ(times_in(text.substr(again), "Player_ID="), 1);
    EXPECT_NE(text.find("<31 Players>"), std::string::npos);
}

// Half of 162 is 81, so 81 starts earn the mark and 80 do not.
TEST_F(SubLeagueRegistersTest, HalfTheScheduledGamesStartedMarksAStarter)
{
    fixture_league().rules_schedule_games_per_team = 162;
    name(3, "Cy", "Able");
    name(4, "Di", "Best");
    add_batting(3, 1, 81);   // fielders are the season's batters and pitchers
    add_batting(4, 1, 90);
    add_fielding(3, 2, 81);
    add_fielding(4, 2, 80);
    // A second position gives him a second row. Starts are judged per position, since 80 + 10 = 90
    // would otherwise have reached 81.
    add_fielding(4, 6, 10);
    const std::string text = page(67);
    EXPECT_NE(text.find("<CATCHERS>\n<catcher heads>\n"
                        "Player_ID=3;Starter=X;GS=81;RSA=0;CLASS=g;\n"
                        "Player_ID=4;Starter=;GS=80;RSA=0;CLASS=;\n"),
              std::string::npos)
        << text;
    // The shading runs on across the positions; others have no catcher figures.
    EXPECT_NE(text.find("<heads>\nPlayer_ID=4;Starter=;RSA=&#160;;CLASS=g;\n"), std::string::npos) << text;
}

// In an empty season the batting register is reduced to its count. The fielding register still
// writes heads for its eight positions, one set for catchers and seven for the others.
TEST_F(SubLeagueRegistersTest, AnEmptySeasonCountsNoPlayersAndTheFieldingRegisterKeepsItsHeads)
{
    EXPECT_EQ(page(65, REGISTER_YEAR - 5), "<0 Players>\n");
    const std::string fielders = page(67, REGISTER_YEAR - 5);
    EXPECT_EQ(times_in(fielders, "<catcher heads>\n"), 1);
    EXPECT_EQ(times_in(fielders, "<heads>\n"), 7);
    EXPECT_NE(fielders.find("<RIGHT FIELDERS>\n"), std::string::npos) << fielders;
    EXPECT_NE(fielders.find("<0 Players>\n"), std::string::npos);
    // There is no sub league 4, and the page then comes out empty instead of showing a count of 0.
    EXPECT_EQ(content_of(history_page(make_history_report("", 66, 1, 4, -1, -1, REGISTER_YEAR, -1, -1, -1))), "");
}
