// news_pages_test.cpp - news files become pages with the newest day first,
// the month or round menu on the in-game pages, and the right file name.
#include "reports/engine/news_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "utilities/calendar_date.h"
#include "support/buffered_txt_lines.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

using report_templates::write_template_file;

// The fixture overwrites these four page templates with one layout of title, menu and news on a
// line each. An empty menu therefore leaves a blank line, which is why expected pages without one
// begin "News\n\n".
constexpr const char *PAGE_TEMPLATES[] = {
    "news_file_leagues_page.tpl",
    "news_file_teams_page.tpl",
    "news_file_league_transactions_page.tpl",
    "news_file_league_draft_log_page.tpl",
};

// Pages that show their title, menu and list on a line each.
class NewsPagesTest : public LeagueFixture {
protected:
    // The shipped templates go in first and the small ones are written over them afterwards; in
    // the other order the shipped ones would win. Compression is off so that a page can be
    // compared as plain text.
    NewsPagesTest()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        for (const char *name : PAGE_TEMPLATES)
            write_template_file(name, "[%TITLE]\n[%MENU]\n[%NEWS]");
        // The menu templates print each token in a fixed place, so May shows as "(5:May:2031:1)",
        // with the delimiter's comma between two entries.
        write_template_file("news_file_league_transactions_link.tpl", "([%Month]:[%Month_Name]:[%Year]:[%ID])");
        write_template_file("news_file_league_transactions_delim.tpl", ",");
        // The draft log's menu fills the same month tokens with other things: [%Month] holds the
        // number of a group of rounds and [%Month_Name] its range, as in "(1:R10-R19:2031)".
        write_template_file("news_file_league_draft_log_link.tpl", "([%Month]:[%Month_Name]:[%Year])");
        write_template_file("news_file_league_draft_log_delim.tpl", ",");
        // Header, line and footer turn one day into a run such as "<Tuesday, April 1st,
        // 2031>1:A;2:B;/", so the expected text shows where each day starts and ends.
        write_template_file("news_file_data_header.tpl", "<[%DATE]>");
        write_template_file("news_file_data_line.tpl", "[%LINE]:[%NEWS_TEXT];");
        write_template_file("news_file_data_footer.tpl", "/");
        // The flag lives in the shared application state, so it is cleared before a test and again
        // in the destructor; otherwise one long page would show up in the next test.
        app_state.page_too_long = false;
    }
    ~NewsPagesTest() override { app_state.page_too_long = false; }

    void write_league_text(const char *name, const std::string &text) const
    {
        write_file_text(league.league_news_folder->native_path(name), text);
    }
    // Takes the name the conversion returned, so the tests check that the page really lies under
    // that name. It looks in the leagues folder only; archive pages go to the history folder and
    // are read there directly.
    std::string league_page(const VOND_STRING &name) const
    {
        return file_text(league.html_leagues_folder->native_path(name.c_str()));
    }

    // As a member it is set up after the league fixture and before the constructor's body installs
    // templates, and it is destroyed only after the destructor's body has run.
    REPORT_TEMPLATES_SCOPE scope;
};

// Two days in May and one in June with two entries, plus a line without a date key that must reach
// no page. The first entry holds both a ready link, which passes through unchanged, and a player
// mark, which becomes a link with its "&" escaped.
constexpr const char *MAY_AND_JUNE =
    "20310501\tTraded <a href=\"../players/player_3.html\">Al</a> for <Bo & Co:player#4>\n"
    "20310520\tSigned Bo\n"
    "junk line\n"
    "20310603\tReleased Cy\n"
    "20310603\tClaimed Di\n";

}   // namespace

