// data_file_test.cpp - the bytes a data file puts on disk, buffered
// transfers across block boundaries, and write failures that are reported.
#include "platform/data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <numeric>
#include <vector>

#include "platform/file_fault_seam.h"
#include "platform/file_ops.h"

#include "support/file_contents.h"
#include "support/platform_error_catcher.h"
#include "support/test_home.h"

namespace {

std::vector<uint8_t> file_bytes(const FOLDER &folder, const char *name)
{
    return ::file_bytes(folder.native_path(name));
}

void write_bytes(const FOLDER &folder, const char *name, const std::vector<uint8_t> &bytes)
{
    write_file_bytes(folder.native_path(name), bytes);
}

std::vector<uint8_t> pattern_bytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

class DataFile : public TestHomeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder.set_path("$USERDATA/files", true)); }
    FOLDER folder;
};

}   // namespace

TEST_F(DataFile, RecordValuesRoundTripWithAndWithoutTheHeader)
{
    for (int byte_order : {BYTE_ORDER_HEADER, 0}) {
        SCOPED_TRACE(byte_order);
        std::unique_ptr<DATA_FILE> out = open_data_file(folder, "values.dat", DATA_FILE_WRITE, byte_order);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->put_int32(1));
        EXPECT_EQ(out->tell(), 4);
        EXPECT_EQ(out->size(), 4);
        EXPECT_TRUE(out->put_int16(-2) && out->put_double(2.5) && out->put_string("pitcher"));
        ASSERT_TRUE(close_data_file(out));
        EXPECT_EQ(out, nullptr);

        const std::vector<uint8_t> bytes = file_bytes(folder, "values.dat");
        const std::vector<uint8_t> head = {0x01, 0x00, 0x00, 0x00};
        const size_t offset = byte_order == BYTE_ORDER_HEADER ? 1 : 0;
        ASSERT_EQ(bytes.size(), offset + 4 + 2 + 8 + 4 + 7);
        if (offset) {
            EXPECT_EQ(bytes[0], 0x00);
        }
        EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin() + offset));

        std::unique_ptr<DATA_FILE> in = open_data_file(folder, "values.dat", DATA_FILE_READ, byte_order);
        ASSERT_NE(in, nullptr);
        EXPECT_FALSE(in->swap_bytes);
        int32_t number = 0;
        int16_t small = 0;
        double real = 0;
        std::unique_ptr<char[]> text;
        EXPECT_TRUE(in->get_int32(&number) && in->get_int16(&small) && in->get_double(&real)
                    && in->get_string(&text));
        EXPECT_EQ(number, 1);
        EXPECT_EQ(small, -2);
        EXPECT_EQ(real, 2.5);
        EXPECT_STREQ(text.get(), "pitcher");
        int8_t tail = 0;
        EXPECT_FALSE(in->get_int8(&tail));   // at the end
        close_data_file(in);
    }

    // A non-zero header byte means the file was written the other way round.
    std::vector<uint8_t> swapped = {0x01, 0x01, 0x00, 0x00, 0x00};
    write_bytes(folder, "swapped.dat", swapped);
    std::unique_ptr<DATA_FILE> in = open_data_file(folder, "swapped.dat", DATA_FILE_READ, BYTE_ORDER_HEADER);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->swap_bytes);
    int32_t number = 0;
    EXPECT_TRUE(in->get_int32(&number));
    EXPECT_EQ(number, 16777216);
    close_data_file(in);
}

