// team_year_page_test.cpp - a team's season page: the header from the
// running season or the history row, who is listed in each table with his
// handedness mark and main position, each table's own average age, the two
// 22-line leader tables, the same page with and without the involvement
// caches, and the refusals.
#include "reports/history/team_year_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int32_t THIS_SEASON = league_fixture::SEASON_YEAR;
constexpr int32_t LAST_SEASON = THIS_SEASON - 1;
constexpr int32_t PAGE_TEAM = 1;

// The page is reduced to markers and Name=value; pairs. line_of builds the text expected for a
// player and table_of cuts one table out of the page, so a test can check that a player stands in
// the right table.
class TeamYearPageTest : public HistoryPagesFixture {
protected:
    TeamYearPageTest()
    {
        for (const char *name : {"history_teams_sub_menu.tpl", "history_teams_sub_menu2.tpl",
                                 "history_teams_sub_menu3.tpl"})
            report_templates::write_template_file(name, "");
        show_tokens("history_team_yr_header.tpl", {"Record", "Finish", "RunsScored", "RunsAllowed", "Year"}, "\n");
        for (const char *name :
             {"history_team_yr_batting_stats_headline.tpl", "history_team_yr_pitching_stats_headline.tpl",
              "history_team_yr_fielding_stats_headline.tpl", "history_team_yr_leaders_table_end.tpl"})
            report_templates::write_template_file(name, "");
        // These start texts double as the markers at which table_of begins and ends a table. A
        // change here has to be made in its list of markers as well.
        report_templates::write_template_file("history_team_yr_batting_stats_table_start.tpl", "<batting>\n");
        report_templates::write_template_file("history_team_yr_pitching_stats_table_start.tpl", "<pitching>\n");
        show_tokens("history_team_yr_fielding_stats_table_start.tpl", {"POSITION"}, "\n");
        // Pos stands directly before Player_ID, so a test can put "Pos=...;" in front of the text
        // from line_of and match both in the same line.
        show_tokens("history_team_yr_batting_stats_line.tpl", {"Pos", "Player_ID", "Player_Name", "Age", "G"}, "\n");
        show_tokens("history_team_yr_pitching_stats_line.tpl", {"Player_ID", "Player_Name", "Age", "G"}, "\n");
        show_tokens("history_team_yr_fielding_stats_line.tpl", {"Player_ID", "Player_Name", "Age", "G"}, "\n");
        for (const char *name : {"history_team_yr_batting_stats_table_end.tpl",
                                 "history_team_yr_pitching_stats_table_end.tpl",
                                 "history_team_yr_fielding_stats_table_end.tpl"})
            show_tokens(name, {"TotalAge", "TotalG"}, "\n");
        show_tokens("history_team_yr_leaders_table_start.tpl", {"TITLE"}, "\n");
        show_tokens("history_team_yr_leaders_line.tpl", {"CLASS", "CATEGORY", "PLAYER_ID", "THEVALUE"}, "\n");
        report_templates::write_template_file("history_team_yr_leaders.tpl", "[%BATTING][%PITCHING]");
    }

    std::string team_year(int32_t team_id, int32_t year)
    {
        // 77 selects the team's season page. Apart from the team and the year, the trailing
        // arguments are -1.
        return content_of(history_page(make_history_report("", 77, 1, -1, -1, team_id, year, -1, -1, -1)));
    }
    std::vector<PLAYER *> team_players() const
    {
        std::vector<PLAYER *> players;
        // The players are collected in the order of their ids, so an index such as players[2]
        // means the same player on each run.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            if (league.get_player(id)->team_id == PAGE_TEAM)
                players.push_back(league.get_player(id));
        return players;
    }
    static std::string line_of(const PLAYER &player, const char *mark, int32_t year)
    {
        // The text stops after the age and leaves out the games, so it fits the batting, pitching
        // and fielding lines alike. The age is the one in the season shown, not today's.
        return "Player_ID=" + std::to_string(player.player_id) + ";Player_Name=" + mark
               + player.get_full_name(false).c_str() + ";Age=" + std::to_string(player.get_age_in_season(year)) + ";";
    }
    // The text from the marker to the next marker of a table, or the end.
    static std::string table_of(const std::string &page, const std::string &marker)
    {
        const size_t start = page.find(marker);
        if (start == std::string::npos)
            return {};
        size_t end = page.size();
        // The tables have no end marker of their own, so the nearest start of another table closes
        // this one. The last table runs to the end of the page.
        for (const char *next : {"<batting>", "<pitching>", "POSITION=", "TITLE="}) {
            // The search begins behind the marker itself; otherwise a table would end where it
            // starts.
            const size_t found = page.find(next, start + marker.size());
            if (found != std::string::npos && found < end)
                end = found;
        }
        return page.substr(start, end - start);
    }
};

