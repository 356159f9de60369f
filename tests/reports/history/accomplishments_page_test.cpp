// accomplishments_page_test.cpp - the accomplishments pages: the menu of
// eleven, which kinds each page lists, the descriptions with the teams'
// names of the record's season, and a gone team read as unknown.
#include "reports/history/accomplishments_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/history/history_report.h"

namespace {

// Swaps the templates for ones that print token names and values, so a whole page can be compared
// as plain text. The fixture names teams 1 and 2 and empties the league's accomplishment list; a
// test then adds entries with record(), and lines() writes a page, reads it back and keeps just
// the table rows. Entries must be in the list before lines() is called, because the page is built
// from the list at that moment. The last test needs no page: it calls the title functions directly
// and watches the error boxes they raise.
class AccomplishmentsPageTest : public HistoryPagesFixture {
protected:
    AccomplishmentsPageTest()
    {
        // The token templates print NAME=value; for each token, so an expected row such as
        // CLASS=;PLAYER_ID=3; also proves which tokens came out empty.
        show_tokens("history_league_accomplishment_start.tpl", {"SUB_MENU", "VALUE_CAPTION"}, "\n");
        show_tokens("history_league_accomplishment_line.tpl", {"CLASS", "PLAYER_ID", "DATE", "VALUE"}, "\n");
        report_templates::write_template_file("history_league_accomplishment_end.tpl", "<end>\n");
        report_templates::write_template_file("history_league_accomplishment_menu_link.tpl",
                                              "<[%LEAGUE_ID]:[%Accomplishment_ID] [%Accomplishment]>");
        report_templates::write_template_file("history_league_accomplishment_menu_text.tpl", "[[%Accomplishment]]");
        report_templates::write_template_file("history_league_accomplishment_menu_delim.tpl", "|");
        // The expected rows are compared in full, so an entry left over from the base fixture
        // would add a row and shift the shading of those after it.
        fixture_league().accomplishments.clear_elements();
        league.get_team(1)->name.set("Harbor");
        league.get_team(2)->name.set("Eastport");
    }

    // Adds one entry dated June 9 of the given year. The year goes into both the entry and its
    // date: game feats print the full date, season records the year alone. The values fill the
    // slots from 0 upward and their meaning depends on the kind; slots past the end of the list
    // keep what a new entry holds.
    void record(uint8_t kind, int32_t player_id, int32_t team_id, std::initializer_list<int16_t> values,
                int16_t year = 2031)
    {
        auto entry = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
        entry->kind = kind;
        entry->player_id = player_id;
        entry->team_id = team_id;
        entry->year = year;
        entry->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(year), CALENDAR_DAY(9));
        int i = 0;
        for (int16_t value : values)
            entry->values[i++] = value;
        fixture_league().accomplishments.add(std::move(entry));
    }

    // The table's lines of the page, without its start and end.
    std::vector<std::string> lines(int16_t page_type)
    {
        const std::string page =
            content_of(history_page(make_history_report("", 58, 1, -1, -1, -1, -1, -1, -1, page_type)));
        std::vector<std::string> found;
        // The first line holds the menu and caption, so reading starts after its line break. Text
        // after the last line break is not returned, and a page without rows gives an empty list.
        size_t at = page.find('\n') + 1;
        for (size_t end = page.find('\n', at); end != std::string::npos; at = end + 1, end = page.find('\n', at))
            if (page.compare(at, 5, "<end>") != 0)
                found.push_back(page.substr(at, end - at));
        return found;
    }
};

TEST_F(AccomplishmentsPageTest, WithoutRecordsThePageHasItsMenuHeadAndEnd)
{
    const std::string page =
        content_of(history_page(make_history_report("", 58, 1, -1, -1, -1, -1, -1, -1, 5)));
    // The page being shown stands in the menu as plain text in square brackets, the others as
    // links with league and page number, with the delimiter just between items. With no entries
    // the end line follows the head directly.
    EXPECT_EQ(page, "SUB_MENU=<1:1 3+ HRs>|<1:2 6+ Hits>|<1:3 15+ Ks>|<1:4 Cycles>|[No-Hitters]|"
                    "<1:6 50+ HR Seasons>|<1:7 150+ RBI Seasons>|<1:8 20+ Win Seasons>|<1:9 Triple Crowns>|"
                    "<1:10 Milestones>|<1:11 Hitting Streaks>;VALUE_CAPTION=No-Hitters;\n<end>\n");
    // A page out of range is page 1, under the name asked for.
    EXPECT_NE(history_page(make_history_report("", 58, 1, -1, -1, -1, -1, -1, -1, 14)).find("[3+ HRs]"),
              std::string::npos);
}

