// team_report_page_test.cpp - the team home page: the ids that write
// nothing, the numbering of the side boxes, the links box, the news box,
// the leader boxes and the hot and cold lines.
#include "reports/teams/team_report_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_page_writers.h"
#include "reports/teams/team_page_parts.h"
#include "team_page_fixture.h"

namespace {

// Renders a team's home page and checks it piece by piece: which ids produce a page, how the side
// boxes are numbered, what the links, news and leader boxes hold, and how recent form is put into
// words. The tests change the league's data first and then render through home_page(), usually
// cutting out one box with block(). Some render twice, to show what a single change moves.
class TeamReportPageTest : public TeamPageFixture {
protected:
    // Story n carries n as its number and is tagged with team 1. A higher n counts as newer, so
    // the news box can be checked by numbers alone.
    void add_team_news(int count)
    {
        for (int n = 1; n <= count; ++n)
            add_news("Story " + std::to_string(n), n).add_team_id(1);
    }
};

// Counts opening parentheses, so it gives the number of rows only while nothing else in the box
// prints one.
int rows_in(const std::string &box)
{
    return count_of(box, "(");
}

}   // namespace

TEST_F(TeamReportPageTest, NoTeamOrNoLeagueWritesNothingButNamesThePage)
{
    // Team 3 exists but points to a league that does not. The ids in the loop cover zero, a
    // negative number, one past the last team and this case.
    team(3).league_id = 77;
    for (const int32_t id : {0, -2, league_fixture::TEAM_COUNT + 1, 3}) {
        VOND_STRING name;
        EXPECT_FALSE(write_team_report_page(&name, id)) << id;
        // The name is set even when nothing is written, so a caller has to go by the return value
        // and not by the name being filled.
        EXPECT_EQ(name.c_str(), "team_" + std::to_string(id) + ".html");
        EXPECT_FALSE(league.html_teams_folder->file_exists(name.c_str())) << id;
    }
    // Through the request interface failure shows as an empty string, and success as the page's
    // file name.
    REPORT_PAGE_REQUEST request;
    request.key = REPORT_KEY_TEAM_REPORT;
    request.team_id = 3;
    EXPECT_EQ(write_report_page(request), "");
    request.team_id = 1;
    EXPECT_EQ(write_report_page(request), "team_1.html");
}

TEST_F(TeamReportPageTest, SideBoxesTakeTheNextNumberAndTheNewsBoxComesOnlyWithNews)
{
    // One affiliate in slot 4, with the slots before it untouched, is enough to bring up the minor
    // league box.
    team(1).affiliate_team_ids[4] = 2;
    const char *const order[] = {"links:", "standings:", "Team Information:",
                                 "Team Batting Stats &amp; Rankings:", "Team Pitching Stats &amp; Rankings:",
                                 "Minor League System:"};
    std::string page = home_page(1);
    // A match at position 0 means that the box starts with this text. The array counts from 0 and
    // the boxes from 1.
    for (int box = 0; box < 6; ++box)
        EXPECT_EQ(block(page, "BOX_" + std::to_string(box + 1)).rfind(order[box], 0), 0u) << box;
    EXPECT_EQ(block(page, "BOX_7"), "");

    add_team_news(7);
    page = home_page(1);
    EXPECT_EQ(block(page, "BOX_1").rfind("links:", 0), 0u);
    // The five newest of seven, newest first.
    EXPECT_EQ(block(page, "BOX_2"), "news:7,6,5,4,3,");
    // The news box has taken number 2, so the boxes from the standings on move up by one: order[1]
    // is now BOX_3 and order[5] is BOX_7.
    for (int box = 1; box < 6; ++box)
        EXPECT_EQ(block(page, "BOX_" + std::to_string(box + 2)).rfind(order[box], 0), 0u) << box;
}

TEST_F(TeamReportPageTest, TheLinksFollowTheTeamsPlaceInItsOrganization)
{
    fixture_league().rules_financials = 0;
    // The month is part of the schedule link's file name, schedule_3, so it has to be fixed before
    // rendering.
    league.world->current_date.month = 3;
    std::string links = block(home_page(1), "BOX_1");
    // The underscore at the end counts just the team's sub-pages and leaves out a link to
    // team_1.html itself. Sixteen links in eight rows make two to a row.
    EXPECT_EQ(count_of(links, "../teams/team_1_"), 16);
    EXPECT_EQ(rows_in(links), 8);
    EXPECT_NE(links.find("../teams/team_1_schedule_3.html|Schedule|../teams/team_1_development.html|Development"),
              std::string::npos)
        << links;
    EXPECT_EQ(links.find("Salaries"), std::string::npos);

    fixture_league().rules_financials = 1;
    // Two affiliates in separate slots still give a single link to the minor league page. With
    // finances switched on as well the count rises by three, from 16 to 19.
    team(1).affiliate_team_ids[2] = 2;
    team(1).affiliate_team_ids[6] = 3;
    links = block(home_page(1), "BOX_1");
    EXPECT_EQ(count_of(links, "Minor League System"), 1);
    EXPECT_EQ(count_of(links, "../teams/team_1_"), 19);
    EXPECT_NE(links.find("team_1_financial_report.html|Financial Report"), std::string::npos);

    // An affiliate links its parent, by name and nickname, in place of the
    // organization's pages.
    team(2).parent_team_id = 1;
    links = block(home_page(2), "BOX_1");
    EXPECT_EQ(rows_in(links), 8);
    EXPECT_NE(links.find("../teams/team_1.html|" + std::string(league.get_team_name(1, true).c_str())),
              std::string::npos)
        << links;
    for (const char *left_out : {"Top Prospects", "Positional Strength", "Player Salaries", "Financial Report"})
        EXPECT_EQ(links.find(left_out), std::string::npos) << left_out;
}

