// team_ratings_pages_test.cpp - the team ratings pages: the scout in the
// title, who is in which table, an empty roster, and the positions a
// player cannot play.
#include "reports/teams/team_ratings_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/coach.h"
#include "model/ratings/scouting_report.h"
#include "model/world/world.h"
#include "team_stats_page_fixture.h"

namespace {

// Renders the current and the potential ratings report for a roster of one pitcher and one first
// baseman, and reads the tables back by their markers. Both reports get templates of the same
// shape, so page() serves them alike. The tests then vary one thing at a time: the scout, the
// roster, or the reports that two scouts hold on the same players.
class TeamRatingsPagesTest : public TeamStatsPageFixture {
protected:
    TeamRatingsPagesTest()
    {
        for (const char *stem : {"team_ratings_report_", "team_potential_ratings_report_"}) {
            const std::string s = stem;
            report_templates::write_template_file((s + "page.tpl").c_str(),
                                                  "[%TITLE]|<B>[%BATTERS]</B><P>[%PITCHERS]</P><F>[%FIELDING_RATINGS]</F>"
                                                  "<X>[%FIELDING_POSITION_RATINGS]</X>");
            report_templates::write_template_file((s + "data_footer.tpl").c_str(), "<f>");
            for (const char *table : {"batters", "pitchers", "fielding_ratings", "fielding_position_ratings"}) {
                report_templates::write_template_file((s + table + "_header.tpl").c_str(), "<h>");
                // One line template serves each table, and a token the table does not fill prints
                // as nothing. Control and infield range stand behind the closing parenthesis:
                // rows_of() leaves them out, while block() keeps them for comparing whole tables.
                report_templates::write_template_file((s + table + "_line.tpl").c_str(),
                                                      "([%LINE]|[%PLAYER_NAME]|[%Pos]|[%Role]|[%C]|[%1B]|[%Contact])"
                                                      "[%Control]/[%INF Range];");
            }
        }
        // True ratings: with scouting off every scout sees them.
        FIELDING_RATING_SET &fielding = batter.true_fielding_ratings;
        // Infield ratings together with experience at index 3, first base, give the batter a
        // rating there, while he has nothing for catcher.
        fielding.infield_range = fielding.infield_arm = fielding.infield_error = fielding.turn_doubleplay = 160;
        batter.fielding_experience[3] = 200;
        batter.true_batting_ratings.overall.contact = 120;
        pitcher.role = ROLE_CLOSER;
        set_list(league.get_team(1)->active_roster, {&pitcher, &batter});
    }

    // Writes one of the two reports, checks its file name and returns its text. A scout of -1
    // stands for the agency shown as KSA in the title.
    std::string page(bool potential, int32_t scout, int32_t team_id = 1)
    {
        VOND_STRING name;
        EXPECT_TRUE(potential ? write_team_potential_ratings_report(&name, team_id, scout)
                              : write_team_ratings_report(&name, team_id, scout));
        EXPECT_EQ(name.c_str(), "team_" + std::to_string(team_id) +
                                    (potential ? "_potential_ratings_report.html" : "_ratings_report.html"));
        return teams_page(name.c_str());
    }

    // Member initializers run before the constructor body, so both references are bound by the
    // time the body sets ratings and the roster. They run in order of declaration, so the batter
    // is added to the league first.
    PLAYER &batter = add_player("Bob", "Bat", 3);
    PLAYER &pitcher = add_player("Pete", "Arm", 1);
};

}   // namespace

