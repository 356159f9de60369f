// person_test.cpp - a person survives its stored form in every version, and
// team moves and languages keep the person's ids consistent.
#include "model/people/person.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/calendar_dates.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Neighbouring ids get different values, so two fields swapped in the stored form would show.
void fill_sample_person(PERSON &person)
{
    person.player_id = 1234;
    person.team_id = 11;
    person.last_team_id = 12;
    person.organization_id = 13;
    person.last_organization_id = 14;
    person.league_id = 15;
    person.last_league_id = 16;
    person.deleted = 1;
    person.retired = 2;
    person.free_agent = 3;
    person.gender = 1;
    person.first_name_id = 21;
    person.last_name_id = 22;
    person.nick_name_id = 23;
    person.date_of_birth = make_date(1984, 7, 19);
    person.age = 28;
    person.nation_id = 31;
    person.second_nation_id = 32;
    person.language_ids[0] = 33;
    person.language_ids[1] = 34;
    person.facial_type = 4;
    person.city_of_birth_id = 41;
    person.bats = 1;
    person.throws = 2;
    person.weight = 205;
    person.height = 188;
    person.uniform_number = 44;
    person.person_type = PERSON_TYPE_COACH;
    person.experience = 7;
    // Each trait its own value, so a trait read into a neighbour shows.
    uint8_t value = 101;
    // The place in this list is the trait's number in person_sample_bytes: the work ethic is sixth
    // and gets 106, home attachment is third and gets 103.
    for (uint8_t *trait :
         {&person.personality_greed, &person.personality_loyalty, &person.home_attachment,
          &person.personality_play_for_winner, &person.personality_byte5, &person.personality_work_ethic,
          &person.personality_byte7, &person.personality_intelligence, &person.personality_byte9,
          &person.personality_leader, &person.personality_byte11, &person.personality_byte12,
          &person.personality_byte13, &person.personality_byte14})
        *trait = value++;
    // A new person starts with 1 here, so 0 shows that the stored byte was really read.
    person.changed = 0;
    person.picture_type = 2;
    person.picture_fixed = 1;
    person.extra_value = 99;   // not stored here
    person.sort_value = 2.5;   // nor these two
    person.picture_state = 3;
}

// The stored form of the sample under version P, written out by hand.
std::vector<uint8_t> person_sample_bytes(int version, int16_t facial_type = 4)
{
    // The calls follow the order of the stored form, which is not the order in fill_sample_person.
    // Both must be changed together when a field is added.
    STORED_BYTES bytes;
    bytes.i32(1234).i32(11).i32(12).i32(13).i32(14).i32(15).i32(16);
    bytes.u8(1).u8(2).u8(3).i32(1).i32(21).i32(22).i32(23);
    // The date is stored as day, month and a two-byte year, followed by three zero bytes.
    bytes.u8(19).u8(7).i16(1984).u8(0).u8(0).u8(0);
    bytes.i16(28).i32(31).i32(32).i32(33).i32(34).i16(facial_type);
    // Forms before version 2 have two extra bytes here. A reader that did not skip them would take
    // the city id and everything after it from the wrong place.
    if (version < 2)
        bytes.i16(-7);   // the old spare value
    bytes.i32(41).u8(1).u8(2).i16(205).i16(188).u8(44).u8(PERSON_TYPE_COACH).i16(7);
    // Traits 9, 3, 1, 14, 12, 13, 10, 2, 5, 4, 11, 6, 8, 7 of the values 101..114.
    for (int trait : {9, 3, 1, 14, 12, 13, 10, 2, 5, 4, 11, 6, 8, 7})
        bytes.u8(static_cast<uint8_t>(100 + trait));
    // Version 3 adds the changed flag, 5 the picture type and 6 the fixed flag, always at the end.
    // Version 4 adds nothing, so its bytes equal those of version 3.
    if (version >= 3)
        bytes.u8(0);
    if (version >= 5)
        bytes.i16(2);
    if (version >= 6)
        bytes.u8(1);
    return bytes.bytes();
}

} // namespace

