// record_file_header_test.cpp - the record-file header is written byte for
// byte, read back in either byte order, and refused when it is cut,
// misnamed or unfinished; a writer whose bytes fail hears of it.
#include "model/world/record_file_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"
#include "utilities/calendar_date.h"

namespace {

// The bytes of a record file holding only a header, byte-order byte first.
struct HEADER_LAYOUT {
    // The defaults describe a complete, accepted header; a case changes only the fields it is
    // about. Zero here means little-endian.
    uint8_t byte_order = 0;
    const char *magic = "KVRN";
    int32_t generation = 13;
    const char *name = "players.dat";
    int32_t version = 43;
    int32_t count = 3;
    uint8_t marker = 1;
    int32_t end_mark = 1234;
};

// Builds the expected bytes independently of the production writer. After the byte-order byte come
// 4 magic bytes, five integers (20), the name field (50), the game date (12), the time of writing
// (24), version and count (8), two single bytes, 48 zeros and the end mark (4): 172 bytes, 173
// with the first.
std::vector<uint8_t> header_file_bytes(const HEADER_LAYOUT &layout)
{
    // Any nonzero byte-order value makes the integers big-endian; single bytes and text are the
    // same in both orders.
    const bool swapped = layout.byte_order != 0;
    STORED_BYTES bytes(swapped);
    bytes.u8(layout.byte_order);
    // Exactly four characters are taken and no terminator is stored, so a replacement magic must
    // have at least four.
    for (int i = 0; i < 4; ++i)
        bytes.u8(static_cast<uint8_t>(layout.magic[i]));
    bytes.i32(layout.generation).i32(10).i32(37).i32(56).i32(1);
    const size_t name_length = std::strlen(layout.name);
    for (size_t i = 0; i < name_length; ++i)
        bytes.u8(static_cast<uint8_t>(layout.name[i]));
    // The name field is always 50 bytes: "players.dat" takes 11, leaving 39 zeros. The subtraction
    // is unsigned, so a layout's name must not exceed 50 characters.
    bytes.zeros(50 - name_length);
    // Stored as day, month, year, unlike the month, year, day order of set_date.
    bytes.i32(1).i32(4).i32(2013);                       // game date
    bytes.i32(17).i32(12).i32(2026).i32(6).i32(5).i32(4);   // time of writing
    bytes.i32(layout.version).i32(layout.count).u8(layout.marker).u8(48).zeros(48).i32(layout.end_mark);
    return bytes.bytes();
}

class RecordFileHeader : public TestHomeFixture {
protected:
    FOLDER folder() const { return FOLDER("$SAVEDGAMES", true); }
    std::string path(const char *name) const { return folder().native_path(name); }

    // Reads the header of a file laid out with these bytes.
    bool read_file(const std::vector<uint8_t> &bytes, const char *expected_name, int32_t *version,
                   int32_t *count, int16_t *code)
    {
        // The file on disk is always players.dat, so a name mismatch can only come from the name
        // stored in the header against expected_name.
        write_file_bytes(path("players.dat"), bytes);
        // Opening with BYTE_ORDER_HEADER consumes the first byte and settles the swapping, so the
        // header read starts at the magic.
        std::unique_ptr<DATA_FILE> file = open_data_file(folder(), "players.dat", DATA_FILE_READ, BYTE_ORDER_HEADER);
        EXPECT_TRUE(file);
        // EXPECT_TRUE does not stop the function, so a file that failed to open must be caught
        // here before it is dereferenced.
        return file && read_data_file_header(file.get(), expected_name, version, count, code);
    }
};

} // namespace

