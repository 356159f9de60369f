// png_bytes.h - a small picture's PNG bytes, and those bytes spoilt in ways
// a reader must tell apart.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/image.h"
#include "platform/message.h"

// The picture as IMAGE::write_png writes it.
inline std::vector<uint8_t> png_bytes_of(IMAGE *picture)
{
    MESSAGE data;
    if (!picture->write_png(&data))
        return {};
    return std::vector<uint8_t>(data.bytes(), data.bytes() + data.size());
}

// The first image data chunk's stream header made one zlib refuses, its CRC
// made right again: every chunk is whole, yet the picture does not decode.
inline void spoil_image_stream(std::vector<uint8_t> *png)
{
    static const uint8_t IDAT[4] = {'I', 'D', 'A', 'T'};
    const auto type = std::search(png->begin(), png->end(), IDAT, IDAT + 4);
    if (type == png->end() || png->end() - type < 10)
        return;
    uint8_t *chunk = &*type;
    const uint32_t length = static_cast<uint32_t>(chunk[-4]) << 24 | static_cast<uint32_t>(chunk[-3]) << 16
                          | static_cast<uint32_t>(chunk[-2]) << 8 | chunk[-1];
    chunk[4] = 0x00;   // compression method 0: no method zlib knows
    const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), chunk, length + 4));
    for (int i = 0; i < 4; ++i)
        chunk[4 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
}
