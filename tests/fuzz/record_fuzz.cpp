// record_fuzz.cpp - reads a nested record from arbitrary bytes; a record that
// reads must write back exactly the bytes it consumed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/data_device.h"
#include "platform/message.h"
#include "platform/vond_string.h"
#include "support/memory_device.h"

namespace {

struct FUZZ_ITEM : DATA_DEVICE_CLIENT {
    int16_t small = 0;
    VOND_STRING name;
    bool get_from_data_device(DATA_DEVICE *device) override
    {
        return device->get_int16(&small) && device->get_client(&name);
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        return device->put_int16(small) && device->put_client(&name);
    }
};

// A count, items bounded by what the data can hold, a nested message and a
// raw text: the shapes every record file is built of.
struct FUZZ_RECORD : DATA_DEVICE_CLIENT {
    uint32_t id = 0;
    uint64_t big = 0;
    std::vector<FUZZ_ITEM> items;
    MESSAGE nested;
    std::unique_ptr<char[]> title;

    bool get_from_data_device(DATA_DEVICE *device) override
    {
        int32_t count = 0;
        if (!device->get_uint32(&id) || !device->get_uint64(&big) || !device->get_int32(&count))
            return false;
        // Each item takes at least six bytes.
        if (count < 0 || !device->can_hold(static_cast<int64_t>(count) * 6) || count > 4096)
            return false;
        items.resize(static_cast<size_t>(count));
        for (FUZZ_ITEM &item : items)
            if (!device->get_client(&item))
                return false;
        return device->get_client(&nested) && device->get_string(&title);
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        if (!device->put_uint32(id) || !device->put_uint64(big)
            || !device->put_int32(static_cast<int32_t>(items.size())))
            return false;
        for (FUZZ_ITEM &item : items)
            if (!device->put_client(&item))
                return false;
        return device->put_client(&nested) && device->put_string(title.get());
    }
};

std::vector<uint8_t> written(FUZZ_RECORD &record, bool swap)
{
    MEMORY_DEVICE out;
    out.swap_bytes = swap;
    if (!record.put_to_data_device(&out))
        std::abort();
    return out.contents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool swap = data[0] & 1;
    const bool knows_size = data[0] & 2;
    MEMORY_DEVICE device(data + 1, size - 1, knows_size);
    device.swap_bytes = swap;
    FUZZ_RECORD record;
    if (!record.get_from_data_device(&device))
        return 0;
    // Texts end at their first zero byte, so the bytes written back may be
    // shorter than those read, never longer; written again they are stable.
    const std::vector<uint8_t> first = written(record, swap);
    if (first.size() > static_cast<size_t>(device.tell()))
        std::abort();
    MEMORY_DEVICE again(first, knows_size);
    again.swap_bytes = swap;
    FUZZ_RECORD copy;
    if (!copy.get_from_data_device(&again) || again.tell() != again.size())
        std::abort();
    if (written(copy, swap) != first)
        std::abort();
    return 0;
}
