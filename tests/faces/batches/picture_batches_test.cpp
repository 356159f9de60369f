// picture_batches_test.cpp - the league-wide picture batches drawn with the
// shipped face kit: who each run selects, the force flag, Escape stopping a
// run, its progress texts, and the picture status report.
#include "faces/batches/picture_batches.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "faces/faces_links.h"
#include "faces/opengl/offscreen_gl.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/links/news_awards.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/headless_platform.h"
#include "support/shipped_face_kit.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

// What the drawing passes made: one index per picture, and the progress
// text after each.
struct BATCH_DRAWN {
    std::vector<int32_t> indexes;
    std::vector<std::string> texts;
    // Compared with the index the observer is given. The default of -1 matches no picture counted
    // from 0, so runs are left to finish unless a test sets it.
    int32_t escape_at = -1;
};
// The observer is a plain function and cannot carry the fixture, so it finds the fixture's record
// through this pointer. It is dereferenced unchecked and must be set whenever a picture can be
// drawn.
BATCH_DRAWN *batch_drawn = nullptr;

void observe_batch_picture(int32_t index, const char *progress_text)
{
    batch_drawn->indexes.push_back(index);
    batch_drawn->texts.emplace_back(progress_text);
    // Setting the key from inside the drawing pass puts Escape in the middle of a run, which a
    // test could not do from outside because the batch call returns only when the run is over.
    if (index == batch_drawn->escape_at)
        last_key = VK_ESCAPE;
}

// The faces area's links installed for one test, and the others' put back.
struct INSTALLED_FACES_LINKS {
    // The initialisers copy the current links before the constructor body runs. Installing first
    // would save the new links as the old ones, and the destructor would then restore nothing.
    INSTALLED_FACES_LINKS()
        : faces(faces_link), pictures(faces_picture_link), coach(faces_coach_link),
          fictional(faces_fictional_pictures_link), rebuild(rebuild_team_uniform_texture),
          random_jersey(get_random_jersey_style), first_jersey(get_first_jersey_style), cards(faces_card_link),
          baseball_cards(baseball_card_link)
    {
        install_faces_links();
    }
    // A local of this type is destroyed when the test body returns, before TearDown, so the links
    // are back in place before the face system stops. The person link has no saved copy here and
    // is reset by its own function.
    ~INSTALLED_FACES_LINKS()
    {
        faces_link = faces;
        faces_picture_link = pictures;
        faces_coach_link = coach;
        faces_fictional_pictures_link = fictional;
        rebuild_team_uniform_texture = rebuild;
        get_random_jersey_style = random_jersey;
        get_first_jersey_style = first_jersey;
        faces_card_link = cards;
        baseball_card_link = baseball_cards;
        reset_faces_person_link();
    }
    // A copy would run the destructor a second time and write the saved links back over whatever
    // had been installed since.
    INSTALLED_FACES_LINKS(const INSTALLED_FACES_LINKS &) = delete;
    INSTALLED_FACES_LINKS &operator=(const INSTALLED_FACES_LINKS &) = delete;

    FACES_LINK faces;
    FACES_PICTURE_LINK pictures;
    FACES_COACH_LINK coach;
    FACES_FICTIONAL_PICTURES_LINK fictional;
    void (*rebuild)(TEAM *);
    int (*random_jersey)();
    int (*first_jersey)();
    FACES_CARD_LINK cards;
    BASEBALL_CARD_LINK baseball_cards;
};

