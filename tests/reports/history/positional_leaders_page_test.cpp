// positional_leaders_page_test.cpp - the positional leaderboards: five lines
// of four boxes per position, leaders by the shown value, the rate
// categories' plate-appearance minimum with and without a parent league.
#include "reports/history/positional_leaders_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "reports/history/history_report.h"

namespace {

// No fixture player has a line this season.
constexpr int32_t POSITION_YEAR = league_fixture::SEASON_YEAR - 4;

// A fixture that reduces the page to short marks, so that the tests can count them or compare them
// as plain text. Tests add catchers first and build the page afterwards, because the page text is
// a snapshot of the league at that moment.
class PositionalLeadersPageTest : public HistoryPagesFixture {
protected:
    PositionalLeadersPageTest()
    {
        // These pieces are empty, so the page text starts right at the first section mark and the
        // tests can look for it at position 0.
        for (const char *name : {"history_sl_sub_menu1.tpl", "history_sl_sub_menu2.tpl", "history_posleaders_table_start.tpl",
                                 "history_posleaders_table_end.tpl", "history_posleaders_box_end.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_posleaders_section_start.tpl", "<[%POSITION_UPPER]>\n");
        report_templates::write_template_file("history_posleaders_section_end.tpl", "</>\n");
        // The bars separate the four boxes of a line, and catchers_average_box() cuts at the first
        // of them.
        report_templates::write_template_file("history_posleaders_line.tpl", "<line [%Box1]|[%Box2]|[%Box3]|[%Box4]>\n");
        // There is no line break after the colon, so a box's first leader follows its category
        // name directly.
        report_templates::write_template_file("history_posleaders_box_start.tpl", "[%Category]:");
        show_tokens("history_posleaders_box_line.tpl", {"Player_ID", "Value", "LINKCLASS", "Bold"});
        // The 502 and 437 plate appearances in the second test go with this length of schedule.
        fixture_league().rules_schedule_games_per_team = 162;
    }

    // Builds the page anew on each call, so a league setting changed between two calls shows in
    // the second text.
    std::string page() { return content_of(history_page(make_history_report("", 68, 1, 0, -1, -1, POSITION_YEAR, -1, -1, -1))); }

    // A catcher's season: his hits in that many at-bats and plate appearances.
    void add_catcher(int32_t player_id, int16_t hits, int16_t at_bats, int16_t plate_appearances)
    {
        PLAYER &player = *league.get_player(player_id);
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = POSITION_YEAR;
        batting->team_id = 1;
        batting->league_id = 1;
        batting->level_id = 1;
        batting->g = 150;
        batting->ab = at_bats;
        batting->pa = plate_appearances;
        batting->h = hits;
        // The move hands the line over to the player, so the local pointer must not be used after
        // it.
        player.batting_lines.add(std::move(batting));
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = POSITION_YEAR;
        fielding->team_id = 1;
        fielding->league_id = 1;
        fielding->level_id = 1;
        // Position 2 is catcher. The batting line above carries no position, so this fielding line
        // is what ties the season to the position.
        fielding->position = 2;
        fielding->g = 150;
        player.fielding_lines.add(std::move(fielding));
    }

    // The batting average box of the catchers.
    std::string catchers_average_box()
    {
        const std::string text = page();
        // The catchers are the first section, so the first match is theirs. If the heading were
        // missing, substr would throw and the test would fail.
        const size_t start = text.find("Batting Average:");
        return text.substr(start, text.find('|', start) - start);
    }
};

}   // namespace

// Eight positions with five lines each make the 40 lines, and four boxes on each line make the
// twenty boxes of a position. The headings remain although no player is listed.
TEST_F(PositionalLeadersPageTest, APositionWithoutPlayersHasItsTwentyEmptyBoxesInFiveLines)
{
    const std::string text = page();
    EXPECT_EQ(times_in(text, "<line "), 40);
    EXPECT_EQ(times_in(text, "</>\n"), 8);
    EXPECT_EQ(times_in(text, "Player_ID="), 0);
    EXPECT_EQ(text.find("<CATCHERS>\n<line Batting Average:|On-Base Pct:|Slugging Pct:|OPS:>\n"), 0u) << text;
    EXPECT_NE(text.find("<RIGHT FIELDERS>\n"), std::string::npos);
    EXPECT_NE(text.find("|Strikeouts:>\n</>\n"), std::string::npos);
}

// Catchers 1 to 3 tie at .300 as shown, although 301 / 1003 is slightly more than 300 / 1000, so
// three entries are bold. Catcher 5 hits 200 / 400 = .500 but has 460 plate appearances, too few
// for 502 and enough for 437.
TEST_F(PositionalLeadersPageTest, EqualShownValuesLeadTogetherAndAParentLeagueLowersThePlateAppearancesNeeded)
{
    add_catcher(1, 300, 1000, 1000);
    add_catcher(2, 301, 1003, 1000);   // .3001: shown as .300
    add_catcher(3, 300, 1000, 1000);
    add_catcher(4, 299, 1000, 1000);
    add_catcher(5, 200, 400, 460);     // 437 needed under a parent league, else 502
    const std::string alone = catchers_average_box();
    EXPECT_EQ(times_in(alone, "Value=.300;LINKCLASS=bold;Bold=bold;"), 3) << alone;
    EXPECT_NE(alone.find("Player_ID=4;Value=.299;LINKCLASS=a1;Bold=;"), std::string::npos) << alone;
    EXPECT_EQ(alone.find("Player_ID=5;"), std::string::npos);
    // The players' lines stay as they are. The parent league alone brings catcher 5 in, and his
    // .500 takes the bold mark from the three at .300.
    fixture_league().parent_league_id = 9;
    const std::string farm = catchers_average_box();
    EXPECT_EQ(farm.find("Batting Average:Player_ID=5;Value=.500;LINKCLASS=bold;"), 0u) << farm;
    EXPECT_EQ(times_in(farm, "LINKCLASS=bold;"), 1);
}
