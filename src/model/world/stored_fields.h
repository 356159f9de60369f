// stored_fields.h - the two directions of a record's stored form, so that one
// list of fields serves both its reader and its writer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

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
// the device's failed flag also shows. A record read or written in bulk
// (the season lines, a player) calls the list through get_stored_fields or
// put_stored_fields instead, with the span twins below: the same bytes.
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

// The field writer's twin with a cursor of its own over the bytes the
// device lends: a register once a record's list of fields is inlined,
// where the device's is stored back at every value. A value past the lent
// bytes, a nested record or a block goes through the device, the cursor
// handed back first and the bytes lent then taken again; so does whatever
// through_device runs. The bytes, results and failed flag are the field
// writer's. Used through put_stored_fields.
class STORED_SPAN_WRITER {
public:
    explicit STORED_SPAN_WRITER(DATA_DEVICE *device) : device(device) { take(); }
    STORED_SPAN_WRITER(const STORED_SPAN_WRITER &) = delete;
    STORED_SPAN_WRITER &operator=(const STORED_SPAN_WRITER &) = delete;

    [[gnu::always_inline]] bool operator()(int8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return put(value); }
    bool operator()(DATA_DEVICE_CLIENT &client)
    {
        return through_device([&client](DATA_DEVICE *to) { return to->put_client(&client); });
    }

    bool int32_block(int32_t *values, int32_t count)
    {
        return through_device([=](DATA_DEVICE *to) { return STORED_FIELD_WRITER(to).int32_block(values, count); });
    }

    // Bytes the form reserves: written as zeros.
    bool reserved(int32_t byte_count)
    {
        for (int32_t i = 0; i < byte_count; ++i)
            if (!put(uint8_t{0}))
                return false;
        return true;
    }

    // write(device) with the device's own position, for what writes to the
    // device itself.
    template <typename WRITE> bool through_device(WRITE write)
    {
        give_back();
        const bool written = write(device);
        take();
        return written;
    }

    // The cursor handed back to the device, if it moved since it was taken.
    void give_back()
    {
        if (at != taken_at)
            device->give_back_write_span(at);
        taken_at = at;
    }

    // write_fields(room) with a STORED_ROOM_WRITER from the cursor on, when
    // the lent bytes hold byte_count more; false (nothing written) when not.
    template <typename WRITE_FIELDS> bool put_in_room(int64_t byte_count, WRITE_FIELDS &write_fields, bool *written);

private:
    void take()
    {
        device->lend_write_span(&at, &end);
        taken_at = at;
    }

    template <typename VALUE> [[gnu::always_inline]] bool put(const VALUE &value)
    {
        if (end - at >= static_cast<std::ptrdiff_t>(sizeof(VALUE))) [[likely]] {
            std::memcpy(at, &value, sizeof(VALUE));
            at += sizeof(VALUE);
            return true;
        }
        return through_device([&value](DATA_DEVICE *to) {
            VALUE copy = value;
            return STORED_FIELD_WRITER(to)(copy);
        });
    }

    DATA_DEVICE *device;
    uint8_t *at = nullptr;
    uint8_t *end = nullptr;
    uint8_t *taken_at = nullptr;
};

// The field reader's twin with a cursor of its own over the bytes the
// device lends, as STORED_SPAN_WRITER is the writer's: a value the lent
// bytes do not hold whole, a nested record, a block or whatever
// through_device runs goes through the device, the cursor handed back first
// and the bytes lent then taken again. The values, results and failed flag
// are the field reader's. Used through get_stored_fields, for records whose
// list of fields has no helpers of the reader's own.
class STORED_SPAN_READER {
public:
    explicit STORED_SPAN_READER(DATA_DEVICE *device) : device(device) { take(); }
    STORED_SPAN_READER(const STORED_SPAN_READER &) = delete;
    STORED_SPAN_READER &operator=(const STORED_SPAN_READER &) = delete;

    [[gnu::always_inline]] bool operator()(int8_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return get(value); }
    bool operator()(DATA_DEVICE_CLIENT &client)
    {
        return through_device([&client](DATA_DEVICE *from) { return from->get_client(&client); });
    }

    bool int32_block(int32_t *values, int32_t count)
    {
        return through_device([=](DATA_DEVICE *from) { return STORED_FIELD_READER(from).int32_block(values, count); });
    }

