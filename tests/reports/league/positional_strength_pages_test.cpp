// positional_strength_pages_test.cpp - the positional strength pages: tied
// places as each page words them, a team without a catcher, an
// affiliate's level after its name, no designated hitter box, and the
// page's table of strengths giving the league's own ranks.
#include "reports/league/positional_strength_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league_pages_fixture.h"
#include "model/links/reports.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"

namespace {

// The scorers' stand-ins: a player's score is his overall value.
void score_by_value(PTRARRAY *players, int32_t, int)
{
    // The link takes a plain function pointer, so the score goes onto each player's work_score
    // rather than into a returned value. With overall_value as the score, a test fixes the catcher
    // ranking just by setting that one field.
    for (int32_t i = 0; i < players->count(); ++i)
        players->get_as<PLAYER>(i)->work_score = players->get_as<PLAYER>(i)->values.overall_value;
}

// Sets up tiny templates that print each token as NAME=value; so that a test can match whole rows
// as text. The constructor also shapes the catchers of the four teams so that two tie, one trails
// and one has nobody to rank.
class PositionalStrengthPagesTest : public LeaguePagesFixture {
protected:
    PositionalStrengthPagesTest()
    {
        const PLAYER_SCORES_LINK scores = {score_by_value, score_by_value};
        install_player_scores_link(&scores);
        for (const char *kind : {"teams", "positions"}) {
            const std::string prefix = std::string("league_positional_strength_overview_") + kind;
            show_tokens((prefix + "_page_start.tpl").c_str(), {"TITLE"}, "\n");
            report_templates::write_template_file((prefix + "_header.tpl").c_str(), "");
            // The closing mark after each box lets a test require that a row is the last one of
            // its box, as the Catchers check does with Stonefield.
            report_templates::write_template_file((prefix + "_data_footer.tpl").c_str(), "</box>\n");
            show_tokens((prefix + "_page_end.tpl").c_str(), {"PAGE_FOOTER"});
        }
        show_tokens("league_positional_strength_overview_teams_box_start.tpl", {"TEAM_NAME"}, "\n");
        // LINE carries the row shading: the expected rows alternate between g and nothing,
        // starting with g in each box.
        show_tokens("league_positional_strength_overview_teams_line.tpl",
                    {"LINE", "Position", "PLAYER_NAME", "TeamRanking", "OverallRanking"}, "\n");
        show_tokens("league_positional_strength_overview_positions_box_start.tpl", {"POSITION"}, "\n");
        show_tokens("league_positional_strength_overview_positions_line.tpl",
                    {"LINE", "TEAM_ID", "PLAYER_URL", "TeamRanking"}, "\n");
        // Catchers (players 2, 11, 20, 29, 38, 47): Harbourton and Easton
        // 5000, Millbrook 4000, Stonefield none.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            league.get_player(id)->values.overall_value = 0;
        // The loop above has zeroed everyone, so these three values alone separate the teams at
        // catcher: 5000 for teams 1 and 2, 4000 for team 3.
        league.get_player(2)->values.overall_value = 5000;
        league.get_player(20)->values.overall_value = 5000;
        league.get_player(29)->values.overall_value = 4000;
        // Moving Stonefield's only catcher to another position leaves the team without one. It
        // must still get a row, with an empty player and the last place.
        league.get_player(47)->position = 3;
        // Level 2 is what makes the teams page add (AAA) to Millbrook's name; the other three
        // headings expect no suffix.
        league.get_team(3)->level = 2;
    }
    ~PositionalStrengthPagesTest() override { reset_player_scores_link(); }
};

}   // namespace