TEST_F(DataFile, OpeningRules)
{
    EXPECT_EQ(open_data_file(folder, "missing.dat", DATA_FILE_READ, 0), nullptr);
    EXPECT_EQ(open_data_file(folder, "", DATA_FILE_WRITE, 0), nullptr);
    EXPECT_EQ(open_data_file(folder, "x.dat", 3, 0), nullptr);

    // Update mode creates a missing file holding just the header.
    std::unique_ptr<DATA_FILE> update = open_data_file(folder, "new.dat", DATA_FILE_UPDATE, BYTE_ORDER_HEADER);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->size(), 0);
    ASSERT_TRUE(close_data_file(update));
    EXPECT_EQ(file_bytes(folder, "new.dat"), std::vector<uint8_t>{0x00});

    // ...and appends to an existing one unless told otherwise.
    write_bytes(folder, "log.dat", {0x00, 0x0A, 0x0B});
    update = open_data_file(folder, "log.dat", DATA_FILE_UPDATE, BYTE_ORDER_HEADER);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->tell(), 2);
    EXPECT_TRUE(update->put_int8(uint8_t{0x0C}));
    EXPECT_TRUE(update->seek(0, false));
    uint8_t first = 0;
    EXPECT_TRUE(update->get_int8(&first));
    EXPECT_EQ(first, 0x0A);
    EXPECT_TRUE(update->put_int8(uint8_t{0x0D}));   // overwrites the second byte
    ASSERT_TRUE(close_data_file(update));
    EXPECT_EQ(file_bytes(folder, "log.dat"), (std::vector<uint8_t>{0x00, 0x0A, 0x0D, 0x0C}));

    // A write open starts the file again, with the header or without.
    for (const int byte_order : {0, BYTE_ORDER_HEADER}) {
        SCOPED_TRACE(byte_order);
        std::unique_ptr<DATA_FILE> write = open_data_file(folder, "log.dat", DATA_FILE_WRITE, byte_order);
        ASSERT_NE(write, nullptr);
        EXPECT_EQ(write->size(), 0);
        EXPECT_EQ(write->tell(), 0);
        EXPECT_TRUE(write->put_int8(uint8_t{0x0E}));
        ASSERT_TRUE(close_data_file(write));
        const std::vector<uint8_t> expected =
            byte_order ? std::vector<uint8_t>{0x00, 0x0E} : std::vector<uint8_t>{0x0E};
        EXPECT_EQ(file_bytes(folder, "log.dat"), expected);
    }
}

TEST_F(DataFile, ReadsAndSeeksAtTheEndAndAcrossBlocks)
{
    write_bytes(folder, "two.dat", {0x41, 0x42});
    std::unique_ptr<DATA_FILE> in = open_data_file(folder, "two.dat", DATA_FILE_READ, 0);
    ASSERT_NE(in, nullptr);
    char got[4] = {};
    EXPECT_EQ(in->read(got, 4), 2);
    EXPECT_EQ(in->read(got, 4), 0);
    EXPECT_TRUE(in->seek(0, true));
    EXPECT_EQ(in->tell(), in->size());
    EXPECT_TRUE(in->seek(-1, true));
    EXPECT_EQ(in->read(got, 1), 1);
    EXPECT_EQ(got[0], 0x42);
    EXPECT_FALSE(in->seek(-5, false));
    close_data_file(in);

    // Three and a half blocks, read in odd pieces that straddle every boundary.
    const std::vector<uint8_t> data = pattern_bytes(DATA_FILE_BUFFER_SIZE * 3 + DATA_FILE_BUFFER_SIZE / 2);
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "big.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    ASSERT_NE(out, nullptr);
    for (size_t at = 0; at < data.size();) {
        const size_t piece = std::min<size_t>(data.size() - at, 1 + (at % 100003));
        ASSERT_EQ(out->write(data.data() + at, static_cast<int32_t>(piece)), static_cast<int32_t>(piece));
        at += piece;
    }
    ASSERT_TRUE(close_data_file(out));
    ASSERT_EQ(file_bytes(folder, "big.dat").size(), data.size() + 1);

    in = open_data_file(folder, "big.dat", DATA_FILE_READ, BYTE_ORDER_HEADER);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->size(), static_cast<int32_t>(data.size()));
    std::vector<uint8_t> back(data.size());
    for (size_t at = 0; at < data.size();) {
        const size_t piece = std::min<size_t>(data.size() - at, 3 + (at % 77777));
        ASSERT_EQ(in->read(back.data() + at, static_cast<int32_t>(piece)), static_cast<int32_t>(piece));
        at += piece;
    }
    EXPECT_EQ(back, data);
    // One read larger than the buffer, from a position inside a block.
    ASSERT_TRUE(in->seek(1000, false));
    std::vector<uint8_t> whole(DATA_FILE_BUFFER_SIZE * 2);
    ASSERT_EQ(in->read(whole.data(), static_cast<int32_t>(whole.size())), static_cast<int32_t>(whole.size()));
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), data.begin() + 1000));
    close_data_file(in);

    // Bytes added after the open are read past the end the open measured.
    write_bytes(folder, "grows.dat", {0x31, 0x32, 0x33});
    in = open_data_file(folder, "grows.dat", DATA_FILE_READ, 0);
    ASSERT_NE(in, nullptr);
    std::ofstream(folder.native_path("grows.dat"), std::ios::binary | std::ios::app) << "xy";
    char grown[8] = {};
    EXPECT_EQ(in->read(grown, 8), 5);
    EXPECT_EQ(std::string(grown, 5), "123xy");
    close_data_file(in);
}

