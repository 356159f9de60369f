// game_recording_test.cpp - a scripted game, its calls in the engine's
// order, recorded into the players' season, split and game lines.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include "support/stats_league.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t CATCHER = 2;
constexpr uint8_t SHORTSTOP = 6;
constexpr uint8_t SECOND_BASE = 4;

BASIC_BATTING_STATS single()
{
    BASIC_BATTING_STATS delta;
    delta.pa = 1;
    delta.ab = 1;
    delta.h = 1;
    return delta;
}

BASIC_PITCHING_STATS strikeout()
{
    BASIC_PITCHING_STATS delta;
    delta.ab = 1;
    delta.k = 1;
    delta.bf = 1;
    delta.ipf = 1;
    return delta;
}

template <typename LINE> int count_split(const OWNED_PTRARRAY<LINE> &lines, uint8_t split)
{
    int count = 0;
    for (int32_t i = 0; i < lines.count(); ++i)
        count += lines.get(i)->split_id == split ? 1 : 0;
    return count;
}

class GameRecording : public StatsLeagueFixture {
protected:
    // Starts the game for the batter: set-up, position, appearance.
    void start_batter(PLAYER &batter, const SCHEDULED_GAME &game, uint8_t at_position = SHORTSTOP)
    {
        batter.game_position = at_position;
        batter.prepare_game_lines(game);
        batter.set_game_position(at_position);
        batter.game_started = 1;
        batter.record_batting_appearance(game, true);
        batter.record_game_fielding(game, true);
    }

    PLAYER &batter = add_player(EAST_TEAM, SHORTSTOP);
    PLAYER &lefty = add_player(WEST_TEAM, 1, 2);
    PLAYER &righty = add_player(WEST_TEAM, 1, 1);
};

TEST_F(GameRecording, RegularSeasonCountsOneGameOnEachSplitAtItsFirstEvent)
{
    start_batter(batter, *regular_game);
    batter.game_opposing_pitcher = &lefty;
    batter.record_game_batting(single(), *regular_game);
    batter.record_game_batting(single(), *regular_game);
    batter.game_opposing_pitcher = &righty;
    batter.record_game_batting(single(), *regular_game);
    batter.game_opposing_pitcher = &lefty;
    batter.record_game_batting(single(), *regular_game);

    const BASIC_BATTING_STATS *overall = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 1);
    const BASIC_BATTING_STATS *vs_left = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 2);
    const BASIC_BATTING_STATS *vs_right = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 3);
    ASSERT_TRUE(overall && vs_left && vs_right);
    EXPECT_EQ(overall->g, 1);
    EXPECT_EQ(overall->gs, 1);
    EXPECT_EQ(overall->h, 4);
    EXPECT_EQ(overall->year, SEASON);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(vs_left->h, 3);
    EXPECT_EQ(vs_right->g, 1);
    EXPECT_EQ(vs_right->h, 1);
    ASSERT_EQ(batter.game_batting_lines.count(), 1);
    const BASIC_BATTING_STATS *game_line = batter.game_batting_lines.get(0);
    EXPECT_EQ(game_line->game_id, regular_game->game_id);
    EXPECT_EQ(game_line->g, 1);
    EXPECT_EQ(game_line->h, 4);
    EXPECT_EQ(game_line->position, SHORTSTOP);
    const BASIC_FIELDING_STATS *fielding = batter.find_season_fielding_line(LEAGUE_ID, 1, EAST_TEAM, SHORTSTOP);
    ASSERT_TRUE(fielding);
    EXPECT_EQ(fielding->g, 1);
    EXPECT_EQ(batter.played_flag, 1);
}

TEST_F(GameRecording, PlayoffsWriteSplit21AndOtherKindsOnlyGameLines)
{
    struct KIND_CASE {
        SCHEDULED_GAME *game;
        int split_21_lines;
        int season_lines;
    };
    for (const KIND_CASE &kind : {KIND_CASE{playoff_game, 1, 1}, KIND_CASE{spring_game, 0, 0},
                                  KIND_CASE{exhibition_game, 0, 0}, KIND_CASE{allstar_game, 0, 0}}) {
        SCOPED_TRACE(kind.game->game_type);
        PLAYER &hitter = add_player(EAST_TEAM, SHORTSTOP);
        PLAYER &pitcher = add_player(WEST_TEAM, 1, 2);
        start_batter(hitter, *kind.game);
        hitter.game_opposing_pitcher = &pitcher;
        hitter.record_game_batting(single(), *kind.game);
        pitcher.game_position = 1;
        pitcher.prepare_game_lines(*kind.game);
        pitcher.game_started = 1;
        pitcher.record_pitching_appearance(*kind.game, true);
        pitcher.record_game_pitching(strikeout(), *kind.game, false);
        EXPECT_EQ(hitter.batting_lines.count(), kind.season_lines);
        EXPECT_EQ(count_split(hitter.batting_lines, 21), kind.split_21_lines);
        EXPECT_EQ(pitcher.pitching_lines.count(), kind.season_lines);
        ASSERT_EQ(hitter.game_batting_lines.count(), 1);
        EXPECT_EQ(hitter.game_batting_lines.get(0)->h, 1);
        ASSERT_EQ(pitcher.game_pitching_lines.count(), 1);
        EXPECT_EQ(pitcher.game_pitching_lines.get(0)->k, 1);
        EXPECT_EQ(pitcher.game_pitching_lines.get(0)->gs, 1);
        if (kind.season_lines) {
            EXPECT_EQ(hitter.batting_lines.get(0)->g, 1);
            EXPECT_EQ(pitcher.pitching_lines.get(0)->g, 1);
            EXPECT_EQ(pitcher.pitching_lines.get(0)->ipf, 1);
        }
    }
}

} // namespace
