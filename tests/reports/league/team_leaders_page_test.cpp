// team_leaders_page_test.cpp - the team leaders page: ties in bold by the
// printed value, the qualifiers after the first game, the innings text,
// the rows of four boxes and the wrong team.
#include "reports/teams/team_leaders_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/teams/team.h"
#include "team_stats_page_fixture.h"

namespace {

// Checks the team leaders page through templates that turn it into delimited text: braces around a
// box, semicolons after its leaders and colons between a leader's fields. Tests add players with
// season lines to team 1, then leaders_page writes and reads the page, and box picks out one
// category as a list of strings. Players have to be added before the page is written. The
// constructor gives team 1 one game, which fixes what a player needs to qualify for the averages.
class TeamLeadersPageTest : public TeamStatsPageFixture {
protected:
    TeamLeadersPageTest()
    {
        report_templates::write_template_file("team_stats_report_page.tpl", "[%TITLE]|[%CONTENT]");
        report_templates::write_template_file("team_stats_leaders_table_start.tpl", "<section [%Title]>");
        report_templates::write_template_file("team_stats_leaders_table_end.tpl", "</section>");
        // The # signs keep the four places apart, so an empty one can be seen: a row holding a
        // single box ends in "}###>".
        report_templates::write_template_file("team_stats_leaders_line.tpl", "<row [%Box1]#[%Box2]#[%Box3]#[%Box4]>");
        std::string box = "{[%Title]|[%TITLE_UPPER]|";
        // Five leader places, each with id, name, team, two classes and value. A place without a
        // leader prints just its five colons and the semicolon.
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            box += "[%Player_ID" + n + "]:[%Player_Name" + n + "]:[%Team_Name" + n + "]:[%CLASS" + n + "]:[%LINKCLASS" +
                   n + "]:[%Value" + n + "];";
        }
        report_templates::write_template_file("team_stats_leaders_box.tpl", box + "}");
        // The qualifiers grow with the team's games, so one game keeps the amounts needed small:
        // 3.1 plate appearances and one inning.
        league.get_team(1)->g = 1;   // after the first game
    }

    std::string leaders_page()
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_stats_page(&name, 1));
        EXPECT_EQ(name.c_str(), std::string("team_1_stats.html"));
        return teams_page(name.c_str());
    }

    // The leaders of the box titled so, "name:team:CLASS:LINKCLASS:value"
    // each, the empty ones too.
    static std::vector<std::string> box(const std::string &page, const std::string &title)
    {
        // The brace and the bar enclose the title, so "Games" cannot match a longer title that
        // merely contains it. The first such box on the page is taken.
        const size_t start = page.find("{" + title + "|");
        if (start == std::string::npos)
            return {"<no box " + title + ">"};
        // Skips the title and its upper-case form: in "{ERA|ERA|12:..." this lands on the 1 of the
        // id.
        const size_t from = page.find('|', page.find('|', start) + 1) + 1;
        const std::string leaders = page.substr(from, page.find('}', from) - from);
        std::vector<std::string> entries;
        for (size_t at = 0; at < leaders.size();) {
            // The template ends each place with a semicolon, the last one too, so the search finds
            // an end for every entry.
            const size_t end = leaders.find(';', at);
            const std::string entry = leaders.substr(at, end - at);
            // Ids depend on how the fixture numbers its players. Dropping one up to its colon
            // leaves "::::" for an empty place.
            entries.push_back(entry.substr(entry.find(':') + 1));   // without the id
            at = end + 1;
        }
        return entries;
    }

    PLAYER &batter(const char *first, int plate_appearances, int hits)
    {
        PLAYER &player = add_player(first, "Hitter", 3);
        // Returns the season line by reference, so the hits are set on the line the page will
        // read.
        add_season_batting(player, plate_appearances).h = static_cast<int16_t>(hits);
        return player;
    }
};

}   // namespace