// The row number does not count up: it goes 1, 2, 1 within a day and starts again at 1 for the
// next, so D, E, F show as 1, 2, 1 and C as 1. The row whose key has seven digits is dropped.
TEST_F(NewsPagesTest, DaysComeNewestFirstWithTheirLinesInFileOrder)
{
    write_league_text("league_1_news.txt",
                      "20310401\tA\n20310401\tB\n20310402\tC\n2031040\tshort key\n20310403\tD\n20310403\tE\n"
                      "20310403\tF\n");
    const VOND_STRING name = convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_PAGE_MODE_GAME);
    EXPECT_STREQ(name.c_str(), "league_1_news.html");
    EXPECT_EQ(league_page(name), "News\n\n"
                                 "<Thursday, April 3rd, 2031>1:D;2:E;1:F;/"
                                 "<Wednesday, April 2nd, 2031>1:C;/"
                                 "<Tuesday, April 1st, 2031>1:A;2:B;/");
    EXPECT_FALSE(app_state.page_too_long);
}

// A season's transactions run to dozens of screens: in the game and on the
// website alike a page shows one month, with the menu of the file's months;
// the website's entry page ("_0_0") shows the latest.
TEST_F(NewsPagesTest, TransactionsShowAMonthAPageWithTheMenuOfMonths)
{
    write_league_text("league_1_transactions.txt", MAY_AND_JUNE);
    struct CASE {
        // Month 0 with year 0 asks for the file's latest month, here June 2031. In game mode the
        // file name carries the month found, "6_2031"; in report mode it stays "0_0", while the
        // page's content is the same.
        int32_t month;
        int16_t year;
        int mode;
        const char *name;
        const char *page;
    };
    const CASE cases[] = {
        {0, 0, NEWS_PAGE_MODE_GAME, "league_1_transactions_6_2031.html",
         "Major Transactions June 2031\n(5:May:2031:1),(6:June:2031:1)\n"
         "<Tuesday, June 3rd, 2031>1:Released Cy;2:Claimed Di;/"},
        {5, 2031, NEWS_PAGE_MODE_GAME, "league_1_transactions_5_2031.html",
         "Major Transactions May 2031\n(5:May:2031:1),(6:June:2031:1)\n"
         "<Tuesday, May 20th, 2031>1:Signed Bo;/<Thursday, May 1st, 2031>1:Traded <a href=\"../players/player_3.html\">Al</a> for "
         "<a href=\"../players/player_4.html\">Bo &amp; Co</a>;/"},
        {0, 0, NEWS_PAGE_MODE_REPORT, "league_1_transactions_0_0.html",
         "Major Transactions June 2031\n(5:May:2031:1),(6:June:2031:1)\n"
         "<Tuesday, June 3rd, 2031>1:Released Cy;2:Claimed Di;/"},
        {5, 2031, NEWS_PAGE_MODE_REPORT, "league_1_transactions_5_2031.html",
         "Major Transactions May 2031\n(5:May:2031:1),(6:June:2031:1)\n"
         "<Tuesday, May 20th, 2031>1:Signed Bo;/<Thursday, May 1st, 2031>1:Traded <a href=\"../players/player_3.html\">Al</a> for "
         "<a href=\"../players/player_4.html\">Bo &amp; Co</a>;/"},
    };
    // The menu is the same on each page and lists the months in rising order, although the days
    // below it run newest first.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        const VOND_STRING name = convert_txt_news_file_to_html(4, 1, c.month, c.year, c.mode);
        EXPECT_STREQ(name.c_str(), c.name);
        EXPECT_EQ(league_page(name), c.page);
    }
    // The months the website writes a page of; none for a kind on one page.
    EXPECT_EQ(news_file_months(4, 1), (std::vector<std::pair<int32_t, int32_t>>{{5, 2031}, {6, 2031}}));
    // This test writes no transactions for league 2, so there are no months to list.
    EXPECT_TRUE(news_file_months(4, 2).empty());
    write_league_text("league_1_news.txt", MAY_AND_JUNE);
    EXPECT_TRUE(news_file_months(6, 1).empty());
}

