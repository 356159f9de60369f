// world_file_test.cpp - world.dat: a league's world saved and loaded again
// gives the same file, and every way the file can be missing, empty, old or
// damaged is logged and refused.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/links/setup.h"
#include "model/people/school.h"
#include "model/world/record_file_header.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/record_file_bytes.h"
#include "support/sample_world.h"
#include "support/source_data.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Each test gets a fresh league: a DATABASE whose folder exists in the test home but holds no
// world file yet. Logging is forced on for the whole test, because the refusal checks read the
// pending log text.
class WorldFileTest : public TestHomeFixture {
protected:
    // The earlier state of the logging switch is kept for the destructor to put back, so a test
    // does not change what later tests in the same process log.
    WorldFileTest()
    {
        was_logging = is_logging_on();
        set_logging_switch(true);
        league = make_database();
    }
    ~WorldFileTest() override { set_logging_switch(was_logging); }

    // Every DATABASE made here points at the same folder, so a second one reads what the first one
    // saved. The folder is created if it is absent. The check is an EXPECT because an ASSERT
    // cannot stand in a function that returns a value.
    std::unique_ptr<DATABASE> make_database()
    {
        auto database = std::make_unique<DATABASE>("North.lg");
        database->league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(database->league_folder->set_path("$SAVEDGAMES/North.lg", true));
        return database;
    }

    std::string world_path() const { return league->league_folder->native_path(WORLD_FILE_NAME); }

    // Searches only the text logged after the call began, so an equal line from an earlier load in
    // the same test cannot satisfy the check. The result of the load is returned for the caller to
    // judge; the log check reports on its own.
    bool loads_with_log(DATABASE &database, const char *line)
    {
        const int32_t start = get_pending_log_text().length();
        const bool loaded = database.load_world();
        EXPECT_NE(get_pending_log_text().substring(start).find_text(line), -1) << line;
        return loaded;
    }

    // Fills the league with the sample world and saves it. A failed ASSERT here leaves only this
    // method, and the calling test runs on.
    void save_sample()
    {
        league->world = std::make_unique<WORLD>(league.get());
        sample_world::fill_sample_world(*league->world);
        // Saving draws on the platform's random numbers, so the seed is fixed right before the
        // save. A test that compares two files has to seed with the same 3 before its second save.
        seed_platform_random(3);
        ASSERT_TRUE(league->save_world());
    }

    // Declared before the league, so it is set up before any DATABASE exists and torn down after
    // the last one is gone.
    SCOPED_RECORD_VERSIONS versions;
    bool was_logging = false;
    std::unique_ptr<DATABASE> league;
};

}   // namespace

TEST_F(WorldFileTest, SavedWorldLoadsAndSavesTheSameFile)
{
    save_sample();
    const std::vector<uint8_t> first = file_bytes(world_path());
    auto reopened = make_database();
    ASSERT_TRUE(reopened->load_world());
    // After the load the world no longer points at a storyline engine; the stories are reached
    // through the database's own engine.
    EXPECT_EQ(reopened->world->storyline_engine, nullptr);
    EXPECT_EQ(reopened->world->nations.count(), 2);
    seed_platform_random(3);
    ASSERT_TRUE(reopened->save_world());
    // The two saves may fall at different moments, so the time of writing is taken out of both
    // files before the bytes are compared.
    EXPECT_EQ(without_time_of_writing(file_bytes(world_path())), without_time_of_writing(first));
}

TEST_F(WorldFileTest, MissingAndEmptyFilesAreLoggedAndRefused)
{
    // This case must come first: the folder exists but nothing has been written to it yet.
    EXPECT_FALSE(loads_with_log(*league, "Could not load file. It does not exist!"));
    write_file_text(world_path(), "");
    EXPECT_FALSE(loads_with_log(*league, "Could not load file. It exists but does not contain any data"));
    // Built without make_database, so it has no league folder from which a path could be made.
    DATABASE without_folder("North.lg");
    EXPECT_FALSE(loads_with_log(without_folder, "Could not load file. saved_game_path not set."));
}