    // Bytes the form reserves: read and dropped.
    bool reserved(int32_t byte_count)
    {
        for (int32_t i = 0; i < byte_count; ++i) {
            uint8_t ignored = 0;
            if (!get(ignored))
                return false;
        }
        return true;
    }

    template <typename READ> bool through_device(READ read)
    {
        give_back();
        const bool got = read(device);
        take();
        return got;
    }

    // The cursor handed back to the device, if it moved since it was taken.
    void give_back()
    {
        if (at != taken_at)
            device->give_back_read_span(at);
        taken_at = at;
    }

    // read_fields(room) with a STORED_ROOM_READER from the cursor on, when
    // the lent bytes hold byte_count more; false (nothing read) when not.
    template <typename READ_FIELDS> bool get_in_room(int64_t byte_count, READ_FIELDS &read_fields, bool *got);

private:
    void take()
    {
        device->lend_read_span(&at, &end);
        taken_at = at;
    }

    template <typename VALUE> [[gnu::always_inline]] bool get(VALUE &value)
    {
        if (end - at >= static_cast<std::ptrdiff_t>(sizeof(VALUE))) [[likely]] {
            std::memcpy(&value, at, sizeof(VALUE));
            at += sizeof(VALUE);
            return true;
        }
        return through_device([&value](DATA_DEVICE *from) { return STORED_FIELD_READER(from)(value); });
    }

    DATA_DEVICE *device;
    const uint8_t *at = nullptr;
    const uint8_t *end = nullptr;
    const uint8_t *taken_at = nullptr;
};

// read_fields(move) through a span reader, the cursor handed back at the
// end: the reader's twin of put_stored_fields.
template <typename READ_FIELDS> [[gnu::flatten]] bool get_stored_fields(DATA_DEVICE *device, READ_FIELDS read_fields)
{
    STORED_SPAN_READER span(device);
    const bool got = read_fields(span);
    span.give_back();
    return got;
}

// Whether MOVE is one of the two writers, for a helper written once for both.
template <typename MOVE>
constexpr bool is_stored_writer = std::is_same_v<MOVE, STORED_FIELD_WRITER> || std::is_same_v<MOVE, STORED_SPAN_WRITER>;

// write_fields(move) through a span writer, the cursor handed back at the
// end: for a record's list of fields, written as the field writer writes
// it. Flattened, so that the cursor stays in a register.
template <typename WRITE_FIELDS> [[gnu::flatten]] bool put_stored_fields(DATA_DEVICE *device, WRITE_FIELDS write_fields)
{
    STORED_SPAN_WRITER span(device);
    const bool written = write_fields(span);
    span.give_back();
    return written;
}

// The bytes a list of plain values (no nested record, no write of the
// device's own) takes in the stored form: its moves only count. Inlined, a
// list's count folds to a constant, or to one per version.
class STORED_SIZE_COUNTER {
public:
    int64_t bytes = 0;

    [[gnu::always_inline]] bool operator()(int8_t &) { return count(1); }
    [[gnu::always_inline]] bool operator()(uint8_t &) { return count(1); }
    [[gnu::always_inline]] bool operator()(int16_t &) { return count(2); }
    [[gnu::always_inline]] bool operator()(uint16_t &) { return count(2); }
    [[gnu::always_inline]] bool operator()(int32_t &) { return count(4); }
    [[gnu::always_inline]] bool operator()(uint32_t &) { return count(4); }
    [[gnu::always_inline]] bool operator()(double &) { return count(8); }
    bool int32_block(int32_t *, int32_t count_of_values) { return count(int64_t{count_of_values} * 4); }
    bool reserved(int32_t byte_count) { return count(byte_count); }

private:
    [[gnu::always_inline]] bool count(int64_t width)
    {
        bytes += width;
        return true;
    }
};

// The span writer's values copied with no test of the room left, for a
// list of plain values whose counted bytes the lent bytes were found to
// hold (STORED_SPAN_WRITER::put_in_room): the same bytes. Lent bytes mean
// no swap, so a block is its bytes as they are.
class STORED_ROOM_WRITER {
public:
    explicit STORED_ROOM_WRITER(uint8_t *at) : at(at) {}
    STORED_ROOM_WRITER(const STORED_ROOM_WRITER &) = delete;
    STORED_ROOM_WRITER &operator=(const STORED_ROOM_WRITER &) = delete;

