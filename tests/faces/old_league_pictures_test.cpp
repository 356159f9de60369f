// old_league_pictures_test.cpp - a league saved before the standard picture
// names (faces of version 4) opened from its folder: the whole load moves
// each person's picture to its PNG name through the real picture lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "faces/faces_links.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/saved_league.h"

namespace {

constexpr int32_t OLD_FACE_VERSION = 4;

class OldLeaguePicturesTest : public SavedLeagueFixture {
protected:
    OldLeaguePicturesTest()
        : kept_faces(faces_link), kept_pictures(faces_picture_link), kept_coach(faces_coach_link),
          kept_rebuild(rebuild_team_uniform_texture)
    {
        install_faces_links();
    }
    ~OldLeaguePicturesTest() override
    {
        faces_link = kept_faces;
        faces_picture_link = kept_pictures;
        faces_coach_link = kept_coach;
        rebuild_team_uniform_texture = kept_rebuild;
        reset_faces_person_link();
    }

    // faces.dat as a league of face version 4 wrote it: no picture-update
    // bytes, one face record per owner.
    void write_old_faces(std::initializer_list<std::pair<uint8_t, int32_t>> owners)
    {
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*league.league_folder, "faces.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        bool ok = write_data_file_header(file.get(), "faces.dat", OLD_FACE_VERSION,
                                         static_cast<int32_t>(owners.size()), nullptr);
        for (const auto &[type, id] : owners) {
            ok = ok && file->put_uint8(type) && file->put_int32(id) && file->put_int16(30) && file->put_int32(1) &&
                 file->put_double(1.0) && file->put_int16(190) && file->put_uint8(0) && file->put_int16(1) &&
                 file->put_int16(1) && file->put_int16(0) && file->put_uint8(3) && file->put_int32(3) &&
                 file->put_uint8(1) && file->put_uint8(2) && file->put_uint8(3) && file->put_uint8(0);
        }
        ASSERT_TRUE(finish_record_file(file, ok));
    }
    void write_picture(const char *name, uint32_t colour, bool jpeg = false)
    {
        IMAGE picture(12, 18);
        picture.fill(colour, true);
        ASSERT_TRUE(jpeg ? picture.save_jpeg_file(pictures(), name, 95, false) : picture.save_png_file(pictures(), name));
    }
    const FOLDER &pictures() const { return *league.person_pictures_folder; }

    FACES_LINK kept_faces;
    FACES_PICTURE_LINK kept_pictures;
    FACES_COACH_LINK kept_coach;
    void (*kept_rebuild)(TEAM *);
};

}   // namespace

TEST_F(OldLeaguePicturesTest, TheLoadMovesEachPictureToItsPngNameThroughTheRealLookup)
{
    // The old files are named as the lookup's name stems have them.
    PLAYER &with_face = *league.get_player(3);
    with_face.set_first_name(&league, "Zebulon");
    VOND_STRING player_stem, coach_stem;
    with_face.get_name_for_file_name(&player_stem);
    league.get_coach(2)->set_first_name(&league, "Quentin");   // the fixture's coaches share names
    league.get_coach(2)->get_name_for_file_name(&coach_stem);
    league.get_player(4)->historical_id.set("oldguy01");
    ASSERT_TRUE(league.save_database(false));
    write_old_faces({{PERSON_TYPE_PLAYER, 3}, {PERSON_TYPE_COACH, 2}});
    // An old league has no list of its saved files, so the changed faces.dat
    // is read as it stands.
    saved_league::remove_save_manifests(folder());
    const std::string player_jpeg = std::string(player_stem.c_str()) + ".jpg";
    const std::string coach_png = std::string(coach_stem.c_str()) + ".png";
    const std::string coach_jpeg = std::string(coach_stem.c_str()) + ".jpg";
    write_picture(player_jpeg.c_str(), 0xFF2060A0, true);   // a JPEG only
    write_picture(coach_png.c_str(), 0xFF30A040);           // ".png" found before ".jpg"
    write_picture(coach_jpeg.c_str(), 0xFFA04030, true);
    write_picture("oldguy01.png", 0xFF806020);              // by historical id, no face

    DATABASE opened{"Fixture.lg"};
    app_state.database = &opened;
    ASSERT_TRUE(opened.load_database(true));
    const PLAYER *own = opened.get_player(3);
    const COACH *coach = opened.get_coach(2);
    const PLAYER *photo = opened.get_player(4);
    const PLAYER *none = opened.get_player(5);
    ASSERT_TRUE(own && coach && photo && none);
    // Pictures are converted before the faces are attached, so each found
    // by name is type 3 (a photo), faces or not.
    const struct {
        const char *who;
        const PERSON *person;
        const char *standard;
        int picture_type;
        bool has_face;
        uint32_t colour;
    } expected[] = {
        {"player 3", own, "player_3.png", 3, true, 0x2060A0},
        {"coach 2", coach, "coach_2.png", 3, true, 0x30A040},
        {"player 4", photo, "player_4.png", 3, false, 0x806020},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.who);
        EXPECT_EQ(e.person->picture_state, 2);
        EXPECT_EQ(e.person->picture_type, e.picture_type);
        EXPECT_EQ(e.person->face != nullptr, e.has_face);
        IMAGE converted;
        ASSERT_TRUE(converted.load_file(pictures(), e.standard));
        // A JPEG's colours come back within its rounding.
        const uint32_t p = converted.get_pixel(6, 9);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>(p >> shift & 0xFF), static_cast<int>(e.colour >> shift & 0xFF), 6);
    }
    EXPECT_FALSE(pictures().file_exists(player_jpeg.c_str()));   // moved
    EXPECT_FALSE(pictures().file_exists(coach_png.c_str()));
    EXPECT_FALSE(pictures().file_exists("oldguy01.png"));
    EXPECT_TRUE(pictures().file_exists(coach_jpeg.c_str()));     // not the one found: left alone
    EXPECT_EQ(none->picture_state, 0);                           // nothing to convert
    EXPECT_FALSE(pictures().file_exists("player_5.png"));
    opened.initialized = 0;
    app_state.database = &league;
}