// Small values move through the file's own buffer: a count patched after
// its list (seek back, write, seek to the end) and positions asked between
// values must land where plain writes would, across block boundaries.
TEST_F(DataFile, TypedValuesAcrossBlocksWithPatchedCounts)
{
    constexpr int32_t VALUES = DATA_FILE_BUFFER_SIZE / 4;   // 1.5 blocks of int32 and int16
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "typed.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(out->put_int32(-1));   // the count, patched below
    for (int32_t i = 0; i < VALUES; ++i) {
        ASSERT_TRUE(out->put_int32(i * 3) && out->put_int16(static_cast<int16_t>(i)));
        if (i % 40000 == 0) {
            ASSERT_EQ(out->tell(), 4 + (i + 1) * 6);
        }
    }
    EXPECT_EQ(out->size(), 4 + VALUES * 6);
    ASSERT_TRUE(out->seek(0, false) && out->put_int32(VALUES));
    EXPECT_EQ(out->tell(), 4);
    EXPECT_EQ(out->size(), 4 + VALUES * 6);
    ASSERT_TRUE(out->seek(0, true) && out->put_string("end"));
    ASSERT_TRUE(close_data_file(out));
    ASSERT_EQ(file_bytes(folder, "typed.dat").size(), 1u + 4 + VALUES * 6 + 4 + 3);

    std::unique_ptr<DATA_FILE> in = open_data_file(folder, "typed.dat", DATA_FILE_READ, BYTE_ORDER_HEADER);
    ASSERT_NE(in, nullptr);
    int32_t count = 0;
    ASSERT_TRUE(in->get_int32(&count));
    ASSERT_EQ(count, VALUES);
    for (int32_t i = 0; i < VALUES; ++i) {
        int32_t value = 0;
        int16_t index = 0;
        ASSERT_TRUE(in->get_int32(&value) && in->get_int16(&index)) << i;
        ASSERT_EQ(value, i * 3);
        ASSERT_EQ(index, static_cast<int16_t>(i));
        if (i == VALUES / 2) {
            EXPECT_EQ(in->remaining(), (VALUES - i - 1) * 6 + 4 + 3);
            // Back to an earlier value and on again.
            ASSERT_TRUE(in->seek(4 + 6 * 10, false) && in->get_int32(&value));
            EXPECT_EQ(value, 30);
            ASSERT_TRUE(in->seek(4 + (i + 1) * 6, false));
        }
    }
    std::unique_ptr<char[]> end;
    ASSERT_TRUE(in->get_string(&end));
    EXPECT_STREQ(end.get(), "end");
    int32_t past = 7;
    EXPECT_FALSE(in->get_int32(&past));
    EXPECT_EQ(past, 7);
    EXPECT_TRUE(in->failed);
    close_data_file(in);
}

