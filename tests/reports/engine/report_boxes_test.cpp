// report_boxes_test.cpp - the standings and leader boxes left in the report
// piece buffer: striping per division, games behind, and the leaders' ties.
#include "reports/engine/report_boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

using report_templates::write_template_file;

// The fixture league (HAR 1, EAS 2, MIL 3, STO 4) with box templates that
// show their tokens, one line each.
class ReportBoxesTest : public LeagueFixture {
protected:
    // Writes each template twice, plain and with the suffix 2. The second set starts its standings
    // box with "<2", so the output shows which set a function used.
    ReportBoxesTest()
    {
        // The expected strings compare line breaks exactly, so the HTML has to go out
        // uncompressed.
        app_state.compress_report_html = false;
        for (const char *suffix : {"", "2"}) {
            const std::string s = suffix;
            write_template_file(("league_standings_box_start" + s + ".tpl").c_str(), "<" + s + "[%TITLE]|[%TITLE_UPPER]\n");
            write_template_file(("league_standings_box_division_header" + s + ".tpl").c_str(), "D [%DIVISION]\n");
            write_template_file(("league_standings_box_line" + s + ".tpl").c_str(),
                                "[%CLASS]|[%TEAM_URL]|[%TEAM_NAME]|[%W]-[%L]|[%PCT]|[%GB]\n");
            write_template_file(("league_standings_box_end" + s + ".tpl").c_str(), ">");
            // The box has five fixed lines. The box code has to fill the ones a short list leaves
            // over, or their tokens would have nothing to show.
            write_template_file(("box_leaders_start" + s + ".tpl").c_str(),
                                "[%TITLE] [%CATEGORY] [%VALUE1] [%IMAGE]\n1 [%LINE1]\n2 [%LINE2]\n3 [%LINE3]\n"
                                "4 [%LINE4]\n5 [%LINE5]");
            write_template_file(("box_leaders_first_line" + s + ".tpl").c_str(),
                                "[%PLAYER1ID] [%PLAYER1NAME][%Delim][%TEAM1ID] [%TEAM1NAME] [%VALUE1]");
            write_template_file(("box_leaders_first_line_tie" + s + ".tpl").c_str(), "[%TEXT] [%VALUE1]");
            write_template_file(("box_leaders_line" + s + ".tpl").c_str(),
                                "#[%RANK2] [%PLAYER2ID] [%PLAYER2NAME] [%VALUE2] [%TEAM2ID] [%TEAM2NAME]");
            write_template_file(("box_leaders_line_tie" + s + ".tpl").c_str(), "#[%RANK2] [%TEXT] [%VALUE2]");
        }
    }

    // The member named league is the fixture's helper; the LEAGUE object itself is the first one
    // in its world.
    LEAGUE &fixture_league() { return *league.world->leagues.get(0); }

    // Harbourton and Easton in the first division, Millbrook and Stonefield
    // in a second one.
    void split_divisions()
    {
        SUB_LEAGUE &only = *fixture_league().get_sub_league(0);
        DIVISION &central = *only.get_division(0);
        // Central starts with the fixture's teams, so it is emptied first; otherwise Millbrook and
        // Stonefield would stand in both divisions.
        central.team_ids.clear();
        central.add_team_id(1);
        central.add_team_id(2);
        auto west = std::make_unique<DIVISION>();
        west->name.set("West");
        // The id matches the place the division gets in the sub league, second and so index 1.
        west->division_id = 1;
        west->add_team_id(3);
        west->add_team_id(4);
        only.divisions.add(std::move(west));
        // Wins and losses by team id. Easton trails by ((50 - 45) + (40 - 40)) / 2 = 2.5 games and
        // Stonefield by ((40 - 40) + (51 - 50)) / 2 = .5, each against the leader of its own
        // division.
        const int records[4][2] = {{50, 40}, {45, 40}, {40, 50}, {40, 51}};
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM *team = league.get_team(id);
            team->w = static_cast<int16_t>(records[id - 1][0]);
            team->l = static_cast<int16_t>(records[id - 1][1]);
            team->g = static_cast<int16_t>(team->w + team->l);
            team->sub_league_id = 0;
        }
    }

    // Members are built before the constructor's body runs, so the scope is already in place when
    // the templates are written.
    REPORT_TEMPLATES_SCOPE scope;
};