// Gives each test a world with five picture folders, a manager and one team, and records in seen
// what the batches draw. Tests that draw must ask has_faces first and skip when it is false.
class PictureBatchesTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        reset_app_state();
        custom = start_shipped_face_system();
        // A fixed seed makes the random draws repeat from run to run, so the check that a second
        // generation gives different face data does not pass or fail by chance.
        set_game_random_seed(2029);
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        database.initialized = 1;
        // The conditional below picks which database member receives the folder, with photos as
        // the fallthrough: a name added here without its own branch would replace the photos
        // folder. A failed ASSERT leaves SetUp early, and the test body is then not run, though
        // TearDown still is.
        for (const char *name : {"person_pictures", "profile_pictures", "photos", "hof", "bb_cards"}) {
            fs::create_directories(custom + "/league/" + name);
            auto folder = std::make_unique<FOLDER>();
            ASSERT_TRUE(folder->set_from_existing_path((custom + "/league/" + name).c_str()));
            const std::string key = name;
            (key == "person_pictures"    ? database.person_pictures_folder
             : key == "profile_pictures" ? database.profile_pictures_folder
             : key == "hof"              ? database.hof_images_folder
             : key == "bb_cards"         ? database.bb_cards_folder
                                         : database.photos_folder) = std::move(folder);
        }
        // The raw pointer is taken before the move, since the unique_ptr is empty once the
        // database has the manager.
        auto manager = std::make_unique<HUMAN_MANAGER>();
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
        database.add_team(std::make_unique<TEAM>("Redford", "RF", "Foxes"));
        // The first team added is looked up as number 1. Its style 4 is the value the status
        // report test expects as "jersey-ID: 4" for a player with team_id 1.
        database.get_team(1)->jersey_style = 4;
        app_state.database = &database;
        picture_batch_observer = observe_batch_picture;
        batch_drawn = &seen;
    }
    // The observer goes first because it writes through batch_drawn. The database is a member of
    // the fixture and outlives this call, so the shared app_state pointer to it is cleared here.
    void TearDown() override
    {
        picture_batch_observer = nullptr;
        batch_drawn = nullptr;
        database.initialized = 0;
        app_state.database = nullptr;
        stop_face_system();
        reset_app_state();
    }
    bool has_faces() const { return face_system != nullptr; }

    // The player is handed only a raw pointer to its name entry, so names keeps the entry alive.
    // Only a last name is set, which is why the expected files begin with an underscore, as in
    // "_famous.png".
    PLAYER *add_player(const std::string &last_name, int32_t league_id = 1)
    {
        auto player = std::make_unique<PLAYER>();
        auto name = std::make_unique<PERSON_NAME>();
        name->set_text(last_name.c_str());
        player->set_last_name_entry(name.get());
        names.push_back(std::move(name));
        player->age = 27;
        player->weight = 190;
        player->height = 185;
        player->league_id = league_id;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        // Set after the add, so the tests start from state 0 whatever adding the player does to
        // it. The status report words this state as "has no picture".
        added->picture_state = 0;
        return added;
    }
    // Returned in the order of adding, which lets a test compare a player's position with the
    // order of drawing.
    std::vector<PLAYER *> add_players(int count, int32_t league_id = 1)
    {
        std::vector<PLAYER *> players;
        for (int i = 0; i < count; ++i)
            players.push_back(add_player("Batch" + std::to_string(i), league_id));
        return players;
    }
    // Looks on disk and not at picture_state, so it proves that a picture was really saved.
    bool has_picture_file(const PERSON *person) const
    {
        return database.person_pictures_folder->file_exists(person->get_picture_file_name(true).c_str());
    }
    // Counts since the indexes were last cleared, not per run, so a test clears seen.indexes
    // before a run it wants to count alone.
    size_t drawn_count() const { return seen.indexes.size(); }

    HEADLESS_BACKEND *headless = nullptr;
    DATABASE database{"Batches.lg"};
    std::string custom;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    BATCH_DRAWN seen;
};

} // namespace

