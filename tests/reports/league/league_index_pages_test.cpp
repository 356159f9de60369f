// league_index_pages_test.cpp - the teams page in rows of three, the
// players page by letter (accents folded, the menu repeated below a long
// list, the overview's count) and the history entrance.
#include "reports/league/league_index_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"

namespace {

// Writes the teams, players and history pages of league 1 with templates reduced to their tokens,
// and compares the result as text. The constructor also gives each fixture player the last name
// "Quill", so a letter list holds only those a test renames through named(). players_page() makes
// the page for a letter, or the overview for an empty one, and reads it back. A test must
// therefore name its players before it asks for the page.
class LeagueIndexPagesTest : public LeaguePagesFixture {
protected:
    LeagueIndexPagesTest()
    {
        show_tokens("league_teams_page.tpl", {"TITLE", "LEAGUE_NAME"}, "\n[%CONTENT]");
        show_tokens("league_teams_page_division_header.tpl", {"DIVISION_TITLE"}, "\n");
        report_templates::write_template_file("league_teams_page_division_footer.tpl", "<end>\n");
        report_templates::write_template_file("league_teams_page_division_line.tpl", "<row [%TEAM_1]|[%TEAM_2]|[%TEAM_3]>\n");
        report_templates::write_template_file("league_teams_page_team_table.tpl", "[%TEAM_ID] [%TEAM_NAME]");
        // LETTERS is the menu above the list and LETTERS2 its repeat below. With the empty
        // delimiter the letters run together, so a full menu reads as the plain alphabet.
        show_tokens("league_players_page.tpl", {"TITLE", "LEAGUE_NAME", "LETTERS", "LETTERS2"}, "\n[%CONTENT]");
        report_templates::write_template_file("player_sub_menu_link.tpl", "[%Letter]");
        report_templates::write_template_file("player_sub_menu_delim.tpl", "");
        report_templates::write_template_file("player_list_data_header.tpl", "<list [%LETTER]>\n");
        report_templates::write_template_file("player_list_data_footer.tpl", "<end>");
        show_tokens("player_list_data_line.tpl", {"LINE", "PLAYER_NAME", "Pos", "Team"}, "\n");
        // Every fixture player out of the way but those a test names.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            league.get_player(id)->set_last_name(&league, "Quill");
    }

    PLAYER &named(int32_t id, const char *last, const char *first = "Al")
    {
        PLAYER &player = *league.get_player(id);
        // The names are set through the league because it keeps the name table. The returned
        // reference lets a test set position or role in the same statement.
        player.set_last_name(&league, last);
        player.set_first_name(&league, first);
        return player;
    }

    std::string players_page(const std::string &letter)
    {
        const std::string name = make_league_players_page(1, letter);
        // An empty name means that the letter was refused and there is no file to read.
        return name.empty() ? std::string() : league_page(name);
    }
};

}   // namespace

TEST_F(LeagueIndexPagesTest, TeamsStandThreeToARowInStandingsOrder)
{
    // The games behind are 3, 2, 1 and 0 for teams 1 to 4, so the standings run against the ids.
    // The first row holds 4, 3 and 2; team 1 stands alone in the second, with two empty cells.
    for (int32_t id = 1; id <= 4; ++id)
        league.get_team(id)->gb = 4 - id;   // STO leads
    EXPECT_EQ(make_league_teams_page(1), "league_1_teams.html");
    const std::string page = league_page("league_1_teams.html");
    EXPECT_EQ(page, "TITLE=Teams;LEAGUE_NAME=Fixture League;\nDIVISION_TITLE=Only Central;\n"
                    "<row 4 Stonefield Rams|3 Millbrook Otters|2 Easton Pilots>\n<row 1 Harbourton Gulls||>\n<end>\n");
    // A division without teams: its header and footer, no row.
    fixture_league().get_division(0, 0)->team_ids.clear();
    make_league_teams_page(1);
    EXPECT_EQ(league_page("league_1_teams.html"),
              "TITLE=Teams;LEAGUE_NAME=Fixture League;\nDIVISION_TITLE=Only Central;\n<end>\n");
}