TEST_F(DataFile, OnlyWholeBufferBlocksBypassTheBuffer)
{
    const std::vector<uint8_t> block = pattern_bytes(DATA_FILE_BUFFER_SIZE);
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "direct.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->write(block.data(), DATA_FILE_BUFFER_SIZE), DATA_FILE_BUFFER_SIZE);
    EXPECT_EQ(file_bytes(folder, "direct.dat").size(), block.size());   // on disk already
    close_data_file(out);

    out = open_data_file(folder, "held.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->write(block.data(), DATA_FILE_BUFFER_SIZE - 1), DATA_FILE_BUFFER_SIZE - 1);
    EXPECT_TRUE(file_bytes(folder, "held.dat").empty());
    EXPECT_TRUE(out->seek(10, false));   // inside the buffer: nothing written
    EXPECT_TRUE(file_bytes(folder, "held.dat").empty());
    EXPECT_TRUE(out->flush());
    EXPECT_EQ(file_bytes(folder, "held.dat").size(), block.size() - 1);
    EXPECT_EQ(out->tell(), 10);
    close_data_file(out);
}

// The stream is moved only when it does not stand where a transfer begins.
// Where it stands must not be taken for known after a transfer that did
// not go through, nor after one that stopped at the end of the file, nor
// across a switch between reading and writing.
TEST_F(DataFile, EachTransferLandsWhereItBeginsAfterAFailedShortOrOtherWayOne)
{
    // A flush that failed still moves the file's position on: the next
    // bytes land after the lost ones, not over them.
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "lost.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->write("abc", 3), 3);
    fail_file_call(1);
    EXPECT_FALSE(out->flush());
    disarm_file_fault_seam();
    EXPECT_EQ(out->write("def", 3), 3);
    EXPECT_FALSE(close_data_file(out));
    EXPECT_EQ(file_bytes(folder, "lost.dat"), (std::vector<uint8_t>{0, 0, 0, 'd', 'e', 'f'}));

    // A read that met the end sees what was added to the file since.
    write_bytes(folder, "grows.dat", {'A', 'B'});
    std::unique_ptr<DATA_FILE> in = open_data_file(folder, "grows.dat", DATA_FILE_READ, 0);
    ASSERT_NE(in, nullptr);
    char got[4] = {};
    EXPECT_EQ(in->read(got, 4), 2);
    std::ofstream(folder.native_path("grows.dat"), std::ios::binary | std::ios::app) << "CD";
    EXPECT_EQ(in->read(got, 4), 2);
    EXPECT_EQ(std::string(got, 2), "CD");
    close_data_file(in);

    // A whole block read, then written on from where the read ended.
    const std::vector<uint8_t> blocks = pattern_bytes(DATA_FILE_BUFFER_SIZE * 2);
    write_bytes(folder, "blocks.dat", blocks);
    std::unique_ptr<DATA_FILE> update = open_data_file(folder, "blocks.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->seek(0, false));
    std::vector<uint8_t> first(DATA_FILE_BUFFER_SIZE);
    ASSERT_EQ(update->read(first.data(), DATA_FILE_BUFFER_SIZE), DATA_FILE_BUFFER_SIZE);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), blocks.begin()));
    const std::vector<uint8_t> over = pattern_bytes(DATA_FILE_BUFFER_SIZE + 1);
    ASSERT_EQ(update->write(over.data() + 1, DATA_FILE_BUFFER_SIZE), DATA_FILE_BUFFER_SIZE);
    ASSERT_TRUE(close_data_file(update));
    std::vector<uint8_t> expected(blocks.begin(), blocks.begin() + DATA_FILE_BUFFER_SIZE);
    expected.insert(expected.end(), over.begin() + 1, over.end());
    EXPECT_EQ(file_bytes(folder, "blocks.dat"), expected);
}

// The stream is moved only when it does not stand where a transfer begins:
// each transfer after a seek back must still land where it begins.
TEST_F(DataFile, TransfersAfterASeekBackLandWhereTheyBegin)
{
    const int32_t block = DATA_FILE_BUFFER_SIZE;
    const std::vector<uint8_t> first = pattern_bytes(block);
    std::vector<uint8_t> second = pattern_bytes(block + 3);
    second.erase(second.begin(), second.begin() + 3);
    std::unique_ptr<DATA_FILE> out = open_data_file(folder, "twice.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->write(first.data(), block), block);
    ASSERT_TRUE(out->seek(0, false));
    ASSERT_EQ(out->write(second.data(), block), block);
    ASSERT_TRUE(close_data_file(out));
    EXPECT_EQ(file_bytes(folder, "twice.dat"), second);

    const std::vector<uint8_t> three = pattern_bytes(static_cast<size_t>(block) * 3);
    write_bytes(folder, "three.dat", three);
    std::unique_ptr<DATA_FILE> in = open_data_file(folder, "three.dat", DATA_FILE_READ, 0);
    ASSERT_NE(in, nullptr);
    std::vector<uint8_t> got(static_cast<size_t>(block) * 2);
    ASSERT_EQ(in->read(got.data(), block * 2), block * 2);
    ASSERT_TRUE(in->seek(0, false));
    ASSERT_EQ(in->read(got.data(), block), block);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + block, three.begin()));
    close_data_file(in);
}

