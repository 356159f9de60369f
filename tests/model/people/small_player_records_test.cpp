// small_player_records_test.cpp - awards, streaks, events, real fielding
// ratings, draft signing offers and injuries keep their exact stored forms
// in both byte orders, and a cut record never reads as whole.
#include "model/people/injury.h"
#include "model/people/small_player_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Minute 15 and second 30 are fixed here and written again by stored_date, so the two helpers must
// change together. The setter takes month, year, day, not the day, month, year of this helper.
CALENDAR_DATE date_of(int day, int month, int year, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day), hour, 15, 30);
    return date;
}

// Appends the 7 bytes of a date: day, month, a two-byte year, hour, minute and second. The year is
// the one part that byte order affects. The builder is returned so that further fields can be
// chained after the date.
STORED_BYTES &stored_date(STORED_BYTES &bytes, int day, int month, int year, int hour = 0)
{
    return bytes.u8(static_cast<uint8_t>(day)).u8(static_cast<uint8_t>(month)).i16(static_cast<int16_t>(year))
        .u8(static_cast<uint8_t>(hour)).u8(15).u8(30);
}

// Every cut of the record's bytes fails, with the size known and hidden.
template <typename RECORD> void expect_every_cut_fails(const std::vector<uint8_t> &bytes)
{
    // A result of -1 means that no shortened copy was accepted. A new record is made for each try,
    // so no field survives from the one before.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<RECORD>(); }), -1);
}

} // namespace

TEST(SmallPlayerRecordsIo, AwardKeepsSeasonAndYearApart)
{
    PLAYER_AWARD award;
    award.league_id = 0x01020304;
    award.team_id = 0x05060708;
    award.sub_league_id = 1;
    award.award_id = 9;
    award.year = 2031;
    award.season = 12;
    award.position = 6;
    award.day = 28;
    award.month = 7;
    for (bool swapped : {false, true}) {
        // The stored order is not the order of the assignments above: season comes before the
        // sub-league and award ids, year after them, and position last. The widths add up to
        // 4+4+2+1+1+2+1+1+1 = 17 bytes.
        const std::vector<uint8_t> expected = STORED_BYTES(swapped)
            .i32(0x01020304).i32(0x05060708).i16(12).u8(1).u8(9).i16(2031).u8(28).u8(7).u8(6).bytes();
        // Checked first, so that a wrong layout in the test itself stops here instead of showing
        // up as differing bytes.
        ASSERT_EQ(expected.size(), static_cast<size_t>(PLAYER_AWARD::STORED_SIZE));
        expect_golden_bytes(award, expected, swapped);
        PLAYER_AWARD copy;
        ASSERT_TRUE(load_from_bytes(copy, expected, swapped));
        EXPECT_EQ(copy.season, 12);
        EXPECT_EQ(copy.year, 2031);
        EXPECT_EQ(copy.position, 6);
        EXPECT_EQ(copy.day, 28);
        EXPECT_EQ(copy.month, 7);
        expect_every_cut_fails<PLAYER_AWARD>(expected);
    }
}

TEST(SmallPlayerRecordsIo, StreakAndEventKeepTheirDates)
{
    PLAYER_STREAK streak;
    streak.league_id = 0x0A0B0C0D;
    streak.streak_id = 3;
    streak.value = 27;
    streak.has_ended = 1;
    streak.started = date_of(2, 5, 2030);
    // The end has another day, month and hour than the start, so exchanging the two dates would
    // change the bytes.
    streak.ended = date_of(3, 6, 2030, 22);
    PLAYER_EVENT event;
    event.date = date_of(31, 12, 2029, 23);
    // A negative value shows that the sign survives the two-byte form in both orders.
    event.morale_value = -140;
    event.event_type = 8;
    for (bool swapped : {false, true}) {
        STORED_BYTES streak_bytes(swapped);
        // Seven bytes of ids, value and flag, then two dates of 7 bytes each, make 21.
        streak_bytes.i32(0x0A0B0C0D).u8(3).u8(27).u8(1);
        stored_date(streak_bytes, 2, 5, 2030);
        stored_date(streak_bytes, 3, 6, 2030, 22);
        ASSERT_EQ(streak_bytes.size(), static_cast<size_t>(PLAYER_STREAK::STORED_SIZE));
        expect_golden_bytes(streak, streak_bytes.bytes(), swapped);
        expect_every_cut_fails<PLAYER_STREAK>(streak_bytes.bytes());

        STORED_BYTES event_bytes(swapped);
        // The event puts its date first: 7 bytes, then 2 for the morale value and 1 for the type,
        // 10 in all.
        stored_date(event_bytes, 31, 12, 2029, 23).i16(-140).u8(8);
        ASSERT_EQ(event_bytes.size(), static_cast<size_t>(PLAYER_EVENT::STORED_SIZE));
        expect_golden_bytes(event, event_bytes.bytes(), swapped);
        expect_every_cut_fails<PLAYER_EVENT>(event_bytes.bytes());
    }
}

