// image_raw.cpp - the image's own "vondrawimg" stream and raw pixel buffers.
#include "platform/image.h"

#include <cstring>

namespace {

// Saves an image to a device and loads it back as tag, version, width, height and then rows of
// four-byte colours, top row first. A second loader fills an image from memory with a five-byte
// header of its own. Both loaders check the header before create changes the image, then compare
// the resulting size with the header's before storing pixels.
constexpr char RAW_TAG[10] = {'v', 'o', 'n', 'd', 'r', 'a', 'w', 'i', 'm', 'g'};
constexpr uint8_t RAW_VERSION = 1;

}  // namespace

bool IMAGE::put_to_data_device(DATA_DEVICE *device)
{
    if (!device->write_exact(RAW_TAG, sizeof RAW_TAG) || !device->put_int8(RAW_VERSION)
        || !device->put_int16(width) || !device->put_int16(height))
        return false;
    for (int row = 0; row < height; ++row) {
        const uint32_t *p = pixel_address(x, y + row);
        // A row's words in the machine's order are its colours' bytes.
        if (!device->swap_bytes) {
            if (!device->write_exact(p, width * 4)) {
                device->failed = true;
                return false;
            }
            continue;
        }
        for (int column = 0; column < width; ++column)
            if (!device->put_colour(p[column]))
                return false;
    }
    device->failed = false;
    return true;
}

bool IMAGE::get_from_data_device(DATA_DEVICE *device)
{
    char tag[sizeof RAW_TAG];
    uint8_t version = 0;
    int16_t new_width = 0, new_height = 0;
    if (!device->read_exact(tag, sizeof tag) || std::memcmp(tag, RAW_TAG, sizeof tag) != 0
        || !device->get_int8(&version) || version != RAW_VERSION
        || !device->get_int16(&new_width) || !device->get_int16(&new_height)
        || new_width < 0 || new_height < 0)
        return false;
    // One zero side is enough: 0 by 20 becomes an empty image and counts as read.
    if (new_width == 0 || new_height == 0) {
        create(0, 0);
        return true;
    }
    // 4LL keeps the product in 64 bits: 32767 by 32767 needs 4294705156 bytes, too many for an
    // int. A refusal here leaves the old picture in place.
    if (!device->can_hold(4LL * new_width * new_height))
        return false;
    create(new_width, new_height);
    if (width != new_width || height != new_height)
        return false;   // size locked
    // A row at a time, as the colours' gets would read it (their bytes
    // reversed when the device swaps them): a device that lends no bytes
    // would read each colour through its own read.
    for (int row = 0; row < height; ++row) {
        uint32_t *p = pixel_address(x, y + row);
        if (!device->read_exact(p, width * 4)) {
            // create has already run, so a failure here doesn't bring the old picture back.
            device->failed = true;
            return false;
        }
        if (device->swap_bytes)
            for (int column = 0; column < width; ++column)
                p[column] = __builtin_bswap32(p[column]);
    }
    device->failed = false;
    return true;
}

bool IMAGE::load_raw_buffer(const uint8_t *buffer, int32_t length)
{
    if (!buffer || length < 5)
        return false;
    // Sizes are high byte first: 1, 44 gives 300. buffer[0] is not examined.
    const int raw_width = buffer[1] << 8 | buffer[2];
    const int raw_height = buffer[3] << 8 | buffer[4];
    // The INT16_MAX limit keeps the casts below exact. A 2 by 3 picture needs 29 bytes; extra
    // bytes are ignored.
    if (raw_width > INT16_MAX || raw_height > INT16_MAX
        || 5 + 4LL * raw_width * raw_height > length)
        return false;
    create(static_cast<int16_t>(raw_width), static_cast<int16_t>(raw_height));
    // With a zero side in the header, a mismatch still succeeds if the image's width is 0.
    if (width != raw_width || height != raw_height)
        return raw_width == 0 || raw_height == 0 ? width == 0 : false;
    const uint8_t *source = buffer + 5;
    for (int row = 0; row < height; ++row) {
        uint32_t *p = pixel_address(x, y + row);
        // Colours, unlike the sizes, are low byte first on any machine: 0x10, 0x20, 0x30, 0x40
        // gives 0x40302010.
        for (int column = 0; column < width; ++column, source += 4)
            p[column] = static_cast<uint32_t>(source[0]) | static_cast<uint32_t>(source[1]) << 8
                | static_cast<uint32_t>(source[2]) << 16 | static_cast<uint32_t>(source[3]) << 24;
    }
    return true;
}
