// team_texture_test.cpp - a team's kept jersey and cap pixels (ARGB words)
// become a face texture in R, G, B, A bytes; a kept picture that is not
// square, or none at all, gives none; caps follow their pattern file.
#include "faces/face/face_creation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "faces/face_system.h"
#include "faces/kit/fg_image.h"
#include "model/teams/team.h"
#include "platform/image.h"
#include "support/test_home.h"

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

// Every cap is painted from the face folder's one pattern, its decoding kept
// between caps: a pattern rewritten at once to the same size is what the
// next cap shows, and the first pattern again gives the first cap again.
class CapPatternTest : public TestHomeFixture {};

TEST_F(CapPatternTest, CapsFollowTheirPatternFile)
{
    const std::string faces_path = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("") + "/faces";
    std::filesystem::create_directories(faces_path + "/little_endian");
    FACE_SYSTEM faces;
    ASSERT_FALSE(faces.delete_face_system_object);
    auto write_pattern = [&](uint32_t colour) {
        IMAGE pattern(8, 8);
        pattern.fill(colour, true);
        ASSERT_TRUE(pattern.save_png_file(faces.folder, "baseball_cap_base.png"));
    };
    auto cap_of = [&](uint32_t colour) {
        write_pattern(colour);
        FG_IMAGE cap;
        EXPECT_TRUE(make_cap_overlay(&faces, nullptr, &cap));
        return cap.pixels;
    };
    const std::vector<uint8_t> red = cap_of(0xFFFF0000u);
    EXPECT_EQ(red, cap_of(0xFFFF0000u));
    const std::vector<uint8_t> blue = cap_of(0xFF0000FFu);
    EXPECT_NE(blue, red) << "the rewritten pattern is read again";
    EXPECT_EQ(cap_of(0xFFFF0000u), red);
}
