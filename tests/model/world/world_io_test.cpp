// world_io_test.cpp - the world record: a current record survives a save
// byte for byte, damaged and later ones fail cleanly, and the reader's
// repairs and section rules hold.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/people/person_name.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world_io.h"
#include "platform/platform_random.h"
#include "support/memory_device.h"
#include "support/sample_world.h"
#include "support/scoped_record_versions.h"
#include "support/truncation.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/program_log.h"

using sample_world::fill_sample_world;

namespace {

// Offset of the record version in a stored world: the date (7 bytes) and
// the start year.
constexpr size_t VERSION_OFFSET = 7 + 4;

// The first offset at which two stored forms differ; -1 when equal.
long world_io_first_difference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
    // Only the common length is compared byte by byte here. When one form is the start of the
    // other, the loop finds nothing and the return below has to tell the lengths apart.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    // With equal shared bytes, sizes 10 and 12 give 10, the offset where only the longer form goes
    // on.
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

// Gives each test a filled world and one storyline engine that serves both saving and loading. The
// beard style lists are reached by reference and outlive the test, so they are copied on the way
// in and put back on the way out.
class WorldIoTest : public ::testing::Test {
protected:
    WorldIoTest()
    {
        // Copied before the sample world is filled, so the destructor also undoes whatever the
        // fill or the test does to these shared lists.
        saved_lists = beard_style_lists();
        fill_sample_world(world);
    }
    ~WorldIoTest() override { beard_style_lists() = saved_lists; }
    // The stored world with its result e-mail date (set to a day found
    // nowhere else) cut out: the form of the version before that date.
    std::vector<uint8_t> without_last_sim_email_date(WORLD &stored)
    {
        // The caller's world keeps this date after the call, so a later save of it stores 29
        // November 2047. The search below takes the first match, so it needs a date whose bytes
        // occur nowhere earlier in the record.
        stored.last_sim_email_date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2047), CALENDAR_DAY(29));
        std::vector<uint8_t> bytes = save(stored);
        const std::vector<uint8_t> date = saved_bytes(stored.last_sim_email_date);
        const auto at = std::search(bytes.begin(), bytes.end(), date.begin(), date.end());
        // An ASSERT cannot be used in a function that returns a value. The check therefore only
        // records the failure, and the erase needs its own guard against the end iterator.
        EXPECT_NE(at, bytes.end());
        if (at != bytes.end())
            bytes.erase(at, at + static_cast<long>(date.size()));
        return bytes;
    }

    // The record written with a fixed draw for its scrambled texts.
    std::vector<uint8_t> save(WORLD &source)
    {
        // The same seed before each save makes equal worlds give equal bytes. Without it the
        // scrambled texts could differ between two saves and the byte comparison would mean
        // nothing.
        seed_platform_random(7);
        // Attached anew for each save, because the writer fails without an engine and the pointer
        // is null again once a save or load is over.
        source.storyline_engine = &engine;
        return saved_bytes(source);
    }

    // The stories read go into the fixture's engine, not into the target, so a load changes the
    // same engine that the next save writes from.
    bool load(WORLD &target, const std::vector<uint8_t> &bytes)
    {
        target.storyline_engine = &engine;
        return load_from_bytes(target, bytes);
    }

    SCOPED_RECORD_VERSIONS versions;
    BEARD_STYLE_LISTS saved_lists;
    // Declared before the world, so it is destroyed after it and outlives the pointer that save()
    // puts there.
    STORYLINE_ENGINE_BASE engine{nullptr};
    WORLD world{nullptr};
};

}   // namespace

