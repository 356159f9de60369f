// scouting_set_test.cpp - a scouting set saves only its live reports, drops
// the dead ones it reads, and refuses a count or a cut its data cannot hold.
#include "model/ratings/scouting_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/vond_string.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "utilities/program_log.h"

namespace {

// Derives several fields from the player id so that a report can be recognised after a round trip:
// id 3 gives grade 43, cutter 3 and ground_fly 53.
std::unique_ptr<SCOUTING_REPORT> make_report(int32_t player_id, int32_t scout_id, uint8_t deleted = 0)
{
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = player_id;
    report->scout_id = scout_id;
    report->deleted = deleted;
    report->current_grade = 40 + player_id;
    report->pitches[PITCH::CUTTER] = static_cast<uint8_t>(player_id);
    report->ground_fly = 50 + player_id;
    return report;
}

// A set's stored form with the reports given, whatever their marks.
std::vector<uint8_t> set_bytes(int32_t coach_id, uint8_t deleted, int32_t count,
                               const std::vector<std::vector<uint8_t>> &reports)
{
    // The header takes 9 bytes: four for the coach, one for the mark, four for the count. The
    // count is passed separately from the reports, so a test can state one that does not match
    // them.
    STORED_BYTES header;
    header.i32(coach_id).u8(deleted).i32(count);
    std::vector<uint8_t> bytes = header.bytes();
    for (const std::vector<uint8_t> &report : reports)
        bytes.insert(bytes.end(), report.begin(), report.end());
    return bytes;
}

std::vector<int32_t> player_ids(const SCOUTING_SET &set)
{
    // Reads through every slot without a null check, so it is only for sets whose slots are all
    // filled, as they are after a load.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < set.reports.count(); ++i)
        ids.push_back(set.reports.get(i)->player_id);
    return ids;
}

} // namespace

TEST(ScoutingSetIo, WritesTheLiveReportsAndReadsThemBackInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "little-endian");
        SCOUTING_SET set;
        // Four different bytes, so a coach id stored in the wrong order cannot pass unnoticed.
        set.coach_id = 0x01020304;
        set.reports.add(make_report(1, 7));
        set.reports.add(make_report(2, 7, 1));
        set.reports.add(nullptr);   // a slot without a report
        set.reports.add(make_report(3, 7));
        // Four slots, less the deleted report and the empty one.
        EXPECT_EQ(set.count_live_reports(), 2);

        STORED_BYTES header(swapped);
        // The stored count is that of the live reports, 2, and not the 4 slots. A reader would
        // otherwise expect reports that were never written.
        header.i32(set.coach_id).u8(0).i32(2);
        const std::vector<uint8_t> bytes = saved_bytes(set, swapped);
        // 9 bytes of header and two reports of 152 bytes make 313.
        ASSERT_EQ(bytes.size(), 9u + 2 * 152u);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9), header.bytes());
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 9, bytes.begin() + 9 + 152),
                  saved_bytes(*set.reports.get(0), swapped));

        SCOUTING_SET read;
        read.reports.add(make_report(9, 9));   // replaced by what is read
        ASSERT_TRUE(load_from_bytes(read, bytes, swapped));
        EXPECT_EQ(read.coach_id, set.coach_id);
        EXPECT_EQ(read.deleted, 0);
        EXPECT_EQ(player_ids(read), (std::vector<int32_t>{1, 3}));
        // Slot 1 now holds the report of player 3, which was in slot 3 before saving: the skipped
        // slots leave no gaps.
        EXPECT_EQ(read.reports.get(1)->pitches[PITCH::CUTTER], 3);
        EXPECT_EQ(read.reports.get(1)->ground_fly, 53);
        EXPECT_TRUE(read.is_worth_keeping());
    }
}

TEST(ScoutingSetIo, ASetOfDeletedReportsIsWrittenEmptyAndNotKept)
{
    SCOPED_RECORD_VERSIONS versions;
    SCOUTING_SET set;
    set.coach_id = 12;
    set.reports.add(make_report(1, 12, 1));
    set.reports.add(make_report(2, 12, 1));
    const std::vector<uint8_t> bytes = saved_bytes(set);
    // Nothing follows the 9 header bytes, and the set's own mark stays 0 although all its reports
    // are deleted.
    EXPECT_EQ(bytes, set_bytes(12, 0, 0, {}));
    SCOUTING_SET read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(read.reports.count(), 0);
    EXPECT_FALSE(read.is_worth_keeping());
}

