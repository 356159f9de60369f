// scores_page_test.cpp - the scoreboard of a day: its name and date, the
// strip and selectors, the grouping by sub league, the line scores, the
// notes, the probable starters of a doubleheader, a game with a missing
// team, and the same bytes with and without the report run's index.
#include "reports/league/scores_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league_pages_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "utilities/date_text.h"

namespace {

// Writes tiny marker templates in place of the scoreboard's own, puts games into a small league,
// has the page of one day written and searches the resulting text. The constructor runs before
// each test, so the templates are there before the first page is made, and a test may still
// overwrite one of them. Games are placed by their distance in days from the current day, then
// page() writes the file and hands back its text. Because the templates hold little but tokens and
// brackets, a count or a short search string is enough to tell which template was used and what
// filled it.
class ScoresPageTest : public LeaguePagesFixture {
protected:
    ScoresPageTest()
    {
        // Each token listed here comes out as NAME=value; so a test can look for the value with
        // its closing semicolon and not match a longer one.
        show_tokens("league_scores_page.tpl", {"TITLE", "CURRENT_DATE", "DAYURL", "MONTHURL", "YEARURL", "GAMES_LINE"},
                    "\nDAYS=[%OPTIONS_DATE]\nMONTHS=[%OPTIONS_MONTH]\nYEARS=[%OPTIONS_YEAR]\n[%CONTENT]");
        // Small o for an ordinary option, capital O for the page's own. A search for "<o"
        // therefore counts the unmarked options only.
        report_templates::write_template_file("league_scores_page_option_item.tpl", "<o[%VALUE]>");
        report_templates::write_template_file("league_scores_page_option_item_current.tpl", "<O[%VALUE]>");
        // The outer brackets are plain text: an ordinary day of the strip reads [0], the page's
        // own day {5}.
        report_templates::write_template_file("league_scores_page_games_line.tpl", "[[%GAMES_VALUE]]");
        report_templates::write_template_file("league_scores_page_games_line_current.tpl", "{[%GAMES_VALUE]}");
        report_templates::write_template_file("league_scores_page_sub_league_header.tpl", "<group [%SUBLEAGUE_TITLE]>\n");
        report_templates::write_template_file("league_scores_page_sub_league_footer.tpl", "</group>\n");
        // A line has two slots. With an odd number of games the second stays empty and the line
        // ends in "|</line>".
        report_templates::write_template_file("league_scores_page_sub_league_line.tpl",
                                              "<line>[%GAME_1]|[%GAME_2]</line>\n");
        // Thirteen inning columns, each closed by a comma, so that a blank or shifted column shows
        // in the text.
        std::string columns;
        for (int n = 1; n <= 13; ++n)
            columns += "[%INNING_T_" + std::to_string(n) + "],";
        report_templates::write_template_file("league_scores_page_game_table_small.tpl",
                                              "<box T:" + columns
                                                  + "\nA:[%INNING_LINE1_AWAY_TEAM]\nH:[%INNING_LINE1_HOME_TEAM]\n"
                                                    "N:[%GAME_NOTES]>");
        std::string row;
        for (int n = 1; n <= 13; ++n)
            row += "[%INNING_" + std::to_string(n) + "],";
        // The words "one" and "two" tell which row template was chosen. The team ahead gets "two";
        // the team behind, and both teams of a tie, get "one".
        report_templates::write_template_file("league_scores_page_inning_line1.tpl", "one [%TEAM_ABBR] " + row);
        report_templates::write_template_file("league_scores_page_inning_line2.tpl", "two [%TEAM_ABBR] " + row);
        report_templates::write_template_file("league_scores_page_scheduled_game_table.tpl",
                                              "<sched [%TEAM_STATS_AWAY] N:[%GAME_NOTES]>");
    }

    // Adds a finished game. Index 0 is the away side and 1 the home side, in the run totals as in
    // inning_runs. All runs go into the first inning so that innings and totals agree; a test that
    // wants them elsewhere must move them itself.
    SCHEDULED_GAME &played(int32_t home, int32_t away, int day_offset, int innings, int away_runs, int home_runs)
    {
        SCHEDULED_GAME &game = add_game(home, away, day_offset);
        game.played = 1;
        game.innings = static_cast<uint8_t>(innings);
        game.runs0 = static_cast<uint8_t>(away_runs);
        game.runs1 = static_cast<uint8_t>(home_runs);
        game.inning_runs[0][0] = static_cast<uint8_t>(away_runs);
        game.inning_runs[1][0] = static_cast<uint8_t>(home_runs);
        return game;
    }

