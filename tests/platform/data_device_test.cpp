// data_device_test.cpp - typed values and nested records through MESSAGE:
// exact bytes in both orders, and cut-off data never read as good.
#include "platform/data_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "platform/message.h"
#include "platform/vond_string.h"
#include "support/memory_device.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Get and put must name the values in the same order, because the data holds no tags. The && stops
// at the first failure, so a cut record is not read any further.
struct INNER : DATA_DEVICE_CLIENT {
    int16_t small = 0;
    VOND_STRING name;
    double ratio = 0;

    bool get_from_data_device(DATA_DEVICE *device) override
    {
        return device->get_int16(&small) && device->get_client(&name) && device->get_double(&ratio);
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        return device->put_int16(small) && device->put_client(&name) && device->put_double(ratio);
    }
};

// Holds one value of nearly each kind, two nested records and a text. The round trip and the cut
// at every byte thus reach most of the typed calls in a single record.
struct OUTER : DATA_DEVICE_CLIENT {
    uint8_t flag = 0;
    int32_t id = 0;
    uint16_t code = 0;
    int64_t big = 0;
    float weight = 0;
    uint32_t colour = 0;
    INNER inner;
    MESSAGE payload;
    std::unique_ptr<char[]> title;

    bool get_from_data_device(DATA_DEVICE *device) override
    {
        // The weight comes back through the 32-bit read into a float: its four bytes are taken as
        // they are, not converted from a whole number.
        return device->get_int8(&flag) && device->get_int32(&id) && device->get_uint16(&code)
            && device->get_int64(&big) && get_int32_from_data_file(device, &weight)
            && device->get_colour(&colour) && device->get_client(&inner)
            && device->get_client(&payload) && device->get_string(&title);
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        return device->put_int8(flag) && device->put_int32(id) && device->put_uint16(code)
            && device->put_int64(big) && put_float_to_data_file(device, weight)
            && device->put_colour(colour) && device->put_client(&inner)
            && device->put_client(&payload) && device->put_string(title.get());
    }
};

// The wider whole numbers are made of unequal bytes, so a value saved in the wrong order cannot
// look right by chance.
OUTER sample()
{
    OUTER record;
    record.flag = 0xA5;
    record.id = -123456;
    record.code = 0xBEEF;
    record.big = 0x0102030405060708LL;
    record.weight = 2.5f;
    record.colour = 0xFF804020u;
    record.inner.small = -2;
    record.inner.name.set("Kim");
    record.inner.ratio = 0.375;
    const uint8_t data[] = {9, 8, 7};
    record.payload.set_bytes(data, 3);
    record.title.reset(new char[4]{'a', 'b', 'c', 0});
    return record;
}

// A device that lends a window of room bytes, as a file lends its buffer,
// and takes what does not fit through write(): the lent bytes first, then
// the window is closed. refuse makes write() accept nothing.
class WINDOW_DEVICE : public DATA_DEVICE {
public:
    // The extra byte keeps the vector from being empty at room 0, so write_at is not null and the
    // window still counts as open, only full.
    WINDOW_DEVICE(int32_t room, bool refuse) : window(static_cast<size_t>(room) + 1), refuse(refuse)
    {
        write_at = window.data();
        write_end = window.data() + room;
    }
    int32_t tell() override { return 0; }
    bool seek(int32_t, bool) override { return false; }
    int32_t read(void *, int32_t) override { return 0; }
    int32_t write(const void *buffer, int32_t length) override
    {
        ++unlent_writes;
        // Must come before the append: the lent bytes were put first and have to stand first in
        // the result.
        take_back();
        if (refuse)
            return 0;
        const auto *bytes = static_cast<const uint8_t *>(buffer);
        written.insert(written.end(), bytes, bytes + length);
        return length;
    }
    // Closes the window as well, so a put after this call goes through write().
    BYTES contents()
    {
        take_back();
        return written;
    }
    int unlent_writes = 0;

private:
    // Does nothing on a second call, because write_at is null by then; otherwise the lent bytes
    // would be added twice.
    void take_back()
    {
        if (write_at)
            written.insert(written.end(), window.data(), write_at);
        write_at = write_end = nullptr;
    }
    BYTES window;
    BYTES written;
    bool refuse;
};

