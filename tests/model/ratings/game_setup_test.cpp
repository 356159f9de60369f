// game_setup_test.cpp - a pitcher's pitch list, the positions of a game,
// the slots bound before a game and the streaks kept after it.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// A game's moves from one walk leave the list as the moves made one by one
// do: random lists of two leagues' streaks of several kinds (a running and
// an ended one of a kind, two running ones, null slots, a length at the top
// of its byte), moved in random orders of distinct kinds, and a kind given
// twice.
TEST_F(PlayerStreaks, MovesFromOneWalkEqualTheMovesOneByOne)
{
    struct SHAPE {
        int32_t league_id;
        uint8_t kind, value, has_ended;
        int16_t started_year;
        bool null_slot;
    };
    const auto fill = [](PLAYER &player, const std::vector<SHAPE> &shapes) {
        player.streaks.clear_elements();
        for (const SHAPE &shape : shapes) {
            if (shape.null_slot) {
                player.streaks.add(nullptr);
                continue;
            }
            auto streak = std::make_unique<PLAYER_STREAK>();
            streak->league_id = shape.league_id;
            streak->streak_id = shape.kind;
            streak->value = shape.value;
            streak->has_ended = shape.has_ended;
            streak->started.year = shape.started_year;   // tells the streaks apart
            player.streaks.add(std::move(streak));
        }
    };
    const auto listing = [](const PLAYER &player) {
        std::vector<std::vector<int>> rows;
        for (int32_t i = 0; i < player.streaks.count(); ++i) {
            const PLAYER_STREAK *streak = player.streaks.get(i);
            if (!streak)
                rows.push_back({-1});
            else
                rows.push_back({streak->league_id, streak->streak_id, streak->value, streak->has_ended,
                                streak->started.year, streak->ended.year, streak->started.month});
        }
        return rows;
    };
    PLAYER &one_walk = add_player(EAST_TEAM, 6);
    PLAYER &one_by_one = add_player(EAST_TEAM, 7);
    std::mt19937 random(1877);
    const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<uint32_t>(below)); };
    for (int round = 0; round < 400; ++round) {
        std::vector<SHAPE> shapes;
        const int size = pick(12);
        for (int i = 0; i < size; ++i) {
            const uint8_t value = pick(6) == 0 ? 255 : static_cast<uint8_t>(1 + pick(30));
            shapes.push_back({pick(4) == 0 ? LEAGUE_ID + 1 : LEAGUE_ID, static_cast<uint8_t>(pick(5)), value,
                              static_cast<uint8_t>(pick(2)), static_cast<int16_t>(1900 + i), pick(10) == 0});
        }
        std::vector<PLAYER::STREAK_MOVE> moves;
        std::vector<uint8_t> kinds = {0, 1, 2, 3, 4};
        std::shuffle(kinds.begin(), kinds.end(), random);
        const int moved = 1 + pick(4);
        for (int m = 0; m < moved; ++m)
            moves.push_back({kinds[m], pick(2) == 0});
        if (round % 10 == 0)
            moves.push_back({moves.front().kind, !moves.front().continues});
        fill(one_walk, shapes);
        fill(one_by_one, shapes);
        std::vector<int> answers(moves.size(), -1);
        one_walk.update_streaks(LEAGUE_ID, moves.data(), static_cast<int>(moves.size()), answers.data());
        for (size_t m = 0; m < moves.size(); ++m)
            EXPECT_EQ(answers[m], one_by_one.update_streak(moves[m].kind, LEAGUE_ID, moves[m].continues))
                << "round " << round << " move " << m;
        ASSERT_EQ(listing(one_walk), listing(one_by_one)) << "round " << round;
    }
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