    // Writes the page of league 1 and reads it back under the name the writer returned, so a wrong
    // name is reported only when expected_name is given. Three zeros ask for the current day.
    std::string page(int32_t year = 0, int32_t month = 0, int32_t day = 0, const char *expected_name = nullptr)
    {
        const std::string name = make_league_scores_page(1, year, month, day);
        if (expected_name) {
            EXPECT_EQ(name, expected_name);
        }
        return league_page(name);
    }

    // A game days after the current day as well.
    SCHEDULED_GAME &game_on(int32_t home, int32_t away, int day_offset)
    {
        // The offset is split in two: add_game gets the part up to 0 and the date is then moved on
        // by the rest. An offset of -3 gives -3 and 0, an offset of 2 gives 0 and 2. The moved
        // date has to be written back into day, month and year, since date is a separate object.
        SCHEDULED_GAME &game = add_game(home, away, std::min(day_offset, 0));
        CALENDAR_DATE date = game.get_date();
        date.add_days(std::max(day_offset, 0));
        game.day = static_cast<uint8_t>(date.day);
        game.month = static_cast<uint8_t>(date.month);
        game.year = static_cast<uint16_t>(date.year);
        return game;
    }

    // The current game day, July 1st.
    std::string current_day_text() const
    {
        return format_date(league.world->current_date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr);
    }
};

}   // namespace

TEST_F(ScoresPageTest, NamesTheFileByItsArgumentsAndShowsAValidDateOrElseTheCurrentDay)
{
    const CALENDAR_DATE june = [] {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(league_fixture::SEASON_YEAR), CALENDAR_DAY(5));
        return date;
    }();
    // The name and the date shown are decided apart. February 30th still goes into the name but
    // the page shows the current day, while a day of 0 drops all three numbers from the name.
    const struct {
        int32_t year, month, day;
        const char *name;
        bool current;
    } cases[] = {
        {0, 0, 0, "league_1_scores.html", true},
        {2012, 13, 40, "league_1_scores_2012_13_40.html", true},
        {2031, 2, 30, "league_1_scores_2031_02_30.html", true},
        {2031, 6, 0, "league_1_scores.html", true},
        {2031, 6, 5, "league_1_scores_2031_06_05.html", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = page(c.year, c.month, c.day, c.name);
        const std::string shown = c.current ? current_day_text()
                                            : format_date(june, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr);
        EXPECT_NE(text.find("CURRENT_DATE=" + shown + ";"), std::string::npos) << text;
        EXPECT_NE(text.find("TITLE=Scoreboard: " + shown + ";"), std::string::npos);
    }
    // The selectors: always 31 days and 12 months, the page's own marked;
    // the addresses carry two-digit month and day.
    const std::string text = page(2031, 6, 5);
    // 31 days less the marked one make 30, 12 months less the marked one make 11, and the only
    // year is the marked one, which leaves 0.
    EXPECT_EQ(count_of(text, "<o"), 30 + 11 + 0);
    EXPECT_NE(text.find("<O5>"), std::string::npos);
    EXPECT_NE(text.find("<O6>"), std::string::npos);
    // No game is scheduled here, so nothing carries the year list past the season year.
    EXPECT_NE(text.find("YEARS=<O2031>\n"), std::string::npos) << "from the season year to the latest day";
    // Each address keeps two parts of the page's own date and has the word TOKEN where the part of
    // its selector belongs.
    EXPECT_NE(text.find("DAYURL='../leagues/league_1_scores_2031_06_TOKEN.html';"), std::string::npos);
    EXPECT_NE(text.find("MONTHURL='../leagues/league_1_scores_2031_TOKEN_05.html';"), std::string::npos);
    EXPECT_NE(text.find("YEARURL='../leagues/league_1_scores_TOKEN_06_05.html';"), std::string::npos);
}

