// png_fuzz.cpp - decodes arbitrary bytes as PNG from a device of known and
// of unknown size; whatever decodes must hold a whole block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const bool knows_size : {true, false}) {
        MEMORY_DEVICE device(data, size, knows_size);
        IMAGE image;
        if (image.read_png(&device)) {
            if (!image.has_pixels() || image.width <= 0 || image.height <= 0)
                std::abort();
            MEMORY_DEVICE out;
            if (!image.write_png(&out))
                std::abort();
        }
    }
    return 0;
}
