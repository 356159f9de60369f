// team_leaderboards_page_test.cpp - a sub league's best and worst team
// seasons: both ends of each statistic, the statistics where less is
// better, a team that moved, a team that is gone, and the pages that lead
// here.
#include "reports/history/team_leaderboards_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/history/history_report.h"

namespace {

// Checks the page that ranks archived team seasons of one sub league, the top three and bottom
// three for each statistic. A test archives seasons with add_season, has the page written as type
// 87, then narrows the text down: line_of finds a statistic's line within a table and token reads
// one cell of it. The seasons must be added before the page is asked for, as it is a string made
// at that moment. The year used is the one before the running season, so the figures come from
// history rows and not from the teams' current ones.
constexpr int32_t TEAM_BOARD_YEAR = league_fixture::SEASON_YEAR - 1;

// The tests fill this by position, as in {90, 72, 2345678, 1000, 1300}, so reordering the fields
// would silently change what those lists mean. Strikeouts at bat come before those from the mound.
struct TEAM_SEASON_FIGURES {
    int16_t wins;
    int16_t losses;
    int32_t attendance;
    int32_t batting_strikeouts;
    int32_t pitching_strikeouts;
};

class TeamLeaderboardsPageTest : public HistoryPagesFixture {
protected:
    TeamLeaderboardsPageTest()
    {
        report_templates::write_template_file("history_leaderboard_sub_menu.tpl", "<menu>\n");
        report_templates::write_template_file("history_leaderboard_teams_table_start.tpl",
                                              "<table [%TITLE1_UPPER]|[%TITLE2]>\n");
        report_templates::write_template_file("history_leaderboard_teams_table_end.tpl", "</table>\n");
        // STATNAME opens the line because line_of cuts from there. Every later token has a
        // semicolon before it, which token needs to find it, so STATNAME itself cannot be read
        // that way.
        std::string line = "STATNAME=[%STATNAME];CLASS=[%CLASS];";
        // Two ends, three ranks and four fields make 24 tokens, from BEST_TEAM_ID_1 to
        // WORST_VALUE_3, each written under its own name.
        for (const char *end : {"BEST", "WORST"})
            for (int n = 1; n <= 3; ++n)
                for (const char *field : {"TEAM_ID", "TEAM_NAME", "YEAR", "VALUE"}) {
                    const std::string token = std::string(end) + "_" + field + "_" + std::to_string(n);
                    line += token + "=[%" + token + "];";
                }
        report_templates::write_template_file("history_leaderboard_teams_table_line.tpl", line + "\n");
    }

    void add_season(int32_t team_id, int32_t year, int32_t sub_league, const TEAM_SEASON_FIGURES &figures)
    {
        auto row = std::make_unique<TEAM_HISTORY>(team_id);
        row->year = year;
        row->league_id = 1;
        // The sub league is kept on the season's row, so seasons of one team may count for
        // different sub leagues.
        row->sub_league_id = sub_league;
        row->w = figures.wins;
        row->l = figures.losses;
        row->finances.attendance = figures.attendance;
        row->batting.k = figures.batting_strikeouts;
        row->pitching.k = figures.pitching_strikeouts;
        // The row's name, such as Old 1 Crows, is made up for the test; the expected text is
        // fetched through name_in, not spelled out.
        row->name.set(("Old " + std::to_string(team_id)).c_str());
        row->nickname.set("Crows");
        league.get_team(team_id)->history.add(std::move(row));
    }