TEST_F(PictureBatchesTest, AnEmptyLeagueSelectsNobodyAndEscapeStopsAfterThePictureItCameAt)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    const std::vector<PLAYER *> players = add_players(30);
    // League 7 holds nobody: the selection runs, no picture is drawn.
    EXPECT_TRUE(players_update_all_faces(7, false));
    EXPECT_EQ(drawn_count(), 0u);
    // The run must give back its hold on the key buffer on both ways out; the same check follows
    // the stopped run below.
    EXPECT_EQ(key_buffer_users, 0);

    seen.escape_at = 4;   // typed while the fifth picture was made
    EXPECT_FALSE(players_update_all_faces(1, false));
    // Indexes 0 to 4 make five pictures: the one during which Escape came is completed and saved,
    // and the sixth is never begun. ASSERT is used because the texts are indexed next.
    ASSERT_EQ(drawn_count(), 5u);
    EXPECT_EQ(seen.texts[0], "Updating / generating 30 player pictures, 0 done");
    EXPECT_EQ(seen.texts[1], "Updating / generating 30 player pictures, 0 done");
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(has_picture_file(players[i]), i < 5) << i;
    // The run uses up the Escape; left in last_key it could stop the next run as well.
    EXPECT_EQ(last_key, -1);
    EXPECT_EQ(key_buffer_users, 0);
    EXPECT_FALSE(is_progress_bar_dialog_open());

    // Run again, the 25 left and the 5 made: the eleventh picture shows the
    // next step.
    seen = BATCH_DRAWN{};
    // Without force only the 25 players lacking a picture would be drawn. Assigning a fresh
    // BATCH_DRAWN also puts escape_at back to -1, while batch_drawn still points at the same
    // object.
    EXPECT_TRUE(players_update_all_faces(1, true));
    ASSERT_EQ(drawn_count(), 30u);
    // The count shown moves in steps of ten: index 9 still reads 0 done and index 10 reads 10
    // done.
    EXPECT_EQ(seen.texts[9], "Updating / generating 30 player pictures, 0 done");
    EXPECT_EQ(seen.texts[10], "Updating / generating 30 player pictures, 10 done");
}

TEST_F(PictureBatchesTest, TheForceFlagRedrawsCurrentPicturesAndOnlyOutdatedOnesOtherwise)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    const std::vector<PLAYER *> players = add_players(3);
    // League -1 sets no league limit; a later test has one such run draw both a league player and
    // a free agent with league 0.
    EXPECT_TRUE(players_update_all_faces(-1, false));
    ASSERT_EQ(drawn_count(), 3u);
    for (PLAYER *player : players) {
        ASSERT_TRUE(player->face) << "the first pictures give every player a face";
        EXPECT_TRUE(has_picture_file(player));
    }
    struct CASE {
        bool force;
        bool outdate_second;
        // The rows build on each other: nothing is outdated at first, so 0; force redraws all 3
        // and leaves them current; then one outdated picture gives exactly 1.
        size_t expected;
    } cases[] = {{false, false, 0}, {true, false, 3}, {false, true, 1}};
    for (const CASE &c : cases) {
        seen.indexes.clear();
        if (c.outdate_second)
            players[1]->face->mark_pictures_outdated();
        EXPECT_TRUE(players_update_all_faces(-1, c.force));
        EXPECT_EQ(drawn_count(), c.expected) << "force " << c.force << ", outdated " << c.outdate_second;
    }
    // With the player setting off the update does not run at all.
    database.world->player_pictures_for = 0;
    // Both reasons to draw are present, an outdated picture and the force flag, and the setting
    // still wins. The call returns true all the same: false is seen only for a run stopped by
    // Escape.
    players[0]->face->mark_pictures_outdated();
    seen.indexes.clear();
    EXPECT_TRUE(players_update_all_faces(-1, true));
    EXPECT_EQ(drawn_count(), 0u);
}