TEST_F(RecordFileHeader, WrittenHeaderMatchesTheLayoutByteForByte)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder(), "players.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    ASSERT_TRUE(file);
    CALENDAR_DATE game_date;
    game_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2013), CALENDAR_DAY(1));
    const bool wrote = write_data_file_header(file.get(), "players.dat", 43, 3, &game_date);
    // The header is buffered, so the file has to be finished before its bytes are read back below.
    // Finishing also empties the pointer, whatever the outcome.
    ASSERT_TRUE(finish_record_file(file, wrote));
    EXPECT_FALSE(file);

    std::vector<uint8_t> written = file_bytes(path("players.dat"));
    std::vector<uint8_t> expected = header_file_bytes(HEADER_LAYOUT{});
    // This has to be an ASSERT: the fills below index up to 111 and would run past a shorter
    // vector.
    ASSERT_EQ(written.size(), 1u + RECORD_FILE_HEADER_SIZE);
    // Offsets 87..110 hold the time of writing.
    std::fill(written.begin() + 87, written.begin() + 111, 0);
    // The clock differs on each run, so these 24 bytes are blanked on both sides and everything
    // else is still compared.
    std::fill(expected.begin() + 87, expected.begin() + 111, 0);
    EXPECT_EQ(written, expected);
}

TEST_F(RecordFileHeader, MissingOrPartlySetGameDateIsWrittenAsZeros)
{
    // The day is left unset, which makes the whole date count as missing: the month and year must
    // not be written on their own.
    CALENDAR_DATE partial;
    partial.month = 4;
    partial.year = 2013;
    // The casts give both list elements the same pointer type; a bare nullptr would keep the
    // list's type from being deduced.
    for (const CALENDAR_DATE *date : {static_cast<const CALENDAR_DATE *>(nullptr), static_cast<const CALENDAR_DATE *>(&partial)}) {
        MEMORY_DEVICE device;
        ASSERT_TRUE(write_data_file_header(&device, "teams.dat", 22, 0, date));
        const std::vector<uint8_t> bytes = device.contents();
        ASSERT_EQ(bytes.size(), static_cast<size_t>(RECORD_FILE_HEADER_SIZE));
        // A device written to directly has no byte-order byte, so offsets are one lower than in a
        // file: 4 + 20 + 50 = 74, then three 4-byte integers.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 74, bytes.begin() + 86), std::vector<uint8_t>(12, 0));
    }
}

TEST_F(RecordFileHeader, ReadsAcceptAndRefuseAsTheLayoutSays)
{
    struct CASE {
        const char *what;
        HEADER_LAYOUT layout;
        const char *expected_name;
        bool reads;
        int16_t code;
    };
    // Returns a default layout with one change applied, so each case shows only what differs.
    auto with = [](auto change) {
        HEADER_LAYOUT layout;
        change(layout);
        return layout;
    };
    // The magic and generation are not checked, while the name must match exactly, including case
    // and length. Marker 1 gives code 0, marker 2 gives 1, and an unknown marker still reads but
    // gives -1.
    const CASE cases[] = {
        {"as written", HEADER_LAYOUT{}, "players.dat", true, 0},
        {"big-endian file", with([](HEADER_LAYOUT &l) { l.byte_order = 1; }), "players.dat", true, 0},
        {"other magic and generation", with([](HEADER_LAYOUT &l) { l.magic = "XXXX"; l.generation = 9; }),
         "players.dat", true, 0},
        {"marker 2", with([](HEADER_LAYOUT &l) { l.marker = 2; }), "players.dat", true, 1},
        {"marker 7", with([](HEADER_LAYOUT &l) { l.marker = 7; }), "players.dat", true, -1},
        {"name differs in case", HEADER_LAYOUT{}, "Players.dat", false, 0},
        {"longer expected name", HEADER_LAYOUT{}, "players.dat2", false, 0},
        {"shorter expected name", HEADER_LAYOUT{}, "players.da", false, 0},
        {"wrong end mark", with([](HEADER_LAYOUT &l) { l.end_mark = 4321; }), "players.dat", false, 0},
        {"negative count", with([](HEADER_LAYOUT &l) { l.count = -2; }), "players.dat", false, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t version = 0, count = 0;
        // No case expects 99, so a read that leaves the code unset is noticed.
        int16_t code = 99;
        EXPECT_EQ(read_file(header_file_bytes(c.layout), c.expected_name, &version, &count, &code), c.reads);
        if (c.reads) {
            EXPECT_EQ(version, 43);
            EXPECT_EQ(count, 3);
            EXPECT_EQ(code, c.code);
        }
    }
}

TEST_F(RecordFileHeader, EmptyFileIsValidWithoutRecords)
{
    // Both forms of empty are covered: no bytes at all, and only the byte-order byte.
    for (const std::vector<uint8_t> &bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0}}) {
        int32_t version = 0, count = -5;
        int16_t code = 99;
        EXPECT_TRUE(read_file(bytes, "players.dat", &version, &count, &code));
        // With no header there is no version to report, so -1 stands for it while the count is a
        // real 0.
        EXPECT_EQ(version, -1);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(code, 0);
    }
}

