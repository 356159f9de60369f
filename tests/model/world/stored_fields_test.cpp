// stored_fields_test.cpp - a record's fields written through the span writer
// give the field writer's bytes, result and failed flag, and read through
// the span reader the field reader's values, result and flag, whatever the
// device lends and wherever the data is cut.
#include "model/world/stored_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using SPAN_BYTES = std::vector<uint8_t>;

// Lends room bytes as a file lends its buffer; what does not fit goes
// through write(), the lent bytes first, and the buffer is lent afresh.
// refuse makes write() take nothing.
class LENDING_DEVICE : public DATA_DEVICE {
public:
    LENDING_DEVICE(int32_t room, bool refuse) : window(static_cast<size_t>(room) + 1), room(room), refuse(refuse)
    {
        lend();
    }
    int32_t tell() override { return 0; }
    bool seek(int32_t, bool) override { return false; }
    int32_t read(void *, int32_t) override { return 0; }
    int32_t write(const void *buffer, int32_t length) override
    {
        take_back();
        if (refuse)
            return 0;
        const auto *bytes = static_cast<const uint8_t *>(buffer);
        written.insert(written.end(), bytes, bytes + length);
        lend();
        return length;
    }
    SPAN_BYTES contents()
    {
        take_back();
        return written;
    }

private:
    void lend()
    {
        write_at = window.data();
        write_end = window.data() + room;
    }
    void take_back()
    {
        if (write_at)
            written.insert(written.end(), window.data(), write_at);
        write_at = write_end = nullptr;
    }
    SPAN_BYTES window;
    SPAN_BYTES written;
    int32_t room;
    bool refuse;
};

// A nested record, put through the device.
struct FIXED_PART : DATA_DEVICE_CLIENT {
    int16_t small = 0x0A0B;
    bool get_from_data_device(DATA_DEVICE *device) override { return device->get_int16(&small); }
    bool put_to_data_device(DATA_DEVICE *device) override { return device->put_int16(small); }
};

// Every width the span writes, reserved bytes, a nested record and a block
// between: 43 bytes; or, plain, without the nested record and the block
// (nothing through the device while the lent bytes last): 29.
struct FIXED_RECORD {
    int8_t a = -3;
    uint8_t b = 0xB1;
    int16_t c = -0x1234;
    uint16_t d = 0xC2D3;
    int32_t e = -0x12345678;
    uint32_t f = 0xE4F5A6B7u;
    double g = -1234.5625;
    FIXED_PART part;
    int32_t block[3] = {0x01020304, -5, 0x7F6E5D4C};
    int32_t h = 0x31323334;
    bool plain = false;

    template <typename MOVE> bool move_fields(MOVE &move)
    {
        return move(a) && move(b) && move.reserved(2) && move(c) && move(d) && move(e) && move.reserved(1)
            && move(f) && move(g)
            && (plain || (move(static_cast<DATA_DEVICE_CLIENT &>(part)) && move.int32_block(block, 3)))
            && move(h);
    }
    int32_t stored_bytes() const { return plain ? 29 : 43; }
};
constexpr int32_t FIXED_RECORD_BYTES = 43;

// Plain values only, for put_plain_stored_fields: every width, reserved
// bytes and a block, 37 bytes.
struct PLAIN_RECORD {
    int8_t a = -3;
    uint8_t b = 0xB1;
    int16_t c = -0x1234;
    uint16_t d = 0xC2D3;
    int32_t e = -0x12345678;
    uint32_t f = 0xE4F5A6B7u;
    double g = -1234.5625;
    int32_t block[3] = {0x01020304, -5, 0x7F6E5D4C};

    template <typename MOVE> bool move_fields(MOVE &move)
    {
        return move(a) && move(b) && move.reserved(2) && move(c) && move(d) && move(e) && move.reserved(1)
            && move(f) && move.int32_block(block, 3) && move(g);
    }
};
constexpr int32_t PLAIN_RECORD_BYTES = 37;

// Lends the first room bytes of its source as its read window; its own read
// takes the position back, gives what was asked and lends the next room
// bytes.
class LENDING_SOURCE : public DATA_DEVICE {
public:
    LENDING_SOURCE(SPAN_BYTES bytes, int32_t room) : source(std::move(bytes)), room(static_cast<size_t>(room))
    {
        lend();
    }
    int32_t tell() override { return 0; }
    bool seek(int32_t, bool) override { return false; }
    int32_t read(void *buffer, int32_t length) override
    {
        if (read_at)
            position = static_cast<size_t>(read_at - source.data());
        read_at = read_end = nullptr;
        const size_t count = std::min(static_cast<size_t>(length), source.size() - position);
        if (count > 0)   // an empty source has no bytes to copy from
            std::memcpy(buffer, source.data() + position, count);
        position += count;
        lend();
        return static_cast<int32_t>(count);
    }
    int32_t write(const void *, int32_t) override { return 0; }

private:
    void lend()
    {
        read_at = source.data() + position;
        read_end = source.data() + std::min(source.size(), position + room);
    }
    SPAN_BYTES source;
    size_t position = 0;
    size_t room;
};

