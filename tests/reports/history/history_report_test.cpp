// history_report_test.cpp - the dispatcher: names, titles and header of
// every type, the frame around the content writer, refused types and
// letters, and the templates freed when they are not kept.
#include "reports/history/history_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "platform/data_file.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/template_cache.h"

namespace {

// What scripted content writers saw.
std::vector<HISTORY_PAGE_ARGUMENTS> seen_pages;

// Stands in for every content writer in most tests of this suite: it records the arguments the
// dispatcher hands over and writes a marker with the page type. The tests can so check file names,
// titles, header tokens and normalised arguments without depending on any page's real content. The
// recorded arguments collect in one list shared by all tests, which the fixture empties before
// each of them. Two tests at the end work with the real writers instead.
bool record_page(DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page)
{
    seen_pages.push_back(page);
    const std::string text = "<content " + std::to_string(page.report_type) + ">\n";
    file.write(text.data(), static_cast<int32_t>(text.size()));
    return true;
}

// Gives a predictable title, such as "Stat 101", so the expected subtitles do not depend on the
// real statistic names.
std::string stat_title(int16_t stat)
{
    return "Stat " + std::to_string(stat);
}

// Installs the recording writers in the global table for the length of one test. The constructor
// replaces them all and the destructor puts the real ones back, so other suites in the same
// program are not affected.
class HistoryReportTest : public HistoryPagesFixture {
protected:
    HistoryReportTest()
    {
        seen_pages.clear();
        show_tokens("page_header_history.tpl",
                    {"TITLE", "SUBTITLE", "LEAGUE_ID", "FG_COLOR", "SECOND_URL_PREFIX", "SECOND_ID", "SECOND_LOGO_50"});
        // The loop must run by reference; a copy would leave the table unchanged.
        for (HISTORY_CONTENT_WRITER &writer : history_content_writers.by_type)
            writer = record_page;
        history_content_writers.stat_title = stat_title;
    }
    ~HistoryReportTest() override { reset_history_content_writers(); }

    // The page's header tokens, as "NAME=value;".
    std::string header(const std::string &name) const
    {
        // The header tokens stand between the end of the head marker and the end of the first
        // line.
        const std::string page = history_page(name);
        const size_t start = page.find('>') + 1;
        return page.substr(start, page.find('\n') - start);
    }

    // Puts the arguments the tests vary most in front and gives the rest defaults. The fifth
    // argument of the report call is fixed at 0.
    static std::string make(int32_t type, int32_t league_id = 1, const char *letter = "a", int32_t sub = 0,
                            int32_t team = -1, int32_t year = 2031, int16_t group = 0, int16_t stat = 101,
                            int16_t number = 1)
    {
        return make_history_report(letter, type, league_id, sub, 0, team, year, group, stat, number);
    }
};

}   // namespace

