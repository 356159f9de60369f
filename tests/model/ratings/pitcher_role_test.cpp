// pitcher_role_test.cpp - a pitcher's role from his season: starts, saves
// or neither, and no games leaving it as it was.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/people/pitching_lines.h"
#include "model/ratings/stats_role.h"
#include "utilities/game_random.h"
#include "support/recording_league.h"

namespace {

class PitcherRole : public RecordingLeagueFixture {
protected:
    PLAYER &pitcher_with(int games, int starts, int saves)
    {
        PLAYER &player = add_player(EAST_TEAM, 1);
        player.league_id = LEAGUE_ID;
        player.role = 0;
        if (games == 0)
            return player;
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(SEASON);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = static_cast<uint8_t>(games);
        line->gs = static_cast<uint8_t>(starts);
        line->s = static_cast<uint8_t>(saves);
        player.pitching_lines.add(std::move(line));
        return player;
    }
};

TEST_F(PitcherRole, StartsThenSavesDecideTheRole)
{
    struct CASE {
        int games, starts, saves;
        uint8_t role;
    };
    const CASE cases[] = {
        {30, 16, 0, 11},   // more than half starts
        {30, 15, 10, 13},  // half is not more than half; 10 > 9 saves
        {30, 0, 9, 12},    // 9 is not more than 0.3 x 30
        {0, 0, 0, 0},      // no games: unchanged
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.games << " games, " << c.starts << " starts, " << c.saves << " saves");
        PLAYER &player = pitcher_with(c.games, c.starts, c.saves);
        player.update_role_from_stats();
        EXPECT_EQ(c.role, player.role);
    }
}

} // namespace

namespace {

// A speed from the attempt index: a table row adds a draw of its own (1..5
// below 2, 1..10 below 35), a formula row draws nothing, so the generator's
// sequence after it follows the row taken.
TEST(SpeedFromAttemptIndex, EachRowDrawsOnlyWhatItAdds)
{
    struct CASE {
        double index;
        int lowest, highest, draws;
    };
    const CASE cases[] = {{1, 6, 10, 1}, {4, 21, 30, 1}, {33, 156, 165, 1}, {37.5, 170, 170, 0}, {90, 228, 228, 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.index);
        set_game_random_seed(1901);
        const int speed = speed_from_attempt_index(c.index);
        EXPECT_GE(speed, c.lowest);
        EXPECT_LE(speed, c.highest);
        const int after = game_rand();
        set_game_random_seed(1901);
        for (int i = 0; i < c.draws; ++i)
            game_rand();
        EXPECT_EQ(after, game_rand());
    }
}

} // namespace
