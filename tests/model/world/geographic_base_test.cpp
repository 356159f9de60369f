// geographic_base_test.cpp - language shares, time zones and the base
// fields' stored form in each geographic version.
#include "model/world/geographic_base.h"

#include <gtest/gtest.h>

#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "utilities/game_random.h"

namespace {

// The base fields up to the time zone, as every version stores them.
STORED_BYTES base_head(int32_t id, const char *name, const char *abbreviation, int32_t population)
{
    STORED_BYTES bytes;
    bytes.i32(id).text(name).text(abbreviation).i32(population);
    return bytes;
}

// No ethnicity pairs, the language pairs given, then the main language.
void add_tail(STORED_BYTES &bytes, std::initializer_list<std::pair<int32_t, int32_t>> languages, int32_t main)
{
    // Each list is stored as a count followed by its pairs, so a zero count is all an empty list
    // needs.
    bytes.i32(0).i32(static_cast<int32_t>(languages.size()));
    for (const auto &[language, share] : languages)
        bytes.i32(language).i32(share);
    bytes.i32(main);
}

}   // namespace

TEST(LanguageShareList, SharesTotalsAndTheMainLanguage)
{
    LANGUAGE_SHARE_LIST list;
    list.set_share(7, 30);
    // Setting a listed language again overwrites its share: one entry with 60, which with the 40
    // below makes the total 100.
    list.set_share(7, 60);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.entry_at(0)->share, 60);
    list.set_share(3, 40);
    EXPECT_EQ(list.total, 100);
    EXPECT_EQ(list.main_language, 7);

    // An unlisted language is refused and the choice stays automatic.
    EXPECT_FALSE(list.set_main_language(12));
    // 80 now beats the 60 of language 7, so the automatic choice moves to 3.
    list.set_share(3, 80);
    EXPECT_EQ(list.main_language, 3);

    // A listed language fixes the choice.
    EXPECT_TRUE(list.set_main_language(7));
    // 95 against 60 would win an automatic choice, but the fixed language stays.
    list.set_share(3, 95);
    EXPECT_EQ(list.main_language, 7);
    // -1 hands the choice back to the shares, and 3 leads again at once. The flag reads 0 while
    // the choice is automatic and 1 once a language is fixed, as the copy test below shows.
    EXPECT_TRUE(list.set_main_language(-1));
    EXPECT_EQ(list.main_language, 3);
    EXPECT_EQ(list.automatic_main, 0);

    // Changing the share of an unlisted language adds no entry, so the count stays at 2.
    list.change_share(99, 10);
    EXPECT_EQ(list.count(), 2);
    list.replace_language(7, 3);   // 3 is listed: nothing changes
    EXPECT_TRUE(list.has_language(7));
    list.replace_language(7, 8);
    EXPECT_TRUE(list.has_language(8));
    EXPECT_FALSE(list.has_language(7));
}

TEST(LanguageShareList, EqualSharesKeepTheFirstAndZeroSharesNeverLead)
{
    LANGUAGE_SHARE_LIST list;
    list.set_share(4, 0);
    EXPECT_EQ(list.main_language, 0);
    list.set_share(5, 50);
    // A later language must exceed the leader to replace it; a tie at 50 leaves 5 in place.
    list.set_share(6, 50);
    EXPECT_EQ(list.main_language, 5);
}

TEST(LanguageShareList, RandomLanguageFollowsTheShares)
{
    LANGUAGE_SHARE_LIST empty;
    EXPECT_EQ(empty.pick_random_language(), 0);

    LANGUAGE_SHARE_LIST zeros;
    zeros.set_share(11, 0);
    zeros.set_share(12, 0);
    // With a total of zero there is nothing to weigh, so the first listed language is returned.
    EXPECT_EQ(zeros.pick_random_language(), 11);

    LANGUAGE_SHARE_LIST shares;
    shares.set_share(1, 1);
    shares.set_share(2, 99);
    // A fixed seed makes the draws repeatable. With 99 of 100 shares, language 2 is expected about
    // 990 times in 1000, so the bound of 950 leaves room for chance.
    set_game_random_seed(3);
    int picked_second = 0;
    for (int i = 0; i < 1000; ++i)
        picked_second += shares.pick_random_language() == 2;
    EXPECT_GT(picked_second, 950);
}

