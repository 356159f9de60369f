// mail_message_test.cpp - the message record in every stored version, the
// 16-byte recipient entry, the id slots, and the text file: read on first
// use, whole lines with any line end, a two-line subject kept whole, and a
// failed write that keeps the old file and the text_changed mark.
#include "model/world/mail_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"

namespace {

// The fields every version stores, as a test writes them out by hand.
STORED_BYTES oldest_fields(uint8_t deleted)
{
    // Every multi-byte number goes through i32 or i16, so the record comes to 84 bytes: 4 for the
    // id, 20 for players, 20 for teams, 8 for leagues, 24 for the six numbers, 7 for the date and
    // 1 for the deleted mark. Versions 4 and 5 append their own fields after these.
    STORED_BYTES bytes;
    bytes.i32(7);
    // Unused slots are stored as 0, so the five player slots take their 20 bytes however few ids
    // are set.
    for (int32_t player : {101, 102, 0, 0, 0})
        bytes.i32(player);
    for (int32_t team : {3, 0, 0, 0, 0})
        bytes.i32(team);
    bytes.i32(1).i32(2);                        // leagues
    bytes.i32(3).i32(8).i32(5).i32(4).i32(-1).i32(12);   // delivery .. response kind
    // Stored as day, month, year, hour, minute, second, which is not the argument order of
    // set_date_time below: 9 April 2031, 13:05:59.
    bytes.u8(9).u8(4).i16(2031).u8(13).u8(5).u8(59);     // the date
    bytes.u8(deleted);
    return bytes;
}

// The same record as oldest_fields(1) with the version 5 tail, but set field by field. The two
// must stay in step, because the write check compares the saved bytes of this one with the
// hand-written ones.
std::unique_ptr<MAIL_MESSAGE> full_message()
{
    auto message = std::make_unique<MAIL_MESSAGE>();
    message->id = 7;
    message->player_ids[0] = 101;
    message->player_ids[1] = 102;
    message->team_ids[0] = 3;
    message->league_ids[0] = 1;
    message->league_ids[1] = 2;
    message->delivery = 3;
    message->news_type = 8;
    message->sender_kind = 5;
    message->sender_id = 4;
    message->addressee_id = -1;
    message->response_kind = 12;
    message->date.set_date_time(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(9), 13, 5, 59);
    message->deleted = 1;
    // These three match the tail u8(0).u8(3).i32(44) of the version 5 case.
    message->text_changed = 0;
    message->priority = 3;
    message->storyline_id = 44;
    message->alert = 0;
    return message;
}

}   // namespace

// Each version is loaded from its own hand-written bytes, and a field the version does not store
// must come out with the value of a new message.
TEST(MailMessageIo, EveryVersionReadsItsFieldsAndTheRestKeepTheirNewValues)
{
    struct CASE {
        int version;
        std::vector<uint8_t> bytes;
        uint8_t text_changed;
        uint8_t priority;
        int32_t storyline_id;
    };
    // Version 2 stops after the deleted mark, so text_changed stays 1, priority 0 and storyline_id
    // -1. Version 4 adds the first two as single bytes (86 bytes in all) and version 5 adds the
    // storyline id (90 bytes).
    const CASE cases[] = {
        {2, oldest_fields(1).bytes(), 1, 0, -1},
        {4, oldest_fields(1).u8(0).u8(3).bytes(), 0, 3, -1},
        {5, oldest_fields(1).u8(0).u8(3).i32(44).bytes(), 0, 3, 44},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.version);
        // Made anew in each pass, so every case reads under its own version and the write check
        // after the loop runs outside all of them.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::MAIL_MESSAGE, c.version);
        MAIL_MESSAGE read;
        // Set away from the expected 1, so the later check shows that loading itself puts the
        // value back.
        read.alert = 0;
        ASSERT_TRUE(load_from_bytes(read, c.bytes));
        EXPECT_EQ(read.id, 7);
        EXPECT_EQ(read.player_ids[1], 102);
        EXPECT_EQ(read.team_ids[0], 3);
        EXPECT_EQ(read.league_ids[1], 2);
        EXPECT_EQ(read.delivery, 3);
        EXPECT_EQ(read.news_type, 8);
        EXPECT_EQ(read.sender_kind, 5);
        EXPECT_EQ(read.sender_id, 4);
        EXPECT_EQ(read.addressee_id, -1);
        EXPECT_EQ(read.response_kind, 12);
        EXPECT_EQ(read.date.year, 2031);
        EXPECT_EQ(read.date.minute, 5);
        EXPECT_EQ(read.deleted, 1);
        EXPECT_EQ(read.text_changed, c.text_changed);
        EXPECT_EQ(read.priority, c.priority);
        EXPECT_EQ(read.storyline_id, c.storyline_id);
        EXPECT_EQ(read.alert, 1);   // never stored
        // The record holds no text. A null subject after the load means that the text file has not
        // been read yet.
        EXPECT_FALSE(read.subject);
        // A result of -1 says that no shortened copy of the bytes loads. A missing field must fail
        // the load and not pass as a default.
        EXPECT_EQ(first_truncation_that_reads(c.bytes, [] { return std::make_unique<MAIL_MESSAGE>(); }), -1);
    }
    // Writing always gives version 5.
    std::unique_ptr<MAIL_MESSAGE> message = full_message();
    // Index 2 is the version 5 row, so a new row must go after it or this index has to change.
    const std::vector<uint8_t> expected = cases[2].bytes;
    EXPECT_EQ(expected.size(), static_cast<size_t>(MAIL_MESSAGE::STORED_SIZE));
    EXPECT_EQ(saved_bytes(*message), expected);
}

