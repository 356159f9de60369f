// leaderboards_page_test.cpp - the leaderboards page of each group, its
// playing-time texts and best lines, the top 100 of one statistic with its
// shared ranks and marks, the value texts, and kept lists that change no
// byte of a page.
#include "reports/history/leaderboards_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "reports/history/history_report.h"
#include "reports/history/leaderboard_lists.h"
#include "reports/history/leaderboard_stats.h"

namespace {

// Plants batting and pitching lines of known size in a fixture league, has the history pages
// written, and reads the figures back out of their text. The fixture swaps the page templates for
// ones that print each token as NAME=value; so a test finds a figure by its token and not by its
// place in the layout. The helpers beneath it cut such pages into lines, table sizes and token
// values. The two LeaderboardStats tests need no league: they ask for labels and value texts
// directly.
constexpr int16_t LEADERBOARD_SEASON = league_fixture::SEASON_YEAR;

class LeaderboardsPageTest : public HistoryPagesFixture {
protected:
    // Starts from players without any line, so the lines a test adds decide who leads. The
    // templates are written here because the pages are made later, inside the test bodies.
    LeaderboardsPageTest()
    {
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER &player = *league.get_player(id);
            player.batting_lines.clear();
            player.pitching_lines.clear();
            player.fielding_lines.clear();
        }
        // Ten games: a season's rate statistics need 31 plate appearances.
        fixture_league().rules_schedule_games_per_team = 10;
        for (const char *name : {"history_leaderboard_sub_menu.tpl"})
            report_templates::write_template_file(name, "<menu>\n");
        report_templates::write_template_file("history_leaderboard_leaders_table_start.tpl", "<table [%Text1]|[%Text2]>\n");
        report_templates::write_template_file("history_leaderboard_leaders_table_end.tpl", "</table>\n");
        // The order of this list is the order on the page. Tests search for runs such as
        // PLAYER_ID1=;YEAR=;VALUE1=; so moving a token here breaks them.
        show_tokens("history_leaderboard_leaders_table_line.tpl",
                    {"STAT_ID", "TYPE", "PLAYER_ID1", "YEAR", "VALUE1", "PLAYER_ID2", "VALUE2", "CLASS"}, "\n");
        show_tokens("history_leaderboard_table_start.tpl", {"STATSTEXT", "SEASONLOWER", "TYPE", "STATS"}, "\n");
        show_tokens("history_leaderboard_table_line.tpl", {"RANK", "PLAYER_ID", "PLAYER_NAME", "VALUE", "YEAR"}, "\n");
        report_templates::write_template_file("history_leaderboard_table_end.tpl", "<end of list>\n");
        report_templates::write_template_file("history_hint_line.tpl", "<hint [%HINT]>\n");
    }

    // Adds one season line and never merges, so two calls for one player make two seasons or, with
    // the same year, two lines of it. The batting average is hits through at_bats: 350 of 1000
    // gives .350.
    void add_batting(int32_t player_id, int16_t year, int16_t at_bats, int16_t hits, uint8_t home_runs = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        // Plate appearances equal at bats, so 31 or more at bats meet the season minimum of the
        // ten-game schedule.
        line->pa = at_bats;
        line->ab = at_bats;
        line->h = hits;
        line->hr = home_runs;
        league.get_player(player_id)->batting_lines.add(std::move(line));
    }
    // Innings come as whole innings plus outs, not as a decimal: 231 and 2 stand for 231 and two
    // thirds, which the pages write as 231.2.
    void add_pitching(int32_t player_id, int16_t year, int16_t innings, uint8_t outs)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->ip = innings;
        line->ipf = outs;
        league.get_player(player_id)->pitching_lines.add(std::move(line));
    }

    // Report type 54 is the page with many statistics. A sub_league of -1 asks for the league as a
    // whole, which group 0 accepts and group 1 does not.
    std::string leaderboards(int32_t sub_league, int16_t group)
    {
        return content_of(history_page(make_history_report("", 54, 1, sub_league, -1, -1, -1, group, -1, -1)));
    }
    // Type 55 lists single seasons and type 56 careers, both for sub league 0. The page holds the
    // one statistic given by stat.
    std::string one_stat(bool single_season, int16_t group, int16_t stat)
    {
        return content_of(
            history_page(make_history_report("", single_season ? 55 : 56, 1, 0, -1, -1, -1, group, stat, -1)));
    }
    // The leaderboards page's line of the statistic.
    static std::string line_of(const std::string &page, int16_t stat)
    {
        const size_t start = page.find("STAT_ID=" + std::to_string(stat) + ";");
        // A missing statistic gives an empty string, so the caller's search fails as an ordinary
        // expectation instead of substr throwing on npos.
        return start == std::string::npos ? "" : page.substr(start, page.find('\n', start) - start);
    }
    // The lines of each table.
    static std::vector<int> table_sizes(const std::string &page)
    {
        std::vector<int> sizes;
        // The closing tag has a slash after its bracket, so this search meets opening tags only.
        // Stepping on by one character is enough to leave the current match.
        for (size_t at = page.find("<table"); at != std::string::npos; at = page.find("<table", at + 1))
            sizes.push_back(times_in(page.substr(at, page.find("</table>", at) - at), "STAT_ID="));
        // Counts within one table alone, as the text is cut at the next closing tag. The result
        // has one number per table in page order, such as 20 and 24 for group 0.
        return sizes;
    }
    // The tokens of the one-statistic page's lines, in order.
    static std::vector<std::string> values_of(const std::string &page, const std::string &token)
    {
        // The token must be one that the line template prints. It is looked for from its own
        // line's RANK onward, so each value belongs to that line, and RANK itself can be asked for
        // too.
        std::vector<std::string> values;
        for (size_t at = page.find("RANK="); at != std::string::npos; at = page.find("RANK=", at + 1)) {
            const size_t start = page.find(token + "=", at) + token.size() + 1;
            values.push_back(page.substr(start, page.find(';', start) - start));
        }
        return values;
    }
};

}   // namespace

