// ongoing_story_test.cpp - running stories survive the world record in
// their current form, older forms read with their defaults, stored ids
// follow the bound objects, and the subject kinds name the right ids.
#include "model/world/ongoing_story.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

using TYPE = STORYLINE_DATA_OBJECT_TYPE;

// The story fields up to the subject pairs, as version 4 and later store
// them.
STORED_BYTES &story_head(STORED_BYTES &bytes)
{
    // Appends to the caller's buffer and returns that same buffer, so the numbers take whichever
    // byte order the caller chose. The values must match sample_story field by field.
    return bytes.text("rivalry")
        .i32(3)
        .u8(9).u8(4).i16(2031).u8(0).u8(0).u8(0)   // last article date
        .i32(5)
        .u8(19).u8(4).i16(2031).u8(0).u8(0).u8(0)  // next article date
        .i32(1)                                    // text variant
        .u8(1)                                     // waiting for a reply
        .i32(77);                                  // story number
}

// The in-memory twin of story_head, with every slot filled. Slot i has type i + 1 and id 100 + i,
// so no two pairs are alike and a slot out of place is noticed.
ONGOING_STORY sample_story()
{
    ONGOING_STORY story;
    story.storyline_id.set("rivalry");
    story.last_article_id = 3;
    story.last_article_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(9));
    story.next_article_id = 5;
    story.next_article_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(19));
    story.text_variant = 1;
    story.is_waiting_for_reply = true;
    story.story_number = 77;
    for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i)
        story.subjects[i] = {nullptr, static_cast<TYPE>(i + 1), 100 + i};
    return story;
}

// Checks the ten pairs in both byte orders against hand-written bytes, then loads the plain form
// into a new story to see that the values land in the right fields.
TEST(OngoingStoryIo, CurrentFormHoldsTenSlotsByteForByte)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        story_head(expected);
        for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i)
            expected.i32(i + 1).i32(100 + i);
        ONGOING_STORY story = sample_story();
        expect_golden_bytes(story, expected.bytes(), swapped);
    }
    ONGOING_STORY copy;
    STORED_BYTES bytes;
    story_head(bytes);
    for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i)
        bytes.i32(i + 1).i32(100 + i);
    ASSERT_TRUE(load_from_bytes(copy, bytes.bytes()));
    EXPECT_TRUE(copy.is_waiting_for_reply);
    EXPECT_EQ(copy.story_number, 77);
    // The last slot, index 9: type 9 + 1 = 10, which is HEAD_SCOUT, and id 100 + 9 = 109.
    EXPECT_EQ(copy.subjects[9].type, TYPE::HEAD_SCOUT);
    EXPECT_EQ(copy.subjects[9].id, 109);
    // Only type and id are stored. The object stays null until the story is bound to its world
    // again.
    EXPECT_EQ(copy.subjects[9].object, nullptr);
}

// Fields that a version lacks must keep their defaults, and the pairs of these versions are read
// past without being used.
TEST(OngoingStoryIo, OlderVersionsTakeTheDefaults)
{
    SCOPED_RECORD_VERSIONS versions;
    // Version 1: no variant, flag or number, five pairs.
    STORED_BYTES first;
    // Each zeros(7) stands for one article date, which takes seven bytes: day, month, a two-byte
    // year, hour, minute and second.
    first.text("old").i32(1).zeros(7).i32(2).zeros(7);
    for (int i = 0; i < 5; ++i)
        first.i32(2).i32(40 + i);
    // Set after the bytes are built and before the load, because the version in force is what
    // decides how the bytes are read.
    set_record_version(RECORD_KIND::ONGOING_STORY, 1);
    ONGOING_STORY one;
    ASSERT_TRUE(load_from_bytes(one, first.bytes()));
    EXPECT_STREQ(one.storyline_id.c_str(), "old");
    EXPECT_EQ(one.next_article_id, 2);
    EXPECT_EQ(one.text_variant, -1);
    EXPECT_FALSE(one.is_waiting_for_reply);
    EXPECT_EQ(one.story_number, 0);
    // The file had type 2 and id 40 in this slot. The story shows the empty slot instead, NONE
    // with id -1.
    EXPECT_EQ(one.subjects[0].type, TYPE::NONE);
    EXPECT_EQ(one.subjects[0].id, -1);

    // Version 4: every field but the ten pairs, whose contents are dropped.
    STORED_BYTES fourth;
    story_head(fourth);
    for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i)
        fourth.i32(2).i32(40 + i);
    set_record_version(RECORD_KIND::ONGOING_STORY, 4);
    ONGOING_STORY four;
    ASSERT_TRUE(load_from_bytes(four, fourth.bytes()));
    EXPECT_EQ(four.story_number, 77);
    EXPECT_TRUE(four.is_waiting_for_reply);
    // Story number and flag were kept above, so the ten pairs are the one part of the version 4
    // form that is discarded.
    for (const STORYLINE_SUBJECT_SLOT &slot : four.subjects) {
        EXPECT_EQ(slot.type, TYPE::NONE);
        EXPECT_EQ(slot.id, -1);
    }

    // Version 3: the variant but neither flag nor number.
    STORED_BYTES third;
    // The 2 at the end is the text variant. The ten pairs follow it directly, where version 4 has
    // the flag and the story number in between.
    third.text("mid").i32(1).zeros(7).i32(2).zeros(7).i32(2);
    for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i)
        third.i32(0).i32(-1);
    set_record_version(RECORD_KIND::ONGOING_STORY, 3);
    ONGOING_STORY three;
    ASSERT_TRUE(load_from_bytes(three, third.bytes()));
    EXPECT_EQ(three.text_variant, 2);
    EXPECT_EQ(three.story_number, 0);
}