// Without a file the title gains ": No news found", menu and news stay empty, and the page is
// still written, so a link to it leads somewhere.
TEST_F(NewsPagesTest, AMissingFileGivesTheEmptyTextAndStillItsPage)
{
    const VOND_STRING name = convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_PAGE_MODE_REPORT);
    EXPECT_STREQ(name.c_str(), "league_1_news.html");
    EXPECT_EQ(league_page(name), "News: No news found\n\n");
    // A month asked for by number keeps its place in title and file name even though no file
    // confirms that it exists.
    const VOND_STRING month = convert_txt_news_file_to_html(4, 1, 5, 2031, NEWS_PAGE_MODE_GAME);
    EXPECT_STREQ(month.c_str(), "league_1_transactions_5_2031.html");
    EXPECT_EQ(league_page(month), "Major Transactions May 2031: No major transactions found\n\n");

    write_template_file("news_file_teams_page.tpl", "");   // no page template: no page
    // An empty name is how the conversion says that it wrote no page; the next check confirms that
    // no file was left behind.
    EXPECT_STREQ(convert_txt_news_file_to_html(13, 1, 0, 0, NEWS_PAGE_MODE_REPORT).c_str(), "");
    EXPECT_FALSE(path_exists(league.html_teams_folder->native_path("team_1_development.html")));

    EXPECT_STREQ(convert_txt_news_file_to_html(14, 1, 0, 0, NEWS_PAGE_MODE_GAME).c_str(), "");
    // Exactly one box also shows that the earlier calls, missing files and empty template
    // included, raised none. The assertion stops the test before the first element of an empty
    // list could be read.
    ASSERT_EQ(report_templates::boxes_seen.size(), 1u);
    EXPECT_EQ(report_templates::boxes_seen[0], "convert_txt_news_file_to_html - unknown txt file type");
}

// Groups follow the round number divided by ten, so the first holds only nine: rounds 1 to 9 are
// group 0, 10 to 19 group 1, and 20 to 23 group 2.
TEST_F(NewsPagesTest, TheDraftLogGoesByGroupsOfTenRounds)
{
    std::string log;
    for (int round = 1; round <= 23; ++round) {
        log += "\tRound " + std::to_string(round) + ", Pick 1: P" + std::to_string(round) + "\n";
        if (round == 1)
            log += "\tRound 1 (Supplemental), Pick 1: S\n";
    }
    log += "20310401\tA dated line is no pick\n";
    write_league_text("league_1_draft_log.txt", log);

    // For this kind the month argument is the group. Group 5 lies past the end and is brought back
    // to the last one, 2, as the file name shows; year 0 comes out as 2031.
    const VOND_STRING last = convert_txt_news_file_to_html(8, 1, 5, 0, NEWS_PAGE_MODE_GAME);
    EXPECT_STREQ(last.c_str(), "league_1_draft_log_2.html");
    EXPECT_EQ(league_page(last), "2031 Draft Log Round 20 - Round 23\n"
                                 "(0:R1-R9:2031),(1:R10-R19:2031),(2:R20-R23:2031)\n"
                                 "<Round 20>1:Round 20, Pick 1: P20;/<Round 21>1:Round 21, Pick 1: P21;/"
                                 "<Round 22>1:Round 22, Pick 1: P22;/<Round 23>1:Round 23, Pick 1: P23;/");

    // Here 0 means the first group, not the latest as it does for transactions.
    const VOND_STRING first = convert_txt_news_file_to_html(8, 1, 0, 2031, NEWS_PAGE_MODE_GAME);
    EXPECT_STREQ(first.c_str(), "league_1_draft_log_0.html");
    const std::string page = league_page(first);
    EXPECT_NE(page.find("<Round 1>1:Round 1, Pick 1: P1;/<Supplemental Round 1>1:Round 1 (Supplemental), "
                        "Pick 1: S;/<Round 2>"),
              std::string::npos)
        << page;
    // The comma matters: "Round 10," occurs only in a pick's line, so the menu's "R10-R19" cannot
    // match it.
    EXPECT_EQ(page.find("Round 10,"), std::string::npos);
}

