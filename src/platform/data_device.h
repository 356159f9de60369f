// data_device.h - byte streams, the records that persist through them, and
// the typed values (integers, floats, colours, texts, nested records).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

class DATA_DEVICE;

// Anything that reads itself from and writes itself to a device. Both
// directions move the same fields in the same order and stop at the first
// failure.
class DATA_DEVICE_CLIENT {
public:
    virtual ~DATA_DEVICE_CLIENT() = default;
    virtual bool get_from_data_device(DATA_DEVICE *device) = 0;
    virtual bool put_to_data_device(DATA_DEVICE *device) = 0;
};

// An abstract byte stream. Raw read/write report how many bytes moved; the
// typed operations on top of them succeed only when the whole value moved, so
// data cut short is never taken for good data.
//
// Byte order: values travel in the machine's (little-endian) order unless
// swap_bytes is set, in which case each value is reversed as a whole.
class DATA_DEVICE {
public:
    // Texts longer than this are refused when the device cannot say how much
    // it still holds; below it, buffers grow only as bytes actually arrive.
    static constexpr int32_t MAX_UNBOUNDED_TEXT = 1 << 28;

    bool failed = false;       // the last typed operation failed
    bool swap_bytes = false;   // reverse every multi-byte value

    virtual ~DATA_DEVICE() = default;

    virtual int32_t tell() = 0;
    // from_end: the position is added to the size of the data (so 0 is the end).
    virtual bool seek(int32_t position, bool from_end) = 0;
    // Bytes delivered: fewer than asked at the end of the data, 0 at the end
    // or on error.
    virtual int32_t read(void *buffer, int32_t length) = 0;
    // Bytes accepted; 0 on error.
    virtual int32_t write(const void *buffer, int32_t length) = 0;
    // Bytes still to be read from the position on, or -1 when the device
    // cannot know (a compressed or streamed source).
    virtual int64_t remaining() { return -1; }

    // Reads until length bytes arrived or the device stops; true only when
    // all of them arrived.
    bool read_exact(void *buffer, int32_t length);
    bool write_exact(const void *buffer, int32_t length);

    // Inlined always, as the puts are: a record's reader gets its fields
    // one by one. A get that fails leaves the caller's variable as it was.
    [[gnu::always_inline]] bool get_int8(int8_t *value) { return get_fixed<1>(value); }
    [[gnu::always_inline]] bool get_int8(uint8_t *value) { return get_fixed<1>(value); }
    [[gnu::always_inline]] bool get_int8(char *value) { return get_fixed<1>(value); }
    [[gnu::always_inline]] bool get_uint8(uint8_t *value) { return get_fixed<1>(value); }
    // One byte, any non-zero value is true.
    [[gnu::always_inline]] bool get_bool(bool *value)
    {
        uint8_t byte = 0;
        if (!get_fixed<1>(&byte))
            return false;
        *value = byte != 0;
        return true;
    }
    [[gnu::always_inline]] bool get_int16(int16_t *value) { return get_fixed<2>(value); }
    [[gnu::always_inline]] bool get_uint16(uint16_t *value) { return get_fixed<2>(value); }
    [[gnu::always_inline]] bool get_int32(int32_t *value) { return get_fixed<4>(value); }
    [[gnu::always_inline]] bool get_uint32(uint32_t *value) { return get_fixed<4>(value); }
    [[gnu::always_inline]] bool get_int64(int64_t *value) { return get_fixed<8>(value); }
    [[gnu::always_inline]] bool get_uint64(uint64_t *value) { return get_fixed<8>(value); }
    [[gnu::always_inline]] bool get_float(float *value) { return get_fixed<4>(value); }
    [[gnu::always_inline]] bool get_double(double *value) { return get_fixed<8>(value); }
    [[gnu::always_inline]] bool get_colour(uint32_t *value) { return get_fixed<4>(value); }

    // Inlined always: a record's writer puts its fields one by one, and a
    // call for each value cost more than the copy itself.
    [[gnu::always_inline]] bool put_int8(int8_t value) { return put_fixed<1>(&value); }
    [[gnu::always_inline]] bool put_uint8(uint8_t value) { return put_fixed<1>(&value); }
    [[gnu::always_inline]] bool put_bool(bool value) { return put_uint8(value ? 1 : 0); }
    [[gnu::always_inline]] bool put_int16(int16_t value) { return put_fixed<2>(&value); }
    [[gnu::always_inline]] bool put_uint16(uint16_t value) { return put_fixed<2>(&value); }
    [[gnu::always_inline]] bool put_int32(int32_t value) { return put_fixed<4>(&value); }
    [[gnu::always_inline]] bool put_uint32(uint32_t value) { return put_fixed<4>(&value); }
    [[gnu::always_inline]] bool put_int64(int64_t value) { return put_fixed<8>(&value); }
    [[gnu::always_inline]] bool put_uint64(uint64_t value) { return put_fixed<8>(&value); }
    [[gnu::always_inline]] bool put_float(float value) { return put_fixed<4>(&value); }
    [[gnu::always_inline]] bool put_double(double value) { return put_fixed<8>(&value); }
    [[gnu::always_inline]] bool put_colour(uint32_t value) { return put_fixed<4>(&value); }

