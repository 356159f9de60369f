// team_stats_pages_test.cpp - the team batting and pitching pages and the
// frame every team page shares: the wrong team, the titles, templates and
// file names of kinds and splits, the order and striping of the rows, and
// the menus.
#include "reports/teams/team_stats_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/teams/team.h"
#include "app/app_state.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/template_cache.h"
#include "team_stats_page_fixture.h"

namespace {

// Writes batting and pitching pages for team 1 through templates that reveal which choices the
// writer made, and reads the files back. Tests add season lines to players, call batting_page() or
// pitching_page() with a kind and a split, and cut the result apart with token() for header values
// and rows_of() for player lines. The wrong-team test works on the shared template cache and a
// global switch, which it sets back at its end.
class TeamStatsPagesTest : public TeamStatsPageFixture {
protected:
    TeamStatsPagesTest()
    {
        for (const char *kind : {"batting", "pitching"}) {
            const std::string stem = std::string("team_") + kind + "_stats_report_";
            report_templates::write_template_file((stem + "page.tpl").c_str(),
                                                  "<title [%TITLE]|[%TITLE_UPPER]>[%PAGE_HEADER_TEAM][%STATS_TABLE]");
            show_tokens((stem + "data_header.tpl").c_str(),
                        {"TITLE", "SETURL", "SPLITURL", "SET_OPTIONS", "SPLIT_OPTIONS"}, "\n");
            report_templates::write_template_file((stem + "footer.tpl").c_str(), "<end>");
            // A layout's header prints the layout's own name, so finding that name in a page
            // proves which template pair was used.
            for (const char *layout : {"basic", "expanded", "expanded2", "opponent"}) {
                report_templates::write_template_file((stem + layout + "_header.tpl").c_str(),
                                                      std::string("<") + layout + ">");
                report_templates::write_template_file((stem + layout + "_line.tpl").c_str(),
                                                      "([%LINE]|[%PLAYER_NAME]|[%AB]|[%ERA]|[%IP])");
            }
        }
    }

    std::string batting_page(int16_t kind, int16_t split)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_batting_stats_report(&name, 1, kind, split));
        return teams_page(name.c_str());
    }
    std::string pitching_page(int16_t kind, int16_t split)
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_pitching_stats_report(&name, 1, kind, split));
        return teams_page(name.c_str());
    }
    // Reads a header value written as name=value; and stops at the first semicolon, so a value
    // must not contain one itself. With the name TITLE found at 10 and the semicolon at 20, it
    // skips the name and the equals sign and returns the four characters from 16 to 19. A missing
    // name gives a marker text that differs from an empty value.
    static std::string token(const std::string &page, const std::string &name)
    {
        const size_t at = page.find(name + "=");
        return at == std::string::npos ? "<none>" : page.substr(at + name.size() + 1, page.find(';', at) - at - name.size() - 1);
    }
};

}   // namespace

TEST_F(TeamStatsPagesTest, AWrongTeamShowsItsBoxWritesNothingAndLeavesTheTemplateCache)
{
    // With this switch off, a written page empties the template cache. A refused team must leave
    // the cache alone, and that difference is what the counts below measure.
    app_state.keep_report_templates = false;
    league.teams.get(2)->deleted = 1;   // team 3
    // Loading a template by hand gives the cache something to lose; with an empty cache an
    // unchanged count would prove nothing.
    get_template("team_batting_stats_report_page.tpl");
    const int32_t cached = cached_template_count();
    // The ids cover zero, a negative one, one past the last team and a deleted team that still
    // sits in the list.
    for (const int32_t id : {0, -1, league_fixture::TEAM_COUNT + 1, 3}) {
        SCOPED_TRACE(id);
        team_page_boxes.clear();
        VOND_STRING name;
        EXPECT_FALSE(write_team_batting_stats_report(&name, id, 0, 1));
        // The file name is filled in even when the call fails, so a caller must go by the return
        // value and not by the name.
        EXPECT_EQ(name.c_str(), "team_" + std::to_string(id) + "_batting_stats_0_1.html");
        EXPECT_FALSE(has_teams_page(name.c_str()));
        EXPECT_EQ(team_page_boxes, std::vector<std::string>{"Wrong Team ID in team report!"});
        EXPECT_EQ(cached_template_count(), cached);
    }
    // A written page frees the templates when they are not kept, and so
    // does one whose file cannot be made (a folder in its place).
    VOND_STRING name;
    EXPECT_TRUE(write_team_batting_stats_report(&name, 1, 0, 1));
    EXPECT_EQ(cached_template_count(), 0);
    std::filesystem::create_directory(league.html_teams_folder->native_path("team_1_batting_stats_1_1.html"));
    // The successful page above emptied the cache, so it is loaded again before the failing write;
    // otherwise the zero afterwards would hold without any freeing.
    get_template("team_batting_stats_report_page.tpl");
    team_page_boxes.clear();
    EXPECT_FALSE(write_team_batting_stats_report(&name, 1, 1, 1));
    EXPECT_EQ(cached_template_count(), 0);
    // A file that can't be made is reported by the return value alone, without the box a wrong
    // team gets.
    EXPECT_TRUE(team_page_boxes.empty());
    // The switch lives in the global state and outlasts this test, so it is put back for whatever
    // runs next.
    app_state.keep_report_templates = true;
}

