// player_index_pages_test.cpp - the all-players index (the five most
// valuable of a capital, exact initials), the letter pages (folded
// initials, name order, players without lines on demand and in a run, the
// heads every 30 lines) and the letter menus.
#include "reports/history/player_index_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "platform/data_file.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"

namespace {

// Renames fixture players, gives them batting or pitching seasons, and checks the player index,
// the letter pages and the two registers as plain text. Everyone starts as Quill without lines, so
// the letters under test hold only the players a test puts there. The helpers change players in
// place and page() then writes the report, so names and lines must be set before the call. The
// last test calls the page writers directly, with input they must turn down.
class PlayerIndexPagesTest : public HistoryPagesFixture {
protected:
    // The templates are cut down to the tokens under test, which lets a test compare a whole page
    // with a short string.
    PlayerIndexPagesTest()
    {
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER &player = *league.get_player(id);
            player.set_last_name(&league, "Quill");
            player.batting_lines.clear_elements();
            player.pitching_lines.clear_elements();
        }
        report_templates::write_template_file("history_all_players_table_start.tpl", "");
        report_templates::write_template_file("history_all_players_table_end.tpl", "");
        report_templates::write_template_file("history_all_players_line.tpl",
                                              "[%CLASS]|[%Letter1]:[%Playerlist1]|[%Letter2]:[%Playerlist2]\n");
        report_templates::write_template_file("history_all_players_link.tpl", "[%Player_Name]");
        // The three letter pages use template names that differ only in the middle part, so one
        // loop writes the frames for all of them.
        for (const char *page : {"players_by_letter", "players_batting_reg_by_letter",
                                 "players_pitching_reg_by_letter"}) {
            const std::string name = std::string("history_") + page;
            report_templates::write_template_file((name + "_table_start.tpl").c_str(), "<start [%SUBTITLE]>\n");
            report_templates::write_template_file((name + "_headline.tpl").c_str(), "<heads>\n");
            report_templates::write_template_file((name + "_headline_add.tpl").c_str(), "<heads again>\n");
            report_templates::write_template_file((name + "_table_end.tpl").c_str(), "<end [%Count]>\n");
        }
        show_tokens("history_players_by_letter_line.tpl", {"CLASS", "Player_Name", "FromTo", "HR", "W"}, "\n");
        show_tokens("history_players_batting_reg_by_letter_line.tpl", {"Player_Name", "G", "HR", "VORP"}, "\n");
        show_tokens("history_players_pitching_reg_by_letter_line.tpl", {"Player_Name", "G", "W", "IP"}, "\n");
        report_templates::write_template_file("history_player_sub_menu.tpl", "<letters [%Menu]>\n");
        report_templates::write_template_file("history_player_sub_menu_link.tpl", "[%Letter_Lower]");
        // The chosen letter is printed as a star and a capital and the others as lower-case links,
        // so the menu for o reads ...mn*Opq...
        report_templates::write_template_file("history_player_sub_menu_text.tpl", "*[%Letter]");
        report_templates::write_template_file("history_player_sub_menu_delim.tpl", "");
        report_templates::write_template_file("history_players_by_letter_sub_menu2.tpl",
                                              "<pages [%Link1]|[%Link2]|[%Link3]>\n");
        report_templates::write_template_file("history_players_by_letter_sub_menu2_link.tpl",
                                              "league_[%League_ID]_[%Report]_[%Letter].html");
        report_templates::write_template_file("history_players_by_letter_sub_menu2_text.tpl", "*[%Text]");
        report_templates::write_template_file("history_hint_line.tpl", "<hint [%HINT]>\n");
    }
    // Runs before the base class is torn down, so a cache that a test gave to the league is
    // dropped while the league still exists.
    ~PlayerIndexPagesTest() override { fixture_league().player_involvement_cache.reset(); }

    // Changes an existing player and adds none. Calling it again with the same id and names
    // returns the same player, which lets a test add a second season to him.
    PLAYER &named(int32_t id, const char *last, const char *first = "Al", uint8_t position = 2)
    {
        PLAYER &player = *league.get_player(id);
        player.set_last_name(&league, last);
        player.set_first_name(&league, first);
        player.position = position;
        return player;
    }