    std::string page(int32_t sub_league = 0)
    {
        return content_of(history_page(make_history_report("", 87, 1, sub_league, -1, -1, -1, 1, -1, -1)));
    }
    // The line of the label in the table that starts with the title.
    static std::string line_of(const std::string &page, const std::string &title, const std::string &label)
    {
        // The label is searched from the table's title on, because K stands in both the batting
        // and the pitching table. The search does not stop at the table's end, so the label must
        // be one that table has. A missing title or label gives an empty string.
        const size_t table = page.find(title);
        const size_t start = page.find("STATNAME=" + label + ";", table);
        return table == std::string::npos || start == std::string::npos ? ""
                                                                         : page.substr(start, page.find('\n', start) - start);
    }
    static std::string token(const std::string &line, const std::string &name)
    {
        // The semicolon in front keeps TEAM_ID_1 from matching inside BEST_TEAM_ID_1. A token that
        // is not there gives "(none)", so it can be told from one that is there but empty.
        const size_t start = line.find(";" + name + "=");
        if (start == std::string::npos)
            return "(none)";
        // The 2 steps over the semicolon and the equals sign: in ";CLASS=1;" the name is 5 long
        // and the value starts at 0 + 5 + 2 = 7.
        const size_t value = start + name.size() + 2;
        return line.substr(value, line.find(';', value) - value);
    }
    std::string name_in(int32_t team_id, int32_t year)
    {
        return league.get_team(team_id)->get_name_in_year(year, true).c_str();
    }
};

}   // namespace

TEST_F(TeamLeaderboardsPageTest, TwoSeasonsFillTheFirstTwoRanksOfBothEnds)
{
    add_season(1, TEAM_BOARD_YEAR, 0, {90, 72, 2345678, 1000, 1300});
    add_season(2, TEAM_BOARD_YEAR, 0, {70, 92, 1000000, 1200, 1100});
    const std::string text = page();
    EXPECT_EQ(times_in(text, "<menu>"), 1);
    EXPECT_EQ(times_in(text, "<table BEST TEAM STATS|Worst Team Stats>"), 1);
    EXPECT_EQ(times_in(text, "<table BEST BATTING STATS|Worst Batting Stats>"), 1);
    EXPECT_EQ(times_in(text, "<table BEST PITCHING STATS|Worst Pitching Stats>"), 1);
    // Four team statistics and twelve each for batting and pitching, 28 lines in all.
    EXPECT_EQ(times_in(text, "STATNAME="), 4 + 12 + 12);
    EXPECT_EQ(times_in(text, "</table>"), 3);

    const std::string wins = line_of(text, "TEAM STATS", "W");
    EXPECT_EQ(token(wins, "CLASS"), "1");
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_1"), "1");
    EXPECT_EQ(token(wins, "BEST_TEAM_NAME_1"), name_in(1, TEAM_BOARD_YEAR));
    EXPECT_EQ(token(wins, "BEST_YEAR_1"), std::to_string(TEAM_BOARD_YEAR));
    EXPECT_EQ(token(wins, "BEST_VALUE_1"), "90");
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_2"), "2");
    // With two seasons the third rank stays blank at both ends, while the same two seasons appear
    // in reverse order among the worst.
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_3"), "");
    EXPECT_EQ(token(wins, "BEST_VALUE_3"), "");
    EXPECT_EQ(token(wins, "WORST_TEAM_ID_1"), "2");
    EXPECT_EQ(token(wins, "WORST_TEAM_ID_2"), "1");
    EXPECT_EQ(token(wins, "WORST_TEAM_ID_3"), "");

    // Each case names the winner among the same two seasons; .556 is 90 / 162. The line class
    // takes the values 1 and 2.
    const struct {
        const char *table;
        const char *label;
        const char *best_team;
        const char *best_value;
        const char *line_class;
    } CASES[] = {
        {"TEAM STATS", "L", "2", "92", "2"},   // the most losses are best
        {"TEAM STATS", "WPCT", "1", ".556", "1"},
        {"TEAM STATS", "ATT", "1", "2,345,678", "2"},
        {"BATTING STATS", "K", "1", "1000", "1"},   // the fewest strikeouts at bat
        {"PITCHING STATS", "K", "1", "1300", "1"},  // the most from the mound
    };
    for (const auto &c : CASES) {
        // Names the table and label in the failure message, since all cases share the same checks.
        SCOPED_TRACE(std::string(c.table) + " " + c.label);
        const std::string line = line_of(text, c.table, c.label);
        EXPECT_EQ(token(line, "BEST_TEAM_ID_1"), c.best_team);
        EXPECT_EQ(token(line, "BEST_VALUE_1"), c.best_value);
        EXPECT_EQ(token(line, "CLASS"), c.line_class);
    }
    // A statistic no season has keeps its label and empty ranks.
    const std::string steals = line_of(text, "BATTING STATS", "SB");
    EXPECT_EQ(token(steals, "BEST_TEAM_ID_1"), "");
    EXPECT_EQ(token(steals, "WORST_TEAM_ID_1"), "");
}