TEST(LeaderboardStats, EveryCodeHasItsLabelsAndTeamCodesTheirShortText)
{
    // Walks straight through the gaps between the batting, pitching and fielding codes, so the
    // codes just past a range are tested as well as those inside it.
    for (int16_t stat = 101; stat <= 315; ++stat) {
        const bool is_player_code = (stat <= LAST_BATTING_STAT) || (stat >= FIRST_PITCHING_STAT && stat <= LAST_PITCHING_STAT)
                                    || stat >= FIRST_FIELDING_STAT;
        SCOPED_TRACE(stat);
        EXPECT_EQ(get_stat_title(stat).empty(), !is_player_code);
        EXPECT_EQ(get_stat_abbreviation(stat).empty(), !is_player_code);
        // Zero means that no list exists for the code. A code with a title must have a list, and a
        // code in a gap must have neither.
        EXPECT_EQ(leaderboard_list_code(stat) != 0, is_player_code);
    }
    // For 404, 511 and 611 the title repeats the abbreviation, while 104 has a longer one. Codes
    // 405, 512 and 613 lie outside the known ones and give empty texts, as does 0.
    const struct {
        int16_t stat;
        const char *abbreviation;
        const char *title;
    } CASES[] = {{104, "OPS", "On-Base plus Slugging Pct"}, {215, "B9", "Bases on Balls / 9 IP"},
                 {313, "RTOPCT", "Runners Thrown Out PCT"}, {404, "ATT", "ATT"},
                 {511, "K", "K"},                           {611, "WHIP", "WHIP"},
                 {512, "", ""},                             {405, "", ""},
                 {613, "", ""},                             {0, "", ""}};
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(get_stat_abbreviation(c.stat), c.abbreviation);
        EXPECT_EQ(get_stat_title(c.stat), c.title);
    }
    // List codes are numbered apart from statistic codes: 210 leads to 612 and 314 to 720, so one
    // can't be used in place of the other.
    EXPECT_EQ(leaderboard_list_code(210), 612);
    EXPECT_EQ(leaderboard_list_code(314), 720);
}

