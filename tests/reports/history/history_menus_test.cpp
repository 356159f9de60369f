// history_menus_test.cpp - the hint, the sub-league season and leaderboard
// menus, and the team menus in rows and with the logs.
#include "reports/history/history_menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"

namespace {

// Calls the menu writers directly, without the page frame around them, and compares what each puts
// into a file of its own. The constructor gives links and plain text different shapes, so an
// expected string shows which entry counts as the current page. The tests add sub leagues and
// teams to the fixture league to reach the points where a writer changes to another template or
// starts a new row.
class HistoryMenusTest : public HistoryPagesFixture {
protected:
    HistoryMenusTest()
    {
        // A link shows its target and text as <a ...>, and the entry for the current page is plain
        // text in <b>.
        for (const char *name : {"history_sl_sub_menu_link.tpl", "history_leaderboard_sub_menu_link.tpl"})
            report_templates::write_template_file(name, "<a [%URL]>[%Text]</a>");
        for (const char *name : {"history_sl_sub_menu_text.tpl", "history_leaderboard_sub_menu_text.tpl"})
            report_templates::write_template_file(name, "<b>[%Text]</b>");
    }

    // What the writer put into a fresh file.
    template <typename WRITE> std::string written(WRITE write)
    {
        {
            // The inner block closes and releases the file before it is read back. Reading earlier
            // could miss text that has not reached the disk.
            std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("menu.html", *league.history_folder);
            write(file.get());
            close_template_target_file(file);
        }
        return history_page("menu.html");
    }

    TEAM &add_team(const std::string &name)
    {
        // The second argument, "A" plus the name, is what the menus show in some places: team T99
        // appears as AT99.
        auto team = std::make_unique<TEAM>(name.c_str(), ("A" + name).c_str(), "");
        team->league_id = 1;
        TEAM *added = team.get();
        league.add_team(std::move(team));
        // The division keeps team ids, not teams, so the team is added to the database first and
        // then entered here.
        fixture_league().get_division(0, 0)->add_team_id(added->team_id);
        return *added;
    }
};

}   // namespace

TEST_F(HistoryMenusTest, TheSeasonMenuOfOneSubLeagueLinksTheSeasonsPagesAndLogs)
{
    show_tokens("history_sl_sub_menu1.tpl", {"SL0", "Link1", "Link3", "Link8", "Link9"});
    SUB_LEAGUE &only = *fixture_league().get_sub_league(0);
    // The empty abbreviation makes the menu fall back on the league's FXL.
    only.abbr.set("");
    fixture_league().abbr.set("FXL");
    const std::string menu = written([&](DATA_FILE *file) { add_sl_page_sub_menu(file, &fixture_league(), 0, 2031, 3); });
    // The last argument, 3, is the current page, so Link3 is plain. The injury log's address has
    // no sub league number, while the transactions log's has a 0.
    EXPECT_EQ(menu, "SL0=<b>FXL</b>;Link1=<a ../history/sl_stats_1_0_2031.html>Stats &amp; Leaders</a>;"
                    "Link3=<b>Pitching Register</b>;"
                    "Link8=<a ../history/league_1_transactions_0_2031.html>Transactions Log</a>;"
                    "Link9=<a ../history/league_1_injuries_2031.html>Injury Log</a>;");
    EXPECT_STREQ(only.abbr.c_str(), "FXL");   // kept from now on

    // A second sub league: the other menu, the other one linked.
    auto second = std::make_unique<SUB_LEAGUE>();
    second->abbr.set("SEC");
    second->sub_league_id = 1;
    fixture_league().sub_leagues.add(std::move(second));
    show_tokens("history_sl_sub_menu2.tpl", {"SL0", "SL1"});
    // Sub league 0 is the current one and stays plain. The other links to the same kind of page in
    // the same year: page 1 of 2030 gives sl_stats_1_1_2030.html.
    EXPECT_EQ(written([&](DATA_FILE *file) { add_sl_page_sub_menu(file, &fixture_league(), 0, 2030, 1); }),
              "SL0=<b>FXL</b>;SL1=<a ../history/sl_stats_1_1_2030.html>SEC</a>;");
}

TEST_F(HistoryMenusTest, TheLeaderboardMenuShowsTheCurrentGroupAndPositionPlain)
{
    show_tokens("history_leaderboard_sub_menu.tpl", {"Link0", "SL0", "Delim", "SLLINKS", "Link2", "Link3", "Link9"});
    report_templates::write_template_file("history_leaderboard_sub_menu_delim.tpl", "|");
    report_templates::write_template_file("history_leaderboard_sub_menu_sl_link.tpl", "<sl [%ABBR] [%LEAGUEID] [%SLID]>");
    report_templates::write_template_file("history_leaderboard_sub_menu_sl_current.tpl", "<here [%ABBR]>");
    fixture_league().get_sub_league(0)->abbr.set("ONE");
    LEAGUE &fixture = fixture_league();
    // Group 3 is current, so 1B is plain, while the season and the sub league remain links. With a
    // single sub league the delimiter stays empty.
    EXPECT_EQ(written([&](DATA_FILE *file) { add_leaderboard_sub_menu(file, &fixture, nullptr, 0, 3); }),
              "Link0=<a ../history/league_1_0_0_leaderboards.html>Regular Season</a>;"
              "SL0=<a ../history/league_1_0_1_leaderboards.html>ONE</a>;Delim=;SLLINKS=<sl ONE 1 0>;"
              "Link2=<a ../history/league_1_0_2_leaderboards.html>C</a>;Link3=<b>1B</b>;"
              "Link9=<a ../history/league_1_0_9_leaderboards.html>RF</a>;");
    // A sub league of -1 is taken as the first one, since the links still begin with league_1_0.
    // Group 1 is the sub league's own page, so ONE is plain in both places.
    EXPECT_TRUE(written([&](DATA_FILE *file) { add_leaderboard_sub_menu(file, &fixture, nullptr, -1, 1); })
                    .starts_with("Link0=<a ../history/league_1_0_0_leaderboards.html>Regular Season</a>;"
                                 "SL0=<b>ONE</b>;Delim=;SLLINKS=<here ONE>;"));
    // Groups 0 to 9 have an entry in the menu; the values on either side must write nothing at
    // all.
    for (int16_t group : {-1, 10})
        EXPECT_EQ(written([&](DATA_FILE *file) { add_leaderboard_sub_menu(file, &fixture, nullptr, 0, group); }), "");
    // The league has one sub league, so index 4 does not exist.
    EXPECT_EQ(written([&](DATA_FILE *file) { add_leaderboard_sub_menu(file, &fixture, nullptr, 4, 1); }), "");
}