TEST(ScoutingSetIo, ReportsWithoutScoutOrMarkedDeletedAreDroppedAfterReading)
{
    SCOPED_RECORD_VERSIONS versions;
    // Put together by hand, because saving a set would already leave out the deleted report. Only
    // scout 0 counts as no scout; -1 is a valid value, so reports 2 and 4 survive in their order.
    const std::vector<uint8_t> bytes = set_bytes(
        -1, 0, 4,
        {saved_bytes(*make_report(1, 0)), saved_bytes(*make_report(2, -1)),
         saved_bytes(*make_report(3, 5, 1)), saved_bytes(*make_report(4, -1))});
    SCOUTING_SET read;
    ASSERT_TRUE(load_from_bytes(read, bytes));   // every report's bytes are still taken
    EXPECT_EQ(read.coach_id, -1);
    EXPECT_EQ(player_ids(read), (std::vector<int32_t>{2, 4}));
    EXPECT_TRUE(read.is_worth_keeping());
}

TEST(ScoutingSetIo, OnlyALiveSetOfACoachWithReportsIsKept)
{
    struct CASE {
        int32_t coach_id;
        uint8_t deleted;
        int report_count;
        bool is_kept;
    };
    // Coach -1 is kept like a real id. The last three cases are turned down for coach 0, for the
    // deleted mark and for having no reports.
    for (const CASE &test : {CASE{7, 0, 1, true}, CASE{-1, 0, 2, true}, CASE{0, 0, 1, false},
                             CASE{7, 1, 1, false}, CASE{7, 0, 0, false}}) {
        // The mark is cast because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "coach " << test.coach_id << " deleted " << int(test.deleted)
                                        << " reports " << test.report_count);
        SCOUTING_SET set;
        set.coach_id = test.coach_id;
        set.deleted = test.deleted;
        for (int i = 0; i < test.report_count; ++i)
            set.reports.add(make_report(i + 1, test.coach_id));
        EXPECT_EQ(set.is_worth_keeping(), test.is_kept);
    }
}

TEST(ScoutingSetIo, ACountTheDataCannotHoldFailsBeforeAnythingIsMade)
{
    SCOPED_RECORD_VERSIONS versions;
    const std::vector<uint8_t> one_report = saved_bytes(*make_report(1, 7));
    struct CASE {
        int32_t count;
        bool knows_size;
    };
    // A count of 2 is refused through the known size: it needs 304 bytes and 152 remain. The
    // negative counts and INT32_MAX have to fail even with the size hidden. INT32_MAX times 152
    // does not fit in 32 bits, where it would wrap to -152.
    for (const CASE &test : {CASE{-1, true}, CASE{-1, false}, CASE{INT32_MIN, false}, CASE{INT32_MAX, true},
                             CASE{INT32_MAX, false}, CASE{2, true}}) {
        SCOPED_TRACE(testing::Message() << "count " << test.count << (test.knows_size ? "" : " size hidden"));
        const std::vector<uint8_t> bytes = set_bytes(7, 0, test.count, {one_report});
        MEMORY_DEVICE device(bytes, test.knows_size);
        SCOUTING_SET read;
        EXPECT_FALSE(read.get_from_data_device(&device));
        EXPECT_TRUE(device.failed);
        // No room may be set aside for a refused count, and the device stays just behind the 9
        // header bytes with no report begun.
        EXPECT_EQ(read.reports.capacity(), 0);
        EXPECT_EQ(device.tell(), 9);
    }
}

TEST(ScoutingSetIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "little-endian");
        SCOUTING_SET set;
        set.coach_id = 3;
        set.reports.add(make_report(1, 3));
        set.reports.add(make_report(2, 3));
        // The result -1 means that no shortened form loaded. Two reports make the cut after 161
        // bytes count: it ends on a whole report, yet the header still promises another. Each
        // attempt gets a new set, so nothing carries over.
        EXPECT_EQ(first_truncation_that_reads(saved_bytes(set, swapped),
                                              [] { return std::make_unique<SCOUTING_SET>(); }, swapped),
                  -1);
    }
}

TEST(ScoutingSetIo, ReadingASetIsLoggedWhenLoggingIsOn)
{
    SCOPED_RECORD_VERSIONS versions;
    SCOUTING_SET set;
    set.coach_id = 41;
    set.reports.add(make_report(1, 41));
    set.reports.add(make_report(2, 41));
    const std::vector<uint8_t> bytes = saved_bytes(set);
    // The switch is global, so its old state is kept and put back for the tests that follow.
    const bool was_logging = is_logging_on();
    set_logging_switch(true);
    SCOUTING_SET read;
    // An expectation and not an assertion, so that the switch is restored even when the load
    // fails.
    EXPECT_TRUE(load_from_bytes(read, bytes));
    set_logging_switch(was_logging);
    // Searches the pending log instead of comparing it, since other entries may stand there too.
    EXPECT_NE(get_pending_log_text().find_text("load scouting set: Coach ID=41, scouting reports=2"), -1);
}