// The year's last days lead on into the next year's pages once its
// schedule is made (the site writes them then), and to nothing before.
TEST_F(ScoresPageTest, TheStripLinksIntoTheNextYearOnceItsScheduleIsMade)
{
    // Replaces the page template of the constructor, as only the strip matters here.
    show_tokens("league_scores_page.tpl", {"DATE_LINE"}, "");
    // The link target is spelled out as year, month and day, so a linked day can be found by its
    // date, as in d2032_01_01.
    report_templates::write_template_file("league_scores_page_date_line.tpl",
                                          "<a href=\"d[%YEAR]_[%MONTH]_[%DAY]\">[%DATE_VALUE]</a>");
    const std::string next_year_day = "d" + std::to_string(league_fixture::SEASON_YEAR + 1) + "_01_01";
    add_game(1, 2, 0);
    // The seven days after December 31st all fall in the next year, so the strip has to decide
    // about links there. December 30th shows that days of the same year are linked in any case.
    const std::string alone = page(league_fixture::SEASON_YEAR, 12, 31);
    EXPECT_NE(alone.find("d" + std::to_string(league_fixture::SEASON_YEAR) + "_12_30"), std::string::npos) << alone;
    EXPECT_EQ(alone.find(next_year_day), std::string::npos) << alone;
    // 300 days after July 1st. This one game is the only difference between the two pages, so it
    // alone must bring the links.
    game_on(1, 2, 300);   // next April's
    const std::string scheduled = page(league_fixture::SEASON_YEAR, 12, 31);
    EXPECT_NE(scheduled.find(next_year_day), std::string::npos) << scheduled;
}

TEST_F(ScoresPageTest, TheStripCountsEachDaysGamesAndTheBoxesGoTwoToALine)
{
    // i % 2 * 2 is 0 or 2, so the pairings alternate between 1 against 2 and 3 against 4, five
    // games in all.
    for (int i = 0; i < 5; ++i)
        add_game(1 + i % 2 * 2, 2 + i % 2 * 2, 0);
    // Three days before is the fifth place of a strip that starts seven days before, hence the
    // single [1] there.
    add_game(1, 2, -3);
    const std::string text = page();
    // Seven days before, the day itself (marked), seven after.
    EXPECT_NE(text.find("GAMES_LINE=[0][0][0][0][1][0][0]{5}[0][0][0][0][0][0][0];"), std::string::npos) << text;
    // Five boxes at two to a line fill two lines and half of a third.
    EXPECT_EQ(count_of(text, "<line>"), 3);
    EXPECT_NE(text.find(">|</line>"), std::string::npos) << "the last line holds one box";
    EXPECT_EQ(count_of(text, "<group Only>"), 1);
}

TEST_F(ScoresPageTest, SubLeaguesOneAndAboveShareTheSecondGroupAndAOneSubLeagueLeagueShowsOnlyItsOwn)
{
    // The home teams now stand in sub leagues 0, 1 and 2, while the league itself still has just
    // one.
    league.get_team(3)->sub_league_id = 1;
    league.get_team(4)->sub_league_id = 2;
    add_game(1, 2, 0);
    add_game(3, 1, 0);
    add_game(4, 2, 0);
    // One sub league: the games of home teams elsewhere are hidden.
    std::string text = page();
    // Only the game with team 1 at home is left, as the home team decides the group.
    EXPECT_EQ(count_of(text, "<sched"), 1);
    // With these two the league has three sub leagues: Only at index 0, West at 1 and East at 2.
    // Each is moved into the league, which owns it from then on.
    for (const char *name : {"West", "East"}) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set(name);
        sub_league->divisions.add(std::make_unique<DIVISION>());
        fixture_league().sub_leagues.add(std::move(sub_league));
    }
    text = page();
    EXPECT_EQ(count_of(text, "<sched"), 3);
    // The games of sub leagues 1 and 2 stand together under West, the name at index 1. East gets
    // no header even though team 4 plays at home.
    EXPECT_NE(text.find("<group West>\n<line><sched"), std::string::npos) << text;
    EXPECT_EQ(count_of(text, "<group East>"), 0);
    // One line for the single game of the first group and one for the two games of the second.
    EXPECT_EQ(count_of(text, "<line>"), 2);
}