TEST_F(WorldIoTest, SaveLoadSaveIsByteIdentical)
{
    const std::vector<uint8_t> first = save(world);
    ASSERT_FALSE(first.empty());
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, first));
    // A second save finds fields that were read wrongly or dropped without naming them. The checks
    // below then cover single values, which a matching pair of mistakes in writer and reader could
    // hide.
    const std::vector<uint8_t> again = save(copy);
    EXPECT_EQ(world_io_first_difference(again, first), -1);

    EXPECT_EQ(copy.pass_key.compare_text("pass key 1"), 0);
    EXPECT_EQ(copy.online_world_key.compare_text("k-77"), 0);
    EXPECT_EQ(copy.world_id.compare(world.world_id), 0);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed reading of this
    // time would show.
    EXPECT_EQ(copy.last_backup_time, 4000000000u);
    EXPECT_EQ(copy.facegen_color_mode, -2);
    EXPECT_EQ(copy.player_pictures_for, 3);
    EXPECT_EQ(copy.date_at_load.year, 2031);
    EXPECT_EQ(copy.world_date_a.day, 28);
    ASSERT_EQ(copy.cities.count(), 1);
    // Pointers are compared, not ids: the loaded city has to be linked to the copy's own state,
    // found again by its id.
    EXPECT_EQ(copy.cities.get(0)->state, copy.get_state(31));
    EXPECT_EQ(copy.get_nation(12)->city_population_total, 120000);
    EXPECT_EQ(copy.get_region(2)->nations.at(0), copy.get_nation(4));
    EXPECT_EQ(get_world_being_loaded(), nullptr);
    // save(copy) set this pointer a few lines up, so null here shows that it does not stay
    // attached after the record is written.
    EXPECT_EQ(copy.storyline_engine, nullptr);
    EXPECT_EQ(get_world_record_version(), CURRENT_WORLD_RECORD_VERSION);
}

TEST_F(WorldIoTest, WritingSetsEverySlotToCurrent)
{
    // Starts the slots at an old version, so a slot that the writer passes over keeps 1 and is
    // reported with its row.
    set_every_record_version(1);
    save(world);
    // Kinds are numbered from 1, so the loop includes RECORD_KIND_COUNT itself.
    for (int row = 1; row <= RECORD_KIND_COUNT; ++row) {
        const RECORD_KIND kind = static_cast<RECORD_KIND>(row);
        EXPECT_EQ(get_record_version(kind), current_record_version(kind)) << "row " << row;
    }
    EXPECT_EQ(get_world_record_version(), CURRENT_WORLD_RECORD_VERSION);
}

// Every byte of the world's own sections, and a stride through the league
// (whose reader has its own cut test).
TEST_F(WorldIoTest, EveryCutFailsAndLeavesNoPublishedWorld)
{
    // Saved before the leagues are cleared, since the second form comes from the same world with
    // its list emptied.
    const std::vector<uint8_t> with_league = save(world);
    world.leagues.clear();
    const std::vector<uint8_t> without_league = save(world);
    const struct {
        const std::vector<uint8_t> *bytes;
        size_t step;
    } runs[] = {{&without_league, 1}, {&with_league, 997}};
    for (const auto &run : runs) {
        // The callback returns true for a bad cut: one that reads as a whole world, or one that
        // leaves a world published as being loaded. A result of -1 means no tried length did
        // either.
        const long cut = first_cut_that_reads(run.bytes->size(), [&](size_t cut) {
            for (bool knows_size : {true, false}) {
                MEMORY_DEVICE device(run.bytes->data(), cut, knows_size);
                // A fresh world for each try, because the reader appends to the lists it finds and
                // remains of an earlier cut would mix in.
                WORLD copy(nullptr);
                copy.storyline_engine = &engine;
                if (copy.get_from_data_device(&device) || get_world_being_loaded())
                    return true;
            }
            return false;
        }, run.step);
        EXPECT_EQ(cut, -1) << "step " << run.step;
    }
}

TEST_F(WorldIoTest, LaterVersionIsRefusedBeforeAnyList)
{
    std::vector<uint8_t> bytes = save(world);
    const int32_t later = CURRENT_WORLD_RECORD_VERSION + 1;
    // The version starts at byte 11, which is not aligned for a 32-bit value, so it is copied in
    // bytewise instead of written through a cast pointer.
    std::memcpy(&bytes[VERSION_OFFSET], &later, sizeof later);
    WORLD copy(nullptr);
    EXPECT_FALSE(load(copy, bytes));
    EXPECT_EQ(copy.nations.count(), 0);
}

TEST_F(WorldIoTest, TheRuleThatNoHumanIsFiredIsKeptAndOffInOlderWorlds)
{
    world.humans_cannot_be_fired = 1;
    std::vector<uint8_t> bytes = save(world);
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, bytes));
    EXPECT_EQ(copy.humans_cannot_be_fired, 1);

    // A world of the version before ends after the broadcast path and holds
    // no result e-mail date either.
    bytes = without_last_sim_email_date(world);
    const int32_t older = WORLD_VERSION_HUMANS_CANNOT_BE_FIRED - 1;
    std::memcpy(&bytes[VERSION_OFFSET], &older, sizeof older);
    bytes.pop_back();
    WORLD old_copy(nullptr);
    ASSERT_TRUE(load(old_copy, bytes));
    // The source world had 1, so 0 here is the value given to older records and not something read
    // from the bytes.
    EXPECT_EQ(old_copy.humans_cannot_be_fired, 0);
    EXPECT_STREQ(old_copy.broadcast_target_path.c_str(), "/srv/broadcast");
}