TEST_F(ReportBoxesTest, StandingsAreStripedPerDivisionWithGamesBehind)
{
    split_divisions();
    league.get_team(2)->nickname.set("Pilots & Co");
    // The sub league's index comes first, then the league's id.
    get_standings_box(0, 1);
    // The class g falls on the first team of each division because the striping starts over there.
    // The same holds for games behind, where a leader shows a dash. The percentages are rounded to
    // three places: 40 of 91 is .4396 and prints as .440.
    EXPECT_EQ(report_piece_buffer(), "<Only  Standings|ONLY  STANDINGS\n"
                                     "D Central\n"
                                     "g|team_1.html|Harbourton Gulls|50-40|.556|-\n"
                                     "|team_2.html|Easton Pilots &amp; Co|45-40|.529|2.5\n"
                                     "D West\n"
                                     "g|team_3.html|Millbrook Otters|40-50|.444|-\n"
                                     "|team_4.html|Stonefield Rams|40-51|.440|.5\n"
                                     ">");

    // Here a team id picks the box: team 4 brings up its own division and no other, under a title
    // without the sub league's name. The buffer is replaced, not added to.
    get_standings_box2(4);
    EXPECT_EQ(report_piece_buffer(), "<2Standings|STANDINGS\n"
                                     "D West\n"
                                     "g|team_3.html|Millbrook Otters|40-50|.444|-\n"
                                     "|team_4.html|Stonefield Rams|40-51|.440|.5\n"
                                     ">");
}

TEST_F(ReportBoxesTest, StandingsOfWhatIsMissingAreEmpty)
{
    // The buffer is filled with "old" before each call, so an empty result proves the call cleared
    // it and did not just return early.
    report_piece_buffer() = "old";
    get_standings_box(0, 99);
    EXPECT_EQ(report_piece_buffer(), "");
    report_piece_buffer() = "old";
    // The league exists, but it has one sub league and index 1 is past it.
    get_standings_box(1, 1);
    EXPECT_EQ(report_piece_buffer(), "");
    report_piece_buffer() = "old";
    get_standings_box2(999);
    EXPECT_EQ(report_piece_buffer(), "");
    // A team of a sub league without divisions has no division to show.
    fixture_league().get_sub_league(0)->divisions.clear();
    report_piece_buffer() = "old";
    get_standings_box2(1);
    EXPECT_EQ(report_piece_buffer(), "");
}

// Players 1.. of the fixture with the home runs given, in list order.
class LeaderBoxTest : public ReportBoxesTest {
protected:
    // Gives players 1, 2, 3 and so on the home runs in the order listed, and puts them in the list
    // in that order. The cases pass their numbers from high to low, as a ranking would be.
    // Clearing drops the pointers while the league's players stay, so the same ones serve case
    // after case.
    void rank(std::initializer_list<int> home_runs)
    {
        list.clear_elements();
        int32_t id = 1;
        for (int hr : home_runs) {
            PLAYER *player = league.get_player(id++);
            player->batting_totals.hr = hr;
            list.add(player);
        }
    }
    std::string name(int32_t id) const { return league.get_player(id)->get_full_name().c_str(); }
    // Boxes for a team use this short form of the name, boxes for the league the full one.
    std::string box_name(int32_t id) const { return box_score_short_name(league.get_player(id)); }
    std::string team(int32_t id) const
    {
        const TEAM *team = league.get_team(league.get_player(id)->team_id);
        return std::to_string(team->team_id) + " " + team->abbr.c_str();
    }
    // Builds the text the box_leaders_line template gives for one player, so its order of fields
    // must follow that template.
    std::string line(int rank, int32_t id, const char *value) const
    {
        return "#" + std::to_string(rank) + " " + std::to_string(id) + " " + name(id) + " " + value + " " + team(id);
    }

    PTRARRAY list;
};

TEST_F(LeaderBoxTest, TiesAreCountedAndRanked)
{
    // An unused line goes through the tie template with no rank and with blank entities for text
    // and value.
    const std::string blank = "# &#160; &#160;";
    // With six tied, the first line counts the group, the next three name players 1 to 3, and the
    // fifth covers the other 6 - 3 = 3 as "3 more". When the tie begins at the fifth place nobody
    // in it has been named, so it reads "3 tied". A tie that fits, as in 9, 4, 4, is written out
    // by name with the shared rank 2.
    struct CASE {
        const char *name;
        std::initializer_list<int> hr;
        std::string lines;
    } const cases[] = {
        {"six tied for the lead", {9, 9, 9, 9, 9, 9, 4},
         "1 6 tied with 9\n2 " + line(1, 1, "9") + "\n3 " + line(1, 2, "9") + "\n4 " + line(1, 3, "9")
             + "\n5 #1 3 more tied with 9"},
        {"two players", {9, 4},
         "1 1 " + name(1) + " - " + team(1) + " 9\n2 " + line(2, 2, "4") + "\n3 " + blank + "\n4 " + blank + "\n5 "
             + blank},
        {"the fifth shown entry starts a group of three", {9, 8, 7, 6, 5, 5, 5, 1},
         "1 1 " + name(1) + " - " + team(1) + " 9\n2 " + line(2, 2, "8") + "\n3 " + line(3, 3, "7") + "\n4 "
             + line(4, 4, "6") + "\n5 #5 3 tied with 5"},
        {"the last entry starts a tie", {9, 4, 4},
         "1 1 " + name(1) + " - " + team(1) + " 9\n2 " + line(2, 2, "4") + "\n3 " + line(2, 3, "4") + "\n4 " + blank
             + "\n5 " + blank},
    };
    for (const CASE &c : cases) {
        rank(c.hr);
        ASSERT_TRUE(write_leader_box(list, true, LEADER_HR, nullptr)) << c.name;
        const std::string box = report_piece_buffer();
        // The head line is cut off here, as another test covers it.
        EXPECT_EQ(box.substr(box.find('\n') + 1), c.lines) << c.name;
    }
}