// Lends the first room bytes of its source as its read window; its own
// read takes the position back and then gives the rest, or nothing when cut.
class READ_WINDOW_DEVICE : public DATA_DEVICE {
public:
    READ_WINDOW_DEVICE(BYTES source, int32_t room, bool cut) : source(std::move(source)), cut(cut)
    {
        // The parameter of the same name has been moved from, so the pointers must come from the
        // member. room must not be greater than the size of the source.
        read_at = this->source.data();
        read_end = this->source.data() + room;
    }
    int32_t tell() override { return 0; }
    bool seek(int32_t, bool) override { return false; }
    int32_t read(void *buffer, int32_t length) override
    {
        ++unlent_reads;
        // The typed gets move read_at as they take lent bytes, so the distance from the start is
        // how much has been used. Only the first call sees an open window; later ones go on from
        // position.
        if (read_at)
            position = static_cast<size_t>(read_at - source.data());
        read_at = read_end = nullptr;
        if (cut || position >= source.size())
            return 0;
        // Gives at most what is left, so a read past the end returns a short count and does not
        // run over.
        const size_t count = std::min(static_cast<size_t>(length), source.size() - position);
        std::memcpy(buffer, source.data() + position, count);
        position += count;
        return static_cast<int32_t>(count);
    }
    int32_t write(const void *, int32_t) override { return 0; }
    int unlent_reads = 0;

private:
    BYTES source;
    size_t position = 0;
    bool cut;
};

// Reads into a variable set from the bytes of value, then copies the
// variable back there.
template <typename T> bool get_through(DATA_DEVICE &in, uint8_t *value, bool (DATA_DEVICE::*get)(T *))
{
    T variable;
    // The copies go through memcpy because value is a plain byte buffer with no type or alignment
    // for T. It must have room for sizeof(T) bytes.
    std::memcpy(&variable, value, sizeof variable);
    const bool ok = (in.*get)(&variable);
    // Copied back after a failed get as well, so the caller can see that the variable was left
    // alone.
    std::memcpy(value, &variable, sizeof variable);
    return ok;
}

} // namespace

TEST(DataDevice, Int32BytesInBothOrders)
{
    MESSAGE plain;
    ASSERT_TRUE(plain.put_int32(1));
    // The native order is that of a little-endian machine, lowest byte first.
    EXPECT_EQ(BYTES(plain.bytes(), plain.bytes() + plain.size()), (BYTES{1, 0, 0, 0}));

    MESSAGE swapped;
    swapped.swap_bytes = true;
    ASSERT_TRUE(swapped.put_int32(1));
    EXPECT_EQ(BYTES(swapped.bytes(), swapped.bytes() + swapped.size()), (BYTES{0, 0, 0, 1}));
}

TEST(DataDevice, PutLeavesCallerValueAndSwapsWholeValue)
{
    MESSAGE device;
    device.swap_bytes = true;
    const double value = 1.0;
    ASSERT_TRUE(device.put_double(value));
    uint8_t native[8];
    std::memcpy(native, &value, 8);
    // The whole eight bytes are mirrored, so byte 0 of the data is byte 7 in memory. Swapping each
    // half by itself would fail here.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(device.bytes()[i], native[7 - i]);
    ASSERT_TRUE(device.put_float(2.5f));
    // Takes reading back to the first byte. The gets must then undo the swap, for the double as
    // for the float read through the 32-bit call.
    device.rewind();
    double back = 0;
    float weight = 0;
    ASSERT_TRUE(device.get_double(&back));
    ASSERT_TRUE(get_int32_from_data_file(&device, &weight));
    EXPECT_EQ(back, 1.0);
    EXPECT_EQ(weight, 2.5f);
}

TEST(DataDevice, NullAndEmptyTextsWriteFourZeroBytes)
{
    // The four bytes are a length of 0 with no text and no ending zero after it. A null and an
    // empty text look the same once saved.
    for (const char *text : {static_cast<const char *>(nullptr), ""}) {
        MESSAGE device;
        ASSERT_TRUE(device.put_string(text));
        EXPECT_EQ(BYTES(device.bytes(), device.bytes() + device.size()), (BYTES{0, 0, 0, 0}));
        VOND_STRING string(text);
        EXPECT_EQ(saved_bytes(string), (BYTES{0, 0, 0, 0}));
    }
}

