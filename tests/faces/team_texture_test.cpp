// team_texture_test.cpp - a team's kept jersey and cap pixels (ARGB words)
// become a face texture in R, G, B, A bytes; a kept picture that is not
// square, or none at all, gives none; caps follow their pattern file, and a
// team's cap kept without a face is the cap its faces wear.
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

// A team's uniform rebuilt without a face keeps the same cap a face's kit
// picture is painted with: the face's next cap is converted from it.
TEST_F(CapPatternTest, CapKeptWithoutKitPictureIsTheFacesCap)
{
    const std::string faces_path = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("") + "/faces";
    std::filesystem::create_directories(faces_path + "/little_endian");
    FACE_SYSTEM faces;
    ASSERT_FALSE(faces.delete_face_system_object);
    // Each channel of the pattern picks one of the filter's colours.
    IMAGE pattern(8, 8);
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x)
            pattern.set_pixel(x, y, 0xFF000000u | static_cast<uint32_t>(x * 32) << 16 | static_cast<uint32_t>(y * 32) << 8
                                        | static_cast<uint32_t>((x + y) * 16));
    ASSERT_TRUE(pattern.save_png_file(faces.folder, "baseball_cap_base.png"));
    auto coloured = [](TEAM *team) {
        team->ballcaps_main_color_id = 0xFF2050A0u;
        team->ballcaps_visor_color_id = 0xFFC03010u;
    };
    TEAM with_face, without_face;
    coloured(&with_face);
    coloured(&without_face);
    FG_IMAGE cap;
    ASSERT_TRUE(make_cap_overlay(&faces, &with_face, &cap));
    ASSERT_TRUE(make_cap_overlay(&faces, &without_face, nullptr));
    ASSERT_TRUE(without_face.uniform_picture);
    EXPECT_EQ(without_face.uniform_picture->mask_pixels, with_face.uniform_picture->mask_pixels);
    FG_IMAGE kept;
    ASSERT_TRUE(get_team_cap_texture(&without_face, &kept));
    EXPECT_EQ(kept.pixels, cap.pixels);
    FG_IMAGE plain;
    ASSERT_TRUE(make_cap_overlay(&faces, nullptr, &plain));
    EXPECT_NE(plain.pixels, cap.pixels) << "the team's colours are painted";
}
