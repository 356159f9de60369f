// scheduled_game_test.cpp - a scheduled game keeps its stored form byte for
// byte, marks games without teams deleted, fails on any cut, resets its
// result, and gets start times by weekday and in other zones.
#include "model/leagues/schedule/scheduled_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "support/calendar_dates.h"
#include "support/memory_device.h"
#include "support/stored_bytes.h"
#include "support/truncation.h"
#include "utilities/game_random.h"

namespace {

// Fills a game so that a dropped or misplaced field changes its stored bytes: apart from deleted,
// every field set here is nonzero. The tests below use it both as the source for game_bytes() and
// as the object the real writer saves, so the two forms describe the same game.
SCHEDULED_GAME sample_game()
{
    SCHEDULED_GAME game;
    // Four different bytes, so a wrong byte order cannot pass unnoticed; the pitcher and starter
    // ids follow the same pattern with other leading digits, which also tells them apart.
    game.game_id = 0x01020304;
    game.attendance = 41234;
    game.league_id = 7;
    game.away_team = 12;
    game.home_team = 31;
    game.day = 14;
    game.month = 6;
    game.year = 2026;
    game.time = 1905;
    game.winning_pitcher = 0x11121314;
    game.losing_pitcher = 0x21222324;
    game.save_pitcher = 0x31323334;
    game.game_type = GT_PLAYOFF;
    game.innings = 11;
    game.exhibition_flag_a = 1;
    game.exhibition_flag_b = 1;
    game.played = 1;
    game.dh = 1;
    // Stays 0 while both teams are set, so a 1 after reading can only come from the reader or from
    // a test that stored it.
    game.deleted = 0;
    game.extra_game = 1;
    game.starter0 = 0x41424344;
    game.runs0 = 5;
    game.hits0 = 9;
    game.errors0 = 2;
    game.side_reserved[0][0] = 3;
    game.side_reserved[0][1] = 4;
    game.starter1 = 0x51525354;
    game.runs1 = 6;
    game.hits1 = 12;
    game.errors1 = 1;
    game.side_reserved[1][0] = 5;
    game.side_reserved[1][1] = 6;
    // Side 0 gets 1 to 40 and side 1 gets 100 to 139, so a wrong value shows which side and inning
    // it came from. All of them fit in a byte.
    for (int inning = 0; inning < SCHEDULED_GAME_INNINGS; ++inning) {
        game.inning_runs[0][inning] = static_cast<uint8_t>(inning + 1);
        game.inning_runs[1][inning] = static_cast<uint8_t>(100 + inning);
    }
    game.has_replay = 1;
    game.in_progress = 1;
    game.recap.set("Final");
    return game;
}

// One side takes 4 + 5 + 40 = 49 bytes. The arrays are passed by reference with their sizes in the
// type, so a change to the number of reserved bytes or innings in only one place does not compile.
void append_side(STORED_BYTES *bytes, int32_t starter, uint8_t runs, uint8_t hits, uint8_t errors,
                 const uint8_t (&reserved)[2], const uint8_t (&inning_runs)[SCHEDULED_GAME_INNINGS])
{
    bytes->i32(starter).u8(runs).u8(hits).u8(errors).u8(reserved[0]).u8(reserved[1]);
    for (uint8_t runs_in_inning : inning_runs)
        bytes->u8(runs_in_inning);
}

// The stored form written out field by field; the four closing bytes carry
// trailing_fill, which a reader must drop.
std::vector<uint8_t> game_bytes(const SCHEDULED_GAME &game, bool swapped, uint8_t trailing_fill = 0)
{
    STORED_BYTES bytes(swapped);
    // The away team comes before the home team in the stored form; both are plain int32 values, so
    // exchanging them would keep the size right and swap the sides.
    bytes.i32(game.game_id).i32(game.attendance).i32(game.league_id).i32(game.away_team);
    bytes.i32(game.home_team).u8(game.day).u8(game.month).u16(game.year).u16(game.time);
    bytes.i32(game.winning_pitcher).i32(game.losing_pitcher).i32(game.save_pitcher);
    bytes.i16(game.game_type).u8(game.innings).u8(game.exhibition_flag_a).u8(game.exhibition_flag_b);
    bytes.u8(game.played).u8(game.dh).u8(game.deleted).u8(game.extra_game);
    append_side(&bytes, game.starter0, game.runs0, game.hits0, game.errors0, game.side_reserved[0],
                game.inning_runs[0]);
    append_side(&bytes, game.starter1, game.runs1, game.hits1, game.errors1, game.side_reserved[1],
                game.inning_runs[1]);
    // The recap is the one part of variable length: four bytes of length, then the characters.
    // What follows it therefore has no fixed offset; with "Final" the length sits at 145 and
    // has_replay at 154.
    bytes.text(game.recap.text()).u8(game.has_replay).u8(game.in_progress);
    for (int i = 0; i < 4; ++i)
        bytes.u8(trailing_fill);
    return bytes.bytes();
}

// Copies the bytes out instead of casting the pointer, because offsets such as 47 and 145 are not
// aligned for an int32. The value is read in the machine's own byte order, so this suits only the
// unswapped form. The caller must leave four bytes after offset.
int32_t int32_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace

TEST(ScheduledGameIo, NewGameIsAllZeroAndStoresTheShortestForm)
{
    SCHEDULED_GAME game;
    EXPECT_TRUE(game.recap.is_empty());
    // An empty recap still stores its length, which is zero as well, so the whole form is zero
    // bytes. Any field with a nonzero default would show up here.
    EXPECT_EQ(saved_bytes(game), std::vector<uint8_t>(SCHEDULED_GAME::STORED_SIZE_WITHOUT_RECAP, 0));
}

TEST(ScheduledGameIo, FiveByteRecapGameIsStoredInItsOneHundredSixtyBytes)
{
    for (bool swapped : {false, true}) {
        SCHEDULED_GAME game = sample_game();
        const std::vector<uint8_t> expected = game_bytes(game, swapped);
        // 155 bytes without the recap plus the 5 of "Final". Checked first, so an error in
        // game_bytes() is not mistaken for one in the game's own reader or writer.
        ASSERT_EQ(expected.size(), 160u);
        expect_golden_bytes(game, expected, swapped);
    }
    // The offsets the world file relies on, spot-checked in the file's own order.
    SCHEDULED_GAME game = sample_game();
    // Taken from the real writer, not from game_bytes(), so a mistake shared by the hand-written
    // form and the writer's field order would still be caught by the fixed offsets.
    const std::vector<uint8_t> bytes = saved_bytes(game);
    ASSERT_EQ(bytes.size(), 160u);
    EXPECT_EQ(int32_at(bytes, 12), game.away_team);
    EXPECT_EQ(int32_at(bytes, 16), game.home_team);
    // The type takes bytes 38 and 39; this looks at the first, which holds the low half in the
    // file's own order.
    EXPECT_EQ(bytes[38], GT_PLAYOFF);
    EXPECT_EQ(bytes[46], game.extra_game);
    EXPECT_EQ(int32_at(bytes, 47), game.starter0);
    EXPECT_EQ(bytes[56], game.inning_runs[0][0]);
    // The first side starts at 47 and is 49 bytes long, so the second starts at 96 and ends at
    // 145, where the recap length begins.
    EXPECT_EQ(int32_at(bytes, 96), game.starter1);
    EXPECT_EQ(int32_at(bytes, 145), 5);
    EXPECT_EQ(std::memcmp(bytes.data() + 149, "Final", 5), 0);
    EXPECT_EQ(bytes[154], game.has_replay);
    EXPECT_EQ(bytes[155], game.in_progress);
}

// Reads the hand-built bytes, not the output of the writer, so a reader and writer that are wrong
// in the same way cannot cancel out. The last inning of side 1, with 139, proves that the reader
// reached the end of the block.
TEST(ScheduledGameIo, ReadBackKeepsEveryField)
{
    SCHEDULED_GAME stored = sample_game();
    SCHEDULED_GAME read;
    ASSERT_TRUE(load_from_bytes(read, game_bytes(stored, false)));
    EXPECT_EQ(read.game_id, stored.game_id);
    EXPECT_EQ(read.home_team, stored.home_team);
    EXPECT_EQ(read.away_team, stored.away_team);
    EXPECT_EQ(read.year, stored.year);
    EXPECT_EQ(read.time, stored.time);
    EXPECT_EQ(read.game_type, stored.game_type);
    EXPECT_EQ(read.deleted, 0);
    EXPECT_EQ(read.runs1, stored.runs1);
    EXPECT_EQ(read.inning_runs[1][39], stored.inning_runs[1][39]);
    EXPECT_EQ(read.side_reserved[1][1], stored.side_reserved[1][1]);
    EXPECT_EQ(read.save_pitcher, stored.save_pitcher);
    EXPECT_TRUE(read.recap.equals(stored.recap));
    EXPECT_EQ(read.in_progress, 1);
}

TEST(ScheduledGameIo, GameWithoutBothTeamsReadsDeleted)
{
    struct CASE {
        int32_t away_team;
        int32_t home_team;
        uint8_t stored_deleted;
        uint8_t read_deleted;
    };
    // The first three rows lack one team or both and turn a stored 0 into 1. The row with both
    // teams and a stored 1 shows that reading does not clear the mark either.
    const CASE cases[] = {
        {12, 0, 0, 1},
        {0, 31, 0, 1},
        {0, 0, 0, 1},
        {12, 31, 0, 0},
        {12, 31, 1, 1},
        {-3, 31, 0, 0},   // only a 0 means no team
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.away_team << " at " << entry.home_team);
        SCHEDULED_GAME stored = sample_game();
        stored.away_team = entry.away_team;
        stored.home_team = entry.home_team;
        stored.deleted = entry.stored_deleted;
        SCHEDULED_GAME read;
        ASSERT_TRUE(load_from_bytes(read, game_bytes(stored, false)));
        EXPECT_EQ(read.deleted, entry.read_deleted);
    }
}

