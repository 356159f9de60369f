// face_pictures_test.cpp - persons' face pictures made from the shipped kit
// and written as PNG files: varied faces in their team's colours, the crop
// and clothing rules, the failed write, and the person picture lookups.
#include "faces/render/make_photo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "faces/face/face_creation.h"
#include "faces/face_startup.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/faces_links.h"
#include "faces/opengl/offscreen_gl.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/face_render.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/file_fault_seam.h"
#include "support/face_frame.h"
#include "support/headless_platform.h"
#include "support/shipped_face_kit.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/game_message_boxes.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

class FacePicturesTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        install_headless_platform();
        reset_app_state();
        install_game_message_boxes();
        custom = start_shipped_face_system();
        set_game_random_seed(2027);
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        database.initialized = 1;
        for (const char *name : {"person_pictures", "profile_pictures", "photos", "jerseys", "ballcaps"}) {
            fs::create_directories(custom + "/league/" + name);
            auto folder = std::make_unique<FOLDER>();
            ASSERT_TRUE(folder->set_from_existing_path((custom + "/league/" + name).c_str()));
            std::string key = name;
            (key == "person_pictures"    ? database.person_pictures_folder
             : key == "profile_pictures" ? database.profile_pictures_folder
             : key == "photos"           ? database.photos_folder
             : key == "jerseys"          ? database.jerseys_folder
                                         : database.ballcaps_folder) = std::move(folder);
        }
        auto manager = std::make_unique<HUMAN_MANAGER>();
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
        // Two teams of clearly different colours, and names, so that each
        // has its own jersey file.
        const struct {
            const char *name, *abbreviation, *nickname;
            uint32_t colour;
        } teams[] = {{"Redford", "RF", "Foxes", 0xFFB01020u}, {"Blueport", "BP", "Jays", 0xFF1040A0u}};
        for (const auto &made : teams) {
            auto team = std::make_unique<TEAM>(made.name, made.abbreviation, made.nickname);
            team->background_color_id = made.colour;
            team->text_color_id = 0xFFF0F0F0u;
            team->third_color_id = 0xFF202020u;
            database.add_team(std::move(team));
        }
        app_state.database = &database;
    }
    void TearDown() override
    {
        database.initialized = 0;   // nothing of it is saved
        app_state.database = nullptr;
        stop_face_system();
        reset_app_state();
    }
    bool has_faces() const { return face_system != nullptr; }

    // The part's levels are the ones built from this texture, and current.
    static void expect_levels_of(const FACE_MODEL_PART &part, const FG_IMAGE &texture)
    {
        FACE_MODEL_PART made;
        made.texture = texture;
        build_mip_levels(&made);
        EXPECT_TRUE(part.mip_levels_current);
        ASSERT_EQ(part.mip_levels.size(), made.mip_levels.size());
        for (size_t level = 0; level < made.mip_levels.size(); ++level) {
            const FG_IMAGE &have = mip_level(part, level), &want = mip_level(made, level);
            EXPECT_TRUE(have.width == want.width && have.height == want.height && have.pixels == want.pixels)
                << "level " << level;
        }
    }

    PLAYER *add_player(int age, int facial_type, int team_id, int16_t beard, const char *last_name)
    {
        auto player = std::make_unique<PLAYER>();
        auto name = std::make_unique<PERSON_NAME>();
        name->set_text(last_name);
        player->set_last_name_entry(name.get());
        names.push_back(std::move(name));
        player->age = static_cast<int16_t>(age);
        player->facial_type = facial_type;
        player->team_id = team_id;
        player->weight = 190;
        player->height = 185;
        player->personality_loyalty = 120;
        player->face = std::make_unique<PERSON_FACE>();
        player->face->beard_style = beard;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        added->face->owner_id = added->player_id;
        added->face.reset();
        added->picture_state = 0;
        beards[added] = beard;
        return added;
    }
    static void read_picture(const FOLDER &folder, const std::string &name, IMAGE *picture)
    {
        EXPECT_TRUE(picture->load_file(folder, name.c_str())) << name;
    }

    DATABASE database{"Faces.lg"};
    std::string custom;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::map<PLAYER *, int16_t> beards;
};

// The mean colour of a block of the picture.
uint32_t mean_colour(const IMAGE &picture, int left, int top, int width, int height)
{
    uint64_t sum[3] = {};
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const uint32_t p = picture.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
            sum[0] += p >> 16 & 0xFF;
            sum[1] += p >> 8 & 0xFF;
            sum[2] += p & 0xFF;
        }
    const uint64_t n = static_cast<uint64_t>(width) * height;
    return static_cast<uint32_t>(sum[0] / n) << 16 | static_cast<uint32_t>(sum[1] / n) << 8
         | static_cast<uint32_t>(sum[2] / n);
}

// Where a picture without background holds the person: the first row with
// a drawn pixel, the drawn width a fifth of the way down and in the last row.
struct RUN_OF_FACE {
    int top = -1, head_width = 0, bottom_width = 0;
};
RUN_OF_FACE face_rows_and_width(const IMAGE &picture)
{
    auto drawn = [&picture](int x, int y) {
        return (picture.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) >> 24) > 128;
    };
    auto width_of_row = [&](int y) {
        int count = 0;
        for (int x = 0; x < picture.width; ++x)
            count += drawn(x, y) ? 1 : 0;
        return count;
    };
    RUN_OF_FACE run;
    for (int y = 0; y < picture.height && run.top < 0; ++y)
        if (width_of_row(y) > 0)
            run.top = y;
    run.head_width = width_of_row(picture.height * 2 / 5);
    run.bottom_width = width_of_row(picture.height - 1);
    return run;
}

int channel_distance(uint32_t a, uint32_t b)
{
    int total = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        total += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    return total;
}

} // namespace

TEST(FaceCrop, BlocksOfTheFrameByZoom)
{
    struct CASE {
        int zoom;
        bool profile;
        int width, height;
        FACE_CROP expected;
    } cases[] = {
        {1, false, 90, 135, {194, 291, 83, 149}},
        {0, false, 90, 135, {144, 216, 108, 224}},
        {2, false, 90, 135, {244, 366, 58, 74}},
        {1, true, 170, 154, {310, 280, 25, 180}},
        {0, true, 170, 154, {200, 181, 80, 249}},
        {2, true, 170, 154, {360, 326, 0, 114}},
    };
    for (const CASE &c : cases) {
        const FACE_CROP crop = face_crop(c.zoom, c.profile, c.width, c.height);
        EXPECT_EQ(crop.width, c.expected.width) << c.zoom << c.profile;
        EXPECT_EQ(crop.height, c.expected.height) << c.zoom << c.profile;
        EXPECT_EQ(crop.left, c.expected.left) << c.zoom << c.profile;
        EXPECT_EQ(crop.bottom, c.expected.bottom) << c.zoom << c.profile;
    }
}

