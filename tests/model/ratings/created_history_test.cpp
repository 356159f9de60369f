// created_history_test.cpp - a prospect's amateur season: which lines he
// gets, starts of a high-school reliever, caught stealing at least 1.
#include "model/ratings/created_history.h"

#include <gtest/gtest.h>

#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "utilities/game_random.h"

namespace {

// Runs the amateur-history generator on prospects built here with fixed ratings and checks which
// stat lines come out. One loop makes a college pitcher, a high-school reliever and a shortstop
// per pass, since the generator draws at random and a single player would prove little. The
// two-way case follows, steered by the global creation_state, which is set before the fill and
// neutral at both ends of the test.
std::unique_ptr<PLAYER> make_prospect(int position, int role, bool college, int stamina)
{
    auto player = std::make_unique<PLAYER>();
    player->position = static_cast<uint8_t>(position);
    player->role = static_cast<uint8_t>(role);
    player->college = college;
    player->true_pitching_ratings.misc.stamina = static_cast<uint8_t>(stamina);
    player->true_pitching_ratings.talent = PITCHING_RATING_SET{110, 100, 100, 2, 5, 3};
    player->true_batting_ratings.talent = BATTING_RATING_SET{110, 90, 80, 100, 5, 110, 120};
    player->running_ratings.speed = 120;
    player->running_ratings.stealing = 100;
    return player;
}

} // namespace

TEST(CreatedHistory, LinesByPositionAndLevel)
{
    set_game_random_seed(42);
    // creation_state is global, so a two-way flag left by another test would give the hitters
    // below a pitching line.
    creation_state = CREATION_STATE{};
    for (int i = 0; i < 300; ++i) {
        auto college_pitcher = make_prospect(1, 11, true, 120);
        fill_created_player_history(college_pitcher.get());
        ASSERT_EQ(college_pitcher->pitching_lines.count(), 1);
        ASSERT_EQ(college_pitcher->batting_lines.count(), 0);
        const BASIC_PITCHING_STATS &line = *college_pitcher->pitching_lines.get(0);
        ASSERT_EQ(line.level_id, 9);
        ASSERT_EQ(line.split_id, 1);
        ASSERT_LE(line.ipf, 2);
        ASSERT_GE(college_pitcher->school_level, 1);
        ASSERT_LE(college_pitcher->school_level, 5);

        auto reliever = make_prospect(1, 12, false, 40);
        fill_created_player_history(reliever.get());
        const BASIC_PITCHING_STATS &relief = *reliever->pitching_lines.get(0);
        ASSERT_LE(relief.gs, 3);
        ASSERT_GE(relief.g, 13);
        ASSERT_LE(relief.g, 20);
        ASSERT_EQ(relief.level_id, 10);

        // Even passes make a college hitter and odd ones a high-school hitter, so both levels must
        // keep these bounds.
        auto hitter = make_prospect(6, 0, i % 2 == 0, 1);
        fill_created_player_history(hitter.get());
        ASSERT_EQ(hitter->pitching_lines.count(), 0);
        ASSERT_EQ(hitter->batting_lines.count(), 1);
        const BASIC_BATTING_STATS &batting = *hitter->batting_lines.get(0);
        ASSERT_GE(batting.cs, 1);
        ASSERT_GE(batting.ab, 50);
        ASSERT_LE(batting.h, batting.ab);
        // Integer division: 52 plate appearances must give 10 games.
        ASSERT_EQ(batting.g, batting.pa / 5);
    }
    auto two_way = make_prospect(6, 11, true, 60);
    creation_state.creation_two_way = true;
    // The second position matches the player's own 6, while role 11 marks him a pitcher too; he
    // must get both lines.
    creation_state.creation_second_position = 6;
    fill_created_player_history(two_way.get());
    EXPECT_EQ(two_way->pitching_lines.count(), 1);
    EXPECT_EQ(two_way->batting_lines.count(), 1);
    creation_state = CREATION_STATE{};
}