TEST(SmallPlayerRecordsIo, RealFieldingRatingsAre53Bytes)
{
    REAL_FIELDING_RATINGS ratings;
    ratings.year = 1927;
    ratings.position = 4;
    ratings.value = -12;
    // The steps are multiples of a quarter, which binary doubles hold exactly, and each rating
    // differs from its neighbours.
    for (int i = 0; i < REAL_FIELDING_RATINGS::RATING_COUNT; ++i)
        ratings.rating[i] = 0.5 + i * 1.25;
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        expected.i16(1927).u8(4).i16(-12);
        for (int i = 0; i < REAL_FIELDING_RATINGS::RATING_COUNT; ++i)
            expected.f64(0.5 + i * 1.25);
        // 2 + 1 + 2 bytes of header leave 48 for the ratings, which is six doubles. Another rating
        // would change the stored size and fail here.
        ASSERT_EQ(expected.size(), 53u);
        expect_golden_bytes(ratings, expected.bytes(), swapped);
        expect_every_cut_fails<REAL_FIELDING_RATINGS>(expected.bytes());
    }
}

TEST(SmallPlayerRecordsIo, DraftSigningOfferLeavesFlagFiveOut)
{
    DRAFT_SIGNING_OFFER offer;
    offer.value_1 = 250000;
    offer.flag_1 = 1;
    offer.flag_2 = 2;
    offer.flag_3 = 3;
    offer.flag_4 = 4;
    offer.flag_5 = 5;
    offer.value_2 = -7;
    offer.date = date_of(14, 6, 2031);
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        expected.i32(250000);
        // The fourth flag is stored apart from the first three, after value_2. With the date the
        // record takes 4+7+3+4+1 = 19 bytes.
        stored_date(expected, 14, 6, 2031).u8(1).u8(2).u8(3).i32(-7).u8(4);
        ASSERT_EQ(expected.size(), static_cast<size_t>(DRAFT_SIGNING_OFFER::STORED_SIZE));
        EXPECT_EQ(saved_bytes(offer, swapped), expected.bytes());
        DRAFT_SIGNING_OFFER copy;
        ASSERT_TRUE(load_from_bytes(copy, expected.bytes(), swapped));
        EXPECT_EQ(copy.flag_4, 4);
        // The offer held 5, so reading 0 shows that the flag was neither written nor filled from a
        // neighbouring byte.
        EXPECT_EQ(copy.flag_5, 0);
        expect_every_cut_fails<DRAFT_SIGNING_OFFER>(expected.bytes());
    }
}

TEST(SmallPlayerRecordsIo, InjuryStoresNameFirstAndLeavesWeightAndDescriptionOut)
{
    INJURY injury;
    injury.value_3 = 3;
    injury.value_1 = 10;
    injury.value_2 = 60;
    injury.value_10 = 4;
    injury.value_13 = 25;
    // The flags are numbered 1 to 9 in the order they are stored, which does not follow the column
    // numbers in their names. Two flags exchanged in the reader or writer would show at once.
    injury.flag_column_6 = 1;
    injury.flag_column_8 = 2;
    injury.flag_column_5 = 3;
    injury.flag_column_7 = 4;
    injury.spare_flag_1 = 5;
    injury.spare_flag_2 = 6;
    injury.flag_column_9 = 7;
    injury.spare_flag_3 = 8;
    injury.flag_column_4 = 9;
    injury.name = "torn labrum";
    injury.description = "a long rest";
    injury.injury_record_id = 17;
    for (bool swapped : {false, true}) {
        // After the name come the record id and then value_3, ahead of value_1 and value_2. The 25
        // in value_13 and the description have no place here.
        const std::vector<uint8_t> expected = STORED_BYTES(swapped)
            .text("torn labrum").i32(17).i32(3).i32(10).i32(60).i32(4)
            .u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).u8(8).u8(9).bytes();
        // The name has 11 characters. The constant covers the rest of the record.
        ASSERT_EQ(expected.size(), INJURY::STORED_SIZE_WITHOUT_NAME + 11u);
        expect_golden_bytes(injury, expected, swapped);
        INJURY copy;
        ASSERT_TRUE(load_from_bytes(copy, expected, swapped));
        // The copy starts fresh, so 0 and an empty description are what a loaded injury holds
        // until something else fills them in.
        EXPECT_EQ(copy.value_13, 0);
        EXPECT_TRUE(copy.description.is_empty());
        EXPECT_EQ(copy.flag_column_4, 9);
        EXPECT_STREQ(copy.name.c_str(), "torn labrum");
        expect_every_cut_fails<INJURY>(expected);
    }
}