TEST_F(WorldIoTest, LastSimEmailDateIsKeptAndUnsetInOlderWorlds)
{
    // Has to come before the plain save: the call sets the date in the world, and the save below
    // then stores that same date for the comparison.
    const std::vector<uint8_t> older_bytes = without_last_sim_email_date(world);
    const std::vector<uint8_t> bytes = save(world);
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, bytes));
    EXPECT_TRUE(copy.last_sim_email_date.same_day(world.last_sim_email_date));

    std::vector<uint8_t> older = older_bytes;
    const int32_t version = WORLD_VERSION_LAST_SIM_EMAIL_DATE - 1;
    std::memcpy(&older[VERSION_OFFSET], &version, sizeof version);
    WORLD old_copy(nullptr);
    ASSERT_TRUE(load(old_copy, older));
    EXPECT_FALSE(old_copy.last_sim_email_date.is_set());
    // Only the date is missing from this version. The flag is still in the record and has to be
    // read correctly although the bytes of the date are gone.
    EXPECT_EQ(old_copy.humans_cannot_be_fired, world.humans_cannot_be_fired);
}

TEST_F(WorldIoTest, StoriesNeedTheStorylineEngine)
{
    world.storyline_engine = nullptr;
    MEMORY_DEVICE device;
    // The writer is called directly, because the fixture's save() would attach the engine first.
    EXPECT_FALSE(world.put_to_data_device(&device));

    const std::vector<uint8_t> bytes = save(world);
    WORLD copy(nullptr);
    // The bytes are complete, since save() attached the engine for writing. load() is avoided for
    // the same reason as above, which leaves the missing engine as the only cause of failure.
    EXPECT_FALSE(load_from_bytes(copy, bytes));
}

TEST_F(WorldIoTest, OnlyFinishedStoriesAreLeftOut)
{
    auto finished = std::make_unique<ONGOING_STORY>();
    finished->finished = true;
    finished->storyline_id.set("ended");
    engine.ongoing_stories.add(std::move(finished));
    auto running = std::make_unique<ONGOING_STORY>();
    running->storyline_id.set("rivalry");
    running->story_number = 41;
    // The object pointer is null, so the subject is carried by its type and id alone, and these
    // are what the load has to bring back.
    running->subjects[0] = {nullptr, STORYLINE_DATA_OBJECT_TYPE::LEAGUE, 3};
    engine.ongoing_stories.add(std::move(running));
    engine.story_counter = 41;
    const std::vector<uint8_t> bytes = save(world);
    ASSERT_FALSE(bytes.empty());
    // Cleared between save and load, so 41 below can only come from the record.
    engine.story_counter = 0;
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, bytes));
    EXPECT_EQ(engine.story_counter, 41);
    // The engine held two stories before the save and is used again for the load. A count of 1
    // shows that the finished one is gone and that the running one was not added a second time.
    ASSERT_EQ(engine.ongoing_stories.count(), 1);
    const ONGOING_STORY *kept = engine.ongoing_stories.get(0);
    EXPECT_STREQ(kept->storyline_id.c_str(), "rivalry");
    EXPECT_EQ(kept->story_number, 41);
    EXPECT_EQ(kept->subjects[0].type, STORYLINE_DATA_OBJECT_TYPE::LEAGUE);
    EXPECT_EQ(kept->subjects[0].id, 3);
}

TEST_F(WorldIoTest, StateWithoutIdIsNotWritten)
{
    auto unnamed_id = std::make_unique<STATE>();
    unnamed_id->name.set("Nowhere");
    STATE *added = unnamed_id.get();
    world.states.add(std::move(unnamed_id));   // joined without the add that gives ids
    // The state has a name and a nation, so the missing id is what keeps it out of the record.
    added->nation = world.get_nation(12);
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, save(world)));
    EXPECT_EQ(copy.states.count(), 2);
    EXPECT_EQ(copy.find_state_by_name("Nowhere"), nullptr);
}

