// logo_name_colours_fuzz.cpp - the colours read from a logo file name of
// arbitrary bytes: never more than asked for, every one opaque, and the
// slots past the count untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "utilities/system_routines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string name(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    const int wanted = size > 0 ? data[0] % 10 : 3;
    uint32_t colours[10];
    for (uint32_t &colour : colours)
        colour = 0x12345678;
    const int found = read_logo_file_name_colours(name.c_str(), colours, wanted);
    if (found < 0 || found > wanted)
        std::abort();
    for (int i = 0; i < 10; ++i) {
        if (i < found && (colours[i] >> 24) != 0xFF)
            std::abort();
        if (i >= found && colours[i] != 0x12345678)
            std::abort();
    }
    return 0;
}
