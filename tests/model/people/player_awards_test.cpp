// player_awards_test.cpp - award texts and where their news goes, leader
// entries, and the team whose colours a player wears.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/buffered_txt_lines.h"
#include "support/recording_league.h"

namespace {

// Gives each award of the league its own name, so a text built from the wrong name field shows up
// in the comparison. Only sub-league 0 is named here.
class PlayerAwards : public RecordingLeagueFixture {
protected:
    PlayerAwards()
    {
        // Texts written during a test collect in this cache, where take_buffered_txt_lines picks
        // them up.
        install_empty_txt_file_cache();
        league->sub_leagues.get(0)->name.set("East");
        league->pitcher_award_name.set("Cy Trophy");
        league->hitter_award_name.set("Slugger Cup");
        league->rookie_award_name.set("Fresh Face");
        league->defense_award_name.set("Iron Glove");
        league->custom_award_name.set("Heart Award");
    }
    // The cache hangs on the global app_state and would otherwise outlive the test and reach the
    // next one.
    ~PlayerAwards() override { app_state.txt_file_cache.reset(); }

    // The line decides more than statistics: the award tests take the award's team from it, and
    // the signature team is weighed from its games and its team.
    static void add_batting_line(PLAYER &player, int32_t team_id, int16_t year, int16_t games, double vorp = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->year = year;
        line->g = games;
        line->vorp = vorp;
        player.batting_lines.add(std::move(line));
    }
};

} // namespace

TEST_F(PlayerAwards, EachAwardHasItsTextAndItsNews)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    // Without this line the award would carry team 0 and no news would be written, as the newcomer
    // in the next test shows.
    add_batting_line(player, EAST_TEAM, SEASON, 100);
    // Award 8 is left out because it writes no text; the next test covers it. Award 1 is given in
    // sub-league 1, whose text has no sub-league name.
    const struct {
        uint8_t award;
        int32_t sub_league;
        const char *text;
    } awards[] = {
        {0, 0, "Wins the SL East Player of the Week Award."},
        {1, 1, "Wins the SL Pitcher of the Month Award."},
        {2, 0, "Wins the SL East Batter of the Month Award."},
        {3, 0, "Wins the SL East Rookie of the Month Award."},
        {4, 0, "Wins the 2026 SL East Cy Trophy."},
        {5, 0, "Wins the 2026 SL East Slugger Cup."},
        {6, 0, "Wins the 2026 SL East Fresh Face."},
        {7, 0, "Wins the 2026 SL East Iron Glove at SS."},
        {9, 0, "Was selected to the 2026 Stats League All-Star Game."},
        {10, 0, "Wins the 2026 SL East Heart Award."},
    };
    league->season_year = SEASON;
    for (const auto &award : awards) {
        SCOPED_TRACE(static_cast<int>(award.award));
        // The last argument is the position the award is won at, which appears in the text of
        // award 7 as "at SS".
        player.add_award(LEAGUE_ID, award.sub_league, award.award, 6);
        // Taking the lines also empties the buffer, so each pass counts only its own award's
        // lines.
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
        EXPECT_EQ(lines[0].text, std::string("[W]") + award.text);
        if (award.award == 9) {
            EXPECT_EQ(lines.size(), 1u);   // the All-Star selection: history only
            continue;
        }
        // The order is fixed: the player's history, then his team's news, then the league's news.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].file_type, TXT_FILE_TEAM_NEWS);
        EXPECT_EQ(lines[1].owner_id, EAST_TEAM);
        // rfind with start 0 matches only at the beginning of the text. The team news opens with
        // the short position name, the league news with the long one and a link to the team.
        EXPECT_EQ(lines[1].text.rfind("SS <a href=\"../players/player_1.html\">", 0), 0u) << lines[1].text;
        EXPECT_NE(lines[1].text.find(std::string(" honored: ") + award.text), std::string::npos);
        EXPECT_EQ(lines[2].file_type, TXT_FILE_LEAGUE_NEWS);
        EXPECT_EQ(lines[2].text.rfind("Shortstop <a href=", 0), 0u) << lines[2].text;
        EXPECT_NE(lines[2].text.find(" of the <a href=\"../teams/team_1.html\""), std::string::npos) << lines[2].text;
    }
    // All ten awards are kept, the All-Star selection included. The last one carries the game
    // date, June 15, beside the season.
    ASSERT_EQ(player.awards.count(), 10);
    const PLAYER_AWARD &last = *player.awards.get(9);
    EXPECT_EQ(last.team_id, EAST_TEAM);
    EXPECT_EQ(last.season, SEASON);
    EXPECT_EQ(last.year, SEASON);
    EXPECT_EQ(last.month, 6);
    EXPECT_EQ(last.day, 15);
    EXPECT_EQ(player.played_flag, 1);
}