// The drawn block holds every crop export_image may read for the same
// zoom, size and kind of picture, zoom 3's drawn crops included, and is
// made of whole 4 x 4 blocks inside the frame.
TEST(FaceCrop, DrawnBoundsHoldEveryCropTheZoomCanRead)
{
    struct CASE {
        int zoom;
        bool profile;
        int width, height;
    } cases[] = {{1, false, 90, 135}, {0, false, 90, 135}, {2, false, 90, 135}, {3, false, 90, 135},
                 {3, false, 150, 100}, {5, false, 90, 135}, {1, true, 170, 154}, {3, true, 170, 154},
                 {2, true, 100, 400}};
    set_game_random_seed(11);
    for (const CASE &c : cases) {
        const FACE_CROP bounds = face_crop_bounds(c.zoom, c.profile, c.width, c.height);
        EXPECT_EQ(bounds.left % 4, 0);
        EXPECT_EQ(bounds.bottom % 4, 0);
        EXPECT_TRUE(bounds.width % 4 == 0 || bounds.left + bounds.width == FACE_FRAME_WIDTH);
        EXPECT_TRUE(bounds.height % 4 == 0 || bounds.bottom + bounds.height == FACE_FRAME_HEIGHT);
        EXPECT_GE(bounds.left, 0);
        EXPECT_GE(bounds.bottom, 0);
        EXPECT_LE(bounds.left + bounds.width, FACE_FRAME_WIDTH);
        EXPECT_LE(bounds.bottom + bounds.height, FACE_FRAME_HEIGHT);
        for (int n = 0; n < 30; ++n) {
            // The part of the crop inside the frame: the rest reads nothing drawn.
            const FACE_CROP crop = face_crop(c.zoom, c.profile, c.width, c.height);
            const int right = std::min(crop.left + crop.width, FACE_FRAME_WIDTH);
            const int top = std::min(crop.bottom + crop.height, FACE_FRAME_HEIGHT);
            EXPECT_LE(bounds.left, std::max(crop.left, 0)) << c.zoom << c.profile << c.width;
            EXPECT_LE(bounds.bottom, std::max(crop.bottom, 0)) << c.zoom << c.profile << c.width;
            EXPECT_GE(bounds.left + bounds.width, right) << c.zoom << c.profile << c.width;
            EXPECT_GE(bounds.bottom + bounds.height, top) << c.zoom << c.profile << c.width;
        }
    }
    // One zoom's block is that crop's own, not every zoom's.
    EXPECT_LT(face_crop_bounds(0, false, 90, 135).width, face_crop_bounds(3, false, 90, 135).width);
}

// The face over the picture by its alpha: 0 leaves the pixel under, below
// 220 the colours mix and the alpha under stays, 220 takes the face's pixel,
// above it the face's made opaque. Each rule in blocks of four pixels and in
// a row's last few, a block the face leaves whole and one it covers whole.
TEST(FaceBlend, EachAlphaRuleInBlocksAndInTheRowsEnd)
{
    struct CASE {
        uint32_t face, under, blended;
    } cases[] = {
        {0x00C86432u, 0x80326496u, 0x80326496u}, {0x80C86432u, 0x80326496u, 0x807C6363u},
        {0x01FFFFFFu, 0x40000000u, 0x40000000u}, {0xDBFF00FFu, 0xFF00FF00u, 0xFFDA23DAu},
        {0xDC123456u, 0x80FFFFFFu, 0xDC123456u}, {0xDD123456u, 0x00000000u, 0xFF123456u},
        {0xFF010203u, 0x80FFFFFFu, 0xFF010203u},
    };
    const CASE untouched{0x00FFFFFFu, 0x12345678u, 0x12345678u};
    const std::vector<std::vector<CASE>> rows = {
        {cases[0], cases[1], cases[2], cases[3], untouched, untouched, untouched, untouched, cases[4], cases[5],
         cases[6]},
        {cases[4], cases[5], cases[6], cases[1], untouched, untouched, untouched, untouched, cases[0], cases[2],
         cases[3]},
        // A block all above the opaque alpha, then one all at it.
        {cases[5], cases[6], cases[6], cases[5], cases[4], cases[4], cases[4], cases[4], cases[1], cases[5],
         cases[0]},
    };
    IMAGE face(11, 3), composed(11, 3);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 11; ++x) {
            face.set_pixel(x, y, rows[y][x].face);
            *composed.pixel_address(x, y) = rows[y][x].under;
        }
    blend_face_over_background(face, &composed);
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < 11; ++x)
            EXPECT_EQ(*composed.pixel_address(x, y), rows[y][x].blended) << x << "," << y;
}

TEST(FaceMorphs, ExpressionAndGazeWeights)
{
    for (int expression : {0, 6, -1}) {
        const FACE_MORPH_WEIGHTS weights = draw_expression_weights(expression, 40, false);
        for (float weight : weights.expression)
            EXPECT_EQ(weight, 0.0f) << expression;
        EXPECT_FLOAT_EQ(weights.ears_out, 0.4f);
    }
    EXPECT_EQ(draw_expression_weights(4, 40, true).ears_out, 0.0f);
    EXPECT_FLOAT_EQ(draw_expression_weights(2, 0, false).expression[0], 0.05f);
    float weight = 0;
    EXPECT_EQ(gaze_morph(0.005f, &weight), 2);
    EXPECT_FLOAT_EQ(weight, 0.0325f);
    EXPECT_EQ(gaze_morph(-0.3f, &weight), 1);
    EXPECT_FLOAT_EQ(weight, 0.78f);
    EXPECT_EQ(gaze_morph(0.0f, &weight), -1);
}