TEST_F(DataFile, WritesToAFullDiskAreReported)
{
    // /dev/full answers every write with "no space left on device".
    FOLDER devices;
    ASSERT_TRUE(devices.set_from_existing_path("/dev"));
    std::unique_ptr<DATA_FILE> full = open_data_file(devices, "full", DATA_FILE_WRITE, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->put_int32(7));   // buffered: nothing known yet
    EXPECT_FALSE(full->flush());
    EXPECT_TRUE(full->has_write_error());
    EXPECT_FALSE(close_data_file(full));

    full = open_data_file(devices, "full", DATA_FILE_WRITE, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->put_int32(7));
    EXPECT_FALSE(close_data_file(full));   // close alone reports it too

    const std::vector<uint8_t> block = pattern_bytes(DATA_FILE_BUFFER_SIZE);
    full = open_data_file(devices, "full", DATA_FILE_WRITE, 0);
    ASSERT_NE(full, nullptr);
    EXPECT_LT(full->write(block.data(), DATA_FILE_BUFFER_SIZE), DATA_FILE_BUFFER_SIZE);
    EXPECT_FALSE(close_data_file(full));

    // The header itself cannot be written, so the file does not open.
    EXPECT_EQ(open_data_file(devices, "full", DATA_FILE_WRITE, BYTE_ORDER_HEADER), nullptr);
}

TEST_F(DataFile, WrongDirectionIsFatal)
{
    PLATFORM_ERROR_CATCHER catcher;
    write_bytes(folder, "in.dat", {1, 2, 3});
    std::unique_ptr<DATA_FILE> in(open_data_file(folder, "in.dat", DATA_FILE_READ, 0));
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] { in->put_int8(uint8_t{1}); }), 0xF);
    std::unique_ptr<DATA_FILE> out(open_data_file(folder, "out.dat", DATA_FILE_WRITE, 0));
    ASSERT_NE(out, nullptr);
    uint8_t byte = 0;
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] { out->get_int8(&byte); }), 0xE);
}

