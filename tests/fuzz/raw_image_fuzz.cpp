// raw_image_fuzz.cpp - reads arbitrary bytes as the "vondrawimg" stream (in
// both byte orders, size known and hidden) and as a raw pixel buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const bool swap : {false, true})
        for (const bool knows_size : {true, false}) {
            MEMORY_DEVICE device(data, size, knows_size);
            device.swap_bytes = swap;
            IMAGE image;
            if (image.get_from_data_device(&device)) {
                MEMORY_DEVICE out;
                out.swap_bytes = swap;
                if (!image.put_to_data_device(&out))
                    std::abort();
            }
        }
    IMAGE buffer_image;
    buffer_image.load_raw_buffer(data, static_cast<int32_t>(size));
    return 0;
}