TEST_F(ScoresPageTest, LineScoresShowTheirInningsTheHomeXAndTheLeadersRow)
{
    played(1, 2, 0, 9, 2, 3);   // a home win without its last at-bat
    SCHEDULED_GAME &long_game = played(3, 4, 0, 15, 4, 4);   // a tie
    // played() put the runs of both sides into the first inning. They are moved to the third and
    // the fifteenth, the first and last of the thirteen innings that fit when fifteen were played
    // (15 - 13 + 1 = 3).
    long_game.inning_runs[0][0] = 0;
    long_game.inning_runs[0][2] = 4;
    long_game.inning_runs[1][0] = 0;
    long_game.inning_runs[1][14] = 4;
    const std::string text = page();
    const size_t nine = text.find("<box");
    // If there is no box at all, nine is npos and nine + 1 wraps to 0, so this search fails too
    // and the assertion below catches both cases before substr could throw.
    const size_t fifteen = text.find("<box", nine + 1);
    ASSERT_NE(fifteen, std::string::npos) << text;
    const std::string nine_box = text.substr(nine, fifteen - nine);
    const std::string fifteen_box = text.substr(fifteen);
    // A nine-inning game leaves four of the thirteen columns, which are filled with &#160; in the
    // heading and in both rows.
    EXPECT_NE(nine_box.find("T:1,2,3,4,5,6,7,8,9,&#160;,&#160;,&#160;,&#160;,"), std::string::npos) << nine_box;
    EXPECT_NE(nine_box.find("A:one Easton 2,0,0,0,0,0,0,0,0,&#160;,&#160;,&#160;,&#160;,"), std::string::npos);
    // Harbourton leads 3-2 and has no runs in the ninth, so the last inning reads X and not 0.
    EXPECT_NE(nine_box.find("H:two Harbourton 3,0,0,0,0,0,0,0,X,&#160;,&#160;,&#160;,&#160;,"), std::string::npos);
    // The columns slide with the length of the game: the heading starts at 3, and runs from the
    // first two innings would not be visible.
    EXPECT_NE(fifteen_box.find("T:3,4,5,6,7,8,9,10,11,12,13,14,15,"), std::string::npos) << fifteen_box;
    EXPECT_NE(fifteen_box.find("A:one Stonefield 4,0,0,0,0,0,0,0,0,0,0,0,0,"), std::string::npos);
    EXPECT_NE(fifteen_box.find("H:one Millbrook 0,0,0,0,0,0,0,0,0,0,0,0,4,"), std::string::npos)
        << "a walk-off shows its runs, and a tie puts both rows on line 1";
}

TEST_F(ScoresPageTest, NotesNameThePitchersWithTheirRecordsAndTheHomeRunsSoFar)
{
    SCHEDULED_GAME &game = played(1, 2, 0, 9, 1, 5);
    PLAYER &winner = *league.get_player(1);
    PLAYER &hitter = *league.get_player(2);
    game.winning_pitcher = winner.player_id;
    game.losing_pitcher = 999999;   // no such player: his part is left out
    // A batting line of this very game, tied to it by game_id. The hitter owns it after the move
    // below, so it has to be filled in first.
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = game.game_id;
    line->team_id = 1;
    line->league_id = 1;
    line->year = static_cast<int16_t>(league_fixture::SEASON_YEAR);
    line->hr = 2;
    hitter.game_batting_lines.add(std::move(line));
    league.rebuild_active_players();

    std::string text = page();
    // The expected link comes from the same function for any person, so the test does not depend
    // on the form of the link.
    const std::string winner_link = get_person_html_link(winner).c_str();
    const std::string hitter_link = get_person_html_link(hitter).c_str();
    EXPECT_NE(text.find("N:W: " + winner_link + " ("), std::string::npos) << text;
    // The first 2 is the home runs of this game, the one in brackets his total so far. The closing
    // > right behind shows that no entry for Easton follows.
    EXPECT_NE(text.find("<br>HR - HAR: " + hitter_link + " 2 (2)>"), std::string::npos) << text;
    // Without detailed stats the pitcher loses the record in brackets and the home runs read None,
    // although the batting line is still there.
    fixture_league().stats_detail = 0;
    text = page();
    EXPECT_NE(text.find("N:W: " + winner_link + " <br>HR - None>"), std::string::npos) << text;
}