TEST(PersonIo, CurrentVersionWritesEveryFieldInItsPlace)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    PERSON person;
    fill_sample_person(person);
    // The expected bytes are built by hand and not by saving, so an error made alike in writing
    // and reading cannot hide.
    expect_golden_bytes(person, person_sample_bytes(6), false);

    PERSON read;
    ASSERT_TRUE(load_from_bytes(read, person_sample_bytes(6)));
    EXPECT_EQ(read.personality_work_ethic, 106);
    EXPECT_EQ(read.home_attachment, 103);
    EXPECT_EQ(read.picture_fixed, 1);
    // The sample had 99 and 3 in these fields. They are not stored, so the person read back keeps
    // its starting zeros.
    EXPECT_EQ(read.extra_value, 0);
    EXPECT_EQ(read.picture_state, 0);
}

TEST(PersonIo, OlderVersionsKeepTheDefaultsOfLaterFields)
{
    struct CASE {
        int version;
        uint8_t changed;
        int32_t picture_type;
        uint8_t picture_fixed;
    };
    // Where a version lacks a field, the value of a new person must stay: changed is 1 up to
    // version 2 and the stored 0 from 3 on, the picture type 2 appears at version 5, the fixed
    // flag at 6.
    const CASE cases[] = {
        {1, 1, 0, 0}, {2, 1, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 2, 0}, {6, 0, 2, 1},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PERSON, test.version);
        PERSON person;
        ASSERT_TRUE(load_from_bytes(person, person_sample_bytes(test.version)));
        EXPECT_EQ(person.city_of_birth_id, 41);   // lined up after the spare value
        EXPECT_EQ(person.experience, 7);
        EXPECT_EQ(person.personality_byte7, 107);
        EXPECT_EQ(person.changed, test.changed);
        EXPECT_EQ(person.picture_type, test.picture_type);
        EXPECT_EQ(person.picture_fixed, test.picture_fixed);
    }
}

TEST(PersonIo, UnknownFacialTypesReadAsZero)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    struct CASE {
        int16_t stored;
        int32_t read;
    };
    // 6 is kept and 7 is already too high. An unknown type does not make the read fail; it just
    // becomes 0.
    for (const CASE test : {CASE{7, 0}, CASE{6, 6}, CASE{0, 0}, CASE{300, 0}}) {
        SCOPED_TRACE(test.stored);
        PERSON person;
        ASSERT_TRUE(load_from_bytes(person, person_sample_bytes(6, test.stored)));
        EXPECT_EQ(person.facial_type, test.read);
    }
}

TEST(PersonIo, EveryTruncationFails)
{
    // Version 1 has the spare value and none of the later fields, version 6 the reverse, so both
    // ends of the format are cut. The result -1 means that no shortened form could be read.
    for (int version : {1, 6}) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PERSON, version);
        EXPECT_EQ(first_truncation_that_reads(person_sample_bytes(version), [] { return std::make_unique<PERSON>(); }),
                  -1);
    }
}

TEST(PersonIo, AVersionAboveTheCurrentOneIsRefused)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PERSON, 7);
    PERSON person;
    // The bytes are a good version 6 record, so the refusal comes from the version number alone.
    MEMORY_DEVICE device(person_sample_bytes(6));
    EXPECT_FALSE(person.get_from_data_device(&device));
    // The version is checked before the first read, so the device has not moved.
    EXPECT_EQ(device.tell(), 0);
}

namespace {

std::unique_ptr<PERSON> person_on_team(bool with_face)
{
    auto person = std::make_unique<PERSON>();
    person->set_team(11, 10, 3);
    // set_team has just set this flag, so it is cleared to let a test see whether its own call
    // sets it again.
    person->changed = 0;
    if (with_face) {
        person->face = std::make_unique<PERSON_FACE>();
        person->face->person_picture_outdated = 0;
        person->face->profile_picture_outdated = 0;
    }
    return person;
}

// True when both pictures are marked. The person must have a face, since it is not checked here.
bool pictures_marked(const PERSON &person)
{
    return person.face->person_picture_outdated == 1 && person.face->profile_picture_outdated == 1;
}

} // namespace