TEST_F(HistoryMenusTest, TheTeamMenuLaysTwentyTeamsInOneRowAndTwentyOneInThree)
{
    report_templates::write_template_file("history_teams_sub_menu.tpl", "<row [%Menu]>\n");
    report_templates::write_template_file("history_teams_sub_menu_delim.tpl", ",");
    report_templates::write_template_file("history_teams_sub_menu_text.tpl", "*[%Team_Name]");
    // The two link templates order their tokens differently, so the output tells a link to a
    // report from a link to a year.
    report_templates::write_template_file("history_teams_sub_menu_link.tpl", "[%Team_Name]/[%Report]/[%Year]");
    report_templates::write_template_file("history_teams_sub_menu_link2.tpl", "[%Team_Name]@[%Year]/[%Report]");
    LEAGUE &fixture = fixture_league();
    // Sixteen teams, T15 to T30, join the fixture's four to make twenty. Adding 10 keeps all
    // numbers at two digits, so name order and number order agree.
    for (int i = 5; i <= 20; ++i)
        add_team("T" + std::to_string(i + 10));
    // Team 2 is the current one in every call. Year 0 asks for links to a report, any other year
    // used here for links to that year.
    auto rows_of = [&](int16_t year) {
        return written([&](DATA_FILE *file) { add_team_menu(file, &fixture, league.get_team(2), 2, year); });
    };
    const std::string twenty = rows_of(0);
    EXPECT_EQ(times_in(twenty, "<row "), 1);
    // Name order, the current team by abbreviation, plain.
    EXPECT_EQ(twenty.substr(0, 60), "<row *EAS,HAR/draft_history/,MIL/draft_history/,STO/draft_hi");
    add_team("T99");
    const std::string twenty_one = rows_of(2031);
    // Twenty-one teams are laid in rows of 10, 10 and 1.
    EXPECT_EQ(times_in(twenty_one, "<row "), 3);
    // T99 sorts last and so stands alone in the third row.
    EXPECT_NE(twenty_one.find("\n<row AT99@2031/>\n"), std::string::npos);
    // Nine delimiters separate the ten teams of the first row.
    EXPECT_EQ(times_in(twenty_one.substr(0, twenty_one.find('\n')), ","), 9);
    // Of 21 entries, the current team is plain and the last of each of the three rows has no
    // delimiter after it: 21 - 1 - 3 = 17.
    EXPECT_EQ(times_in(twenty_one, "@2031/,"), 17);   // years, no report
}

TEST_F(HistoryMenusTest, TheTeamSubMenuLinksTheLogsOnlyWithTheFlag)
{
    show_tokens("history_teams_sub_menu2.tpl", {"Link1", "Link8", "Link9", "Link10"});
    show_tokens("history_teams_sub_menu3.tpl", {"Link1", "Link8"});
    report_templates::write_template_file("history_teams_sub_menu2_link.tpl", "<[%Team_ID] [%Report] [%Text]>");
    report_templates::write_template_file("history_teams_sub_menu2_text.tpl", "*[%Text]");
    const TEAM &team = *league.get_team(3);
    // Page 0 matches no entry, so all are links. The suffix is appended to the names of the two
    // logs only.
    EXPECT_EQ(written([&](DATA_FILE *file) { add_team_sub_menu(file, &team, 0, true, "_2015"); }),
              "Link1=<3 index Team Index>;Link8=<3 pitching_leaders Pitchers>;"
              "Link9=<3 transactions_0_2015 Transaction Log>;Link10=<3 injuries_2015 Injury Log>;");
    // Without the flag the other template is used, which has no log links here. Page 8 makes the
    // pitchers' entry plain.
    EXPECT_EQ(written([&](DATA_FILE *file) { add_team_sub_menu(file, &team, 8, false, ""); }),
              "Link1=<3 index Team Index>;Link8=*Pitchers;");
}

TEST_F(HistoryMenusTest, TheHintLineAndAMissingMenuTemplate)
{
    report_templates::write_template_file("history_hint_line.tpl", "<hint [%HINT]>");
    EXPECT_EQ(written([](DATA_FILE *file) { add_history_hint(file, "A & B"); }), "<hint A &amp; B>");
    std::filesystem::remove(report_templates::user_templates_folder().native_path("history_hint_line.tpl"));
    // The first call has already loaded the hint template, so deleting the file is not enough: the
    // loaded copy must go too.
    clear_templates();
    forget_failed_template_loads();
    // Emptied so that the last message checked below can only come from the next call.
    report_templates::boxes_seen.clear();
    EXPECT_EQ(written([](DATA_FILE *file) { add_history_hint(file, "gone"); }), "");
    // This must stop the test on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(report_templates::boxes_seen.empty());
    EXPECT_EQ(report_templates::boxes_seen.back(), "add_history_hint - could not load template");
}
