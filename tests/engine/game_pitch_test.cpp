// game_pitch_test.cpp - the game's store of pitches: a pitch handed out
// stays where it is while the store grows, and each comes out fresh.
#include "engine/game_pitch.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Three plate appearances, the longest past two of the store's blocks: every
// pitch of one is a place of its own that keeps what was written to it, and
// a place used again after a reset comes back with the constructor's values.
TEST(GamePitchStore, PitchesKeepTheirPlacesAndComeOutFresh)
{
    GAME_PITCH_STORE store;
    const GAME_PITCH fresh;
    for (const int pitches : {40, 3, 17}) {
        std::vector<GAME_PITCH *> handed;
        for (int i = 0; i < pitches; ++i) {
            GAME_PITCH *pitch = store.acquire();
            ASSERT_NE(pitch, nullptr);
            EXPECT_EQ(pitch->pitch_type, fresh.pitch_type) << i;
            EXPECT_EQ(pitch->location_x_cell, fresh.location_x_cell) << i;
            EXPECT_EQ(pitch->location_y_cell, fresh.location_y_cell) << i;
            EXPECT_EQ(pitch->location_x, 0) << i;
            EXPECT_EQ(pitch->speed, 0) << i;
            EXPECT_EQ(pitch->result, PR_BALL) << i;
            pitch->speed = static_cast<uint8_t>(i + 1);
            pitch->location_x = 1000 + i;
            pitch->result = PR_IN_PLAY;
            handed.push_back(pitch);
        }
        EXPECT_EQ(store.count_in_use(), pitches);
        EXPECT_EQ(std::set<GAME_PITCH *>(handed.begin(), handed.end()).size(), handed.size());
        for (int i = 0; i < pitches; ++i) {
            EXPECT_EQ(handed[i]->speed, i + 1) << i;
            EXPECT_EQ(handed[i]->location_x, 1000 + i) << i;
        }
        store.reset();
    }
}

}   // namespace
