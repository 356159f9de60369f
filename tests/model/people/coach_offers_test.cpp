// coach_offers_test.cpp - coach tasks and job offers keep their stored forms,
// the offer's value stays out of it, and the slots weigh as the job market
// ranks them.
#include "model/people/coach_contract.h"
#include "model/people/coach_task.h"

#include <gtest/gtest.h>

#include "model/links/id_change_table.h"
#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Each byte of data differs from the others, so a field written in the wrong byte order or place
// shows up in the comparison.
COACH_TASK sample_task()
{
    COACH_TASK task;
    task.busy = 1;
    task.flag = 0;   // a cleared flag must survive
    task.type = TASK_QUICK_SCOUT_LEAGUE;
    task.data = 0x01020304;
    task.days_left = 12;
    return task;
}

// Fields get distinct values so that two swapped ones cannot pass unnoticed. The value is set to
// 999 on purpose: it must not appear among the stored bytes.
COACH_CONTRACT sample_offer()
{
    COACH_CONTRACT offer;
    offer.salary = 0x11223344;
    offer.years = 3;
    offer.extension = 1;
    offer.offering_team_id = 21;
    offer.coach_id = 0x0A0B0C0D;
    offer.answered = 1;
    offer.status = COACH_CONTRACT::STATUS_TURNED_DOWN;
    offer.answers = 4;
    offer.days_waiting = 0x0102;
    offer.offer_date.set_date_time(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(17), 8, 9, 10);
    offer.staff_slot = 7;
    offer.job_team_id = 22;
    offer.value = 999;
    return offer;
}

} // namespace

TEST(CoachTaskIo, StoredFormKeepsEveryFieldAndTheFlag)
{
    for (bool swapped : {false, true}) {
        COACH_TASK task = sample_task();
        STORED_BYTES expected(swapped);
        // The order here is the file format: two single bytes and three 32-bit numbers, 2 + 12 =
        // 14 bytes.
        expected.u8(1).u8(0).i32(TASK_QUICK_SCOUT_LEAGUE).i32(0x01020304).i32(12);
        ASSERT_EQ(expected.size(), static_cast<size_t>(COACH_TASK::STORED_SIZE));
        expect_golden_bytes(task, expected.bytes(), swapped);
    }
    // A new task has its flag set. Loading it over the sample, whose flag is 0, proves that
    // loading really overwrites the field.
    COACH_TASK fresh;
    EXPECT_EQ(fresh.flag, 1);
    const std::vector<uint8_t> bytes = saved_bytes(fresh);
    COACH_TASK task = sample_task();
    ASSERT_TRUE(load_from_bytes(task, bytes));
    EXPECT_EQ(task.flag, 1);
    EXPECT_EQ(task.busy, 0);
    // Tries shortened copies of the data; -1 means that none of them was accepted as a complete
    // task.
    EXPECT_EQ(first_truncation_that_reads(saved_bytes(task), [] { return std::make_unique<COACH_TASK>(); }), -1);
}

TEST(CoachContractIo, StoredFormLeavesTheValueOut)
{
    for (bool swapped : {false, true}) {
        COACH_CONTRACT offer = sample_offer();
        STORED_BYTES expected(swapped);
        // The status is stored as a signed 16-bit number, so a turned-down offer is written as -1.
        expected.i32(0x11223344).u8(3).u8(1).i32(21).i32(0x0A0B0C0D).u8(1).i16(-1).i16(4).i16(0x0102);
        // The date is stored with the day first, unlike the month, year, day order in which it was
        // set.
        expected.u8(17).u8(5).i16(2031).u8(8).u8(9).u8(10);
        expected.i32(7).i32(22);
        ASSERT_EQ(expected.size(), static_cast<size_t>(COACH_CONTRACT::STORED_SIZE));
        expect_golden_bytes(offer, expected.bytes(), swapped);
    }
    COACH_CONTRACT copy;
    // Loading must reset a leftover value to 0, since the stored form carries none.
    copy.value = 5;
    ASSERT_TRUE(load_from_bytes(copy, saved_bytes(*std::make_unique<COACH_CONTRACT>(sample_offer()))));
    EXPECT_EQ(copy.value, 0);
    EXPECT_EQ(copy.salary, 0x11223344);
    EXPECT_EQ(first_truncation_that_reads(saved_bytes(copy), [] { return std::make_unique<COACH_CONTRACT>(); }),
              -1);
}

TEST(CoachContract, SlotsWeighAsTheMarketRanksThem)
{
    // Slots count from 1 and the array from 0. Slots 1, 2 and 8 weigh most with 4, slots 7, 12 and
    // 13 least with 2.
    const int32_t expected[13] = {4, 4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 2, 2};
    for (int32_t slot = 1; slot <= 13; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(staff_slot_offer_multiplier(slot), expected[slot - 1]);
    }
}

TEST(CoachTask, TargetsRemapByTheirKind)
{
    ID_CHANGE_TABLE table;
    // The new id comes before the old one. The same old id 5 is entered under four kinds, so the
    // result reveals which kind a task type looks up.
    table.add(ID_KIND::PLAYER, 101, 5);
    table.add(ID_KIND::TEAM, 102, 5);
    table.add(ID_KIND::LEAGUE, 103, 5);
    table.add(ID_KIND::NATION, 104, 5);
    const int32_t expected[11] = {101, 102, 102, 103, 103, 104, 102, 101, 102, 103, 102};
    for (int32_t type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        COACH_TASK task;
        task.type = type;
        task.data = 5;
        task.remap_ids(&table);
        EXPECT_EQ(task.data, expected[type]);
    }
    // A type past the known range leaves its data alone, even though 5 is in the table.
    COACH_TASK unknown;
    unknown.type = 11;
    unknown.data = 5;
    unknown.remap_ids(&table);
    EXPECT_EQ(unknown.data, 5);

    COACH_CONTRACT offer = sample_offer();
    // Old ids 21 and 22 are both teams, and distinct new ids show that the offering team and the
    // job's team are remapped separately.
    table.add(ID_KIND::TEAM, 31, 21);
    table.add(ID_KIND::TEAM, 32, 22);
    table.add(ID_KIND::COACH, 33, 0x0A0B0C0D);
    offer.remap_ids(&table);
    EXPECT_EQ(offer.offering_team_id, 31);
    EXPECT_EQ(offer.job_team_id, 32);
    EXPECT_EQ(offer.coach_id, 33);
}
