// award_winner_pages_test.cpp - the award winner pages over recorded
// seasons: counts of awards won so far, shading that follows the winner,
// the batting and pitching texts, empty columns for ids that name no
// player, and the defense page's count of records.
#include "reports/history/award_winner_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/award_kinds.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "reports/history/history_report.h"

namespace {

// Checks award pages built from two separate sources: a season's record, which names the winners
// by player id, and each player's own awards and statistics, which supply the count and the text.
// season() adds the first, winner() and award() the second, and lines() then writes a page and
// splits it into rows, frame included. winner() empties a player's award list, so it must run
// before award() for that player. Expected rows follow from the one fixed stat line that winner()
// gives for each season.
constexpr int32_t FIRST_AWARD_SEASON = 2028;

class AwardWinnerPagesTest : public HistoryPagesFixture {
protected:
    AwardWinnerPagesTest()
    {
        for (const char *name : {"history_sl_all_award_winners", "history_sl_custom_award_winners",
                                 "history_sl_golden_glove_award_winners"}) {
            report_templates::write_template_file((std::string(name) + "_table_start.tpl").c_str(), "<start>\n");
            // The end line shows the YEARS token, which the defense page alone fills; on the other
            // two it prints as "<end >".
            report_templates::write_template_file((std::string(name) + "_table_end.tpl").c_str(),
                                                  "<end [%YEARS]>\n");
        }
        show_tokens("history_sl_all_award_winners_line.tpl",
                    {"YEAR", "CLASS", "PLAYER_ID1", "PLAYER_NAME1", "TEAM_ID1", "TEAM_NAME1", "TEXT1", "COLOR1",
                     "PLAYER_ID2", "PLAYER_NAME2", "TEXT2", "COLOR2", "PLAYER_ID3", "TEXT3"},
                    "\n");
        show_tokens("history_sl_golden_glove_award_winners_line.tpl",
                    {"YEAR", "SS_ID", "SS_NAME", "SS_COLOUR", "P_NAME"}, "\n");
        // Tests count rows exactly, so the only seasons on a page must be those added with
        // season().
        fixture_league().histories.clear_elements();
    }

    LEAGUE_HISTORY &season(int32_t year)
    {
        auto record = std::make_unique<LEAGUE_HISTORY>();
        record->year = year;
        fixture_league().histories.add(std::move(record));
        // The pointer has been moved into the list, so the record is fetched back from its end for
        // the caller to fill in.
        return *fixture_league().histories.get(fixture_league().histories.count() - 1);
    }

    // A player with one line of each season given, for team 2, and no
    // awards yet.
    PLAYER &winner(int32_t id, uint8_t position, std::initializer_list<int32_t> years)
    {
        // Reuses a player of the base fixture and replaces his statistics and awards, so a second
        // call for the same id starts him over.
        PLAYER &player = *league.get_player(id);
        player.position = position;
        player.batting_lines.clear_elements();
        player.pitching_lines.clear_elements();
        player.awards.clear_elements();
        for (int32_t year : years) {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->year = static_cast<int16_t>(year);
            batting->team_id = 2;
            batting->league_id = 1;
            batting->level_id = 1;
            batting->split_id = 1;
            batting->g = 150;
            // These give .300 from 150/500, .364 from (150 + 50)/(500 + 50), and .572 from 286
            // total bases: 84 singles, 30 doubles, 2 triples and 34 home runs.
            batting->ab = 500;
            batting->h = 150;
            batting->d = 30;
            batting->t = 2;
            batting->hr = 34;
            batting->bb = 50;
            batting->rbi = 110;
            player.batting_lines.add(std::move(batting));
            // Every winner gets a pitching line as well as a batting line, so the choice of text
            // in the rookie column has to come from his position and not from which lines he has.
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = static_cast<int16_t>(year);
            pitching->team_id = 2;
            pitching->league_id = 1;
            pitching->level_id = 1;
            pitching->split_id = 1;
            pitching->g = 33;
            pitching->w = 18;
            pitching->l = 7;
            // 231 innings and 2 outs print as 231.2 but count as 231 2/3 in the average: 76 * 9 /
            // 231.67 = 2.95.
            pitching->ip = 231;
            pitching->ipf = 2;
            pitching->er = 76;
            pitching->k = 245;
            player.pitching_lines.add(std::move(pitching));
        }
        return player;
    }

