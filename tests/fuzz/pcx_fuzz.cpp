// pcx_fuzz.cpp - decodes arbitrary bytes as a 256-colour PCX picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MEMORY_DEVICE device(data, size);
    IMAGE image;
    if (image.read_pcx(&device) && !image.has_pixels())
        std::abort();
    return 0;
}
