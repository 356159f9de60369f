// image_pcx.cpp - 256-colour PCX files, with the transparent key colour.
#include "platform/image.h"

#include <cstring>

namespace {

constexpr int PCX_HEADER_BYTES = 128;
constexpr int PCX_PALETTE_BYTES = 769;   // marker 12 and 256 entries
constexpr uint8_t PCX_PALETTE_MARKER = 12;
constexpr uint8_t PCX_MANUFACTURER = 10;
// Colour (139, 154, 37) loads as transparent.
constexpr uint32_t PCX_TRANSPARENT_KEY = 0x8B9A25;
// One run of two bytes yields at most 63 bytes.
constexpr int64_t PCX_MAX_RUN_RATIO = 32;

// The shift binds tighter than the or, so bytes 64, 1 give 64 + 256 = 320.
int pcx_little_16(const uint8_t *p) { return p[0] | p[1] << 8; }

}  // namespace

// Reads the palette from the device's end, then returns to the starting position for the header
// and rows, so the picture must be the last thing on the device. A false before create leaves the
// image as it was; a later one can leave it resized with only some rows decoded.
bool IMAGE::read_pcx(DATA_DEVICE *device)
{
    if (!device)
        return false;
    const int32_t start = device->tell();
    uint8_t palette[PCX_PALETTE_BYTES];
    if (!device->seek(-PCX_PALETTE_BYTES, true) || !device->read_exact(palette, sizeof palette)
        || palette[0] != PCX_PALETTE_MARKER)
        return false;
    // Where the run-length data ends; the byte budget below is counted up to here.
    const int32_t palette_at = device->tell() - PCX_PALETTE_BYTES;
    uint8_t header[PCX_HEADER_BYTES];
    if (!device->seek(start, false) || !device->read_exact(header, sizeof header)
        || header[0] != PCX_MANUFACTURER)
        return false;
    const int bits_per_pixel = header[3];
    const int x_min = pcx_little_16(header + 4), y_min = pcx_little_16(header + 6);
    const int x_max = pcx_little_16(header + 8), y_max = pcx_little_16(header + 10);
    const int planes = header[65];
    const int bytes_per_line = pcx_little_16(header + 66);
    // Both corners are inclusive: 0 to 319 is 320 pixels.
    const int pcx_width = x_max - x_min + 1, pcx_height = y_max - y_min + 1;
    // Only one plane of 8-bit indices is a 256-colour picture; a line must
    // hold the width, and all rows must fit the run-length data there is.
    const int64_t data_bytes = static_cast<int64_t>(palette_at) - start - PCX_HEADER_BYTES;
    // Checked before create, so a tiny file cannot claim a huge picture: 640 bytes by 480 rows is
    // 307200, which needs at least 9600 data bytes. The INT16_MAX limits keep the casts below
    // exact.
    if (bits_per_pixel != 8 || planes != 1 || pcx_width <= 0 || pcx_height <= 0
        || pcx_width > INT16_MAX || pcx_height > INT16_MAX || bytes_per_line < pcx_width
        || data_bytes <= 0
        || static_cast<int64_t>(bytes_per_line) * pcx_height > data_bytes * PCX_MAX_RUN_RATIO)
        return false;

    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        const uint8_t *entry = palette + 1 + 3 * i;
        const uint32_t rgb = static_cast<uint32_t>(entry[0]) << 16
            | static_cast<uint32_t>(entry[1]) << 8 | entry[2];
        // The key keeps its colour but has alpha 0; any other entry becomes opaque, 255, 0, 0
        // giving 0xFFFF0000.
        colours[i] = rgb == PCX_TRANSPARENT_KEY ? rgb : 0xFF000000u | rgb;
    }
    create(static_cast<int16_t>(pcx_width), static_cast<int16_t>(pcx_height));
    // The size shows whether create succeeded.
    if (width != pcx_width || height != pcx_height)
        return false;

    uint8_t buffer[4096];
    int64_t left = data_bytes;
    int buffered = 0, used = 0;
    // Refills are capped by left, so palette bytes are never decoded as pixels.
    auto next_byte = [&](uint8_t *value) {
        if (used == buffered) {
            const int want = left < static_cast<int64_t>(sizeof buffer) ? static_cast<int>(left)
                                                                        : static_cast<int>(sizeof buffer);
            if (want <= 0 || !device->read_exact(buffer, want))
                return false;
            left -= want;
            buffered = want;
            used = 0;
        }
        *value = buffer[used++];
        return true;
    };
    int run = 0;            // copies still owed from a run that crossed a row
    uint8_t run_value = 0;
    for (int row = 0; row < height; ++row) {
        uint32_t *p = pixel_address(x, y + row);
        for (int column = 0; column < bytes_per_line;) {
            if (run == 0) {
                uint8_t byte;
                if (!next_byte(&byte))
                    return false;
                // 197 means five copies of the next byte, so a pixel value above 191 needs a run
                // even for one copy. 192 gives a run of zero: its value byte is consumed and no
                // column advances.
                if (byte > 191) {
                    run = byte & 63;
                    if (!next_byte(&run_value))
                        return false;
                } else {
                    run = 1;
                    run_value = byte;
                }
            }
            // Padding columns past the width use up the run without being drawn.
            for (; run > 0 && column < bytes_per_line; --run, ++column)
                if (column < width)
                    p[column] = colours[run_value];
        }
    }
    return true;
}