TEST(LeaderboardStats, ValuesAreWrittenAsEachPageWritesThem)
{
    const struct {
        int16_t stat;
        // Most rows fill only the plain value. The career innings rows add whole innings and outs:
        // 2310.2 comes with 2310 and 2.
        LEADERBOARD_VALUE value;
        // Matters for innings: 231.2 in a season is written 231.0, while a career of 2310 innings
        // and 2 outs keeps its .2.
        bool single_season;
        // The shorter form, for the page of many statistics. A rate of 0.34567 is rounded to .346,
        // but a count of 41.9 is cut to 41. Statistic 314 gets a plus sign above zero and none at
        // zero.
        const char *summary;
        // The form for the page of one statistic, mostly with one more decimal: .3457 against
        // .346, and 45.67 against 45.7. Here 314 has no plus sign and 315 keeps its leading zero.
        const char *one_stat;
    } CASES[] = {
        {101, {0.34567}, true, ".346", ".3457"},
        {105, {12.346}, false, "12.3", "12.35"},
        {114, {41.9}, true, "41", "41"},
        {201, {2.5}, true, "2.50", "2.500"},
        {210, {231.2}, true, "231.0", "231.0"},
        {210, {2310.2, 2310, 2}, false, "2310.2", "2310.2"},
        {309, {1201.1}, true, "1201", "1201"},
        {309, {1201.1, 1201, 1}, false, "1201.1", "1201.1"},
        {313, {0.4567}, true, "45.7", "45.67"},
        {314, {4.5}, true, "+4.5", "4.5"},
        {314, {-2.0}, false, "-2.0", "-2.0"},
        {314, {0}, true, "0.0", "0.0"},
        {315, {0.7}, true, ".700", "0.700"},
        {224, {5.26}, false, "5.3", "5.26"},
        {512, {3}, true, "", ""},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.stat);
        // The last argument picks the form: true for the summary text, false for the page of one
        // statistic.
        EXPECT_EQ(leaderboard_value_text(c.stat, c.value, c.single_season, true), c.summary);
        EXPECT_EQ(leaderboard_value_text(c.stat, c.value, c.single_season, false), c.one_stat);
    }
}

TEST_F(LeaderboardsPageTest, EachGroupHasItsTables)
{
    const struct {
        int32_t sub_league;
        int16_t group;
        // The expected number of statistics in each table, in page order. An empty vector means a
        // page with its menu and no table, as group 1 gives for sub league 0.
        std::vector<int> tables;
        const char *pitching_or_fielding_type;
    } CASES[] = {
        {0, 0, {20, 24}, "TYPE=0;"},
        {-1, 0, {20, 24}, "TYPE=0;"},
        {0, 2, {20, 15}, "TYPE=2;"},
        {0, 9, {20, 15}, "TYPE=9;"},
        {0, 12, {20, 24}, "TYPE=0;"},   // an unknown group is group 0
        {0, 1, {}, ""},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " sub league " << c.sub_league);
        const std::string page = leaderboards(c.sub_league, c.group);
        EXPECT_EQ(times_in(page, "<menu>"), 1);
        EXPECT_EQ(table_sizes(page), c.tables);
        // Guards the reads of tables[1] below, which would run past the end of the empty vector of
        // group 1.
        if (!c.tables.empty()) {
            EXPECT_NE(line_of(page, 101).find(std::string("TYPE=") + (c.group == 12 ? "0" : std::to_string(c.group))),
                      std::string::npos);
            // Picks a statistic from the second table: 224 when that table has the 24 pitching
            // lines, 315 when it has the 15 fielding lines.
            EXPECT_NE(line_of(page, c.tables[1] == 24 ? 224 : 315).find(c.pitching_or_fielding_type), std::string::npos);
            // Statistic 102 is the second line of the first table, and its CLASS is empty.
            EXPECT_NE(line_of(page, 102).find("CLASS=;"), std::string::npos);
        }
    }
    // Team leaderboards need their sub league, and a sub league must exist.
    EXPECT_EQ(leaderboards(-1, 1), "");
    EXPECT_EQ(leaderboards(1, 0), "");
}