TEST_F(FacePicturesTest, PersonsOfDifferentLooksGetDifferentPicturesInTheirTeamsColours)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    struct LOOKS {
        int age, facial_type, team;
        int16_t beard;
        int colour_mode;
    } looks[] = {
        {21, 1, 1, 0, 0}, {24, 2, 2, 0, 0}, {38, 3, 1, 2, 0}, {45, 4, 2, 4, 0}, {58, 5, 1, 0, 0},
        {67, 0, 2, 1, 0}, {29, 2, 1, 3, 0}, {33, 1, 2, 0, 0}, {52, 4, 1, 5, 0}, {19, 3, 2, 0, 0},
        {41, 1, 1, 0, 2}, {36, 2, 2, 0, 1},
    };
    IMAGE sheet(static_cast<int16_t>(12 * 90), static_cast<int16_t>(135 + 154));
    sheet.fill(0xFFFFFFFFu, true);
    std::vector<uint32_t> face_colours;
    int column = 0;
    for (const LOOKS &l : looks) {
        PLAYER *player = add_player(l.age, l.facial_type, l.team, l.beard, "Doe");
        database.world->facegen_color_mode = l.colour_mode;
        const std::string name = make_player_mood_photo(player, l.colour_mode, nullptr, nullptr);
        ASSERT_EQ(name, "player_" + std::to_string(player->player_id) + ".png");
        EXPECT_EQ(player->picture_state, 2);
        EXPECT_EQ(player->picture_type, 1);
        ASSERT_TRUE(player->face);
        EXPECT_FALSE(player->face->face_data.empty());
        EXPECT_EQ(player->face->person_picture_age, l.age);
        IMAGE picture;
        read_picture(*database.person_pictures_folder, name, &picture);
        ASSERT_EQ(picture.width, 90);
        ASSERT_EQ(picture.height, 135);
        sheet.blit(static_cast<int16_t>(column * 90), 0, &picture, 0, 0, 90, 135, BLIT_COPY);
        // Framed as a portrait: the whole cap with a margin above it, the
        // head narrower than the picture, the shoulders at its bottom.
        const RUN_OF_FACE run = face_rows_and_width(picture);
        EXPECT_GE(run.top, 3) << "the cap's top is cut, picture " << column;
        EXPECT_LE(run.top, 25) << column;
        EXPECT_LT(run.head_width, 80) << column;
        EXPECT_EQ(run.bottom_width, 90) << column;
        PHOTO_REQUEST profile;
        profile.person = player;
        profile.colour_mode = l.colour_mode;
        profile.folder = database.profile_pictures_folder.get();
        profile.width = PROFILE_PICTURE_WIDTH;
        profile.height = PROFILE_PICTURE_HEIGHT;
        profile.profile = true;
        profile.background_mode = 1;
        const std::string profile_name = make_photo(face_system.get(), profile);
        ASSERT_EQ(profile_name, name);
        IMAGE side;
        read_picture(*database.profile_pictures_folder, profile_name, &side);
        ASSERT_EQ(side.width, 170);
        side.scale(90, 82);
        sheet.blit(static_cast<int16_t>(column * 90), 140, &side, 0, 0, 90, 82, BLIT_COPY);
        if (l.colour_mode == 0)
            face_colours.push_back(mean_colour(picture, 30, 40, 30, 40));
        ++column;
    }
    if (const char *out = std::getenv("KVRN_FACE_SHEET")) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_existing_path(out));
        sheet.save_png_file(folder, "face_sheet.png");
    }
    // The sheet was looked at and kept: a fresh one matches it closely
    // (drivers may round a little differently). KVRN_FACE_SHEET=folder
    // writes a new one to look at.
    FOLDER data;
    ASSERT_TRUE(data.set_from_existing_path((std::string(KVRN_TEST_DATA_DIR) + "/faces/data").c_str()));
    IMAGE reference;
    ASSERT_TRUE(reference.load_file(data, "face_sheet_reference.png"));
    ASSERT_EQ(reference.width, sheet.width);
    ASSERT_EQ(reference.height, sheet.height);
    int64_t difference = 0;
    for (int16_t y = 0; y < sheet.height; ++y)
        for (int16_t x = 0; x < sheet.width; ++x)
            difference += channel_distance(sheet.get_pixel(x, y), reference.get_pixel(x, y));
    EXPECT_LT(static_cast<double>(difference) / (sheet.width * sheet.height * 3.0), 4.0);
    // The faces differ: light and dark groups do not look alike.
    int differing = 0;
    for (size_t i = 0; i + 1 < face_colours.size(); ++i)
        differing += channel_distance(face_colours[i], face_colours[i + 1]) > 20;
    EXPECT_GE(differing, 4);
}

TEST_F(FacePicturesTest, ClothingByStaffPositionAndAManagerWithoutAge)
{
    auto coach = std::make_unique<COACH>();
    coach->person_type = PERSON_TYPE_COACH;
    coach->position = 6;
    EXPECT_EQ(face_clothing(coach.get()), 2);
    coach->position = COACH_PITCHING_COACH;
    EXPECT_EQ(face_clothing(coach.get()), 1);
    HUMAN_MANAGER *manager = database.get_human_manager(1);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(face_clothing(manager), 2);
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    manager->age = 0;
    const std::string name = make_photo(face_system.get(), PHOTO_REQUEST{.person = manager});
    EXPECT_EQ(name, "manager_1.png");
    EXPECT_GE(manager->age, 50);
    EXPECT_LE(manager->age, 61);
    EXPECT_GE(2031 - manager->date_of_birth.year, 51);
    EXPECT_LE(2031 - manager->date_of_birth.year, 60);
}

TEST_F(FacePicturesTest, FileNamesFacesOffAndAFailedWrite)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    PLAYER *player = add_player(27, 1, 1, 0, "Roe");
    PHOTO_REQUEST request{.person = player, .file_name = "Picture.JPG"};
    EXPECT_EQ(make_photo(face_system.get(), request), "Picture.png");
    EXPECT_TRUE(database.person_pictures_folder->file_exists("Picture.png"));

    // Faces may not be made without the user's manager: nothing changes.
    PLAYER *other = add_player(30, 2, 2, 0, "Poe");
    database.active_human_manager = nullptr;
    EXPECT_EQ(make_photo(face_system.get(), PHOTO_REQUEST{.person = other}), "");
    EXPECT_EQ(other->picture_state, 0);
    EXPECT_FALSE(other->face);
    database.active_human_manager = database.get_human_manager(1);

    // The PNG write fails: no name, and the person still has no picture.
    {
        fail_file_call(1, true, ENOSPC);
        const std::string name = make_photo(face_system.get(), PHOTO_REQUEST{.person = other});
        disarm_file_fault_seam();
        EXPECT_EQ(name, "");
    }
    EXPECT_EQ(other->picture_state, 0);
    EXPECT_EQ(other->picture_type, 0);
    EXPECT_FALSE(database.person_pictures_folder->file_exists(other->get_picture_file_name(true).c_str()));
}

