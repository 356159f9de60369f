// parameter_fuzz.cpp - PARAMETER read from hostile bytes, in both byte
// orders and with the device size known and hidden; what reads must write.
#include <cstddef>
#include <cstdint>

#include "platform/parameter.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool swap = data[0] & 1;
    const bool knows_size = data[0] & 2;
    MEMORY_DEVICE device(data + 1, size - 1, knows_size);
    device.swap_bytes = swap;
    PARAMETER parameter("old value");
    while (parameter.get_from_data_device(&device)) {
        MEMORY_DEVICE out;
        if (!parameter.put_to_data_device(&out))
            __builtin_trap();
    }
    return 0;
}