TEST_F(TeamLeadersPageTest, EqualPrintedValuesShareTheBoldRankAndOnlyQualifiersAreListed)
{
    batter("Ann", 4, 2);
    batter("Bea", 4, 2);
    // Three appearances are enough although the rule says 3.1 for one game; the page lists him at
    // 1/3 = .333.
    batter("Cid", 3, 1);
    batter("Dot", 2, 2);   // 1.000 in two appearances: short of 3.1 per game
    // The numbers are innings, extra outs and earned runs: 90 * 9 / 270 = 3.000.
    add_season_pitching(add_player("Pat", "Even", 1), 270, 0, 90);   // 3.000
    add_season_pitching(add_player("Pam", "Near", 1), 269, 2, 90);   // 3.0037, printed 3.00
    add_season_pitching(add_player("Per", "Once", 1), 1, 0, 1);      // 9.00 in the one inning asked for
    // His 0.00 would lead the category if he qualified.
    add_season_pitching(add_player("Pia", "Short", 1), 0, 2, 0);     // two outs: short of an inning
    // 30 * 9 / 45 1/3 = 5.956, printed 5.96.
    add_season_pitching(add_player("Pol", "Long", 1), 45, 1, 30);
    const std::string page = leaders_page();

    const std::string team = league.get_team(1)->get_abbr_in_year(league_fixture::SEASON_YEAR).c_str();
    // Leaders sharing first place carry "bold" in both classes; those below have an empty class
    // and the link class "a1".
    EXPECT_EQ(box(page, "Batting AVG"),
              (std::vector<std::string>{"Ann Hitter:" + team + ":bold:bold:.500", "Bea Hitter:" + team + ":bold:bold:.500",
                                        "Cid Hitter:" + team + "::a1:.333", "::::", "::::"}));
    // Pam's 3.0037 differs from Pat's 3.000 but prints the same, so she is in bold too.
    EXPECT_EQ(box(page, "ERA"),
              (std::vector<std::string>{"Pat Even:" + team + ":bold:bold:3.00", "Pam Near:" + team + ":bold:bold:3.00",
                                        "Pol Long:" + team + "::a1:5.96", "Per Once:" + team + "::a1:9.00", "::::"}));
    // A counting category lists everybody who played.
    EXPECT_EQ(box(page, "Games").size(), 5u);
    // Dot missed the batting average list but is fourth here; 11 is the length of "Dot Hitter:".
    EXPECT_EQ(box(page, "Games")[3].substr(0, 11), "Dot Hitter:");
    const std::vector<std::string> innings = box(page, "Innings Pitched");
    // Everything after the last colon is the value. The digit behind the point counts outs, so
    // 269.2 means 269 innings and two outs.
    EXPECT_EQ(innings[0].substr(innings[0].rfind(':')), ":270.0");
    EXPECT_EQ(innings[1].substr(innings[1].rfind(':')), ":269.2");
    EXPECT_EQ(innings[2].substr(innings[2].rfind(':')), ":45.1");
    EXPECT_NE(page.find("{Runs Created / 27 outs|RUNS CREATED / 27 OUTS|"), std::string::npos);
}

TEST_F(TeamLeadersPageTest, EachSectionIsSevenRowsOfFourBoxesTheLastHoldingOneAndATeamZeroWritesNothing)
{
    const std::string page = leaders_page();
    EXPECT_EQ(page.rfind("Team Leaders|", 0), 0u);
    for (const char *section : {"TEAM BATTING LEADERBOARDS", "TEAM PITCHING LEADERBOARDS"}) {
        SCOPED_TRACE(section);
        const size_t start = page.find(std::string("<section ") + section + ">");
        // Has to stop the test, since substr would throw on a start that was not found.
        ASSERT_NE(start, std::string::npos);
        const std::string rows = page.substr(start, page.find("</section>", start) - start);
        EXPECT_EQ(count_of(rows, "<row "), 7);
        // 25 boxes fill six rows of four and leave one for the seventh.
        EXPECT_EQ(count_of(rows, "{"), 25);
        const std::string last = rows.substr(rows.rfind("<row "));
        EXPECT_EQ(last.substr(last.size() - 5), "}###>");
    }
    // A title directly behind "<row " shows that its box opens a row.
    EXPECT_NE(page.find("<row {Sacrifice Flies|"), std::string::npos);
    EXPECT_NE(page.find("<row {VORP|VORP|"), std::string::npos);

    VOND_STRING name;
    EXPECT_FALSE(write_team_stats_page(&name, 0));
    // The file name is filled in even when the page is refused, so the return value has to be
    // checked and not the name.
    EXPECT_EQ(name.c_str(), std::string("team_0_stats.html"));
    EXPECT_FALSE(has_teams_page("team_0_stats.html"));
    EXPECT_EQ(team_page_boxes, std::vector<std::string>{"Wrong Team ID in team report!"});
}