// A card draws its face from the picture handed back: it must be the very
// picture the file holds (a PNG round trip that changed a pixel, or a colour
// pass left out, would show here), and no file is written. Each export is
// taken from the same drawn frame; the handed one comes after one over a red
// background of the same size, which must not show through.
TEST_F(FacePicturesTest, ATemporaryPictureHandedBackIsTheOneItsFileHolds)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    PLAYER *player = add_player(31, 2, 1, 0, "Moe");
    ASSERT_FALSE(make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty());
    const FOLDER &folder = *database.person_pictures_folder;
    IMAGE red(40, 60);
    red.fill(0xFFFF0000u, true);
    // The narrow crop at 144 wide is the picture's own size: nothing is
    // scaled after the face is laid over the last picture's block.
    struct CASE {
        int32_t colour_mode, zoom, width, height;
    } cases[] = {{0, 1, 90, 135}, {2, 1, 120, 160}, {1, 2, 60, 90}, {0, 0, 144, 216}, {2, 0, 144, 200}};
    for (const CASE &c : cases) {
        app_state.config.set_for_run("face_zoom", c.zoom);
        PHOTO_REQUEST request{.person = player, .colour_mode = c.colour_mode, .age = 33, .team_id = 2,
                              .folder = &folder, .file_name = "temp", .width = c.width, .height = c.height,
                              .temporary = true, .background_mode = 1};
        ASSERT_EQ(make_photo(face_system.get(), request), "temp.png");
        IMAGE from_file;
        read_picture(folder, "temp.png", &from_file);
        folder.delete_file("temp.png");

        IMAGE over_red;
        ASSERT_TRUE(export_image(face_system.get(), &folder, "temp", &red, c.width, c.height, false, &over_red));
        EXPECT_NE(over_red.get_pixel(0, 0), from_file.get_pixel(0, 0));
        IMAGE handed;
        ASSERT_TRUE(export_image(face_system.get(), &folder, "temp", nullptr, c.width, c.height, false, &handed));
        EXPECT_FALSE(folder.file_exists("temp.png"));
        ASSERT_EQ(handed.width, c.width);
        ASSERT_EQ(handed.height, c.height);
        ASSERT_EQ(from_file.width, handed.width);
        int differing = 0;
        for (int y = 0; y < handed.height; ++y)
            for (int x = 0; x < handed.width; ++x)
                differing += handed.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y))
                             != from_file.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
        EXPECT_EQ(differing, 0) << "colour mode " << c.colour_mode << ", zoom " << c.zoom;
    }
}

// What the pictures keep between pictures is let go (a headless year's day
// end): the same request drawn again gives the same pixels, the bearded
// face and its team's uniform made again from nothing kept.
TEST_F(FacePicturesTest, PicturesAfterTheirMemoryIsLetGoAreTheSame)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    PLAYER *player = add_player(44, 3, 1, 2, "Roe");
    auto draw = [&](bool let_go, IMAGE *picture) {
        if (let_go)
            release_face_picture_memory(face_system.get());
        set_game_random_seed(77);
        PHOTO_REQUEST request{.person = player, .age = 44, .team_id = 1, .folder = database.person_pictures_folder.get(),
                              .file_name = "temp", .width = 90, .height = 135, .temporary = true,
                              .background_mode = 2, .picture = picture};
        EXPECT_EQ(make_photo(face_system.get(), request), "temp.png");
    };
    // The first pictures give the player his face and fill what is kept;
    // the last two are drawn alike, the second after the memory is let go.
    IMAGE warm_up, second, kept, made_again;
    draw(false, &warm_up);
    draw(false, &second);
    draw(false, &kept);
    draw(true, &made_again);
    ASSERT_TRUE(kept.has_pixels());
    ASSERT_EQ(made_again.width, kept.width);
    ASSERT_EQ(made_again.height, kept.height);
    int differing = 0;
    for (int16_t y = 0; y < kept.height; ++y)
        for (int16_t x = 0; x < kept.width; ++x)
            differing += made_again.get_pixel(x, y) != kept.get_pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(FacePicturesTest, PictureLookupsByNameStemAndFileName)
{
    PLAYER *player = add_player(27, 1, 1, 0, "Smith");
    player->historical_id.set("smithjo01");
    const FOLDER &photos = *database.photos_folder;
    IMAGE photo(20, 30);
    photo.fill(0xFF336699u, true);
    ASSERT_TRUE(photo.save_jpeg_file(photos, "smithjo01.jpg", 90, false));
    EXPECT_EQ(find_person_picture_path(player, photos, player), "smithjo01.jpg");
    EXPECT_EQ(find_person_picture_path(player, photos, player, ".fg"), "");

    // A person named to climb out of the folder finds nothing there.
    PLAYER *climber = add_player(27, 1, 1, 0, "../x");
    ASSERT_TRUE(photo.save_png_file(*database.person_pictures_folder, "x.png"));
    EXPECT_EQ(find_person_picture_path(nullptr, photos, climber), "");

    // The photo is imported as the standard picture.
    database.world->player_pictures_for = 0;
    stop_face_system();
    update_person_picture(player);
    EXPECT_EQ(player->picture_state, 2);
    EXPECT_EQ(player->picture_type, 3);
    EXPECT_TRUE(database.person_pictures_folder->file_exists(player->get_picture_file_name(true).c_str()));

    // Without the face system and without files: no picture, state 1.
    PLAYER *plain = add_player(27, 1, 1, 0, "Nobody");
    update_person_picture(plain);
    EXPECT_EQ(plain->picture_state, 1);
    EXPECT_EQ(get_default_picture_file_name(plain, false), "default_player_photo.png");
    EXPECT_EQ(get_default_picture_file_name(plain, true), "default_profile_picture.png");
    EXPECT_EQ(get_default_picture_file_name(player, false), player->get_picture_file_name(true).c_str());

    IMAGE loaded;
    EXPECT_TRUE(get_person_from_picture_file_name(0, player->get_picture_file_name(true).c_str(), &loaded, 0));
    EXPECT_EQ(loaded.width, 20);
    EXPECT_FALSE(get_person_from_picture_file_name(0, "coach_.png", &loaded, 0));
    EXPECT_FALSE(get_person_from_picture_file_name(0, "player_", &loaded, 0));
    EXPECT_FALSE(get_person_from_picture_file_name(0, "coach_12.png", &loaded, 0));   // no coach 12
}

