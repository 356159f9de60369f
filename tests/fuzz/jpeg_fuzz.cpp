// jpeg_fuzz.cpp - decodes arbitrary bytes as JPEG from memory and from a
// device, at its own size and stretched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IMAGE image;
    if (image.read_jpeg_buffer(data, static_cast<int32_t>(size)) && !image.has_pixels())
        std::abort();
    MEMORY_DEVICE device(data, size);
    const int16_t width = static_cast<int16_t>(size > 0 ? data[0] % 7 : 0);
    const int16_t height = static_cast<int16_t>(size > 1 ? data[size - 1] % 5 : 0);
    IMAGE stretched;
    if (stretched.read_jpeg(&device, width, height)
        && ((width > 0 && stretched.width != width) || (height > 0 && stretched.height != height)))
        std::abort();
    return 0;
}
