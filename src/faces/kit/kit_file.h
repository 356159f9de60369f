// kit_file.h - what every file of our face kit shares: a whole-file read
// with a size limit and the header that names the format, its version and
// the byte order of the numbers after it.
//
// Header, 6 bytes: four magic letters, version (uint8), byte order (uint8:
// 0 little-endian, 1 big-endian). Every number after it is in that order.
// Counts are checked against what the data still holds before anything is
// made, so a damaged file fails instead of asking for memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/message.h"

class FOLDER;

constexpr int32_t KIT_FILE_MAX_BYTES = 64 << 20;
constexpr uint8_t KIT_FORMAT_VERSION = 1;
constexpr uint8_t KIT_LITTLE_ENDIAN = 0;
constexpr uint8_t KIT_BIG_ENDIAN = 1;

// The whole file; false when it is missing, unreadable or over the limit.
bool read_kit_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes);

// Reads the header of a kit file and sets the device's byte swap to its
// order. False for another format, a newer version or a bad order byte.
bool read_kit_header(MESSAGE *device, const char *magic);
// The header in the order the device writes (swapped: big-endian).
bool write_kit_header(MESSAGE *device, const char *magic);

// A count read from the device that each item of item_bytes must still fit:
// false when it exceeds limit or what the data holds.
bool get_kit_count(MESSAGE *device, uint32_t *count, uint32_t limit, int64_t item_bytes);
// count finite floats; false when the data is short or holds a NaN or an
// infinity.
bool get_kit_floats(MESSAGE *device, size_t count, std::vector<float> *values);
bool put_kit_floats(MESSAGE *device, const std::vector<float> &values);