TEST_F(PositionalStrengthPagesTest, TiedTeamsReadAsEachPageWordsThemAndNoDesignatedHitterBoxIsWritten)
{
    EXPECT_EQ(make_positional_strength_positions_page(1), "league_1_positional_strength_overview_positions.html");
    const std::string positions = league_page("league_1_positional_strength_overview_positions.html");
    // Equal strengths: the higher id first, both tied.
    EXPECT_NE(positions.find("POSITION=Catchers;\n"
                             "LINE=g;TEAM_ID=2;PLAYER_URL=player_20.html;TeamRanking=Tied for 1st;\n"
                             "LINE=;TEAM_ID=1;PLAYER_URL=player_2.html;TeamRanking=Tied for 1st;\n"
                             "LINE=g;TEAM_ID=3;PLAYER_URL=player_29.html;TeamRanking=3rd;\n"
                             "LINE=;TEAM_ID=4;PLAYER_URL=;TeamRanking=4th;\n</box>\n"),
              std::string::npos)
        << positions;
    // Eleven boxes are expected, one per position, and the designated hitter is not among them.
    EXPECT_EQ(count_of(positions, "POSITION="), 11);
    EXPECT_EQ(count_of(positions, "Designated"), 0);
    EXPECT_NE(positions.find("POSITION=Closers;"), std::string::npos);
    // The last footer must start exactly its own length before the end, so nothing may follow it
    // on the page.
    EXPECT_EQ(positions.rfind("PAGE_FOOTER=<footer>;"), positions.size() - std::string("PAGE_FOOTER=<footer>;").size());

    EXPECT_EQ(make_positional_strength_teams_page(1), "league_1_positional_strength_overview_teams.html");
    const std::string teams = league_page("league_1_positional_strength_overview_teams.html");
    // Boxes in name order; the first of the tied teams is plainly 1st.
    const size_t easton = teams.find("TEAM_NAME=Easton Pilots;");
    const size_t harbourton = teams.find("TEAM_NAME=Harbourton Gulls;");
    const size_t millbrook = teams.find("TEAM_NAME=Millbrook Otters (AAA);");
    const size_t stonefield = teams.find("TEAM_NAME=Stonefield Rams;");
    // A heading that is not found gives npos, the largest size_t, so losing one of the first three
    // breaks this chain. A lost Stonefield shows up further down, where a search starting at npos
    // finds nothing.
    ASSERT_TRUE(easton < harbourton && harbourton < millbrook && millbrook < stonefield) << teams;
    // The search starts at Easton's heading and must hit before Harbourton's, which proves that
    // the shaded Catchers row stands inside Easton's own box.
    EXPECT_EQ(teams.find("LINE=g;Position=Catchers;PLAYER_NAME=", easton) < harbourton, true);
    EXPECT_NE(teams.find("Position=Catchers;PLAYER_NAME=" + std::string(league.get_player(20)->get_full_name().c_str())
                         + ";TeamRanking=1st;"),
              std::string::npos)
        << teams;
    // Harbourton has the same 5000 as Easton but its box comes later, so here the tie is worded.
    // The positions page words it for both teams.
    EXPECT_NE(teams.find("Position=Catchers;PLAYER_NAME=" + std::string(league.get_player(2)->get_full_name().c_str())
                         + ";TeamRanking=Tied for 1st;"),
              std::string::npos);
    EXPECT_NE(teams.find("LINE=g;Position=Catchers;PLAYER_NAME=;TeamRanking=4th;", stonefield), std::string::npos);
    // Each of the four teams gets a row for all eleven positions, even where it has no player.
    EXPECT_EQ(count_of(teams, "Position="), 4 * 11);
    EXPECT_EQ(count_of(teams, "Designated"), 0);
}

// Compares two separate routes to a rank: strength_places, which ranks a whole column of strengths
// at once, and the league's own lookup for one team at a time. Both must agree on the place and on
// the tie flag.
TEST_F(PositionalStrengthPagesTest, ThePagesTableGivesTheLeaguesOwnRanksAtEveryPositionAndHorizon)
{
    // Values that tie now and then.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
        league.get_player(id)->values.overall_value = static_cast<int16_t>(id % 4 * 100);
    LEAGUE &fixture = fixture_league();
    PTRARRAY list;
    fixture.get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        teams.push_back(list.get_as<TEAM>(i));
    for (int position : {2, 3, 6, 9, 11, 12, 13})
        for (int horizon = 0; horizon < 3; ++horizon) {
            SCOPED_TRACE(testing::Message() << "position " << position << ", horizon " << horizon);
            std::vector<double> strengths;
            // Strengths are gathered in the order of teams, because strength_places gives its
            // result by the same index: places[t] belongs to teams[t].
            for (TEAM *team : teams)
                strengths.push_back(team->get_positional_strength(horizon, position));
            const std::vector<STRENGTH_PLACE> places = strength_places(teams, strengths, false);
            for (size_t t = 0; t < teams.size(); ++t) {
                // Starts afresh for each team, so a tie reported for one team cannot carry over to
                // the next.
                bool tied = false;
                const int rank = fixture.get_positional_strength_rank(teams[t]->team_id, horizon, position, &tied);
                EXPECT_EQ(places[t].place, rank) << teams[t]->team_id;
                EXPECT_EQ(places[t].tied, tied) << teams[t]->team_id;
            }
        }
    // The look-ahead form ties the first of equal teams too.
    const std::vector<STRENGTH_PLACE> ahead = strength_places(teams, {5000, 5000, 4000, 0}, true);
    const std::vector<std::string> texts = {strength_place_text(ahead[0]), strength_place_text(ahead[1]),
                                            strength_place_text(ahead[2]), strength_place_text(ahead[3])};
    EXPECT_EQ(texts, (std::vector<std::string>{"Tied for 1st", "Tied for 1st", "3rd", "4th"}));
}