TEST_F(HistoryReportTest, NamesTitlesAndArgumentsByTypeAndNumbers)
{
    // One request with the file name, the start of the header and the leaderboard group that must
    // result from it.
    struct CASE {
        int32_t type;
        const char *letter;
        int16_t group;
        int16_t number;
        const char *name;
        const char *header;
        int16_t group_seen;
    };
    // Accomplishment numbers outside 1 to 11 fall back to 1: 0 and 12 both give
    // league_1_accomplishments_1.html, while 11 is kept. Group 10 of a season leaderboard stays in
    // the file name, but the writer is given group 0. A null letter leaves the name ending in a
    // bare underscore.
    const CASE cases[] = {
        {61, nullptr, 0, 1, "league_1_players_by_letter_.html", "TITLE=Fixture League;SUBTITLE=&#39;&#39; Player Index;", 0},
        {62, "q", 0, 1, "league_1_players_batting_reg_by_letter_q.html",
         "TITLE=Fixture League;SUBTITLE=&#39;Q&#39; Batting Register;", 0},
        {58, "", 0, 0, "league_1_accomplishments_1.html", "TITLE=Fixture League;SUBTITLE=Accomplishments;", 0},
        {58, "", 0, 12, "league_1_accomplishments_1.html", "TITLE=Fixture League;SUBTITLE=Accomplishments;", 0},
        {58, "", 0, 11, "league_1_accomplishments_11.html", "TITLE=Fixture League;SUBTITLE=Accomplishments;", 0},
        {55, "", 10, 1, "league_1_leaderboard_season_10_101.html", "TITLE=Single Season;SUBTITLE=Stat 101;", 0},
        {56, "", 3, 1, "league_1_leaderboard_career_3_101.html", "TITLE=First Basemen Career;SUBTITLE=Stat 101;", 3},
        {54, "", 0, 1, "league_1_0_0_leaderboards.html", "TITLE=History Leaderboards;SUBTITLE=;", 0},
        {64, "", 0, 1, "sl_stats_1_0_2031.html", "TITLE=Only 2031;SUBTITLE=Statistics &amp; Leaders;", 0},
        {87, "", 1, 1, "league_1_0_1_leaderboards.html", "TITLE=History Teams Leaderboards;SUBTITLE=;", 1},
        {52, "", 0, 1, "index.html", "TITLE=History League Index;SUBTITLE=;", 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for every row, so that a size of 1 proves a single call of the writer.
        seen_pages.clear();
        EXPECT_EQ(make(c.type, 1, c.letter, 0, -1, 2031, c.group, 101, c.number), c.name);
        // Only the start is compared, since the league tokens that follow are checked in another
        // test.
        EXPECT_EQ(header(c.name).substr(0, std::string(c.header).size()), c.header);
        ASSERT_EQ(seen_pages.size(), 1u);
        EXPECT_EQ(seen_pages[0].leaderboard_group, c.group_seen);
        // A null letter must reach the writer as an empty string.
        EXPECT_EQ(seen_pages[0].letter, c.letter ? c.letter : "");
    }
    EXPECT_EQ(history_page_title(), "");   // emptied when the call ends
    EXPECT_EQ(history_page_subtitle(), "");
}

TEST_F(HistoryReportTest, EveryTypeWritesHeadContentAndFootInThatOrder)
{
    for (int32_t type = HISTORY_TYPE_FIRST; type <= HISTORY_TYPE_LAST; ++type) {
        SCOPED_TRACE(type);
        // Team 2 is passed for every type, so that the team pages have a subject as well.
        const std::string name = make(type, 1, "a", 0, 2);
        ASSERT_FALSE(name.empty());
        const std::string page = history_page(name);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(page.rfind("<head ", 0), 0u);
        EXPECT_EQ(content_of(page), "<content " + std::to_string(type) + ">\n");
        // The three closing markers are 6, 8 and 5 characters long, 19 together.
        EXPECT_EQ(page.substr(page.size() - 19), "<foot><bottom><end>");
    }
}

TEST_F(HistoryReportTest, UnknownTypesAndUnsafeLettersWriteNothing)
{
    make(52);   // the basic templates are loaded and kept
    // The counts before the refused calls are kept, to show afterwards that those calls neither
    // wrote a file nor loaded or freed a template.
    const int32_t loaded = basic_template_count() + cached_template_count();
    const int before = history_page_count();
    // Types 52 and 87 are accepted elsewhere in this suite; these are the numbers just outside
    // them.
    for (int32_t type : {51, 88}) {
        report_templates::boxes_seen.clear();
        EXPECT_EQ(make(type), "");
        EXPECT_EQ(report_templates::boxes_seen, std::vector<std::string>{"make_history_report - unknown report_type"});
    }
    // The letter becomes part of the file name. Path characters, more than one letter, a digit and
    // a byte outside ASCII must all be refused.
    for (const char *letter : {"/", "..", "ab", "1", "\xC9"})
        for (int32_t type : {61, 62, 63}) {
            SCOPED_TRACE(letter);
            EXPECT_EQ(make(type, 1, letter), "");
        }
    EXPECT_EQ(history_page_count(), before);
    EXPECT_EQ(basic_template_count() + cached_template_count(), loaded);
    // Only the first call, for type 52, reached a content writer.
    EXPECT_EQ(seen_pages.size(), 1u);
}

TEST_F(HistoryReportTest, HeaderOfAnUnknownLeagueATeamAndARenamedSeason)
{
    // An unknown league: the award-name part of the subtitle and every
    // league token stay out.
    EXPECT_EQ(make(73, 99), "sl_golden_glove_award_winners_99_0.html");
    // The subtitle is cut down to "Winners" because the award's name would come from the league.
    EXPECT_EQ(header("sl_golden_glove_award_winners_99_0.html"),
              "TITLE=;SUBTITLE=Winners;LEAGUE_ID=;FG_COLOR=;SECOND_URL_PREFIX=;SECOND_ID=;SECOND_LOGO_50=;");
    // The unknown id is handed on unchanged, so each content writer has to cope with it.
    EXPECT_EQ(seen_pages.back().league_id, 99);

    // A team page without a league takes the team's, with the team's
    // colours and second logo.
    TEAM &team = *league.get_team(2);
    // The page shows #123456: the top byte of the colour is left out.
    team.text_color_id = 0xFF123456;
    // The size is put before the extension, so easton.png becomes easton_50.png in the header.
    team.logo_file.set("easton.png");
    EXPECT_EQ(make(81, -1, "", -1, 2), "team_2_batting_register.html");
    EXPECT_EQ(header("team_2_batting_register.html"),
              "TITLE=Easton Pilots;SUBTITLE=Batting Register;LEAGUE_ID=1;FG_COLOR=#123456;"
              "SECOND_URL_PREFIX=../teams/team_;SECOND_ID=2;SECOND_LOGO_50=../images/team_logos/easton_50.png;");

    // The team year of a season under another name.
    auto season = std::make_unique<TEAM_HISTORY>();
    // The page asked for below is of the same year, so its title must take this record's name and
    // nickname instead of the team's present ones.
    season->year = 2029;
    season->name.set("Old Easton");
    season->nickname.set("Mariners");
    team.history.add(std::move(season));
    EXPECT_EQ(make(77, -1, "", -1, 2, 2029), "team_year_2_2029.html");
    EXPECT_TRUE(header("team_year_2_2029.html").starts_with("TITLE=Old Easton Mariners;SUBTITLE=History Team Stats 2029;"));
    // Without a team or league id: the league of the program.
    app_state.current_league_id = 1;
    make(52, -1);
    // With a league as the subject, the second link leads to the league's page and not to a
    // team's.
    EXPECT_NE(header("index.html").find("SECOND_URL_PREFIX=../leagues/league_;SECOND_ID=1;"), std::string::npos);
    app_state.current_league_id = 0;
}

// The browser's title names the page's subject and what it shows; an award
// page of a sub league without a name is named by its league.
TEST_F(HistoryReportTest, EachPagesTitleNamesItsSubjectAndWhatItShows)
{
    // The frame's head now shows nothing but the browser title, which is therefore the first text
    // on the page.
    show_tokens("history_page_header.tpl", {"TITLE"});
    // The first two rows ask for the same page and differ only in the sub league's name. The last
    // page has no subtitle, so its title has no dash either.
    const struct {
        int32_t type;
        const char *sub_league_name;
        const char *name;
        const char *title;
    } cases[] = {
        {72, "Only", "sl_award_winners_1_0.html", "TITLE=Only - Award Winners;"},
        {72, "", "sl_award_winners_1_0.html", "TITLE=Fixture League - Award Winners;"},
        {57, "Only", "league_1_awards.html", "TITLE=Fixture League - Awards Index;"},
        {54, "Only", "league_1_0_0_leaderboards.html", "TITLE=History Leaderboards;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The name is set for every row, because the rows share one league and would otherwise
        // inherit the previous value.
        league.get_league(1)->get_sub_league(0)->name.set(c.sub_league_name);
        EXPECT_EQ(make(c.type, 1, "", 0, -1, 0), c.name);
        EXPECT_EQ(history_page(c.name).substr(0, std::string(c.title).size()), c.title);
    }
}

TEST_F(HistoryReportTest, TemplatesNotKeptAreFreedAfterEveryPageAlsoAnUnwrittenOne)
{
    app_state.keep_report_templates = false;
    EXPECT_EQ(make(60), "league_1_all_players_index.html");
    EXPECT_TRUE(has_history_page("league_1_all_players_index.html"));
    // Both the basic and the cached templates are gone once the page is written.
    EXPECT_EQ(basic_template_count() + cached_template_count(), 0);
    // A folder in the file's place: nothing written, the name given.
    std::filesystem::create_directory(league.history_folder->native_path("league_1_awards.html"));
    // The caller gets the name even though the file could not be opened, so a returned name does
    // not prove that a page was written.
    EXPECT_EQ(make(57), "league_1_awards.html");
    EXPECT_EQ(basic_template_count() + cached_template_count(), 0);
    // The content writer ran for the first page only; without an open file it is not called.
    EXPECT_EQ(seen_pages.size(), 1u);
}

TEST_F(HistoryReportTest, TheReportRunsHistoryWriterPassesTheRequestOn)
{
    // The page writers are reset while the content writers stay the recording ones, so the request
    // takes the normal route and its arguments can still be inspected.
    reset_report_page_writers();
    REPORT_PAGE_REQUEST request;
    request.key = 80;
    request.history_type = 55;
    request.league_id = 1;
    request.category = 7;
    request.code = 204;
    request.letter = "x";
    // The request's category arrives as the leaderboard group and its code as the statistic: 7 and
    // 204 stand in the file name.
    EXPECT_EQ(write_report_page(request), "league_1_leaderboard_season_7_204.html");
    ASSERT_EQ(seen_pages.size(), 1u);
    EXPECT_EQ(seen_pages[0].stat, 204);
    EXPECT_EQ(seen_pages[0].leaderboard_group, 7);
    request.history_type = 58;
    request.number = 4;
    EXPECT_EQ(write_report_page(request), "league_1_accomplishments_4.html");
    // The same request is used again. What is left over from the earlier pages, such as the letter
    // and the category, does not show in this type's name.
    request.history_type = 77;
    request.team_id = 3;
    request.year = 2030;
    EXPECT_EQ(write_report_page(request), "team_year_3_2030.html");
}

// Looks at the writer tables themselves, without a league or templates, so a type or key left
// without a writer is found even if no other test asks for its page.
TEST(HistoryContentWriters, EveryHistoryTypeAndEveryLeagueKeyHasItsWriter)
{
    // Slots are counted from the first history type, so a type must be reduced by it before it is
    // used as an index.
    const HISTORY_CONTENT_WRITERS writers = landed_history_content_writers();
    for (int32_t type = HISTORY_TYPE_FIRST; type <= HISTORY_TYPE_LAST; ++type)
        EXPECT_NE(writers.by_type[type - HISTORY_TYPE_FIRST], nullptr) << type;
    EXPECT_NE(writers.stat_title, nullptr);
    const REPORT_PAGE_WRITERS pages = landed_report_page_writers();
    EXPECT_NE(pages.history, nullptr);
    // The league pages: the evaluated schedule, keys 13 to 39, the
    // schedule grid and the network home page; the league financial page
    // (key 15) is the one whose writer is still to come.
    std::vector<int32_t> league_keys = {REPORT_KEY_EVALUATE_SCHEDULE, REPORT_KEY_SCHEDULE_GRID, REPORT_KEY_HOME_PAGE};
    for (int32_t key = REPORT_KEY_LEAGUE_BATTING_REPORT; key <= REPORT_KEY_LEAGUE_WAIVER_WIRE; ++key)
        if (key != REPORT_KEY_LEAGUE_FINANCIAL_REPORT)
            league_keys.push_back(key);
    // This table is indexed by the key itself, and a failure prints the key's name.
    for (int32_t key : league_keys)
        EXPECT_NE(pages.by_key[key], nullptr) << report_key_name(key);
}

TEST_F(HistoryReportTest, TheDivisionHistoryIsTheFrameAlone)
{
    // Puts the real writers back in place of the fixture's recording ones, whose marker would
    // otherwise appear as content.
    reset_history_content_writers();
    // Type 71 does have a writer in the table, but that writer adds nothing between head and foot.
    EXPECT_EQ(content_of(history_page(make(71, 1, "", 0, -1, 2031))), "");
}
