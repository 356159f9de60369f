// team_starters_charts_test.cpp - the seasons a chart covers, the starters
// of the positional chart with their shading and counts, the groups of the
// pitching staff chart, and the refusals.
#include "reports/history/team_starters_charts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"
#include "team_history_pages_fixture.h"

namespace {

constexpr int32_t POSITIONAL_CHART = 79;
constexpr int32_t PITCHERS_CHART = 80;

// Both charts are reduced to one text line per season. year_line picks out a season, and the tests
// then look for its cells.
class TeamStartersChartsTest : public TeamHistoryPagesFixture {
protected:
    TeamStartersChartsTest()
    {
        for (const char *name : {"history_team_starters_positional_table_start.tpl",
                                 "history_team_starters_positional_headline.tpl",
                                 "history_team_starters_pitchers_table_start.tpl",
                                 "history_team_starters_pitchers_headline.tpl",
                                 "history_team_starters_pitchers_table_end.tpl"})
            report_templates::write_template_file(name, "");
        show_tokens("history_team_starters_positional_line.tpl",
                    {"Year", "Text", "P0", "CLASS0", "P1", "CLASS1", "P2", "P3"}, "\n");
        // This small template makes the text of one cell, which the line template then prints
        // through P0 to P3. The pitchers' version adds the figures behind the name.
        report_templates::write_template_file("history_team_starters_positional_player.tpl", "[%Player_Name]");
        show_tokens("history_team_starters_positional_table_end.tpl", {"Years", "NP0", "NP1", "NP2", "NP3"}, "\n");
        show_tokens("history_team_starters_pitchers_line.tpl",
                    {"Year", "Text", "LINKCLASS", "BOLD", "SP1", "SP2", "SP3", "SP4", "SP5", "C", "BP1", "BP2",
                     "BP3"},
                    "\n");
        report_templates::write_template_file("history_team_starters_pitchers_player.tpl",
                                              "[%Player_Name] [%Data]");
        report_templates::write_template_file("history_hint_line.tpl", "<hint [%HINT]>\n");
    }