    // Text form shared by every record file: int32 length n (0 for a null
    // text), then n bytes without terminator.
    bool put_string(const char *text);
    bool put_bytes_with_length(const void *bytes, int32_t length);
    // Reads the text form into a buffer of n + 1 bytes ending in zero, handed
    // to the caller; *text is null for n = 0. A negative, oversized or cut-off
    // text fails and leaves *text null.
    bool get_string(std::unique_ptr<char[]> *text);

    // Reads a stored length and checks it against what the device can hold:
    // false for a negative length or one the data cannot contain.
    bool get_length(int32_t *length);
    // True when a block of length bytes may be read from here: it fits what
    // the device still holds, or, when that is unknown, the text cap.
    bool can_hold(int64_t length);
    // Reads length bytes into storage that grows as they arrive: grow(size)
    // must return a buffer of at least size bytes that keeps the bytes read
    // so far, or null when the memory cannot be had. With the length known to
    // fit the device the buffer is sized once.
    template <typename GROW> bool read_growing(int32_t length, GROW grow);

    bool get_client(DATA_DEVICE_CLIENT *client);
    bool put_client(DATA_DEVICE_CLIENT *client);

    // The lent read bytes [*at, *end), for a reader that takes them with a
    // cursor of its own (nothing when values are swapped or none are lent);
    // it hands the cursor back (give_back_read_span) before any other get.
    void lend_read_span(const uint8_t **at, const uint8_t **end)
    {
        *at = swap_bytes ? nullptr : read_at;
        *end = swap_bytes ? nullptr : read_end;
    }
    // As the last of the gets that took the lent bytes up to end leaves the
    // device.
    void give_back_read_span(const uint8_t *end)
    {
        read_at = end;
        failed = false;
    }

    // The lent write bytes [*at, *end), for a writer that fills them with a
    // cursor of its own (nothing when values are swapped or none are lent);
    // it hands the cursor back (give_back_write_span) before any other put.
    void lend_write_span(uint8_t **at, uint8_t **end)
    {
        *at = swap_bytes ? nullptr : write_at;
        *end = swap_bytes ? nullptr : write_end;
    }
    // As the last of the puts that filled the lent bytes up to end leaves
    // the device.
    void give_back_write_span(uint8_t *end)
    {
        write_at = end;
        failed = false;
    }

protected:
    // Bytes a device lends from its own buffer, so that small values move
    // without a virtual call: reads take from [read_at, read_end), writes
    // fill [write_at, write_end). Empty unless the device lends them; a
    // device that does takes the position back before any member of its own
    // runs.
    const uint8_t *read_at = nullptr;
    const uint8_t *read_end = nullptr;
    uint8_t *write_at = nullptr;
    uint8_t *write_end = nullptr;

private:
    // The small values of a lent buffer are copied in place, with their
    // width fixed where each is inlined (so no copy call either).
    template <int32_t WIDTH> [[gnu::always_inline]] bool get_fixed(void *value)
    {
        if (swap_bytes || read_end - read_at < WIDTH) [[unlikely]]
            return get_raw_unlent(value, WIDTH);
        std::memcpy(value, read_at, WIDTH);
        read_at += WIDTH;
        failed = false;
        return true;
    }
    template <int32_t WIDTH> [[gnu::always_inline]] bool put_fixed(const void *value)
    {
        if (swap_bytes || write_end - write_at < WIDTH) [[unlikely]]
            return put_raw_unlent(value, WIDTH);
        std::memcpy(write_at, value, WIDTH);
        write_at += WIDTH;
        failed = false;
        return true;
    }
    // Through the device's own read and write, reversed when swapped.
    bool get_raw_unlent(void *value, int32_t width);
    bool put_raw_unlent(const void *value, int32_t width);
};

// Float names as the record code calls them.
bool get_int32_from_data_file(DATA_DEVICE *device, float *value);
bool put_float_to_data_file(DATA_DEVICE *device, float value);

template <typename GROW> bool DATA_DEVICE::read_growing(int32_t length, GROW grow)
{
    if (!can_hold(length))
        return false;
    if (length == 0)
        return true;
    if (remaining() >= 0) {
        char *buffer = grow(length);
        return buffer && read_exact(buffer, length);
    }
    // Unknown size: grow geometrically so a forged length costs no more
    // memory than the bytes that really follow it.
    constexpr int32_t FIRST_CHUNK = 1 << 16;
    int32_t got = 0;
    while (got < length) {
        const int32_t chunk = got == 0 ? FIRST_CHUNK : got;
        const int32_t want = length - got < chunk ? length - got : chunk;
        char *buffer = grow(got + want);
        if (!buffer || !read_exact(buffer + got, want))
            return false;
        got += want;
    }
    return true;
}