// The season minimum follows the schedule: 162 games at 3.1 plate appearances make 502.2, written
// as 502. The career minimum grows with the number of history records. Without records it equals
// the season's, nine give 1256 PA and 405 IP, and forty give 3000 and 1000. Fielding already
// stands at 4000 innings with nine.
TEST_F(LeaderboardsPageTest, PlayingTimeTextsFollowGamesAndSeasons)
{
    const struct {
        int32_t games;
        int32_t records;
        const char *batting;
        const char *pitching;
        const char *fielding;
    } CASES[] = {
        {162, 9, "502 PA required for season rate statistics.|1256 PA required for career rate statistics.",
         "162 IP required for season rate statistics.|405 IP required for career rate statistics.",
         "648 innings played required for season rate statistics.|4000 innings played for career rate statistics."},
        {162, 0, "502 PA required for season rate statistics.|502 PA required for career rate statistics.",
         "162 IP required for season rate statistics.|162 IP required for career rate statistics.",
         "648 innings played required for season rate statistics.|648 innings played for career rate statistics."},
        {162, 40, "502 PA required for season rate statistics.|3000 PA required for career rate statistics.",
         "162 IP required for season rate statistics.|1000 IP required for career rate statistics.",
         "648 innings played required for season rate statistics.|4000 innings played for career rate statistics."},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.records);
        LEAGUE &fixture = fixture_league();
        fixture.rules_schedule_games_per_team = c.games;
        // Without this the records of the case before would be counted too, and the case with none
        // would no longer be one.
        fixture.histories.clear();
        for (int32_t i = 0; i < c.records; ++i) {
            auto record = std::make_unique<LEAGUE_HISTORY>();
            // One record a year, going back from the year before the current season, so no year
            // occurs twice.
            record->year = LEADERBOARD_SEASON - 1 - i;
            fixture.histories.add(std::move(record));
        }
        const std::string all_players = leaderboards(0, 0);
        // The bracket and the closing sign are part of the search, so both texts must match in
        // full and in this order. On a failure the start of the page is printed.
        EXPECT_NE(all_players.find(std::string("<table ") + c.batting + ">"), std::string::npos) << all_players.substr(0, 300);
        EXPECT_NE(all_players.find(std::string("<table ") + c.pitching + ">"), std::string::npos);
        EXPECT_NE(leaderboards(0, 2).find(std::string("<table ") + c.fielding + ">"), std::string::npos);
    }
}

TEST_F(LeaderboardsPageTest, EachLineShowsTheBestSeasonAndCareerOrNothing)
{
    std::string page = leaderboards(0, 0);
    // Before any line is added the statistic still has its line, with its player, year and value
    // tokens empty.
    EXPECT_NE(line_of(page, 101).find("PLAYER_ID1=;YEAR=;VALUE1=;PLAYER_ID2=;VALUE2=;"), std::string::npos);

    add_batting(7, LEADERBOARD_SEASON - 1, 1000, 350);   // .350, the best season
    // Pulls player 7's career down to 600 hits in 2000 at bats, .300. That puts him behind player
    // 8's .320, so season and career have different leaders.
    add_batting(7, LEADERBOARD_SEASON, 1000, 250);
    add_batting(8, LEADERBOARD_SEASON, 1000, 320);       // .320, the best career
    // Nine seasons of 231 innings and one of 231.2: 2310.2 in all.
    for (int16_t year = LEADERBOARD_SEASON - 9; year <= LEADERBOARD_SEASON; ++year)
        add_pitching(1, year, 231, year == LEADERBOARD_SEASON - 4 ? 2 : 0);
    // The page has to be written again, since the text fetched above dates from before the lines
    // were added.
    page = leaderboards(0, 0);
    EXPECT_NE(line_of(page, 101).find("PLAYER_ID1=7;YEAR=" + std::to_string(LEADERBOARD_SEASON - 1) +
                                      ";VALUE1=.350;PLAYER_ID2=8;VALUE2=.320;"),
              std::string::npos)
        << line_of(page, 101);
    EXPECT_NE(line_of(page, 210).find("VALUE1=231.0;PLAYER_ID2=1;VALUE2=2310.2;"), std::string::npos)
        << line_of(page, 210);
    // The season's two outs are not shown here either, though the same pitcher's career on the
    // next line keeps them.
    EXPECT_EQ(values_of(one_stat(true, 0, 210), "VALUE").front(), "231.0");
    EXPECT_EQ(values_of(one_stat(false, 0, 210), "VALUE"), std::vector<std::string>{"2310.2"});
}