TEST_F(DataFile, TheCacheLendsTenBuffersAndTakesThemBack)
{
    set_data_file_cache_size(DATA_FILE_CACHE_SLOTS);
    std::vector<std::unique_ptr<DATA_FILE>> files;
    for (int i = 0; i < 11; ++i) {
        const std::string name = "f" + std::to_string(i) + ".dat";
        files.push_back(open_data_file(folder, name.c_str(), DATA_FILE_WRITE, 0));
        ASSERT_NE(files.back(), nullptr);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(files[i]->cache_slot(), i);
    EXPECT_EQ(files[10]->cache_slot(), -1);   // the eleventh has its own
    close_data_file(files[4]);
    std::unique_ptr<DATA_FILE> again = open_data_file(folder, "again.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cache_slot(), 4);
    close_data_file(again);
    // Rebuilding the table while files are open leaves their buffers with them.
    set_data_file_cache_size(2);
    for (int i = 0; i < 11; ++i)
        close_data_file(files[i]);
    std::unique_ptr<DATA_FILE> after = open_data_file(folder, "after.dat", DATA_FILE_WRITE, 0);
    EXPECT_EQ(after->cache_slot(), 0);
    close_data_file(after);
    set_data_file_cache_size(DATA_FILE_CACHE_SLOTS);
}

// The slot lends its last file's folder and name rooms with the buffer: a
// file made after another tells only where it was itself opened.
TEST_F(DataFile, AFileInALentSlotKnowsOnlyItsOwnFolderAndName)
{
    set_data_file_cache_size(1);
    FOLDER deeper;
    ASSERT_TRUE(deeper.set_path("$USERDATA/files/a folder with a long name inside", true));
    const auto check_file = [this](int expected_slot) {
        DATA_FILE file;
        EXPECT_EQ(file.cache_slot(), expected_slot);
        EXPECT_STREQ(file.name(), "");
        EXPECT_TRUE(file.folder().same_path(FOLDER()));
        EXPECT_FALSE(file.open(folder, "missing.dat", DATA_FILE_READ, 0));
        EXPECT_STREQ(file.name(), "");
        ASSERT_TRUE(file.open(folder, "b.dat", DATA_FILE_WRITE, 0));
        EXPECT_STREQ(file.name(), "b.dat");
        EXPECT_STREQ(file.folder().path(), folder.path());
        EXPECT_TRUE(file.close());
    };
    for (const int slots : {1, 0}) {   // a lent slot, then a file with its own buffer
        SCOPED_TRACE(slots);
        set_data_file_cache_size(slots);
        std::unique_ptr<DATA_FILE> first =
            open_data_file(deeper, "a file name longer than a short string.dat", DATA_FILE_WRITE, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->folder().path(), deeper.path());
        ASSERT_TRUE(close_data_file(first));
        check_file(slots - 1);
        check_file(slots - 1);   // the rooms the first check's file gave back
    }
    set_data_file_cache_size(DATA_FILE_CACHE_SLOTS);
}

// The sum taken as the bytes go out must be the one the file gives back
// (a save lists it instead of reading the file again), and none is given
// where the writes did not make the file in one run from its start, or
// where the sum was not asked for from the start.
TEST_F(DataFile, TheWrittenSumIsTheFilesOwnOrNone)
{
    const int32_t block = DATA_FILE_BUFFER_SIZE;
    const std::vector<uint8_t> bytes = pattern_bytes(static_cast<size_t>(block) * 2 + 17);
    enum class ASK { AT_OPEN, NEVER, AFTER_A_BLOCK };
    struct CASE {
        const char *what;
        int byte_order;
        bool seek_back;   // a seek back and a write over bytes already out
        ASK ask;
        bool summed;
    } cases[] = {
        {"header, buffered and direct blocks", BYTE_ORDER_HEADER, false, ASK::AT_OPEN, true},
        {"no header", 0, false, ASK::AT_OPEN, true},
        {"written over after a seek back", 0, true, ASK::AT_OPEN, false},
        {"never asked", BYTE_ORDER_HEADER, false, ASK::NEVER, false},
        {"asked once a block was out", BYTE_ORDER_HEADER, false, ASK::AFTER_A_BLOCK, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<DATA_FILE> out = open_data_file(folder, "summed.dat", DATA_FILE_WRITE, c.byte_order);
        ASSERT_NE(out, nullptr);
        if (c.ask == ASK::AT_OPEN) {
            ASSERT_TRUE(out->sum_writes());
        }
        ASSERT_TRUE(out->put_int32(3));
        ASSERT_EQ(out->write(bytes.data(), block), block);   // straight to the file
        if (c.ask == ASK::AFTER_A_BLOCK) {
            EXPECT_FALSE(out->sum_writes()) << "the bytes already out were not summed";
        }
        ASSERT_EQ(out->write(bytes.data() + block, block + 17), block + 17);
        if (c.seek_back) {
            ASSERT_TRUE(out->flush() && out->seek(2, false));
            ASSERT_TRUE(out->put_int16(9));
        }
        ASSERT_TRUE(out->put_int8(5));
        int64_t size = -1;
        uint32_t crc = 0;
        EXPECT_FALSE(out->written_size_and_crc(&size, &crc)) << "bytes still in the buffer";
        ASSERT_TRUE(out->flush());
        ASSERT_EQ(out->written_size_and_crc(&size, &crc), c.summed);
        ASSERT_TRUE(close_data_file(out));
        int64_t disk_size = 0;
        uint32_t disk_crc = 0;
        ASSERT_TRUE(read_file_size_and_crc32(folder, "summed.dat", &disk_size, &disk_crc));
        if (c.summed) {
            EXPECT_EQ(size, disk_size);
            EXPECT_EQ(crc, disk_crc);
        }
    }
    write_bytes(folder, "kept.dat", bytes);
    std::unique_ptr<DATA_FILE> update = open_data_file(folder, "kept.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->sum_writes()) << "an update holds bytes it did not write";
    ASSERT_TRUE(update->seek(0, true) && update->put_int32(1) && update->flush());
    int64_t size = 0;
    uint32_t crc = 0;
    EXPECT_FALSE(update->written_size_and_crc(&size, &crc)) << "an update holds bytes it did not write";
    close_data_file(update);
}
