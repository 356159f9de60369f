// stored_fields.h - the two directions of a record's stored form, so that one
// list of fields serves both its reader and its writer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/data_device.h"

// A record whose reader and writer would repeat the same long list of fields
// writes the list once, as a template over the direction:
//
//     template <typename MOVE> bool move_fields(MOVE &move)
//     {
//         return move(year) && move(team_id) && move.reserved(2) && move(vorp);
//     }
//
// and calls it with a STORED_FIELD_READER in get_from_data_device and a
// STORED_FIELD_WRITER in put_to_data_device. Each call moves one value in
// the device's byte order and the chain stops at the first failure, which
// the device's failed flag also shows.
inline void swap_int32_block(int32_t *values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        uint8_t raw[4];
        std::memcpy(raw, &values[i], 4);
        std::reverse(raw, raw + 4);
        std::memcpy(&values[i], raw, 4);
    }
}

class STORED_FIELD_READER {
public:
    explicit STORED_FIELD_READER(DATA_DEVICE *device) : device(device) {}

    // Inlined always, as the writer's are.
    [[gnu::always_inline]] bool operator()(int8_t &value) { return device->get_int8(&value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return device->get_uint8(&value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return device->get_int16(&value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return device->get_uint16(&value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return device->get_int32(&value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return device->get_uint32(&value); }
    [[gnu::always_inline]] bool operator()(double &value) { return device->get_double(&value); }
    [[gnu::always_inline]] bool operator()(DATA_DEVICE_CLIENT &client) { return device->get_client(&client); }

    // A run of int32 values, moved as one block of bytes.
    bool int32_block(int32_t *values, int32_t count)
    {
        if (!device->read_exact(values, count * 4)) {
            device->failed = true;
            return false;
        }
        if (device->swap_bytes)
            swap_int32_block(values, count);
        return true;
    }

    // Bytes the form reserves: read and dropped.
    bool reserved(int32_t byte_count)
    {
        for (int32_t i = 0; i < byte_count; ++i) {
            uint8_t ignored = 0;
            if (!device->get_uint8(&ignored))
                return false;
        }
        return true;
    }

private:
    DATA_DEVICE *device;
};

class STORED_FIELD_WRITER {
public:
    explicit STORED_FIELD_WRITER(DATA_DEVICE *device) : device(device) {}

    // Inlined always, as the device's puts are: a long record's chain of
    // fields is otherwise left as a call for each.
    [[gnu::always_inline]] bool operator()(int8_t &value) { return device->put_int8(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return device->put_uint8(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return device->put_int16(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return device->put_uint16(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return device->put_int32(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return device->put_uint32(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return device->put_double(value); }
    [[gnu::always_inline]] bool operator()(DATA_DEVICE_CLIENT &client) { return device->put_client(&client); }

    bool int32_block(int32_t *values, int32_t count)
    {
        if (!device->swap_bytes)
            return device->write_exact(values, count * 4) || (device->failed = true, false);
        for (int32_t i = 0; i < count; ++i)
            if (!device->put_int32(values[i]))
                return false;
        return true;
    }

    // Bytes the form reserves: written as zeros.
    bool reserved(int32_t byte_count)
    {
        for (int32_t i = 0; i < byte_count; ++i)
            if (!device->put_uint8(0))
                return false;
        return true;
    }

private:
    DATA_DEVICE *device;
};

// The writer of a record of fixed-width values and reserved bytes, into
// the bytes the device lends: the cursor is its own, a register once the
// record's list of fields is inlined, where the device's is stored back at
// every value. A value past the span lent gives the span back and goes, as
// every later one, through the device. The bytes are the field writer's;
// use it through put_fixed_fields.
class STORED_SPAN_WRITER {
public:
    STORED_SPAN_WRITER(DATA_DEVICE *device, int32_t most)
        : device(device), at(device->lend_write_span(most)), end(at ? at + most : nullptr)
    {
    }

    [[gnu::always_inline]] bool operator()(int8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return put(value); }

    // Bytes the form reserves: written as zeros.
    bool reserved(int32_t byte_count)
    {
        for (int32_t i = 0; i < byte_count; ++i)
            if (!put(uint8_t{0}))
                return false;
        return true;
    }

    // The span's end handed back to the device, when it still holds one.
    void finish()
    {
        if (at)
            device->give_back_write_span(at);
        at = end = nullptr;
    }

private:
    template <typename VALUE> [[gnu::always_inline]] bool put(const VALUE &value)
    {
        if (end - at >= static_cast<std::ptrdiff_t>(sizeof(VALUE))) [[likely]] {
            std::memcpy(at, &value, sizeof(VALUE));
            at += sizeof(VALUE);
            return true;
        }
        finish();
        STORED_FIELD_WRITER write(device);
        VALUE copy = value;
        return write(copy);
    }

    DATA_DEVICE *device;
    uint8_t *at;
    uint8_t *end;
};

// A record of fixed-width values and reserved bytes alone (no texts,
// clients or blocks), most bytes of them or about: write_fields(move)
// moves its fields through a span of the lent bytes when the device lends
// that many, else through the field writer. Flattened, so that the span's
// cursor stays in a register.
template <typename WRITE_FIELDS>
[[gnu::flatten]] bool put_fixed_fields(DATA_DEVICE *device, int32_t most, WRITE_FIELDS write_fields)
{
    if (!device->lend_write_span(most)) {
        STORED_FIELD_WRITER write(device);
        return write_fields(write);
    }
    STORED_SPAN_WRITER span(device, most);
    const bool written = write_fields(span);
    span.finish();
    return written;
}

// Moves a run of fields of one type, listed as member pointers in stored
// order, through either direction.
template <typename RECORD, typename FIELD, size_t COUNT, typename MOVE>
bool move_each_field(RECORD &record, FIELD RECORD::*const (&fields)[COUNT], MOVE &move)
{
    for (FIELD RECORD::*field : fields)
        if (!move(record.*field))
            return false;
    return true;
}

// An int32 count, then each record made, appended to the owned list and
// filled by read_one. A count the device cannot hold at min_size bytes a
// record fails before anything is made.
template <typename RECORD, typename LIST, typename READ_ONE>
bool read_counted_records(DATA_DEVICE *device, int64_t min_size, LIST &list, READ_ONE read_one)
{
    int32_t count = 0;
    if (!device->get_int32(&count))
        return false;
    if (count < 0 || !device->can_hold(count * min_size)) {
        device->failed = true;
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        RECORD *reading = record.get();
        if (!list.add(std::move(record)) || !read_one(*reading))
            return false;
    }
    return true;
}