TEST_F(LeaderboardsPageTest, EqualValuesShareARankAndNamesCarryTheirMarks)
{
    // 3456 hits in 10000 at bats give exactly .3456, so the four decimals of this page show the
    // tie without rounding.
    for (int32_t id : {4, 5, 6})
        add_batting(id, LEADERBOARD_SEASON, 10000, 3456);
    add_batting(9, LEADERBOARD_SEASON, 10000, 3000);
    league.get_player(5)->hall_of_fame = 1;
    // Player 5 is both retired and in the Hall of Fame and gets the star. Player 6 is only retired
    // and gets no mark, while players 4 and 9 are still active and get the #.
    league.get_player(5)->retired = 1;
    league.get_player(6)->retired = 1;
    const std::string page = one_stat(true, 0, 101);
    EXPECT_EQ(times_in(page, "<hint * Indicates Hall of Fame, # indicates active Player>"), 1);
    // The season page carries the word career in SEASONLOWER, and the career page further down
    // carries season.
    EXPECT_NE(page.find("STATSTEXT=AVG;SEASONLOWER=career;TYPE=0;STATS=101;"), std::string::npos);
    // Three players share rank 1, and the next one gets 4, his place in the list, not 2.
    EXPECT_EQ(values_of(page, "RANK"), (std::vector<std::string>{"1", "1", "1", "4"}));
    EXPECT_EQ(values_of(page, "VALUE"), (std::vector<std::string>{".3456", ".3456", ".3456", ".3000"}));
    const std::vector<std::string> names = values_of(page, "PLAYER_NAME");
    const auto name = [&](int32_t id) { return std::string(league.get_player_name(id, false).c_str()); };
    // Tied players are expected in the order of their ids: 4, 5, 6.
    EXPECT_EQ(names, (std::vector<std::string>{name(4) + "#", name(5) + "*", name(6), name(9) + "#"}));

    // A career of one season runs from that season to itself.
    const std::string careers = one_stat(false, 0, 101);
    EXPECT_NE(careers.find("SEASONLOWER=season;"), std::string::npos);
    EXPECT_EQ(values_of(careers, "YEAR").front(), std::to_string(LEADERBOARD_SEASON) + "-" + std::to_string(LEADERBOARD_SEASON));
}

TEST_F(LeaderboardsPageTest, TheTopHundredStopsAtAHundredLinesEvenInATie)
{
    // Two equal seasons per player make twice as many lines as players, so the fixture needs more
    // than 50 of them for the cut at 100 to show.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
        for (int16_t year = LEADERBOARD_SEASON - 1; year <= LEADERBOARD_SEASON; ++year)
            add_batting(id, year, 100, 30, 10);
    const std::string page = one_stat(true, 0, 114);
    const std::vector<std::string> ranks = values_of(page, "RANK");
    EXPECT_EQ(ranks.size(), 100u);
    // With ten home runs on every line the last one still has rank 1. A tie at the end does not
    // lengthen the list.
    EXPECT_EQ(ranks.back(), "1");
    EXPECT_EQ(times_in(page, "<end of list>"), 1);
    // A code of no table has the frame of the list and no line.
    const std::string unknown = one_stat(true, 0, 150);
    EXPECT_EQ(values_of(unknown, "RANK").size(), 0u);
    EXPECT_EQ(times_in(unknown, "<end of list>"), 1);
}

TEST_F(LeaderboardsPageTest, KeptListsWriteTheSamePagesAsListsBuiltPerPage)
{
    for (int32_t id = 1; id <= 30; ++id) {
        // The remainders make some hit totals repeat while at bats rise with the id, so the lists
        // hold close and equal values whose order must not change.
        add_batting(id, LEADERBOARD_SEASON - 1, static_cast<int16_t>(100 + id), static_cast<int16_t>(20 + id % 7), 5);
        add_batting(id, LEADERBOARD_SEASON, static_cast<int16_t>(90 + id), static_cast<int16_t>(25 + id % 5), 3);
    }
    // Each of these ids leaves 1 when divided by 3, so the four lines are 41.1, 50.1, 59.1 and
    // 68.1 innings.
    for (int32_t id : {1, 10, 19, 28})
        add_pitching(id, LEADERBOARD_SEASON, static_cast<int16_t>(40 + id), static_cast<uint8_t>(id % 3));
    // Written twice with the same lines, once without kept lists and once with them. The order of
    // the pages must stay fixed, because the two vectors are compared element by element.
    const auto write_all = [&] {
        std::vector<std::string> pages;
        for (int16_t stat : {101, 114, 210, 120})
            for (bool single_season : {true, false})
                pages.push_back(one_stat(single_season, 0, stat));
        pages.push_back(leaderboards(0, 0));
        pages.push_back(one_stat(false, 11, 109));   // group 11 writes group 0's page
        return pages;
    };
    const std::vector<std::string> built = write_all();
    // The counter is not set back here, so only the difference between two readings tells how many
    // lists the second run built.
    const int64_t builds_before = leaderboard_list_build_count();
    keep_leaderboard_lists();
    const std::vector<std::string> kept = write_all();
    const int64_t kept_builds = leaderboard_list_build_count() - builds_before;
    // Frees the lists before the checks, so they don't outlive this test's league.
    free_leaderboard_lists();
    // Compares whole page texts, so a different order within a tie would show as well as a wrong
    // value.
    EXPECT_EQ(kept, built);
    // Group 0's 44 statistics, season and career, each built once.
    EXPECT_EQ(kept_builds, 88);
}