TEST_F(FacePicturesTest, StoredFaceAgesOverlaysAndTheDefaultCap)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    PLAYER *player = add_player(30, 1, 1, 0, "Age");
    ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = player}).empty());
    ASSERT_EQ(player->face->face_aux_1, 30);
    const auto age_after = [&](int age) {
        faces->reset_face_values();
        faces->person = player;
        faces->age = static_cast<int16_t>(age);
        EXPECT_TRUE(create_face(faces, 30));
        return faces->model->control_value(KIT_CONTROL_KIND::AGE, KIT_SELECTOR::SHAPE, 0);
    };
    const float stored = age_after(30);
    EXPECT_FLOAT_EQ(age_after(31), stored);   // within a year: the stored face
    EXPECT_NEAR(age_after(32), 32.0f, 0.01f);

    // No person or no face data: false.
    faces->person = nullptr;
    EXPECT_FALSE(create_face(faces, 30));
    PLAYER *faceless = add_player(30, 1, 1, 0, "None");
    faces->person = faceless;
    EXPECT_FALSE(create_face(faces, 30));

    // A hair picture of the wrong size leaves the texture without hair.
    FG_IMAGE texture;
    ASSERT_TRUE(texture.resize(512, 512));
    std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t{100});
    const FG_IMAGE untouched = texture;
    faces->hair_colour = 1;
    faces->hair_style = static_cast<int16_t>(hair_styles[1][0]->id);
    EXPECT_TRUE(apply_hair_overlay(&texture, faces));
    EXPECT_NE(texture.pixels, untouched.pixels);
    texture = untouched;
    FG_IMAGE narrow = *hair_styles[1][0]->picture.decoded();
    narrow.resize(511, 512);
    hair_styles[1][0]->picture = FACE_STYLE_PICTURE(std::move(narrow));
    EXPECT_FALSE(apply_hair_overlay(&texture, faces));
    EXPECT_EQ(texture.pixels, untouched.pixels);
    faces->hair_style = 0;
    EXPECT_TRUE(apply_hair_overlay(&texture, faces));   // no hair: nothing to do

    // The cap without a team: "#222222" crown, black visor.
    FG_IMAGE cap;
    ASSERT_TRUE(make_cap_overlay(faces, nullptr, &cap));
    const auto rgb = [&](int x, int y) {
        const uint8_t *p = cap.pixel(x, y);
        return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    };
    EXPECT_LE(channel_distance(rgb(90, 300), 0x222222), 12);   // crown, between two seams
    EXPECT_LE(channel_distance(rgb(380, 250), 0x000000), 12);   // visor
}

TEST_F(FacePicturesTest, TheModelsPictureLookupIsTheRealOne)
{
    // What an old league's picture conversion asks: ".png" before ".jpg".
    const FACES_LINK kept_faces = faces_link;
    const FACES_PICTURE_LINK kept_pictures = faces_picture_link;
    const FACES_COACH_LINK kept_coach = faces_coach_link;
    auto *const kept_rebuild = rebuild_team_uniform_texture;
    install_faces_links();
    PLAYER *png_player = add_player(27, 1, 1, 0, "Both");
    PLAYER *jpg_player = add_player(27, 1, 1, 0, "Jpeg");
    const FOLDER &pictures = *database.person_pictures_folder;
    IMAGE photo(12, 18);
    photo.fill(0xFF804020u, true);
    for (const char *name : {"_both.png", "_both.jpg", "_jpeg.jpg"})
        ASSERT_TRUE(photo.save_png_file(pictures, name));
    EXPECT_EQ(faces_picture_link.find_person_picture_path(pictures, png_player), "_both.png");
    EXPECT_EQ(faces_picture_link.find_person_picture_path(pictures, jpg_player), "_jpeg.jpg");
    EXPECT_EQ(faces_picture_link.find_person_picture_path(pictures, nullptr), "");
    // The default picture name through the person link.
    jpg_player->picture_state = 1;
    EXPECT_STREQ(faces_person_link.get_default_picture_file_name(jpg_player), "default_player_photo.png");
    jpg_player->picture_state = 3;
    EXPECT_EQ(faces_person_link.get_default_picture_file_name(jpg_player),
              "player_" + std::to_string(jpg_player->player_id) + ".png");
    faces_link = kept_faces;
    faces_picture_link = kept_pictures;
    faces_coach_link = kept_coach;
    rebuild_team_uniform_texture = kept_rebuild;
    reset_faces_person_link();
}

TEST_F(FacePicturesTest, WhatAnImportMayReplaceBySearchModeAndLock)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FOLDER fg_files;
    ASSERT_TRUE(fg_files.set_path("$MYCUSTDATA") && fg_files.enter_subfolder("fg_files", true));
    // A face file of our own form, and one of any other form.
    fs::copy_file(custom + "/faces/little_endian/face0.kff", fg_files.native_path("_ray.fg"));
    std::ofstream(fg_files.native_path("_kim.fg")) << "FRFG outside face kit bytes";
    IMAGE photo(20, 30);
    photo.fill(0xFF336699u, true);
    ASSERT_TRUE(photo.save_png_file(*database.photos_folder, "_ray.png"));
    struct CASE {
        const char *what;
        int search_mode;
        int32_t type_before;
        uint8_t locked;
        int32_t type_after;
    } cases[] = {
        {"mode 1: the face file replaces a fictional picture", 1, 1, 0, 2},
        {"mode 0: the photo replaces a fictional picture", 0, 1, 0, 3},
        {"mode 1: a photo never replaces a face file's picture", 1, 2, 0, 2},
        {"mode 0: a face file never replaces a photo", 0, 3, 0, 3},
        {"a locked picture is kept", 1, 1, 1, 1},
        {"a locked picture is kept in mode 0", 0, 1, 1, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        app_state.config.set_for_run("picture_search_mode", c.search_mode);
        PLAYER *player = add_player(28, 2, 1, 0, "Ray");
        ASSERT_TRUE(photo.save_png_file(*database.person_pictures_folder, player->get_picture_file_name(true).c_str()));
        player->picture_type = c.type_before;
        player->picture_fixed = c.locked;
        refresh_person_picture(player);
        EXPECT_EQ(player->picture_state, 2);
        EXPECT_EQ(player->picture_type, c.type_after);
    }
    // Another kit's face file fails to load and changes nothing.
    PLAYER *kim = add_player(28, 2, 1, 0, "Kim");
    EXPECT_FALSE(load_photofit_file(kim, fg_files, "_kim.fg"));
    EXPECT_EQ(kim->picture_type, 0);
    EXPECT_TRUE(load_photofit_file(kim, fg_files, "_ray.fg"));
    EXPECT_EQ(kim->picture_type, 2);
    EXPECT_EQ(kim->face->face_aux_5, 1);
}

