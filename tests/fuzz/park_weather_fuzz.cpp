// park_weather_fuzz.cpp - reads a ballpark (under every record version) or
// a weather record from arbitrary bytes: a record that reads writes a form
// that reads back to the same bytes, and its factor rating stays in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/world/park.h"
#include "model/world/record_versions.h"
#include "model/world/weather.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

template <typename RECORD> void settles(RECORD &record)
{
    const std::vector<uint8_t> written = saved_bytes(record);
    RECORD copy;
    if (!load_from_bytes(copy, written) || saved_bytes(copy) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t selector = data[0];
    const bool swap = selector & 0x80;
    const bool knows_size = selector & 0x40;
    MEMORY_DEVICE device(data + 1, size - 1, knows_size);
    device.swap_bytes = swap;
    if (selector & 1) {
        WEATHER record;
        if (record.get_from_data_device(&device))
            settles(record);
        return 0;
    }
    const int version = 1 + (selector >> 1) % 6;   // 6: above the current one
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PARK, version);
    PARK park;
    const bool read = park.get_from_data_device(&device);
    if (read && version > current_record_version(RECORD_KIND::PARK))
        std::abort();
    if (park.get_park_factor_rating() < -3 || park.get_park_factor_rating() > 3)
        std::abort();
    if (read) {
        set_record_version(RECORD_KIND::PARK, current_record_version(RECORD_KIND::PARK));
        settles(park);
    }
    return 0;
}