TEST_F(PictureBatchesTest, GeneratingRedrawsDeletedAndRetiredPlayersButNeverAPhoto)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    const std::vector<PLAYER *> players = add_players(4);
    players[0]->deleted = 1;
    players[1]->retired = 1;
    // A photo the user gave: state 2 from a photo, no face data.
    PLAYER *photo = players[2];
    photo->picture_state = 2;
    photo->picture_type = 3;
    IMAGE picture(90, 135);
    picture.fill(0xFF336699u, true);
    ASSERT_TRUE(picture.save_png_file(*database.person_pictures_folder, photo->get_picture_file_name(true).c_str()));
    // Hidden players are left out of both kinds of run: the update below draws nobody, and
    // generate_faces draws just the deleted and the retired player, 2 of 4.
    players[3]->hidden = 1;

    EXPECT_TRUE(players_update_all_faces(-1, false));
    EXPECT_EQ(drawn_count(), 0u) << "deleted, retired, photo and hidden players are no update's";

    generate_faces(-1);
    EXPECT_EQ(drawn_count(), 2u);
    EXPECT_TRUE(players[0]->face && players[1]->face);
    EXPECT_FALSE(photo->face);
    EXPECT_EQ(photo->picture_state, 2);
    EXPECT_EQ(photo->picture_type, 3);
    EXPECT_FALSE(players[3]->face);

    // A second generation throws the faces away and draws new ones.
    seen.indexes.clear();
    // A copy, not a reference, because the generation discards the face object that holds this
    // data.
    const std::vector<uint8_t> old_face = players[1]->face->face_data;
    generate_faces(-1);
    EXPECT_EQ(drawn_count(), 2u);
    EXPECT_NE(players[1]->face->face_data, old_face);
}

TEST_F(PictureBatchesTest, StaffResetsAndUpdatesFollowTheCoachSetting)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    auto coach = std::make_unique<COACH>();
    coach->age = 50;
    coach->league_id = 1;
    COACH *added = coach.get();
    database.add_coach(std::move(coach));
    // As with the players, the state is set after the add so that the first update finds a coach
    // without a picture.
    added->picture_state = 0;
    EXPECT_TRUE(coaches_update_all_faces(-1, false));
    EXPECT_EQ(drawn_count(), 1u);
    ASSERT_TRUE(added->face);
    // The reset drops the face: the coach then needs a fictional picture,
    // which the reset leaves to be made on demand.
    seen.indexes.clear();
    reset_coach_pictures(-1);
    EXPECT_EQ(drawn_count(), 0u);
    EXPECT_FALSE(added->face);
    EXPECT_EQ(added->picture_state, 3);
    EXPECT_TRUE(human_managers_update_all_faces(-1, false));
    // The coach setting works like the player one: force does not override it, and the call still
    // reports true.
    database.world->coach_pictures_for = 0;
    seen.indexes.clear();
    EXPECT_TRUE(coaches_update_all_faces(-1, true));
    EXPECT_EQ(drawn_count(), 0u);
}

TEST_F(PictureBatchesTest, FictionalPicturesOfANewLeagueFollowTheWorldsOption)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    const std::vector<PLAYER *> players = add_players(3);
    PLAYER *free_agent = add_player("Nowhere", 0);
    const INSTALLED_FACES_LINKS installed;
    // Called through the link, as the world does, so the test also covers what install_faces_links
    // put there.
    faces_fictional_pictures_link.generate_fictional_pictures(database.world.get());
    EXPECT_EQ(drawn_count(), 0u) << "off unless the world asks";
    database.world->create_player_pictures = 1;
    faces_fictional_pictures_link.generate_fictional_pictures(database.world.get());
    // Three, not four: the free agent has league 0 and is not part of the new league's run.
    EXPECT_EQ(drawn_count(), 3u);
    for (PLAYER *player : players)
        EXPECT_TRUE(has_picture_file(player));
    EXPECT_FALSE(has_picture_file(free_agent));

    // The yearly update the world calls draws the outdated picture and the
    // free agent the new league's run left out.
    players[0]->face->mark_pictures_outdated();
    seen.indexes.clear();
    faces_picture_link.update_player_pictures(-1, false);
    EXPECT_EQ(drawn_count(), 2u);
    EXPECT_TRUE(has_picture_file(free_agent));
}

