// standings_report_test.cpp - the standings report's values and tables:
// games behind, expected records, magic numbers, the last ten games of the
// league's own regular season, and the wild-card tables.
#include "reports/league/standings_report.h"

#include <gtest/gtest.h>

#include <string>

#include "league_pages_fixture.h"
#include "model/teams/team.h"
#include "reports/engine/report_boxes.h"
#include "reports/league/league_page_values.h"

namespace {

// Checks the figures of the standings, first as plain functions and then as the text of a written
// page. The fixture gives four teams fixed records and equal runs, and templates that print each
// value as NAME=value; a test changes what it needs, has the report written again and picks out a
// team's line. Standings are worked out anew for each report, so a changed win or loss shows at
// once. The half sign is needed twice: as the single byte 189 from the functions, and as two bytes
// in the page.
const std::string HALF(1, static_cast<char>(189));
// The same sign as a written page holds it, in UTF-8.
const std::string PAGE_HALF = "\xC2\xBD";

class StandingsReportTest : public LeaguePagesFixture {
protected:
    StandingsReportTest()
    {
        show_tokens("league_standings_report.tpl", {"TITLE", "TITLE_UPPER", "LEAGUE_NAME"}, "\n[%STANDINGS]");
        show_tokens("league_standings_report_division_header.tpl", {"DIVISION_TITLE"}, "\n");
        // Each table ends with this marker, so counting it counts the tables.
        report_templates::write_template_file("league_standings_report_division_footer.tpl", "<end>\n");
        show_tokens("league_standings_report_division_line.tpl",
                    {"LINE", "TEAM_NAME", "W", "L", "GB", "Pyt.Rec", "Diff", "Streak", "Last10"}, "\n");
        // Records that compute_standings orders HAR, EAS, MIL, STO.
        const int records[4][2] = {{50, 30}, {49, 31}, {47, 33}, {46, 34}};
        // The teams have played 80 games each and stand 0, 1, 3 and 4 games behind. For Millbrook
        // that is ((50 - 47) + (33 - 30)) / 2 = 3.
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM &team = *league.get_team(id);
            team.w = static_cast<int16_t>(records[id - 1][0]);
            team.l = static_cast<int16_t>(records[id - 1][1]);
            team.g = static_cast<int16_t>(team.w + team.l);
            // As many runs scored as allowed give an expected record of 40-40, so a difference in
            // the column comes from a team's real wins.
            team.season_stats.batting.r = 400;
            team.season_stats.pitching.r = 400;
            // The value that magic_number_text shows as a blank.
            team.magic_number = 1000;
        }
    }

    // Writes the file anew at each call, so a test can change a team and call it again.
    std::string report()
    {
        EXPECT_EQ(make_league_standings_report(1), "league_1_standings.html");
        return league_page("league_1_standings.html");
    }

    // The line of the team.
    static std::string line_of(const std::string &page, const std::string &team_name)
    {
        // Finds the first line whose team name starts with the given text, so "Easton" is enough
        // for "Easton Pilots". On a page with wild cards that is the line in the division table.
        const size_t at = page.find("TEAM_NAME=" + team_name);
        if (at == std::string::npos)
            return "<no line>";
        // LINE is the first token of a line, so going back to it from the name gives the start,
        // and the next newline gives the end.
        const size_t start = page.rfind("LINE=", at);
        return page.substr(start, page.find('\n', at) - start);
    }
};

}   // namespace

