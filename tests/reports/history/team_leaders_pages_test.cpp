// team_leaders_pages_test.cpp - the playing time the leaders pages state,
// the ten rows of a box (ranked entries, then empty rows), the career box's
// figures in each category's format, the six team pages written the same
// during a run and on demand, and the refusals.
#include "reports/history/team_leaders_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/people/involvement_cache.h"
#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"
#include "team_history_pages_fixture.h"

namespace {

constexpr int32_t BATTING_LEADERS = 83;
constexpr int32_t PITCHING_LEADERS = 84;

// The constructor swaps the page templates for small ones that print tokens as Name=value; pairs,
// so the tests compare plain text and don't depend on the HTML layout. Tests that need the real
// layout install the shipped templates over these.
class TeamLeadersPagesTest : public TeamHistoryPagesFixture {
protected:
    TeamLeadersPagesTest()
    {
        for (const char *kind : {"batting", "pitching"}) {
            const std::string name = std::string("history_team_") + kind + "_leaders_";
            show_tokens((name + "table_start.tpl").c_str(), {"Text1", "Text2"}, "\n");
            // The two boxes of a category follow each other with nothing between them, season box
            // first. box_of relies on this order to tell them apart.
            report_templates::write_template_file((name + "line.tpl").c_str(), "[%Box1][%Box2]");
            report_templates::write_template_file((name + "table_end.tpl").c_str(), "");
            for (const char *box : {"box1", "box2"}) {
                show_tokens((name + box + "_start.tpl").c_str(), {"Category", "CATEGORY_UPPER", "Caption"}, "\n");
                // This marker closes a box, and box_of cuts the text there. Without it a box would
                // run on into the next one.
                report_templates::write_template_file((name + box + "_end.tpl").c_str(), "<end>\n");
            }
            // The season line and the career line take different tokens: a season row has one
            // Value, while a career row gives its figure in AVG and the playing time in PA.
            show_tokens((name + "box1_line.tpl").c_str(),
                        {"Rank", "Player_ID", "Player_Name", "Year", "Team_ID", "Value", "CLASS"}, "\n");
            show_tokens((name + "box2_line.tpl").c_str(),
                        {"Rank", "Player_Name", "Year", "Team_ID", "AVG", "PA", "CLASS"}, "\n");
        }
    }

    // The box of the category: from its start to its end.
    static std::string box_of(const std::string &page, const std::string &category, int box)
    {
        // The semicolon ends the category name, so "Hits" can't match a longer name that starts
        // the same way. The search is case-sensitive, so CATEGORY_UPPER= isn't taken for a
        // heading.
        size_t start = page.find("Category=" + category + ";");
        // Both boxes of a category print the same heading, so the career box is the second match.
        // The search resumes one character further on, or it would find the first heading again.
        if (box == 2 && start != std::string::npos)
            start = page.find("Category=" + category + ";", start + 1);
        return start == std::string::npos ? "" : page.substr(start, page.find("<end>", start) - start);
    }
};

TEST_F(TeamLeadersPagesTest, TheStatedPlayingTimeFollowsTheGamesAndTheSeasonsOnRecord)
{
    struct CASE {
        int32_t seasons;
        uint16_t games;
        const char *batting;
        const char *pitching;
    };
    // The first case fits 502 * 11 / 4 = 1380.5, cut to 1380, and 162 * 11 / 4 = 445.5, cut to
    // 445, where 11 is the ten rows plus the running season. With no rows the same sum gives 125
    // PA, below the 502 for one season; with sixty it gives 7655 PA, far above the cap.
    const CASE cases[] = {
        {10, 162, "Text1=502 PA required for season rate statistics.;Text2=1380 PA required for career rate statistics.;",
         "Text1=162 IP required for season rate statistics.;Text2=445 IP required for career rate statistics.;"},
        // No record: the career figure is raised to the season one.
        {0, 162, "Text1=502 PA required for season rate statistics.;Text2=502 PA required for career rate statistics.;",
         "Text1=162 IP required for season rate statistics.;Text2=162 IP required for career rate statistics.;"},
        // A long history: the caps.
        {60, 162,
         "Text1=502 PA required for season rate statistics.;Text2=2000 PA required for career rate statistics.;",
         "Text1=162 IP required for season rate statistics.;Text2=500 IP required for career rate statistics.;"},
    };
    // A schedule of 162 games gives 162 IP, and 502 PA agrees with 162 * 3.1 = 502.2 without the
    // fraction.
    fixture_league().rules_schedule_games_per_team = 162;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.seasons);
        // A new team for each case keeps the rows of the earlier cases out of its count of
        // seasons.
        TEAM &team = add_team();
        // Rows are added backwards from last season, so the running season has no row of its own.
        for (int32_t i = 0; i < c.seasons; ++i)
            add_row(team, THIS_SEASON - 1 - i, 81, 81);
        // Position 0 means that the statement has to open the page, ahead of the first box.
        EXPECT_EQ(team_page(BATTING_LEADERS, team).find(c.batting), 0u);
        EXPECT_EQ(team_page(PITCHING_LEADERS, team).find(c.pitching), 0u);
    }
}