TEST_F(TeamRatingsPagesTest, TheTablesHoldTheirPlayersAsTheScoutNamedInTheTitleSeesThem)
{
    const std::string current = page(false, -1);
    EXPECT_EQ(current.rfind("Player Ratings Report - Scouted by: KSA|", 0), 0u);
    // No pitcher among the current batters; the pitcher's role as his
    // fielding position.
    const std::vector<std::string> batters = rows_of(block(current, "B"));
    ASSERT_EQ(batters.size(), 1u);
    EXPECT_EQ(batters[0].substr(0, 15), "1|Bob Bat|1B|||");
    EXPECT_NE(batters[0].substr(15), "-");   // his contact as the world's scale shows it
    // Seven fields, of which the pitchers table fills three: line, name and role. The position
    // stays empty here, whereas the fielding table below prints the role CL in its place.
    EXPECT_EQ(rows_of(block(current, "P")), std::vector<std::string>{"1|Pete Arm||CL|||"});
    EXPECT_EQ(rows_of(block(current, "F")), (std::vector<std::string>{"1|Pete Arm|CL||||", "2|Bob Bat|1B||||"}));
    // The catcher's position is out of his reach: "-"; first base is not.
    const std::vector<std::string> positions = rows_of(block(current, "X"));
    ASSERT_EQ(positions.size(), 2u);
    // The prefix "2|Bob Bat|||" is 12 characters long and ends where the catcher field starts. A
    // catcher entry of "-" with its bar takes two more, so first base starts at 14.
    EXPECT_EQ(positions[1].substr(0, 12), "2|Bob Bat|||");
    EXPECT_EQ(positions[1].substr(12, 2), "-|");
    EXPECT_NE(positions[1].substr(14, 2), "-|") << positions[1];

    const std::string potential = page(true, -1);
    EXPECT_EQ(potential.rfind("Player Potential Ratings Report - Scouted by: KSA|", 0), 0u);
    EXPECT_EQ(rows_of(block(potential, "B")).size(), 2u);   // every roster player
    EXPECT_EQ(rows_of(block(potential, "P")).size(), 1u);
    // The potential report fills no fielding table at all, not even the header and footer that an
    // empty table gets.
    EXPECT_EQ(block(potential, "F"), "");

    // A coach by his name; an id naming no coach is the agency.
    const std::string coach_name = league.get_coach(1)->get_full_name(false).c_str();
    // Scouts are passed by their player_id, not by the index that get_coach() takes.
    EXPECT_EQ(page(false, league.get_coach(1)->player_id).rfind("Player Ratings Report - Scouted by: " + coach_name + "|", 0),
              0u);
    EXPECT_EQ(page(true, 999).rfind("Player Potential Ratings Report - Scouted by: KSA|", 0), 0u);
}

TEST_F(TeamRatingsPagesTest, AnEmptyActiveRosterLeavesEachTableItsHeaderAndFooter)
{
    set_list(league.get_team(2)->active_roster, {});
    const std::string current = page(false, -1, 2);
    // With no players a table still prints its frame, so the header and the footer do not depend
    // on there being a line.
    for (const char *table : {"B", "P", "F", "X"})
        EXPECT_EQ(block(current, table), "<h><f>") << table;
    const std::string potential = page(true, -1, 2);
    EXPECT_EQ(block(potential, "B"), "<h><f>");
    EXPECT_EQ(block(potential, "P"), "<h><f>");
}

// With scouting off both scouts would see the true ratings and the pages would be equal, so
// scouting is switched on first.
TEST_F(TeamRatingsPagesTest, TwoScoutsDifferInEveryTableButThePositionRatings)
{
    league.world->use_scouts = 1;
    league.world->scouting_accuracy = 1;
    // A scout of team 1's organisation and one of team 2's, each with his
    // own report on both players.
    COACH &first = *league.get_coach(1);
    COACH &second = *league.get_coach(2);
    first.team_id = 1;
    second.team_id = 3;
    // The first scout sees 40 everywhere and the second 140. The gap is wide so that the displayed
    // ratings differ, and both values fit the uint8_t fields they are cast to.
    int seen = 40;
    for (const auto &[scout, team_id] : {std::pair{&first, 1}, std::pair{&second, 3}}) {
        for (const PLAYER *player : {&batter, &pitcher}) {
            // The team's list takes over ownership of the report, so its fields have to be filled
            // in before the move.
            auto report = std::make_unique<SCOUTING_REPORT>();
            report->player_id = player->player_id;
            report->scout_id = scout->player_id;
            // Contact concerns the batters table, control the pitchers table and infield range the
            // fielding table. The catcher ability differs as well, so the position table would
            // have a difference to show if it followed the scout.
            report->batting_overall.contact = static_cast<uint8_t>(seen);
            report->pitching_overall.control = static_cast<uint8_t>(seen);
            report->fielding.infield_range = static_cast<uint8_t>(seen);
            report->fielding.catcher_ability = static_cast<uint8_t>(seen);
            league.get_team(team_id)->scouting_reports.add(std::move(report));
        }
        seen += 100;
    }
    const std::string by_first = page(false, first.player_id);
    const std::string by_second = page(false, second.player_id);
    for (const char *table : {"B", "P", "F"})
        EXPECT_NE(block(by_first, table), block(by_second, table)) << table;
    // The position ratings come out the same for both, although their reports disagree on infield
    // range and catcher ability.
    EXPECT_EQ(block(by_first, "X"), block(by_second, "X"));
}