// The four marks hold different values from their neighbours where possible, and the three ids all
// differ, so fields stored in the wrong order show up in the comparison.
TEST(MessageRecipientIo, SixteenBytesInTheirOrder)
{
    MESSAGE_RECIPIENT entry;
    entry.id = 9;
    entry.deleted = 1;
    entry.read = 1;
    entry.response_needed = 0;
    entry.responded = 1;
    entry.message_id = 40;
    entry.human_manager_id = 3;
    // 4 bytes of id, four single-byte marks, then two ids of 4 bytes: 4 + 4 + 4 + 4 = 16.
    const std::vector<uint8_t> expected = STORED_BYTES().i32(9).u8(1).u8(1).u8(0).u8(1).i32(40).i32(3).bytes();
    ASSERT_EQ(expected.size(), static_cast<size_t>(MESSAGE_RECIPIENT::STORED_SIZE));
    // The swapped pass covers a file of the other byte order. The three ids turn round, while the
    // four marks are single bytes and read the same either way.
    for (bool swapped : {false, true}) {
        const std::vector<uint8_t> bytes = swapped ? STORED_BYTES(true).i32(9).u8(1).u8(1).u8(0).u8(1).i32(40).i32(3).bytes()
                                                   : expected;
        expect_golden_bytes(entry, bytes, swapped);
    }
    EXPECT_EQ(first_truncation_that_reads(expected, [] { return std::make_unique<MESSAGE_RECIPIENT>(); }), -1);
}