struct SPAN_CASE_RESULT {
    bool ok = false;
    bool failed = false;
    SPAN_BYTES bytes;
};

template <typename PUT> SPAN_CASE_RESULT write_with(int32_t room, bool swapped, bool refuse, PUT put)
{
    LENDING_DEVICE device(room, refuse);
    device.swap_bytes = swapped;
    device.failed = true;   // a put that lands clears it
    SPAN_CASE_RESULT written;
    written.ok = put(device);
    written.failed = device.failed;
    written.bytes = device.contents();
    return written;
}

} // namespace

// The room lent from none to more than the record: lent and whole, run out
// at every byte (the rest through the device, or refused there), not lent;
// in both byte orders. Each must be the field writer's, to the byte, with
// its result and failed flag.
TEST(StoredFields, ASpanOfLentBytesWritesWhatTheFieldWriterWrites)
{
    for (bool plain : {false, true})
        for (bool swapped : {false, true})
            for (bool refuse : {false, true})
                for (int32_t room = 0; room <= FIXED_RECORD_BYTES + 3; ++room) {
                    SCOPED_TRACE(testing::Message() << "room " << room << (plain ? " plain" : "")
                                                    << (swapped ? " swapped" : "") << (refuse ? " refused" : ""));
                    FIXED_RECORD record;
                    record.plain = plain;
                    const SPAN_CASE_RESULT expected = write_with(room, swapped, refuse, [&](DATA_DEVICE &device) {
                        STORED_FIELD_WRITER write(&device);
                        return record.move_fields(write);
                    });
                    const SPAN_CASE_RESULT got = write_with(room, swapped, refuse, [&](DATA_DEVICE &device) {
                        return put_stored_fields(&device, [&](auto &move) { return record.move_fields(move); });
                    });
                    EXPECT_EQ(got.ok, expected.ok);
                    EXPECT_EQ(got.failed, expected.failed);
                    EXPECT_EQ(got.bytes, expected.bytes);
                    if (!refuse) {
                        EXPECT_EQ(got.bytes.size(), static_cast<size_t>(record.stored_bytes()));
                    }
                }
}

// A plain list counted and written without a test of the room each when
// the lent bytes hold it, or through the span writer when they do not: at
// every room from none to more than the record, in both byte orders, with
// the device refusing or not, the field writer's bytes, result and failed
// flag; and a put after it goes on where the record ended.
TEST(StoredFields, APlainListWritesWhatTheFieldWriterWrites)
{
    for (bool swapped : {false, true})
        for (bool refuse : {false, true})
            for (int32_t room = 0; room <= PLAIN_RECORD_BYTES + 5; ++room) {
                SCOPED_TRACE(testing::Message() << "room " << room << (swapped ? " swapped" : "")
                                                << (refuse ? " refused" : ""));
                PLAIN_RECORD record;
                const SPAN_CASE_RESULT expected = write_with(room, swapped, refuse, [&](DATA_DEVICE &device) {
                    STORED_FIELD_WRITER write(&device);
                    return record.move_fields(write) && device.put_int32(0x04030201);
                });
                const SPAN_CASE_RESULT got = write_with(room, swapped, refuse, [&](DATA_DEVICE &device) {
                    return put_plain_stored_fields(&device, [&](auto &move) { return record.move_fields(move); })
                        && device.put_int32(0x04030201);
                });
                EXPECT_EQ(got.ok, expected.ok);
                EXPECT_EQ(got.failed, expected.failed);
                EXPECT_EQ(got.bytes, expected.bytes);
                if (!refuse) {
                    EXPECT_EQ(got.bytes.size(), static_cast<size_t>(PLAIN_RECORD_BYTES + 4));
                }
            }
}

// A span handed back leaves the device where the last value ended: the next
// put goes on from there, through the lent bytes still left.
TEST(StoredFields, APutAfterASpanFollowsIt)
{
    LENDING_DEVICE device(FIXED_RECORD_BYTES + 4, false);
    FIXED_RECORD record;
    ASSERT_TRUE(put_stored_fields(&device, [&](auto &move) { return record.move_fields(move); }));
    ASSERT_TRUE(device.put_int32(0x04030201));
    const SPAN_BYTES bytes = device.contents();
    ASSERT_EQ(bytes.size(), static_cast<size_t>(FIXED_RECORD_BYTES + 4));
    EXPECT_EQ(SPAN_BYTES(bytes.end() - 4, bytes.end()), (SPAN_BYTES{1, 2, 3, 4}));
}

