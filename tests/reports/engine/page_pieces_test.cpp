// page_pieces_test.cpp - the league and team headers show what the league
// knows, names escaped; the standings line counts the right games; the
// head section counts pages; a navigation link holds its own copies.
#include "reports/engine/page_pieces.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/build_string.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/engine/templates_engine.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "utilities/date_text.h"
#include "reports/engine/report_link.h"

namespace {

using report_templates::write_template_file;

// The fixture league with the shipped templates, the header pieces
// replaced by plain ones that show their tokens.
class PagePiecesTest : public LeagueFixture {
protected:
    // The team header's braces mark the title section, which comes from the first data piece for a
    // plain title and from the second for the standings line.
    PagePiecesTest()
    {
        report_templates::install_shipped_templates();
        write_template_file("page_header_league.tpl",
                            "[%TITLE]|[%TITLE_UPPER]|[%LEAGUE_ID]|[%LEAGUE_ABBR]|[%LEAGUE_NAME]|"
                            "[%LEAGUE_NAME_UPPER]|[%LEAGUE_LOGO_50]|[%LEAGUE_FG_COLOR]|[%LEAGUE_BG_COLOR]|[%DATE]");
        write_template_file("page_header_team.tpl", "[%TEAM_NAME]|[%TEAM_ID]|[%LEAGUE_ABBR]|{[%TITLE_SECTION]}");
        write_template_file("page_header_team_data1.tpl", "[%TITLE_UPPER]");
        write_template_file("page_header_team_data2.tpl",
                            "[%POSITION]|[%RECORD]|[%MAGIC]|[%LAST10]|[%RUNS]|[%RUNS_AGAINST]");
        // Each of the three tokens sits in its own angle brackets, so "<>" shows at a glance which
        // of them was not set.
        const char *text = "<[%PAGE_HEADER_LEAGUE]><[%PAGE_HEADER_TEAM]><[%HEAD_BITS]>";
        page.load_template_text("page.tpl", text, std::strlen(text));
        team = league.get_team(1);
    }

    // Clears the tokens first, so a value from an earlier call cannot pass for this one's. The
    // result is a std::string copy, which stays valid when the page is filled again.
    std::string team_header(bool standings, const char *title = nullptr, VOND_STRING *summary = nullptr)
    {
        page.clear_token_values();
        set_team_page_header_token(&page, standings, title, team, summary);
        return page.get_template_text();
    }

    // A played game of the fixture league's schedule.
    SCHEDULED_GAME *add_game(int32_t home, int32_t away, int home_runs, int away_runs,
                             int16_t type = GT_REGULAR, int32_t league_id = 1, bool played = true)
    {
        // The home side's runs go to runs1 and the visitors' to runs0. Both are narrowed to eight
        // bits, so a test must stay within 0 to 255. All games share one date, which leaves the
        // order of adding to tell them apart.
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->game_type = type;
        game->played = played ? 1 : 0;
        game->day = 1;
        game->month = 6;
        game->year = league_fixture::SEASON_YEAR;
        // The world takes ownership; the pointer returned is only for looking at or changing the
        // game.
        return league.world->add_scheduled_game(std::move(game));
    }

    REPORT_TEMPLATES_SCOPE scope;
    // Declared after the scope, so the page is destroyed before it.
    TEMPLATES_ENGINE page;
    // Borrowed from the fixture league, never freed here; one test sets it to null on purpose.
    TEAM *team = nullptr;
};

}   // namespace

// Level 1 adds nothing to the name, level 2 adds "(Triple A)". The name is escaped for the page,
// but the summary keeps the raw characters, so whoever puts a summary into a page has to escape it
// there.
TEST_F(PagePiecesTest, TheTeamsNameShowsItsLevelAndIsEscaped)
{
    struct CASE {
        const char *name;
        int32_t level;
        const char *shown;
        const char *summary;
    };
    const CASE cases[] = {
        {"Harbourton", 1, "Harbourton Gulls", "Harbourton Gulls"},
        {"Harbourton", 2, "Harbourton Gulls (Triple A)", "Harbourton Gulls (Triple A)"},
        {"Bo <b>\"&", 1, "Bo &lt;b&gt;&quot;&amp; Gulls", "Bo <b>\"& Gulls"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.shown);
        team->name = c.name;
        team->level = c.level;
        // Starts with old text to show that the call replaces the summary and does not append to
        // it.
        VOND_STRING summary("left over");
        EXPECT_EQ(team_header(false, "Roster", &summary),
                  std::string("<><") + c.shown + "|1|FL|{ROSTER}><>");
        EXPECT_EQ(std::string(summary.c_str()), std::string(c.summary) + " - Roster");
    }
}