TEST(PersonTeamMoves, SetTeamAndMakeFreeAgent)
{
    auto person = person_on_team(true);
    person->free_agent = 1;
    // An organization id of 0 makes the team its own organization, so the id becomes 11. Being
    // given a team also ends free agency.
    person->set_team(11, 0, 4);   // the same team: the pictures stay
    EXPECT_EQ(person->organization_id, 11);
    EXPECT_EQ(person->league_id, 4);
    EXPECT_EQ(person->free_agent, 0);
    EXPECT_EQ(person->changed, 1);
    EXPECT_FALSE(pictures_marked(*person));
    person->set_team(12, 10, 4);
    EXPECT_TRUE(pictures_marked(*person));
    EXPECT_EQ(person->last_team_id, 0);   // set_team keeps no history

    auto leaving = person_on_team(true);
    // The current ids 11, 10 and 3 move to the last ids and are then zeroed. The call returns the
    // person itself, so calls can be chained.
    PERSON &same = leaving->make_free_agent();
    EXPECT_EQ(&same, leaving.get());
    EXPECT_EQ(leaving->last_team_id, 11);
    EXPECT_EQ(leaving->last_organization_id, 10);
    EXPECT_EQ(leaving->last_league_id, 3);
    EXPECT_EQ(leaving->team_id, 0);
    EXPECT_EQ(leaving->organization_id, 0);
    EXPECT_EQ(leaving->league_id, 0);
    EXPECT_EQ(leaving->free_agent, 1);
    EXPECT_EQ(leaving->changed, 1);
    EXPECT_TRUE(pictures_marked(*leaving));

    // Without a team the zero ids move, and the pictures stay.
    leaving->face->person_picture_outdated = leaving->face->profile_picture_outdated = 0;
    // The flag and the marks are cleared first, so the second call has to show its own effect: it
    // overwrites the history 11, 10, 3 with zeros.
    leaving->changed = 0;
    leaving->make_free_agent();
    EXPECT_EQ(leaving->last_team_id, 0);
    EXPECT_EQ(leaving->last_organization_id, 0);
    EXPECT_EQ(leaving->last_league_id, 0);
    EXPECT_EQ(leaving->free_agent, 1);
    EXPECT_EQ(leaving->changed, 1);
    EXPECT_FALSE(pictures_marked(*leaving));
}

TEST(PersonLanguages, AddLanguageFillsTheFirstEmptySlotOnce)
{
    struct CASE {
        const char *name;
        int32_t before[2];
        int32_t added;
        int32_t after[2];
    };
    // A language already held is not added twice, and a new one is dropped without notice when
    // both slots are taken. Any negative id counts as empty, so -5 is replaced just as -1 is.
    const CASE cases[] = {
        {"into the first slot", {-1, -1}, 4, {4, -1}},
        {"into the second slot", {4, -1}, 9, {4, 9}},
        {"a known language", {4, -1}, 4, {4, -1}},
        {"a known second language", {4, 9}, 9, {4, 9}},
        {"both slots used", {4, 9}, 12, {4, 9}},
        {"a damaged first slot counts as empty", {-5, 9}, 12, {12, 9}},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        PERSON person;
        person.language_ids[0] = test.before[0];
        person.language_ids[1] = test.before[1];
        person.add_language(test.added);
        EXPECT_EQ(person.language_ids[0], test.after[0]);
        EXPECT_EQ(person.language_ids[1], test.after[1]);
    }
}

TEST(PersonDefaults, NewPersonsTakeTheFemaleFacesSetting)
{
    EXPECT_EQ(PERSON().gender, 0);
    // The setting holds for every person made afterwards, so it is switched back below to keep it
    // from reaching other tests.
    set_new_persons_female(true);
    EXPECT_EQ(PERSON().gender, 1);
    set_new_persons_female(false);
    PERSON person;
    // A new person counts as changed. This is the value that records older than version 3 keep
    // when they are read.
    EXPECT_EQ(person.changed, 1);
    EXPECT_EQ(person.language_ids[0], -1);
    EXPECT_EQ(person.language_ids[1], -1);
    EXPECT_FALSE(person.has_face());
}