TEST_F(PlayerAwards, SilentAwardsStandByPlayersAndPlayersWithoutLines)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    add_batting_line(player, EAST_TEAM, SEASON, 100);
    player.add_award(LEAGUE_ID, 0, 8, 6);
    EXPECT_TRUE(take_buffered_txt_lines().empty());
    // A silent award also leaves played_flag at 0, whereas the awards with news set it to 1.
    EXPECT_EQ(player.played_flag, 0);

    // Award 5 normally writes three lines; for a temporary player it writes none.
    player.temporary_player = 1;
    player.add_award(LEAGUE_ID, 0, 5, 6);
    EXPECT_TRUE(take_buffered_txt_lines().empty());

    PLAYER &newcomer = add_player(EAST_TEAM, 6);
    newcomer.add_award(LEAGUE_ID, 0, 5, 6);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    ASSERT_EQ(lines.size(), 1u);   // his history; no team to write to
    EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
    // He belongs to the East team, but the award's team comes from his statistics lines, and he
    // has none.
    EXPECT_EQ(newcomer.awards.get(0)->team_id, 0);
    // Silent does not mean lost: award 8 and the award won as a temporary player are both on
    // record.
    EXPECT_EQ(player.awards.count(), 2);
}

TEST_F(PlayerAwards, AFarmTeamsTopAwardReachesTheParentsNews)
{
    // Makes the rival a farm team, which is what sends its player's award on to a second team.
    team(EAST_RIVAL).parent_team_id = WEST_TEAM;
    PLAYER &player = add_player(EAST_RIVAL, 1);
    // Role 11 makes the news call him "SP", as checked below.
    player.role = 11;
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->team_id = EAST_RIVAL;
    line->league_id = LEAGUE_ID;
    player.pitching_lines.add(std::move(line));
    player.add_award(LEAGUE_ID, 0, 4, 1);
    std::vector<int32_t> owners;
    for (const BUFFERED_TXT_LINE &written : take_buffered_txt_lines())
        if (written.file_type == TXT_FILE_TEAM_NEWS) {
            owners.push_back(written.owner_id);
            EXPECT_EQ(written.text.rfind("SP ", 0), 0u) << written.text;
        }
    // The player's own team is written first, then the parent; the order of the vector checks this
    // too.
    EXPECT_EQ(owners, (std::vector<int32_t>{EAST_RIVAL, WEST_TEAM}));
}

TEST_F(PlayerAwards, LeaderEntriesCarryTheSeason)
{
    // Differs from the fixture's season, so the entry's year must come from the league.
    league->season_year = 2031;
    PLAYER &player = add_player(EAST_TEAM, 6);
    player.add_league_leader_entry(1, 12, 3, 0.325, LEAGUE_ID);
    ASSERT_EQ(player.league_leaders.count(), 1);
    const PLAYER_LEAGUE_LEADER &entry = *player.league_leaders.get(0);
    EXPECT_EQ(entry.league_id, LEAGUE_ID);
    EXPECT_EQ(entry.sub_league, 1);
    EXPECT_EQ(entry.category, 12);
    EXPECT_EQ(entry.rank, 3);
    EXPECT_DOUBLE_EQ(entry.value, 0.325);
    EXPECT_EQ(entry.year, 2031);
}

TEST_F(PlayerAwards, TheSignatureTeamWeighsMajorSeasonsOverFarmSeasons)
{
    team(EAST_RIVAL).parent_team_id = EAST_TEAM;
    PLAYER &player = add_player(0, 6);
    // Ten farm seasons add up to 1400 games and a vorp of 300, yet the single major season of 150
    // games below outweighs them.
    for (int16_t year = 2010; year < 2020; ++year)
        add_batting_line(player, EAST_RIVAL, year, 140, 30);
    add_batting_line(player, WEST_TEAM, 2020, 150);
    // Has the most games of any line here, but no team has id 99, so it must be passed over.
    add_batting_line(player, 99, 2021, 500);   // a team that is gone
    EXPECT_EQ(player.get_signature_team(), WEST_TEAM);

    // Equal weights: the team weighed first.
    PLAYER &even = add_player(0, 6);
    add_batting_line(even, EAST_TEAM, 2020, 50);
    add_batting_line(even, WEST_TEAM, 2021, 50);
    EXPECT_EQ(even.get_signature_team(), EAST_TEAM);

    // With no lines to weigh, the present team is used first, then the last team, then 0.
    PLAYER &unseen = add_player(0, 6);
    unseen.last_team_id = EAST_RIVAL;
    EXPECT_EQ(unseen.get_signature_team(), EAST_RIVAL);
    unseen.team_id = WEST_TEAM;
    EXPECT_EQ(unseen.get_signature_team(), WEST_TEAM);
    unseen.team_id = 0;
    unseen.last_team_id = 0;
    EXPECT_EQ(unseen.get_signature_team(), 0);
}