    [[gnu::always_inline]] bool operator()(int8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return put(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return put(value); }

    bool int32_block(int32_t *values, int32_t count)
    {
        std::memcpy(at, values, static_cast<size_t>(count) * 4);
        at += static_cast<size_t>(count) * 4;
        return true;
    }

    bool reserved(int32_t byte_count)
    {
        std::memset(at, 0, static_cast<size_t>(byte_count));
        at += byte_count;
        return true;
    }

    uint8_t *at;

private:
    template <typename VALUE> [[gnu::always_inline]] bool put(const VALUE &value)
    {
        std::memcpy(at, &value, sizeof(VALUE));
        at += sizeof(VALUE);
        return true;
    }
};

template <typename WRITE_FIELDS>
bool STORED_SPAN_WRITER::put_in_room(int64_t byte_count, WRITE_FIELDS &write_fields, bool *written)
{
    if (end - at < byte_count)
        return false;
    STORED_ROOM_WRITER room(at);
    *written = write_fields(room);
    at = room.at;
    return true;
}

// The span reader's values taken with no test of the bytes left, for a
// list of plain values whose counted bytes the lent bytes were found to
// hold (STORED_SPAN_READER::get_in_room): the same values. Lent bytes mean
// no swap, so a block is its bytes as they are.
class STORED_ROOM_READER {
public:
    explicit STORED_ROOM_READER(const uint8_t *at) : at(at) {}
    STORED_ROOM_READER(const STORED_ROOM_READER &) = delete;
    STORED_ROOM_READER &operator=(const STORED_ROOM_READER &) = delete;

    [[gnu::always_inline]] bool operator()(int8_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint8_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(int16_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint16_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(int32_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(uint32_t &value) { return get(value); }
    [[gnu::always_inline]] bool operator()(double &value) { return get(value); }

    bool int32_block(int32_t *values, int32_t count)
    {
        std::memcpy(values, at, static_cast<size_t>(count) * 4);
        at += static_cast<size_t>(count) * 4;
        return true;
    }

    bool reserved(int32_t byte_count)
    {
        at += byte_count;
        return true;
    }

    const uint8_t *at;

private:
    template <typename VALUE> [[gnu::always_inline]] bool get(VALUE &value)
    {
        std::memcpy(&value, at, sizeof(VALUE));
        at += sizeof(VALUE);
        return true;
    }
};

template <typename READ_FIELDS>
bool STORED_SPAN_READER::get_in_room(int64_t byte_count, READ_FIELDS &read_fields, bool *got)
{
    if (end - at < byte_count)
        return false;
    STORED_ROOM_READER room(at);
    *got = read_fields(room);
    at = room.at;
    return true;
}

// get_stored_fields for a record whose list holds plain values only and
// whose reading does nothing but read them (the list is walked once more,
// to count its bytes): when the lent bytes hold it whole its values are
// taken without a test of the bytes left each. The values, results and
// failed flag are get_stored_fields's.
template <typename READ_FIELDS> [[gnu::flatten]] bool get_plain_stored_fields(DATA_DEVICE *device, READ_FIELDS read_fields)
{
    STORED_SIZE_COUNTER size;
    read_fields(size);
    STORED_SPAN_READER span(device);
    bool got = false;
    if (!span.get_in_room(size.bytes, read_fields, &got))
        got = read_fields(span);
    span.give_back();
    return got;
}

// put_stored_fields for a record whose list holds plain values only (a
// nested record or a write of the device's own does not compile here): the
// list is counted first, and when the lent bytes hold it whole its values
// are copied without a test of the room each. The bytes, results and
// failed flag are put_stored_fields's.
template <typename WRITE_FIELDS> [[gnu::flatten]] bool put_plain_stored_fields(DATA_DEVICE *device, WRITE_FIELDS write_fields)
{
    STORED_SIZE_COUNTER size;
    write_fields(size);
    STORED_SPAN_WRITER span(device);
    bool written = false;
    if (!span.put_in_room(size.bytes, write_fields, &written))
        written = write_fields(span);
    span.give_back();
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