// The report is built from stored data and no picture is drawn, so this test has no has_faces
// check and runs on machines without OpenGL.
TEST_F(PictureBatchesTest, TheStatusReportInItsOrderWithAndWithoutFaceData)
{
    EXPECT_FALSE(get_person_picture_status(nullptr));
    database.world->player_pictures_for = 0;
    PLAYER *plain = add_player("Plain", 0);
    EXPECT_EQ(person_picture_status_text(plain),
              "File name: default_player_photo.png, No face data object\n"
              "photo status: has no picture, source: not set, NOT locked");

    PLAYER *faced = add_player("Faced");
    faced->team_id = 1;
    // These three values give the end of the report: state 2 reads "has picture", type 1 "source:
    // facegen fictional", and the fixed flag "locked".
    faced->picture_state = 2;
    faced->picture_type = 1;
    faced->picture_fixed = 1;
    faced->face = std::make_unique<PERSON_FACE>(faced->player_id, 0);
    faced->face->hair_colour = 2;
    faced->face->hair_style = 3;
    faced->face->beard_style = 1;
    faced->face->weight_factor = 0.9;
    faced->face->face_aux_3 = 190;
    faced->face->face_data.assign(1536, 0);
    // With this flag cleared the report must not mention the profile picture, which is checked
    // after the loop. The standard picture's flag is left as constructed and yields "standard
    // picture needs update".
    faced->face->profile_picture_outdated = 0;
    const std::string text = person_picture_status_text(faced);
    // The parts stop short of the BMI figures and the buffer size, so those numbers are not
    // compared, only the labels around them.
    const std::vector<std::string> order = {"File name: " + std::string(faced->get_picture_file_name(true).c_str()),
                                            ", face data person ID: " + std::to_string(faced->player_id),
                                            ", person type: 0, face data object exists, hair color: 2, "
                                            "hair style: 3, beard: 1, standard picture needs update, BMI: ",
                                            ", BMI factor: 0.90, BMI equi.: ", ", weight: 190, buffer size: ",
                                            ", byte order: 0, ears out: 0, jersey-ID: 4, photo status: has "
                                            "picture, source: facegen fictional, locked"};
    size_t at = 0;
    for (const std::string &part : order) {
        const size_t found = text.find(part, at);
        // Must end the test on a miss: at would otherwise be computed from npos and wrap round.
        // Searching from the end of the previous part is what proves the order.
        ASSERT_NE(found, std::string::npos) << part << " in " << text;
        at = found + part.size();
    }
    EXPECT_EQ(text.find("profile picture"), std::string::npos);

    EXPECT_TRUE(get_person_picture_status(faced));
    // The headless backend records message boxes. Exactly one also shows that the call with a null
    // person at the top opened none.
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Info");
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, text);
}

TEST_F(PictureBatchesTest, AHallOfFameInductionWritesItsCardAndTheYearEndScanCountsIt)
{
    if (!has_faces())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    // The parent folder is made first because a recursive copy creates the target folder itself
    // but not the folders above it.
    fs::create_directories(custom + "/bb_cards/templates");
    fs::copy(source_data_folder() + "/bb_cards/templates/kvrn13", custom + "/bb_cards/templates/kvrn13",
             fs::copy_options::recursive);
    // Must be in place before the induction, which reaches the card drawing through these links.
    const INSTALLED_FACES_LINKS installed;
    PLAYER *player = add_player("Famous");
    player->induct_into_hall_of_fame(2030);
    const std::string card = std::string("_famous_2030_inducted_to_hall_of_fame.png");
    ASSERT_TRUE(database.bb_cards_folder->file_exists(card.c_str()));
    EXPECT_TRUE(database.hof_images_folder->file_exists("_famous.png")) << "the face made for the card";
    EXPECT_EQ(player->bb_card_count, 1);
    IMAGE picture;
    ASSERT_TRUE(picture.load_file(*database.bb_cards_folder, card.c_str()));
    EXPECT_EQ(picture.width, 250);
    // The 31 December scan counts the cards of the years before the next.
    player->bb_card_count = 0;
    // The card is from 2030, so a scan for 2031 counts it and one for 2030 does not. The fall from
    // 1 to 0 shows that a scan replaces the count and does not add to it.
    faces_card_link.scan_bb_card_files(2031);
    EXPECT_EQ(player->bb_card_count, 1);
    faces_card_link.scan_bb_card_files(2030);
    EXPECT_EQ(player->bb_card_count, 0);
}
