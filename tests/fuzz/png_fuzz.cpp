// png_fuzz.cpp - decodes arbitrary bytes as PNG from a device of known and
// of unknown size; whatever decodes must hold a whole block. The bytes read
// whole give the answer and the pixels of the read of known size. The
// bytes' CRC-32, whole and in two parts, is zlib's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <zlib.h>

#include "platform/crc32.h"
#include "platform/image.h"
#include "support/memory_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint32_t sum = static_cast<uint32_t>(crc32(0, data, static_cast<uInt>(size)));
    const size_t split = size > 0 ? data[0] % size : 0;
    if (crc32_sum(0, data, size) != sum || crc32_sum(crc32_sum(0, data, split), data + split, size - split) != sum)
        std::abort();
    IMAGE known;
    bool known_read = false;
    for (const bool knows_size : {true, false}) {
        MEMORY_DEVICE device(data, size, knows_size);
        IMAGE unknown;
        IMAGE &image = knows_size ? known : unknown;
        const bool read = image.read_png(&device);
        if (knows_size)
            known_read = read;
        if (read) {
            if (!image.has_pixels() || image.width <= 0 || image.height <= 0)
                std::abort();
            MEMORY_DEVICE out;
            if (!image.write_png(&out))
                std::abort();
        }
    }
    IMAGE whole;
    if (read_png_bytes(data, size, &whole) != known_read)
        std::abort();
    if (known_read) {
        if (whole.width != known.width || whole.height != known.height)
            std::abort();
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                if (*whole.pixel_address(x, y) != *known.pixel_address(x, y))
                    std::abort();
    }
    return 0;
}