TEST_F(TeamLeadersPagesTest, ABoxShowsItsEntriesRankedAndShadedThenEmptyRows)
{
    // The short schedule keeps the required playing time low, so that lines of 100 PA can qualify
    // in the rate categories as well.
    fixture_league().rules_schedule_games_per_team = 10;
    TEAM &team = add_team();
    PLAYER &ann = add_player("Ann", "Able", 5);
    PLAYER &bob = add_player("Bob", "Baker", 5);
    // Ann's two seasons both stand in the season box; each player once in
    // the career box.
    add_batting(ann, team, THIS_SEASON - 2, 10, 100, 30);
    add_batting(ann, team, THIS_SEASON - 1, 10, 100, 20);
    add_batting(bob, team, THIS_SEASON - 1, 10, 100, 25);
    const std::string page = team_page(BATTING_LEADERS, team);
    const std::string id = std::to_string(team.team_id);
    const std::string season = box_of(page, "Hits", 1);
    // The comparison covers the whole box, so the order, the shading and the number of rows are
    // all fixed: 30, 25 and 20 hits, shaded in the first and third row, and then the empty rows.
    EXPECT_EQ(season,
              "Category=Hits;CATEGORY_UPPER=HITS;Caption=H;\n"
              "Rank=1.;Player_ID=" + std::to_string(ann.player_id) + ";Player_Name=Ann Able;Year="
                  + std::to_string(THIS_SEASON - 2) + ";Team_ID=" + id + ";Value=30;CLASS=g;\n"
              "Rank=2.;Player_ID=" + std::to_string(bob.player_id) + ";Player_Name=Bob Baker;Year="
                  + std::to_string(THIS_SEASON - 1) + ";Team_ID=" + id + ";Value=25;CLASS=;\n"
              "Rank=3.;Player_ID=" + std::to_string(ann.player_id) + ";Player_Name=Ann Able;Year="
                  + std::to_string(THIS_SEASON - 1) + ";Team_ID=" + id + ";Value=20;CLASS=g;\n"
                  + [] {
                        std::string empty;
                        // Three ranked rows and seven empty ones make up the ten rows of the box.
                        for (int i = 0; i < 7; ++i)
                            empty += "Rank=;Player_ID=;Player_Name=;Year=;Team_ID=;Value=;CLASS=;\n";
                        return empty;
                    }());
    const std::string career = box_of(page, "Hits", 2);
    // Ann's seasons are added up, 30 + 20 = 50 hits in 200 PA, which puts her ahead of Bob's 25. A
    // career row belongs to no single season, so its Year is 0. Comparing the two positions ties
    // the block to the first ranked row.
    EXPECT_EQ(career.find("Rank=1.;Player_Name=Ann Able;Year=0;Team_ID=" + id + ";AVG=50;PA=200;CLASS=g;\n"
                          "Rank=2.;Player_Name=Bob Baker;Year=0;Team_ID=" + id + ";AVG=25;PA=100;CLASS=;\n"
                          "Rank=;"),
              career.find("Rank=1."))
        << career;
    // Two players are ranked here, so eight empty rows fill the box to ten.
    EXPECT_EQ(times_in(career, "Rank=;"), 8);
    // The career box's AVG is each category's own figure.
    EXPECT_NE(box_of(page, "Batting Average", 2).find("Player_Name=Ann Able;Year=0;Team_ID=" + id + ";AVG=.250;PA=200;"),
              std::string::npos);
    // The category name ends in a blank, and the blank is carried into the heading and its
    // upper-case form. A lookup through box_of would need it too.
    EXPECT_NE(page.find("Category=On-Base Pct ;CATEGORY_UPPER=ON-BASE PCT ;Caption=OBP;"), std::string::npos);
    // Twenty categories with two boxes each give 40 headings.
    EXPECT_EQ(times_in(page, "Category="), 40);
}