// An add takes the first free slot, and once the slots are full a further id is dropped without
// disturbing those already there.
TEST(MailMessage, IdSlotsFillFrontToBackAndDropWhatDoesNotFit)
{
    MAIL_MESSAGE message;
    // Six teams are offered to five slots and three leagues to two, so team 6 and league 3 must
    // vanish while 1 to 5 and 1 to 2 stay in order.
    for (int32_t team = 1; team <= 6; ++team)
        message.add_team_id(team);
    for (int32_t league = 1; league <= 3; ++league)
        message.add_league_id(league);
    message.add_player_id(8);
    message.add_player_id(8);   // not checked for repeats
    // The slots are plain arrays, so they are copied into vectors to compare all of them at once,
    // the untouched zeros of the player slots included.
    EXPECT_EQ(std::vector<int32_t>(message.team_ids, message.team_ids + 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::vector<int32_t>(message.league_ids, message.league_ids + 2), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(std::vector<int32_t>(message.player_ids, message.player_ids + 5), (std::vector<int32_t>{8, 8, 0, 0, 0}));
}

// Gives a message everything it needs to find its text: an id, a database, and a messages folder
// in that database. The text file name comes from the id, so id 12 reads and writes message12.txt.
class MailMessageText : public TestHomeFixture {
protected:
    MailMessageText()
    {
        database.messages_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(database.messages_folder->set_path("$SAVEDGAMES/Mail.lg/messages", true));
        message.id = 12;
        message.database = &database;
    }

    // Must follow the naming that the message itself uses, or the tests would write a file that no
    // message reads.
    std::string path() const { return database.messages_folder->native_path("message12.txt"); }

    // Declared before the message, which points to it. Members are destroyed in reverse order, so
    // the message goes first and its pointer does not outlive the database.
    DATABASE database{"Mail.lg"};
    MAIL_MESSAGE message;
};

// Covers the three ways a message can lack text: no file on disk, no database to look in, and a
// file without any body lines.
TEST_F(MailMessageText, TextIsReadOnFirstUseAndAMissingFileGivesEmptyTexts)
{
    EXPECT_FALSE(message.subject);
    VOND_STRING text;
    message.get_subject(&text);
    EXPECT_STREQ(text.c_str(), "");
    ASSERT_TRUE(message.subject);   // loaded empty, told apart from never loaded
    // With no file behind it the text still counts as unsaved.
    EXPECT_TRUE(message.text_changed);

    // A message of no database reads no file, even one of its id.
    write_file_text(path(), "Someone else's\n");
    // Has the id of the file just written but no database pointer, so it has no folder to look in.
    MAIL_MESSAGE unposted;
    unposted.id = 12;
    unposted.get_subject(&text);
    EXPECT_STREQ(text.c_str(), "");

    MAIL_MESSAGE posted;
    posted.id = 12;
    posted.database = &database;
    // Set beforehand so that the last check of this test shows a successful read clearing the
    // mark.
    posted.text_changed = 1;
    // Asking for the body first loads both parts. The file has one line, which is the subject, so
    // the body is empty.
    posted.get_body(&text);
    EXPECT_STREQ(text.c_str(), "");
    posted.get_subject(&text);
    EXPECT_STREQ(text.c_str(), "Someone else's");
    EXPECT_FALSE(posted.text_changed);
}

// One text stored in four ways must give one result: the first line becomes the subject without
// its line end, and the rest becomes the body.
TEST_F(MailMessageText, AnyLineEndReadsTheSameAndEveryBodyLineEndsInALineFeed)
{
    struct CASE {
        const char *what;
        const char *file;
    };
    // The empty line between the two body lines matters most. A reader that took two line ends in
    // a row as one would lose it, and one that counted a carriage return and its line feed
    // separately would add more.
    const CASE cases[] = {
        {"line feeds", "Trade talk\nLine one\n\nLine three\n"},
        {"carriage returns and line feeds", "Trade talk\r\nLine one\r\n\r\nLine three\r\n"},
        {"carriage returns", "Trade talk\rLine one\r\rLine three\r"},
        {"no line end at the end", "Trade talk\nLine one\n\nLine three"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        write_file_text(path(), c.file);
        // A new message for every file, because a message that has its text loaded would not read
        // the file again.
        MAIL_MESSAGE read;
        read.id = 12;
        read.database = &database;
        VOND_STRING text;
        read.get_subject(&text);
        EXPECT_STREQ(text.c_str(), "Trade talk");
        read.get_body(&text);
        // The last case has no line end after its final line, yet the body gets one, so text
        // appended later starts on a line of its own.
        EXPECT_STREQ(text.c_str(), "Line one\n\nLine three\n");
    }
}

// A line read in several pieces must be joined again before it is taken as a line. Otherwise the
// tail of a long subject would land in the body, and a long body line would gain line ends in its
// middle.
TEST_F(MailMessageText, LinesLongerThanTheLineBufferStayWhole)
{
    const std::string subject(3000, 's');
    const std::string line(5000, 'b');
    write_file_text(path(), subject + "\n" + line + "\nend\n");
    VOND_STRING text;
    message.get_subject(&text);
    EXPECT_EQ(std::string(text.c_str()), subject);
    message.get_body(&text);
    EXPECT_EQ(std::string(text.c_str()), line + "\nend\n");

    // Characters kept as a run stay one run wherever the pieces were cut.
    std::string wide_line;
    // The expected form of 300 equal characters: one opening mark, ",4E2D" for each character, and
    // one closing mark. In the file each takes three bytes, so a piece can end inside a character.
    std::string run = "\x01";
    for (int i = 0; i < 300; ++i) {
        wide_line += "\xE4\xB8\xAD";
        run += ",4E2D";
    }
    write_file_text(path(), "Wide\n" + wide_line + "\n");
    MAIL_MESSAGE wide;
    wide.id = 12;
    wide.database = &database;
    wide.get_body(&text);
    // Closing and reopening the run at a cut would leave extra marks in the middle, and the
    // comparison would fail.
    EXPECT_EQ(std::string(text.c_str()), run + "\x01\n");
}

// Follows a text from the setters to the file and back, then checks the display form and the
// setters on a loaded message.
TEST_F(MailMessageText, SavedTextsComeBackWholeAndTheDisplayFormIsTrimmed)
{
    // The subject has both kinds of break, the written (nl) and a real line feed. The file gives
    // the subject a single line, so the line feed has to become (nl) on saving or "of subject"
    // would be read back as body.
    message.set_subject("  Two(nl)lines\nof subject ");
    message.set_body("First\nSecond\n");
    ASSERT_TRUE(message.save_text(*database.messages_folder));
    EXPECT_FALSE(message.text_changed);
    // The spaces at both ends of the subject are stored as they are. Trimming belongs to
    // get_subject_text alone.
    EXPECT_EQ(file_text(path()), "  Two(nl)lines(nl)of subject \nFirst\nSecond\n");

    MAIL_MESSAGE read;
    read.id = 12;
    read.database = &database;
    VOND_STRING text;
    read.get_subject(&text);
    EXPECT_STREQ(text.c_str(), "  Two(nl)lines(nl)of subject ");   // one line, shown with its break
    read.get_body(&text);
    EXPECT_STREQ(text.c_str(), "First\nSecond\n");
    read.get_subject_text(&text);
    // Each (nl) becomes a <br> and the outer spaces go, while get_subject above still returned
    // them.
    EXPECT_STREQ(text.c_str(), "Two<br>lines<br>of subject");

    // The setters: null sets the empty text, a null append changes nothing.
    read.text_changed = 0;
    read.append_to_body(nullptr);
    EXPECT_FALSE(read.text_changed);
    // Nothing is put between the old text and the new one, and no line feed is added after it. The
    // break before "Third" is the one that already ended "Second".
    read.append_to_body("Third");
    read.get_body(&text);
    EXPECT_STREQ(text.c_str(), "First\nSecond\nThird");
    read.set_body(nullptr);
    read.get_body(&text);
    EXPECT_STREQ(text.c_str(), "");
    EXPECT_TRUE(read.text_changed);
}

// Runs one save again and again with a fault at a different file call, and checks after each that
// the disk and the message agree: saved and unmarked, or not saved and still marked.
TEST_F(MailMessageText, AFailedWriteKeepsTheOldFileAndTheMark)
{
    const std::string old_file = "Old subject\nOld body\n";
    // The three functions are the set-up, the save under test and the check of its outcome.
    const int64_t calls = check_each_file_fault(
        [&] {
            // The set-up starts every pass from the same state, since an earlier pass may have
            // replaced the file, loaded texts or cleared the mark.
            write_file_text(path(), old_file);
            message.subject.reset();
            message.body.reset();
            message.set_subject("New subject");
            message.set_body("New body\n");
        },
        [&] { return message.save_text(*database.messages_folder); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            const std::string on_disk = file_text(path());
            // A find result of 0 means that the file starts with the new subject. A match further
            // in would not count.
            const bool is_new = on_disk.find("New subject") == 0;
            // Either text in full is acceptable here, but a cut or mixed file is not.
            EXPECT_TRUE(is_new || on_disk == old_file) << on_disk;
            // The mark is what tells a later save that there is still text to write, so it may go
            // only when the save reports success.
            EXPECT_EQ(message.text_changed, !ok);
            if (!ok) {
                EXPECT_EQ(on_disk, old_file);
            }
            const FOLDER_SNAPSHOT files = snapshot_folder(database.messages_folder->native_path());
            EXPECT_EQ(files.size(), 1u);   // no half-written copy left beside it
        });
    // Guards the test itself: with too few file calls counted, hardly any fault would have been
    // tried and the checks above would mean little.
    EXPECT_GE(calls, 3);
}
