// fatigue_level_test.cpp - a pitcher tires by his pitches against his
// allowance; small allowances are judged by pitch counts.
#include "engine/model/fatigue_level.h"

#include <gtest/gtest.h>

#include "support/engine_league.h"
#include "engine/game.h"

namespace {

// Gives one pitcher a limit and a pitch count and reads back the level from pitcher_is_tired. Each
// level_at call builds a new GAME but writes to the same database player, so it sets both numbers
// every time.
class FatigueLevel : public EngineLeagueFixture {
protected:
    int level_at(int limit, int pitches)
    {
        GAME_OPTIONS options;
        GAME made(game, &options);
        PLAYER *pitcher = database.get_player(1);
        made.pitcher = pitcher;
        pitcher->game_block.pitch_limit_today = static_cast<int16_t>(limit);
        pitcher->game_block.pitches_today = static_cast<int16_t>(pitches);
        return pitcher_is_tired(&made);
    }
};

TEST_F(FatigueLevel, LevelsByPitchesAgainstTheAllowance)
{
    struct CASE {
        int limit;
        int pitches;
        int level;
    };
    // Neighbouring counts pin each step: with a limit of 100 the level rises at 85, 100, 110, 115,
    // 120 and 135. With 20 it goes from 3 straight to 6 at 31.
    const CASE cases[] = {
        {100, 84, 0},  {100, 85, 1},  {100, 99, 1},  {100, 100, 2}, {100, 109, 2}, {100, 110, 3},
        {100, 114, 3}, {100, 115, 4}, {100, 119, 4}, {100, 120, 5}, {100, 134, 5}, {100, 135, 6},
        {20, 25, 2},   {20, 26, 3},   {20, 30, 3},   {20, 31, 6},   {0, 500, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitches << " of " << c.limit);
        EXPECT_EQ(level_at(c.limit, c.pitches), c.level);
    }
}

}   // namespace