TEST_F(TeamLeadersPagesTest, ThePitchingBoxesShowInningsWholeInTheSeasonAndWithOutsInTheCareer)
{
    fixture_league().rules_schedule_games_per_team = 10;
    TEAM &team = add_team();
    PLAYER &arm = add_player("Al", "Arm", 1);
    // add_pitching returns the new line, so a test can set fields the call has no argument for.
    // Here ipf adds two outs to the 40 full innings.
    add_pitching(arm, team, THIS_SEASON - 2, 20, 40, 10).ipf = 2;
    add_pitching(arm, team, THIS_SEASON - 1, 20, 50, 10).ipf = 2;
    const std::string page = team_page(PITCHING_LEADERS, team);
    // The season line has 50 innings and two outs, yet the expected value is 50: the season box
    // leaves the outs off.
    EXPECT_NE(box_of(page, "Innings Pitched", 1).find("Year=" + std::to_string(THIS_SEASON - 1) + ";Team_ID="
                                                      + std::to_string(team.team_id) + ";Value=50;"),
              std::string::npos)
        << box_of(page, "Innings Pitched", 1);
    // The outs are carried into innings: 40.2 + 50.2 is 90 innings and 4 outs, which is 91 innings
    // and 1 out, written 91.1.
    EXPECT_NE(box_of(page, "Innings Pitched", 2).find(";AVG=91.1;PA=91.1;"), std::string::npos)
        << box_of(page, "Innings Pitched", 2);
    // The ERA counts the outs as thirds: 20 earned runs * 9 / 91.333 = 1.97.
    EXPECT_NE(box_of(page, "ERA", 2).find(";AVG=1.97;PA=91.1;"), std::string::npos) << box_of(page, "ERA", 2);
    // There are 22 pitching categories with two boxes each.
    EXPECT_EQ(times_in(page, "Category="), 44);
}

TEST_F(TeamLeadersPagesTest, EveryTeamPageIsTheSameDuringARunAndOnDemand)
{
    // The shipped templates replace the token ones from the constructor, so whole pages as they
    // are really laid out are compared.
    report_templates::install_shipped_templates();
    TEAM &team = *league.get_team(1);
    add_row(team, THIS_SEASON - 1, 90, 72, true);
    // The games depend on the player's id, 6 for player 1 and 7 for player 2, so pitchers differ
    // in a figure that the pages sort and print.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
        for (int32_t i = 0; i < league.get_player(id)->pitching_lines.count(); ++i)
            league.get_player(id)->pitching_lines.get(i)->g = static_cast<int16_t>(5 + id);
    for (int32_t type = 79; type <= 84; ++type) {
        SCOPED_TRACE(type);
        // This page has to be written before the caches are built, or both pages would come from
        // the cache.
        const std::string on_demand = team_page(type, team);
        ASSERT_TRUE(build_player_involvement_caches());
        // Without a cache on this team the second page would be built the same way as the first,
        // and the comparison would prove nothing.
        ASSERT_TRUE(team.player_involvement_cache);
        const std::string cached = team_page(type, team);
        // Freeing the caches inside the loop lets the next page type start again without them.
        free_player_involvement_caches();
        EXPECT_EQ(cached, on_demand);
        // Two pages without players would also be equal, so more than one player link is required.
        EXPECT_GT(times_in(cached, "players/player_"), 1);
    }
}

// The sub menu's "Pitchers" and "Batters" entries stand under the group
// they belong to, so the three pairs read apart.
TEST_F(TeamLeadersPagesTest, TheSubMenuGroupsItsPitchersAndBatters)
{
    report_templates::install_shipped_templates();
    TEAM &team = *league.get_team(1);
    const std::string page = team_page(83, team);
    for (const char *group : {"Starters: ", "Registers: ", "Leaders: "}) {
        const size_t at = page.find(group);
        ASSERT_NE(at, std::string::npos) << group << " in " << page.substr(0, 2000);
        // The entry runs from the group's label to the end of its list item, so a link that stands
        // in another item doesn't count for this group.
        const std::string entry = page.substr(at, page.find("</li>", at) - at);
        EXPECT_NE(entry.find("Pitchers"), std::string::npos) << entry;
        // The starters pair is the exception: its second link reads "Positional" where the other
        // two groups have "Batters".
        EXPECT_NE(entry.find(std::string(group) == "Starters: " ? "Positional" : "Batters"), std::string::npos)
            << entry;
    }
}

TEST_F(TeamLeadersPagesTest, NoFileOrAnUnknownTeamWritesNothing)
{
    for (auto writer : {write_history_team_batting_leaders, write_history_team_pitching_leaders}) {
        // The team id is a valid one here, so the refusal can come from the missing file alone.
        EXPECT_FALSE(writer(nullptr, 1));
        std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("x.html", *league.history_folder);
        ASSERT_NE(file, nullptr);
        // The ids cover zero, a negative number and one beyond the last team, all with an open
        // file, so that the id is the reason for the refusal.
        for (int32_t team_id : {0, -1, league_fixture::TEAM_COUNT + 5})
            EXPECT_FALSE(writer(file.get(), team_id)) << team_id;
        // The file is closed before it is read back, so anything a refused call had written would
        // show.
        close_template_target_file(file);
        EXPECT_EQ(history_page("x.html"), "");
    }
}

}   // namespace
