// kit_file.cpp - the shared reading of our face kit's files.
#include "faces/kit/kit_file.h"

#include <cmath>
#include <cstring>

#include "platform/data_file.h"
#include "platform/folder.h"

// Provides the checked reads and writes that the kit's formats are built from. A reader takes the
// whole file into memory, wraps it in a MESSAGE and reads the header first, since that sets the
// byte swap for the numbers that follow. Counts and float lists are then measured against the
// bytes left before a vector grows. An empty file is read successfully here and fails later at the
// header.
bool read_kit_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    bytes->clear();
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t size = file->size();
    if (size < 0 || size > KIT_FILE_MAX_BYTES)
        return false;
    bytes->resize(static_cast<size_t>(size));
    return size == 0 || file->read_exact(bytes->data(), size);
}

bool read_kit_header(MESSAGE *device, const char *magic)
{
    char letters[4];
    uint8_t version = 0;
    uint8_t order = 0;
    if (!device->read_exact(letters, 4) || std::memcmp(letters, magic, 4) != 0
        || !device->get_uint8(&version) || !device->get_uint8(&order))
        return false;
    if (version == 0 || version > KIT_FORMAT_VERSION || order > KIT_BIG_ENDIAN)
        return false;
    // Set only after the checks, so a refused header leaves the device's swap flag alone.
    device->swap_bytes = order == KIT_BIG_ENDIAN;
    return true;
}

bool write_kit_header(MESSAGE *device, const char *magic)
{
    return device->write_exact(magic, 4) && device->put_uint8(KIT_FORMAT_VERSION)
        && device->put_uint8(device->swap_bytes ? KIT_BIG_ENDIAN : KIT_LITTLE_ENDIAN);
}

bool get_kit_count(MESSAGE *device, uint32_t *count, uint32_t limit, int64_t item_bytes)
{
    if (!device->get_uint32(count) || *count > limit)
        return false;
    // Widened to 64 bits before multiplying, so the product can't wrap. With item_bytes 0 only the
    // limit counts.
    return device->remaining() >= static_cast<int64_t>(*count) * item_bytes;
}

bool get_kit_floats(MESSAGE *device, size_t count, std::vector<float> *values)
{
    if (device->remaining() < 4 * static_cast<int64_t>(count))
        return false;
    values->resize(count);
    for (float &value : *values)
        if (!device->get_float(&value) || !std::isfinite(value))
            return false;
    return true;
}

bool put_kit_floats(MESSAGE *device, const std::vector<float> &values)
{
    for (float value : values)
        if (!device->put_float(value))
            return false;
    return true;
}