// Finds out for each version how many bytes it reads, then checks that any shorter input fails to
// load.
TEST(OngoingStoryIo, EveryTruncationFailsInEachVersion)
{
    SCOPED_RECORD_VERSIONS versions;
    for (int version = 1; version <= current_record_version(RECORD_KIND::ONGOING_STORY); ++version) {
        SCOPED_TRACE(version);
        ONGOING_STORY story = sample_story();
        // Puts back the current versions so that the story is saved in its full form. The older
        // version is set afterwards and applies to reading alone.
        reset_record_versions();
        const std::vector<uint8_t> current = saved_bytes(story);
        set_record_version(RECORD_KIND::ONGOING_STORY, version);
        // Each version reads a prefix of the current form; every cut of that
        // prefix must fail.
        MEMORY_DEVICE device(current);
        // Loaded just to measure: the device position afterwards is the length of the record in
        // this version. The values do not matter, as an older version takes some bytes for other
        // fields. In version 1 the five pairs begin where the current form has the variant.
        ONGOING_STORY probe;
        ASSERT_TRUE(probe.get_from_data_device(&device));
        const size_t used = static_cast<size_t>(device.tell());
        const std::vector<uint8_t> prefix(current.begin(), current.begin() + static_cast<long>(used));
        // The input is cut to exactly that length first. With the bytes of the current form left
        // behind it, a shorter cut could still be long enough and would load.
        EXPECT_EQ(first_truncation_that_reads(prefix, [] { return std::make_unique<ONGOING_STORY>(); }), -1);
    }
}

// A slot can hold an object, an id or both. On saving, a bound object decides the id, and a slot
// without an object keeps the id it has.
TEST(OngoingStoryIo, StoredIdsFollowTheBoundObjects)
{
    SCOPED_RECORD_VERSIONS versions;
    PLAYER player;
    player.player_id = 57;
    ONGOING_STORY story;
    // The stale -1 must give way to the player's own id, 57.
    story.subjects[0] = {&player, TYPE::PLAYER, -1};
    story.subjects[1] = {nullptr, TYPE::TEAM_MATE, -1};
    story.subjects[2] = {nullptr, TYPE::NON_TEAM_MATE, 88};   // read back, not bound again yet
    const std::vector<uint8_t> bytes = saved_bytes(story);
    ONGOING_STORY copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    EXPECT_EQ(copy.subjects[0].id, 57);
    EXPECT_EQ(copy.subjects[1].id, -1);
    EXPECT_EQ(copy.subjects[2].id, 88);
    EXPECT_EQ(story.subjects[0].id, 57);   // the story itself follows too
}

