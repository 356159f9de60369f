// team_strength_page_test.cpp - the team positional strength page: one
// line per position without the designated hitter, each place as the
// league's rank by positional strength gives it, and the place texts.
#include "reports/teams/team_strength_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "reports/league/positional_strength_pages.h"
#include "team_stats_page_fixture.h"
#include "utilities/number_text.h"

namespace {

// Checks the strength page of a team against the league's own rank query, row by row. The
// templates reduce a page to bracketed rows that rows_of() splits, and place() builds the expected
// text straight from the league. The last test compares pages made with tables computed on demand
// against pages made while one table is kept for the run. Keeping tables is a state shared beyond
// a single call, so keep_strength_tables() has to be paired with free_strength_tables().
class TeamStrengthPageTest : public TeamStatsPageFixture {
protected:
    TeamStrengthPageTest()
    {
        report_templates::write_template_file("team_positional_strength_overview_page.tpl",
                                              "[%TITLE]|[%TEAM_ID]|[%CONTENT]");
        report_templates::write_template_file("team_positional_strength_overview_header.tpl", "<h>");
        report_templates::write_template_file(
            "team_positional_strength_overview_line.tpl",
            "([%LINE]|[%Position]|[%TeamRanking]|[%OrganizationalRanking]|[%OverallRanking])");
        report_templates::write_template_file("team_positional_strength_overview_data_footer.tpl", "<f>");
    }

    // Asks the league directly instead of going through the page's table, so the two routes check
    // each other. A shared rank 2 becomes "Tied for 2nd".
    static std::string place(const LEAGUE &league, int32_t team_id, int mode, int position)
    {
        bool tied = false;
        const int rank = league.get_positional_strength_rank(team_id, mode, position, &tied);
        return (tied ? "Tied for " : "") + std::string(get_ordinal_text(rank).c_str());
    }
};

}   // namespace

TEST_F(TeamStrengthPageTest, EveryPositionButTheDesignatedHitterShowsTheLeaguesPlaces)
{
    const LEAGUE &fixture = *league.get_league(1);
    for (int32_t team_id = 1; team_id <= league_fixture::TEAM_COUNT; ++team_id) {
        VOND_STRING name;
        ASSERT_TRUE(write_team_positional_strength_page(&name, team_id));
        EXPECT_EQ(std::string(name.c_str()), "team_" + std::to_string(team_id) + "_positional_strength_overview.html");
        const std::string page = teams_page(name.c_str());
        ASSERT_EQ(page.rfind("Positional Strength Overview|" + std::to_string(team_id) + "|<h>", 0), 0u);
        EXPECT_EQ(page.substr(page.size() - 3), "<f>");
        const std::vector<std::string> rows = rows_of(page);
        // The loop below indexes the position list and the texts by row number, so a wrong row
        // count must end the test here.
        ASSERT_EQ(rows.size(), std::size(STRENGTH_POSITIONS));
        const char *const texts[] = {"Catchers",      "First Basemen",   "Second Basemen", "Third Basemen",
                                     "Shortstops",    "Left Fielders",   "Center Fielders", "Right Fielders",
                                     "Starting Pitchers", "Relievers",   "Closers"};
        // The texts stand in the order of STRENGTH_POSITIONS, and a change to that list needs the
        // same change here. Even indexes carry the stripe, so the first row starts with
        // "g|Catchers". Modes 0, 1 and 2 fill the team, organisational and overall columns.
        for (size_t p = 0; p < rows.size(); ++p) {
            const int position = STRENGTH_POSITIONS[p];
            EXPECT_EQ(rows[p], std::string(p % 2 == 0 ? "g" : "") + "|" + texts[p] + "|" +
                                   place(fixture, team_id, 0, position) + "|" + place(fixture, team_id, 1, position) +
                                   "|" + place(fixture, team_id, 2, position))
                << team_id << " at " << position;
        }
    }
}

TEST_F(TeamStrengthPageTest, PlaceTextsNameTheTieAndTheTeens)
{
    // The teens are the exception to the last-digit rule: 2 gives 2nd, but 12 gives 12th.
    for (const auto &[place, tied, text] : {std::tuple{2, false, "2nd"}, std::tuple{2, true, "Tied for 2nd"},
                                           std::tuple{11, false, "11th"}, std::tuple{12, false, "12th"},
                                           std::tuple{13, true, "Tied for 13th"}})
        EXPECT_EQ(strength_place_text({place, tied}), text);
}

TEST_F(TeamStrengthPageTest, ATeamWithoutLeagueWritesNothingAndAWrongIdShowsTheBox)
{
    // The team itself still exists, so this failure is a quiet one; the box is kept for an id that
    // has no team, such as 50 below.
    league.get_team(2)->league_id = 9;
    VOND_STRING name;
    EXPECT_FALSE(write_team_positional_strength_page(&name, 2));
    EXPECT_TRUE(team_page_boxes.empty());
    EXPECT_FALSE(write_team_positional_strength_page(&name, 50));
    EXPECT_EQ(team_page_boxes, std::vector<std::string>{"Wrong Team ID in team report!"});
}

TEST_F(TeamStrengthPageTest, AKeptTableIsComputedOncePerLeagueAndGivesTheSamePages)
{
    std::vector<std::string> on_demand;
    VOND_STRING name;
    for (int32_t team_id = 1; team_id <= league_fixture::TEAM_COUNT; ++team_id) {
        ASSERT_TRUE(write_team_positional_strength_page(&name, team_id));
        on_demand.push_back(teams_page(name.c_str()));
    }
    LEAGUE &fixture = *league.get_league(1);
    // Both returned pointers live until the end of the statement, so different addresses mean two
    // separate tables and not one address used twice.
    EXPECT_NE(league_strength_table(fixture), league_strength_table(fixture));

    keep_strength_tables();
    // Holding this pointer to the end of the test keeps the old table alive after the tables are
    // freed, so the table computed last can't land on the same address and pass for the old one.
    const std::shared_ptr<const STRENGTH_TABLE> kept = league_strength_table(fixture);
    EXPECT_EQ(league_strength_table(fixture), kept);
    for (int32_t team_id = 1; team_id <= league_fixture::TEAM_COUNT; ++team_id) {
        ASSERT_TRUE(write_team_positional_strength_page(&name, team_id));
        // Team ids start at 1 and the stored pages at 0, hence the shift by one.
        EXPECT_EQ(teams_page(name.c_str()), on_demand[team_id - 1]) << team_id;
    }
    EXPECT_EQ(league_strength_table(fixture), kept);
    free_strength_tables();

    // The next run computes afresh.
    EXPECT_NE(league_strength_table(fixture), kept);
}
