// game_setup_test.cpp - a pitcher's pitch list, the positions of a game,
// the slots bound before a game and the streaks kept after it.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "support/recording_league.h"

namespace {

// Checks what a PLAYER sets up before a game and keeps after it: the pitch list built from his
// ratings, the positions he takes, the stat lines bound for one game, and his streaks. The pitch
// and position tests work on a bare PLAYER, while the streak and line tests need the recording
// league for its teams, games and season. State stays in the player between calls, so the order of
// calls within a test is part of what is checked.
std::vector<int32_t> pitch_codes(const PLAYER &player)
{
    std::vector<int32_t> codes;
    for (const PITCH_MIX_ENTRY &entry : player.pitch_mix)
        codes.push_back(entry.pitch);
    return codes;
}

// The list is not sorted by rating: behind the fastball, the sinker (code 7, rated 40) still comes
// before a better pitch. The second build must replace the first list, not extend it, so three
// codes are left and not seven. The edits between the builds reach the player because pitches is a
// reference into his ratings.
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

// The answer is the number of entries held before the call: 6, 6, 4 answer 0, 1, 1, and the next 6
// finds two entries.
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
    // Neither 5 nor 3 repeats the entry just before it, so the calls keep adding; a comparison
    // with the whole list would stop at four entries. The count tops out at 10.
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

// A call that starts a streak answers 0, one that continues it answers the new length, and one
// that breaks it answers the length that ended. Ended streaks of a kind compete for one place,
// whichever came first, while a running one may stand beside the ended one.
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
    // The query also sets longest_streak_running, so the flag has to be read before the next query
    // overwrites it. Here the running 16 beats the ended 15.
    EXPECT_EQ(player.get_longest_streak_length(LEAGUE_ID, 0, SEASON), 16);
    EXPECT_EQ(player.longest_streak_running, 1);
    EXPECT_EQ(player.get_longest_streak_length(LEAGUE_ID, 1, SEASON), 0);
    EXPECT_EQ(player.longest_streak_running, 0);
}

// Several kinds moved in one walk end as the same kinds moved one call
// after another: the same answers, the same streaks in the same order,
// through streaks that end (dropping the shorter ended one of a kind, which
// moves the places of the others) and start, in two leagues.
TEST_F(PlayerStreaks, OneWalkOverSeveralKindsMovesThemAsOneCallEach)
{
    PLAYER &one_by_one = add_player(EAST_TEAM, 6);
    PLAYER &walked = add_player(EAST_TEAM, 7);
    uint32_t draw = 12345;
    // A private generator with a fixed start gives the same 400 games on each run. The high bits
    // are used because the low bits of such a generator repeat after a short cycle.
    const auto next = [&draw](uint32_t n) {
        draw = draw * 1103515245u + 12345u;
        return (draw >> 16) % n;
    };
    for (int game = 0; game < 400; ++game) {
        const int32_t league_id = next(4) == 0 ? LEAGUE_ID + 1 : LEAGUE_ID;
        // Shuffled so that the kinds of one call are distinct but come in varying order. With a
        // larger STREAK_BATCH the entries past the fourth would be 0 and repeat kind 0.
        uint8_t kinds[PLAYER::STREAK_BATCH] = {0, 1, 2, 3};
        for (int i = PLAYER::STREAK_BATCH - 1; i > 0; --i)
            std::swap(kinds[i], kinds[next(static_cast<uint32_t>(i + 1))]);
        const int count = 1 + static_cast<int>(next(PLAYER::STREAK_BATCH));
        bool continues[PLAYER::STREAK_BATCH];
        int expected[PLAYER::STREAK_BATCH];
        for (int k = 0; k < count; ++k) {
            continues[k] = next(3) != 0;
            expected[k] = one_by_one.update_streak(kinds[k], league_id, continues[k]);
        }
        int lengths[PLAYER::STREAK_BATCH];
        walked.update_streaks(league_id, kinds, continues, count, lengths);
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(lengths[k], expected[k]) << "game " << game << ", kind " << int(kinds[k]);
        // Equal counts must hold before the loop below, which uses one index for both lists.
        ASSERT_EQ(walked.streaks.count(), one_by_one.streaks.count()) << "game " << game;
        for (int32_t i = 0; i < walked.streaks.count(); ++i) {
            const PLAYER_STREAK &a = *walked.streaks.get(i);
            const PLAYER_STREAK &b = *one_by_one.streaks.get(i);
            ASSERT_EQ(std::tie(a.league_id, a.streak_id, a.value, a.has_ended),
                      std::tie(b.league_id, b.streak_id, b.value, b.has_ended))
                << "game " << game << ", streak " << i;
        }
    }
    // Four kinds in two leagues make 8 pairs, so more than 8 streaks means that some pair holds
    // both an ended and a running one.
    EXPECT_GT(walked.streaks.count(), 8);
}

// prepare_game_lines finds lines that exist and binds null where there is none; it does not create
// them. The appearance recorded first is what creates the regular game's lines, and the same
// pointers must come back after end_game_lines let go of them.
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
    // Emptied so that the single fastball entry seen later can only come from prepare_game_lines.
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
