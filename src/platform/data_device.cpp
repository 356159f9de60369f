// data_device.cpp - typed values over any byte stream.
#include "platform/data_device.h"

#include <algorithm>
#include <cstring>
#include <new>

bool DATA_DEVICE::read_exact(void *buffer, int32_t length)
{
    // The length test keeps an empty request away from memcpy, whose pointers may be null here. A
    // lent span too short for the whole request is not drained first: read() gets all of it.
    if (length > 0 && read_end - read_at >= length) {
        std::memcpy(buffer, read_at, static_cast<size_t>(length));
        read_at += length;
        return true;
    }
    auto *bytes = static_cast<char *>(buffer);
    int32_t got = 0;
    while (got < length) {
        const int32_t count = read(bytes + got, length - got);
        // Without this stop a device at its end would loop forever. Bytes that did arrive stay in
        // the buffer and are consumed from the stream.
        if (count <= 0)
            return false;
        got += count;
    }
    return true;
}

bool DATA_DEVICE::write_exact(const void *buffer, int32_t length)
{
    if (length > 0 && write_end - write_at >= length) {
        std::memcpy(write_at, buffer, static_cast<size_t>(length));
        write_at += length;
        return true;
    }
    const auto *bytes = static_cast<const char *>(buffer);
    int32_t done = 0;
    while (done < length) {
        const int32_t count = write(bytes + done, length - done);
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

// Width is at most 8. The local buffer keeps a value cut short, say 3 bytes of 4, out of the
// caller's variable.
bool DATA_DEVICE::get_raw_unlent(void *value, int32_t width)
{
    unsigned char bytes[8];
    const bool ok = read_exact(bytes, width);
    failed = !ok;
    if (!ok)
        return false;   // the caller's variable keeps its value
    if (swap_bytes)
        std::reverse(bytes, bytes + width);
    std::memcpy(value, bytes, width);
    return true;
}

bool DATA_DEVICE::put_raw_unlent(const void *value, int32_t width)
{
    unsigned char bytes[8];
    std::memcpy(bytes, value, width);
    // Reverses the copy, never the caller's value: int32 1 goes out as 00 00 00 01.
    if (swap_bytes)
        std::reverse(bytes, bytes + width);
    const bool ok = write_exact(bytes, width);
    failed = !ok;
    return ok;
}

bool DATA_DEVICE::put_bytes_with_length(const void *bytes, int32_t length)
{
    // A null pointer drops its length too, so the stored count never promises bytes that do not
    // follow.
    if (!bytes || length < 0)
        length = 0;
    if (!put_int32(length))
        return false;
    if (length == 0)
        return true;
    const bool ok = write_exact(bytes, length);
    failed = !ok;
    return ok;
}

bool DATA_DEVICE::put_string(const char *text)
{
    const size_t length = text ? std::strlen(text) : 0;
    // Checked before the cast, which could turn a huge length negative and store the text as
    // empty.
    if (length > static_cast<size_t>(INT32_MAX)) {
        failed = true;
        return false;
    }
    return put_bytes_with_length(text, static_cast<int32_t>(length));
}

bool DATA_DEVICE::can_hold(int64_t length)
{
    if (length < 0)
        return false;
    const int64_t left = remaining();
    // With 10 bytes left, 10 passes and 11 fails.
    return left >= 0 ? length <= left : length <= MAX_UNBOUNDED_TEXT;
}

bool DATA_DEVICE::get_length(int32_t *length)
{
    int32_t value = 0;
    if (!get_int32(&value))
        return false;
    // The successful get_int32 has just cleared failed, so a refused length must set it again.
    if (!can_hold(value)) {
        failed = true;
        return false;
    }
    *length = value;
    return true;
}

bool DATA_DEVICE::get_string(std::unique_ptr<char[]> *text)
{
    text->reset();
    int32_t length = 0;
    if (!get_length(&length))
        return false;
    if (length == 0)
        return true;
    std::unique_ptr<char[]> buffer;
    int32_t size = 0;
    // With the remaining size unknown, 100000 bytes arrive as 65536 and then 34464, in buffers of
    // 65537 and 100001; the spare byte is for the final zero.
    const bool ok = read_growing(length, [&](int32_t needed) -> char * {
        if (needed + 1 <= size)
            return buffer.get();
        std::unique_ptr<char[]> bigger(new (std::nothrow) char[needed + 1]);
        if (!bigger)
            return nullptr;
        if (buffer)
            std::memcpy(bigger.get(), buffer.get(), size);
        buffer = std::move(bigger);
        size = needed + 1;
        return buffer.get();
    });
    failed = !ok;
    if (!ok)
        return false;
    buffer[length] = 0;
    *text = std::move(buffer);
    return true;
}

bool DATA_DEVICE::get_client(DATA_DEVICE_CLIENT *client)
{
    const bool ok = client->get_from_data_device(this);
    // The client's answer replaces the flag its last get left, so a record refused after good
    // reads still counts as failed.
    failed = !ok;
    return ok;
}

bool DATA_DEVICE::put_client(DATA_DEVICE_CLIENT *client)
{
    const bool ok = client->put_to_data_device(this);
    failed = !ok;
    return ok;
}

// Despite the name, the four bytes are taken as a float's bits, with no conversion from an
// integer.
bool get_int32_from_data_file(DATA_DEVICE *device, float *value)
{
    return device->get_float(value);
}

bool put_float_to_data_file(DATA_DEVICE *device, float value)
{
    return device->put_float(value);
}
