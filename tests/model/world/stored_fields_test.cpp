// stored_fields_test.cpp - a record's fields written through the span writer
// give the field writer's bytes, result and failed flag, whatever the
// device lends.
#include "model/world/stored_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using SPAN_BYTES = std::vector<uint8_t>;

// Lends room bytes as a file lends its buffer; what does not fit goes
// through write(), the lent bytes first. refuse makes write() take nothing.
class LENDING_DEVICE : public DATA_DEVICE {
public:
    LENDING_DEVICE(int32_t room, bool refuse) : window(static_cast<size_t>(room) + 1), refuse(refuse)
    {
        write_at = window.data();
        write_end = window.data() + room;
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
        return length;
    }
    SPAN_BYTES contents()
    {
        take_back();
        return written;
    }

private:
    void take_back()
    {
        if (write_at)
            written.insert(written.end(), window.data(), write_at);
        write_at = write_end = nullptr;
    }
    SPAN_BYTES window;
    SPAN_BYTES written;
    bool refuse;
};

// A nested record, put through the device.
struct FIXED_PART : DATA_DEVICE_CLIENT {
    int16_t small = 0x0A0B;
    bool get_from_data_device(DATA_DEVICE *device) override { return device->get_int16(&small); }
    bool put_to_data_device(DATA_DEVICE *device) override { return device->put_int16(small); }
};

// Every width the span writes, reserved bytes, a nested record and a block
// between: 43 bytes.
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

    template <typename MOVE> bool move_fields(MOVE &move)
    {
        return move(a) && move(b) && move.reserved(2) && move(c) && move(d) && move(e) && move.reserved(1)
            && move(f) && move(g) && move(static_cast<DATA_DEVICE_CLIENT &>(part)) && move.int32_block(block, 3)
            && move(h);
    }
};
constexpr int32_t FIXED_RECORD_BYTES = 43;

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
    for (bool swapped : {false, true})
        for (bool refuse : {false, true})
            for (int32_t room = 0; room <= FIXED_RECORD_BYTES + 3; ++room) {
                    SCOPED_TRACE(testing::Message() << "room " << room
                                                    << (swapped ? " swapped" : "") << (refuse ? " refused" : ""));
                    const SPAN_CASE_RESULT expected = write_with(room, swapped, refuse, [](DATA_DEVICE &device) {
                        FIXED_RECORD record;
                        STORED_FIELD_WRITER write(&device);
                        return record.move_fields(write);
                    });
                    const SPAN_CASE_RESULT got = write_with(room, swapped, refuse, [](DATA_DEVICE &device) {
                        FIXED_RECORD record;
                        return put_stored_fields(&device, [&](auto &move) { return record.move_fields(move); });
                    });
                    EXPECT_EQ(got.ok, expected.ok);
                    EXPECT_EQ(got.failed, expected.failed);
                    EXPECT_EQ(got.bytes, expected.bytes);
                    if (!refuse) {
                        EXPECT_EQ(got.bytes.size(), static_cast<size_t>(FIXED_RECORD_BYTES));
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