TEST(GeographicBase, TimeZonesOutsideFourteenHoursAreUnknown)
{
    const struct {
        // Both limits are inclusive: 14 and -14 are kept, while half an hour beyond either becomes
        // 99, the value for an unknown zone.
        float given, stored;
    } cases[] = {{14.5f, 99}, {-14.5f, 99}, {-14, -14}, {14, 14}, {5.5f, 5.5f}, {99, 99}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.given);
        GEOGRAPHIC_BASE record;
        record.set_time_zone(entry.given);
        EXPECT_EQ(record.time_zone, entry.stored);
    }
}

TEST(GeographicBase, EthnicitySharesAndCopies)
{
    GEOGRAPHIC_BASE source;
    source.set_ethnicity_share(0, 600);
    source.set_ethnicity_share(2, 400);
    source.set_ethnicity_share(0, 500);
    // Ethnicity 4 has no entry, so the change is ignored; only 0 and 2 are stored, and 0 holds the
    // later 500.
    source.change_ethnicity_share(4, 10);
    EXPECT_EQ(source.ethnicity_shares.size(), 2u);
    EXPECT_EQ(source.get_ethnicity_share(0), 500);
    EXPECT_EQ(source.get_ethnicity_share(4), 0);
    source.set_language_share(8, 70);
    source.set_language_share(9, 30);
    source.language_shares->set_main_language(9);

    GEOGRAPHIC_BASE target;
    // This entry must vanish, since copying replaces the target's shares and does not merge them.
    target.set_ethnicity_share(3, 1000);
    target.copy_ethnicities_from(source);
    target.copy_languages_from(source);
    EXPECT_EQ(target.get_ethnicity_share(3), 0);
    EXPECT_EQ(target.get_ethnicity_share(2), 400);
    EXPECT_EQ(target.get_language_count(), 2);
    // Language 9 has 30 against 70 for 8, so this result shows that the fixed choice was copied
    // and not worked out again from the shares.
    EXPECT_EQ(target.own_main_language(), 9);
    EXPECT_EQ(target.language_shares->automatic_main, 1);
    // An index past the end gives 0.
    EXPECT_EQ(target.get_language_id_at(5), 0);
}

TEST(GeographicBaseIo, GoldenBytesAtTheCurrentVersion)
{
    SCOPED_RECORD_VERSIONS versions;
    GEOGRAPHIC_BASE record;
    record.id = 12;
    record.name.set("Ohio");
    record.abbreviation.set("OH");
    record.population = 11000000;
    record.set_time_zone(-5);
    record.observes_dst = 1;
    record.set_ethnicity_share(1, 800);
    record.set_language_share(0, 90);
    record.set_language_share(1, 10);
    // The same record is checked in both byte orders.
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        expected.i32(12).text("Ohio").text("OH").i32(11000000).f32(-5).u8(1);
        // One ethnicity pair (1, 800), then on the next line two language pairs (0, 90) and (1,
        // 10), followed by main language 0, which has the largest share.
        expected.i32(1).i32(1).i32(800);
        expected.i32(2).i32(0).i32(90).i32(1).i32(10).i32(0);
        expect_golden_bytes(record, expected.bytes(), swapped);
    }
}

TEST(GeographicBaseIo, OlderVersionsReadTheirTimeZoneForm)
{
    SCOPED_RECORD_VERSIONS versions;
    const struct {
        int version;
        int8_t dst_byte;
        float zone;
        // Version 3 stores the zone as a signed byte and accepts only 1 as daylight saving, so 2
        // reads as 0. Version 4 stores a float and keeps the 2. Version 2 stores neither field,
        // which leaves 99 and 0.
        uint8_t dst;
    } cases[] = {{3, 2, -6, 0}, {3, 1, -6, 1}, {4, 2, -6, 2}, {2, 0, 99, 0}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << "version " << entry.version << " dst byte " << int(entry.dst_byte));
        // Set before loading, because the bytes carry no version of their own and the reader takes
        // the layout from this setting.
        set_record_version(RECORD_KIND::GEOGRAPHIC_BASE, entry.version);
        STORED_BYTES bytes = base_head(1, "Texas", "TX", 5);
        if (entry.version == 3)
            bytes.i8(-6).i8(entry.dst_byte);
        else if (entry.version == 4)
            bytes.f32(-6).u8(static_cast<uint8_t>(entry.dst_byte));
        add_tail(bytes, {{1, 100}}, 1);
        GEOGRAPHIC_BASE record;
        ASSERT_TRUE(load_from_bytes(record, bytes.bytes()));
        EXPECT_EQ(record.time_zone, entry.zone);
        EXPECT_EQ(record.observes_dst, entry.dst);
        EXPECT_STREQ(record.name.c_str(), "Texas");
    }
}