TEST_F(TeamStatsPagesTest, KindsAndSplitsChooseTitlesTemplatesAndFileNames)
{
    // The rows include values outside the known kinds and splits. An unknown kind still gives a
    // page, with an error text in its title and a fallback layout: expanded for batting kind 4,
    // basic for pitching kind 9. Splits 0 and 80 are titled Overall, yet the file name keeps the
    // number as it was passed.
    const struct {
        bool batting;
        int16_t kind, split;
        const char *file, *title, *layout;
    } cases[] = {
        {true, 0, 1, "team_1_batting_stats_0_1.html", "Basic Batting Stats Report - Split: Overall", "<basic>"},
        {true, 0, 0, "team_1_batting_stats_0_0.html", "Basic Batting Stats Report - Split: Overall", "<basic>"},
        {true, 1, 2, "team_1_batting_stats_1_2.html", "Expanded Batting Stats Report - Split: Versus Left",
         "<expanded>"},
        {true, 4, 80, "team_1_batting_stats_4_80.html",
         "#ERROR - No text found for set! Batting Stats Report - Split: Overall", "<expanded>"},
        {false, 2, 32, "team_1_pitching_stats_2_32.html",
         "Expanded 2 Pitching Stats Report - Split: As Reliever / Substitution", "<expanded2>"},
        {false, 3, 6, "team_1_pitching_stats_3_6.html", "Opponent Pitching Stats Report - Split: January",
         "<opponent>"},
        {false, 9, 1, "team_1_pitching_stats_9_1.html",
         "#ERROR - No text found for set! Pitching Stats Report - Split: Overall", "<basic>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        VOND_STRING name;
        EXPECT_TRUE(c.batting ? write_team_batting_stats_report(&name, 1, c.kind, c.split)
                              : write_team_pitching_stats_report(&name, 1, c.kind, c.split));
        EXPECT_EQ(name.c_str(), std::string(c.file));
        const std::string page = teams_page(c.file);
        const std::string upper = report_upper_case(c.title);
        EXPECT_NE(page.find(std::string("<title ") + c.title + "|" + upper + ">"), std::string::npos) << page;
        EXPECT_NE(page.find("<team header " + upper + ">"), std::string::npos) << page;
        EXPECT_EQ(token(page, "TITLE"), c.title);
        EXPECT_NE(page.find(c.layout), std::string::npos) << page;
    }
}

TEST_F(TeamStatsPagesTest, TheFirstThreeSplitsComeFromTheSeasonLinesTheOthersFromTheSplitQuery)
{
    PLAYER &batter = add_player("Ann", "Abel", 3);
    add_season_batting(batter, 7, 1, 2);    // versus left
    add_season_batting(batter, 9, 1, 25);   // a season line marked home: the split query reads game lines
    // Ann's at-bats tell the sources apart: the 7 of split 2 come from her season line, while the
    // 9 stored under split 25 must not appear, since that split is built from game lines and she
    // has none.
    EXPECT_NE(batting_page(0, 2).find("(1|Ann Abel|7|"), std::string::npos);
    EXPECT_EQ(batting_page(0, 25).find("Ann Abel"), std::string::npos);
}

TEST_F(TeamStatsPagesTest, RowsStripeOverTheShownPlayersInTheirOrder)
{
    add_season_batting(add_player("Zed", "Moss", 3), 40);
    add_season_batting(add_player("Al", "Moss", 4), 40);
    // Bo's 20 at-bats would sort him between the Moss players and Cy. If he were skipped only
    // after the stripe had moved on, Cy would show a 2 instead of a 1.
    add_season_batting(add_player("Bo", "Idle", 5), 20, 0).pa = 0;   // at-bats without a game or an appearance
    add_season_batting(add_player("Cy", "Few", 6), 10);
    // Equal at-bats A to Z; the player without games breaks no stripe.
    EXPECT_EQ(rows_of(batting_page(0, 1)),
              (std::vector<std::string>{"1|Al Moss|40||", "2|Zed Moss|40||", "1|Cy Few|10||"}));

    // Al and Zed both have an ERA of 3.00 (3 earned runs in 9 innings, 6 in 18), so their order
    // rests on the name rule alone. Mo's 45 innings and one third give 45 * 3 + 1 = 136 at-bats
    // and print as 45.1.
    add_season_pitching(add_player("Al", "Bass", 1), 9, 0, 3);
    add_season_pitching(add_player("Zed", "Bass", 1), 18, 0, 6);
    add_season_pitching(add_player("Mo", "Low", 1), 45, 1, 0);
    // ERA smallest first, equal ERA Z to A.
    const std::vector<std::string> rows = rows_of(pitching_page(0, 1));
    // This has to stop the test on failure, because the lines below index the rows directly.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "1|Mo Low|136|0.00|45.1");
    EXPECT_EQ(rows[1].substr(0, 10), "2|Zed Bass");
    EXPECT_EQ(rows[2].substr(0, 9), "1|Al Bass");
}

TEST_F(TeamStatsPagesTest, EachMenuMarksItsChoiceOnceAndTheAddressesHoldTheToken)
{
    // In each address the token replaces the part its own menu changes and the other part keeps
    // the current choice: kind 1 stays in the split address, split 5 in the set address.
    const std::string page = batting_page(1, 5);
    EXPECT_EQ(token(page, "SETURL"), "'../teams/team_1_batting_stats_TOKEN_5.html'");
    EXPECT_EQ(token(page, "SPLITURL"), "'../teams/team_1_batting_stats_1_TOKEN.html'");
    EXPECT_EQ(count_of(token(page, "SET_OPTIONS"), "selected"), 1);
    EXPECT_EQ(count_of(token(page, "SET_OPTIONS"), "<option"), 2);
    EXPECT_NE(token(page, "SET_OPTIONS").find("value=\"1\" selected"), std::string::npos);
    EXPECT_EQ(count_of(token(page, "SPLIT_OPTIONS"), "selected"), 1);
    EXPECT_EQ(count_of(token(page, "SPLIT_OPTIONS"), "<option"), 74);

    // Neither kind 7 nor split 40 matches an entry of the pitching menus, so nothing is marked,
    // but the page is still written and both menus are complete.
    const std::string pitching = pitching_page(7, 40);
    EXPECT_EQ(count_of(token(pitching, "SET_OPTIONS"), "<option"), 4);
    EXPECT_EQ(count_of(token(pitching, "SET_OPTIONS"), "selected"), 0);
    EXPECT_EQ(count_of(token(pitching, "SPLIT_OPTIONS"), "<option"), 32);
    EXPECT_EQ(count_of(token(pitching, "SPLIT_OPTIONS"), "selected"), 0);
}

TEST_F(TeamStatsPagesTest, TheReportRunWritesThePagesOfItsKeys)
{
    // One request serves all cases and only its key changes. Set 1 and split 3 appear in the names
    // for keys 43 and 48; the other pages have no such part in their names.
    REPORT_PAGE_REQUEST request;
    request.team_id = 1;
    request.stat_set = 1;
    request.split = 3;
    const struct {
        int32_t key;
        const char *file;
    } cases[] = {
        {43, "team_1_batting_stats_1_3.html"}, {48, "team_1_pitching_stats_1_3.html"}, {55, "team_1_stats.html"},
        {44, "team_1_fielding_stats.html"},    {51, "team_1_ratings_report.html"},
        {50, "team_1_potential_ratings_report.html"}, {54, "team_1_schedule_7.html"},
        {53, "team_1_roster_page.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        request.key = c.key;
        EXPECT_EQ(write_report_page(request), c.file);
        EXPECT_TRUE(has_teams_page(c.file));
    }
}