TEST(ScheduledGameIo, ClosingReservedBytesAreIgnoredAndWrittenAsZero)
{
    SCHEDULED_GAME stored = sample_game();
    SCHEDULED_GAME read;
    // The closing bytes arrive as 0xEE. Saving the game again must give the form with zeros there,
    // which would fail if the reader kept them anywhere that the writer uses.
    ASSERT_TRUE(load_from_bytes(read, game_bytes(stored, false, 0xEE)));
    EXPECT_EQ(saved_bytes(read), game_bytes(stored, false));
}

TEST(ScheduledGameIo, EveryTruncationFails)
{
    SCHEDULED_GAME stored = sample_game();
    const std::vector<uint8_t> bytes = game_bytes(stored, false);
    // The callback says whether a form cut to the given length can still be read by either kind of
    // device; -1 means that no tried cut could be.
    const long cut = first_cut_that_reads(bytes.size(), [&](size_t length) {
        // A device that knows its size allows a check before reading, while one that does not
        // leaves only the failed read itself to notice the end. Both ways have to fail.
        for (bool knows_size : {true, false}) {
            MEMORY_DEVICE device(bytes.data(), length, knows_size);
            SCHEDULED_GAME game;
            if (game.get_from_data_device(&device))
                return true;
        }
        return false;
    });
    EXPECT_EQ(cut, -1);
}