    // Each call adds one season of ten games. Home runs are narrowed to eight bits, so they must
    // stay below 256.
    static void bat(PLAYER &player, int16_t year, int16_t home_runs, double vorp = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->league_id = 1;
        line->team_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->ab = 30;
        line->h = 9;
        line->hr = static_cast<uint8_t>(home_runs);
        line->vorp = vorp;
        player.batting_lines.add(std::move(line));
    }

    static void pitch(PLAYER &player, int16_t year, int16_t wins, double vorp = 0)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = year;
        line->league_id = 1;
        line->team_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 5;
        line->ip = 20;
        // One out beyond 20 innings, which the pitching register writes as 20.1.
        line->ipf = 1;
        line->w = static_cast<uint8_t>(wins);
        line->vorp = vorp;
        player.pitching_lines.add(std::move(line));
    }

    // Type 60 is the index, 61 the letter page, 62 the batting register and 63 the pitching
    // register. The letter travels in the first argument, which the index leaves empty.
    std::string page(int32_t type, const char *letter = "")
    {
        return content_of(history_page(make_history_report(letter, type, 1, -1, -1, -1, -1, -1, -1, -1)));
    }
};

}   // namespace

TEST_F(PlayerIndexPagesTest, TheIndexListsTheFiveMostValuableOfEachExactCapital)
{
    // Six values for five places. In falling order they are 20.0, 12.6, 9.5, 7.0 and 3.4, which
    // gives B3, B1, B5, B2, B0, and B4 with 1.0 drops out.
    const double values[] = {3.4, 12.6, 7.0, 20.0, 1.0, 9.5};
    for (int i = 0; i < 6; ++i)
        bat(named(i + 1, "Baker", ("B" + std::to_string(i)).c_str()), 2030, 1, values[i]);
    pitch(named(7, "Cole", "Ace", 1), 2031, 3, 4.0);
    // At 50 he would stand ahead of Ace Cole's 4.0 if his initial counted as a C.
    bat(named(8, "cobb", "lower"), 2031, 1, 50);          // a lower-case initial is not C
    bat(named(9, "\xC7""ole", "Accent"), 2031, 1, 50);      // nor an accented one
    named(10, "Cass", "NoLines");                         // no line in the league
    const std::string index = page(60);
    // One row holds two letters, here A and B. A has no players and keeps its place with nothing
    // after the colon.
    EXPECT_EQ(index.substr(0, index.find('\n')), "g|A:|B:B3 Baker, B1 Baker, B5 Baker, B2 Baker, B0 Baker");
    const size_t c_row = index.find("\n|C:");
    ASSERT_NE(c_row, std::string::npos);
    // The match begins at a line break, so the search for the end of the row starts one character
    // later. The second row has an empty class and lists Ace Cole alone.
    EXPECT_EQ(index.substr(c_row, index.find('\n', c_row + 1) - c_row), "\n|C:Ace Cole|D:");
    EXPECT_EQ(times_in(index, "\n"), 13);   // thirteen rows of two letters
}

