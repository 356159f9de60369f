// vcdiff_format.h - pieces of the VCDIFF format shared by the encoder and the
// decoder: header bytes, the default code table and the address cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vcdiff_format {

// The fourth byte is the version: 0 for the standard form, EXTENDED_VERSION
// for the form whose windows may carry a checksum as a base-128 integer.
constexpr uint8_t MAGIC[4] = {0xD6, 0xC3, 0xC4, 0x00};
constexpr uint8_t STANDARD_VERSION = 0x00;
constexpr uint8_t EXTENDED_VERSION = 'S';

// Header indicator bits.
constexpr uint8_t VCD_DECOMPRESS = 0x01;
constexpr uint8_t VCD_CODETABLE = 0x02;
constexpr uint8_t VCD_APPHEADER = 0x04;

// Window indicator bits.
constexpr uint8_t VCD_SOURCE = 0x01;
constexpr uint8_t VCD_TARGET = 0x02;
// An Adler-32 of the window's target follows the section lengths: as a
// base-128 integer under EXTENDED_VERSION, as four big-endian bytes under the
// standard version (the form xdelta3 writes).
constexpr uint8_t VCD_CHECKSUM = 0x04;

enum INSTRUCTION_TYPE : uint8_t { VCD_NOOP = 0, VCD_ADD = 1, VCD_RUN = 2, VCD_COPY = 3 };

struct CODE_ENTRY {
    uint8_t type1, size1, mode1;
    uint8_t type2, size2, mode2;
};

using CODE_TABLE = std::array<CODE_ENTRY, 256>;

// The default code table, built as the format defines it.
constexpr CODE_TABLE make_default_code_table()
{
    CODE_TABLE table{};
    int index = 0;
    table[index++] = {VCD_RUN, 0, 0, VCD_NOOP, 0, 0};
    for (int size = 0; size <= 17; ++size)
        table[index++] = {VCD_ADD, uint8_t(size), 0, VCD_NOOP, 0, 0};
    for (int mode = 0; mode <= 8; ++mode) {
        table[index++] = {VCD_COPY, 0, uint8_t(mode), VCD_NOOP, 0, 0};
        for (int size = 4; size <= 18; ++size)
            table[index++] = {VCD_COPY, uint8_t(size), uint8_t(mode), VCD_NOOP, 0, 0};
    }
    for (int mode = 0; mode <= 5; ++mode)
        for (int add = 1; add <= 4; ++add)
            for (int copy = 4; copy <= 6; ++copy)
                table[index++] = {VCD_ADD, uint8_t(add), 0, VCD_COPY, uint8_t(copy), uint8_t(mode)};
    for (int mode = 6; mode <= 8; ++mode)
        for (int add = 1; add <= 4; ++add)
            table[index++] = {VCD_ADD, uint8_t(add), 0, VCD_COPY, 4, uint8_t(mode)};
    for (int mode = 0; mode <= 8; ++mode)
        table[index++] = {VCD_COPY, 4, uint8_t(mode), VCD_ADD, 1, 0};
    return table;
}

inline constexpr CODE_TABLE DEFAULT_CODE_TABLE = make_default_code_table();

constexpr int NEAR_SLOTS = 4;
constexpr int SAME_SLOTS = 3;
constexpr int MODE_SELF = 0;
constexpr int MODE_HERE = 1;
constexpr int FIRST_NEAR_MODE = 2;
constexpr int FIRST_SAME_MODE = FIRST_NEAR_MODE + NEAR_SLOTS;
constexpr int MODE_COUNT = FIRST_SAME_MODE + SAME_SLOTS;

// The cache of recent copy addresses; both sides update it after every copy
// and start each window with it cleared.
struct ADDRESS_CACHE {
    std::array<uint64_t, NEAR_SLOTS> near_addresses{};
    std::array<uint64_t, SAME_SLOTS * 256> same_addresses{};
    int next_near = 0;

    void clear()
    {
        near_addresses.fill(0);
        same_addresses.fill(0);
        next_near = 0;
    }

    void update(uint64_t address)
    {
        near_addresses[next_near] = address;
        next_near = (next_near + 1) % NEAR_SLOTS;
        same_addresses[address % same_addresses.size()] = address;
    }
};

}  // namespace vcdiff_format