// Each typed put, in both orders, with the lent room ending past, at and
// inside the value and with none left: the value lands whole in its own
// width, through the lent bytes whenever it fits there, and a
// refused write fails it and sets the flag.
TEST(DataDevice, TypedPutsAtTheEndOfALentWindow)
{
    // The entries are lambdas without captures, which turn into plain function pointers, so one
    // table can hold puts of different types.
    struct PUT {
        int32_t width;
        bool (*put)(DATA_DEVICE &);
    };
    // Each value's bytes in memory are 1, 2, .. width (little-endian).
    const PUT puts[] = {
        {1, [](DATA_DEVICE &out) { return out.put_int8(int8_t{1}); }},
        {1, [](DATA_DEVICE &out) { return out.put_uint8(uint8_t{1}); }},
        {1, [](DATA_DEVICE &out) { return out.put_bool(true); }},
        {2, [](DATA_DEVICE &out) { return out.put_int16(int16_t{0x0201}); }},
        {2, [](DATA_DEVICE &out) { return out.put_uint16(uint16_t{0x0201}); }},
        {4, [](DATA_DEVICE &out) { return out.put_int32(0x04030201); }},
        {4, [](DATA_DEVICE &out) { return out.put_uint32(0x04030201u); }},
        {4, [](DATA_DEVICE &out) { return out.put_colour(0x04030201u); }},
        {4, [](DATA_DEVICE &out) { return out.put_float(std::bit_cast<float>(0x04030201u)); }},
        {8, [](DATA_DEVICE &out) { return out.put_int64(0x0807060504030201LL); }},
        {8, [](DATA_DEVICE &out) { return out.put_uint64(0x0807060504030201ULL); }},
        {8, [](DATA_DEVICE &out) { return out.put_double(std::bit_cast<double>(0x0807060504030201ULL)); }},
    };
    for (const PUT &put : puts) {
        for (bool swapped : {false, true}) {
            for (bool refuse : {false, true}) {
                // For a width of 4 the room runs 5, 4, 3, 2, 1, 0. The value fits in the first
                // two; the others leave part of it or all of it outside.
                for (int32_t room = put.width + 1; room >= 0; --room) {
                    SCOPED_TRACE(testing::Message() << "width " << put.width << (swapped ? " swapped" : "")
                                                    << (refuse ? " refused" : "") << " room " << room);
                    WINDOW_DEVICE device(room, refuse);
                    device.swap_bytes = swapped;
                    device.failed = true;   // a put that lands clears it
                    // Room for part of the value does not count: the whole value then goes through
                    // write(), and none of it is left in the window.
                    const bool lent = room >= put.width;
                    const bool ok = put.put(device);
                    // Refusing matters only when write() is reached. A value that fits in the lent
                    // bytes succeeds even on a device that refuses.
                    EXPECT_EQ(ok, lent || !refuse);
                    EXPECT_EQ(device.failed, !ok);
                    // Exactly one call for a value that does not fit, so it is not handed over in
                    // pieces.
                    EXPECT_EQ(device.unlent_writes, lent ? 0 : 1);
                    if (refuse)
                        continue;
                    BYTES expected(static_cast<size_t>(put.width));
                    // A swapped put turns 1, 2, .. width round. For a width of 1 both orders are
                    // the same.
                    std::iota(expected.begin(), expected.end(), uint8_t{1});
                    if (swapped)
                        std::reverse(expected.begin(), expected.end());
                    EXPECT_EQ(device.contents(), expected);
                }
            }
        }
    }
}