TEST_F(AccomplishmentsPageTest, EachPageDescribesItsKindsWithTheTeamsOfThatSeason)
{
    // Team 2 was "Old Town" in 2029.
    auto old_name = std::make_unique<TEAM_HISTORY>();
    // The past name is tied to 2029 alone, so the same opponent must read as Old Town in the 2029
    // feat and as Eastport in the 2031 one.
    old_name->year = 2029;
    old_name->name.set("Old Town");
    league.get_team(2)->history.add(std::move(old_name));
    // For this kind the slots are hits, at bats, home runs, runs batted in and opponent. The 0 in
    // the third slot drops the home run part from the text, while the next entry, with 1 there,
    // prints "1 HR and 4 RBI".
    record(2, 3, 1, {6, 6, 0, 2, 2}, 2029);
    record(2, 3, 1, {6, 7, 1, 4, 2});
    record(1, 4, 2, {3, 5, 3, 7, 1});
    // Slots here are innings, walks, strikeouts, extra outs and opponent, so 9 and 1 print as 9.1
    // IP. In kind 5 below the fourth slot is the perfect game flag instead, and the same 1 leaves
    // the innings at 9.
    record(3, 5, 1, {9, 2, 16, 1, 2});
    record(5, 5, 1, {9, 0, 11, 1, 88});   // a perfect game against a team that is gone
    // Here the player's own team is the one that cannot be found, so "an unknown team" moves to
    // the end of the sentence.
    record(5, 5, 99, {9, 2, 8, 0, 2});
    // Kinds and pages are numbered apart from each other: kinds 11 and 16 share page 10, and kind
    // 17 is listed on page 11.
    record(11, 6, 1, {500});
    record(17, 6, 1, {31});
    record(16, 7, 2, {300});
    // Page 10 is expected to hold two rows only, so an entry whose player cannot be found must
    // neither print nor leave a gap.
    record(10, 9999, 2, {3000});           // no such player
    const std::string player_3 = "PLAYER_ID=3;";
    struct CASE {
        int16_t page;
        std::vector<std::string> expected;
    };
    const CASE cases[] = {
        {2,
         {"CLASS=g;PLAYER_ID=3;DATE=06/09/2029;VALUE=6 Hits in 6 AB, 2 RBI versus Old Town while playing for Harbor;",
          "CLASS=;PLAYER_ID=3;DATE=06/09/2031;VALUE=6 Hits in 7 AB, 1 HR and 4 RBI versus Eastport while playing for "
          "Harbor;"}},
        {1, {"CLASS=g;PLAYER_ID=4;DATE=06/09/2031;VALUE=3 Home Runs, 3 for 5, 7 RBI versus Harbor while playing for "
             "Eastport;"}},
        {3, {"CLASS=g;PLAYER_ID=5;DATE=06/09/2031;VALUE=16 K, 2 BB and 9.1 IP versus Eastport while playing for "
             "Harbor;"}},
        {5,
         {"CLASS=g;PLAYER_ID=5;DATE=06/09/2031;VALUE=11 K, 0 BB and 9 IP versus an unknown team while playing for "
          "Harbor (PERFECT GAME);",
          "CLASS=;PLAYER_ID=5;DATE=06/09/2031;VALUE=8 K, 2 BB and 9 IP versus Eastport while playing for an unknown "
          "team;"}},
        {10,
         {"CLASS=g;PLAYER_ID=6;DATE=06/09/2031;VALUE=500 Home Runs, while playing for Harbor;",
          "CLASS=;PLAYER_ID=7;DATE=06/09/2031;VALUE=300 Saves, while playing for Eastport;"}},
        {11, {"CLASS=g;PLAYER_ID=6;DATE=06/09/2031;VALUE=31 Games, while playing for Harbor;"}},
        {4, {}},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.page);
        EXPECT_EQ(lines(test.page), test.expected);
    }
}

TEST_F(AccomplishmentsPageTest, SeasonRecordsShowTheYearAndTheSeasonSummedAfresh)
{
    PLAYER &slugger = *league.get_player(2);
    // The sums must rest on the single line added below. From it the averages are 150/500 = .300,
    // with no walks to raise the second, and slugging is (150 + 3 * 52)/500 = .612.
    slugger.batting_lines.clear_elements();
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = 2030;
    line->league_id = 1;
    line->team_id = 1;
    line->split_id = 1;
    line->g = 150;
    line->ab = 500;
    line->h = 150;
    line->hr = 52;
    line->r = 100;
    line->rbi = 120;
    slugger.batting_lines.add(std::move(line));
    // The entry carries just the 52 home runs; the runs batted in, runs and at bats in the
    // expected text have to come from the batting line of 2030.
    record(6, 2, 1, {52}, 2030);
    const std::vector<std::string> page = lines(6);
    ASSERT_EQ(page.size(), 1u);
    // The VORP figure is left out of the comparison. The first cut drops everything from " VORP"
    // on, the second drops the number before it by cutting at the last comma and space of the
    // whole row, so no such pair may follow VORP in the text.
    EXPECT_EQ(page[0].substr(0, page[0].find(" VORP")).substr(0, page[0].rfind(", ")),
              "CLASS=g;PLAYER_ID=2;DATE=2030;VALUE=52 Home Runs, .300/.300/.612, 120 RBI and 100 Runs in 500 AB");
}

TEST_F(AccomplishmentsPageTest, TitlesOfUnknownPagesAreEmptyAndAnErrorBox)
{
    std::vector<std::string> &boxes = report_templates::boxes_seen;
    boxes.clear();
    EXPECT_STREQ(get_accomplishments_title(0).c_str(), "");
    // Type 0 is the quiet case, with an empty title and no box. This has to be checked before the
    // next calls, since boxes pile up in the shared list.
    EXPECT_TRUE(boxes.empty());
    EXPECT_STREQ(get_accomplishments_title(12).c_str(), "");
    EXPECT_STREQ(get_accomplishments_column_title(-1).c_str(), "");
    // One box each for 12 and -1. Both functions report under the same name, so the column title's
    // box also says get_accomplishments_title.
    EXPECT_EQ(boxes, std::vector<std::string>(2, "get_accomplishments_title - unknown accomplishment_type"));
    EXPECT_STREQ(get_accomplishments_column_title(7).c_str(), "RBI Seasons");
}

}   // namespace