    // Touches the player's list only. A season's record has to name the winner separately, or he
    // gets no row however many awards he holds.
    static void award(PLAYER &player, uint8_t kind, int32_t year)
    {
        auto entry = std::make_unique<PLAYER_AWARD>();
        entry->award_id = kind;
        entry->league_id = 1;
        entry->year = static_cast<int16_t>(year);
        player.awards.add(std::move(entry));
    }

    // Unlike a reader of rows alone, this keeps the start and end lines, so index 0 is the start
    // and the first season is at index 1.
    std::vector<std::string> lines(int32_t type)
    {
        const std::string page = content_of(history_page(make_history_report("", type, 1, 0, -1, -1, -1, -1, -1, -1)));
        std::vector<std::string> found;
        size_t at = 0;
        for (size_t end = page.find('\n'); end != std::string::npos; at = end + 1, end = page.find('\n', at))
            found.push_back(page.substr(at, end - at));
        return found;
    }
};

TEST_F(AwardWinnerPagesTest, WithoutARecordOrAKnownSubLeagueOnlyTheFrameIsWritten)
{
    // The first history year is the current season, which has no record.
    for (int32_t type : {72, 73, 74}) {
        SCOPED_TRACE(type);
        // A known league without records still gets its frame, and the defense page says "0 Years"
        // rather than leaving the count out.
        EXPECT_EQ(lines(type), (std::vector<std::string>{"<start>", type == 73 ? "<end 0 Years>" : "<end >"}));
    }
    // With a record in place, the empty pages below can only be due to the unknown sub-league or
    // league. Not even the frame is written for those.
    season(FIRST_AWARD_SEASON);
    for (const auto &[league_id, sub_league] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{9, 0}}) {
        const std::string name = make_history_report("", 72, league_id, sub_league, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(content_of(history_page(name)), "") << league_id << " " << sub_league;
    }
}

TEST_F(AwardWinnerPagesTest, CountsGrowByTheSeasonAndTheShadingFollowsTheWinner)
{
    // The current season becomes 2031, one past the last record added below, and it must not
    // produce a row of its own.
    fixture_league().season_year = FIRST_AWARD_SEASON + 3;
    PLAYER &hitter = winner(1, 6, {FIRST_AWARD_SEASON, FIRST_AWARD_SEASON + 1, FIRST_AWARD_SEASON + 2});
    PLAYER &ace = winner(2, 1, {FIRST_AWARD_SEASON, FIRST_AWARD_SEASON + 2});
    PLAYER &closer = winner(3, 1, {FIRST_AWARD_SEASON + 1});
    // Saves are set for this pitcher alone, and his text alone gains the "41 SV" part; the ace's
    // text goes straight from 18-7 to the earned run average.
    closer.pitching_lines.get(0)->s = 41;
    PLAYER &rookie = winner(4, 1, {FIRST_AWARD_SEASON});
    // A row counts awards up to its own season: 2028 shows no number, 2029 shows (2 ) and 2030
    // shows (3 ).
    for (int32_t year = FIRST_AWARD_SEASON; year <= FIRST_AWARD_SEASON + 3; ++year)
        award(hitter, AWARD_HITTER_OF_THE_YEAR, year);   // the fourth, of a later season, never counts
    league.get_team(2)->abbr.set("EAS");
    for (int32_t year = FIRST_AWARD_SEASON; year <= FIRST_AWARD_SEASON + 2; ++year) {
        LEAGUE_HISTORY &record = season(year);
        record.best_hitter_id[0] = hitter.player_id;
        // Ace, closer, ace: the winner changes twice, so the second column's shading goes on, off
        // and on again.
        record.best_pitcher_id[0] = year == FIRST_AWARD_SEASON + 1 ? closer.player_id : ace.player_id;
        // The rookie column takes a real pitcher first, then 0 for no winner, then 9999, an id no
        // player has.
        record.best_rookie_id[0] = year == FIRST_AWARD_SEASON ? rookie.player_id : year == FIRST_AWARD_SEASON + 1 ? 0 : 9999;
    }
    const std::vector<std::string> page = lines(72);
    ASSERT_EQ(page.size(), 5u);
    const std::string name = hitter.get_full_name(false).c_str();
    // Ends in a comma because the text goes on with a further figure, which the search leaves
    // unchecked.
    const std::string batting = ".300/.364/.572, 34 HR, 110 RBI, ";
    EXPECT_NE(page[1].find("YEAR=2028;CLASS=g;PLAYER_ID1=1;PLAYER_NAME1=" + name + ";TEAM_ID1=2;TEAM_NAME1=EAS;TEXT1=" +
                           batting),
              std::string::npos)
        << page[1];
    EXPECT_NE(page[2].find("CLASS=;PLAYER_ID1=1;PLAYER_NAME1=" + name + " (2 );"), std::string::npos) << page[2];
    EXPECT_NE(page[3].find("CLASS=g;PLAYER_ID1=1;PLAYER_NAME1=" + name + " (3 );"), std::string::npos) << page[3];
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(page[i].find("COLOR1=g;"), std::string::npos);   // one winner throughout
        // The row shading in CLASS alternates with every line, while COLOR1 stays on for all
        // three, which shows that the columns follow their winners and not the row number.
        EXPECT_NE(page[i].find(i == 2 ? "COLOR2=;" : "COLOR2=g;"), std::string::npos);
    }
    EXPECT_NE(page[1].find("TEXT2=18-7, 2.95 ERA, 231.2 IP, 245 K, "), std::string::npos) << page[1];
    EXPECT_NE(page[2].find("TEXT2=18-7, 41 SV, 2.95 ERA, "), std::string::npos) << page[2];
    // A pitcher's rookie award shows his pitching; ids of no player leave
    // the column empty.
    EXPECT_NE(page[1].find("PLAYER_ID3=4;TEXT3=18-7, 2.95 ERA"), std::string::npos) << page[1];
    EXPECT_NE(page[2].find("PLAYER_ID3=;TEXT3=;"), std::string::npos) << page[2];
    EXPECT_NE(page[3].find("PLAYER_ID3=;TEXT3=;"), std::string::npos) << page[3];
}

