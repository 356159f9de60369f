// person_name_test.cpp - names-database entries and ethnicity entries keep
// their stored forms, and an empty name never survives a read or a write.
#include "model/people/person_name.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Builds the expected stored form by hand, in field order. The imported mark has no place in it.
std::vector<uint8_t> name_bytes(const char *text, int32_t id, int32_t set, int16_t weight, uint8_t nick,
                                uint8_t stale, uint8_t first, bool swapped = false)
{
    STORED_BYTES bytes(swapped);
    bytes.text(text).i32(id).i32(set).i16(weight).u8(nick).u8(stale).u8(first);
    return bytes.bytes();
}

} // namespace

TEST(PersonNameIo, StoredEntryRoundTripsInBothByteOrders)
{
    for (bool swapped : {false, true}) {
        PERSON_NAME name;
        name.set_text("Okafor");
        // The bytes of the id and the weight all differ, so a wrong byte order cannot pass
        // unnoticed.
        name.name_id = 0x01020304;
        name.name_set = 17;
        name.weight = 0x0506;
        name.is_nick_name = 1;
        name.stale = 1;
        name.is_first_name = 0;
        name.imported = 1;   // not stored
        expect_golden_bytes(name, name_bytes("Okafor", 0x01020304, 17, 0x0506, 1, 1, 0, swapped), swapped);
    }
}

TEST(PersonNameIo, EmptyTextBecomesTheDefaultOnReadAndWrite)
{
    struct CASE {
        uint8_t is_first_name;
        uint8_t is_nick_name;
        const char *expected;
    };
    // Only the first-name mark selects "Jim". A nickname without it gets "Smith", as a last name
    // does.
    for (const CASE &c : {CASE{1, 0, "Jim"}, CASE{0, 0, "Smith"}, CASE{0, 1, "Smith"}}) {
        SCOPED_TRACE(c.expected);
        PERSON_NAME read;
        // Set beforehand, so the 0 checked after the read shows that reading clears the mark.
        read.imported = 1;
        ASSERT_TRUE(load_from_bytes(read, name_bytes("", 3, 2, 1, c.is_nick_name, 0, c.is_first_name)));
        EXPECT_STREQ(read.get_text(), c.expected);
        EXPECT_EQ(read.imported, 0);

        PERSON_NAME written;
        written.is_first_name = c.is_first_name;
        written.is_nick_name = c.is_nick_name;
        // An untouched entry is saved with id 0, set 0 and weight 1. The check after it shows that
        // saving puts the default into the entry itself, not just into the bytes.
        EXPECT_EQ(saved_bytes(written), name_bytes(c.expected, 0, 0, 1, c.is_nick_name, 0, c.is_first_name));
        EXPECT_STREQ(written.get_text(), c.expected);
    }
}

TEST(PersonNameIo, CutEntriesFail)
{
    PERSON_NAME name;
    name.set_text("Jones");
    const std::vector<uint8_t> bytes = saved_bytes(name);
    // Each cut is read into a fresh entry, and -1 means none of them was accepted.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<PERSON_NAME>(); }), -1);
}

TEST(PersonEthnicityIo, StoredEntryRoundTripsAndCutEntriesFail)
{
    for (bool swapped : {false, true}) {
        PERSON_ETHNICITY ethnicity;
        ethnicity.ethnicity_id = 0x0A0B0C0D;
        // One share for each group, adding up to 1000. A larger GROUP_COUNT needs more values
        // here, as the loop reads that many.
        const int16_t shares[] = {700, 150, 100, 40, 10};
        STORED_BYTES bytes(swapped);
        bytes.i32(ethnicity.ethnicity_id);
        for (int i = 0; i < PERSON_ETHNICITY::GROUP_COUNT; ++i) {
            ethnicity.group_shares[i] = shares[i];
            bytes.i16(shares[i]);
        }
        expect_golden_bytes(ethnicity, bytes.bytes(), swapped);
        // The cuts are read in the byte order they were written in, so a failure comes from the
        // missing bytes and not from swapped values.
        EXPECT_EQ(first_truncation_that_reads(bytes.bytes(), [] { return std::make_unique<PERSON_ETHNICITY>(); },
                                              swapped),
                  -1);
    }
}
