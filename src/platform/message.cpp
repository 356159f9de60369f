// message.cpp - MESSAGE, the in-memory byte stream.
#include "platform/message.h"

#include <cstring>
#include <new>

// Keeps a byte vector and one position that reads and writes share and advance. set_bytes, clear
// and loading put the position back to 0, and seek keeps it between 0 and the size. Storing and
// loading go through another device, with the length ahead of the bytes.
MESSAGE::MESSAGE(const void *bytes, int32_t length)
{
    set_bytes(bytes, length);
}

void MESSAGE::set_bytes(const void *bytes, int32_t length)
{
    // Clearing first means bytes must not point into this message's own data.
    data.clear();
    if (bytes && length > 0) {
        const auto *first = static_cast<const uint8_t *>(bytes);
        data.assign(first, first + length);
    }
    position = 0;
}

void MESSAGE::clear()
{
    data.clear();
    data.shrink_to_fit();
    position = 0;
}

bool MESSAGE::seek(int32_t target, bool from_end)
{
    // The sum is 64-bit so that a large target from the end cannot overflow. With 10 bytes, -4
    // from the end gives 6; position 10 itself is allowed.
    int64_t where = target;
    if (from_end)
        where += size();
    if (where < 0 || where > size())
        return false;
    position = static_cast<int32_t>(where);
    return true;
}

int32_t MESSAGE::read(void *buffer, int32_t length)
{
    if (length <= 0 || position >= size())
        return 0;
    // A short read is no error: 5 bytes asked for at position 8 of 10 gives 2.
    const int32_t count = length < size() - position ? length : size() - position;
    std::memcpy(buffer, data.data() + position, count);
    position += count;
    return count;
}

int32_t MESSAGE::write(const void *buffer, int32_t length)
{
    // Keeps the end within int32_t, the type of position and size.
    if (length <= 0 || length > INT32_MAX - position)
        return 0;
    const size_t end = static_cast<size_t>(position) + length;
    if (end > data.size()) {
        try {
            // If this throws, data and position are unchanged.
            data.resize(end);
        } catch (const std::bad_alloc &) {
            return 0;
        }
    }
    std::memcpy(data.data() + position, buffer, length);
    position += length;
    return length;
}

bool MESSAGE::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_bytes_with_length(data.data(), size());
}

bool MESSAGE::get_from_data_device(DATA_DEVICE *device)
{
    clear();
    int32_t length = 0;
    if (!device->get_length(&length))
        return false;
    bool ok = true;
    try {
        ok = device->read_growing(length, [this](int32_t needed) -> char * {
            if (static_cast<size_t>(needed) > data.size())
                data.resize(needed);
            // Fetched anew on each call, since resize may move the bytes.
            return reinterpret_cast<char *>(data.data());
        });
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    if (!ok)
        clear();
    return ok;
}