TEST_F(PagePiecesTest, TheStandingsLineShowsPlaceRecordAndMagicNumber)
{
    team->pos = 2;
    team->w = 40;
    team->l = 30;
    // 40 wins in 70 games are 0.5714, shown as ".571".
    team->pct = 40.0 / 70;
    team->season_stats.batting.r = 321;
    team->season_stats.pitching.r = 298;
    struct CASE {
        int16_t magic;
        const char *shown;
    };
    // Zero and below both read as clinched, 1000 shows a dash, and a number such as 12 is shown as
    // it is.
    for (const CASE &c : {CASE{0, "Clinched"}, CASE{-4, "Clinched"}, CASE{1000, "-"}, CASE{12, "12"}}) {
        SCOPED_TRACE(c.shown);
        team->magic_number = c.magic;
        VOND_STRING summary;
        // With the standings line asked for, the title is not used: "ignored" appears neither on
        // the page nor in the summary. The payroll appears in the summary alone.
        EXPECT_EQ(team_header(true, "ignored", &summary),
                  std::string("<><Harbourton Gulls|1|FL|{2nd place|40-30 (.571)|") + c.shown + "|0-0|321|298}><>");
        EXPECT_EQ(std::string(summary.c_str()),
                  std::string("Harbourton Gulls - 2nd place, 40-30 (.571), M# ") + c.shown
                      + ", Last 10: 0-0, R: 321, RA: 298, Payroll: " + league.format_money(team->get_payroll()).c_str());
    }
}

TEST_F(PagePiecesTest, LastTenCountsThePlayedRegularSeasonGamesOfTheTeamsLeague)
{
    // Six of its games: four won, two lost, home and away.
    add_game(1, 2, 5, 3);
    // Team 1 is the visitor here and wins 4 to 2, so the count must compare the runs from the
    // team's own side and not simply take the home side's.
    add_game(3, 1, 2, 4);
    add_game(1, 4, 1, 6);
    add_game(2, 1, 7, 0);
    add_game(1, 3, 9, 8);
    add_game(4, 1, 0, 1);
    // None of these counts.
    add_game(1, 2, 9, 0, GT_EXHIBITION);
    add_game(1, 2, 9, 0, GT_PLAYOFF);
    // A regular game that was played, but in league 2; the game after it has the right league and
    // was not played. Either one would turn 4-2 into 5-2 if it were counted.
    add_game(1, 2, 9, 0, GT_REGULAR, 2);
    add_game(1, 2, 9, 0, GT_REGULAR, 1, false);
    add_game(3, 4, 9, 0);
    // Team id 0 stands on the other side, and such a game is left out even though league, type and
    // played mark all fit.
    add_game(1, 0, 9, 0);
    EXPECT_NE(team_header(true).find("|4-2|"), std::string::npos);

    // Of twelve, the ten last in the schedule: the first two were losses.
    for (int i = 0; i < 6; ++i)
        add_game(1, 2, 3, 2);
    // The schedule now reads won, won, lost, lost, won, won and six more wins. Leaving out the
    // first two games gives 8-2, where all twelve would give 10-2.
    EXPECT_NE(team_header(true).find("|8-2|"), std::string::npos);
}

// The header piece is still filled in, with each of its tokens empty, and the summary is emptied
// as well, so no text of an earlier team remains.
TEST_F(PagePiecesTest, WithoutATeamOnlyTheEmptyHeaderIsSet)
{
    team = nullptr;
    VOND_STRING summary("left over");
    EXPECT_EQ(team_header(true, "Title", &summary), "<><|||{}><>");
    EXPECT_TRUE(summary.is_empty());
}

TEST_F(PagePiecesTest, TheLeagueHeaderIsTheCurrentLeaguesWhenNoneIsGiven)
{
    LEAGUE *fixture_league = league.get_league(1);
    // The colours lose their top byte, whether it is FF or 00: the first value comes out as the
    // background "#102030", the second as the foreground "#ABCDEF".
    fixture_league->league_value_v16_a = 0xFF102030;
    fixture_league->league_value_v16_b = 0x00ABCDEF;
    fixture_league->name = "R&D League";
    app_state.current_league_id = 1;
    // A null league falls back on the current league's id. Upper case is applied before escaping,
    // or "&lt;" would turn into "&LT;". The logo's file name is the league's name in lower case
    // with "&" and the space each turned into "_".
    set_league_page_header_token(&page, "Schedule <Grid>", nullptr);
    EXPECT_EQ(std::string(page.get_template_text()),
              "<Schedule &lt;Grid&gt;|SCHEDULE &lt;GRID&gt;|1|FL|R&amp;D League|R&amp;D LEAGUE|"
              "../images/league_logos/r_d_league_50.png|#ABCDEF|#102030|07/01/2031><><>");

    page.clear_token_values();
    // With no current league either, the token stays unset and the header piece is missing
    // altogether, unlike the team header, which appears with empty fields.
    app_state.current_league_id = 0;
    set_league_page_header_token(&page, "Title", nullptr);
    EXPECT_STREQ(page.get_template_text(), "<><><>");
}