TEST_F(LeaderBoxTest, TheBoxHeadAndTheTeamBox)
{
    // Two players share the lead, so the head shows the tie image and not one of them.
    rank({9, 9, 4});
    ASSERT_TRUE(write_leader_box(list, true, LEADER_HR, nullptr));
    EXPECT_EQ(report_piece_buffer().substr(0, report_piece_buffer().find('\n')),
              "League Leaders HR HR 9 ../images/tie_hitter.jpg");

    // Averages are compared as shown: .3333 and .3329 tie.
    list.clear_elements();
    for (int32_t id = 1; id <= 2; ++id)
        list.add(league.get_player(id));
    // Both averages print as .333, so they share rank 1 and the first line counts two. A
    // comparison of the stored values would rank player 2 second.
    league.get_player(1)->batting_totals.avg = 0.3333;
    league.get_player(2)->batting_totals.avg = 0.3329;
    TEAM *own = league.get_team(1);
    ASSERT_TRUE(write_leader_box(list, false, LEADER_AVG, own));
    EXPECT_EQ(report_piece_buffer(), "Team Leaders AVG AVG .333 ../images/tie_hitter.jpg\n1 2 tied with .333\n2 #1 1 "
                                         + box_name(1) + " .333 1 HAR\n3 #1 2 "
                                         + box_name(2) + " .333 1 HAR\n4 # &#160; &#160;\n5 # &#160; &#160;");
}

TEST_F(LeaderBoxTest, ALeaderWithoutAClubNamesNone)
{
    // These replace the constructor's templates with real anchors. The first line joins player and
    // club by the Delim token, the other lines by a literal dash, so dropping a club has to remove
    // both kinds of joint.
    write_template_file("box_leaders_first_line.tpl",
                        "<a href=\"../players/player_[%PLAYER1ID].html\">[%PLAYER1NAME]</a>[%Delim]<a "
                        "href=\"../teams/team_[%TEAM1ID].html\">[%TEAM1NAME]</a>|[%VALUE1]");
    write_template_file("box_leaders_line.tpl",
                        "<a href=\"../players/player_[%PLAYER2ID].html\">[%PLAYER2NAME]</a> - <a "
                        "href=\"../teams/team_[%TEAM2ID].html\">[%TEAM2NAME]</a>|[%VALUE2]");
    rank({9, 4, 2});
    // Players 1 and 3 lose their club and player 2 keeps his, so one box shows both outcomes. Club
    // 0 must leave neither a link to team_0.html nor a dangling dash.
    league.get_player(1)->team_id = 0;
    league.get_player(3)->team_id = 0;
    ASSERT_TRUE(write_leader_box(list, true, LEADER_HR, nullptr));
    const std::string box = report_piece_buffer();
    EXPECT_NE(box.find("\n1 <a href=\"../players/player_1.html\">" + name(1) + "</a>|9\n"), std::string::npos) << box;
    EXPECT_NE(box.find("\n2 <a href=\"../players/player_2.html\">" + name(2) + "</a> - <a href=\"../teams/team_"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("\n3 <a href=\"../players/player_3.html\">" + name(3) + "</a>|2\n"), std::string::npos) << box;
    EXPECT_EQ(box.find("team_0.html"), std::string::npos);
}

TEST_F(LeaderBoxTest, WhatCannotBeShownIsFalse)
{
    // The list holds a player, so it is the category, 6 or -1, that makes these calls fail.
    rank({9});
    EXPECT_FALSE(write_leader_box(list, true, 6, nullptr));
    EXPECT_FALSE(write_leader_box(list, true, -1, nullptr));
    list.clear_elements();
    EXPECT_FALSE(write_leader_box(list, true, LEADER_HR, nullptr));
    // A bad category is refused without a message, even though league 1 exists. The two calls that
    // follow have a good category and an unknown id, and each of those reports what it could not
    // load.
    EXPECT_FALSE(get_leader_box(1, true, 6));
    EXPECT_TRUE(report_templates::boxes_seen.empty());
    // The flag decides how the first argument is read: true takes it as a league id, false as a
    // team id.
    EXPECT_FALSE(get_leader_box(99, true, LEADER_HR));
    EXPECT_FALSE(get_leader_box(999, false, LEADER_HR));
    EXPECT_EQ(report_templates::boxes_seen, (std::vector<std::string>{"get_leader_box - could not load league!",
                                                                       "get_leader_box - could not load team!"}));
    EXPECT_EQ(report_piece_buffer(), "");
}

}   // namespace