TEST(LeaguePageValues, GamesBehindExpectedRecordsAndMagicNumbers)
{
    // The half sign follows the whole number directly, and stands alone when that number is 0. A
    // team level with the leader gets a dash.
    const struct {
        double games_behind;
        std::string text;
    } behind[] = {{0, "-"}, {0.5, HALF}, {3, "3"}, {3.5, "3" + HALF}, {12.5, "12" + HALF}};
    for (const auto &[games_behind, text] : behind)
        EXPECT_EQ(standings_games_behind_text(games_behind), text) << games_behind;

    // No runs scored means no wins, none allowed means no losses, and no games give 0-0. 81 games
    // at even runs make 40.5, which rounds up to 41. The last case fixes the formula: plain
    // squares would give 162 * 0.64 = 103.68, so 104 wins and not 102.
    const struct {
        int games, scored, allowed, wins;
    } records[] = {{80, 0, 300, 0}, {80, 250, 0, 80}, {0, 0, 0, 0}, {80, 400, 400, 40}, {81, 400, 400, 41},
                   {162, 800, 600, 102}};
    for (const auto &[games, scored, allowed, wins] : records) {
        SCOPED_TRACE(games);
        const EXPECTED_RECORD record = expected_record(games, scored, allowed);
        EXPECT_EQ(record.wins, wins) << scored << "-" << allowed;
        // Losses are what is left of the games, so rounding never loses or adds one.
        EXPECT_EQ(record.losses, games - wins) << scored << "-" << allowed;
    }

    for (const auto &[magic, text] : {std::pair{1000, " "}, std::pair{0, "Clinched"}, std::pair{-3, "Clinched"},
                                      std::pair{7, "7"}})
        EXPECT_EQ(magic_number_text(magic), text) << magic;
}

TEST_F(StandingsReportTest, EachLineShowsItsRecordGamesBehindAndExpectedRecord)
{
    // Millbrook has scored nothing and Stonefield allowed nothing, the two ends of the expected
    // record.
    league.get_team(3)->season_stats.batting.r = 0;
    league.get_team(4)->season_stats.pitching.r = 0;
    // The sign tells winning from losing streaks: 3 reads W3, -2 reads L2, and 0 a single space.
    league.get_team(1)->streak = 3;
    league.get_team(2)->streak = -2;
    const std::string page = report();
    EXPECT_EQ(page.find("TITLE=Standings Report;TITLE_UPPER=STANDINGS REPORT;LEAGUE_NAME=Fixture League;"), 0u)
        << page;
    EXPECT_NE(page.find("DIVISION_TITLE=Only  Standings, Central;"), std::string::npos);
    // Diff is real wins less expected wins, here 50 - 40 = 10. LINE runs 1, 2, 1, 2 for the
    // stripes and is not the rank.
    EXPECT_EQ(line_of(page, "Harbourton"),
              "LINE=1;TEAM_NAME=Harbourton Gulls;W=50;L=30;GB=-;Pyt.Rec=40-40;Diff=10;Streak=W3;"
              "Last10=0-0;");
    EXPECT_EQ(line_of(page, "Easton"),
              "LINE=2;TEAM_NAME=Easton Pilots;W=49;L=31;GB=1;Pyt.Rec=40-40;Diff=9;Streak=L2;Last10=0-0;");
    EXPECT_EQ(line_of(page, "Millbrook"),
              "LINE=1;TEAM_NAME=Millbrook Otters;W=47;L=33;GB=3;Pyt.Rec=0-80;Diff=47;Streak= ;Last10=0-0;");
    // More expected wins than real ones give a negative number: 46 - 80 = -34.
    EXPECT_EQ(line_of(page, "Stonefield"),
              "LINE=2;TEAM_NAME=Stonefield Rams;W=46;L=34;GB=4;Pyt.Rec=80-0;Diff=-34;Streak= ;Last10=0-0;");
    EXPECT_EQ(count_of(page, "<end>"), 1);   // no wild cards

    // Half games: a team with a game more played.
    TEAM &easton = *league.get_team(2);
    // Easton is now 49-30 against 50-30: (1 + 0) / 2 is half a game.
    easton.l = 30;
    easton.g = 79;
    EXPECT_EQ(line_of(report(), "Easton").find("GB=" + PAGE_HALF + ";") != std::string::npos, true);
    // 47-32 against 50-30: (3 + 2) / 2 = 2.5.
    easton.w = 47;
    easton.l = 32;
    EXPECT_NE(line_of(report(), "Easton").find("GB=2" + PAGE_HALF + ";"), std::string::npos);
}