    static std::string year_line(const std::string &page, int32_t year)
    {
        // The equals sign right after "Year" keeps the closing "Years=" total from matching, here
        // and where the rows are counted. The line ends at the first line break.
        const size_t start = page.find("Year=" + std::to_string(year) + ";");
        return start == std::string::npos ? "" : page.substr(start, page.find('\n', start) - start);
    }
};

TEST_F(TeamStartersChartsTest, TheRowsRunFromTheFirstSeasonOnRecordToTheLastOne)
{
    struct CASE {
        const char *name;
        int32_t league_first;   // 0: no league archive
        int32_t team_first;     // 0: no team rows
        int32_t team_last;
        bool inactive;
        int32_t first;
        int32_t last;
    };
    // In turn: without records the chart has the running season alone; the league's archive sets
    // the start for a team without rows; the team's own rows take precedence over an older
    // archive; and an inactive team stops at its last row. That makes 1, 4, 5 and 3 rows.
    const CASE cases[] = {
        {"no records anywhere", 0, 0, 0, false, THIS_SEASON, THIS_SEASON},
        {"the league's archive", THIS_SEASON - 3, 0, 0, false, THIS_SEASON - 3, THIS_SEASON},
        {"the team's own rows", THIS_SEASON - 6, THIS_SEASON - 4, THIS_SEASON - 2, false, THIS_SEASON - 4,
         THIS_SEASON},
        {"an inactive team", 0, THIS_SEASON - 4, THIS_SEASON - 2, true, THIS_SEASON - 4, THIS_SEASON - 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The league is shared by all cases, so an archive left from the case before would move
        // the first season.
        fixture_league().histories.clear();
        if (c.league_first)
            add_league_history(c.league_first);
        TEAM &team = add_team();
        // The test of team_first inside the condition matters: a case without rows has 0 for both
        // years, and the loop would otherwise add a row for year 0.
        for (int32_t year = c.team_first; c.team_first && year <= c.team_last; ++year)
            add_row(team, year, 80, 82);
        team.deleted = c.inactive ? 1 : 0;
        for (int32_t type : {POSITIONAL_CHART, PITCHERS_CHART}) {
            const std::string page = team_page(type, team);
            // Both ends are included, hence the + 1. Together with the checks for the first and
            // the last season this leaves no room for an extra or a missing row.
            EXPECT_EQ(times_in(page, "Year="), c.last - c.first + 1) << type;
            EXPECT_EQ(page.find("Year=" + std::to_string(c.first) + ";"), 0u) << page;
            EXPECT_NE(year_line(page, c.last), "");
            if (type == POSITIONAL_CHART) {
                // The word stays "years" for a single season too, so the first case expects "1
                // years".
                EXPECT_NE(page.find("Years=" + std::to_string(c.last - c.first + 1) + " years;"), std::string::npos);
            }
        }
    }
}

TEST_F(TeamStartersChartsTest, EachPositionKeepsItsStarterItsShadingAndItsCountOfDifferentStarters)
{
    TEAM &team = add_team();
    // The three past seasons get rows, the running season none. The wins depend on the last digit
    // of the year, so neighbouring seasons have different records.
    for (int32_t year = THIS_SEASON - 3; year < THIS_SEASON; ++year)
        add_row(team, year, static_cast<int16_t>(70 + year % 10), 80);
    PLAYER &able = add_player("Ann", "Able", 2);
    PLAYER &baker = add_player("Bob", "Baker", 2);
    PLAYER &cole = add_player("Cid", "Cole", 3);
    // A pitcher who caught more games than anyone is no catcher here.
    PLAYER &pitcher = add_player("Al", "Aaron", 1);
    // Able catches in the first season, nobody plays in the second, Baker
    // catches in the third and Able again in the fourth; Cole plays first
    // and second base every season he is there.
    for (const auto &[catcher, year] : {std::pair{&able, THIS_SEASON - 3}, std::pair{&baker, THIS_SEASON - 1},
                                        std::pair{&able, THIS_SEASON}}) {
        add_batting(*catcher, team, year, 100);
        add_fielding(*catcher, team, year, 2, 100);
        add_batting(cole, team, year, 90);
        // Equal games at both bases make Cole the starter at each of them in the same season.
        add_fielding(cole, team, year, 3, 80);
        add_fielding(cole, team, year, 4, 80);
        add_pitching(pitcher, team, year, 30);
        // He has 150 games at catcher against 100 for the real catchers, so choosing by games
        // alone would put him in P0.
        add_fielding(pitcher, team, year, 2, 150);
    }
    const std::string page = team_page(POSITIONAL_CHART, team);
    // The second season has no lines, and its cells repeat the starters of the season before. The
    // shading flips when the starter changes, not with each row: Able is grey, Baker is not, and
    // the returning Able is grey again, while Cole's cells stay grey throughout.
    const std::pair<int32_t, const char *> rows[] = {
        {THIS_SEASON - 3, "P0=Able;CLASS0= grey;P1=Cole;CLASS1= grey;P2=Cole;P3=Able;"},
        {THIS_SEASON - 2, "P0=Able;CLASS0= grey;P1=Cole;CLASS1= grey;P2=Cole;P3=Able;"},
        {THIS_SEASON - 1, "P0=Baker;CLASS0=;P1=Cole;CLASS1= grey;P2=Cole;P3=Baker;"},
        {THIS_SEASON, "P0=Able;CLASS0= grey;P1=Cole;CLASS1= grey;P2=Cole;P3=Able;"},
    };
    for (const auto &[year, cells] : rows)
        EXPECT_NE(year_line(page, year).find(cells), std::string::npos) << year << "\n" << page;
    // The first season ends in 8, so its wins are 70 + 8 = 78.
    EXPECT_NE(year_line(page, THIS_SEASON - 3).find("Text=78-80;"), std::string::npos);
    // A returning starter is not counted again; Cole counts at both bases;
    // third base, where nobody played, went to the first name of the list.
    EXPECT_NE(page.find("Years=4 years;NP0=2 players;NP1=1 players;NP2=1 players;NP3=2 players;"),
              std::string::npos)
        << page;
}

TEST_F(TeamStartersChartsTest, ThePitchingStaffRowsListStartersCloserAndRelieversAndBoldPlayoffYears)
{
    TEAM &team = add_team();
    // The last argument marks a season that reached the playoffs, which is what makes the row
    // bold.
    add_row(team, THIS_SEASON - 1, 95, 67, true);
    PLAYER &ace = add_player("Ace", "Arms", 1);
    PLAYER &closer = add_player("Cal", "Close", 1);
    PLAYER &mop = add_player("Mo", "Mop", 1);
    // The numbers are games, innings and earned runs: 60 * 9 / 180 gives the ERA of 3.00 expected
    // below.
    BASIC_PITCHING_STATS &ace_line = add_pitching(ace, team, THIS_SEASON, 30, 180, 60);
    ace_line.gs = 30;
    ace_line.w = 14;
    ace_line.l = 9;
    // 20 * 9 / 70 = 2.57. He has saves and no starts, which puts him last among the starters but
    // makes him the closer.
    BASIC_PITCHING_STATS &closer_line = add_pitching(closer, team, THIS_SEASON, 68, 70, 20);
    closer_line.s = 31;
    // Two starts place him second among the starters, and his 40 games place him second among the
    // relievers.
    add_pitching(mop, team, THIS_SEASON, 40, 90, 40).gs = 2;
    const std::string page = team_page(PITCHERS_CHART, team);
    // No one pitched for the team last season, but the row is still written because the team has a
    // record for it.
    EXPECT_NE(year_line(page, THIS_SEASON - 1).find("LINKCLASS=bold;BOLD= bold;SP1=;"), std::string::npos) << page;
    const std::string now = year_line(page, THIS_SEASON);
    // Starters are ordered by games started: 30, 2 and 0. A pitcher without a start still fills a
    // free place, and places beyond the three pitchers stay empty.
    EXPECT_NE(now.find("LINKCLASS=a1;BOLD=;SP1=Arms 14-9, 3.00;SP2=Mop 0-0, 4.00;SP3=Close 0-0, 2.57;SP4=;SP5=;"),
              std::string::npos)
        << now;
    // The relief places go by games pitched, 68, 40 and 30, and leave nobody out: the closer is
    // listed again, and so is the ace with his starts. The figure shown changes with the group,
    // saves for the closer and games for the rest.
    EXPECT_NE(now.find("C=Close 31 SV, 2.57;BP1=Close 68 G, 2.57;BP2=Mop 40 G, 4.00;BP3=Arms 30 G, 3.00;"),
              std::string::npos)
        << now;
    // The text has two blanks after "Saves", and the comparison is exact.
    EXPECT_NE(page.find("<hint Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games>"),
              std::string::npos);
}

TEST_F(TeamStartersChartsTest, NoFileOrAnUnknownTeamWritesNothing)
{
    for (auto writer : {write_history_team_starters_positional, write_history_team_starters_pitchers}) {
        // A valid team id is passed, so the missing file must be what makes the call fail.
        EXPECT_FALSE(writer(nullptr, 1));
        std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("x.html", *league.history_folder);
        ASSERT_NE(file, nullptr);
        // The same open file serves all three ids, so a single write by any of these calls would
        // be found when it is read back.
        for (int32_t team_id : {0, -1, league_fixture::TEAM_COUNT + 5})
            EXPECT_FALSE(writer(file.get(), team_id)) << team_id;
        close_template_target_file(file);
        EXPECT_EQ(history_page("x.html"), "");
    }
}

}   // namespace