TEST(ScheduledGameIo, RecapLengthBeyondTheDataFails)
{
    // -1 is a negative length, and 12 is one byte more than the 5 + 2 + 4 that are left. With
    // 0x7FFFFFF0, adding the offset 149 in 32 bits would overflow, so a bounds check written as
    // such a sum could be passed.
    for (int32_t forged : {-1, 12, 0x7FFFFFF0}) {   // 11 bytes follow the length
        SCOPED_TRACE(forged);
        std::vector<uint8_t> bytes = game_bytes(sample_game(), false);
        std::memcpy(bytes.data() + 145, &forged, sizeof forged);
        for (bool knows_size : {true, false}) {
            MEMORY_DEVICE device(bytes, knows_size);
            SCHEDULED_GAME game;
            EXPECT_FALSE(game.get_from_data_device(&device));
            // A failed read must not leave a partly filled recap or one with the forged length.
            EXPECT_TRUE(game.recap.is_empty());
        }
    }
}

TEST(ScheduledGame, ClearResultKeepsTheFixtureAndItsRecap)
{
    const SCHEDULED_GAME stored = sample_game();
    SCHEDULED_GAME game = sample_game();
    game.clear_result();

    // Cleared: the game as if never played.
    SCHEDULED_GAME expected;
    // Starts from an all-zero game and copies only what has to survive. Whatever is not listed
    // must be zero after clear_result(): the pitchers and starters, innings, both exhibition
    // flags, played, the runs, hits and errors, the reserved side bytes and the runs by inning.
    // Attendance is on the list and stays.
    expected.game_id = stored.game_id;
    expected.league_id = stored.league_id;
    expected.home_team = stored.home_team;
    expected.away_team = stored.away_team;
    expected.attendance = stored.attendance;
    expected.day = stored.day;
    expected.month = stored.month;
    expected.year = stored.year;
    expected.time = stored.time;
    expected.game_type = stored.game_type;
    expected.dh = stored.dh;
    expected.deleted = stored.deleted;
    expected.extra_game = stored.extra_game;
    expected.has_replay = stored.has_replay;
    expected.in_progress = stored.in_progress;
    expected.recap.set("Final");
    // Comparing stored forms covers every stored field at once, including those not named above.
    EXPECT_EQ(saved_bytes(game), saved_bytes(expected));
}

