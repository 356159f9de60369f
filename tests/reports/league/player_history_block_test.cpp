// player_history_block_test.cpp - the history section of the player report
// page from his history text file, and the leader-board boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/player_league_leader.h"
#include "player_page_fixture.h"

namespace {

// Checks two sections of the player report page: the history lines read from the player's text
// file, and the boxes of his leader-board entries. The constructor reduces the templates of both
// sections to tokens and markers. A test then writes the history file or adds leader entries,
// makes the page and compares the whole section between its markers. Both sections must vanish
// when they have nothing to show, so their tests first make the page without data.
class PlayerHistoryBlockTest : public PlayerPageFixture {
protected:
    PlayerHistoryBlockTest()
    {
        // With an empty page start, the text tested comes from the sections and not from the
        // page's heading.
        report_templates::write_template_file("player_report_page_start.tpl", "");
        report_templates::write_template_file("player_report_page_end.tpl", "<page end>");
        report_templates::write_template_file("player_report_history_start.tpl", "<history>\n");
        show_tokens("player_report_history_line.tpl", {"CLASS", "Date", "Text"}, "\n");
        report_templates::write_template_file("player_report_history_end.tpl", "</history>\n");
        show_tokens("player_report_pitching_lba_start.tpl", {"Title"}, "\n");
        report_templates::write_template_file("player_report_pitching_lba_line.tpl",
                                              "row:[%Box1]|[%Box2]|[%Box3]|[%Box4]|[%Box5]\n");
        report_templates::write_template_file("player_report_pitching_lba_end.tpl", "<boxes end>\n");
        show_tokens("player_report_pitching_lba_box_start.tpl", {"Category"});
        show_tokens("player_report_pitching_lba_box_line.tpl", {"CLASS", "BOLD", "Year", "Value", "Rank"});
        report_templates::write_template_file("player_report_pitching_lba_box_end.tpl", ".");
    }

    // The player takes ownership of the entry. Entries may be added in any category order, as the
    // page sorts out the boxes itself.
    void add_leader(PLAYER &player, uint8_t category, int16_t year, uint8_t rank, double value)
    {
        auto leader = std::make_unique<PLAYER_LEAGUE_LEADER>();
        leader->league_id = 1;
        leader->category = category;
        leader->year = year;
        leader->rank = rank;
        leader->value = value;
        player.league_leaders.add(std::move(leader));
    }
};

}   // namespace

TEST_F(PlayerHistoryBlockTest, HistoryLinesDropTheirMarkerAndKeepBadDates)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    EXPECT_EQ(page_of(player).find("<history>"), std::string::npos) << "no file, no section";

    // The first line has a tab and a bracketed marker, the second a space in place of the tab. The
    // third has a date but no text and gives no row. Then come a day that February doesn't have
    // and a month with a letter in it. The last has a dash after the date and is not taken as a
    // history line.
    write_file_text(league.player_news_folder->native_path(
                        ("player_" + std::to_string(player.player_id) + "_history.txt").c_str()),
                    "20300412\t[x]Signed <a> deal\n"
                    "20300501 Called up\n"
                    "20300502\n"
                    "20300231\tA bad day\n"
                    "2030x501\tA bad month\n"
                    "20300503-not a line\n");
    const std::string page = page_of(player);
    const size_t start = page.find("<history>");
    ASSERT_NE(start, std::string::npos) << page;
    // February 31st keeps its month and shows day 00, and the unreadable month loses both month
    // and day. The shading alternates over the printed rows alone, so the skipped 20300502 line
    // doesn't disturb it. The marker is gone, and the angle brackets are escaped.
    EXPECT_EQ(page.substr(start, page.find("</history>") - start),
              "<history>\n"
              "CLASS=;Date=04/12/2030;Text=Signed &lt;a&gt; deal;\n"
              "CLASS=g;Date=05/01/2030;Text=Called up;\n"
              "CLASS=;Date=02/00/2030;Text=A bad day;\n"
              "CLASS=g;Date=00/00/2030;Text=A bad month;\n");
    EXPECT_EQ(page.find("not a line"), std::string::npos);
}