// The subject type decides both which kind of record a slot points to and which id field is read
// from it.
TEST(StorylineSubjects, KindsAndIdsByType)
{
    PLAYER player;
    player.player_id = 11;
    COACH coach;
    coach.player_id = 22;
    TEAM team;
    team.team_id = 33;
    LEAGUE league;
    league.league_id = 44;
    struct CASE {
        TYPE type;
        STORYLINE_SUBJECT_KIND kind;
        // An untyped pointer, so the type in the same row is all that tells storyline_subject_id
        // what it points to. A row that paired a type with the wrong kind of object would read a
        // field that is not there.
        const void *object;
        int32_t id;
    };
    using KIND = STORYLINE_SUBJECT_KIND;
    // The last rows hold the edge cases. NONE and the values 17 and -3, which are no known types,
    // give the id -1 even with an object present, and a known type with a null object gives -1
    // too.
    const CASE cases[] = {
        {TYPE::LEAGUE, KIND::LEAGUE, &league, 44},          {TYPE::PLAYER, KIND::PLAYER, &player, 11},
        {TYPE::TEAM_MATE, KIND::PLAYER, &player, 11},       {TYPE::NON_TEAM_MATE, KIND::PLAYER, &player, 11},
        {TYPE::OWNER, KIND::OWNER, &coach, 22},             {TYPE::MANAGER, KIND::COACH, &coach, 22},
        {TYPE::PITCHING_COACH, KIND::COACH, &coach, 22},    {TYPE::HITTING_COACH, KIND::COACH, &coach, 22},
        {TYPE::BENCH_COACH, KIND::COACH, &coach, 22},       {TYPE::HEAD_SCOUT, KIND::COACH, &coach, 22},
        {TYPE::DOCTOR, KIND::COACH, &coach, 22},            {TYPE::TEAM, KIND::TEAM, &team, 33},
        {TYPE::OTHER_TEAM, KIND::TEAM, &team, 33},          {TYPE::OTHER_LEAGUE, KIND::LEAGUE, &league, 44},
        {TYPE::LOWER_LEAGUE, KIND::LEAGUE, &league, 44},    {TYPE::HIGHER_LEAGUE, KIND::LEAGUE, &league, 44},
        {TYPE::NONE, KIND::NONE, &player, -1},              {static_cast<TYPE>(17), KIND::NONE, &player, -1},
        {static_cast<TYPE>(-3), KIND::NONE, &team, -1},     {TYPE::TEAM, KIND::TEAM, nullptr, -1},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.type));
        EXPECT_EQ(get_storyline_subject_kind(entry.type), entry.kind);
        EXPECT_EQ(storyline_subject_id(entry.type, entry.object), entry.id);
    }
}

// Finished stories stay in the list but are left out of the count, so the count can be smaller
// than the list.
TEST(StorylineEngineBase, CountsOnlyUnfinishedStories)
{
    STORYLINE_ENGINE_BASE engine(nullptr);
    for (const char *id : {"feud", "feud", "slump", "feud"}) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->storyline_id.set(id);
        engine.ongoing_stories.add(std::move(story));
    }
    // Index 3 is the third "feud". Of four stories three are left running, two of them "feud".
    engine.ongoing_stories.get(3)->finished = true;
    // Null asks for stories of any id. The empty string does not: it is compared as an id, matches
    // none here and gives 0. The comparison also tells upper from lower case, so "Feud" finds
    // nothing.
    EXPECT_EQ(engine.count_running_stories(nullptr), 3);
    EXPECT_EQ(engine.count_running_stories("feud"), 2);
    EXPECT_EQ(engine.count_running_stories("Feud"), 0);
    EXPECT_EQ(engine.count_running_stories(""), 0);

    // Both are set away from the values of a new engine, to show that reset empties the story list
    // and leaves the counter and the active mark alone.
    engine.story_counter = 9;
    engine.is_active = false;
    engine.reset();
    EXPECT_EQ(engine.ongoing_stories.count(), 0);
    EXPECT_EQ(engine.story_counter, 9);
    EXPECT_FALSE(engine.is_active);
    // The rest answers as an engine without storylines.
    EXPECT_FALSE(engine.write_debug_stats());
    EXPECT_FALSE(engine.start_storyline(0, nullptr, nullptr, STORYLINE_SUBJECT_PAIRS{}));
    EXPECT_FALSE(engine.proceed_due_stories(CALENDAR_DATE()));
}

TEST(StorylineEngineLink, TheDefaultMakesTheBase)
{
    // Null puts the default link back, so the result does not depend on a link that an earlier
    // test installed.
    install_storyline_engine_link(nullptr);
    std::unique_ptr<STORYLINE_ENGINE_BASE> engine = storyline_engine_link.create_storyline_engine(nullptr);
    ASSERT_NE(engine, nullptr);
    const STORYLINE_ENGINE_BASE &made = *engine;
    // Compares the exact type and not just the base, so an engine of a derived class would not
    // pass.
    EXPECT_EQ(typeid(made), typeid(STORYLINE_ENGINE_BASE));
    EXPECT_TRUE(engine->is_active);
}

}  // namespace