TEST_F(ScoresPageTest, ADoubleheaderAsksForTheNextDaysStarterAndAGameWithAMissingTeamIsSkipped)
{
    TEAM &team = *league.get_team(1);
    team.get_active_roster(false);
    // Two different pitchers are needed, and get_as below reads places 0 and 1.
    ASSERT_GE(team.players.count(), 2);
    const PLAYER &first = *team.players.get_as<PLAYER>(0);
    const PLAYER &second = *team.players.get_as<PLAYER>(1);
    // A strict rotation of two with next_starter at 1 gives rotation[0] to the earlier game and
    // rotation[1] to the later one.
    team.pitching_staff.rotation_size = 2;
    team.pitching_staff.rotation[0] = first.player_id;
    team.pitching_staff.rotation[1] = second.player_id;
    team.pitching_staff.next_starter = 1;
    team.pitching_staff.rotation_mode = ROTATION_MODE_STRICT;
    // Two games of the same teams on the current day make the doubleheader; the starts are 13:00
    // and 19:05.
    add_game(1, 2, 0).time = 1300;
    add_game(1, 2, 0).time = 1905;
    add_game(77, 2, 0);   // no team 77
    const std::string text = page();
    const std::string first_link = get_person_html_link(first).c_str();
    const std::string second_link = get_person_html_link(second).c_str();
    // Both pitchers are still without a record, hence 0-0 and 0.00. The two searches differ only
    // in the link, so their positions can be compared.
    const size_t one = text.find("<br>HAR: " + first_link + " (0-0, 0.00 ERA)>");
    const size_t two = text.find("<br>HAR: " + second_link + " (0-0, 0.00 ERA)>");
    EXPECT_NE(one, std::string::npos) << text;
    EXPECT_NE(two, std::string::npos) << text;
    EXPECT_LT(one, two) << "the earlier game first";
    // Three games were added for the day, but the one with team 77 gets no box.
    EXPECT_EQ(count_of(text, "<sched"), 2);
    // A game of the current day on another day's page shows no starters.
    game_on(1, 2, 1);
    CALENDAR_DATE next = league.world->current_date;
    next.add_days(1);
    // "N:>" matches only when the notes are completely empty.
    EXPECT_NE(page(next.year, next.month, next.day).find("N:>"), std::string::npos);
}

TEST_F(ScoresPageTest, TheRunsIndexGivesTheSameBytesAsThePageWrittenOnDemand)
{
    // Ten innings, so the game is in extra time on the page of the day before.
    SCHEDULED_GAME &game = played(1, 2, -1, 10, 3, 2);
    game.winning_pitcher = 1;
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    // The line has no league or year. The test does not ask what the notes say, only that both
    // ways of writing the page say the same.
    line->game_id = game.game_id;
    line->team_id = 2;
    line->hr = 1;
    league.get_player(3)->game_batting_lines.add(std::move(line));
    league.rebuild_active_players();
    add_game(3, 4, 0);
    game_on(1, 3, 2);
    game_on(2, 4, 200);   // next year's schedule widens the year selector
    // Puts the real templates back in place of the markers, so whole pages are compared. The
    // search for the option tag below needs them too.
    report_templates::install_shipped_templates();
    // A day with a finished game, the current day, and a later day with a scheduled game.
    for (int offset : {-1, 0, 2}) {
        CALENDAR_DATE day = league.world->current_date;
        day.add_days(offset);
        const std::string on_demand = page(day.year, day.month, day.day);
        // Built only after the first page has been written and read, so that one is made without
        // an index. The second page goes to the same file, but on_demand already holds its own
        // text.
        build_scores_page_index();
        ASSERT_TRUE(has_scores_page_index());
        const std::string indexed = page(day.year, day.month, day.day);
        // Freed within the loop, or the next day's first page would use the index as well and the
        // comparison would prove nothing.
        free_scores_page_index();
        EXPECT_EQ(on_demand, indexed) << offset;
        EXPECT_NE(on_demand.find("<option value=\"2032\">"), std::string::npos);
    }
}