// Every length of the record's bytes from none to all, each with the room
// lent from none to all of it, in both byte orders: the span reader gives
// each field the field reader gives it (a field cut short keeps what it
// held), and the same result and failed flag.
TEST(StoredFields, ASpanOfLentBytesReadsWhatTheFieldReaderReads)
{
    const auto bytes_of = [](FIXED_RECORD &record, bool swapped) {
        LENDING_DEVICE out(0, false);
        out.swap_bytes = swapped;
        STORED_FIELD_WRITER write(&out);
        EXPECT_TRUE(record.move_fields(write));
        return out.contents();
    };
    // Every field away from what was written, so that each one read shows.
    const auto blank = [](bool plain) {
        FIXED_RECORD record;
        record.plain = plain;
        record.a = 0;
        record.b = 0;
        record.c = 0;
        record.d = 0;
        record.e = 0;
        record.f = 0;
        record.g = 0;
        record.part.small = 0;
        std::fill(std::begin(record.block), std::end(record.block), 0);
        record.h = 0;
        return record;
    };
    for (bool plain : {false, true}) {
        for (bool swapped : {false, true}) {
            FIXED_RECORD written;
            written.plain = plain;
            const int32_t size = written.stored_bytes();
            const SPAN_BYTES stored = bytes_of(written, swapped);
            ASSERT_EQ(stored.size(), static_cast<size_t>(size));
            for (int32_t length = 0; length <= size; ++length) {
                for (int32_t room = 0; room <= length; ++room) {
                    SCOPED_TRACE(testing::Message() << "length " << length << " room " << room
                                                    << (plain ? " plain" : "") << (swapped ? " swapped" : ""));
                    const SPAN_BYTES source(stored.begin(), stored.begin() + length);
                    LENDING_SOURCE field_source(source, room);
                    field_source.swap_bytes = swapped;
                    field_source.failed = true;   // a get that lands clears it
                    FIXED_RECORD by_field = blank(plain);
                    STORED_FIELD_READER read(&field_source);
                    const bool field_ok = by_field.move_fields(read);

                    LENDING_SOURCE span_source(source, room);
                    span_source.swap_bytes = swapped;
                    span_source.failed = true;
                    FIXED_RECORD by_span = blank(plain);
                    const bool span_ok =
                        get_stored_fields(&span_source, [&](auto &move) { return by_span.move_fields(move); });

                    EXPECT_EQ(span_ok, field_ok);
                    EXPECT_EQ(span_ok, length == size);
                    EXPECT_EQ(span_source.failed, field_source.failed);
                    by_span.plain = by_field.plain = false;   // every field compared
                    EXPECT_EQ(bytes_of(by_span, false), bytes_of(by_field, false));
                }
            }
        }
    }
}

// Every length of a plain record's bytes from none to all, each with the
// room lent from none to all of it, in both byte orders: read counted and
// taken without a test each when the lent bytes hold it, or through the span
// reader when not, it gives each field, the result and the failed flag the
// field reader gives.
TEST(StoredFields, APlainListReadsWhatTheFieldReaderReads)
{
    const auto bytes_of = [](PLAIN_RECORD &record, bool swapped) {
        LENDING_DEVICE out(0, false);
        out.swap_bytes = swapped;
        STORED_FIELD_WRITER write(&out);
        EXPECT_TRUE(record.move_fields(write));
        return out.contents();
    };
    const auto blank = [] {
        PLAIN_RECORD record;
        record.a = 0;
        record.b = 0;
        record.c = 0;
        record.d = 0;
        record.e = 0;
        record.f = 0;
        record.g = 0;
        std::fill(std::begin(record.block), std::end(record.block), 0);
        return record;
    };
    for (bool swapped : {false, true}) {
        PLAIN_RECORD written;
        const SPAN_BYTES stored = bytes_of(written, swapped);
        ASSERT_EQ(stored.size(), static_cast<size_t>(PLAIN_RECORD_BYTES));
        for (int32_t length = 0; length <= PLAIN_RECORD_BYTES; ++length) {
            for (int32_t room = 0; room <= length; ++room) {
                SCOPED_TRACE(testing::Message() << "length " << length << " room " << room
                                                << (swapped ? " swapped" : ""));
                const SPAN_BYTES source(stored.begin(), stored.begin() + length);
                LENDING_SOURCE field_source(source, room);
                field_source.swap_bytes = swapped;
                field_source.failed = true;   // a get that lands clears it
                PLAIN_RECORD by_field = blank();
                STORED_FIELD_READER read(&field_source);
                const bool field_ok = by_field.move_fields(read);

                LENDING_SOURCE plain_source(source, room);
                plain_source.swap_bytes = swapped;
                plain_source.failed = true;
                PLAIN_RECORD by_plain = blank();
                const bool plain_ok =
                    get_plain_stored_fields(&plain_source, [&](auto &move) { return by_plain.move_fields(move); });

                EXPECT_EQ(plain_ok, field_ok);
                EXPECT_EQ(plain_ok, length == PLAIN_RECORD_BYTES);
                EXPECT_EQ(plain_source.failed, field_source.failed);
                EXPECT_EQ(bytes_of(by_plain, false), bytes_of(by_field, false));
            }
        }
    }
}