TEST_F(WorldFileTest, DamagedHeaderAndRecordAreLoggedAndRefused)
{
    save_sample();
    std::vector<uint8_t> bytes = file_bytes(world_path());
    // Guards the iterator arithmetic below, which needs at least 100 bytes.
    ASSERT_GT(bytes.size(), 100u);
    std::vector<uint8_t> cut_header(bytes.begin(), bytes.begin() + 100);
    write_file_text(world_path(), std::string(cut_header.begin(), cut_header.end()));
    EXPECT_FALSE(loads_with_log(*league, "Could not read file header."));
    // This shortens the full copy, not the 100-byte one: the header is whole again and only the
    // last byte of the record is absent, so the load gets past the header and fails in the data.
    bytes.resize(bytes.size() - 1);
    write_file_text(world_path(), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(loads_with_log(*league, "Could not read file data."));
    // The pointer to the world being loaded is global, so a failed load has to clear it as well.
    EXPECT_EQ(get_world_being_loaded(), nullptr);
}

TEST_F(WorldFileTest, HeaderlessFileIsReadFromItsFirstByte)
{
    WORLD world(nullptr);
    sample_world::fill_sample_world(world);
    STORYLINE_ENGINE_BASE engine(nullptr);
    // The record is saved here without a DATABASE, so the engine whose stories go into it has to
    // be attached by hand.
    world.storyline_engine = &engine;
    std::vector<uint8_t> bytes = saved_bytes(world);
    bytes.insert(bytes.begin(), 0);   // the byte-order byte
    write_file_text(world_path(), std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(league->load_world());
    EXPECT_EQ(league->world->nations.count(), 2);
    EXPECT_EQ(league->world->current_date.year, 2031);
}

TEST_F(WorldFileTest, EmptyLeagueFileNamesBecomeTheSavedGamesName)
{
    save_sample();
    auto reopened = make_database();
    // The world is put in place before the load to show what happens to names already there: the
    // empty one becomes the database's name, North.lg, and the filled one stays.
    reopened->world = std::make_unique<WORLD>(reopened.get());
    reopened->world->league_file_upload.league_file_name.set("");
    reopened->world->league_file_download.league_file_name.set("kept.zip");
    ASSERT_TRUE(reopened->load_world());
    EXPECT_STREQ(reopened->world->league_file_upload.league_file_name.c_str(), "North.lg");
    EXPECT_STREQ(reopened->world->league_file_download.league_file_name.c_str(), "kept.zip");
}

TEST_F(WorldFileTest, WorldWithoutSchoolsAsksTheSetUpForThem)
{
    // Static, because a lambda that converts to a plain function pointer cannot capture a local
    // variable. It is set to 0 again below since a static keeps its value if the test is repeated
    // in one process.
    static int asked = 0;
    asked = 0;
    const SETUP_SCHOOLS_LINK link = {[](DATABASE *) { ++asked; }};
    install_setup_schools_link(&link);
    save_sample();
    ASSERT_TRUE(make_database()->load_world());
    EXPECT_EQ(asked, 0);   // the sample world has a school
    // With the school list emptied and saved again, the next load has to call the link exactly
    // once.
    league->world->schools.clear();
    seed_platform_random(3);
    ASSERT_TRUE(league->save_world());
    ASSERT_TRUE(make_database()->load_world());
    EXPECT_EQ(asked, 1);
    // The link was installed by address and is a local variable, so it is taken out before it goes
    // out of scope.
    reset_setup_schools_link();
}

TEST_F(WorldFileTest, WorldWithoutEthnicitiesTakesTheShippedTable)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    // Points the application data root at the source data, where the shipped table is found; this
    // has to precede the loads.
    set_custom_folder_root("$MYAPPDATA", installed);
    save_sample();
    std::unique_ptr<DATABASE> kept = make_database();
    ASSERT_TRUE(kept->load_world());
    const int32_t sample_count = kept->world->ethnicities.count();
    league->world->ethnicities.clear();
    seed_platform_random(3);
    ASSERT_TRUE(league->save_world());
    std::unique_ptr<DATABASE> filled = make_database();
    ASSERT_TRUE(filled->load_world());
    EXPECT_GT(filled->world->ethnicities.count(), 0);
    EXPECT_EQ(kept->world->ethnicities.count(), sample_count);   // a world's own table is kept
}

TEST_F(WorldFileTest, RunningStoriesSurviveTheWorldFile)
{
    // The default engine (no news area) keeps the stories it was given.
    league->world = std::make_unique<WORLD>(league.get());
    sample_world::fill_sample_world(*league->world);
    auto story = std::make_unique<ONGOING_STORY>();
    story->storyline_id.set("holdout");
    story->story_number = 12;
    // The subject carries only a type and an id, with a null object pointer, as it would before
    // anything is bound.
    story->subjects[1] = {nullptr, STORYLINE_DATA_OBJECT_TYPE::PLAYER, 345};
    league->storyline_engine->ongoing_stories.add(std::move(story));
    league->storyline_engine->story_counter = 12;
    seed_platform_random(3);
    ASSERT_TRUE(league->save_world());
    std::unique_ptr<DATABASE> reopened = make_database();
    ASSERT_TRUE(reopened->load_world());
    ASSERT_EQ(reopened->storyline_engine->count_running_stories("holdout"), 1);
    EXPECT_EQ(reopened->storyline_engine->story_counter, 12);
    const ONGOING_STORY *kept = reopened->storyline_engine->ongoing_stories.get(0);
    EXPECT_EQ(kept->subjects[1].type, STORYLINE_DATA_OBJECT_TYPE::PLAYER);
    EXPECT_EQ(kept->subjects[1].id, 345);
    // Saved again before anything binds the subjects: the ids stay.
    seed_platform_random(3);
    ASSERT_TRUE(reopened->save_world());
    std::unique_ptr<DATABASE> third = make_database();
    ASSERT_TRUE(third->load_world());
    ASSERT_EQ(third->storyline_engine->ongoing_stories.count(), 1);
    EXPECT_EQ(third->storyline_engine->ongoing_stories.get(0)->subjects[1].id, 345);
}

TEST_F(WorldFileTest, FailedRecordMakesTheSaveFail)
{
    save_sample();
    // Saved once successfully above, the same league must now fail, so the absent engine is the
    // only difference.
    league->storyline_engine.reset();   // the stories' block cannot be written
    EXPECT_FALSE(league->save_world());
    DATABASE without_world("North.lg");
    EXPECT_FALSE(without_world.save_world());
}

TEST_F(WorldFileTest, CachedAddonsListIsDeletedOnlyWhereItsFolderExists)
{
    FOLDER user_data("$MYUSERDATA");
    // With no addons folder the call must do nothing; the set_path below, which does not create,
    // fails and so proves that the folder was not made on the way.
    delete_cached_addons_list();
    FOLDER addons;
    EXPECT_FALSE(addons.set_path("$MYUSERDATA/addons"));
    ASSERT_TRUE(addons.set_path("$MYUSERDATA/addons", true));
    write_file_text(addons.native_path("addons.xml"), "<addons/>");
    delete_cached_addons_list();
    EXPECT_FALSE(addons.file_exists("addons.xml"));
}