TEST(ScheduledGame, DateIsMidnightOfTheGameDayAndUnsetWithoutADay)
{
    SCHEDULED_GAME game = sample_game();
    const CALENDAR_DATE date = game.get_date();
    EXPECT_TRUE(date.same_day(make_date(2026, 6, 14)));
    EXPECT_EQ(date.seconds_of_day(), 0);

    // A day of 0 and a day past the month's end both give an unset date; neither rolls over into a
    // neighbouring month.
    game.day = 0;
    EXPECT_FALSE(game.get_date().is_set());
    game.day = 31;   // June has 30 days
    EXPECT_FALSE(game.get_date().is_set());
}

// The second argument is the one being judged: it must fall on the first argument's day or later.
// Hours do not count within a day, so 9:00 passes against 21:30 on the same date.
TEST(ScheduledGame, NotBeforeHoldsForLaterDatesAndTheSameDay)
{
    const CALENDAR_DATE morning = make_date(2026, 6, 14, 9, 0);
    const CALENDAR_DATE evening = make_date(2026, 6, 14, 21, 30);
    const CALENDAR_DATE next_day = make_date(2026, 6, 15, 1, 0);
    EXPECT_TRUE(CALENDAR_DATE_is_not_before(morning, evening));
    EXPECT_TRUE(CALENDAR_DATE_is_not_before(evening, morning));
    EXPECT_TRUE(CALENDAR_DATE_is_not_before(evening, next_day));
    EXPECT_FALSE(CALENDAR_DATE_is_not_before(next_day, evening));
}

TEST(ScheduledGameStartTime, SeenFromAnotherZone)
{
    struct CASE {
        uint16_t time;
        float home_offset;
        float viewer_offset;
        int shown;
    };
    // Times are hours times 100 plus minutes, and the shift is viewer offset minus home offset.
    // The first row moves by -8 - (-5) = -3 hours, from 19:05 to 16:05. The last moves by -5.5
    // hours to 13:35, which needs the half hour carried in minutes and not in hundredths.
    const CASE cases[] = {
        {1905, -5, -8, 1605},
        {1905, -5, 9, 3305},   // past midnight: hours of 24 on, the day not told
        {105, 12, -13, 5},     // the day before, brought forward once
        {5, 14, -14, 2005},    // 28 hours behind: brought forward twice
        {1905, -5, -5, 1905},
        {1905, 5.5f, 0, 1335},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.time << " at " << entry.home_offset << " from "
                                        << entry.viewer_offset);
        EXPECT_EQ(start_time_between_zones(entry.time, entry.home_offset, entry.viewer_offset),
                  entry.shown);
    }
}

// Without a home team there is no zone to start from, so the viewer's offset must have no effect.
// Team 31 is not set up in this test, and 0 means no team.
TEST(ScheduledGameStartTime, UnknownHomeTeamKeepsTheStoredTime)
{
    SCHEDULED_GAME game = sample_game();
    EXPECT_EQ(game.get_start_time_in_zone(9), 1905);
    game.home_team = 0;
    EXPECT_EQ(game.get_start_time_in_zone(9), 1905);
}

TEST(ScheduledGameStartTime, WeekdayDecidesTheTimesDrawn)
{
    struct CASE {
        const char *day;
        int date_day;
        std::set<int> possible;
    };
    const CASE cases[] = {
        {"Saturday", 4, {1305, 1405, 1505, 1605, 1905}},
        {"Sunday", 5, {1305, 1405, 1505, 1905}},
        {"Wednesday", 8, {1305, 1405, 1905}},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.day);
        // Seeding again for each day makes its draws repeatable and independent of the cases
        // before it.
        set_game_random_seed(20260404);
        SCHEDULED_GAME game;
        game.day = static_cast<uint8_t>(entry.date_day);
        game.month = 4;
        game.year = 2026;
        std::set<int> seen;
        // Enough draws for the rarer times to turn up. The sets are compared for equality, so a
        // time that never appears fails the test just as an unexpected one does.
        for (int i = 0; i < 10000; ++i) {
            game.assign_start_time();
            seen.insert(game.time);
        }
        EXPECT_EQ(seen, entry.possible);
    }
}