TEST_F(PlayerIndexPagesTest, ALetterPageFoldsInitialsAndListsPlayersWithoutLinesOnDemand)
{
    // Two seasons of one player become one line: 4 + 5 home runs and the span 2030-2031.
    bat(named(1, "Oak", "Zed"), 2030, 4);
    bat(named(1, "Oak", "Zed"), 2031, 5);
    // The literal is split because b and e are hexadecimal digits and would otherwise be read as
    // part of the escape. The name holds a single byte for the letter, and the page writes it as
    // the two UTF-8 bytes C3 96.
    pitch(named(2, "\xD6""berg", "Ulf", 1), 2031, 7);   // O with a diaeresis
    named(3, "olsen", "Abe");                            // no lines: listed on demand
    // The expected order is Oak, Oberg, olsen with accent and case set aside. Sorting by raw bytes
    // would put the accented name last. The count in the closing line stays empty here, while the
    // registers fill it.
    const std::string players = page(61, "o");
    EXPECT_EQ(players, "<letters abcdefghijklmn*Opqrstuvwxyz>\n"
                       "<pages *Player Index|league_1_players_batting_reg_by_letter_o.html|"
                       "league_1_players_pitching_reg_by_letter_o.html>\n"
                       "<start &#39;O&#39; Player Index>\n<heads>\n"
                       "CLASS=g;Player_Name=Zed Oak;FromTo=2030-2031;HR=9;W=0;\n"
                       "CLASS=;Player_Name=Ulf \xC3\x96""berg;FromTo=2031-2031;HR=0;W=7;\n"
                       "CLASS=g;Player_Name=Abe olsen;FromTo=0-0;HR=0;W=0;\n"
                       "<end >\n<hint Bold indicates a Hall of Famer.>\n");
    // The registers drop him and keep those with games of their kind.
    EXPECT_EQ(times_in(page(62, "o"), "Player_Name="), 1);
    EXPECT_NE(page(62, "o").find("<end 1 Players>"), std::string::npos);
    const std::string pitchers = page(63, "o");
    EXPECT_NE(pitchers.find("Player_Name=Ulf \xC3\x96""berg;G=5;W=7;IP=20.1;\n<end 1 Players>"), std::string::npos);

    // In a report run the league's involvement cache gives the players.
    auto cache = std::make_unique<PLAYER_INVOLVEMENT_CACHE>();
    // Entries pair a player's id with a year. Player 1 is there twice and must still get one line,
    // and player 3 is not there, so he is not listed.
    cache->entries = {{1, 2030}, {1, 2031}, {2, 2031}};
    fixture_league().player_involvement_cache = std::move(cache);
    const std::string run = page(61, "o");
    EXPECT_EQ(run.find("Abe olsen"), std::string::npos);
    EXPECT_EQ(times_in(run, "Player_Name="), 2);
}

TEST_F(PlayerIndexPagesTest, ATwoWayPlayerIsOnBothRegistersAndHeadsRepeatEveryThirtyLines)
{
    // His position is 1, yes, yet the batting register still lists him because he has a batting
    // line.
    PLAYER &two_way = named(1, "Hart", "Two", 1);
    bat(two_way, 2031, 2, 1.25);
    pitch(two_way, 2031, 4);
    // 1.25 is exact in binary and lies halfway between two tenths, and the expected text is 1.2,
    // not 1.3.
    EXPECT_NE(page(62, "h").find("Player_Name=Two Hart;G=10;HR=2;VORP=1.2;"), std::string::npos);
    EXPECT_NE(page(63, "h").find("Player_Name=Two Hart;G=5;W=4;"), std::string::npos);

    // Adds 28 players, so with Hart the page has 29 lines, one short of the repeat. Adding 100 to
    // the id keeps three digits, so the names sort in the order of the ids.
    for (int32_t id = 2; id <= 29; ++id)
        bat(named(id, "Hill", ("H" + std::to_string(100 + id)).c_str()), 2031, 1);
    const std::string twenty_nine = page(62, "h");
    EXPECT_EQ(times_in(twenty_nine, "<heads>"), 1);
    EXPECT_EQ(times_in(twenty_nine, "<heads again>"), 0);
    // H999 sorts after the others and becomes the thirtieth line.
    bat(named(30, "Hill", "H999"), 2031, 1);
    const std::string thirty = page(62, "h");
    EXPECT_EQ(times_in(thirty, "<heads>"), 1);
    // The heads come again directly after the thirtieth line, even though no player follows.
    EXPECT_NE(thirty.find("Player_Name=H999 Hill;G=10;HR=1;VORP=0.0;\n<heads again>\n<end 30 Players>"),
              std::string::npos);
}

TEST_F(PlayerIndexPagesTest, UnsafeOrUnknownInputWritesNothing)
{
    // Without an open file the writers report failure through their return value.
    EXPECT_FALSE(write_history_players_by_letter(nullptr, 1, "a"));
    EXPECT_FALSE(write_history_all_players_index(nullptr, 1));
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file("x.html", *league.history_folder);
    // League 9 does not exist in the fixture, so a valid file and letter are not enough.
    EXPECT_FALSE(write_history_players_by_letter(file.get(), 9, "a"));
    EXPECT_FALSE(write_history_players_batting_reg_by_letter(file.get(), 1, "../"));
    // These two return nothing that is checked here, so the empty file read at the end is what
    // shows that they wrote nothing.
    add_players_by_letter_sub_menu(file.get(), &fixture_league(), 1, "/");
    add_player_menu(file.get(), &fixture_league(), 1, "a/b");
    // The file has to be closed before its content is read back below.
    close_template_target_file(file);
    EXPECT_EQ(history_page("x.html"), "");
}
