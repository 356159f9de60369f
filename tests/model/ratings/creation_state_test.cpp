// creation_state_test.cpp - the creation context starts neutral and the
// generators make a two-way player for his second position.
#include "model/ratings/creation_state.h"

#include <gtest/gtest.h>

#include "model/people/player.h"

// Checks the defaults of the creation context and the choice of position for a two-way player. A
// neutral context multiplies by 1.0 and marks targets with NO_TARGET, so a generator that gets an
// untouched one changes nothing by it.
TEST(CreationState, ContextStartsNeutralWithoutTargets)
{
    const CREATION_CONTEXT context;
    for (double modifier : context.modifiers)
        EXPECT_EQ(modifier, 1.0);
    for (int i = 0; i < EQUIVALENCY_COUNT; ++i) {
        EXPECT_EQ(context.level_equivalencies[i], 1.0);
        EXPECT_EQ(context.reference_equivalencies[i], 1.0);
    }
    const BATTING_RATING_SET &batting = context.targets.batting;
    EXPECT_EQ(batting.contact, NO_TARGET);
    EXPECT_EQ(batting.hp, NO_TARGET);
    EXPECT_EQ(batting.babip, NO_TARGET);
    EXPECT_EQ(batting.power, NO_TARGET);
    const PITCHING_RATING_SET &pitching = context.targets.pitching;
    EXPECT_EQ(pitching.stuff, NO_TARGET);
    EXPECT_EQ(pitching.wild_pitch, NO_TARGET);
    EXPECT_EQ(context.reference_league, nullptr);
}

TEST(CreationState, TwoWayPlayerIsMadeForHisSecondPosition)
{
    PLAYER player;
    player.position = POSITION_PITCHER;
    // The position also depends on the global state, so it is cleared before the first check and
    // again at the end.
    creation_state = CREATION_STATE{};
    EXPECT_EQ(get_creation_position(player), POSITION_PITCHER);
    creation_state.creation_two_way = true;
    creation_state.creation_second_position = 6;
    // The player still has the pitcher's position; only the global flag and second position change
    // the answer.
    EXPECT_EQ(get_creation_position(player), 6);
    creation_state = CREATION_STATE{};
}