TEST_F(StandingsReportTest, LastTenCountsOnlyTheLeaguesPlayedRegularSeasonGames)
{
    // Puts a finished game on the day before the current one, with the home runs first in the
    // arguments. It returns a pointer so that a call can go on to change the game, as the deleted
    // one does.
    const auto played = [&](int32_t home, int32_t away, int home_runs, int away_runs, int16_t type = GT_REGULAR,
                            int32_t league_id = 1) {
        SCHEDULED_GAME &game = add_game(home, away, -1, type, league_id);
        game.played = 1;
        game.runs1 = static_cast<uint8_t>(home_runs);
        game.runs0 = static_cast<uint8_t>(away_runs);
        return &game;
    };
    played(1, 2, 5, 3);                  // HAR wins at home
    played(2, 1, 6, 1);                  // and loses away
    played(1, 3, 9, 0, GT_EXHIBITION);   // not counted: another type
    played(1, 3, 9, 0, GT_REGULAR, 2);   // nor another league's game
    played(1, 4, 2, 1)->deleted = 1;     // nor a deleted one
    add_game(1, 4, 0);                   // nor one not played
    // Of the six games just two count, one won and one lost.
    EXPECT_NE(line_of(report(), "Harbourton").find("Last10=1-1;"), std::string::npos);
    // Harbourton is the away team here and wins 2-1. Fourteen games count now, all of the same
    // day, so their order in the schedule decides which are the latest: the first ten would read
    // 9-1.
    for (int game = 0; game < 12; ++game)
        played(3, 1, 1, 2);   // twelve wins away: only the latest ten count
    EXPECT_NE(line_of(report(), "Harbourton").find("Last10=10-0;"), std::string::npos);
}

TEST_F(StandingsReportTest, WildCardTablesLeaveOutLoneDivisionLeadersOnly)
{
    LEAGUE &own = fixture_league();
    // Wild-card tables need both a number of wild cards and playoffs. Each condition is switched
    // off once while the other holds.
    own.num_wild_cards = 1;
    own.disable_playoffs = 1;
    EXPECT_EQ(report().find("Wild Card"), std::string::npos);
    own.disable_playoffs = 0;
    own.num_wild_cards = 0;
    EXPECT_EQ(report().find("Wild Card"), std::string::npos);

    // Two divisions: HAR and EAS lead theirs alone... until they tie.
    own.num_wild_cards = 1;
    auto east = std::make_unique<DIVISION>();
    east->name.set("East");
    DIVISION *central = own.get_division(0, 0);
    // Teams 2 and 4 have to leave this division as they enter the new one, or they would be listed
    // in both.
    central->team_ids.clear();
    central->add_team_id(1);
    central->add_team_id(3);
    east->add_team_id(2);
    east->add_team_id(4);
    own.get_sub_league(0)->divisions.add(std::move(east));
    std::string page = report();
    // The leaders are in the division tables above, so only the text from the wild-card title on
    // may be searched.
    std::string wild = page.substr(page.find("DIVISION_TITLE=Only Wild Card;"));
    EXPECT_EQ(wild.find("Harbourton"), std::string::npos) << wild;
    EXPECT_EQ(wild.find("Easton"), std::string::npos) << wild;
    EXPECT_NE(wild.find("Millbrook"), std::string::npos) << wild;
    EXPECT_NE(wild.find("Stonefield"), std::string::npos) << wild;
    // The teams keep their division standings for the pages after this one.
    EXPECT_EQ(league.get_team(3)->gb, 3);
    // Both trail their own leader by 3. Ranked only against each other they would be 0 and 1 games
    // behind, so values left over from the wild-card table would show here.
    EXPECT_EQ(league.get_team(4)->gb, 3);

    TEAM &millbrook = *league.get_team(3);   // ties Harbourton for the Central lead
    millbrook.w = 50;
    millbrook.l = 30;
    page = report();
    wild = page.substr(page.find("DIVISION_TITLE=Only Wild Card;"));
    // With two teams level at the top neither leads alone, so both are in the race. Easton still
    // leads the East by itself and stays out.
    EXPECT_NE(wild.find("Harbourton"), std::string::npos) << wild;
    EXPECT_NE(wild.find("Millbrook"), std::string::npos) << wild;
    EXPECT_EQ(wild.find("Easton"), std::string::npos) << wild;
}

TEST_F(StandingsReportTest, AnUnknownLeagueLeavesTheTablesEmpty)
{
    // The buffer is shared between pieces of a report. Old text is put in to show that an unknown
    // league empties it and does not leave it as it was.
    report_piece_buffer() = "old";
    get_standings_report_table(99);
    EXPECT_TRUE(report_piece_buffer().empty());
}
