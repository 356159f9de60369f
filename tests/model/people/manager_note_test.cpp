// manager_note_test.cpp - notes keep their stored form, and their reminders
// fire once, or every interval days when they repeat.
#include "model/people/manager_note.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Checks the byte layout of a saved note, the defaults of a new one and the daily countdown of its
// reminder. The sample note sets the stored fields to values that differ from the defaults, so a
// field lost or swapped on the way shows up in the bytes. Its team id is set as well, to prove
// that this part stays out of the file. The countdown tests call the note once per day and record
// each answer as a character.
std::unique_ptr<MANAGER_NOTE> sample_note()
{
    auto note = std::make_unique<MANAGER_NOTE>();
    note->note_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2032), CALENDAR_DAY(3));
    note->reminder_on = 1;
    note->repeat = 1;
    note->interval = 9;
    note->days_left = 4;
    note->title.set("Note about Abe Vanderberg");
    note->text.set("Ask about his elbow.");
    note->player_id = 0x01020304;
    note->value_2 = -7;
    note->team_id = 5;   // the person part, which is not stored
    return note;
}

} // namespace

TEST(ManagerNoteIo, StoredFormKeepsEveryField)
{
    // Both byte orders are checked, and a value such as 0x01020304 reads differently in each.
    for (bool swapped : {false, true}) {
        std::unique_ptr<MANAGER_NOTE> note = sample_note();
        STORED_BYTES expected(swapped);
        // The date is stored as day, month and year, then three zero bytes, unlike the month,
        // year, day order that set_date takes.
        expected.u8(3).u8(6).i16(2032).zeros(3);
        expected.u8(1).u8(1).i32(9).i32(4);
        expected.text("Note about Abe Vanderberg").text("Ask about his elbow.");
        expected.i32(0x01020304).i32(-7);
        expect_golden_bytes(*note, expected.bytes(), swapped);
    }
    // Cuts the saved bytes short and tries to read them; -1 means that no shortened form was
    // accepted.
    const std::vector<uint8_t> bytes = saved_bytes(*sample_note());
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<MANAGER_NOTE>(); }), -1);
}

TEST(ManagerNote, NewNoteHasItsDefaults)
{
    const MANAGER_NOTE note;
    EXPECT_EQ(note.note_date.day, 1);
    EXPECT_EQ(note.note_date.month, 1);
    EXPECT_EQ(note.note_date.year, 2010);
    EXPECT_EQ(note.interval, 7);
    EXPECT_EQ(note.days_left, 0);
    EXPECT_EQ(note.reminder_on, 0);
    EXPECT_TRUE(note.title.is_empty());
}

TEST(ManagerNote, RemindersCountDown)
{
    struct CASE {
        const char *name;
        uint8_t reminder_on;
        uint8_t repeat;
        int32_t days_left;
        int32_t interval;
        const char *expected;   // per day, '1' fires
    };
    // A reminder fires on the call that brings days_left from 1 to 0. With 3 days left that is the
    // third call, and with an interval of 7 a repeating one fires on calls 1, 8 and 15. Starting
    // from 0 it stays silent, even when it repeats.
    const CASE cases[] = {
        {"fires next day, then silent", 1, 0, 1, 7, "1000000000"},
        {"repeats every interval", 1, 1, 1, 7, "100000010000001"},
        {"waits its days first", 1, 0, 3, 7, "0010000"},
        {"reminder off", 0, 1, 1, 7, "0000000"},
        {"nothing left", 1, 1, 0, 7, "0000000"},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        MANAGER_NOTE note;
        note.reminder_on = test.reminder_on;
        note.repeat = test.repeat;
        note.days_left = test.days_left;
        note.interval = test.interval;
        std::string fired;
        for (size_t day = 0; day < std::strlen(test.expected); ++day)
            fired += note.count_down_reminder() ? '1' : '0';
        EXPECT_EQ(fired, test.expected);
    }
    MANAGER_NOTE note;
    note.title.set("Call the agent");
    EXPECT_STREQ(note.reminder_text().c_str(), "Reminder: Call the agent");
}