TEST(GeographicBaseIo, InvalidPairsAreSkippedAndAbbreviationsDerived)
{
    SCOPED_RECORD_VERSIONS versions;
    STORED_BYTES bytes = base_head(3, "Ohio", "", 1);
    bytes.f32(99).u8(0);
    bytes.i32(2).i32(0).i32(0).i32(1).i32(-4);   // ethnicity pairs without share
    // Of the four pairs, (5, 0) is dropped for its zero share and (-1, 50) for its negative id.
    // Language 7 comes twice and the later 60 replaces 30, leaving one entry.
    bytes.i32(4).i32(5).i32(0).i32(-1).i32(50).i32(7).i32(30).i32(7).i32(60);
    bytes.i32(44);   // not in the list: the largest share leads
    GEOGRAPHIC_BASE record;
    ASSERT_TRUE(load_from_bytes(record, bytes.bytes()));
    // An empty stored abbreviation is filled with the first three letters of the name in capitals.
    EXPECT_STREQ(record.abbreviation.c_str(), "OHI");
    EXPECT_TRUE(record.ethnicity_shares.empty());
    ASSERT_EQ(record.get_language_count(), 1);
    EXPECT_EQ(record.get_language_share_at(0), 60);
    EXPECT_EQ(record.own_main_language(), 7);

    // A two-letter name is too short to derive an abbreviation from, so it stays empty. With no
    // language pairs the share list is never created, and callers must expect a null pointer.
    STORED_BYTES short_name = base_head(4, "UK", "", 1);
    short_name.f32(0).u8(0);
    add_tail(short_name, {}, 0);
    GEOGRAPHIC_BASE uk;
    ASSERT_TRUE(load_from_bytes(uk, short_name.bytes()));
    EXPECT_TRUE(uk.abbreviation.is_empty());
    EXPECT_EQ(uk.language_shares, nullptr);
}

TEST(GeographicBaseIo, ZeroShareIsWrittenAsAnEmptyPairAndDroppedOnReading)
{
    SCOPED_RECORD_VERSIONS versions;
    GEOGRAPHIC_BASE record;
    record.name.set("Nowhere");
    // The stored count still includes this entry, but its pair is written as zeros; the last check
    // makes sure it does not come back as language 0.
    record.set_language_share(5, 0);
    record.set_language_share(6, 100);
    const std::vector<uint8_t> bytes = saved_bytes(record);
    GEOGRAPHIC_BASE read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(read.get_language_count(), 1);
    EXPECT_FALSE(read.has_language(5));
    EXPECT_FALSE(read.has_language(0));
}

TEST(GeographicBaseIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    GEOGRAPHIC_BASE record;
    record.name.set("Ohio");
    record.set_ethnicity_share(1, 800);
    record.set_language_share(0, 90);
    const std::vector<uint8_t> bytes = saved_bytes(record);
    // -1 means that no shortened copy of the bytes loaded successfully; the lambda supplies the
    // record to read into.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<GEOGRAPHIC_BASE>(); }), -1);
}

TEST(GeographicBaseIo, CountsBeyondTheDataFailBeforeAllocating)
{
    SCOPED_RECORD_VERSIONS versions;
    STORED_BYTES bytes = base_head(1, "A", "", 0);
    // The ethnicity count claims 2147483647 pairs with no bytes behind it, so the reader has to
    // refuse it before reserving memory.
    bytes.f32(0).u8(0).i32(0x7fffffff);
    GEOGRAPHIC_BASE record;
    EXPECT_FALSE(load_from_bytes(record, bytes.bytes()));
    STORED_BYTES negative = base_head(1, "A", "", 0);
    // A negative count must also fail the load and not pass as an empty list.
    negative.f32(0).u8(0).i32(-1);
    EXPECT_FALSE(load_from_bytes(record, negative.bytes()));
}