TEST_F(FacePicturesTest, DefaultsTheTeamLogosMiddleAndTheLowerCaseStemFirst)
{
    stop_face_system();
    database.world->player_pictures_for = 0;
    PLAYER *player = add_player(28, 2, 1, 0, "Lee");
    auto logo = std::make_unique<IMAGE>(150, 150);
    logo->fill(0xFF000000u, true);
    logo->fill_rect(30, 7, 119, 141, 0xFF22AA44u, false);
    database.get_team(1)->add_logo_image(std::move(logo));
    IMAGE picture;
    EXPECT_TRUE(load_person_picture(player, &picture, false));
    EXPECT_EQ(player->picture_state, 1);
    ASSERT_EQ(picture.width, 90);
    ASSERT_EQ(picture.height, 135);
    EXPECT_EQ(picture.get_pixel(0, 0) & 0xFFFFFF, 0x22AA44u);
    EXPECT_EQ(picture.get_pixel(89, 134) & 0xFFFFFF, 0x22AA44u);

    // The same stem as stored and in lower case: the lower-case file.
    const FOLDER &photos = *database.photos_folder;
    IMAGE small(8, 8);
    ASSERT_TRUE(small.save_png_file(photos, "_Lee.png"));
    ASSERT_TRUE(small.save_png_file(photos, "_lee.png"));
    EXPECT_EQ(find_person_picture_path(player, photos, player), "_lee.png");
}

// A cap or jersey kept from the last picture stands only while its team's
// uniform pixels are the same: another team, the same team after its
// uniform was rewritten in place, or a team whose uniform has another side
// (converted over the part's last texture) gets the texture and the levels
// made from the pixels the team holds then.
TEST_F(FacePicturesTest, KeptUniformTexturesFollowTheTeamsPixels)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    PLAYER *red = add_player(28, 1, 1, 0, "Red");
    PLAYER *blue = add_player(28, 1, 2, 0, "Blue");
    constexpr size_t CAP = 3, BODY = 4;   // the parts' places in the kit
    // A team's first pictures paint its jersey and cap; from the third on,
    // both are converted from the pixels the team keeps.
    for (PLAYER *player : {red, red, blue, blue})
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = player}).empty());
    const auto rewrite_in_place = [&] {
        TEAM_FACE_PICTURE &uniform = *database.get_team(1)->uniform_picture;
        uniform.pixels[uniform.pixels.size() / 2] ^= 0x00FFFFFFu;
        uniform.mask_pixels[uniform.mask_pixels.size() / 2] ^= 0x00FFFFFFu;
    };
    const auto blue_at_a_smaller_side = [&] {
        TEAM_FACE_PICTURE &uniform = *database.get_team(2)->uniform_picture;
        uniform.pixels.assign(64 * 64, 0xFF2A4F86u);
        uniform.mask_pixels.assign(64 * 64, 0xC0D04020u);
    };
    enum CHANGE { NONE, REWRITE_RED, SHRINK_BLUE };
    const struct {
        const char *step;
        PLAYER *player;
        CHANGE change;
    } steps[] = {{"red", red, NONE},
                 {"red again", red, NONE},
                 {"blue", blue, NONE},
                 {"red after blue", red, NONE},
                 {"red rewritten", red, REWRITE_RED},
                 {"red rewritten again", red, REWRITE_RED},
                 {"blue once more", blue, NONE},   // only the team drawn last keeps its uniform
                 {"blue at a smaller side", blue, SHRINK_BLUE},
                 {"red after the smaller blue", red, NONE}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        if (step.change == REWRITE_RED)
            rewrite_in_place();
        else if (step.change == SHRINK_BLUE)
            blue_at_a_smaller_side();
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = step.player}).empty());
        const TEAM *team = database.get_team(step.player->team_id);
        for (const size_t at : {CAP, BODY}) {
            SCOPED_TRACE(at == CAP ? "cap" : "jersey");
            FACE_MODEL_PART made;
            ASSERT_TRUE(at == CAP ? get_team_cap_texture(team, &made.texture)
                                  : get_team_jersey_texture(team, &made.texture));
            build_mip_levels(&made);
            const FACE_MODEL_PART &part = *faces->parts[at];
            EXPECT_EQ(part.texture.width, made.texture.width);
            EXPECT_EQ(part.texture.height, made.texture.height);
            EXPECT_TRUE(part.texture.pixels == made.texture.pixels);
            expect_levels_of(part, made.texture);
        }
    }
}