// The gets' twin of the test above: each typed get, in both orders, with
// the lent window ending past, at and inside the value and with none left.
// A value read whole comes in its own width, from the lent bytes whenever
// it fits there; one cut short fails, sets the flag and leaves the
// variable as it was.
TEST(DataDevice, TypedGetsAtTheEndOfALentWindow)
{
    struct GET {
        int32_t width;
        bool (*get)(DATA_DEVICE &, uint8_t *value);
    };
    // get_int8 has overloads for three pointer types, so a cast must pick one before its address
    // can be passed on. The other gets have just one form.
    const GET gets[] = {
        {1, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, static_cast<bool (DATA_DEVICE::*)(int8_t *)>(&DATA_DEVICE::get_int8)); }},
        {1, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, static_cast<bool (DATA_DEVICE::*)(uint8_t *)>(&DATA_DEVICE::get_int8)); }},
        {1, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, static_cast<bool (DATA_DEVICE::*)(char *)>(&DATA_DEVICE::get_int8)); }},
        {1, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_uint8); }},
        {1, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_bool); }},
        {2, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_int16); }},
        {2, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_uint16); }},
        {4, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_int32); }},
        {4, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_uint32); }},
        {4, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_colour); }},
        {4, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_float); }},
        {8, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_int64); }},
        {8, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_uint64); }},
        {8, [](DATA_DEVICE &in, uint8_t *v) { return get_through(in, v, &DATA_DEVICE::get_double); }},
    };
    for (const GET &get : gets) {
        for (bool swapped : {false, true}) {
            for (bool cut : {false, true}) {
                for (int32_t room = get.width + 1; room >= 0; --room) {
                    SCOPED_TRACE(testing::Message() << "width " << get.width << (swapped ? " swapped" : "")
                                                    << (cut ? " cut" : "") << " room " << room);
                    // The value's bytes 1, 2, .. width, then one more.
                    BYTES source(static_cast<size_t>(get.width) + 1);
                    std::iota(source.begin(), source.end(), uint8_t{1});
                    // The room goes up to width + 1, the size of the source, so the lent window
                    // never ends past its data.
                    READ_WINDOW_DEVICE device(source, room, cut);
                    device.swap_bytes = swapped;
                    const bool lent = room >= get.width;
                    device.failed = lent || !cut;   // the opposite of what the get must leave
                    uint8_t value[8] = {};   // as it was: all zero
                    const bool ok = get.get(device, value);
                    // A cut source still gives a value that lies whole in the window, because the
                    // device's read is not called for it.
                    EXPECT_EQ(ok, lent || !cut);
                    EXPECT_EQ(device.failed, !ok);
                    EXPECT_EQ(device.unlent_reads, lent ? 0 : 1);
                    // Starts as zeros, which is what a failed get must leave in value; only a get
                    // that succeeds fills in the counted bytes.
                    BYTES expected(static_cast<size_t>(get.width));
                    if (ok) {
                        std::iota(expected.begin(), expected.end(), uint8_t{1});
                        if (swapped)
                            std::reverse(expected.begin(), expected.end());
                    }
                    // The spare byte after the value would show up here if a get took it from the
                    // wrong place.
                    EXPECT_EQ(BYTES(value, value + get.width), expected);
                }
            }
        }
    }
}

TEST(DataDevice, NestedRecordRoundTripsInBothOrders)
{
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped" : "native");
        OUTER original = sample();
        // Saving and loading must use the same order; the data itself does not say which one it
        // was written in.
        const BYTES bytes = saved_bytes(original, swap);
        ASSERT_FALSE(bytes.empty());
        OUTER copy;
        ASSERT_TRUE(load_from_bytes(copy, bytes, swap));
        EXPECT_EQ(copy.flag, original.flag);
        EXPECT_EQ(copy.id, original.id);
        EXPECT_EQ(copy.code, original.code);
        EXPECT_EQ(copy.big, original.big);
        EXPECT_EQ(copy.weight, original.weight);
        EXPECT_EQ(copy.colour, original.colour);
        EXPECT_EQ(copy.inner.small, -2);
        EXPECT_STREQ(copy.inner.name.text(), "Kim");
        EXPECT_EQ(copy.inner.ratio, 0.375);
        ASSERT_EQ(copy.payload.size(), 3);
        // The last of the three payload bytes, so the nested message was read up to its end and
        // the title after it starts in the right place.
        EXPECT_EQ(copy.payload.bytes()[2], 7);
        EXPECT_STREQ(copy.title.get(), "abc");
    }
}

TEST(DataDevice, SwappedRecordIsByteReversedPerValue)
{
    OUTER record = sample();
    const BYTES native = saved_bytes(record, false);
    const BYTES swapped = saved_bytes(record, true);
    ASSERT_EQ(native.size(), swapped.size());
    EXPECT_EQ(native[0], swapped[0]);   // one byte: no swap
    // The id follows the one-byte flag. -123456 is 0xFFFE1DC0, which a little-endian machine
    // stores as C0 1D FE FF; the swapped record has the same four bytes the other way round.
    EXPECT_EQ((BYTES(native.begin() + 1, native.begin() + 5)), (BYTES{0xC0, 0x1D, 0xFE, 0xFF}));
    EXPECT_EQ((BYTES(swapped.begin() + 1, swapped.begin() + 5)), (BYTES{0xFF, 0xFE, 0x1D, 0xC0}));
}