TEST_F(WorldIoTest, UnnamedContinentStopsTheLoadWithItsMessage)
{
    // The list counts from 0 and the message from 1, so index 2 is reported as record 3.
    world.continents.get(2)->name.set("");
    // The log may already hold text from earlier work, so only what is added after this length is
    // searched.
    const int32_t start = get_pending_log_text().length();
    WORLD copy(nullptr);
    EXPECT_FALSE(load(copy, save(world)));
    const VOND_STRING logged = get_pending_log_text().substring(start);
    EXPECT_NE(logged.find_text("WORLD::get_from_data_device - invalid continent record 3"), -1);
    // The load stops at the continent, before a single nation has been added.
    EXPECT_EQ(copy.nations.count(), 0);
}

TEST_F(WorldIoTest, BeardSharesGoBackIntoTheirLists)
{
    BEARD_STYLE_LISTS &lists = beard_style_lists();
    // Each list gets its own index as the first share, so a share that lands in the wrong list
    // shows: list 3 must come back with 3 and list 4 with 4.
    for (int list = 0; list < BEARD_STYLE_LIST_COUNT; ++list)
        lists.lists[list] = {{10, static_cast<int16_t>(list)}, {20, 0}};
    lists.lists[4].pop_back();   // a shorter list stores -1 pairs
    const std::vector<uint8_t> bytes = save(world);
    // Overwrites the shares after the save. The load works on these same lists, so without this
    // the old values would pass even if nothing were read back.
    for (std::vector<BEARD_STYLE> &list : lists.lists)
        for (BEARD_STYLE &style : list)
            style.share = 9;
    WORLD copy(nullptr);
    ASSERT_TRUE(load(copy, bytes));
    EXPECT_TRUE(copy.beards_enabled);
    EXPECT_EQ(lists.lists[3][0].share, 3);
    EXPECT_EQ(lists.lists[3][1].share, 0);
    EXPECT_EQ(lists.lists[4][0].share, 4);
}

TEST_F(WorldIoTest, NoStylesAndNoBeardShareOfHundredLeaveBeardsOff)
{
    for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
        list.clear();
    for (int16_t no_beard_share : {100, 60}) {
        SCOPED_TRACE(no_beard_share);
        world.no_beard_share = no_beard_share;
        WORLD copy(nullptr);
        // Starts as the opposite of the expected result: on for a share of 100, off for 60. A
        // reader that left the flag alone would fail both rounds.
        copy.beards_enabled = no_beard_share == 100;
        ASSERT_TRUE(load(copy, save(world)));
        EXPECT_EQ(copy.beards_enabled != 0, no_beard_share != 100);
    }
}

TEST_F(WorldIoTest, ReaderRepairsSettingsAndPublishesScales)
{
    world.talent_change_randomness = 0;
    world.facegen_background_mode = 7;
    // The four weights add up to 50 and are brought to a sum of 100, so each doubles: 10 becomes
    // 20 and 20 becomes 40.
    world.eval_current_year_weight = 10;
    world.eval_previous_year_weight = 10;
    world.eval_two_years_ago_weight = 10;
    world.eval_ratings_weight = 20;
    world.player_ratings_scale = 5;
    world.online_world_registered = 1;
    world.online_league_files_url.set("http://files.invalid/");
    WORLD copy(nullptr);
    // The saved record holds the odd values as they are, and the repair happens on reading:
    // randomness 0 becomes 100 and background mode 7 becomes 2.
    ASSERT_TRUE(load(copy, save(world)));
    EXPECT_EQ(copy.talent_change_randomness, 100);
    EXPECT_EQ(copy.facegen_background_mode, 2);
    EXPECT_EQ(copy.eval_current_year_weight, 20);
    EXPECT_EQ(copy.eval_ratings_weight, 40);
    EXPECT_EQ(rating_scales.actual, RATING_SCALE::TWENTY_TO_EIGHTY);
    EXPECT_EQ(copy.league_file_download.league_file_name.compare_text("north.zip"), 0);
    EXPECT_EQ(copy.league_file_download.use_ftp, 0);
    // The load publishes its scales in a global, so the defaults are put back for the tests that
    // follow.
    rating_scales = RATING_SCALES();
}

TEST_F(WorldIoTest, ReadingAppendsToWhatTheWorldHolds)
{
    const std::vector<uint8_t> bytes = save(world);
    WORLD copy(nullptr);
    // One school is there before the load and one comes from the record, which makes the 2 below.
    // The lists that started empty hold just what was read.
    copy.add_school(std::make_unique<SCHOOL>());
    ASSERT_TRUE(load(copy, bytes));
    EXPECT_EQ(copy.schools.count(), 2);
    EXPECT_EQ(copy.associations.count(), 1);
    EXPECT_EQ(copy.league_events.count(), 1);
}