// The game writes its history lines with anchors or link markup to the
// pages they name (a trade names both clubs, a streak's end the opponent):
// both are links, anything else shows as text.
TEST_F(PlayerHistoryBlockTest, TheGamesAnchorsStayLinksAndOtherMarkupShowsAsText)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    // The first line has ready anchors to team and player pages, one with an escaped ampersand
    // already inside. The second has bold markup, quotes, a bare ampersand and a link to an
    // outside address. The third has the <name:team#4> form, and a games mark whose id is no
    // number.
    write_file_text(league.player_news_folder->native_path(
                        ("player_" + std::to_string(player.player_id) + "_history.txt").c_str()),
                    "20300412\t[G]Was traded by the <a href=\"../teams/team_3.html\">Chicago Coyotes</a> to the "
                    "<a href=\"../teams/team_4.html\">Texas &amp; Nomads</a> for "
                    "<a href=\"../players/player_9.html\">Bo Day</a>.\n"
                    "20300413\tSaid <b>\"hi\"</b> & <a href=\"http://x.example/\">left</a>\n"
                    "20300414\t[G]Goes 0-4 against the <Texas & Nomads:team#4>, ending his streak at <26:games#x>.\n");
    const std::string page = page_of(player);
    const size_t start = page.find("<history>");
    ASSERT_NE(start, std::string::npos) << page;
    // Relative anchors to teams and players pass through, and the &amp; inside one isn't escaped a
    // second time. The outside link and the bold markup turn into visible text. The team mark
    // becomes an anchor to team_4.html with its ampersand escaped, while the mark ending in #x
    // stays text.
    EXPECT_EQ(page.substr(start, page.find("</history>") - start),
              "<history>\n"
              "CLASS=;Date=04/12/2030;Text=Was traded by the <a href=\"../teams/team_3.html\">Chicago Coyotes</a> to "
              "the <a href=\"../teams/team_4.html\">Texas &amp; Nomads</a> for "
              "<a href=\"../players/player_9.html\">Bo Day</a>.;\n"
              "CLASS=g;Date=04/13/2030;Text=Said &lt;b&gt;&quot;hi&quot;&lt;/b&gt; &amp; "
              "&lt;a href=&quot;http://x.example/&quot;&gt;left&lt;/a&gt;;\n"
              "CLASS=;Date=04/14/2030;Text=Goes 0-4 against the <a href=\"../teams/team_4.html\">Texas &amp; Nomads</a>, "
              "ending his streak at &lt;26:games#x&gt;.;\n");
}

TEST_F(PlayerHistoryBlockTest, SixCategoriesFillOneRowOfFiveAndStartAnother)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    // Made before any entry is added, since a player without entries must not get even the title.
    EXPECT_EQ(page_of(player).find("Leader Boards"), std::string::npos) << "no entries, no section";
    add_leader(player, 18, 2030, 1, 0.3);      // AVG
    add_leader(player, 18, 2031, 2, 0.2984);
    add_leader(player, 26, 2030, 3, 41.25);    // VORP
    // The same 12.5 goes into four categories, so the differences in the output come from each
    // category's number format.
    for (const uint8_t code : {0, 8, 10, 59})
        add_leader(player, code, 2031, 4, 12.5);
    const std::string page = page_of(player);
    const size_t start = page.find("Title=");
    ASSERT_NE(start, std::string::npos) << page;
    // The boxes follow the category codes 0, 8, 10, 18, 26 and 59, not the order of adding. Five
    // fill the first row and the sixth starts another with four empty places. 12.5 prints as 13 in
    // the counting categories and as 12.5 for WAR, and 0.2984 as .298. Only first place is bold,
    // and the shading begins anew in each box.
    EXPECT_EQ(page.substr(start, page.find("<page end>") - start),
              "Title=Leader Boards Appearances;\n"
              "row:Category=GS;CLASS=;BOLD=;Year=2031;Value=13;Rank=4;.|"
              "Category=HR;CLASS=;BOLD=;Year=2031;Value=13;Rank=4;.|"
              "Category=RBI;CLASS=;BOLD=;Year=2031;Value=13;Rank=4;.|"
              "Category=AVG;CLASS=;BOLD=bold;Year=2030;Value=.300;Rank=1;CLASS=g;BOLD=;Year=2031;Value=.298;Rank=2;.|"
              "Category=VORP;CLASS=;BOLD=;Year=2030;Value=41.2;Rank=3;.\n"
              "row:Category=WAR;CLASS=;BOLD=;Year=2031;Value=12.5;Rank=4;.||||\n"
              "<boxes end>\n");
}