TEST_F(AwardWinnerPagesTest, TheDefensePageCountsRecordsAndShadesEachPosition)
{
    PLAYER &shortstop = winner(6, 6, {FIRST_AWARD_SEASON, FIRST_AWARD_SEASON + 2});
    PLAYER &other = winner(7, 6, {FIRST_AWARD_SEASON + 3});
    // Player 6 has awards for both of his seasons; player 7 gets none, so his name is expected
    // without a count.
    award(shortstop, AWARD_DEFENSE, FIRST_AWARD_SEASON);
    award(shortstop, AWARD_DEFENSE, FIRST_AWARD_SEASON + 2);
    // Records of three of the four seasons in range: "3 Years".
    for (const auto &[year, id] : {std::pair{FIRST_AWARD_SEASON, 6}, std::pair{FIRST_AWARD_SEASON + 2, 6}, std::pair{FIRST_AWARD_SEASON + 3, 7}})
        season(year).best_fielder_id[0][6] = id;
    const std::vector<std::string> page = lines(73);
    // The defense page prints the short name with the initial, where the page of all awards prints
    // the full name.
    const std::string initial = shortstop.get_initial_and_last_name(true).c_str();
    ASSERT_EQ(page.size(), 5u);
    EXPECT_EQ(page[1], "YEAR=2028;SS_ID=6;SS_NAME=" + initial + ";SS_COLOUR=g;P_NAME=;");
    // The row for 2029 is simply absent. The gap breaks neither the count, which reaches 2, nor
    // the shading, which stays on because the last recorded shortstop was the same player.
    EXPECT_EQ(page[2], "YEAR=2030;SS_ID=6;SS_NAME=" + initial + " (2 );SS_COLOUR=g;P_NAME=;");
    // A new winner flips the shading off. P_NAME is empty in all three rows because the records
    // name a fielder for position 6 only.
    EXPECT_EQ(page[3], "YEAR=2031;SS_ID=7;SS_NAME=" + std::string(other.get_initial_and_last_name(true).c_str()) +
                           ";SS_COLOUR=;P_NAME=;");
    EXPECT_EQ(page[4], "<end 3 Years>");
}

}   // namespace
