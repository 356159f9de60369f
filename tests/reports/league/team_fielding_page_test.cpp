// team_fielding_page_test.cpp - the team fielding page: a table for every
// position, played or not, rows striped anew per position, the zone
// rating's sign, a player in the table of each position he played.
#include "reports/teams/team_fielding_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/fielding_lines.h"
#include "team_stats_page_fixture.h"

namespace {

// Builds fielding lines for a few players, has the fielding page of team 1 written and compares
// the tables position by position. The tokens stand in the order of the position numbers, from 1
// for the pitcher to 9 for right field, and each is wrapped in a tag of its own name. A test adds
// its players and lines first, then calls fielding_page(), cuts out one table and compares its
// rows.
constexpr const char *POSITION_TOKENS[] = {"Fielding_Pitcher",    "Fielding_Catcher",   "Fielding_First_Base",
                                           "Fielding_Second_Base", "Fielding_Third_Base", "Fielding_Shortstop",
                                           "Fielding_Leftfield",  "Fielding_Centerfield", "Fielding_Rightfield"};

class TeamFieldingPageTest : public TeamStatsPageFixture {
protected:
    TeamFieldingPageTest()
    {
        std::string page;
        // The tags around each token are what block() cuts by, so a row in the wrong table cannot
        // pass for one in the right table.
        for (const char *token : POSITION_TOKENS)
            page += std::string("<") + token + ">[%" + token + "]</" + token + ">";
        report_templates::write_template_file("team_fielding_stats_report_page.tpl", "[%TITLE]|" + page);
        // The column span is printed because the two kinds of table differ in it: 16 for the
        // catcher, 11 for right field.
        report_templates::write_template_file("team_fielding_stats_report_data_header.tpl", "<dh [%TITLE]|[%COLSPAN]>");
        report_templates::write_template_file("team_fielding_stats_report_type1_header.tpl", "<t1>");
        report_templates::write_template_file("team_fielding_stats_report_type2_header.tpl", "<t2>");
        // Both kinds of row get the same text, so one set of expectations fits both. Passed balls
        // stay blank in the rows of the other positions.
        for (const char *line : {"team_fielding_stats_report_type1_line.tpl", "team_fielding_stats_report_type2_line.tpl"})
            report_templates::write_template_file(line, "([%LINE]|[%PLAYER_NAME]|[%G]|[%ZR]|[%PB])");
        report_templates::write_template_file("team_fielding_stats_report_footer.tpl", "</f>");
    }

    // Gives the player one line at one position; two calls with different positions make him play
    // both. The returned line belongs to the player, and a test can set further values on it
    // before the page is written.
    BASIC_FIELDING_STATS &add_fielding(PLAYER &player, int16_t position, int games)
    {
        add_season_batting(player, 1);   // a line of the season with the team
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = league_fixture::SEASON_YEAR;
        line->team_id = player.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = static_cast<int16_t>(games);
        // Taken before the move, since line is empty after it.
        BASIC_FIELDING_STATS *added = line.get();
        player.fielding_lines.add(std::move(line));
        return *added;
    }

    std::string fielding_page()
    {
        VOND_STRING name;
        // Runs once per call and checks the return value and the name before the page is read.
        EXPECT_TRUE(write_team_fielding_stats_report(&name, 1));
        EXPECT_EQ(name.c_str(), std::string("team_1_fielding_stats.html"));
        return teams_page(name.c_str());
    }
};

}   // namespace

TEST_F(TeamFieldingPageTest, EveryPositionHasItsTableAndItsOwnStripes)
{
    // Listed as a second baseman, but he has games at shortstop too and must be in both tables.
    PLAYER &both = add_player("Uta", "Both", 4);
    add_fielding(both, 4, 30);
    add_fielding(both, 6, 5);
    add_fielding(add_player("Sam", "Short", 6), 6, 40);
    // The 3 passed balls are set through the returned reference. They are the only thing that
    // takes his zone rating below 0.
    add_fielding(add_player("Cat", "Cher", 2), 2, 12).pb = 3;
    const std::string page = fielding_page();
    EXPECT_EQ(page.rfind("Fielding Stats Report|", 0), 0u);
    // The passed balls lower the catcher's zone rating; nobody played right
    // field: the table has its headers only.
    EXPECT_EQ(block(page, "Fielding_Rightfield"), "<dh Fielding, Right Field|11><t1></f>");
    // The second header and the passed balls at the end of the row belong to the catcher's table.
    EXPECT_EQ(block(page, "Fielding_Catcher"), "<dh Fielding, Catcher|16><t2>(1|Cat Cher|12|-0.8|3)</f>");
    EXPECT_EQ(rows_of(block(page, "Fielding_Second_Base")),
              std::vector<std::string>{"1|Uta Both|30|0.0|"});
    // Most games first; the stripes start again at the position.
    EXPECT_EQ(rows_of(block(page, "Fielding_Shortstop")),
              (std::vector<std::string>{"1|Sam Short|40|0.0|", "2|Uta Both|5|0.0|"}));
}

TEST_F(TeamFieldingPageTest, OnlyAPositiveZoneRatingGainsASign)
{
    // Three left fielders with 20, 10 and 5 games, so the order of the rows is known and the
    // stripes run 1, 2, 1.
    add_fielding(add_player("Ed", "Even", 7), 7, 20);
    // Six errors push the rating below zero, to -4.3, where the minus is the number's own.
    add_fielding(add_player("Ex", "Errs", 7), 7, 10).roe = 6;
    BASIC_FIELDING_STATS &good = add_fielding(add_player("Go", "Getter", 7), 7, 5);
    // Twice as many plays as the base give a rating above zero. The test checks just its sign, not
    // the amount.
    good.plays = 200;
    good.plays_base = 100;
    const std::vector<std::string> rows = rows_of(block(fielding_page(), "Fielding_Leftfield"));
    // Stops here if a row is missing, as the lines below read rows 0 to 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "1|Ed Even|20|0.0|");
    EXPECT_EQ(rows[1], "2|Ex Errs|10|-4.3|");
    // The first 15 characters end exactly at the plus: "1|Go Getter|5|+".
    EXPECT_EQ(rows[2].substr(0, 15), "1|Go Getter|5|+") << rows[2];
}