TEST_F(RecordFileHeader, EveryTruncationFails)
{
    // Byte 0 of the file is the byte-order byte, which the device never shows.
    for (bool swapped : {false, true}) {
        HEADER_LAYOUT layout;
        layout.byte_order = swapped ? 1 : 0;
        std::vector<uint8_t> bytes = header_file_bytes(layout);
        // The memory device is given only what follows the byte-order byte, so that byte is
        // dropped here and swapping is set by hand below.
        bytes.erase(bytes.begin());
        const long cut = first_cut_that_reads(bytes.size(), [&](size_t cut) {
            if (cut == 0)
                return false;   // empty: valid by design
            // A cut must be refused both when the device can tell its size beforehand and when the
            // shortage only shows as a failed read.
            for (bool knows_size : {true, false}) {
                MEMORY_DEVICE device(bytes.data(), cut, knows_size);
                device.swap_bytes = swapped;
                int32_t version, count;
                int16_t code;
                if (read_data_file_header(&device, "players.dat", &version, &count, &code))
                    return true;
            }
            return false;
        });
        // -1 means that no cut length was accepted.
        EXPECT_EQ(cut, -1) << (swapped ? "swapped" : "little-endian");
    }
}

TEST_F(RecordFileHeader, MissingDeviceOrNameFails)
{
    MEMORY_DEVICE device;
    int32_t version = 0, count = 0;
    EXPECT_FALSE(write_data_file_header(nullptr, "players.dat", 1, 1));
    EXPECT_FALSE(write_data_file_header(&device, nullptr, 1, 1));
    EXPECT_TRUE(device.failed);
    EXPECT_FALSE(read_data_file_header(&device, nullptr, &version, &count, nullptr));
    // A refused read sets both outputs to -1, which tells it apart from an empty file, where the
    // count is 0.
    EXPECT_EQ(version, -1);
    EXPECT_EQ(count, -1);
}

TEST_F(RecordFileHeader, FailedWritesReachTheWriterThroughFinish)
{
    // The calls after the open: the header is buffered, so only the flush
    // and close can fail, and finish must report each of them.
    auto write_header = [this](int64_t failed_call) {
        std::unique_ptr<DATA_FILE> file = open_data_file(folder(), "teams.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        EXPECT_TRUE(file);
        // Counting or failing is armed only after the open, so call 1 is the first one made by
        // writing or finishing. Zero means count without failing.
        if (failed_call == 0)
            count_file_calls();
        else
            fail_file_call(failed_call);
        const bool wrote = write_data_file_header(file.get(), "teams.dat", 22, 0);
        const bool finished = finish_record_file(file, wrote);
        disarm_file_fault_seam();
        EXPECT_FALSE(file);
        return finished;
    };
    ASSERT_TRUE(write_header(0));
    const int64_t calls = file_calls_counted();
    // Without any counted call the loop below would pass without testing anything.
    ASSERT_GT(calls, 0);
    for (int64_t nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE(nth);
        EXPECT_FALSE(write_header(nth));
    }

    std::unique_ptr<DATA_FILE> none;
    EXPECT_FALSE(finish_record_file(none, true));
    std::unique_ptr<DATA_FILE> file = open_data_file(folder(), "teams.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    ASSERT_TRUE(file);
    // Finish returns false even though the file itself closes properly, so a caller can rely on
    // its result alone.
    EXPECT_FALSE(finish_record_file(file, false));   // the writer's own chain failed
}