TEST_F(NewsPagesTest, MoreThanTwoThousandRowsFlagThePageTooLong)
{
    // The two counts lie on either side of the limit: 2000 rows leave the flag alone and 2001 set
    // it. The page gets its name in both cases, so a long page is flagged and not refused.
    for (const int rows : {2000, 2001}) {
        SCOPED_TRACE(rows);
        std::string text;
        for (int i = 0; i < rows; ++i)
            text += "20310401\tline\n";
        write_league_text("league_1_news.txt", text);
        app_state.page_too_long = false;
        EXPECT_FALSE(convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_PAGE_MODE_REPORT).is_empty());
        EXPECT_EQ(app_state.page_too_long, rows > NEWS_PAGE_ROWS_SHOWN_WELL);
    }
}

TEST_F(NewsPagesTest, LinesBufferedTodayAreOnThePage)
{
    // The test writes no news file itself; the line goes into the cache under the same kind and
    // id, 6 and 1, that the conversion is then asked for.
    install_empty_txt_file_cache();
    CALENDAR_DATE today;
    today.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    app_state.txt_file_cache->add_line_to_txt_file("Fresh", 6, 1, &today);
    const VOND_STRING name = convert_txt_news_file_to_html(6, 1, 0, 0, NEWS_PAGE_MODE_REPORT);
    EXPECT_EQ(league_page(name), "News\n\n<Tuesday, April 1st, 2031>1:Fresh;/");
    // The cache belongs to the shared application state and is dropped here so that the buffered
    // line cannot reach a later test.
    app_state.txt_file_cache.reset();
}

TEST_F(NewsPagesTest, ArchivePagesAreHeadedByTheTeamOrTheLeagueOfTheirYear)
{
    for (const char *name : {"history_news_file_leagues_page.tpl", "history_news_file_team_page.tpl"})
        write_template_file(name, "[%TITLE]|[%PAGE_HEADER_HISTORY]|[%NEWS]");
    // The header piece prints title, subtitle and the second link's three parts in a row, so one
    // string shows both whose page it is and where it leads back to.
    write_template_file("page_header_history.tpl",
                        "[%TITLE]/[%SUBTITLE]/[%SECOND_URL_PREFIX][%SECOND_ID][%SECOND_URL_SUFFIX]");
    write_league_text("league_1_injuries_2030.txt", "20300601\tHurt\n");
    write_file_text(league.team_news_folder->native_path("team_2_injuries_2030.txt"), "20300602\tSore\n");

    // A year with month 0 picks that year's archive file. Kind 1 reads it from the league news
    // folder and kind 3 from the team news folder, yet both pages land in the history folder.
    const VOND_STRING league_page_name = convert_txt_news_file_to_html(1, 1, 0, 2030, NEWS_PAGE_MODE_REPORT);
    EXPECT_STREQ(league_page_name.c_str(), "league_1_injuries_2030.html");
    EXPECT_EQ(file_text(league.history_folder->native_path(league_page_name.c_str())),
              "Injuries |Fixture League 2030/Injuries /../leagues/league_1_home.html|"
              "<Saturday, June 1st, 2030>1:Hurt;/");

    const VOND_STRING team_page_name = convert_txt_news_file_to_html(3, 2, 0, 2030, NEWS_PAGE_MODE_REPORT);
    EXPECT_STREQ(team_page_name.c_str(), "team_2_injuries_2030.html");
    // The expected name is the one the team bore in 2030, not its present one, so a renamed team
    // keeps its old name on old pages.
    const std::string team_name = league.get_team(2)->get_name_in_year(2030, true).c_str();
    EXPECT_EQ(file_text(league.history_folder->native_path(team_page_name.c_str())),
              "Injuries |" + team_name + " 2030/Injuries /../teams/team_2.html|<Sunday, June 2nd, 2030>1:Sore;/");
}