TEST_F(TeamLeaderboardsPageTest, OnlySeasonsInThisSubLeagueCountAndAGoneTeamLeavesItsRankEmpty)
{
    // Gives the league a second sub league with id 1, so that the season added for it below has a
    // page to appear on.
    auto second = std::make_unique<SUB_LEAGUE>();
    second->sub_league_id = 1;
    fixture_league().sub_leagues.add(std::move(second));
    add_season(3, TEAM_BOARD_YEAR - 1, 1, {120, 40, 10, 10, 10});   // before it moved
    add_season(3, TEAM_BOARD_YEAR, 0, {80, 80, 10, 10, 10});
    add_season(1, TEAM_BOARD_YEAR, 0, {60, 100, 10, 10, 10});
    add_season(4, TEAM_BOARD_YEAR, 0, {100, 60, 10, 10, 10});
    // The id is changed only after add_season has looked the team up by 4 and built the row with
    // that number.
    league.get_team(4)->team_id = 99;   // its seasons name a team no longer there
    const std::string wins = line_of(page(0), "TEAM STATS", "W");
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_1"), "");
    EXPECT_EQ(token(wins, "BEST_TEAM_NAME_1"), "");
    // The season with 100 wins keeps first place although its team cannot be shown, so 80 wins
    // come second and 60 third instead of moving up.
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_2"), "3");
    EXPECT_EQ(token(wins, "BEST_VALUE_2"), "80");
    EXPECT_EQ(token(wins, "BEST_TEAM_ID_3"), "1");
    // From the bottom the order is 60, 80 and 100 wins, so here the gone team's blank falls on the
    // third rank.
    EXPECT_EQ(token(wins, "WORST_TEAM_ID_3"), "");
    // The 120 wins that were kept out of sub league 0 lead the page of sub league 1.
    EXPECT_EQ(token(line_of(page(1), "TEAM STATS", "W"), "BEST_VALUE_1"), "120");
}

TEST_F(TeamLeaderboardsPageTest, EveryWayInWritesTheTeamPageOfTheSubLeague)
{
    add_season(1, TEAM_BOARD_YEAR, 0, {90, 72, 10, 10, 10});
    const std::string expected = page();
    // Stops the test if the page has no leader, since the comparisons below would also hold
    // between pages that are all empty.
    ASSERT_NE(token(line_of(expected, "TEAM STATS", "W"), "BEST_TEAM_ID_1"), "");
    // The 4 and 210 passed here leave no trace in the file name, so such requests share one page.
    EXPECT_EQ(make_history_report("", 87, 1, 0, -1, -1, -1, 4, 210, -1), "league_1_0_1_leaderboards.html");
    EXPECT_EQ(content_of(history_page("league_1_0_1_leaderboards.html")), expected);
    // These two types, even with another number near the end, must produce the very same text as
    // type 87.
    for (int32_t type : {55, 56}) {
        SCOPED_TRACE(type);
        const std::string name = make_history_report("", type, 1, 0, -1, -1, -1, 1, 404, -1);
        EXPECT_EQ(content_of(history_page(name)), expected);
    }
    // A sub league the league has not: the tables without seasons or menu.
    const std::string elsewhere = page(5);
    EXPECT_EQ(times_in(elsewhere, "<menu>"), 0);
    // The count of labels and the count of empty first ranks are both 28, so every statistic is
    // listed and none has a leader.
    EXPECT_EQ(times_in(elsewhere, "STATNAME="), 28);
    EXPECT_EQ(times_in(elsewhere, "BEST_TEAM_ID_1=;"), 28);
    // An unknown league: nothing.
    EXPECT_EQ(content_of(history_page(make_history_report("", 87, 7, 0, -1, -1, -1, 1, -1, -1))), "");
}