TEST_F(TeamYearPageTest, TheTablesListWhoPlayedWithTheirMarksPositionsAndOwnAverageAges)
{
    std::vector<PLAYER *> players = team_players();
    // The test takes players by index up to 4, so it must stop here if the team is too small.
    ASSERT_GE(players.size(), 10u);
    PLAYER &switch_hitter = *players[1];
    PLAYER &lefty = *players[2];
    PLAYER &righty = *players[3];
    // The batting table marks a switch hitter (3) with #, a left-handed batter (2) with * and a
    // right-handed one (1) with a blank.
    switch_hitter.bats = 3;
    lefty.bats = 2;
    righty.bats = 1;
    // No fielding line last season: no main position.
    PLAYER &bench = *players[4];
    bench.bats = 1;
    // Moving the fielding lines ten years back leaves his batting line for last season in place.
    // He is still listed as a batter, but with "-" as his position and in no fielding table.
    for (int32_t i = 0; i < bench.fielding_lines.count(); ++i)
        if (bench.fielding_lines.get(i)->year == LAST_SEASON)
            bench.fielding_lines.get(i)->year = static_cast<int16_t>(LAST_SEASON - 10);
    // The team's pitcher batted too, and throws left.
    PLAYER *pitcher = nullptr;
    for (PLAYER *player : players)
        if (player->position == 1)
            pitcher = player;
    ASSERT_NE(pitcher, nullptr);
    // In the pitching table the mark follows the throwing hand, in the batting table the batting
    // hand, so the same player can have two different marks.
    pitcher->throws = 2;
    // With games on all fielding lines, what a fielding table should list depends on the position
    // and on whether there is a line for that season.
    for (PLAYER *player : players)
        for (int32_t i = 0; i < player->fielding_lines.count(); ++i)
            player->fielding_lines.get(i)->g = 10;
    for (int32_t i = 0; i < pitcher->pitching_lines.count(); ++i)
        pitcher->pitching_lines.get(i)->g = 30;

    const std::string page = team_year(PAGE_TEAM, LAST_SEASON);
    const std::string batting = table_of(page, "<batting>");
    const std::string pitching = table_of(page, "<pitching>");
    EXPECT_NE(batting.find(line_of(switch_hitter, "#", LAST_SEASON)), std::string::npos) << batting;
    EXPECT_NE(batting.find(line_of(lefty, "*", LAST_SEASON)), std::string::npos);
    EXPECT_NE(batting.find(line_of(righty, " ", LAST_SEASON)), std::string::npos);
    EXPECT_NE(batting.find("Pos=-;" + line_of(bench, " ", LAST_SEASON)), std::string::npos);
    EXPECT_NE(batting.find("Pos=P;" + line_of(*pitcher, pitcher->bats == 3 ? "#" : pitcher->bats == 2 ? "*" : " ",
                                                 LAST_SEASON)),
              std::string::npos);
    // Batters must not slip into the pitching table: one pitcher, one line.
    EXPECT_EQ(times_in(pitching, "Player_ID="), 1) << pitching;
    EXPECT_NE(pitching.find(line_of(*pitcher, "*", LAST_SEASON)), std::string::npos);
    // There is a fielding table for each of the nine positions.
    EXPECT_EQ(times_in(page, "POSITION="), 9);
    EXPECT_NE(page.find("POSITION=Center Field Fielding Stats;"), std::string::npos);
    // Each fielding table: its own players, a blank before each name, its
    // own average age; a table without a line leaves the age empty.
    for (int16_t position = 1; position <= 9; ++position) {
        SCOPED_TRACE(position);
        const std::string title = std::string("POSITION=") + get_position_name(position, true, false).c_str();
        const std::string table = table_of(page, title);
        int32_t age_sum = 0, lines = 0;
        // The expected list is worked out from the main position, leaving out the bench player,
        // whose lines were moved away.
        for (PLAYER *player : players)
            if (player->position == position && player != &bench) {
                // The fielding table shows a blank for each player, including the left-handed and
                // the switch hitter.
                EXPECT_NE(table.find(line_of(*player, " ", LAST_SEASON)), std::string::npos) << table;
                age_sum += player->get_age_in_season(LAST_SEASON);
                ++lines;
            }
        // The loop above finds missing players; this count finds extra ones.
        EXPECT_EQ(times_in(table, "Player_ID="), lines);
        // The cast keeps the fraction: ages 27 and 28 give 55 / 2 = 27.5 and not 27. With no lines
        // the division is skipped.
        const std::string age = lines > 0 ? rate_to_text_1(static_cast<double>(age_sum) / lines) : "";
        EXPECT_NE(table.find("TotalAge=" + age + ";"), std::string::npos) << table;
    }
}

