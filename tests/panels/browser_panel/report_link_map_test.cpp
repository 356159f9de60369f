// report_link_map_test.cpp - which page a report link names and with which
// numbers, and what a click on it leaves for the browser panel.
#include "panels/browser_panel/report_link_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "browser/browser_navigation.h"
#include "support/report_templates.h"
#include "support/test_home.h"
#include "ui/game/ui_game_hooks.h"

namespace {

using A = REPORT_LINK_ACTION;
using F = REPORT_LINK_FOLDER;

// What a classified link should ask for; -2 in a field: not checked.
struct LINK_CASE {
    // Each link stops before the closing quote and bracket of the go('...') call, which is the
    // form classify_report_link takes in these tests.
    const char *link;
    A action;
    F folder;
    // A news row puts its news kind here. The same number can mean different pages on the two
    // sides: 52 is the key of teams/team_12.html and also the history type of history/index.html.
    int32_t key;           // report key, or history type when history is set
    bool history;
    int32_t a, b, c;       // the page's numbers, by writer (see below)
    // Null leaves the letter unchecked.
    const char *letter;
};

// The numbers a case names: team pages (team, stat set, split), league
// pages (league, year, month) except the scores page (year, month, day),
// history pages (league, team, year), news (owner, page, year).
void expect_case(const LINK_CASE &expected)
{
    // Puts the link into each failure message, since the rows share the checks below.
    SCOPED_TRACE(expected.link);
    const REPORT_LINK_REQUEST got = classify_report_link(expected.link);
    // A fatal check leaves this helper alone, so a wrong action ends one row and the caller's loop
    // goes on with the next link.
    ASSERT_EQ(got.action, expected.action);
    if (expected.action == A::NONE)
        return;
    EXPECT_EQ(got.folder, expected.folder);
    const REPORT_PAGE_REQUEST &r = got.report;
    // News pages travel in the news_ fields of the request, not in its report part, so these rows
    // finish here.
    if (expected.action == A::NEWS) {
        EXPECT_EQ(got.news_kind, expected.key);
        EXPECT_EQ(got.news_owner, expected.a);
        EXPECT_EQ(got.news_page, expected.b);
        EXPECT_EQ(got.news_year, expected.c);
        return;
    }
    // An OPEN_ONLY row ends here with its action and folder compared, because nothing is to be
    // written for it and so no page numbers apply.
    if (expected.action != A::REPORT)
        return;
    // history_type decides how the rest is read. A history page carries its type there, and a
    // plain page must hold -1 so that the two are not mixed up.
    if (expected.history) {
        EXPECT_EQ(r.history_type, expected.key);
        EXPECT_EQ(r.league_id, expected.a);
        EXPECT_EQ(r.team_id, expected.b);
        EXPECT_EQ(r.year, expected.c);
    } else {
        EXPECT_EQ(r.key, expected.key);
        EXPECT_EQ(r.history_type, -1);
    }
    if (expected.letter) {
        EXPECT_EQ(r.letter, expected.letter);
    }
}

TEST(ReportLinkMapTest, LinksNameTheirPagesWithTheirNumbers)
{
    // The rows are picked by position after the loop (0, 8, 9, 21 and 25), so a new row belongs at
    // the end or those indexes must move too. In the history transaction links a single number is
    // the year, as in 12_2010 with page -1, while two numbers are page and year, as in 12_3_2010.
    const LINK_CASE cases[] = {
        // A statistics page needs its kind and split; without the split
        // nothing is written (not the home page either).
        {"go('../teams/team_12_batting_stats_0_1.html", A::REPORT, F::TEAMS, 43, false, 12, 0, 1, nullptr},
        {"go('../teams/team_12_batting_stats_0.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
        {"go('../teams/team_12.html", A::REPORT, F::TEAMS, 52, false, 12, 0, 0, nullptr},
        {"go('../teams/team_.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
        {"go('../teams/team_12_fielding_stats.html", A::REPORT, F::TEAMS, 44, false, 12, 0, 0, nullptr},
        {"go('../teams/team_12_stats.html", A::REPORT, F::TEAMS, 55, false, 12, 0, 0, nullptr},
        {"go('../teams/team_7_all_transactions_2_2011.html", A::NEWS, F::TEAMS, 10, false, 7, 2, 2011, nullptr},
        {"go('../teams/team_7_news.html", A::NEWS, F::TEAMS, 11, false, 7, 0, 0, nullptr},
        {"go('../leagues/league_100_scores_2012_04_05.html", A::REPORT, F::LEAGUES, 27, false, 100, 0, 0, nullptr},
        {"go('../leagues/league_100_scores.html", A::REPORT, F::LEAGUES, 27, false, 100, 0, 0, nullptr},
        {"go('../leagues/league_100_scores_2012_00_05.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
        {"go('../leagues/league_100_top_players_page.html", A::REPORT, F::LEAGUES, 36, false, 100, 0, 0, nullptr},
        {"go('../leagues/league_100_players_k.html", A::REPORT, F::LEAGUES, 23, false, 100, 0, 0, "k"},
        {"go('../leagues/league_100_index.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
        {"go('../leagues/league_100_news.html", A::NEWS, F::LEAGUES, 6, false, 100, 0, 0, nullptr},
        {"go('../history/league_100_players_by_letter_b.html", A::REPORT, F::HISTORY, 61, true, 100, -1, -1, "b"},
        {"go('../history/team_year_12_2010.html", A::REPORT, F::HISTORY, 77, true, -1, 12, 2010, nullptr},
        {"go('../history/team_12_index.html", A::REPORT, F::HISTORY, 76, true, -1, 12, -1, nullptr},
        {"go('../history/team_12_transactions_2010.html", A::NEWS, F::HISTORY, 2, false, 12, -1, 2010, nullptr},
        {"go('../history/team_12_transactions_3_2010.html", A::NEWS, F::HISTORY, 2, false, 12, 3, 2010, nullptr},
        {"go('../history/index.html", A::REPORT, F::HISTORY, 52, true, -1, -1, -1, nullptr},
        {"go('../history/sl_stats_100_1_2009.html", A::REPORT, F::HISTORY, 64, true, 100, -1, 2009, nullptr},
        {"go('../players/player_55.html", A::REPORT, F::PLAYERS, 40, false, 0, 0, 0, nullptr},
        {"go('../coaches/human_manager_3.html", A::REPORT, F::COACHES, 12, false, 0, 0, 0, nullptr},
        {"go('../game_logs/log_9.html", A::REPORT, F::GAME_LOGS, 4, false, 0, 0, 0, nullptr},
        {"go('../box_scores/game_box_77.html", A::OPEN_ONLY, F::BOX_SCORES, 0, false, 0, 0, 0, nullptr},
        {"go('index.html", A::REPORT, F::ROOT, 42, false, 0, 0, 0, nullptr},
        // Capitals are read as small letters.
        {"go('../TEAMS/Team_12_Roster_Page.html", A::REPORT, F::TEAMS, 53, false, 12, 0, 0, nullptr},
        {"go('../elsewhere/page.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
        // Without a help system the help links name nothing.
        {"go('helpb_trades.html", A::NONE, F::NONE, 0, false, 0, 0, 0, nullptr},
    };
    for (const LINK_CASE &c : cases)
        expect_case(c);

    // Plain report rows have just their key compared in the loop, so their numbers are checked
    // here on chosen rows. Row 0 ends in 12_batting_stats_0_1, which splits into team 12, stat set
    // 0 and split 1.
    const REPORT_LINK_REQUEST batting = classify_report_link(cases[0].link);
    EXPECT_EQ(batting.report.team_id, 12);
    EXPECT_EQ(batting.report.stat_set, 0);
    EXPECT_EQ(batting.report.split, 1);
    // Row 8 ends in 2012_04_05; the leading zeros drop out and leave month 4 and day 5. Row 10 has
    // month 00 and is refused as a whole.
    const REPORT_LINK_REQUEST day = classify_report_link(cases[8].link);
    EXPECT_EQ(day.report.year, 2012);
    EXPECT_EQ(day.report.month, 4);
    EXPECT_EQ(day.report.day, 5);
    // A scores link without a date is still a page, with year 0 for the missing date.
    EXPECT_EQ(classify_report_link(cases[9].link).report.year, 0);
    // In sl_stats_100_1_2009 the middle number is the sub-league, between the league and the year.
    EXPECT_EQ(classify_report_link(cases[21].link).report.sub_league, 1);
    // The file name is kept without its folder, because a page that is opened but not written has
    // no writer to supply the name.
    EXPECT_EQ(classify_report_link(cases[25].link).file_name, "game_box_77.html");
}

TEST(ReportLinkMapTest, FreeAgentAndDraftPoolLinksPassTheKindAndThePageOrBlock)
{
    // The league is not in the table: each link names 100, which the loop compares directly.
    const struct {
        const char *link;
        int32_t key, mode, variant;
    } cases[] = {
        // Kind 1 the free agents, 0 the upcoming ones; the page type.
        {"go('../leagues/league_100_upcoming_free_agents_report_2.html", 16, 0, 2},
        {"go('../leagues/league_100_free_agents_report_0.html", 16, 1, 0},
        // Kind 1 the batters, 0 the pitchers; the block's start, none for
        // the first.
        {"go('../leagues/league_100_rookie_draft_pool_batter_report.html", 26, 1, -1},
        {"go('../leagues/league_100_rookie_draft_pool_pitcher_report_2000.html", 26, 0, 2000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        // The words in the file name choose the mode and the trailing number becomes the variant.
        // For example upcoming_free_agents_report_2 gives 0 and 2, and a draft pool link with no
        // number gives -1, which keeps it apart from a block that starts at 0.
        const REPORT_LINK_REQUEST request = classify_report_link(c.link);
        EXPECT_EQ(request.action, A::REPORT);
        EXPECT_EQ(request.report.key, c.key);
        EXPECT_EQ(request.report.league_id, 100);
        EXPECT_EQ(request.report.mode, c.mode);
        EXPECT_EQ(request.report.variant, c.variant);
    }
}

// Kept outside the test so that the hooks, which capture nothing, can record into it.
std::vector<std::string> help_calls;

TEST(ReportLinkMapTest, HelpLinksGoToTheHelpSystemWhenItExists)
{
    // The hooks have to be in place before a link is classified, since a help link counts as a
    // page just when has_help_system answers true; without hooks the same link gives NONE in the
    // table above.
    UI_GAME_HOOKS hooks;
    hooks.has_help_system = [] { return true; };
    // Receives the whole link with its go(' prefix, already in small letters, as the recorded call
    // shows.
    hooks.make_help_page = [](const char *link) {
        help_calls.push_back(link);
        return std::string("helpb_trades.html");
    };
    // Records both numbers as one text, so toc_4.html is expected as 0,4: the 4 from the name
    // comes second.
    hooks.make_help_index = [](int32_t first, int32_t second, const char *) {
        help_calls.push_back(std::to_string(first) + "," + std::to_string(second));
        return std::string("toc.html");
    };
    install_ui_game_hooks(hooks);
    help_calls.clear();
    EXPECT_EQ(write_report_link_page(classify_report_link("go('HelpB_Trades.html")),
              "helpb_trades.html");
    EXPECT_EQ(write_report_link_page(classify_report_link("go('toc_4.html")), "toc.html");
    // Empty hooks take the help system away again, so tests that run later see help links as
    // unknown.
    install_ui_game_hooks({});
    EXPECT_EQ(help_calls, (std::vector<std::string>{"go('helpb_trades.html", "0,4"}));
}

// Requests that reached the recording writer, in call order; SetUp empties it for each test.
std::vector<REPORT_PAGE_REQUEST> written;

// Gives open_report_link a database with real folders and a writer that records instead of
// building a page. The navigation, the writers and app_state outlive a test, so SetUp and TearDown
// both put them into a known state.
class ReportLinkOpenTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // A failure here is fatal, so the test body is skipped when the folders could not be made.
        ASSERT_TRUE(database.set_up_league_folders());
        app_state.database = &database;
        reset_browser_navigation();
        // Key 52 is the one classify_report_link gives for team_12.html. The name returned here is
        // what the browser should be sent to.
        report_page_writers.by_key[52] = [](const REPORT_PAGE_REQUEST &request) {
            written.push_back(request);
            return std::string("team_12.html");
        };
        written.clear();
    }
    void TearDown() override
    {
        reset_report_page_writers();
        reset_browser_navigation();
        // The database is a member and is destroyed after TearDown, so the global pointer is
        // cleared while it still points at a live object.
        app_state.database = nullptr;
    }
    DATABASE database{"report_links"};
};

TEST_F(ReportLinkOpenTest, AClickWritesThePageAndAsksThePanelForItAsANewEntry)
{
    open_report_link("go('../teams/team_12.html");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].team_id, 12);
    const BROWSER_NAVIGATION &navigation = browser_navigation();
    EXPECT_TRUE(navigation.browser_reload_requested);
    // False marks an ordinary visit, as opposed to a step back or forward through pages already
    // seen.
    EXPECT_FALSE(navigation.browser_history_navigation);
    EXPECT_EQ(navigation.browser_target_address, "team_12.html");
    EXPECT_STREQ(navigation.browser_target_folder.path(), database.html_teams_folder->path());
}

TEST_F(ReportLinkOpenTest, LinksThatNameNoPageOrWriteNothingChangeNothing)
{
    // The first two links hold no address and the third names an unknown page. The roster link
    // does name a page, key 53 in the table above, but no file comes of it here, so the browser
    // must stay where it is.
    for (const char *link : {"", "go('", "go('../leagues/league_100_index.html",
                             "go('../teams/team_12_roster_page.html"}) {
        open_report_link(link);
        // Nothing resets the flag between links, so the first link reported is the one that set
        // it.
        EXPECT_FALSE(browser_navigation().browser_reload_requested) << link;
    }
    EXPECT_TRUE(written.empty());
    // A box score is only opened, never written again.
    open_report_link("go('../box_scores/game_box_77.html");
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(browser_navigation().browser_target_address, "game_box_77.html");
    EXPECT_STREQ(browser_navigation().browser_target_folder.path(),
                 database.box_scores_folder->path());
}

TEST_F(ReportLinkOpenTest, ANewsArticleLinkWritesThatArticle)
{
    // The trailing number turns the link from a news list into one article: league_100_news.html
    // is NEWS of kind 6, while league_100_news_7.html is a report with key 20 and message 7.
    const REPORT_LINK_REQUEST request = classify_report_link("go('../leagues/league_100_news_7.html");
    ASSERT_EQ(request.action, A::REPORT);
    EXPECT_EQ(request.report.key, 20);
    EXPECT_EQ(request.report.league_id, 100);
    EXPECT_EQ(request.report.message_id, 7);

    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    // Drops the recording writer from SetUp, so the click below makes a real file.
    reset_report_page_writers();
    database.world = std::make_unique<WORLD>(&database);
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 100;
    league->world = database.world.get();
    database.world->leagues.add(std::move(league));
    // No message id is set by hand. The test relies on the seventh message added being the one
    // that the link calls 7, so fewer messages would leave the article without a source.
    for (int i = 1; i <= 7; ++i) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->add_league_id(100);
        message->set_subject(("Story " + std::to_string(i)).c_str());
        database.add_message(std::move(message));
    }
    open_report_link("go('../leagues/league_100_news_7.html");
    EXPECT_EQ(browser_navigation().browser_target_address, "league_100_news_7.html");
    // The address alone would not prove that anything was written, so the file itself is looked
    // for.
    EXPECT_TRUE(database.html_leagues_folder->file_exists("league_100_news_7.html"));
}

}   // namespace