TEST_F(TeamReportPageTest, ALeaderBoxKeepsItsKindsNumber)
{
    // No batter of team 1 has a plate appearance: no average leaders.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        // Emptying at-bats, plate appearances and walks in the players' batting lines leaves
        // nobody to lead in average, while their other numbers stay.
        PLAYER &player = *league.get_player(id);
        if (player.team_id == 1)
            for (int32_t i = 0; i < player.batting_lines.count(); ++i) {
                player.batting_lines.get(i)->ab = 0;
                player.batting_lines.get(i)->pa = 0;
                player.batting_lines.get(i)->bb = 0;
            }
    }
    const std::string frame = block(home_page(1), "LEADERBOX_FRAME");
    // Box 1 stays in the frame as an empty entry and box 2 keeps its number. The second check
    // makes sure that box 2 is really filled, so the first does not pass on an empty frame.
    EXPECT_NE(frame.find("1=;2="), std::string::npos) << frame;
    EXPECT_EQ(frame.find("2=;"), std::string::npos) << frame;
}

TEST_F(TeamReportPageTest, HotAndColdLinesReadTheStreaksTotals)
{
    // These players belong to no league: the two text functions get by with the position and the
    // totals set here.
    PLAYER reliever;
    reliever.position = 1;
    reliever.pitching_totals.s = 3;
    reliever.pitching_totals.era = 1.2;
    reliever.pitching_totals.g = 4;
    PLAYER starter;
    starter.position = 1;
    starter.pitching_totals.w = 2;
    starter.pitching_totals.era = 1.5;
    starter.pitching_totals.g = 2;
    PLAYER batter;
    batter.position = 6;
    batter.batting_totals.avg = 0.412;
    batter.batting_totals.hr = 3;
    batter.batting_totals.g = 7;
    // A pitcher with saves is described by them, one without by wins and losses, where the unset
    // losses print as 0. The ERA gets two decimals, so 1.2 becomes 1.20, and the average drops its
    // leading zero.
    for (const auto &[player, record, games] :
         {std::tuple{&reliever, "3 SV, 1.20", "Last 4 games"}, {&starter, "2-0, 1.50", "Last 2 games"},
          {&batter, ".412, 3 HR", "Last 7 games"}}) {
        EXPECT_EQ(recent_form_record(*player), record);
        EXPECT_EQ(recent_form_games(*player), games);
    }
}

TEST_F(TeamReportPageTest, HotAndColdPlayersOfTheActiveRosterGetTheirOwnRows)
{
    PLAYER &hot = *league.get_player(team(1).active_roster[3]);
    PLAYER &cold = *league.get_player(team(1).active_roster[4]);
    // The two lists mirror each other: a short start, then six games of the opposite kind. The
    // long run at the end makes one player hot and the other cold.
    add_batting_games(hot, {0, 0, 4, 4, 4, 4, 4, 4});
    add_batting_games(cold, {4, 4, 0, 0, 0, 0, 0, 0});
    report_templates::write_template_file("whos_hot_whos_not.tpl", "hot:[%LINES_HOT]cold:[%LINES_NOT]");
    report_templates::write_template_file("whos_hot_whos_not_line.tpl", "([%LINE]|[%PLAYER_ID]|[%GAMES])");
    const std::string block_text = block(home_page(1), "WHOS_HOT_WHOS_NOT");
    // The text stops after "Last ", so the test does not fix how many games the streak covers.
    // Both lists number their lines from 1.
    EXPECT_NE(block_text.find("hot:(1|" + std::to_string(hot.player_id) + "|Last "), std::string::npos) << block_text;
    EXPECT_NE(block_text.find("cold:(1|" + std::to_string(cold.player_id) + "|Last "), std::string::npos)
        << block_text;
}

// Each team's home is titled by its team, in the page's title and heading.
TEST_F(TeamReportPageTest, TheHomePageIsTitledByItsTeam)
{
    // Replaces the page template by the two title tokens, so the whole page is the text under
    // test.
    report_templates::write_template_file("team_report_page.tpl", "[%TITLE]|[%TITLE_UPPER]");
    team(2).name.set("Millbrook");
    const std::string expected = std::string(team(2).get_name(true).c_str()) + " Home Page";
    // Makes sure the new name has reached the full name. Otherwise the comparison below could
    // succeed with the old one on both sides.
    EXPECT_EQ(expected.rfind("Millbrook", 0), 0u);
    EXPECT_EQ(home_page(2), expected + "|" + report_upper_case(expected.c_str()));
}
