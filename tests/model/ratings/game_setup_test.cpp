// game_setup_test.cpp - a pitcher's pitch list, the positions of a game,
// the slots bound before a game and the streaks kept after it.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/recording_league.h"

namespace {

std::vector<int32_t> pitch_codes(const PLAYER &player)
{
    std::vector<int32_t> codes;
    for (const PITCH_MIX_ENTRY &entry : player.pitch_mix)
        codes.push_back(entry.pitch);
    return codes;
}

TEST(GamePitchList, FastballLeadsAndTheCutterTakesItsPlaceOnlyWithoutOne)
{
    PLAYER pitcher;
    PITCH_SET &pitches = pitcher.true_pitching_ratings.pitches;
    pitches[PITCH::FASTBALL] = 70;
    pitches[PITCH::CUTTER] = 50;
    pitches[PITCH::SLIDER] = 60;
    pitches[PITCH::SINKER] = 40;
    pitcher.true_pitching_ratings.misc.ground_fly = 40;
    pitcher.build_game_pitch_list();
    EXPECT_EQ(pitch_codes(pitcher), (std::vector<int32_t>{1, 2, 7, 10}));
    EXPECT_EQ(pitcher.pitch_mix[0].rating, 70);

    pitches[PITCH::FASTBALL] = 0;
    pitcher.true_pitching_ratings.misc.ground_fly = 60;   // the sinker leads
    pitcher.build_game_pitch_list();
    EXPECT_EQ(pitch_codes(pitcher), (std::vector<int32_t>{7, 10, 2}));
}

TEST(GamePositions, ARepeatedPositionKeepsOneEntry)
{
    PLAYER player;
    EXPECT_EQ(player.set_game_position(6), 0);
    EXPECT_EQ(player.set_game_position(6), 1);
    EXPECT_EQ(player.set_game_position(4), 1);
    EXPECT_EQ(player.set_game_position(6), 2);
    EXPECT_EQ(player.game_position, 6);
    EXPECT_EQ(player.game_positions_played[0], 6);
    EXPECT_EQ(player.game_positions_played[1], 4);
    EXPECT_EQ(player.game_positions_played[3], 0);
    for (int i = 0; i < 10; ++i)
        player.set_game_position(static_cast<uint8_t>(i % 2 ? 3 : 5));
    EXPECT_EQ(player.set_game_position(8), 10);
}

class PlayerStreaks : public RecordingLeagueFixture {
protected:
    // A streak of kind 0 that runs for length games and then breaks.
    int run_streak(PLAYER &player, int length)
    {
        for (int game = 0; game < length; ++game)
            player.update_streak(0, LEAGUE_ID, true);
        return player.update_streak(0, LEAGUE_ID, false);
    }
};

TEST_F(PlayerStreaks, OnlyTheLongerEndedStreakOfAKindStays)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, true), 0);
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, true), 2);
    EXPECT_EQ(player.get_running_streak(LEAGUE_ID), 2);
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, false), 2);
    EXPECT_EQ(player.get_running_streak(LEAGUE_ID), 0);
    EXPECT_EQ(player.update_streak(0, LEAGUE_ID, false), 0);   // nothing running
    player.streaks.clear_elements();

    EXPECT_EQ(run_streak(player, 15), 15);
    EXPECT_EQ(run_streak(player, 12), 12);   // the 12 is deleted
    ASSERT_EQ(player.streaks.count(), 1);
    EXPECT_EQ(player.streaks.get(0)->value, 15);
    EXPECT_EQ(player.streaks.get(0)->has_ended, 1);

    player.streaks.clear_elements();
    run_streak(player, 12);
    run_streak(player, 15);   // replaces the 12
    ASSERT_EQ(player.streaks.count(), 1);
    EXPECT_EQ(player.streaks.get(0)->value, 15);
    EXPECT_EQ(player.streaks.get(0)->ended.year, SEASON);

    // The longest query sees the running one when it is longer.
    for (int game = 0; game < 16; ++game)
        player.update_streak(0, LEAGUE_ID, true);
    EXPECT_EQ(player.get_longest_streak_length(LEAGUE_ID, 0, SEASON), 16);
    EXPECT_EQ(player.longest_streak_running, 1);
    EXPECT_EQ(player.get_longest_streak_length(LEAGUE_ID, 1, SEASON), 0);
    EXPECT_EQ(player.longest_streak_running, 0);
}

TEST_F(PlayerStreaks, GameSetUpBindsTheLinesOfThisGame)
{
    PLAYER &pitcher = add_player(EAST_TEAM, 1);
    pitcher.true_pitching_ratings.pitches[PITCH::FASTBALL] = 60;
    pitcher.game_position = 1;
    pitcher.record_pitching_appearance(*regular_game, true);
    pitcher.record_game_fielding(*regular_game, true);
    BASIC_PITCHING_STATS *season = pitcher.cur_season_pitching_line;
    BASIC_PITCHING_STATS *game_line = pitcher.cur_game_pitching_line;
    pitcher.end_game_lines();
    pitcher.clear_game_pitch_list();
    EXPECT_EQ(pitcher.cur_season_pitching_line, nullptr);

    pitcher.prepare_game_lines(*regular_game);
    EXPECT_EQ(pitcher.cur_season_pitching_line, season);
    EXPECT_EQ(pitcher.cur_game_pitching_line, game_line);
    EXPECT_EQ(pitcher.pitch_mix.size(), 1u);
    EXPECT_NE(pitcher.cur_season_fielding_line, nullptr);

    pitcher.prepare_game_lines(*playoff_game);
    EXPECT_EQ(pitcher.cur_season_pitching_line, nullptr);   // no split-21 line yet
    EXPECT_EQ(pitcher.cur_game_pitching_line, nullptr);
    EXPECT_EQ(pitcher.cur_season_fielding_line, nullptr);
}

} // namespace