// A card of a new face is drawn right after the standard picture made for
// it, whose uniform textures it takes as they are when it is of the same
// team: the textures are those of the card's team either way, and a team's
// pixels rewritten after the card are followed by the next picture, as are
// those rewritten before a card whose standard picture may not be made.
TEST_F(FacePicturesTest, ACardsUniformTexturesFollowItsTeam)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    constexpr size_t CAP = 3, BODY = 4;   // the parts' places in the kit
    const auto expect_textures_of = [&](int team_id) {
        const TEAM *team = database.get_team(team_id);
        for (const size_t at : {CAP, BODY}) {
            SCOPED_TRACE(at == CAP ? "cap" : "jersey");
            FACE_MODEL_PART made;
            ASSERT_TRUE(at == CAP ? get_team_cap_texture(team, &made.texture)
                                  : get_team_jersey_texture(team, &made.texture));
            const FACE_MODEL_PART &part = *faces->parts[at];
            EXPECT_TRUE(part.texture.pixels == made.texture.pixels);
            expect_levels_of(part, made.texture);
        }
    };
    const auto rewrite_in_place = [&](int team_id) {
        TEAM_FACE_PICTURE &uniform = *database.get_team(team_id)->uniform_picture;
        uniform.pixels[uniform.pixels.size() / 3] ^= 0x00FFFFFFu;
        uniform.mask_pixels[uniform.mask_pixels.size() / 3] ^= 0x00FFFFFFu;
    };
    const struct {
        const char *step;
        int player_team, card_team;
        bool rewrite_after;   // the card's team's pixels, then a plain picture of the player
        bool rewrite_before;   // the card's team's pixels, then the card without its standard picture
    } steps[] = {{"a card of the player's team", 1, 1, false, false},
                 {"a card of another team", 1, 2, false, false},
                 {"a card of the player's team, rewritten after", 2, 2, true, false},
                 {"a card of another team, rewritten after", 2, 1, true, false},
                 {"a card without its standard picture, rewritten before", 1, 1, false, true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        PLAYER *player = add_player(28, 1, step.player_team, 0, "Card");
        if (step.rewrite_before) {
            rewrite_in_place(step.card_team);
            database.active_human_manager = nullptr;   // no standard pictures
        }
        IMAGE card;
        PHOTO_REQUEST request{.person = player, .team_id = step.card_team,
                              .folder = database.person_pictures_folder.get(), .file_name = "temp", .width = 90,
                              .height = 135, .temporary = true, .picture = &card};
        ASSERT_EQ(make_photo(faces, request), "temp.png");
        database.active_human_manager = database.get_human_manager(1);
        expect_textures_of(step.card_team);
        if (!step.rewrite_after)
            continue;
        rewrite_in_place(step.card_team);
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = player, .team_id = step.card_team}).empty());
        expect_textures_of(step.card_team);
    }
}

// A team's uniform pictures (about 1 MB each) stay only while its faces are
// drawn: new colours let them go without painting, only the team drawn
// last keeps its, and a team drawn again gets the same cap back.
TEST_F(FacePicturesTest, OnlyTheTeamsLastDrawnKeepTheirUniforms)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    for (const char *name : {"Greenway", "Goldfield", "Greyton", "Whitby"})
        database.add_team(std::make_unique<TEAM>(name, name, "Owls"));
    std::vector<PLAYER *> players;
    for (int team_id = 1; team_id <= 6; ++team_id)
        players.push_back(add_player(28, 1, team_id, 0, "Kept"));
    std::vector<uint32_t> first_cap;
    for (PLAYER *player : players) {
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = player}).empty());
        if (first_cap.empty())
            first_cap = database.get_team(1)->uniform_picture->mask_pixels;
    }
    for (int team_id = 1; team_id <= 6; ++team_id) {
        SCOPED_TRACE(team_id);
        const TEAM_FACE_PICTURE *kept = database.get_team(team_id)->uniform_picture.get();
        EXPECT_EQ(kept && !kept->mask_pixels.empty(), team_id > 5);
    }
    ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = players[0]}).empty());
    ASSERT_TRUE(database.get_team(1)->uniform_picture);
    EXPECT_TRUE(database.get_team(1)->uniform_picture->mask_pixels == first_cap);
    EXPECT_FALSE(database.get_team(6)->uniform_picture);   // the one drawn before

    // New colours: the kept pictures go, nothing is painted, and a shared
    // cap file the league lacks is copied into it as before.
    const auto kept_rebuild = rebuild_team_uniform_texture;
    install_faces_links();
    TEAM *team = database.get_team(1);
    VOND_STRING cap_name;
    team->make_caps_file_name(&cap_name, false);
    fs::create_directories(custom + "/ballcaps");
    IMAGE cap(8, 8);
    ASSERT_TRUE(cap.save_png_file(FOLDER::FOLDER_from_path("$MYCUSTDATA/ballcaps", true), cap_name.c_str()));
    rebuild_team_uniform_texture(team);
    rebuild_team_uniform_texture = kept_rebuild;
    EXPECT_FALSE(team->uniform_picture);
    EXPECT_TRUE(database.ballcaps_folder->file_exists(cap_name.c_str()));
}

// A face drawn again takes its overlaid texture as it is only while its
// face, hair colour, hair style and beard stay: each picture's face texture
// is the generated one with that picture's hair and beard laid over it.
TEST_F(FacePicturesTest, AKeptFaceTextureFollowsTheHairAndBeard)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    PLAYER *first = add_player(28, 1, 1, 0, "First");
    PLAYER *second = add_player(28, 1, 1, 0, "Second");
    for (PLAYER *player : {first, second})
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = player}).empty());
    ASSERT_GE(hair_styles[2].size(), 2u);
    ASSERT_GE(beard_styles[2].size(), 1u);
    const int16_t hair_a = static_cast<int16_t>(hair_styles[2][0]->id);
    const int16_t hair_b = static_cast<int16_t>(hair_styles[2][1]->id);
    const int16_t beard = static_cast<int16_t>(beard_styles[2][0]->id);
    const struct {
        const char *step;
        PLAYER *player;
        int32_t hair_colour;
        int16_t hair_style, beard;
    } steps[] = {{"first", first, 2, hair_a, 0},          {"first again", first, 2, hair_a, 0},
                 {"another hair style", first, 2, hair_b, 0}, {"a beard grown", first, 2, hair_b, beard},
                 {"the beard gone", first, 2, hair_b, 0},  {"another hair colour", first, 3, hair_b, 0},
                 {"another face", second, 3, hair_b, 0},   {"the first face", first, 3, hair_b, 0},
                 {"and again", first, 3, hair_b, 0}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        PERSON_FACE &face = *step.player->face;
        face.hair_colour = step.hair_colour;
        face.hair_style = step.hair_style;
        face.beard_style = step.beard;
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = step.player}).empty());
        ASSERT_EQ(faces->hair_style, step.hair_style);
        ASSERT_EQ(faces->beard, step.beard);
        const FACE_MODEL_PART &part = *faces->parts[0];
        // The part's kit holds the detail of its last generation, which a
        // kept texture was made with too.
        FG_IMAGE expected;
        ASSERT_TRUE(part.kit.regenerate_texture(faces->model->face(), 1.0f, &expected));
        apply_hair_overlay(&expected, faces);
        apply_beard_overlay(&expected, faces);
        EXPECT_TRUE(part.texture.pixels == expected.pixels);
        expect_levels_of(part, part.texture);
    }
}