TEST_F(LeagueIndexPagesTest, APlayersLetterListsItsInitialWithAccentsFoldedInNameOrder)
{
    named(2, "Eaton", "Zed").position = 4;
    // The name is given as one Latin-1 byte and expected on the page as the two UTF-8 bytes C3 89.
    // The hex escape ends at the "t" because that is no hex digit; before a letter from a to f the
    // string would have to be split.
    PLAYER &closer = named(3, "\xC9tienne");   // an E with an acute accent
    closer.position = 1;
    // For a pitcher the position column shows the role: 12 prints as MR.
    closer.role = 12;
    named(4, "eaton", "Abe").position = 0;   // the name table keeps one "Eaton"
    named(5, "Fable");
    // A lower-case letter is accepted: title and list show "E", while the file name keeps the "e"
    // as it was given.
    const std::string page = players_page("e");
    EXPECT_EQ(page.substr(0, page.find(";LEAGUE_NAME=")), "TITLE=Players List, Letter &#39;E&#39;");
    EXPECT_NE(page.find("LEAGUE_NAME=;"), std::string::npos);   // the page sets none
    EXPECT_NE(page.find("LETTERS=ABCDEFGHIJKLMNOPQRSTUVWXYZ;LETTERS2=;"), std::string::npos);
    // The list is compared to the end of the page, so Fable or a Quill slipping in would fail.
    const std::string list = page.substr(page.find("<list E>"));
    // LINE alternates between 1 and 2 instead of counting on, so the third player has 1 again.
    EXPECT_EQ(list, "<list E>\n"
                    "LINE=1;PLAYER_NAME=Eaton, Abe;Pos=-;Team=<a href=\"../teams/team_1.html\">Harbourton Gulls</a>;\n"
                    "LINE=2;PLAYER_NAME=Eaton, Zed;Pos=2B;Team=<a href=\"../teams/team_1.html\">Harbourton Gulls</a>;\n"
                    "LINE=1;PLAYER_NAME=\xC3\x89tienne, Al;Pos=MR;Team=<a href=\"../teams/team_1.html\">Harbourton Gulls</a>;\n"
                    "<end>");
    EXPECT_TRUE(has_league_page("league_1_players_e.html"));
}

TEST_F(LeagueIndexPagesTest, MoreThanTwentyPlayersRepeatTheMenu)
{
    // This is the edge of the rule: 20 players leave the second menu empty, and the 21st brings
    // it.
    for (int32_t id = 1; id <= 20; ++id)
        named(id, "Ray");
    EXPECT_NE(players_page("R").find("LETTERS2=;"), std::string::npos);
    named(21, "Ray");
    EXPECT_NE(players_page("R").find("LETTERS2=ABCDEFGHIJKLMNOPQRSTUVWXYZ;"), std::string::npos);
}

TEST_F(LeagueIndexPagesTest, TheOverviewCountsTheLeaguesPlayersAndItsFreeAgentsOnly)
{
    // The fixture: 52 players of the league's teams and 8 free agents of no
    // league.
    PLAYER &former = *league.get_player(60);
    // The sum is 52 players of the teams, less one retired, one deleted and one in another league,
    // plus this free agent whose last league was league 1: 52 - 3 + 1 = 50. The other free agents
    // do not count.
    former.last_league_id = 1;
    league.get_player(1)->retired = 1;
    league.get_player(2)->deleted = 1;
    PLAYER &elsewhere = *league.get_player(3);
    elsewhere.league_id = 2;
    const std::string page = players_page("");
    EXPECT_EQ(page.substr(0, page.find(";LEAGUE_NAME=")), "TITLE=Players List");
    EXPECT_NE(page.find("<br>Found 50 players. Click on a letter"), std::string::npos) << page;
    EXPECT_TRUE(has_league_page("league_1_players.html"));
}

TEST_F(LeagueIndexPagesTest, ALetterThatIsNoASCIILetterWritesNothing)
{
    // The letter becomes part of the file name, so anything but a single ASCII letter is refused:
    // path characters, two letters, a digit, and an accented byte, although names with that
    // initial are listed under E.
    for (const char *letter : {"/", "..", "ab", "1", "\xC9"}) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(make_league_players_page(1, letter), "");
    }
    // An empty name alone would not show that no file was made, so the folder is counted too.
    EXPECT_EQ(league_page_count(), 0);
}

TEST_F(LeagueIndexPagesTest, TheHistoryEntranceHasTheWideHeaderOfItsLeague)
{
    show_tokens("league_history_page.tpl", {"TITLE", "LEAGUE_NAME", "LEAGUE_ID", "PAGE_HEADER_WIDE"});
    EXPECT_EQ(make_league_history_page(1), "league_1_history.html");
    EXPECT_EQ(league_page("league_1_history.html"),
              "TITLE=League History Page for Fixture League;LEAGUE_NAME=Fixture League;LEAGUE_ID=1;"
              "PAGE_HEADER_WIDE=<wide League History Page for Fixture League 1>;");
    // An unknown league still gives back a name but writes no file, unlike a refused letter, which
    // gives an empty name.
    EXPECT_EQ(make_league_history_page(5), "league_5_history.html");
    EXPECT_FALSE(has_league_page("league_5_history.html"));
}