TEST(DataDevice, RecordCutAtEveryByteFails)
{
    OUTER record = sample();
    for (bool swap : {false, true}) {
        const BYTES bytes = saved_bytes(record, swap);
        // -1 says that no shortened record was read as good. Each attempt gets a fresh OUTER, so
        // nothing an earlier one has read can help it along.
        EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<OUTER>(); }, swap), -1);
    }
}

TEST(DataDevice, FailedFlagFollowsLastOperation)
{
    const uint8_t two[] = {1, 2};
    MESSAGE device(two, 2);
    int32_t value = 77;
    EXPECT_FALSE(device.get_int32(&value));   // only two bytes there
    EXPECT_TRUE(device.failed);
    // The two bytes that were there must not end up in the variable: a failed get leaves it whole.
    EXPECT_EQ(value, 77);
    device.rewind();
    int16_t small = 0;
    // The same two bytes are enough for 16 bits, and the success clears the flag set by the failed
    // get.
    EXPECT_TRUE(device.get_int16(&small));
    EXPECT_FALSE(device.failed);
    int8_t tiny = 0;
    // Both bytes are used up, so even a single byte fails and sets the flag again.
    EXPECT_FALSE(device.get_int8(&tiny));
    EXPECT_TRUE(device.failed);
}

TEST(DataDevice, RawReadReportsShortCount)
{
    const uint8_t two[] = {1, 2};
    MESSAGE device(two, 2);
    uint8_t buffer[4];
    // Unlike a typed get, a raw read hands over what there is and returns the count: two of the
    // four bytes asked for, then 0 at the end.
    EXPECT_EQ(device.read(buffer, 4), 2);
    EXPECT_EQ(device.read(buffer, 4), 0);
}

TEST(DataDevice, ForgedTextLengthsAreRefused)
{
    struct CASE {
        const char *what;
        BYTES bytes;
        bool knows_size;
    };
    // The first four bytes of each case are the length, lowest byte first: -1, then 5 with two
    // bytes behind it, then 2147483647 twice, then 268435457, then 65536 with two bytes behind it.
    // Where the size is unknown, only reading on can show that the data ends too soon.
    const CASE cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"more than the data holds", {5, 0, 0, 0, 'a', 'b'}, true},
        {"largest length", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, true},
        {"largest length, size unknown", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, false},
        {"above the cap, size unknown", {0x01, 0x00, 0x00, 0x10, 'a'}, false},
        {"short, size unknown", {0x00, 0x00, 0x01, 0x00, 'a', 'b'}, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        MEMORY_DEVICE device(c.bytes, c.knows_size);
        // Starts with a buffer, so the null below shows that a failed read drops the old text and
        // does not keep it.
        std::unique_ptr<char[]> text(new char[1]);
        EXPECT_FALSE(device.get_string(&text));
        EXPECT_EQ(text, nullptr);
        // The first read has used up part of its device, so each reader gets a new one over the
        // same bytes.
        MEMORY_DEVICE again(c.bytes, c.knows_size);
        // A failed read leaves the string empty and not with its old text, which could be taken
        // for what was read.
        VOND_STRING string("old");
        EXPECT_FALSE(string.get_from_data_device(&again));
        EXPECT_TRUE(string.is_empty());
        MEMORY_DEVICE third(c.bytes, c.knows_size);
        // A message starts with a length in the same form, so the same bytes must be refused
        // there, without leaving it any size.
        MESSAGE message;
        EXPECT_FALSE(message.get_from_data_device(&third));
        EXPECT_EQ(message.size(), 0);
    }
}

TEST(DataDevice, LongTextReadsThroughStreamWithoutSize)
{
    std::string long_text(200000, 'x');
    // The odd last character shows whether the end of the text arrived, and in its place; a run of
    // equal characters would hide a mix-up.
    long_text[199999] = 'y';
    VOND_STRING original(long_text.c_str());
    const BYTES bytes = saved_bytes(original);
    VOND_STRING copy;
    // The last argument hides the size from the reader. The length cannot be checked in advance
    // then, yet a long text that is really there must still be read whole.
    ASSERT_TRUE(load_from_bytes(copy, bytes, false, false));
    EXPECT_TRUE(copy.equals(original));
}