// The header leads to the league's main pages; to its history only where
// the run writes the history section.
TEST_F(PagePiecesTest, TheLeagueHeaderLinksTheHistoryOnlyWhereItIsWritten)
{
    write_template_file("page_header_league.tpl", "[%HISTORY_LINK]");
    const LEAGUE *fixture_league = league.get_league(1);
    set_league_page_header_token(&page, "Title", fixture_league);
    EXPECT_STREQ(page.get_template_text(), "< <a href=\"../leagues/league_1_history.html\">History</a>><><>");
    // League 1 is not in this list, so its link token comes out empty while the header itself is
    // still set.
    const std::vector<int32_t> others = {2};
    set_report_history_leagues(&others);
    page.clear_token_values();
    set_league_page_header_token(&page, "Title", fixture_league);
    // The list is a setting outside the fixture and the vector is local to this test, so it is put
    // back to null before the test ends.
    set_report_history_leagues(nullptr);
    EXPECT_STREQ(page.get_template_text(), "<><><>");
}

// Only a call that has a page to fill counts: two good calls and one with null leave the count at
// 2.
TEST_F(PagePiecesTest, EveryPageHeadCountsOnePage)
{
    g_report_page_count = 0;
    EXPECT_TRUE(set_head_bits_token(&page));
    EXPECT_TRUE(set_head_bits_token(&page));
    EXPECT_FALSE(set_head_bits_token(nullptr));
    EXPECT_EQ(g_report_page_count, 2u);
    EXPECT_NE(std::string(page.get_template_text()).find("charset=utf-8"), std::string::npos);
    // At its largest value the count stays where it is; an ordinary increment would wrap it to 0.
    g_report_page_count = UINT32_MAX;
    set_head_bits_token(&page);
    EXPECT_EQ(g_report_page_count, UINT32_MAX);
    g_report_page_count = 0;
}

TEST_F(PagePiecesTest, TheVersionTextNamesTheProgramAndItsBuild)
{
    const std::string text = get_report_version_text().c_str();
    const std::string tail = std::string(" - KVRN Baseball ") + get_build_string();
    // Stops the test if the text is too short, since the unsigned subtraction in the next line
    // would otherwise wrap to a huge position.
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find(", "), std::string::npos);   // "Monday, January 1st, 2024"
    EXPECT_NE(std::string(get_build_string()).find(" Build "), std::string::npos);
}

TEST_F(PagePiecesTest, TheVersionTextIsOfEachMomentAskedFor)
{
    // A day, a month and a year later, then the first moment again: the
    // text kept from the last ask must give way each time.
    CALENDAR_DATE first;
    first.set_date_time(CALENDAR_MONTH(4), CALENDAR_YEAR(2024), CALENDAR_DAY(1), 10, 30, 0);
    // Each of the three later moments differs from the first in a single part of the date. A kept
    // text checked against only some of the parts would come back stale for one of them.
    CALENDAR_DATE next_day = first;
    next_day.add_days(1);
    CALENDAR_DATE next_month = first;
    next_month.month = 5;
    CALENDAR_DATE next_year = first;
    next_year.year = 2025;
    // The first moment comes twice in a row, so the kept text is asked for unchanged, and once
    // more at the end, after other dates have replaced it.
    for (const CALENDAR_DATE &moment : {first, first, next_day, next_month, next_year, first}) {
        const std::string date = get_date_text_unchecked(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, moment).c_str();
        SCOPED_TRACE(date);
        EXPECT_EQ(report_version_text_at(moment).c_str(), date + " - KVRN Baseball " + get_build_string());
    }
}

TEST_F(PagePiecesTest, TheLetterListHoldsTheAlphabetAlone)
{
    OWNED_PTRARRAY<VOND_STRING> letters;
    // An entry already in the list must go: were it kept, the count would be 27 and the first
    // entry would not be "A".
    letters.add(std::make_unique<VOND_STRING>("left over"));
    make_letter_list(&letters);
    ASSERT_EQ(letters.count(), 26);
    EXPECT_STREQ(letters.get(0)->c_str(), "A");
    EXPECT_STREQ(letters.get(25)->c_str(), "Z");
}

