// memory_device.h - in-memory devices for record tests: write a record to
// bytes, read it back, and read it from a stream that hides its size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/message.h"
#include "support/truncation.h"

// A MESSAGE over a copy of some bytes. With knows_size false it answers -1 to
// remaining(), as a compressed or streamed source does, so readers take their
// bounded-growth path instead of the size check.
class MEMORY_DEVICE : public MESSAGE {
public:
    MEMORY_DEVICE() = default;
    MEMORY_DEVICE(const void *bytes, size_t length, bool knows_size = true)
        : MESSAGE(bytes, static_cast<int32_t>(length)), knows_size(knows_size)
    {
    }
    explicit MEMORY_DEVICE(const std::vector<uint8_t> &bytes, bool knows_size = true)
        : MEMORY_DEVICE(bytes.data(), bytes.size(), knows_size)
    {
    }

    int64_t remaining() override { return knows_size ? MESSAGE::remaining() : -1; }
    std::vector<uint8_t> contents() const { return std::vector<uint8_t>(bytes(), bytes() + size()); }

private:
    bool knows_size = true;
};

// The bytes a record writes; empty when its put fails.
inline std::vector<uint8_t> saved_bytes(DATA_DEVICE_CLIENT &client, bool swap_bytes = false)
{
    MEMORY_DEVICE device;
    device.swap_bytes = swap_bytes;
    if (!client.put_to_data_device(&device))
        return {};
    return device.contents();
}

// Reads a record from bytes; true only when the read succeeds and uses every
// byte.
inline bool load_from_bytes(DATA_DEVICE_CLIENT &client, const std::vector<uint8_t> &bytes,
                            bool swap_bytes = false, bool knows_size = true)
{
    MEMORY_DEVICE device(bytes, knows_size);
    device.swap_bytes = swap_bytes;
    return client.get_from_data_device(&device) && device.tell() == device.size();
}

// The first cut (0..size-1) at which make()'s record still reads successfully
// from the truncated bytes, or -1 when every cut fails, with the size known
// and hidden. make returns a fresh record by value or pointer-like object.
template <typename MAKE>
long first_truncation_that_reads(const std::vector<uint8_t> &bytes, MAKE make, bool swap_bytes = false)
{
    return first_cut_that_reads(bytes.size(), [&](size_t cut) {
        for (bool knows_size : {true, false}) {
            MEMORY_DEVICE device(bytes.data(), cut, knows_size);
            device.swap_bytes = swap_bytes;
            auto record = make();
            if (record->get_from_data_device(&device))
                return true;
        }
        return false;
    });
}