TEST_F(TeamYearPageTest, TheHeaderIsTheRunningSeasonOrTheHistoryRowAndTheLeaderTablesHave22LinesEach)
{
    TEAM &team = *league.get_team(PAGE_TEAM);
    // The running season is read from the team's own fields, so no history row is made for it: 50
    // / 80 = .625.
    team.w = 50;
    team.l = 30;
    team.pct = 50.0 / 80;
    team.pos = 2;
    auto row = std::make_unique<TEAM_HISTORY>();
    // Last season comes from this row instead. Its record differs from the running one, so a
    // header that took the wrong source would be noticed: 95 / 162 = .586.
    row->year = LAST_SEASON;
    row->league_id = 1;
    row->team_id = PAGE_TEAM;
    row->w = 95;
    row->l = 67;
    row->g = 162;
    row->pct = 95.0 / 162;
    row->pos = 1;
    row->batting.r = 800;
    row->pitching.r = 650;
    // The history takes ownership of the row. The local pointer is null afterwards, so all fields
    // must be set before this line.
    team.history.add(std::move(row));

    const std::string now = team_year(PAGE_TEAM, THIS_SEASON);
    EXPECT_EQ(now.find("Record=50-30, .625;Finish=2nd;"), 0u) << now.substr(0, 200);
    const std::string last = team_year(PAGE_TEAM, LAST_SEASON);
    EXPECT_EQ(last.find("Record=95-67, .586;Finish=1st;RunsScored=800;RunsAllowed=650;Year=" +
                        std::to_string(LAST_SEASON) + ";"),
              0u)
        << last.substr(0, 200);
    // Nineteen batting categories and three empty lines, 22 pitching
    // categories; each table's shading starts again.
    EXPECT_EQ(times_in(last, "CATEGORY="), 44);
    // These three lines fill the 19 batting categories up to the 22 of the pitching table, so that
    // both tables have the same height.
    EXPECT_EQ(times_in(last, "CATEGORY=;PLAYER_ID=;THEVALUE=;"), 3);
    // The title and its first line are matched together, which shows that the first category
    // follows at once and is shaded.
    EXPECT_EQ(times_in(last, "TITLE=Team Batting Leaders;\nCLASS=g;CATEGORY=Batting Average;"), 1);
    EXPECT_EQ(times_in(last, "TITLE=Team Pitching Leaders;\nCLASS=g;CATEGORY=ERA;"), 1);
    EXPECT_EQ(times_in(last, "CATEGORY=OOPS;"), 1);

    // A season the team has no record of: 0-0, nobody listed, empty ages,
    // every category "-".
    const std::string empty = team_year(PAGE_TEAM, THIS_SEASON - 20);
    // A season without games still gets a header: the percentage is .000 rather than the result of
    // dividing by zero, and the finish is written 0th.
    EXPECT_EQ(empty.find("Record=0-0, .000;Finish=0th;RunsScored=0;RunsAllowed=0;"), 0u);
    EXPECT_EQ(times_in(empty, "Player_ID="), 0);
    // The eleven tables are batting, pitching and the nine fielding tables.
    EXPECT_EQ(times_in(empty, "TotalAge=;"), 11);
    // 19 batting and 22 pitching categories make 41. The three filler lines have no dash, so they
    // don't count here.
    EXPECT_EQ(times_in(empty, "THEVALUE=-;"), 41);
}

TEST_F(TeamYearPageTest, ThePageIsTheSameWithTheInvolvementCachesAndWithout)
{
    // The first page is written while no caches exist; the order of the two calls is what makes
    // them take different ways.
    const std::string on_demand = team_year(PAGE_TEAM, LAST_SEASON);
    ASSERT_TRUE(build_player_involvement_caches());
    // This makes sure that the second page really has a cache for its team to use.
    ASSERT_TRUE(league.get_team(PAGE_TEAM)->player_involvement_cache);
    const std::string cached = team_year(PAGE_TEAM, LAST_SEASON);
    // The caches are freed before the comparisons, so they are gone even when a comparison fails.
    free_player_involvement_caches();
    EXPECT_EQ(cached, on_demand);
    // Equal pages would mean little if no one were listed, so more than ten player lines are
    // demanded.
    EXPECT_GT(times_in(cached, "Player_ID="), 10);
}

TEST_F(TeamYearPageTest, NoFileOrAnUnknownTeamWritesNothing)
{
    // Team and season are valid, which leaves the null file as the reason for the refusal.
    EXPECT_FALSE(write_history_team_year(nullptr, PAGE_TEAM, LAST_SEASON));
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("x.html", *league.history_folder);
    ASSERT_NE(file, nullptr);
    // The ids lie below, at and beyond the limits of the league's teams, and the season stays a
    // valid one.
    for (int32_t team_id : {0, -1, league_fixture::TEAM_COUNT + 5})
        EXPECT_FALSE(write_history_team_year(file.get(), team_id, LAST_SEASON)) << team_id;
    close_template_target_file(file);
    EXPECT_EQ(history_page("x.html"), "");
}

}   // namespace