// A teamless picture after another takes the part's copy of the default
// cap and jersey and their levels as they are; a team's picture between
// them, or a default made again, has the default copied and its levels
// built anew.
TEST_F(FacePicturesTest, KeptDefaultTexturesFollowTheDefaults)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    FACE_SYSTEM *faces = face_system.get();
    PLAYER *teamless = add_player(28, 1, 0, 0, "Free");
    PLAYER *red = add_player(28, 1, 1, 0, "Red");
    constexpr size_t CAP = 3, BODY = 4;   // the parts' places in the kit
    enum CHANGE { NONE, NEW_DEFAULTS };
    const struct {
        const char *step;
        PLAYER *player;
        CHANGE change;
    } steps[] = {{"teamless", teamless, NONE},          {"teamless again", teamless, NONE},
                 {"a team's", red, NONE},               {"teamless after the team", teamless, NONE},
                 {"new defaults", teamless, NEW_DEFAULTS}, {"and again", teamless, NONE}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        if (step.change == NEW_DEFAULTS) {
            // The cap made again from its pattern, the jersey from other
            // pixels at the same address: neither may stay.
            faces->default_cap_texture.reset();
            ASSERT_TRUE(make_body_texture(faces));
            FG_IMAGE &body = *faces->default_body_texture;
            std::fill(body.pixels.begin(), body.pixels.begin() + body.pixels.size() / 2, uint8_t{0x5A});
        }
        ASSERT_FALSE(make_photo(faces, PHOTO_REQUEST{.person = step.player}).empty());
        const TEAM *team = step.player == red ? database.get_team(1) : nullptr;
        for (const size_t at : {CAP, BODY}) {
            SCOPED_TRACE(at == CAP ? "cap" : "jersey");
            FG_IMAGE expected;
            if (team)
                ASSERT_TRUE(at == CAP ? get_team_cap_texture(team, &expected) : get_team_jersey_texture(team, &expected));
            else
                expected = at == CAP ? *faces->default_cap_texture : *faces->default_body_texture;
            const FACE_MODEL_PART &part = *faces->parts[at];
            EXPECT_TRUE(part.texture.width == expected.width && part.texture.pixels == expected.pixels);
            expect_levels_of(part, expected);
        }
    }
}

// A cap and jersey kept in the last context's textures are sent again to a
// context made after it: the picture is the one the old context drew.
// A face drawn only inside its picture's block has every pixel of that
// block as the whole frame's draw has it; outside the block nothing is drawn.
TEST_F(FacePicturesTest, AFaceDrawnInsideItsCropHasTheCropsPixels)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    PLAYER *player = add_player(29, 3, 2, 4, "Block");
    ASSERT_FALSE(make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty());
    const FACE_CROP whole{FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT, 0, 0};
    struct CASE {
        int zoom;
        bool profile;
        int width, height;
    } cases[] = {{1, false, PICTURE_WIDTH, PICTURE_HEIGHT}, {0, false, 150, 120}, {2, true, 170, 154}};
    for (const CASE &c : cases) {
        const FACE_CROP bounds = face_crop_bounds(c.zoom, c.profile, c.width, c.height);
        draw_face_model(face_system.get(), whole);
        const std::vector<uint8_t> full = read_face_frame();
        draw_face_model(face_system.get(), bounds);
        const std::vector<uint8_t> inside = read_face_frame();
        const FACE_CROP crop = face_crop(c.zoom, c.profile, c.width, c.height);
        int differing = 0, drawn_outside = 0, drawn_inside = 0;
        for (int y = 0; y < FACE_FRAME_HEIGHT; ++y) {
            const int row = FACE_FRAME_HEIGHT - 1 - y;   // the frame's rows count from the bottom
            for (int x = 0; x < FACE_FRAME_WIDTH; ++x) {
                const size_t at = (static_cast<size_t>(row) * FACE_FRAME_WIDTH + x) * 4;
                const bool in_crop = x >= crop.left && x < crop.left + crop.width && y >= crop.bottom
                                  && y < crop.bottom + crop.height;
                const bool in_bounds = x >= bounds.left && x < bounds.left + bounds.width && y >= bounds.bottom
                                    && y < bounds.bottom + bounds.height;
                if (in_crop) {
                    differing += !std::equal(&full[at], &full[at] + 4, &inside[at]);
                    drawn_inside += full[at + 3] != 0;
                }
                if (!in_bounds)
                    drawn_outside += inside[at + 3] != 0;
            }
        }
        EXPECT_EQ(differing, 0) << c.zoom << c.profile;
        EXPECT_GT(drawn_inside, crop.width * crop.height / 4) << c.zoom << c.profile;
        EXPECT_EQ(drawn_outside, 0) << c.zoom << c.profile;
    }
}

TEST_F(FacePicturesTest, KeptTexturesAreSentAgainToANewContext)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    PLAYER *player = add_player(28, 1, 1, 0, "Red");
    for (int n = 0; n < 3; ++n)   // the uniform painted, then kept
        ASSERT_FALSE(make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty());
    const auto draw = [&](IMAGE *picture) {
        set_game_random_seed(77);
        PHOTO_REQUEST request{.person = player, .folder = database.person_pictures_folder.get(), .file_name = "temp",
                              .temporary = true, .background_mode = 1, .picture = picture};
        EXPECT_EQ(make_photo(face_system.get(), request), "temp.png");
    };
    // The first temporary picture after the standard ones settles the
    // model; the next ones of the same draws are alike.
    IMAGE settle, first, again;
    draw(&settle);
    draw(&first);
    fg_opengl_shutdown();
    ASSERT_TRUE(fg_opengl_init());
    draw(&again);
    ASSERT_EQ(again.width, first.width);
    ASSERT_EQ(again.height, first.height);
    int differing = 0;
    for (int16_t y = 0; y < first.height; ++y)
        for (int16_t x = 0; x < first.width; ++x)
            differing += first.get_pixel(x, y) != again.get_pixel(x, y);
    EXPECT_EQ(differing, 0);
}