// A navigation link holds copies of its caption and target.
TEST(ReportLink, HoldsIndependentCopiesOfItsTexts)
{
    VOND_STRING caption("Standings");
    VOND_STRING target("league_1_standings.html");
    REPORT_LINK first(caption, target);
    REPORT_LINK second(caption, target);
    // Changing the source string, and then the first link's own caption, must leave the second
    // link as it was built.
    caption.set("changed");
    first.caption.set("Other");
    EXPECT_STREQ(second.caption.c_str(), "Standings");
    EXPECT_STREQ(second.target().c_str(), "league_1_standings.html");
    // Used as plain text, a link gives its target and not its caption.
    EXPECT_STREQ(first.c_str(), "league_1_standings.html");

    const REPORT_LINK empty(VOND_STRING(""), VOND_STRING("home.html"));
    EXPECT_TRUE(empty.caption.is_empty());
    EXPECT_STREQ(empty.c_str(), "home.html");
}

TEST(PagePieceLinks, LinksToTheAddressLoseTheirMarkupAndKeepTheirText)
{
    struct CASE {
        const char *text, *address, *left;
    };
    // The whole address has to match, up to its closing quote: "team_1.html" does not touch a link
    // to "team_17.html". Only the anchor's own tags go; an image or text between them stays.
    const CASE cases[] = {
        {R"(<a href="../teams/team_.html"><img src="x.gif"></a> <a href="../teams/team_.html">Free</a>)",
         "../teams/team_.html", R"(<img src="x.gif"> Free)"},
        // Another address, and one that only starts like it, keep their links.
        {R"(<a class="a" href="../teams/team_5.html">SEA</a><a href="../teams/team_.html"></a>)", "../teams/team_.html",
         R"(<a class="a" href="../teams/team_5.html">SEA</a>)"},
        {R"(<a href="../teams/team_17.html">S</a><a href="../teams/team_1.html">B</a>)", "../teams/team_1.html",
         R"(<a href="../teams/team_17.html">S</a>B)"},
        // An unclosed link is left as it is.
        {R"(<a href="../players/player_.html">x)", "../players/player_.html", R"(<a href="../players/player_.html">x)"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        drop_links_to(&text, c.address);
        EXPECT_EQ(text, c.left);
    }
}

// A team title's text keeps the team's colour where it reads on the team's
// background; else black or white, whichever reads there, never under 4.5:1.
TEST(ReportColours, ATitlesTextReadsOnItsBackground)
{
    // The contrast is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white on black
    // gives 1.05 / 0.05 = 21 and two equal colours give 1.
    EXPECT_NEAR(report_colour_contrast(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(report_colour_contrast(0xFF3366CC, 0x003366CC), 1.0, 1e-9);   // alpha is no colour
    // On the mid grey black reaches about 4.6 and white about 4.5, so both would read and the
    // stronger one is taken. Red on blue stays near 2.1, where white reaches about 8.6 and black
    // only about 2.4.
    const struct {
        uint32_t text, background, shown;
    } cases[] = {
        {0xFFFFFFFF, 0xFF0A1A3A, 0xFFFFFFFF},   // white on navy reads
        {0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000},   // white on white
        {0xFFFFD700, 0xFFFFFFFF, 0xFF000000},   // gold on white
        {0xFF202020, 0xFF000000, 0xFFFFFFFF},   // near black on black
        {0xFF777777, 0xFF767676, 0xFF000000},   // mid grey: black reads best
        {0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF},   // red on blue, 2.1:1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(report_colour_text(c.text) + " on " + report_colour_text(c.background));
        // The shown colour is compared as text, and its contrast is then measured anew, so a wrong
        // entry in the table could not hide an unreadable pair.
        const uint32_t shown = report_readable_text_colour(c.text, c.background);
        EXPECT_EQ(report_colour_text(shown), report_colour_text(c.shown));
        EXPECT_GE(report_colour_contrast(shown, c.background), READABLE_CONTRAST);
    }
}

TEST(PagePieceLinks, OnlyTheLeaguesWhoseHistoryTheRunWritesMayLinkIt)
{
    // Null and an empty list mean opposite things: without a list no league is held back, while an
    // empty one allows none. Setting null at the end restores the open state for other tests.
    EXPECT_TRUE(report_history_written(100));
    const std::vector<int32_t> written = {101};
    set_report_history_leagues(&written);
    EXPECT_FALSE(report_history_written(100));
    EXPECT_TRUE(report_history_written(101));
    const std::vector<int32_t> none;
    set_report_history_leagues(&none);
    EXPECT_FALSE(report_history_written(101));
    set_report_history_leagues(nullptr);
    EXPECT_TRUE(report_history_written(100));
}
