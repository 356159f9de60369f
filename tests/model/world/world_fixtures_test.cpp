// world_fixtures_test.cpp - world records of older versions, written by
// data/make_world_fixtures.py from the stored forms of those versions, read
// with the treatment each version needs.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/state.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// The data directory is a macro set by the build, so the tests do not depend on the directory they
// are started from.
std::vector<uint8_t> world_fixtures_fixture(const char *name)
{
    return file_bytes(std::string(KVRN_TEST_DATA_DIR) + "/model/world/data/" + name);
}

// Reads a stored world record straight into a WORLD, with no DATABASE or file header around it. A
// test calls read() once or more and then looks at the world, the global record versions and the
// log lines of the last read.
class WorldFixtureTest : public TestHomeFixture {
protected:
    // Reads the fixture whole into world; the log lines it wrote go to logged.
    bool read(const char *name)
    {
        const std::vector<uint8_t> bytes = world_fixtures_fixture(name);
        // An unreadable or empty fixture is reported by name here, instead of showing up only as a
        // failed load.
        EXPECT_FALSE(bytes.empty()) << name;
        const bool was_logging = is_logging_on();
        set_logging_switch(true);
        const int32_t start = get_pending_log_text().length();
        // The record holds the running stories too, so the engine must be attached before loading
        // starts.
        world.storyline_engine = &engine;
        const bool whole = load_from_bytes(world, bytes);
        // Cut from the length noted before the load, so lines of earlier reads or tests cannot
        // make logged_line() succeed.
        logged = get_pending_log_text().substring(start);
        set_logging_switch(was_logging);
        return whole;
    }

    bool logged_line(const char *text) const { return logged.find_text(text) != -1; }

    SCOPED_RECORD_VERSIONS versions;
    // Declared before the world, and so destroyed after it, because the world holds a plain
    // pointer to this engine.
    STORYLINE_ENGINE_BASE engine{nullptr};
    WORLD world{nullptr};
    VOND_STRING logged;
};

}   // namespace

TEST_F(WorldFixtureTest, Version4HasNoVersionTableAndKeepsOnlyNationsWithCities)
{
    ASSERT_TRUE(read("world_w04.bin"));
    // With no table in the file, each record kind has to fall back to version 1. The kinds are
    // numbered from 1, so the loop includes RECORD_KIND_COUNT itself.
    for (int row = 1; row <= RECORD_KIND_COUNT; ++row)
        EXPECT_EQ(get_record_version(static_cast<RECORD_KIND>(row)), 1) << "row " << row;
    EXPECT_EQ(get_world_record_version(), 4);
    EXPECT_EQ(world.pass_key.compare_text("plain key 4"), 0);
    EXPECT_EQ(world.position_player_fatigue, 5);
    EXPECT_EQ(world.talent_change_randomness, 100);
    EXPECT_EQ(world.save_replays_from, 3);
    // Nation 5 has the only city and stays; nation 6 is gone after the load.
    ASSERT_EQ(world.nations.count(), 1);
    const NATION *nation = world.get_nation(5);
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(nation->abbreviation.compare_text("KOR"), 0);
    EXPECT_EQ(world.get_nation(6), nullptr);
    ASSERT_EQ(world.cities.count(), 1);
    // Compares pointers, not ids: the city must be bound to the very nation object that the world
    // kept.
    EXPECT_EQ(world.cities.get(0)->nation, nation);
    EXPECT_EQ(world.continents.count(), 0);   // the continent list came with version 35
}

// Versions 11, 13 and 14 each have their own expected key, and all three must come out as readable
// text.
TEST_F(WorldFixtureTest, PassKeysOfEachEra)
{
    const struct {
        const char *file;
        const char *key;
    } cases[] = {
        {"world_w11.bin", "plain key 11"},
        {"world_w13.bin", "ciphered key 13"},
        {"world_w14.bin", "scrambled key 14"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.file);
        // The same world reads all three files, so the key is emptied first; otherwise a read that
        // left it alone would be judged on the previous file's key.
        world.pass_key.set("");
        ASSERT_TRUE(read(entry.file));
        EXPECT_STREQ(world.pass_key.c_str(), entry.key);
    }
}

TEST_F(WorldFixtureTest, OldTransferSettingsAreSkipped)
{
    ASSERT_TRUE(read("world_w21.bin"));
    EXPECT_EQ(get_world_record_version(), 21);
    // Skipping the wrong number of bytes would shift whatever is read after them, so a whole load
    // together with the right year shows that reading stayed in step.
    EXPECT_EQ(world.reference_date.year, 2031);
}

