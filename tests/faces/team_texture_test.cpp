// team_texture_test.cpp - a team's kept jersey and cap pixels (ARGB words)
// become a face texture in R, G, B, A bytes; a kept picture that is not
// square, or none at all, gives none.
#include "faces/face/face_creation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "faces/kit/fg_image.h"
#include "model/teams/team.h"

TEST(TeamTexture, KeptPixelsBecomeRgbaBytes)
{
    TEAM team;
    FG_IMAGE texture;
    EXPECT_FALSE(get_team_jersey_texture(&team, &texture));   // nothing kept yet
    EXPECT_FALSE(get_team_cap_texture(&team, &texture));

    team.uniform_picture = std::make_unique<TEAM_FACE_PICTURE>();
    // Every byte differs, so a swapped or shifted channel shows.
    team.uniform_picture->pixels = {0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u};
    team.uniform_picture->mask_pixels = {0x80FF0001u};
    ASSERT_TRUE(get_team_jersey_texture(&team, &texture));
    EXPECT_EQ(texture.width, 2);
    EXPECT_EQ(texture.height, 2);
    EXPECT_EQ(texture.pixels, (std::vector<uint8_t>{0x22, 0x33, 0x44, 0x11, 0x66, 0x77, 0x88, 0x55, 0xAA, 0xBB,
                                                    0xCC, 0x99, 0xEE, 0xFF, 0x00, 0xDD}));
    ASSERT_TRUE(get_team_cap_texture(&team, &texture));
    EXPECT_EQ(texture.width, 1);
    EXPECT_EQ(texture.pixels, (std::vector<uint8_t>{0xFF, 0x00, 0x01, 0x80}));

    team.uniform_picture->pixels.pop_back();   // three pixels: no square
    EXPECT_FALSE(get_team_jersey_texture(&team, &texture));
    team.uniform_picture->mask_pixels.clear();
    EXPECT_FALSE(get_team_cap_texture(&team, &texture));
}