TEST_F(WorldFixtureTest, Version26MovesEventTypesFrom26Up)
{
    ASSERT_TRUE(read("world_w26.bin"));
    ASSERT_EQ(world.league_events.count(), 3);
    // 25 lies just under the boundary and has to stay as it is, while the types from 26 up are
    // shifted, here ending at 27 and 30.
    EXPECT_EQ(world.league_events.get(0)->type, 25);
    EXPECT_EQ(world.league_events.get(1)->type, 27);
    EXPECT_EQ(world.league_events.get(2)->type, 30);
    EXPECT_EQ(world.world_date_a.year, 2030);
}

TEST_F(WorldFixtureTest, Versions40To42SkipTheExtraWord)
{
    for (const char *file : {"world_w40.bin", "world_w41.bin", "world_w42.bin"}) {
        SCOPED_TRACE(file);
        // A new world for each file, so no value from the previous version can hide a field that
        // was not read.
        WORLD fresh(nullptr);
        fresh.storyline_engine = &engine;
        ASSERT_TRUE(load_from_bytes(fresh, world_fixtures_fixture(file)));
        EXPECT_EQ(fresh.online_world_id, 314);
        EXPECT_EQ(fresh.position_player_fatigue, 5);
        EXPECT_EQ(fresh.continents.count(), 6);   // none stored: the defaults
        EXPECT_NE(fresh.get_nation(5), nullptr);
        // Compares two truth values: for version 40 the right side is false, so the name must not
        // be league.zip; for 41 and 42 it is true, so the name must match.
        EXPECT_EQ(fresh.online_league_file_name.compare_text("league.zip") == 0, std::string(file) != "world_w40.bin");
    }
}

TEST_F(WorldFixtureTest, Version47FlagsEveryNationNamedUnitedStates)
{
    ASSERT_TRUE(read("world_w47.bin"));
    // Nations 3 and 9 are named "United States" and "The United States"; both spellings count, and
    // both flags are set for each.
    for (int32_t id : {3, 9}) {
        SCOPED_TRACE(id);
        const NATION *nation = world.get_nation(id);
        ASSERT_NE(nation, nullptr);
        EXPECT_TRUE(nation->this_is_the_usa);
        EXPECT_TRUE(nation->use_hardcoded_ml_player_origins);
    }
    EXPECT_FALSE(world.get_nation(4)->this_is_the_usa);   // the name must match exactly
    EXPECT_TRUE(logged_line("Enabled 'use_hardcoded_ml_player_origins' and 'this_is_the_usa' for nation ID 3 "
                            "(United States)"));
    EXPECT_TRUE(logged_line("for nation ID 9 (The United States)"));
    EXPECT_TRUE(logged_line("Max baseball quality in this world file is 0"));
}

TEST_F(WorldFixtureTest, Version48LogsTheStoredFlags)
{
    ASSERT_TRUE(read("world_w48.bin"));
    // The nation is called Korvenland, so its name cannot have set the flag: from this version on
    // the stored value is what counts.
    EXPECT_TRUE(logged_line("The flag 'this_is_the_usa' is enabled for nation ID 3 (Korvenland)"));
    EXPECT_TRUE(logged_line("The flag 'use_hardcoded_ml_player_origins' is enabled for nation ID 3"));
    EXPECT_TRUE(logged_line("Max baseball quality in this world file is 2"));
}

TEST_F(WorldFixtureTest, Version43TakesTheBuiltInNationTable)
{
    ASSERT_TRUE(read("world_w43.bin"));
    // The values expected below come from the built-in table, looked up by nation id, and not from
    // anything the test sets.
    const NATION *andorra = world.get_nation(1);
    ASSERT_NE(andorra, nullptr);
    EXPECT_EQ(andorra->get_language_count(), 1);
    EXPECT_EQ(andorra->get_language_id_at(0), 1);
    EXPECT_EQ(andorra->get_language_share_at(0), 100);
    EXPECT_EQ(andorra->population, 73931);
    EXPECT_EQ(andorra->baseball_quality, 1);
    EXPECT_EQ(andorra->capital, 1);
    ASSERT_NE(andorra->continent, nullptr);
    // The table's continent is checked through the pointer, so the nation has to be bound to a
    // real continent object.
    EXPECT_EQ(andorra->continent->id, 3);

    const NATION *albania = world.get_nation(6);
    EXPECT_EQ(albania->get_language_count(), 2);
    EXPECT_EQ(albania->get_main_language(), 21);
    EXPECT_EQ(albania->capital, 0);   // its capital is not in this world

    const NATION *usa = world.get_nation(228);
    EXPECT_TRUE(usa->this_is_the_usa);
    EXPECT_EQ(usa->population, 265058783);

    // Id 999 is not in the table, so the nation is still loaded but gets no language shares at
    // all.
    const NATION *nowhere = world.get_nation(999);
    ASSERT_NE(nowhere, nullptr);
    EXPECT_EQ(nowhere->language_shares, nullptr);
}
